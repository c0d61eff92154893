// The report page (search box, list, paging bar, its shadowed body) on a
// clinic's database (the kept database file of bench_ecgfilelistholds, or a
// new one of the given size): a name search typed into the search box and
// sent with Enter, the time to the rows on the table, the time to the end of
// the search (count shown, page enabled; the worker's specified pause of
// 100 ms included) and the longest event-loop hold (HoldProbe) from Enter to
// 300 ms after the end. Run it on two cores (taskset -c 2,3).
//
//   bench_ecgmgrholds [rounds] [reports] [database file to keep]
#include "ecgfilelist.h"
#include "ecgmgr.h"
#include "reportdatabase.h"

#include "tempappdir.h"
#include "uxhintwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableWidget>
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
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 7;
    const int reports = argc > 2 ? qMax(200, atoi(argv[2])) : 1000000;
    TempAppDir app_dir;
    UxHintWindow::instance()->setTestMode(true);
    QTemporaryDir dir;
    const QString dbFile = argc > 3 ? QString::fromLocal8Bit(argv[3]) : dir.filePath(QStringLiteral("ecgmgr.db"));
    const bool filled = QFileInfo::exists(dbFile);
    const QString saveDir = QFileInfo(dbFile).absolutePath() + QStringLiteral("/20261213");
    QDir().mkpath(saveDir);

    EcgMgr page;
    page.resize(1280, 800);
    page.show();
    if (!page.setSavePath(saveDir) || (!filled && !fillReports(reports))) {
        std::fprintf(stderr, "cannot open or fill the database\n");
        return 1;
    }
    EcgFileList *list = page.fileList();
    QTableWidget *table = list->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    QLineEdit *search = page.findChild<QLineEdit *>(QStringLiteral("pledit_search"));
    runEventLoopFor(500);
    std::vector<double> rowsMs, endMs, holdMs;
    const QStringList names = {QStringLiteral("张王"), QStringLiteral("李明"), QStringLiteral("赵华")};
    for (int r = 0; r < rounds; ++r) {
        search->setText(names.at(r % names.size()));
        double rows = -1;
        double end = -1;
        QElapsedTimer timer;
        const auto filledRows = QObject::connect(table->model(), &QAbstractItemModel::dataChanged, [&] {
            if (rows < 0 && table->item(0, 1) && !table->item(0, 1)->text().isEmpty())
                rows = timer.nsecsElapsed() / 1e6;
        });
        const auto finished = QObject::connect(list, &EcgFileList::sigEcgRecordProcessFinished,
                                               [&] { end = timer.nsecsElapsed() / 1e6; });
        HoldProbe probe;
        probe.start();
        timer.start();
        emit search->returnPressed();
        while (end < 0)
            runEventLoopFor(5);
        runEventLoopFor(300);
        const double hold = probe.stop();
        QObject::disconnect(filledRows);
        QObject::disconnect(finished);
        rowsMs.push_back(rows);
        endMs.push_back(end);
        holdMs.push_back(hold);
    }
    std::fprintf(stderr, "%s database of %d reports\n", filled ? "kept" : "new", reports);
    reportMs("name search: rows on the table", rowsMs);
    reportMs("name search: end (count, page enabled)", endMs);
    reportMs("longest event-loop hold", holdMs);
    return 0;
}
