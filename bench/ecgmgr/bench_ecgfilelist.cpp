// The report list on a database of 100,000 reports: the time from a page
// request on the paging bar (next, last and first page) to the filled table,
// at 20 and at 100 rows per page. The worker's pause before its finished
// signal (kept so that a wait box can show the completion text) is left out
// of the main figures and measured once on its own. Then a refresh of the
// page (which counts again) and a name search with its page switches.
//
//   bench_ecgfilelist [rounds] [reports]
#include "ecgfilelist.h"
#include "reportdatabase.h"

#include "uxclock.h"
#include "uxpagewidget.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QToolButton>

#include "benchstats.h"

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The worker's time between its start and completion texts (its reads of
// the database) in the last request, ms; written on the worker's thread.
double workerMs = 0;

// Wall time from the request to the finished signal, which the list sends
// after it has put the page on the table; ms.
double timedRequest(EcgFileList &list, const std::function<void()> &request)
{
    QEventLoop loop;
    QObject::connect(&list, &EcgFileList::sigEcgRecordProcessFinished, &loop, &QEventLoop::quit);
    QElapsedTimer worker;
    const QMetaObject::Connection texts = QObject::connect(
        &list.fileThread(), &EcgFileThread::sigEcgRecordProcessMessage, &list.fileThread(),
        [&worker](const QString &) {
            if (!worker.isValid())
                worker.start();
            else
                workerMs = worker.nsecsElapsed() / 1e6;
        },
        Qt::DirectConnection);
    QElapsedTimer timer;
    timer.start();
    request();
    loop.exec();
    QObject::disconnect(texts);
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 20;
    const int reports = argc > 2 ? qMax(200, atoi(argv[2])) : 100000;
    // Every statement goes to the debug stream; only failures are shown here.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });

    QTemporaryDir dir;
    EcgFileList list;
    list.resize(1200, 800);
    list.show();
    UxTestClock clock;
    clock.setDelay(UxClock::ReportThreadFinish, 0);
    if (!list.openDatabase(dir.filePath(QStringLiteral("2026-12-13"))) || !fillReports(reports)) {
        std::fprintf(stderr, "cannot fill the database\n");
        return 1;
    }
    std::fprintf(stderr, "%d reports\n", reports);
    UxPageWidget *bar = list.findChild<UxPageWidget *>(QStringLiteral("widget_page"));
    QComboBox *rows = bar->findChild<QComboBox *>(QStringLiteral("pcbbox_page_num"));
    auto button = [bar](const char *name) { return bar->findChild<QToolButton *>(QLatin1String(name)); };

    timedRequest(list, [&list] { list.selectEcgInfo(); }); // warms the page cache
    for (int perPage : {20, 100}) {
        if (rows->currentText().toInt() != perPage)
            timedRequest(list, [rows, perPage] { rows->setCurrentIndex(rows->findText(QString::number(perPage))); });
        std::vector<double> next, nextWorker, last, first, refresh;
        for (int r = 0; r < rounds; ++r) {
            next.push_back(timedRequest(list, [&] { button("ptbtn_page_next")->click(); }));
            nextWorker.push_back(workerMs);
            last.push_back(timedRequest(list, [&] { button("ptbtn_page_end")->click(); }));
            first.push_back(timedRequest(list, [&] { button("ptbtn_page_home")->click(); }));
            // A refresh counts again (a page switch keeps the count).
            refresh.push_back(timedRequest(list, [&list] { list.selectEcgInfo(); }));
        }
        if (bar->pageCount() != (reports + perPage - 1) / perPage) {
            std::fprintf(stderr, "the bar shows %d pages\n", bar->pageCount());
            return 1;
        }
        std::fprintf(stderr, "%d rows per page, %d pages\n", perPage, bar->pageCount());
        reportMs("  next page", next);
        reportMs("    of it in the worker's reads", nextWorker);
        reportMs("  last page", last);
        reportMs("  first page", first);
        reportMs("  refresh of the page", refresh);
    }

    // A name or patient id search: its count reads every name.
    {
        const QMap<QString, QString> search{{QStringLiteral("Name"), QStringLiteral("张王")},
                                            {QStringLiteral("Pid"), QStringLiteral("张王")}};
        std::vector<double> retrieve, next, nextWorker, last;
        for (int r = 0; r < rounds; ++r) {
            retrieve.push_back(timedRequest(list, [&] { list.retrieveEcgInfo(search); }));
            next.push_back(timedRequest(list, [&] { button("ptbtn_page_next")->click(); }));
            nextWorker.push_back(workerMs);
            last.push_back(timedRequest(list, [&] { button("ptbtn_page_end")->click(); }));
        }
        std::fprintf(stderr, "name search, 100 rows per page, %d pages\n", bar->pageCount());
        reportMs("  search (first page)", retrieve);
        reportMs("  next page", next);
        // The same page in bench_ecgfiledb: "quick second page" of the search.
        reportMs("    of it in the worker's reads", nextWorker);
        reportMs("  last page", last);
        timedRequest(list, [&] { list.retrieveEcgInfo({}); });
    }

    clock.setDelay(UxClock::ReportThreadFinish, 100);
    std::vector<double> paused;
    for (int r = 0; r < qMin(rounds, 5); ++r)
        paused.push_back(timedRequest(list, [&] { button("ptbtn_page_next")->click(); }));
    reportMs("next page with 100 ms pause", paused);
    return 0;
}
