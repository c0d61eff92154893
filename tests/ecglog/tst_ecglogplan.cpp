/*
 * Checks how EcgLogPlan and UxSqlTableModel read the ecglog table across filters, sort columns,
 * orders and fetch limits. initTestCase imports ten fixed rows once into a shared environment.
 * Each test sets a fetch limit, and cleanup restores the saved default, so limits never leak
 * between cases. reference() works out in memory which ids a filter selects and in what order, and
 * the model, its id-bounded form and the export thread must all match it. Further tests check the
 * ends setIdBound finds, whether walksIntoRange holds, which access clause the row counts pick,
 * and that a dropped index still gives rows.
 */
#include "ecglogdbsql.h"
#include "ecglogfilter.h"
#include "ecglogplan.h"
#include "ecglogtestenv.h"
#include "ecglogthread.h"
#include "uxsqltablemodel.h"

#include <QtTest>
#include "veltrintest.h"

#include <algorithm>
#include <memory>

// The way a selection reads the log table: whichever index the plan names
// (or none), the model and the export give the rows of a reference worked
// out here, in the sorted order with equal values in id order; the counts
// choose the intended index; a table without the index still answers.
class TstEcgLogPlan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void selectionsMatchReference_data();
    void selectionsMatchReference();
    void accessFollowsCounts_data();
    void accessFollowsCounts();
    void walkIntoRangeFound_data();
    void walkIntoRangeFound();
    void tableWithoutIndexStillAnswers();

private:
    // Holds the shared database and live file for the whole run. It is reset in cleanupTestCase
    // and its database is reopened by tableWithoutIndexStillAnswers.
    std::unique_ptr<EcgLogTestEnv> m_env;
    // The fetch limit found at start, put back after each test.
    int m_defaultLimit = 0;
};

namespace {

// One expected table row, whose id must equal the id the table gives its line.
struct Row
{
    int id;
    QString dateTime;
    QString level;
    QString user;
    QString text;

    QString column(int c) const
    {
        // The slots follow the model's column order. Slot 0 stands for the id, which the sort
        // compares directly, so its value here is left empty.
        const QString values[] = { QString(), dateTime, level, user, text };
        return values[c];
    }
};

// Out of time order (a clock set back), with equal times, users, levels
// and texts, so that every sort has ties to break.
const Row rows[] = {
    { 1, "2021-09-10 10:00:00", "INFO", "wang", "k" },
    { 2, "2021-09-02 08:00:00", "WARN", "o'neil", "b" },
    { 3, "2021-09-10 10:00:00", "DEBUG", "li", "q" },
    { 4, "2021-09-05 12:00:00", "ERROR", "wang", "c" },
    { 5, "2021-09-10 10:00:00", "FATAL", "wang", "z" },
    { 6, "2021-09-20 09:00:00", "warn", "li", "c" },
    { 7, "2021-09-03 09:30:00", "INFO", "x' OR '1'='1", "m" },
    { 8, "2021-09-21 18:00:00", "INFO", "wang", "报告" },
    { 9, "2021-09-01 00:00:00", "ERROR", "li", "y" },
    { 10, "2021-09-29 23:59:59", "INFO", "o'neil", "d" },
};

EcgLogFilter makeFilter(const QString &user, const QString &start, const QString &end, const QStringList &levels)
{
    EcgLogFilter f;
    f.user = user;
    f.start = start;
    f.end = end;
    f.levels = levels;
    return f;
}

const QString yearStart = QStringLiteral("2021-01-01 00:00:00");
const QString yearEnd = QStringLiteral("2021-12-31 23:59:59");

// The ids that a filter selects (null: every row), sorted as the model sorts.
QList<int> reference(const EcgLogFilter *filter, int column, Qt::SortOrder order)
{
    QList<Row> selected;
    for (const Row &r : rows) {
        if (filter) {
            // An empty user matches every row. Otherwise the match is exact, so the quote-trick
            // name finds only its own row 7.
            if (!filter->user.isEmpty() && r.user != filter->user)
                continue;
            // Both ends are inclusive and compared as strings, which orders this fixed format as
            // time. The one-moment filter keeps ids 1, 3 and 5.
            if (r.dateTime < filter->start || r.dateTime > filter->end)
                continue;
            // LIKE ignores the case of ASCII letters.
            if (!filter->levels.isEmpty()
                && std::none_of(filter->levels.begin(), filter->levels.end(), [&r](const QString &word) {
                       // A row is kept when any word is part of its level. WARN and ERROR keep 2,
                       // 6 (warn), 4 and 9.
                       return r.level.contains(word, Qt::CaseInsensitive);
                   }))
                continue;
        }
        selected.append(r);
    }
    // Equal values fall back to id. Sorted by level ascending, ids 1, 3, 5 (INFO, DEBUG, FATAL)
    // come out as 3, 5, 1.
    const auto ascending = [column](const Row &a, const Row &b) {
        if (column == UxSqlTableModel::IdColumn || a.column(column) == b.column(column))
            return a.id < b.id;
        return a.column(column) < b.column(column);
    };
    // Descending swaps the arguments, which also reverses the ties: the same three give 1, 5, 3.
    std::sort(selected.begin(), selected.end(), [&](const Row &a, const Row &b) {
        return order == Qt::AscendingOrder ? ascending(a, b) : ascending(b, a);
    });
    QList<int> ids;
    for (const Row &r : selected)
        ids.append(r.id);
    return ids;
}

// Reads the id column of each row the model reports, in its row order.
QList<int> modelIds(const UxSqlTableModel &model)
{
    QList<int> ids;
    for (int r = 0; r < model.rowCount(); ++r)
        ids.append(model.index(r, UxSqlTableModel::IdColumn).data().toInt());
    return ids;
}

} // namespace

// Lets EcgLogFilter travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(EcgLogFilter)

void TstEcgLogPlan::initTestCase()
{
    // Saved before any test changes the limit, so cleanup can restore it.
    m_defaultLimit = EcgLogPlan::fetchLimit();
    m_env.reset(new EcgLogTestEnv);
    // The live file's folder may not exist yet.
    QDir().mkpath(QFileInfo(m_env->livePath()).absolutePath());
    QFile file(m_env->livePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Lines are written in array order so the table's ids line up with each Row's id, which
    // reference() relies on.
    for (const Row &r : rows)
        file.write((r.dateTime + '|' + r.level + '|' + r.user + '|' + r.text + '\n').toUtf8());
    file.close();
    int imported = 0;
    QVERIFY(EcgLogImport::importAll(m_env->livePath(), &imported));
    // All ten lines must arrive, or every later comparison would be against a different table.
    QCOMPARE(imported, int(sizeof rows / sizeof rows[0]));
}

void TstEcgLogPlan::cleanupTestCase()
{
    m_env.reset();
}

void TstEcgLogPlan::cleanup()
{
    // Runs after each test, so a limit set in one does not carry into the next.
    EcgLogPlan::setFetchLimit(m_defaultLimit);
}

void TstEcgLogPlan::selectionsMatchReference_data()
{
    QTest::addColumn<bool>("filtered");
    QTest::addColumn<EcgLogFilter>("filter");
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<int>("limit");

    // filtered false stands for no filter at all, which reference() receives as null.
    const struct
    {
        const char *name;
        bool filtered;
        EcgLogFilter filter;
    } filters[] = {
        { "no filter", false, EcgLogFilter() },
        { "whole year", true, makeFilter("", yearStart, yearEnd, {}) },
        { "one moment, three rows", true, makeFilter("", "2021-09-10 10:00:00", "2021-09-10 10:00:00", {}) },
        { "a few days", true, makeFilter("", "2021-09-02 00:00:00", "2021-09-06 00:00:00", {}) },
        { "wang", true, makeFilter("wang", yearStart, yearEnd, {}) },
        { "o'neil, first half", true, makeFilter("o'neil", "2021-09-01 00:00:00", "2021-09-15 00:00:00", {}) },
        { "quote trick", true, makeFilter("x' OR '1'='1", yearStart, yearEnd, {}) },
        { "nobody", true, makeFilter("nobody", yearStart, yearEnd, {}) },
        { "WARN and ERROR", true, makeFilter("", yearStart, yearEnd, { "WARN", "ERROR" }) },
        { "all together", true, makeFilter("wang", "2021-09-05 00:00:00", "2021-09-30 00:00:00", { "INFO", "FATAL" }) },
    };
    const char *const columns[] = { "id", "dateTime", "logLevel", "user", "logInfo" };
    // 0: every selection walks; 2: some fetch; large: every condition fetches.
    for (const int limit : { 0, 2, 1000000 }) {
        // Ten filters, five columns, two orders and three limits give 300 rows.
        for (const auto &f : filters) {
            for (int c = 0; c < 5; ++c) {
                for (const Qt::SortOrder order : { Qt::AscendingOrder, Qt::DescendingOrder }) {
                    QTest::addRow("%s, %s %s, limit %d", f.name, columns[c],
                                  order == Qt::AscendingOrder ? "asc" : "desc", limit)
                        << f.filtered << f.filter << c << order << limit;
                }
            }
        }
    }
}

void TstEcgLogPlan::selectionsMatchReference()
{
    QFETCH(bool, filtered);
    QFETCH(EcgLogFilter, filter);
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(int, limit);
    EcgLogPlan::setFetchLimit(limit);
    const QList<int> expected = reference(filtered ? &filter : nullptr, column, order);

    UxSqlTableModel model(nullptr, EcgLogDb::instance()->database());
    model.setTable(EcgLogDbSql::instance()->ecgLogTableName());
    model.setEditStrategy(QSqlTableModel::OnManualSubmit);
    if (filtered)
        model.setLogFilter(filter);
    model.setSort(column, order);
    QVERIFY(model.select());
    // An empty clause here would mean the model named no access of its own for this selection.
    QVERIFY(!model.accessClause().isEmpty()); // the named index was taken
    QCOMPARE(modelIds(model), expected);

    // The range's end ids bound the same rows, though the times are out of
    // id order.
    EcgLogFilter bounded = filter;
    // setIdBound is called once per order so that both maxId and minId get set, since each call
    // sets only its own order's end.
    if (filtered) {
        QVERIFY(EcgLogPlan::setIdBound(model.database(), bounded, Qt::DescendingOrder));
        QVERIFY(EcgLogPlan::setIdBound(model.database(), bounded, Qt::AscendingOrder));
        QVERIFY(bounded.maxId >= 0 && bounded.minId >= 0);
        model.setLogFilter(bounded);
        QVERIFY(model.select());
        // The id bounds must leave the selected rows unchanged, even though times are not in id
        // order.
        QCOMPARE(modelIds(model), expected);
    }

    // The export reads newest first whatever the header shows.
    if (filtered && column == UxSqlTableModel::IdColumn && order == Qt::DescendingOrder) {
        QStringList values;
        int columns = 0;
        EcgLogThread thread;
        // The plain filter and the id-bounded filter must export the same ids.
        for (const EcgLogFilter &f : { filter, bounded }) {
            thread.setEcgLogExport(&values, &columns, f);
            thread.start();
            QVERIFY(thread.wait(10000));
            QVERIFY(thread.ok());
            QList<int> exported;
            // The id is the first of five fields per row, so the loop starts at 0 and steps by 5.
            for (int i = 0; i < values.size(); i += 5)
                exported.append(values.at(i).toInt());
            QCOMPARE(exported, expected);
        }
    }
}

void TstEcgLogPlan::walkIntoRangeFound_data()
{
    QTest::addColumn<EcgLogFilter>("filter");
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<bool>("walksIntoRange");
    QTest::addColumn<int>("bound"); // the range's end id in that order

    // With a limit of 3 rows. The newest row (10) is of 2021-09-29, the
    // oldest (1) of 2021-09-10.
    const int id = UxSqlTableModel::IdColumn;
    const auto desc = Qt::DescendingOrder;
    const auto asc = Qt::AscendingOrder;
    // early leaves out row 10 (09-29). late keeps only rows 6, 8 and 10, since all the others are
    // dated before 09-11.
    const EcgLogFilter early = makeFilter("", "2021-09-01 00:00:00", "2021-09-21 23:00:00", {});
    const EcgLogFilter late = makeFilter("", "2021-09-11 00:00:00", "2021-09-30 00:00:00", {});
    QTest::newRow("year, newest first: starts in the range")
        << makeFilter("", yearStart, yearEnd, {}) << id << desc << false << 10;
    // Row 10 lies outside early, so reading ids downward starts outside the range and first
    // reaches 9.
    QTest::newRow("without the newest day, newest first") << early << id << desc << true << 9;
    QTest::newRow("without the newest day, oldest first: starts in the range") << early << id << asc << false << 1;
    // Upward, ids 1 to 5 are dated before 09-11, so the walk starts outside the range and reaches
    // 6 first.
    QTest::newRow("later days, oldest first") << late << id << asc << true << 6;
    QTest::newRow("later days, newest first: starts in the range") << late << id << desc << false << 10;
    // Only row 4 falls in this range, which is under the limit of 3, so it is fetched rather than
    // walked.
    QTest::newRow("short range: fetched")
        << makeFilter("", "2021-09-05 00:00:00", "2021-09-06 00:00:00", {}) << id << desc << false << 4;
    QTest::newRow("sorted by time: walks the time index") << early << int(UxSqlTableModel::DateTimeColumn) << desc
                                                          << false << 9;
    // Wang's newest row 8 (09-21) lies outside the range. The bound 9 is li's row, so the id bound
    // comes from the time range alone, without the user.
    QTest::newRow("wang's first half, newest first: his newest row is later")
        << makeFilter("wang", "2021-09-01 00:00:00", "2021-09-15 00:00:00", {}) << id << desc << true << 9;
    // No row falls in 2022, and the bound is then 0.
    QTest::newRow("empty range") << makeFilter("", "2022-01-01 00:00:00", "2022-12-31 00:00:00", {}) << id << desc
                                 << false << 0;
}

void TstEcgLogPlan::walkIntoRangeFound()
{
    QFETCH(EcgLogFilter, filter);
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(bool, walksIntoRange);
    QFETCH(int, bound);
    // The limit of 3 that the expected cases assume.
    EcgLogPlan::setFetchLimit(3);
    const QSqlDatabase db = EcgLogDb::instance()->database();
    QCOMPARE(EcgLogPlan::walksIntoRange(db, filter, column, order), walksIntoRange);
    EcgLogFilter bounded = filter;
    QVERIFY(EcgLogPlan::setIdBound(db, bounded, order));
    QCOMPARE(order == Qt::DescendingOrder ? bounded.maxId : bounded.minId, qint64(bound));
    // The far end stays at -1, since one call sets only the end for its order.
    QCOMPARE(order == Qt::DescendingOrder ? bounded.minId : bounded.maxId, qint64(-1));
}

void TstEcgLogPlan::accessFollowsCounts_data()
{
    QTest::addColumn<bool>("filtered");
    QTest::addColumn<EcgLogFilter>("filter");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("access");

    // With a limit of 3 rows: wang has 4 rows, o'neil 2, the year 10.
    const QString scan = QStringLiteral("NOT INDEXED");
    const QString byUser = QStringLiteral("INDEXED BY \"ecglog_user\"");
    const QString byTime = QStringLiteral("INDEXED BY \"ecglog_dateTime\"");
    const QString byLevel = QStringLiteral("INDEXED BY \"ecglog_logLevel\"");
    const EcgLogFilter year = makeFilter("", yearStart, yearEnd, {});
    const int id = UxSqlTableModel::IdColumn;
    // With no filter there is nothing to count, so the table is scanned in id order.
    QTest::newRow("no filter: rows in id order") << false << EcgLogFilter() << id << scan;
    QTest::newRow("wide range: rows in id order") << true << year << id << scan;
    QTest::newRow("wide range by time: time index") << true << year << int(UxSqlTableModel::DateTimeColumn) << byTime;
    QTest::newRow("wide range by level: level index")
        << true << year << int(UxSqlTableModel::LevelColumn) << byLevel;
    QTest::newRow("wide range by user: user index") << true << year << int(UxSqlTableModel::UserColumn) << byUser;
    QTest::newRow("wide range by text: text index")
        << true << year << int(UxSqlTableModel::TextColumn) << QStringLiteral("INDEXED BY \"ecglog_logInfo\"");
    QTest::newRow("short range: time index")
        << true << makeFilter("", "2021-09-05 00:00:00", "2021-09-06 00:00:00", {}) << id << byTime;
    // wang has 4 rows, over the limit, yet the user index is still named and its rows are read in
    // id order.
    QTest::newRow("frequent user: the user's rows in id order")
        << true << makeFilter("wang", yearStart, yearEnd, {}) << id << byUser;
    QTest::newRow("rare user: user index") << true << makeFilter("o'neil", yearStart, yearEnd, {})
                                           << int(UxSqlTableModel::TextColumn) << byUser;
    // o'neil has 2 rows, but 09-02 holds only row 2, so the smaller count picks the time index.
    QTest::newRow("range rarer than the user: time index")
        << true << makeFilter("o'neil", "2021-09-02 00:00:00", "2021-09-02 23:59:59", {}) << id << byTime;
    // An absent user counts 0 rows, the fewest, so the user index is chosen.
    QTest::newRow("absent user: user index") << true << makeFilter("nobody", yearStart, yearEnd, {})
                                             << int(UxSqlTableModel::DateTimeColumn) << byUser;
}

void TstEcgLogPlan::accessFollowsCounts()
{
    QFETCH(bool, filtered);
    QFETCH(EcgLogFilter, filter);
    QFETCH(int, column);
    QFETCH(QString, access);
    EcgLogPlan::setFetchLimit(3);
    UxSqlTableModel model(nullptr, EcgLogDb::instance()->database());
    model.setTable(EcgLogDbSql::instance()->ecgLogTableName());
    if (filtered)
        model.setLogFilter(filter);
    model.setSort(column, Qt::DescendingOrder);
    QVERIFY(model.select());
    QCOMPARE(model.accessClause(), access);
    // lastQuery is the text the model ran, and the clause must sit right after the table name.
    const QString statement = model.query().lastQuery();
    QVERIFY(statement.contains(QStringLiteral("FROM \"ecglog\" ") + access + QStringLiteral(" ")));
    // A range fetched for the id order takes its ids first.
    QCOMPARE(statement.contains(QStringLiteral("WHERE \"id\" IN (SELECT \"id\" FROM")),
             column == UxSqlTableModel::IdColumn && access.contains(QStringLiteral("dateTime")));

    // A filter text of another origin leaves the choice to SQLite.
    model.setFilter(filter.modelFilter(model.database().driver()));
    QVERIFY(model.select());
    QCOMPARE(model.accessClause(), QString());
}

void TstEcgLogPlan::tableWithoutIndexStillAnswers()
{
    // A table of its own, whose time index goes away under the model.
    EcgLogDb::instance()->close();
    {
        // A fresh environment gives a new two-row database, apart from the shared ten rows.
        EcgLogTestEnv env;
        QVERIFY(EcgLogTestEnv::writeLines(env.livePath(), { "a", "b" }));
        QVERIFY(EcgLogImport::importAll(env.livePath()));
        // Drops the index the plan would name for a time sort.
        QVERIFY(EcgLogDb::instance()->execSql(QStringLiteral("DROP INDEX \"ecglog_dateTime\"")));
        UxSqlTableModel model(nullptr, EcgLogDb::instance()->database());
        model.setTable(EcgLogDbSql::instance()->ecgLogTableName());
        model.setLogFilter(makeFilter("", "2000-01-01 00:00:00", "2999-01-01 00:00:00", {}));
        // Sorted by time, the plan walks the time index.
        model.setSort(UxSqlTableModel::DateTimeColumn, Qt::DescendingOrder);
        QVERIFY(model.select());
        // With that index gone, the model names none and still selects.
        QCOMPARE(model.accessClause(), QString());
        QCOMPARE(model.rowCount(), 2);
        // Under the descending time sort, b comes first.
        QCOMPARE(model.index(0, UxSqlTableModel::TextColumn).data().toString(), QStringLiteral("b"));
    }
    // Reopens the shared database so the remaining tests and cleanupTestCase find the ten rows
    // again.
    EcgLogDb::instance()->open(m_env->databasePath());
}

VELTRIN_TEST_MAIN(TstEcgLogPlan)
#include "tst_ecglogplan.moc"
