// The operation log at scale:
// - import of 100,000 text-log lines into an empty table and into one of
//   1,000,000 rows: parse, insert (with the file's record) and the two
//   queries for the viewer's filters (users, earliest time), timed apart;
// - on 1,000,000 rows, the GUI thread's time for a select of the table model
//   with its first 256 rows (no filter, each filter, all together, each
//   header sort) and for each further 256 rows when scrolling; the select
//   includes the model's counts that choose how the table is read
//   (EcgLogPlan);
// - the export of 100,000 rows in each format.
//
//   bench_ecglog [rounds] [table rows] [import lines]
#include "ecglogdb.h"
#include "ecglogdbsql.h"
#include "ecglogexport.h"
#include "ecglogfilter.h"
#include "ecglogimport.h"
#include "uxsqltablemodel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDriver>
#include <QTemporaryDir>

#include "benchstats.h"

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Half of these eight are INFO and one is FATAL; entry i takes levels[i % 8], so the levels repeat
// every eight seconds.
const char *const levels[] = { "INFO", "INFO", "INFO", "WARN", "DEBUG", "ERROR", "INFO", "FATAL" };
// Entry i takes users[(i / 3) % 8], so each user holds three consecutive entries and the cycle
// repeats every 24 seconds; the "user" model case filters on the name with an apostrophe.
const char *const users[] = { "admin", "wang", "li", "zhao", "o'neil", "chen", "liu", "sun" };

// Entry i of a synthetic log: one entry per second from 2020-01-01, a
// handful of users and levels, texts like the windows write.
EcgLogInfo entry(qint64 i)
{
    // Built once; entry i is stamped base plus i seconds, e.g. i = 86400 gives 2020-01-02
    // 00:00:00, so time order and id order agree.
    static const QDateTime base(QDate(2020, 1, 1), QTime(0, 0, 0));
    // Worked case: i = 5 gives level levels[5] = ERROR and user users[(5 / 3) % 8] = users[1] =
    // wang; the time text uses the same format the filter bounds below are built from.
    return EcgLogInfo{ base.addSecs(i).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                       QLatin1String(levels[i % 8]), QLatin1String(users[(i / 3) % 8]),
                       QStringLiteral("【报告管理】打开报告“%1 王小明”：成功").arg(i) };
}

// Builds count pipe-separated lines for entries first to first + count - 1, each ending in a
// newline and encoded as UTF-8 because the message text is not Latin-1.
QByteArray textLog(qint64 first, int count)
{
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        const EcgLogInfo e = entry(first + i);
        out += (e.dateTime + QLatin1Char('|') + e.logLevel + QLatin1Char('|') + e.user + QLatin1Char('|') + e.logInfo
                + QLatin1Char('\n')).toUtf8();
    }
    return out;
}

// Elapsed time in milliseconds with the nanosecond clock's precision.
double ms(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

// A table of that many rows with the indexes an import makes.
void fillTable(const QString &dir, int rows)
{
    EcgLogDb *db = EcgLogDb::instance();
    EcgLogDbSql *sql = EcgLogDbSql::instance();
    // Called first so the table and its indexes exist before the batch inserts below.
    EcgLogImport::importArchive(dir + QStringLiteral("/log/ecg-log.txt")); // tables and indexes
    // Rows go in batches of 100,000; the last is cut by qMin, e.g. 250,000 rows give 100,000,
    // 100,000 and 50,000.
    const int chunk = 100000;
    for (int start = 0; start < rows; start += chunk) {
        EcgLogInfoList entries;
        for (int i = start; i < qMin(rows, start + chunk); ++i)
            entries.append(entry(i));
        db->insertSqlBatch(sql->insertRecordEcgLogBatch(), entries, 0);
    }
}

// One import of a file of lines, its steps timed apart.
void timedImport(const QString &dir, qint64 first, int lines, std::vector<double> &parse,
                 std::vector<double> &insert, std::vector<double> &usersMs, std::vector<double> &earliestMs)
{
    // The live log is written with the very text that is parsed below, so both steps see the same
    // lines.
    const QString live = dir + QStringLiteral("/log/ecg-log.txt");
    QDir().mkpath(dir + QStringLiteral("/log"));
    const QByteArray text = textLog(first, lines);
    {
        QFile f(live);
        f.open(QIODevice::WriteOnly);
        f.write(text);
    }
    QElapsedTimer t;
    t.start();
    // Parsing alone is timed here; its result is kept only to count the lines.
    const EcgLogInfoList entries = EcgLogImport::parse(text);
    parse.push_back(ms(t));
    t.restart();
    int rows = 0;
    // importAll parses the file again, so its insert time is taken as its whole time minus the
    // parse just measured, e.g. 900 ms whole and 200 ms parse give 700 ms.
    EcgLogImport::importAll(live, &rows); // parses again, as the worker does
    insert.push_back(ms(t) - parse.back());
    // A short import is printed but does not stop the benchmark.
    if (rows != entries.size())
        std::fprintf(stderr, "imported %d of %d lines\n", rows, int(entries.size()));
    QStringList u;
    QString earliest;
    // Each filter query is timed on its own after the import has finished.
    t.restart();
    EcgLogImport::selectUsers(u);
    usersMs.push_back(ms(t));
    t.restart();
    EcgLogImport::selectEarliest(earliest);
    earliestMs.push_back(ms(t));
}

void benchImport(int rounds, int tableRows, int lines)
{
    // The first pass imports into an empty table, the second into tableRows rows; the imported
    // lines start at entry(existing), one second after the last filled row.
    for (const int existing : { 0, tableRows }) {
        std::vector<double> parse, insert, usersMs, earliestMs;
        for (int r = 0; r < rounds; ++r) {
            // A fresh directory and database each round, so every round imports into the same
            // starting table.
            QTemporaryDir dir;
            EcgLogDb::instance()->open(dir.filePath(QStringLiteral("ecglog")));
            if (existing)
                fillTable(dir.path(), existing);
            timedImport(dir.path(), existing, lines, parse, insert, usersMs, earliestMs);
            EcgLogDb::instance()->close();
        }
        const QByteArray tag = existing ? QByteArray("into 1e6 rows") : QByteArray("into empty");
        reportMs(("import parse " + tag).constData(), parse);
        reportMs(("import insert " + tag).constData(), insert);
        reportMs(("import users query " + tag).constData(), usersMs);
        reportMs(("import earliest query " + tag).constData(), earliestMs);
    }
}

// When filtered is false the model gets no log filter at all; sortColumn is the header section
// passed to setSort.
struct ModelCase
{
    const char *name;
    EcgLogFilter filter;
    bool filtered;
    int sortColumn;
    Qt::SortOrder order;
};

void benchModel(int rounds, int tableRows, const QString &dir)
{
    EcgLogDb::instance()->open(dir + QStringLiteral("/ecglog"));
    EcgLogFilter wide;
    wide.start = QStringLiteral("2019-01-01 00:00:00");
    wide.end = QStringLiteral("2030-01-01 00:00:00");
    // Copies the wide filter and applies one change, so each case keeps the wide bounds it does
    // not override.
    auto with = [&](std::function<void(EcgLogFilter &)> f) {
        EcgLogFilter x = wide;
        f(x);
        return x;
    };
    // With one entry a second, mid + 3600 is one hour later; for 1,000,000 rows mid is entry
    // 500,000.
    const qint64 mid = tableRows / 2;
    std::vector<ModelCase> cases = {
        { "no filter", wide, false, 0, Qt::DescendingOrder },
        { "time range (whole)", wide, true, 0, Qt::DescendingOrder },
        { "time range (one hour)", with([&](EcgLogFilter &f) {
              f.start = entry(mid).dateTime;
              f.end = entry(mid + 3600).dateTime;
          }), true, 0, Qt::DescendingOrder },
        { "time range (one day)", with([&](EcgLogFilter &f) {
              f.start = entry(mid).dateTime;
              f.end = entry(mid + 86400).dateTime;
          }), true, 0, Qt::DescendingOrder },
        // Wide and far from the newest rows: the rows in id order are read
        // down to the range's end before the first one shows.
        { "time range (first half)", with([&](EcgLogFilter &f) { f.end = entry(mid).dateTime; }), true, 0,
          Qt::DescendingOrder },
        { "user", with([](EcgLogFilter &f) { f.user = QStringLiteral("o'neil"); }), true, 0, Qt::DescendingOrder },
        { "user (absent)", with([](EcgLogFilter &f) { f.user = QStringLiteral("nobody"); }), true, 0,
          Qt::DescendingOrder },
        { "level FATAL", with([](EcgLogFilter &f) { f.levels = QStringList{ "FATAL" }; }), true, 0,
          Qt::DescendingOrder },
        { "levels WARN+ERROR", with([](EcgLogFilter &f) { f.levels = QStringList{ "WARN", "ERROR" }; }), true, 0,
          Qt::DescendingOrder },
        { "all together", with([&](EcgLogFilter &f) {
              f.user = QStringLiteral("wang");
              f.levels = QStringList{ "INFO" };
              f.start = entry(mid).dateTime;
              f.end = entry(mid + 86400).dateTime;
          }), true, 0, Qt::DescendingOrder },
    };
    // Each of the five columns is sorted both ways over the wide range, adding ten cases.
    const char *const sortNames[] = { "sort id", "sort dateTime", "sort logLevel", "sort user", "sort logInfo" };
    for (int c = 0; c < 5; ++c) {
        cases.push_back({ sortNames[c], wide, true, c, Qt::AscendingOrder });
        cases.push_back({ sortNames[c], wide, true, c, Qt::DescendingOrder });
    }

    std::vector<double> scroll;
    for (const ModelCase &mc : cases) {
        std::vector<double> select;
        for (int r = 0; r < rounds; ++r) {
            // A new model each round, so no rows read in an earlier round carry over.
            UxSqlTableModel model(nullptr, EcgLogDb::instance()->database());
            model.setTable(EcgLogDbSql::instance()->ecgLogTableName());
            model.setEditStrategy(QSqlTableModel::OnManualSubmit);
            QElapsedTimer t;
            // The timed span covers setting the filter and sort, the select, and reading the text
            // of the first 256 rows.
            t.start();
            if (mc.filtered)
                model.setLogFilter(mc.filter);
            model.setSort(mc.sortColumn, mc.order);
            model.select();
            // The first screen: the rows the view asks for.
            for (int row = 0; row < qMin(model.rowCount(), 256); ++row)
                model.data(model.index(row, UxSqlTableModel::TextColumn));
            select.push_back(ms(t));
            // Scrolling is measured only for the unfiltered case sorted by id; up to eight fetches
            // a round, all rounds pooled into one list.
            if (mc.sortColumn == 0 && !mc.filtered) {
                for (int k = 0; k < 8 && model.canFetchMore(); ++k) {
                    t.restart();
                    model.fetchMore();
                    scroll.push_back(ms(t));
                }
            }
        }
        // Only cases sorted by a column other than id, or ascending, get " asc" or " desc"; the
        // "sort id" descending case therefore reports as "select+256 sort id".
        const QByteArray name = QByteArray("select+256 ") + mc.name
                                + (mc.sortColumn || mc.order == Qt::AscendingOrder
                                       ? (mc.order == Qt::AscendingOrder ? " asc" : " desc")
                                       : "");
        reportMs(name.constData(), select);
    }
    reportMs("scroll: each further 256 rows", scroll);
    EcgLogDb::instance()->close();
}

void benchExport(int rounds, const QString &dir)
{
    // The rows are laid out newest first, five cells a row, the first cell the id i + 1.
    const int rows = 100000;
    QStringList cells;
    cells.reserve(rows * 5);
    for (int i = rows - 1; i >= 0; --i) {
        const EcgLogInfo e = entry(i);
        cells << QString::number(i + 1) << e.dateTime << e.logLevel << e.user << e.logInfo;
    }
    const struct {
        const char *name;
        EcgLogExport::Format format;
        const char *file;
    } formats[] = { { "export 1e5 rows text", EcgLogExport::Text, "x.txt" },
                    { "export 1e5 rows html", EcgLogExport::Html, "x.html" },
                    { "export 1e5 rows xml", EcgLogExport::Xml, "x.xml" },
                    { "export 1e5 rows workbook", EcgLogExport::Workbook, "x.xlsx" } };
    for (const auto &f : formats) {
        std::vector<double> t;
        for (int r = 0; r < rounds; ++r) {
            QElapsedTimer timer;
            timer.start();
            // A failed write is printed, but its time is still recorded.
            if (!EcgLogExport::write(f.format, dir + QLatin1Char('/') + QLatin1String(f.file), cells, 5,
                                     QDateTime::currentDateTime()))
                std::fprintf(stderr, "%s failed\n", f.name);
            t.push_back(ms(timer));
        }
        reportMs(f.name, t);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Every Qt message is dropped, so only the figures are printed.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // Defaults: three rounds, 1,000,000 table rows, 100,000 import lines.
    const int rounds = argc > 1 ? atoi(argv[1]) : 3;
    const int tableRows = argc > 2 ? atoi(argv[2]) : 1000000;
    const int lines = argc > 3 ? atoi(argv[3]) : 100000;

    benchImport(rounds, tableRows, lines);

    // The table is filled once here and closed; benchModel reopens the same database file, and
    // benchExport writes into the same directory, which lasts until main returns.
    QTemporaryDir dir;
    EcgLogDb::instance()->open(dir.filePath(QStringLiteral("ecglog")));
    fillTable(dir.path(), tableRows);
    EcgLogDb::instance()->close();
    benchModel(rounds, tableRows, dir.path());
    benchExport(rounds, dir.path());
    return 0;
}
