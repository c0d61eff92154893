// Opening a report on the review page, as the report list's double click
// does: the record read, the page built, laid out and painted. For each
// round the time of the open call, the time until the page has been painted
// and the longest event-loop hold (HoldProbe) from the open to 200 ms after
// it. A 12-lead 10 s record made from the real PTB excerpt. Before the
// rounds the bench does what the program has done before its first review:
// the workstation's font and style sheets applied and the report list shown
// (so the first round meets what a clinic's first review of the day meets,
// not the process's first widgets). Run it on two cores (taskset -c 2,3).
//
//   bench_ecgbrowseholds [rounds]
#include "ecgbrowse.h"

#include "ecgmgr.h"
#include "programentry.h"
#include "recordbuilder.h"
#include "tempappdir.h"
#include "uxappfont.h"
#include "uxhintwindow.h"
#include "uxqss.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "benchstats.h"
#include "holdprobe.h"
#include "uxheap.h"

#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    UxHeap::keepLargeBlocks(); // as the program: its heap, warmed while its login window waits
    QApplication app(argc, argv);
    UxHeap::warmUp();
    showOnlyCriticalMessages();
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 15;
    TempAppDir dir;
    UxHintWindow::instance()->setTestMode(true);
    const QString path = dir.filePath(QStringLiteral("review.zelecg"));
    TestRecordOptions options;
    options.leads = 12;
    if (!RecordBuilder::build(path, options)) {
        std::fprintf(stderr, "the record file could not be made\n");
        return 1;
    }

    UxAppFont::apply();
    UxQss qss;
    app.setStyleSheet(qss.defaultStyle(ProgramEntry::StyleMask));
    QWidget window;
    window.resize(1280, 800);
    window.show();
    {
        // The report list the review is opened from.
        auto *list = new EcgMgr(&window);
        list->resize(window.size());
        const QString records = dir.filePath(QStringLiteral("records/20261215"));
        QDir().mkpath(records);
        if (!list->setSavePath(records)) {
            std::fprintf(stderr, "the report list could not open its database\n");
            return 1;
        }
        list->show();
        runEventLoopFor(300);
        delete list;
    }
    runEventLoopFor(100);
    std::vector<double> openMs, paintedMs, holdMs;
    for (int r = 0; r < rounds; ++r) {
        HoldProbe probe;
        auto *view = new EcgBrowse(&window);
        view->resize(window.size());
        probe.start();
        QElapsedTimer timer;
        timer.start();
        if (!view->exec(path, 1, QString())) {
            std::fprintf(stderr, "the record does not open\n");
            return 1;
        }
        const double opened = timer.nsecsElapsed() / 1e6;
        view->show();
        view->repaint(); // layout and the first paint, as the next frame does
        const double painted = timer.nsecsElapsed() / 1e6;
        runEventLoopFor(200);
        const double hold = probe.stop();
        // Every round counts; the first also loads fonts and pictures once.
        openMs.push_back(opened);
        paintedMs.push_back(painted);
        holdMs.push_back(hold);
        delete view;
        runEventLoopFor(50);
    }
    reportMs("open call", openMs);
    reportMs("open, laid out and painted", paintedMs);
    reportMs("longest event-loop hold", holdMs);
    return 0;
}
