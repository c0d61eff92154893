/*
 * Checks the SQL text catalogue UserMgrDbSql against exact expected strings. Each data function
 * pairs a pointer to a const getter, or to a getter taking an int kind, with the text the shared
 * instance must return verbatim. The loader rows write XML to a temporary file and inspect the
 * name-to-text map that sqlFileLoad returns when filtered by knownNames. The last test builds a
 * separate catalogue from a missing or malformed file and expects empty strings while its debug
 * message is swallowed. Column names and types in each data function must match the QFETCH calls
 * in its slot.
 */
#include "usermgrdbsql.h"

#include <QtTest>
#include "veltrintest.h"

class TstUserMgrDbSql : public QObject
{
    Q_OBJECT

private slots:
    void statements_data();
    void statements();
    void conditions_data();
    void conditions();
    void loader_data();
    void loader();
    void unreadableResource_data();
    void unreadableResource();
};

using Getter = QString (UserMgrDbSql::*)() const;
using ConditionGetter = QString (UserMgrDbSql::*)(int) const;
// QTest::addColumn needs a registered metatype, so without these two declarations the
// member-pointer columns would not compile.
Q_DECLARE_METATYPE(Getter)
Q_DECLARE_METATYPE(ConditionGetter)

void TstUserMgrDbSql::statements_data()
{
    // The expected texts are templates with printf-style placeholders (%s, %c, %d), not filled
    // statements, so even a changed space or quote makes a row fail.
    QTest::addColumn<Getter>("getter");
    QTest::addColumn<QString>("text");

    QTest::newRow("queryTableUserInfo") << &UserMgrDbSql::queryTableUserInfo
        << QStringLiteral(R"(SELECT name FROM "sqlite_master" where name = 'userinfo')");
    // The expected column list has 19 columns in this order, which is also the index layout
    // recordFromRow reads in the operate tests.
    QTest::newRow("createTableUserInfo") << &UserMgrDbSql::createTableUserInfo
        << QStringLiteral(R"(CREATE TABLE "userinfo" ( "id" INTEGER NOT NULL, "username" VARCHAR(32), "password" VARCHAR(32), "name" VARCHAR(32), "hospital" VARCHAR(64), "section" VARCHAR(64), "department" VARCHAR(64), "position" VARCHAR(64), "phone" VARCHAR(12), "gender" VARCHAR(2) DEFAULT ('U'), "birthdate" DATE, "wechat" VARCHAR(64), "email" VARCHAR(64), "intro" VARCHAR(255), "createTime" DATETIME, "updateTime" DATETIME, "sign" VARCHAR(255), "userSetting" VARCHAR(255), "enabled" INTEGER DEFAULT (1), PRIMARY KEY ("id") ))");
    // Sixteen columns get sixteen placeholders: fifteen quoted and a bare %d for enabled. Gender
    // takes a single %c, and id, updateTime and userSetting are left to the table.
    QTest::newRow("insertRecordUserInfo") << &UserMgrDbSql::insertRecordUserInfo
        << QStringLiteral(R"(INSERT INTO "userinfo" (username, password, name, hospital, section, department, position, phone, gender, birthdate, wechat, email, intro, createTime, sign, enabled) VALUES('%s', '%s', '%s', '%s', '%s', '%s', '%s', '%s', '%c', '%s', '%s', '%s', '%s', '%s', '%s', %d))");
    // The update by id writes updateTime but not createTime. It ends with two %d: enabled first,
    // then the id in the WHERE clause.
    QTest::newRow("updateRecordUserInfoId") << &UserMgrDbSql::updateRecordUserInfoId
        << QStringLiteral(R"(UPDATE "userinfo" SET username = '%s', password = '%s', name = '%s', hospital = '%s', section = '%s', department = '%s', position = '%s', phone = '%s', gender = '%c', birthdate = '%s', wechat = '%s', email = '%s', intro = '%s', updateTime = '%s', sign = '%s', enabled = %d WHERE id = %d)");
    QTest::newRow("updateRecordUserInfoEnabled") << &UserMgrDbSql::updateRecordUserInfoEnabled
        << QStringLiteral(R"(UPDATE "userinfo" SET enabled = %d WHERE id = %d)");
    // The update by username changes neither enabled nor any timestamp, and its only username
    // placeholder is the last one, in the WHERE clause.
    QTest::newRow("updateRecordUserInfoUsername") << &UserMgrDbSql::updateRecordUserInfoUsername
        << QStringLiteral(R"(UPDATE "userinfo" SET password = '%s', name = '%s', hospital = '%s', section = '%s', department = '%s', position = '%s', phone = '%s', gender = '%c', birthdate = '%s', wechat = '%s', email = '%s', intro = '%s', sign = '%s' WHERE username = '%s')");
    QTest::newRow("selectRecordUserInfo") << &UserMgrDbSql::selectRecordUserInfo
        << QStringLiteral(R"(SELECT * FROM "userinfo")");
    QTest::newRow("selectRecordUserInfoSign") << &UserMgrDbSql::selectRecordUserInfoSign
        << QStringLiteral(R"(SELECT username, name, sign FROM "userinfo")");
    QTest::newRow("selectRecordLoginUserInfo") << &UserMgrDbSql::selectRecordLoginUserInfo
        << QStringLiteral(R"(SELECT password, name, hospital, section, department, position, phone, gender, birthdate, wechat, email, intro, sign FROM "userinfo" WHERE username = '%s')");
    QTest::newRow("selectRecordUserInfoEnabled") << &UserMgrDbSql::selectRecordUserInfoEnabled
        << QStringLiteral(R"(SELECT enabled FROM "userinfo")");
    QTest::newRow("selectRecordNumber") << &UserMgrDbSql::selectRecordNumber
        << QStringLiteral(R"(SELECT COUNT(*) FROM "userinfo")");
    // These two are fragments appended to other statements, so they name no table.
    QTest::newRow("userMgrIdOrder") << &UserMgrDbSql::userMgrIdOrder << QStringLiteral("ORDER BY id DESC");
    // In SQLite's "LIMIT a, b" form the first number is the offset and the second the row count.
    QTest::newRow("limitNumber") << &UserMgrDbSql::limitNumber << QStringLiteral("LIMIT %d, %d");
}

void TstUserMgrDbSql::statements()
{
    QFETCH(Getter, getter);
    QFETCH(QString, text);
    // ->* applies the member pointer from the row to the singleton instance.
    QCOMPARE((UserMgrDbSql::instance()->*getter)(), text);
}

void TstUserMgrDbSql::conditions_data()
{
    QTest::addColumn<ConditionGetter>("getter");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");

    // The int picks the connective: 0 gives WHERE, 1 gives AND and 2 gives OR. The row with 5
    // shows that any other value falls back to WHERE.
    QTest::newRow("fullUsername 0") << &UserMgrDbSql::fullUsername << 0 << QStringLiteral("WHERE username = '%s'");
    QTest::newRow("fullUsername 1") << &UserMgrDbSql::fullUsername << 1 << QStringLiteral("AND username = '%s'");
    // The LIKE templates come back with their doubled and trailing percent signs untouched. Any
    // escaping belongs to whatever fills the template.
    QTest::newRow("username 1 keeps its percent signs")
        << &UserMgrDbSql::username << 1 << QStringLiteral(R"(AND username LIKE "%%%s%")");
    QTest::newRow("password 1") << &UserMgrDbSql::password << 1 << QStringLiteral("AND password = '%s'");
    QTest::newRow("name 2") << &UserMgrDbSql::name << 2 << QStringLiteral(R"(OR name LIKE "%%%s%")");
    QTest::newRow("enabled 2") << &UserMgrDbSql::enabled << 2 << QStringLiteral("OR enabled = %d");
    QTest::newRow("enabled 5 as 0") << &UserMgrDbSql::enabled << 5 << QStringLiteral("WHERE enabled = %d");
}

void TstUserMgrDbSql::conditions()
{
    QFETCH(ConditionGetter, getter);
    QFETCH(int, kind);
    QFETCH(QString, text);
    QCOMPARE((UserMgrDbSql::instance()->*getter)(kind), text);
}

void TstUserMgrDbSql::loader_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QStringList>("names");   // name=value pairs expected in the map
    // Each expected entry is "name=value". The slot also requires that the map holds exactly as
    // many entries as are listed here.
    QTest::addColumn<QStringList>("missing"); // names that must not be loaded

    // A UTF-8 byte-order mark before the root element must not stop loading.
    const QByteArray bom("\xEF\xBB\xBF");
    // XML comments may sit at top level and inside selectCondition without becoming entries or
    // breaking the read.
    QTest::newRow("comments between elements, in and out of the group")
        << bom + "<dbsql><!-- a --><selectRecordNumber>SELECT 1</selectRecordNumber><!-- b -->"
                 "<selectCondition><!-- c --><enabled>WHERE enabled = %d</enabled><!-- d --><name>N</name></selectCondition></dbsql>"
        << QStringList{QStringLiteral("selectRecordNumber=SELECT 1"), QStringLiteral("enabled=WHERE enabled = %d"),
                       QStringLiteral("name=N")}
        << QStringList();
    // Names outside knownNames are dropped both at top level and inside the condition group.
    QTest::newRow("unknown name skipped")
        << QByteArray("<dbsql><dropEverything>DROP</dropEverything><limitNumber>L</limitNumber>"
                      "<selectCondition><x>1</x><enabled>E</enabled></selectCondition></dbsql>")
        << QStringList{QStringLiteral("limitNumber=L"), QStringLiteral("enabled=E")}
        << QStringList{QStringLiteral("dropEverything"), QStringLiteral("x")};
    // Reading ends when selectCondition closes, so a known element placed after the group is never
    // loaded.
    QTest::newRow("nothing after the group is read")
        << QByteArray("<dbsql><selectCondition><name>N</name><enabled>E</enabled></selectCondition>"
                      "<limitNumber>L</limitNumber></dbsql>")
        << QStringList{QStringLiteral("name=N"), QStringLiteral("enabled=E")}
        << QStringList{QStringLiteral("limitNumber")};
    // Duplicate names overwrite: the map keeps the value of the last element read.
    QTest::newRow("later element of the same name wins")
        << QByteArray("<dbsql><limitNumber>first</limitNumber><limitNumber>second</limitNumber>"
                      "<selectCondition><name>N</name><name>M</name></selectCondition></dbsql>")
        << QStringList{QStringLiteral("limitNumber=second"), QStringLiteral("name=M")} << QStringList();
    // Entities are decoded, and the surrounding newlines and indentation stay in the value, so the
    // loader does not trim.
    QTest::newRow("entities resolved, whitespace kept")
        << QByteArray("<dbsql><selectRecordNumber>\n  a &lt; 1 &amp;&amp; b &gt; 2\n</selectRecordNumber>"
                      "<selectCondition><name>N</name><enabled>E</enabled></selectCondition></dbsql>")
        << QStringList{QStringLiteral("selectRecordNumber=\n  a < 1 && b > 2\n"), QStringLiteral("name=N"),
                       QStringLiteral("enabled=E")}
        << QStringList();
}

void TstUserMgrDbSql::loader()
{
    QFETCH(QByteArray, xml);
    QFETCH(QStringList, names);
    QFETCH(QStringList, missing);

    // The directory and the file written into it are removed when this object leaves scope.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dbsql.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(xml);
    file.close();

    const QMap<QString, QString> map = UserMgrDbSql::sqlFileLoad(path, UserMgrDbSql::knownNames());
    for (const QString &pair : names) {
        // The split is at the first '=' only, so values keep their own signs. For "enabled=WHERE
        // enabled = %d", eq is 7, the key is "enabled" and the value is "WHERE enabled = %d".
        const int eq = pair.indexOf(QLatin1Char('='));
        QCOMPARE(map.value(pair.left(eq)), pair.mid(eq + 1));
    }
    for (const QString &name : missing)
        QVERIFY2(!map.contains(name), qPrintable(name));
    // The size check catches extra entries that no listed name would reveal.
    QCOMPARE(map.size(), names.size());
}

void TstUserMgrDbSql::unreadableResource_data()
{
    // The null array differs from an empty one: only null skips creating the file, while an empty
    // array would produce an empty file.
    QTest::addColumn<QByteArray>("xml"); // null: no file at all
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not well-formed") << QByteArray("<dbsql><limitNumber>L</dbsql>");
}

void TstUserMgrDbSql::unreadableResource()
{
    QFETCH(QByteArray, xml);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dbsql.xml"));
    if (!xml.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(xml);
    }
    // The ignore must be registered before construction, and QTest fails the test if no matching
    // debug line arrives. That means the load failure must always be reported.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(",sqlFileLoad\\] .+")));
    // A local catalogue is used so that the failing load does not affect the singleton the other
    // tests read.
    const UserMgrDbSql catalogue(path);
    // One plain statement, one fragment and one condition getter all return empty strings when
    // nothing was loaded.
    QCOMPARE(catalogue.createTableUserInfo(), QString());
    QCOMPARE(catalogue.limitNumber(), QString());
    QCOMPARE(catalogue.fullUsername(1), QString());
}

VELTRIN_TEST_APPLESS_MAIN(TstUserMgrDbSql)
#include "tst_usermgrdbsql.moc"
