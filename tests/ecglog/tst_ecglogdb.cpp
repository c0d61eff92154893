/*
 * Tests the log database singleton against a fresh table in each test's environment. A data-driven
 * batch insert takes a start index, an optional log text that a trigger refuses, the expected
 * result and the texts left behind. A second test checks that opening the user database keeps the
 * log connection open and on the log file.
 */
#include "ecglogdb.h"
#include "ecglogdbsql.h"
#include "ecglogtestenv.h"
#include "usermgrdb.h"

#include <QtTest>
#include "veltrintest.h"

// The log database object: the batch insert from a start index, all or
// nothing, and a connection that no other database object takes away.
class TstEcgLogDb : public QObject
{
    Q_OBJECT

private slots:
    void batchFromStart_data();
    void batchFromStart();
    void otherDatabaseLeavesConnection();
};

void TstEcgLogDb::batchFromStart_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("failing"); // a log text the table refuses
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("start 0: every entry") << 0 << "" << true << QStringList{ "a", "b", "c" };
    QTest::newRow("start 2: the last") << 2 << "" << true << QStringList{ "c" };
    // A start equal to or past the entry count (3 or 7 against three entries) must succeed and
    // insert nothing.
    QTest::newRow("start at the end: nothing") << 3 << "" << true << QStringList();
    QTest::newRow("start past the end: nothing") << 7 << "" << true << QStringList();
    // With start 0, "a" and "b" go in before "c" aborts, so an empty table shows the whole batch
    // is rolled back.
    QTest::newRow("a row fails: none stays") << 0 << "c" << false << QStringList();
}

void TstEcgLogDb::batchFromStart()
{
    QFETCH(int, start);
    QFETCH(QString, failing);
    QFETCH(bool, ok);
    QFETCH(QStringList, texts);

    EcgLogTestEnv env;
    EcgLogDb *db = EcgLogDb::instance();
    QVERIFY(db->execSql(EcgLogDbSql::instance()->createTableEcgLog()));
    if (!failing.isEmpty()) {
        // RAISE(ABORT) fails only the insert whose logInfo equals the failing text; the text is
        // spliced in quoted, so it must hold no single quote.
        QVERIFY(db->execSql(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON ecglog WHEN NEW.logInfo = '%1' "
                                           "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                .arg(failing)));
    }
    const EcgLogInfoList entries = { { "t", "INFO", "u", "a" }, { "t", "INFO", "u", "b" }, { "t", "INFO", "u", "c" } };
    QCOMPARE(db->insertSqlBatch(EcgLogDbSql::instance()->insertRecordEcgLogBatch(), entries, start), ok);
    QCOMPARE(EcgLogTestEnv::tableTexts(), texts);
}

void TstEcgLogDb::otherDatabaseLeavesConnection()
{
    EcgLogTestEnv env;
    QVERIFY(EcgLogDb::instance()->isOpen());
    QVERIFY(UserMgrDb::instance()->open(env.path() + QStringLiteral("/usermgr.db")));
    QVERIFY(EcgLogDb::instance()->isOpen());
    QVERIFY(EcgLogDb::instance()->database().databaseName().endsWith(QStringLiteral("/ecglog")));
    UserMgrDb::instance()->close();
}

VELTRIN_TEST_MAIN(TstEcgLogDb)
#include "tst_ecglogdb.moc"
