/*
 * Checks the SQL catalogue that EcgLogDbSql loads from an XML resource. A table of member-function
 * pointers compares each getter's text exactly. A raw read of the resource checks fragments
 * reached only through UserMgrDbSql's loader. Catalogues built from a missing or malformed file
 * must give empty texts rather than fail. The expected texts keep their %s, %d and '?' markers as
 * stored, which pins the strings callers later fill in.
 */
#include "ecglogdbsql.h"
#include "usermgrdbsql.h"

#include <QTemporaryDir>
#include <QtTest>
#include "veltrintest.h"

// The statement catalogue of the log database: every getter's text exactly,
// and a resource that cannot be read.
class TstEcgLogDbSql : public QObject
{
    Q_OBJECT

private slots:
    void getterTexts_data();
    void getterTexts();
    void conditionFragmentsAreLoadedWithoutGetters();
    void unreadableResourceGivesEmptyTexts_data();
    void unreadableResourceGivesEmptyTexts();
};

using Getter = QString (EcgLogDbSql::*)() const;
// Registering the pointer type lets a const getter of the catalogue be a QTest data column, so one
// test function covers every getter.
Q_DECLARE_METATYPE(Getter)

void TstEcgLogDbSql::getterTexts_data()
{
    QTest::addColumn<Getter>("getter");
    QTest::addColumn<QString>("text");

    QTest::newRow("ecgLogTableName") << &EcgLogDbSql::ecgLogTableName << "ecglog";
    QTest::newRow("queryTableEcgLog") << &EcgLogDbSql::queryTableEcgLog
                                      << "SELECT name FROM \"sqlite_master\" where name = 'ecglog'";
    // The expected text is one line with single spaces between tokens, so any line break or extra
    // space in the loaded statement fails this row.
    QTest::newRow("createTableEcgLog, one line")
        << &EcgLogDbSql::createTableEcgLog
        << "CREATE TABLE \"ecglog\" ( \"id\" INTEGER NOT NULL, \"dateTime\" DATETIME, \"logLevel\" VARCHAR(32), "
           "\"user\" VARCHAR(64), \"logInfo\" VARCHAR(255), PRIMARY KEY (\"id\") )";
    // Four '?' markers match the four fields of each log entry that the batch insert takes.
    QTest::newRow("insertRecordEcgLogBatch, four markers")
        << &EcgLogDbSql::insertRecordEcgLogBatch
        << "INSERT INTO \"ecglog\" (dateTime, logLevel, user, logInfo) VALUES(?, ?, ?, ?)";
    QTest::newRow("selectRecordEcgLog") << &EcgLogDbSql::selectRecordEcgLog
                                        << "SELECT id, dateTime, logLevel, user, logInfo FROM \"ecglog\"";
    QTest::newRow("selectRecordEcgLogUser") << &EcgLogDbSql::selectRecordEcgLogUser << "SELECT user FROM \"ecglog\"";
    QTest::newRow("selectRecordEcgLogDateTimeMin") << &EcgLogDbSql::selectRecordEcgLogDateTimeMin
                                                   << "SELECT MIN(dateTime) FROM \"ecglog\"";
    QTest::newRow("selectRecordEcgLogNumber") << &EcgLogDbSql::selectRecordEcgLogNumber
                                              << "SELECT COUNT(*) FROM \"ecglog\"";
    QTest::newRow("ecgLogIdOrder") << &EcgLogDbSql::ecgLogIdOrder << "ORDER BY id DESC";
    QTest::newRow("groupEcgLogUser") << &EcgLogDbSql::groupEcgLogUser << "GROUP BY user ORDER BY MIN(id)";
    QTest::newRow("createIndexEcgLogUser") << &EcgLogDbSql::createIndexEcgLogUser
                                           << "CREATE INDEX IF NOT EXISTS \"ecglog_user\" ON \"ecglog\" (\"user\")";
    QTest::newRow("createIndexEcgLogLevel")
        << &EcgLogDbSql::createIndexEcgLogLevel
        << "CREATE INDEX IF NOT EXISTS \"ecglog_logLevel\" ON \"ecglog\" (\"logLevel\")";
    QTest::newRow("createIndexEcgLogDateTime")
        << &EcgLogDbSql::createIndexEcgLogDateTime
        << "CREATE INDEX IF NOT EXISTS \"ecglog_dateTime\" ON \"ecglog\" (\"dateTime\")";
    QTest::newRow("createIndexEcgLogInfo")
        << &EcgLogDbSql::createIndexEcgLogInfo
        << "CREATE INDEX IF NOT EXISTS \"ecglog_logInfo\" ON \"ecglog\" (\"logInfo\")";
    QTest::newRow("indexedByEcgLogInfo") << &EcgLogDbSql::indexedByEcgLogInfo << "INDEXED BY \"ecglog_logInfo\"";
    QTest::newRow("indexedByEcgLogUser") << &EcgLogDbSql::indexedByEcgLogUser << "INDEXED BY \"ecglog_user\"";
    QTest::newRow("indexedByEcgLogLevel") << &EcgLogDbSql::indexedByEcgLogLevel
                                          << "INDEXED BY \"ecglog_logLevel\"";
    QTest::newRow("indexedByEcgLogDateTime") << &EcgLogDbSql::indexedByEcgLogDateTime
                                             << "INDEXED BY \"ecglog_dateTime\"";
    QTest::newRow("notIndexedEcgLog") << &EcgLogDbSql::notIndexedEcgLog << "NOT INDEXED";
    // The first %s sits right after the table name, where SQLite takes an INDEXED BY or NOT
    // INDEXED clause such as those the getters above return; the other markers are for the
    // caller's values.
    QTest::newRow("countEcgLogUser")
        << &EcgLogDbSql::countEcgLogUser
        << "SELECT COUNT(*) FROM (SELECT 1 FROM \"ecglog\" %s WHERE user = '%s' LIMIT %d)";
    QTest::newRow("countEcgLogDateTime")
        << &EcgLogDbSql::countEcgLogDateTime
        << "SELECT COUNT(*) FROM (SELECT 1 FROM \"ecglog\" %s WHERE dateTime >= '%s' AND dateTime <= '%s' LIMIT %d)";
    QTest::newRow("newestEcgLogDateTime") << &EcgLogDbSql::newestEcgLogDateTime
                                          << "SELECT dateTime FROM \"ecglog\" %s ORDER BY id DESC LIMIT 1";
    QTest::newRow("oldestEcgLogDateTime") << &EcgLogDbSql::oldestEcgLogDateTime
                                          << "SELECT dateTime FROM \"ecglog\" %s ORDER BY id ASC LIMIT 1";
    QTest::newRow("maxIdEcgLogDateTime")
        << &EcgLogDbSql::maxIdEcgLogDateTime
        << "SELECT MAX(id) FROM \"ecglog\" %s WHERE dateTime >= '%s' AND dateTime <= '%s'";
    QTest::newRow("minIdEcgLogDateTime")
        << &EcgLogDbSql::minIdEcgLogDateTime
        << "SELECT MIN(id) FROM \"ecglog\" %s WHERE dateTime >= '%s' AND dateTime <= '%s'";
    QTest::newRow("queryTableEcgLogImport") << &EcgLogDbSql::queryTableEcgLogImport
                                            << "SELECT name FROM \"sqlite_master\" where name = 'ecglogimport'";
    QTest::newRow("createTableEcgLogImport")
        << &EcgLogDbSql::createTableEcgLogImport
        << "CREATE TABLE \"ecglogimport\" ( \"id\" INTEGER NOT NULL, \"fileName\" VARCHAR(255) NOT NULL UNIQUE, "
           "\"fileSize\" INTEGER, \"digest\" VARCHAR(64), \"lineCount\" INTEGER, \"importTime\" DATETIME, "
           "PRIMARY KEY (\"id\") )";
    QTest::newRow("insertRecordEcgLogImport")
        << &EcgLogDbSql::insertRecordEcgLogImport
        << "INSERT INTO \"ecglogimport\" (fileName, fileSize, digest, lineCount, importTime) "
           "VALUES('%s', '%s', '%s', %d, '%s')";
    QTest::newRow("selectRecordEcgLogImport") << &EcgLogDbSql::selectRecordEcgLogImport
                                              << "SELECT fileName, fileSize, digest FROM \"ecglogimport\"";
}

void TstEcgLogDbSql::getterTexts()
{
    QFETCH(Getter, getter);
    QFETCH(QString, text);
    // ->* calls the member pointer on the shared instance, so every row reads from the one
    // catalogue loaded from the resource.
    QCOMPARE((EcgLogDbSql::instance()->*getter)(), text);
}

// The group stands last with a comment inside it, and the time fragment's
// comparisons are written as entities in the resource.
void TstEcgLogDbSql::conditionFragmentsAreLoadedWithoutGetters()
{
    EcgLogDbSql::instance(); // registers the resource
    const QString path = QStringLiteral(":/dbsql/ecglogdbsql/dbsql.xml");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray raw = file.readAll();
    // The raw bytes must hold >= and <= as entities while the loaded fragment below shows them
    // decoded, so the loader is shown to parse XML rather than copy text.
    QVERIFY(raw.contains("&gt;=") && raw.contains("&lt;="));
    // indexOf from the <selectCondition> position finds the first comment after it, and that
    // comment must come before <dateTime>, so it lies inside the group ahead of its children.
    QVERIFY(raw.indexOf("<!--", raw.indexOf("<selectCondition>")) < raw.indexOf("<dateTime>"));

    // The third argument of sqlMapValue is an index: index 0 of user yields the WHERE form and
    // index 1 of logLevel the AND form.
    const QMap<QString, QString> map = UserMgrDbSql::sqlFileLoad(path, EcgLogDbSql::knownNames());
    QCOMPARE(UserMgrDbSql::sqlMapValue(map, QStringLiteral("dateTime"), 0),
             QStringLiteral("WHERE (dateTime >= '%s' AND dateTime <= '%s')"));
    // The doubled and single % signs are compared as stored, with no formatting applied.
    QCOMPARE(UserMgrDbSql::sqlMapValue(map, QStringLiteral("user"), 0), QStringLiteral("WHERE user LIKE \"%%%s%\""));
    QCOMPARE(UserMgrDbSql::sqlMapValue(map, QStringLiteral("logLevel"), 1),
             QStringLiteral("AND logLevel LIKE \"%%%s%\""));
    // selectRecordEcgLogDateTimeMax has no getter in the table above, so it can only be reached
    // through the loaded map.
    QCOMPARE(UserMgrDbSql::sqlMapValue(map, QStringLiteral("selectRecordEcgLogDateTimeMax"), 0),
             QStringLiteral("SELECT MAX(dateTime) FROM \"ecglog\""));
}

void TstEcgLogDbSql::unreadableResourceGivesEmptyTexts_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all

    QTest::newRow("missing file") << QByteArray();
    // The closing tag of ecgLogTableName is missing, so the file as a whole must be rejected
    // rather than keeping the one name read before the error.
    QTest::newRow("not well-formed") << QByteArray("<dbsql><ecgLogTableName>ecglog</dbsql>");
}

void TstEcgLogDbSql::unreadableResourceGivesEmptyTexts()
{
    QFETCH(QByteArray, content);
    // QTemporaryDir removes itself when the test ends, so each row starts with an empty directory.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dbsql.xml"));
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Built with a path, the catalogue reads that file instead of the resource; for both rows the
    // two tested getters must come back empty.
    const EcgLogDbSql catalogue(path);
    QCOMPARE(catalogue.ecgLogTableName(), QString());
    QCOMPARE(catalogue.insertRecordEcgLogBatch(), QString());
}

VELTRIN_TEST_GUILESS_MAIN(TstEcgLogDbSql)
#include "tst_ecglogdbsql.moc"
