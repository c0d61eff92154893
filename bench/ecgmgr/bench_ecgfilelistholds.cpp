// The report list on a clinic's database (1,000,000 reports by default) as
// the user meets it: for a name search, a doctor filter, a page switch and a
// refresh, the time from the request to the rows on the table, the time to
// the finished signal (the count has arrived and the paging bar shows it;
// this includes the worker's specified pause of 100 ms after its job), and
// the longest time the GUI thread's event loop was held meanwhile
// (HoldProbe). Run it on two cores (taskset -c 2,3) for the figures of a
// small clinic machine.
//
//   bench_ecgfilelistholds [rounds] [reports] [database file to keep]
//
// A kept database file is filled once and reused by later runs.
#include "ecgfilelist.h"
#include "reportdatabase.h"

#include "uxclock.h"
#include "uxpagewidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "benchstats.h"
#include "holdprobe.h"

#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Timing
{
    double rowsMs = -1;     // request to the first row's pid on the table
    double finishedMs = 0;  // request to the finished signal
    double holdMs = 0;      // longest event-loop hold from the request to the finished signal
};

Timing timedRequest(EcgFileList &list, const std::function<void()> &request)
{
    QTableWidget *table = list.findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    Timing t;
    QElapsedTimer timer;
    HoldProbe probe;
    QEventLoop loop;
    const auto rows = QObject::connect(table->model(), &QAbstractItemModel::dataChanged, &loop, [&] {
        if (t.rowsMs < 0 && table->item(0, 1) && !table->item(0, 1)->text().isEmpty())
            t.rowsMs = timer.nsecsElapsed() / 1e6;
    });
    const auto done = QObject::connect(&list, &EcgFileList::sigEcgRecordProcessFinished, &loop, [&] {
        t.finishedMs = timer.nsecsElapsed() / 1e6;
        loop.quit();
    });
    probe.start();
    timer.start();
    request();
    loop.exec();
    t.holdMs = probe.stop();
    QObject::disconnect(rows);
    QObject::disconnect(done);
    return t;
}

void report(const char *what, const std::vector<Timing> &timings)
{
    std::vector<double> rows, finished, hold;
    for (const Timing &t : timings) {
        if (t.rowsMs >= 0)
            rows.push_back(t.rowsMs);
        finished.push_back(t.finishedMs);
        hold.push_back(t.holdMs);
    }
    std::fprintf(stderr, "%s\n", what);
    if (!rows.empty())
        reportMs("  rows on the table", rows);
    reportMs("  finished (count shown)", finished);
    reportMs("  longest event-loop hold", hold);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 7;
    const int reports = argc > 2 ? qMax(200, atoi(argv[2])) : 1000000;
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });

    QTemporaryDir dir;
    const QString kept = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    const QString dbFile = kept.isEmpty() ? dir.filePath(QStringLiteral("ecgmgr.db")) : kept;
    const bool filled = QFileInfo::exists(dbFile);
    EcgFileList list;
    list.resize(1200, 800);
    list.show();
    // The save path is a dated folder beside the database.
    if (!list.openDatabase(QFileInfo(dbFile).absolutePath() + QStringLiteral("/20261213"))
        || (!filled && !fillReports(reports))) {
        std::fprintf(stderr, "cannot fill the database\n");
        return 1;
    }
    std::fprintf(stderr, "%s database of %d reports, %d rounds\n", filled ? "kept" : "new", reports, rounds);
    UxPageWidget *bar = list.findChild<UxPageWidget *>(QStringLiteral("widget_page"));
    auto button = [bar](const char *name) { return bar->findChild<QToolButton *>(QLatin1String(name)); };

    timedRequest(list, [&list] { list.selectEcgInfo(); }); // warms the page cache
    const QMap<QString, QString> name{{QStringLiteral("Name"), QStringLiteral("张王")},
                                      {QStringLiteral("Pid"), QStringLiteral("张王")}};
    const QMap<QString, QString> doctor{{QStringLiteral("DiagnosticDoctor"), QStringLiteral("医生7")}};
    std::vector<Timing> nameSearch, nameNext, doctorSearch, refresh, next;
    for (int r = 0; r < rounds; ++r) {
        nameSearch.push_back(timedRequest(list, [&] { list.retrieveEcgInfo(name); }));
        nameNext.push_back(timedRequest(list, [&] { button("ptbtn_page_next")->click(); }));
        doctorSearch.push_back(timedRequest(list, [&] { list.retrieveEcgInfo(doctor); }));
        timedRequest(list, [&] { list.retrieveEcgInfo({}); });
        next.push_back(timedRequest(list, [&] { button("ptbtn_page_next")->click(); }));
        refresh.push_back(timedRequest(list, [&list] { list.selectEcgInfo(); }));
    }
    report("name search (first page)", nameSearch);
    report("name search, next page", nameNext);
    report("doctor filter (first page)", doctorSearch);
    report("no filter, next page", next);
    report("refresh (counts again)", refresh);
    return 0;
}
