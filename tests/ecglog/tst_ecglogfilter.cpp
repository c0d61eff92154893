/*
 * Checks EcgLogFilter from two sides: the WHERE text that modelFilter builds for a table model,
 * and the rows that this text and the bound statement from statement() pick out of real imported
 * lines. Every case builds its filter with the local helper, which fills a September 2021 range
 * unless a start is given. selectsRows reads the same rows back through UxSqlTableModel and
 * through EcgLogDb::selectSql. Both paths must agree with one expected list, so the text form and
 * the bound form of a filter are held to the same result.
 */
#include "ecglogdbsql.h"
#include "ecglogfilter.h"
#include "ecglogtestenv.h"
#include "uxsqltablemodel.h"

#include <QSqlDriver>
#include <QtTest>
#include "veltrintest.h"

// The viewer's filter: its text for the table model, and the rows that the
// model and the bound export query select with it.
class TstEcgLogFilter : public QObject
{
    Q_OBJECT

private slots:
    void filterText_data();
    void filterText();
    void selectsRows_data();
    void selectsRows();
    void exportStatementWithoutUser();
};

// Fills the filter field by field. The default end is 18:00:00, so a line one second later falls
// outside the range.
static EcgLogFilter filter(const QString &user, const QStringList &levels,
                           const QString &start = QStringLiteral("2021-09-01 00:00:00"),
                           const QString &end = QStringLiteral("2021-09-29 18:00:00"))
{
    EcgLogFilter f;
    f.user = user;
    f.start = start;
    f.end = end;
    f.levels = levels;
    return f;
}

void TstEcgLogFilter::filterText_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("levels");
    QTest::addColumn<QString>("text");

    // The range clause every case shares. It follows the user clause and comes before the level
    // clause.
    const QString range = QStringLiteral("(dateTime >= '2021-09-01 00:00:00' AND dateTime <= '2021-09-29 18:00:00')");
    QTest::newRow("user, time and two levels")
        << "wang" << QStringList{ "INFO", "ERROR" }
        << "user = 'wang' AND (dateTime >= '2021-09-01 00:00:00' AND dateTime <= '2021-09-29 18:00:00') AND "
           "((logLevel like '%INFO%') OR (logLevel like '%ERROR%'))";
    // An empty user adds no user clause, and an empty level list adds no level clause, so the
    // range alone is left.
    QTest::newRow("empty user entry, no level") << "" << QStringList() << range;
    QTest::newRow("only WARN") << "" << QStringList{ "WARN" } << range + " AND ((logLevel like '%WARN%'))";
    // Given FATAL then DEBUG, the text lists DEBUG first, so the clause does not follow the order
    // of the list.
    QTest::newRow("levels in box order") << "" << QStringList{ "FATAL", "DEBUG" }
                                         << range + " AND ((logLevel like '%DEBUG%') OR (logLevel like '%FATAL%'))";
    // With the driver passed in, the quote is doubled and the name stays a single literal.
    QTest::newRow("quote in a user") << "o'neil" << QStringList() << "user = 'o''neil' AND " + range;
    // Every quote is doubled, so the whole entry stays the value compared with user and adds no
    // condition of its own.
    QTest::newRow("user that tries to widen the filter")
        << "x' OR '1'='1" << QStringList() << "user = 'x'' OR ''1''=''1' AND " + range;
}

void TstEcgLogFilter::filterText()
{
    QFETCH(QString, user);
    QFETCH(QStringList, levels);
    QFETCH(QString, text);
    // The environment opens the database, whose driver modelFilter takes to quote values.
    EcgLogTestEnv env;
    QCOMPARE(filter(user, levels).modelFilter(EcgLogDb::instance()->database().driver()), text);
}

void TstEcgLogFilter::selectsRows_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("levels");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("texts"); // logInfo of the rows, newest id first

    const QString from = QStringLiteral("2021-09-01 00:00:00");
    QTest::newRow("every row") << "" << QStringList() << from << QStringList{ "f", "e", "d", "c", "b", "a" };
    QTest::newRow("user wang") << "wang" << QStringList() << from << QStringList{ "e", "a" };
    QTest::newRow("user o'neil") << "o'neil" << QStringList() << from << QStringList{ "b" };
    QTest::newRow("user x' OR '1'='1") << "x' OR '1'='1" << QStringList() << from << QStringList{ "c" };
    QTest::newRow("nobody") << "nobody" << QStringList() << from << QStringList();
    QTest::newRow("WARN, also lower case") << "" << QStringList{ "WARN" } << from << QStringList{ "d", "b" };
    QTest::newRow("wang and ERROR") << "wang" << QStringList{ "ERROR" } << from << QStringList{ "e" };
    QTest::newRow("start after the first rows") << "" << QStringList() << "2021-09-20 00:00:00"
                                                << QStringList{ "f", "e", "d" };
}

void TstEcgLogFilter::selectsRows()
{
    QFETCH(QString, user);
    QFETCH(QStringList, levels);
    QFETCH(QString, start);
    QFETCH(QStringList, texts);

    EcgLogTestEnv env;
    // The raw lines below replace whatever writeLines left, since WriteOnly truncates the file.
    // They carry their own times, levels and users, which the cases depend on.
    QVERIFY(EcgLogTestEnv::writeLines(env.livePath(), {}));
    QFile file(env.livePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The last line is one second past the default end and never appears. Row d's lower-case warn
    // still matches WARN because like ignores ASCII case.
    file.write("2021-09-02 10:00:00|INFO|wang|a\n"
               "2021-09-03 10:00:00|WARN|o'neil|b\n"
               "2021-09-04 10:00:00|INFO|x' OR '1'='1|c\n"
               "2021-09-21 10:00:00|warn|li|d\n"
               "2021-09-22 10:00:00|ERROR|wang|e\n"
               "2021-09-29 17:59:59|FATAL|li|f\n"
               "2021-09-29 18:00:01|INFO|wang|too late\n");
    file.close();
    QVERIFY(EcgLogImport::importAll(env.livePath()));
    const EcgLogFilter f = filter(user, levels, start);

    // The table model with the filter text.
    UxSqlTableModel model(nullptr, EcgLogDb::instance()->database());
    model.setTable(EcgLogDbSql::instance()->ecgLogTableName());
    // Sorting by id descending gives the newest-first order that the expected lists use.
    model.setSort(UxSqlTableModel::IdColumn, Qt::DescendingOrder);
    model.setFilter(f.modelFilter(model.database().driver()));
    QVERIFY(model.select());
    QStringList shown;
    for (int r = 0; r < model.rowCount(); ++r)
        shown.append(model.index(r, UxSqlTableModel::TextColumn).data().toString());
    QCOMPARE(shown, texts);

    // The export query with bound values.
    int columns = 0;
    QStringList values;
    EcgLogDbSql *sql = EcgLogDbSql::instance();
    // The export runs the bound statement, and values comes back flat with five fields per row.
    QVERIFY(EcgLogDb::instance()->selectSql(f.statement(sql->selectRecordEcgLog(), sql->ecgLogIdOrder()), columns,
                                            values));
    QCOMPARE(columns, 5);
    QStringList exported;
    // logInfo is the fifth field, so the loop reads index 4 and every fifth after it. For texts
    // {e, a}, values holds ten entries and i takes 4 and 9.
    for (int i = 4; i < values.size(); i += 5)
        exported.append(values.at(i));
    QCOMPARE(exported, texts);
}

void TstEcgLogFilter::exportStatementWithoutUser()
{
    EcgLogDbSql *sql = EcgLogDbSql::instance();
    // Without a user, only the two range ends are bound, and the level words stay literals in the
    // text.
    const UxSqlStatement s = filter(QString(), { "INFO" }).statement(sql->selectRecordEcgLog(), sql->ecgLogIdOrder());
    QCOMPARE(s.text(), QStringLiteral("SELECT id, dateTime, logLevel, user, logInfo FROM \"ecglog\" WHERE "
                                      "(dateTime >= ? AND dateTime <= ?) AND ((logLevel like '%INFO%')) "
                                      "ORDER BY id DESC"));
    QCOMPARE(s.values(), QVariantList({ "2021-09-01 00:00:00", "2021-09-29 18:00:00" }));
    const UxSqlStatement withUser = filter(QStringLiteral("o'neil"), {}).statement(sql->selectRecordEcgLog(),
                                                                                   sql->ecgLogIdOrder());
    // The user is the first bound value, before the range ends. Its quote is left as is because it
    // is bound rather than spliced into the text.
    QCOMPARE(withUser.values().first().toString(), QStringLiteral("o'neil"));
    QVERIFY(withUser.text().contains(QStringLiteral("WHERE user = ? AND")));
}

VELTRIN_TEST_MAIN(TstEcgLogFilter)
#include "tst_ecglogfilter.moc"
