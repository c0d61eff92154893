// The dictionary's database access: the statements of the dictionary window
// and the editor on small fixtures, values that reach SQLite as exactly
// themselves, a closed or missing database, and a connection that no other
// database's opening can end.
#include "ecgcasedb.h"
#include "casedictfixture.h"
#include "ecgfiledb.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include "veltrintest.h"

#include <functional>
#include <memory>

using StatementMaker = std::function<UxSqlStatement()>;
// Registering the std::function alias lets a QTest column hold a lambda, so each row's statement
// is only built when select() runs it against the open fixture.
Q_DECLARE_METATYPE(StatementMaker)

class TstEcgCaseDb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tableNames_data();
    void tableNames();
    void select_data();
    void select();
    void closedHandle();
    void missingFileStaysMissing_data();
    void missingFileStaysMissing();
    void injection_data();
    void injection();
    void transactions_data();
    void transactions();
    void ownConnection();

private:
    // Every test that only reads uses this one fixture file; tests that write copy it into their
    // own temporary directory first.
    QString path() const { return m_dir.filePath(QStringLiteral("data/casedict.db")); }

    QTemporaryDir m_dir;
    // init() replaces this before every test function and cleanup() drops it after, so each test
    // starts on a freshly opened connection to the shared fixture.
    std::unique_ptr<EcgCaseDb> m_db;
};

void TstEcgCaseDb::initTestCase()
{
    // All three tables are written by one runOnFile call. In the Chinese table, rows with pid 0
    // are categories and the others point at their category through pid.
    QStringList sql;
    // Chinese: two categories and the users' one (id 6); a NULL text and
    // code; upper- and lower-case codes.
    sql << tableStatements(QStringLiteral("ch"), {
                                                     { 1, 0, 0, QStringLiteral("心律"), QStringLiteral("xl") },
                                                     { 2, 1, 1100, QStringLiteral("窦性心律"), QStringLiteral("dxxl") },
                                                     { 3, 1, 1120, QString(), QString() },
                                                     { 4, 0, 0, QStringLiteral("心室"), QStringLiteral("xs") },
                                                     { 5, 4, 2100, QStringLiteral("心室肥厚"), QStringLiteral("XSFH") },
                                                     { 6, 0, 0, QStringLiteral("自定义"), QStringLiteral("zdy") },
                                                     { 7, 6, 10000, QStringLiteral("左心室高电压"), QStringLiteral("zxsgdy") },
                                                 });
    // English: statements whose category rows are missing.
    sql << tableStatements(QStringLiteral("en"), {
                                                     { 1, 9, 1100, QStringLiteral("Sinus rhythm"), QString("") },
                                                     { 2, 9, 1120, QStringLiteral("Sinus tachycardia"), QString("") },
                                                 });
    // Ukrainian: no rows at all; "tuk" is missing.
    sql << tableStatements(QStringLiteral("ukr"), {});
    // runOnFile reports failures as text, so an empty string means every statement ran.
    QCOMPARE(runOnFile(path(), sql), QString());
}

void TstEcgCaseDb::init()
{
    m_db.reset(new EcgCaseDb);
    // If the fixture cannot be opened, each test function stops here rather than running against a
    // closed handle.
    QVERIFY(m_db->open(path()));
}

void TstEcgCaseDb::cleanup()
{
    // Destroying the object ends its connection, which ownConnection checks by name through
    // QSqlDatabase::contains.
    m_db.reset();
}

void TstEcgCaseDb::tableNames_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("table");

    QTest::newRow("Chinese") << 0 << "ch";
    QTest::newRow("English") << 1 << "en";
    QTest::newRow("German") << 8 << "deu";
    QTest::newRow("Croatian, the last") << 13 << "cro";
    // Index 13 is the last name; 14 and -1 both fall back to the Chinese table instead of failing.
    QTest::newRow("past the list: Chinese") << 14 << "ch";
    QTest::newRow("negative: Chinese") << -1 << "ch";
}

void TstEcgCaseDb::tableNames()
{
    QFETCH(int, language);
    QFETCH(QString, table);
    QCOMPARE(EcgCaseDb::tableName(language), table);
    // The table is the only piece of the statement that is not bound.
    const UxSqlStatement s = EcgCaseDb::removeUserStatements(language, 6);
    // For German (8) the text reads "delete from deu where pid = ?", and the category id arrives
    // only through values().
    QCOMPARE(s.text(), QStringLiteral("delete from %1 where pid = ?").arg(table));
    QCOMPARE(s.values(), QVariantList{ 6 });
}

void TstEcgCaseDb::select_data()
{
    QTest::addColumn<StatementMaker>("statement");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("columns");
    // values holds every row's columns flattened in order, so the two-column categoryList gives
    // id, text, id, text and so on.
    QTest::addColumn<QStringList>("values");

    QTest::newRow("categories in id order")
        << StatementMaker([] { return EcgCaseDb::categoryList(0); }) << true << 2
        << QStringList{ "1", "心律", "4", "心室", "6", "自定义" };
    // Row 3 of category 1 has a NULL text, which comes back as the second, empty value.
    QTest::newRow("NULL reads as an empty text")
        << StatementMaker([] { return EcgCaseDb::categoryStatements(0, 1); }) << true << 1
        << QStringList{ "窦性心律", "" };
    QTest::newRow("users' statements")
        << StatementMaker([] { return EcgCaseDb::userStatements(0, 6); }) << true << 3
        << QStringList{ "10000", "左心室高电压", "zxsgdy" };
    QTest::newRow("users' category id") << StatementMaker([] { return EcgCaseDb::userCategoryId(0); }) << true << 1
                                        << QStringList{ "6" };
    // The English table has no pid 0 rows, so max(id) has nothing to read and its single NULL
    // value reads as an empty string.
    QTest::newRow("max(id) without categories reads empty")
        << StatementMaker([] { return EcgCaseDb::userCategoryId(1); }) << true << 1 << QStringList{ "" };
    QTest::newRow("empty table: no categories")
        << StatementMaker([] { return EcgCaseDb::categoryList(2); }) << true << 2 << QStringList();
    QTest::newRow("category row counted") << StatementMaker([] { return EcgCaseDb::categoryCount(0, 6); }) << true
                                          << 1 << QStringList{ "1" };
    // Id 7 has pid 6, so it is a statement, and counting it as a category gives 0.
    QTest::newRow("statement row is no category")
        << StatementMaker([] { return EcgCaseDb::categoryCount(0, 7); }) << true << 1 << QStringList{ "0" };
    // Language 3 maps to a table the fixture never created, so the select fails.
    QTest::newRow("missing table fails with no columns")
        << StatementMaker([] { return EcgCaseDb::categoryList(3); }) << false << 0 << QStringList();
    // The search matches inside codes: "XS" finds xs (4), XSFH (5) and the xs inside zxsgdy (7),
    // while xl and dxxl do not match.
    QTest::newRow("search ignores ASCII case: XS finds xs and XSFH")
        << StatementMaker([] { return EcgCaseDb::keywordSearch(0, QStringLiteral("XS"), 10); }) << true << 2
        << QStringList{ "4", "心室", "5", "心室肥厚", "7", "左心室高电压" };
    QTest::newRow("search finds category rows")
        << StatementMaker([] { return EcgCaseDb::keywordSearch(0, QStringLiteral("zdy"), 10); }) << true << 2
        << QStringList{ "6", "自定义" };
    QTest::newRow("search in English matches texts")
        << StatementMaker([] { return EcgCaseDb::keywordSearch(1, QStringLiteral("TACHY"), 10); }) << true << 2
        << QStringList{ "2", "Sinus tachycardia" };
    // "x" matches the codes of ids 1, 2, 4, 5 and 7; a limit of 2 keeps the lowest ids, 1 and 2.
    QTest::newRow("search limit, id order")
        << StatementMaker([] { return EcgCaseDb::keywordSearch(0, QStringLiteral("x"), 2); }) << true << 2
        << QStringList{ "1", "心律", "2", "窦性心律" };
}

void TstEcgCaseDb::select()
{
    QFETCH(StatementMaker, statement);
    QFETCH(bool, ok);
    QFETCH(int, columns);
    QFETCH(QStringList, values);

    // The sentinels show that selectSql overwrites both outputs on an open database, even on
    // failure, where it must leave 0 columns and an empty list.
    int gotColumns = 99;
    QStringList got{ QStringLiteral("left over") };
    if (!ok)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("no such table")));
    QCOMPARE(m_db->selectSql(statement(), gotColumns, got), ok);
    QCOMPARE(gotColumns, columns);
    QCOMPARE(got, values);
}

void TstEcgCaseDb::closedHandle()
{
    // The dump taken before the two rounds shows that calls on a closed handle write nothing to
    // the file.
    const QStringList before = dumpFile(path());
    for (int round = 0; round < 2; ++round) {
        // Never opened, then opened and closed.
        EcgCaseDb db;
        if (round == 1) {
            QVERIFY(db.open(path()));
            QVERIFY(db.isOpen());
            db.close();
        }
        QVERIFY(!db.isOpen());
        int columns = 7;
        QStringList values{ QStringLiteral("kept") };
        // Each of the five calls below logs the not-open message once, so exactly five messages
        // are expected per round.
        for (int i = 0; i < 5; ++i)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("Sqlite database is not open\\.$")));
        QVERIFY(!db.selectSql(EcgCaseDb::categoryList(0), columns, values));
        // Unlike a failure on an open database, a closed handle leaves the caller's outputs
        // exactly as they were.
        QCOMPARE(columns, 7);
        QCOMPARE(values, QStringList{ QStringLiteral("kept") });
        QVERIFY(!db.execSql(EcgCaseDb::removeUserStatements(0, 6)));
        QVERIFY(!db.transaction());
        QVERIFY(!db.vacuum());
        QVERIFY(!db.rollback());
    }
    QCOMPARE(dumpFile(path()), before);
}

void TstEcgCaseDb::missingFileStaysMissing_data()
{
    QTest::addColumn<QString>("relative");

    QTest::newRow("missing file") << "data/none.db";
    QTest::newRow("missing directory") << "nodir/casedict.db";
    // mode=rwc is SQLite's URI option for creating a file. The name is taken as it stands, so the
    // open still fails and no file appears.
    QTest::newRow("URI characters in the name") << "data/x?mode=rwc#%41.db";
}

void TstEcgCaseDb::missingFileStaysMissing()
{
    QFETCH(QString, relative);
    const QString file = m_dir.filePath(relative);
    EcgCaseDb db;
    // The open must fail with SQLite's own error rather than create the missing file or directory.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("unable to open database file")));
    QVERIFY(!db.open(file));
    QVERIFY(!db.isOpen());
    QVERIFY(!QFileInfo::exists(file));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("Sqlite database is not open\\.$")));
    // A call after the failed open must neither run nor create the file.
    QVERIFY(!db.execSql(EcgCaseDb::removeUserStatements(0, 6)));
    QVERIFY(!QFileInfo::exists(file));
}

void TstEcgCaseDb::injection_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("decoy"); // a stored text the value would match as a pattern

    const QStringList values{ QStringLiteral("x' OR 1=1 --"), QStringLiteral("'); DROP TABLE ch; --"),
                              QStringLiteral("50%_off"),      QStringLiteral("%2"),
                              QStringLiteral("\\"),           QStringLiteral("'\"quoted\"'"),
                              QStringLiteral("%1%2%3"),       QStringLiteral("窦性心律'不齐") };
    // Each decoy is paired with the value at the same index; for example, 50%_off would match "50
    // percent off" if % and _ acted as LIKE wildcards.
    const QStringList decoys{ QStringLiteral("x"),        QStringLiteral("ch"),    QStringLiteral("50 percent off"),
                              QStringLiteral("120 ms"),   QStringLiteral("a/b"),   QStringLiteral("quoted"),
                              QStringLiteral("1 2 3"),    QStringLiteral("窦性心律不齐") };
    // Each value is tried in both Chinese and English, because the dictionary window searches
    // codes in Chinese and texts in English, and the value is stored as both.
    for (int language : { 0, 1 }) {
        for (int i = 0; i < values.size(); ++i)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(language ? "en" : "ch", values.at(i))))
                << language << values.at(i) << decoys.at(i);
    }
}

void TstEcgCaseDb::injection()
{
    QFETCH(int, language);
    QFETCH(QString, value);
    QFETCH(QString, decoy);

    // A copy of the fixture per row, with the decoy as a statement whose text
    // and code would match the value if its "%" and "_" were wildcards.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("casedict.db"));
    QVERIFY(QFile::copy(path(), file));
    const QString table = EcgCaseDb::tableName(language);
    // The decoy goes in through sqlText under category 1 with number 5, so it is part of the dump
    // taken before the value is stored.
    QCOMPARE(runOnFile(file, { QStringLiteral("insert into %1 (pid, number, explain, pinyin) values (1, 5, %2, %2)")
                                   .arg(table, sqlText(decoy)) }),
             QString());
    const QStringList before = dumpFile(file);

    EcgCaseDb db;
    QVERIFY(db.open(file));
    // Stored as a statement of the users' category: its text and its code.
    QVERIFY(db.execSql(EcgCaseDb::addUserStatement(language, 6, value, value)));
    int columns = 0;
    QStringList values;
    // The value's row is the last one inserted, so max(id) gives its id; values.value(0) yields an
    // empty id if nothing was read.
    QVERIFY(db.selectSql(UxSqlStatement(QStringLiteral("select max(id) from %1").arg(table)), columns, values));
    const QString id = values.value(0);

    // Nothing but the new row changed.
    QStringList after = dumpFile(file);
    // The dump lists each row as table|id|pid|number|text|code. The multi-argument arg() replaces
    // all placeholders in one pass, so a value such as %1%2%3 is not rewritten.
    const QString added = QStringLiteral("%1|%2|6|10000|%3|%3").arg(table, id, value);
    // removeOne fails if the expected row is missing or differs; the rest must equal the earlier
    // dump, so no other row or table was touched.
    QVERIFY(after.removeOne(added));
    QCOMPARE(after, before);

    // The search finds the value as it stands, and nothing else.
    QVERIFY(db.selectSql(EcgCaseDb::keywordSearch(language, value, 10), columns, values));
    // Exactly one id and text come back, so the decoy, which would match if the value were a
    // pattern, is not found.
    QCOMPARE(values, QStringList({ id, value }));
    QVERIFY(db.selectSql(EcgCaseDb::userStatements(language, 6), columns, values));
    // The value's row is the last of category 6, so its number, text and code are the last three
    // values.
    QCOMPARE(values.mid(values.size() - 3), QStringList({ "10000", value, value }));
}

void TstEcgCaseDb::transactions_data()
{
    QTest::addColumn<bool>("commit");
    QTest::newRow("committed") << true;
    QTest::newRow("rolled back") << false;
}

void TstEcgCaseDb::transactions()
{
    QFETCH(bool, commit);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("casedict.db"));
    QVERIFY(QFile::copy(path(), file));
    const QStringList before = dumpFile(file);
    EcgCaseDb db;
    QVERIFY(db.open(file));
    QVERIFY(db.transaction());
    QVERIFY(db.execSql(EcgCaseDb::removeUserStatements(0, 6)));
    QVERIFY(db.execSql(EcgCaseDb::addUserStatement(0, 6, QStringLiteral("新"), QStringLiteral("x"))));
    QVERIFY(commit ? db.commit() : db.rollback());
    // Another connection sees the outcome.
    QCOMPARE(categoryRows(file, QStringLiteral("ch"), 6),
             commit ? QStringList{ "10000|新|x" } : QStringList{ "10000|左心室高电压|zxsgdy" });
    if (!commit)
        QCOMPARE(dumpFile(file), before);
    // SQLite refuses VACUUM inside an open transaction, so this succeeds only if commit or
    // rollback ended it.
    QVERIFY(db.vacuum());
}

void TstEcgCaseDb::ownConnection()
{
    const QString name = m_db->connectionName();
    QVERIFY(!name.isEmpty());
    QVERIFY(name != QLatin1String(QSqlDatabase::defaultConnection));

    // Another database on the default connection name, and the report
    // database, open while the dictionary is open.
    {
        // addDatabase without a name takes the default connection. The block ends this handle, so
        // removeDatabase later finds it unused.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        other.setDatabaseName(m_dir.filePath(QStringLiteral("other.db")));
        QVERIFY(other.open());
    }
    // The EcgFileDb singleton is opened on its own file in the same directory while the dictionary
    // stays open.
    QVERIFY(EcgFileDb::instance()->open(m_dir.filePath(QStringLiteral("ecgmgr.db")), QString()));

    int columns = 0;
    QStringList values;
    QVERIFY(m_db->isOpen());
    QVERIFY(m_db->selectSql(EcgCaseDb::userCategoryId(0), columns, values));
    QCOMPARE(values, QStringList{ "6" });
    // Opening the dictionary ended neither of them.
    EcgCaseDb second;
    // A second dictionary object opens on the same file while the first is open, and none of the
    // three connections may end.
    QVERIFY(second.open(path()));
    QVERIFY(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).isOpen());
    QVERIFY(EcgFileDb::instance()->isOpen());
    QVERIFY(m_db->isOpen());

    // The connection goes with its object.
    m_db.reset();
    QVERIFY(!QSqlDatabase::contains(name));
    // The default connection added above is removed so that later tests do not inherit it.
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    EcgFileDb::instance()->close();
}

VELTRIN_TEST_GUILESS_MAIN(TstEcgCaseDb)
#include "tst_ecgcasedb.moc"
