// The log viewer on a table of many rows (one entry a second from
// 2020-01-01): each time range set through the viewer's two time fields,
// with the table sorted newest first and then oldest first (a click on the
// number header), timed from the change to its rows on the table, with the
// longest event-loop hold (HoldProbe) from the change to 300 ms after them;
// last, a day in the middle with a user and a level chosen too. Run it on two cores (taskset -c 2,3).
//
//   bench_ecgloghold [rounds] [table rows]
#include "ecglog.h"
#include "ecglogdb.h"
#include "ecglogdbsql.h"
#include "ecglogimport.h"
#include "uxsqltablemodel.h"

#include "tempappdir.h"
#include "uxhintwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>

#include "benchstats.h"
#include "holdprobe.h"
#include "uxheap.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

const QDateTime base(QDate(2020, 1, 1), QTime(0, 0, 0));

void fillTable(const QString &dir, int rows)
{
    static const char *const levels[] = { "INFO", "INFO", "INFO", "WARN", "DEBUG", "ERROR", "INFO", "FATAL" };
    static const char *const users[] = { "admin", "wang", "li", "zhao", "o'neil", "chen", "liu", "sun" };
    EcgLogImport::importArchive(dir + QStringLiteral("/log/ecg-log.txt")); // tables and indexes
    const int chunk = 100000;
    for (int start = 0; start < rows; start += chunk) {
        EcgLogInfoList entries;
        for (int i = start; i < qMin(rows, start + chunk); ++i) {
            entries.append(EcgLogInfo{ base.addSecs(i).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                       QLatin1String(levels[i % 8]), QLatin1String(users[(i / 3) % 8]),
                                       QStringLiteral("【报告管理】打开报告“%1 王小明”：成功").arg(i) });
        }
        EcgLogDb::instance()->insertSqlBatch(EcgLogDbSql::instance()->insertRecordEcgLogBatch(), entries, 0);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    UxHeap::keepLargeBlocks(); // as the program: its heap, warmed while its login window waits
    QApplication app(argc, argv);
    UxHeap::warmUp();
    showOnlyCriticalMessages();
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 7;
    const int rows = argc > 2 ? qMax(1000, atoi(argv[2])) : 1000000;
    TempAppDir dir;
    UxHintWindow::instance()->setTestMode(true);
    QDir().mkpath(dir.filePath(QStringLiteral("log")));
    EcgLogDb::instance()->open(dir.filePath(QStringLiteral("ecglog")));
    fillTable(dir.path(), rows);

    auto *viewer = new EcgLog;
    viewer->resize(1280, 800);
    {
        QSignalSpy job(viewer, &EcgLog::sigJobFinished);
        viewer->show();
        if (!job.wait(600000)) {
            std::fprintf(stderr, "the viewer did not open\n");
            return 1;
        }
    }
    auto *start = viewer->findChild<QDateTimeEdit *>(QStringLiteral("pdtedit_start"));
    auto *end = viewer->findChild<QDateTimeEdit *>(QStringLiteral("pdtedit_end"));
    auto *table = viewer->findChild<QTableView *>(QStringLiteral("tableView"));
    const QDateTime last = base.addSecs(rows - 1);
    const QDateTime mid = base.addSecs(rows / 2);
    struct Range
    {
        const char *name;
        QDateTime start, end;
    };
    const Range ranges[] = {
        { "first half", base, mid },
        { "second half", mid, last },
        { "whole", base, last },
        { "one day in the middle", mid, mid.addSecs(86400) },
        { "a tenth at a third", base.addSecs(rows / 3), base.addSecs(rows / 3 + rows / 10) },
    };
    // Sets the range (end first when it moves down, so that it is never
    // before the start) and waits for the rows.
    auto setRange = [&](const Range &r) {
        if (r.end < end->dateTime()) {
            start->setDateTime(r.start);
            end->setDateTime(r.end);
        } else {
            end->setDateTime(r.end);
            start->setDateTime(r.start);
        }
    };
    // Runs the event loop until the table shows what is wanted (a minute at
    // most: the benchmark ends there).
    auto waitForRows = [](const std::function<bool()> &shown, const char *what) {
        QElapsedTimer waited;
        waited.start();
        while (!shown()) {
            if (waited.elapsed() > 60000) {
                std::fprintf(stderr, "the rows of %s did not show\n", what);
                std::exit(1);
            }
            runEventLoopFor(1);
        }
    };
    // Waits until the table's first row is the one the range and the order
    // give (the newest or the oldest of the range).
    auto rowsShown = [&](const Range &r, Qt::SortOrder order) {
        const QDateTime first = order == Qt::DescendingOrder ? qMin(r.end, last) : qMax(r.start, base);
        const QString want = first.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        waitForRows([&] { return viewer->tableModel()->index(0, 1).data().toString() == want; }, r.name);
    };
    // Times one change of the viewer's filter: from the change to its rows
    // on the table, and the longest hold from the change to 300 ms after
    // them; every round is kept, the first (cold) one included.
    auto timeChange = [](const std::function<void()> &change, const std::function<void()> &rowsOnTable, bool keep,
                         std::vector<double> &shownMs, std::vector<double> &holdMs) {
        HoldProbe probe;
        probe.start();
        QElapsedTimer timer;
        timer.start();
        change();
        rowsOnTable();
        const double shown = timer.nsecsElapsed() / 1e6;
        runEventLoopFor(300);
        const double hold = probe.stop();
        if (keep) {
            shownMs.push_back(shown);
            holdMs.push_back(hold);
        }
    };
    const Range wide = { "wide", base.addSecs(-86400), last.addSecs(86400) };
    for (const Qt::SortOrder order : { Qt::DescendingOrder, Qt::AscendingOrder }) {
        for (const Range &r : ranges) {
            std::vector<double> shownMs, holdMs;
            for (int k = 0; k < rounds; ++k) {
                setRange(wide);
                rowsShown(wide, table->horizontalHeader()->sortIndicatorOrder());
                if ((order == Qt::AscendingOrder)
                    != (table->horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder)) {
                    table->horizontalHeader()->setSortIndicator(0, order);
                    emit table->horizontalHeader()->sectionClicked(0);
                    rowsShown(wide, order);
                }
                runEventLoopFor(100);
                timeChange([&] { setRange(r); }, [&] { rowsShown(r, order); }, true, shownMs, holdMs);
            }
            const QByteArray name = QByteArray(order == Qt::DescendingOrder ? "newest first, " : "oldest first, ")
                                    + r.name;
            std::fprintf(stderr, "%s: %d rows shown, first id %s\n", name.constData(),
                         viewer->tableModel()->rowCount(),
                         qPrintable(viewer->tableModel()->index(0, 0).data().toString()));
            reportMs((name + ": rows shown").constData(), shownMs);
            reportMs((name + ": longest hold").constData(), holdMs);
        }
    }

    // The filters together: one user, one level and a day in the middle,
    // newest first; the range is the change timed, the user and the level
    // are set before it.
    auto *user = viewer->findChild<QComboBox *>(QStringLiteral("pcbbox_user"));
    const int li = user->findText(QStringLiteral("li"));
    if (li < 0) {
        std::fprintf(stderr, "the user list lacks li\n");
        return 1;
    }
    table->horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
    emit table->horizontalHeader()->sectionClicked(0);
    setRange(wide);
    rowsShown(wide, Qt::DescendingOrder);
    user->setCurrentIndex(li);
    emit user->activated(li);
    for (const char *name : { "pchbox_debug", "pchbox_warn", "pchbox_error", "pchbox_fatal" }) {
        auto *box = viewer->findChild<QCheckBox *>(QLatin1String(name));
        if (box->isChecked())
            box->click();
    }
    const Range day = { "one day in the middle", mid, mid.addSecs(86400) };
    auto onlyDay = [&] {
        const QDateTime first = QDateTime::fromString(viewer->tableModel()->index(0, 1).data().toString(),
                                                      QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return first.isValid() && first >= day.start && first <= day.end
               && viewer->tableModel()->index(0, 3).data().toString() == QLatin1String("li")
               && viewer->tableModel()->index(0, 2).data().toString() == QLatin1String("INFO");
    };
    std::vector<double> shownMs, holdMs;
    for (int k = 0; k < rounds; ++k) {
        setRange(wide);
        runEventLoopFor(300);
        timeChange([&] { setRange(day); }, [&] { waitForRows(onlyDay, "the filters together"); }, true, shownMs,
                   holdMs);
    }
    reportMs("user li, INFO, one day in the middle: rows shown", shownMs);
    reportMs("user li, INFO, one day in the middle: longest hold", holdMs);
    viewer->close();
    return 0;
}
