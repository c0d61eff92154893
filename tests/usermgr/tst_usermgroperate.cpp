/*
 * Tests the static UserMgrOperate functions directly against a database that openUserMgrDb opens
 * inside a fresh UserMgrTestEnv. The checks cover creating and seeding the table, failure codes of
 * the table check, login outcomes, the sign JSON, the login info map, updates by username and by
 * id, and how recordFromRow maps a result row to a record. The rowOf and seed helpers read a
 * record back by login name and prepare a seeded table. As observed here, checkUserInfoTable
 * returns 0 after creating and seeding, 1 when the table exists, -1 when the probe fails and -3
 * when no administrator password is available.
 */
#include "usermgrdb.h"
#include "usermgrdbsql.h"
#include "usermgrlib.h"
#include "usermgroperate.h"
#include "usermgrtestenv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include "veltrintest.h"

class TstUserMgrOperate : public QObject
{
    Q_OBJECT

private slots:
    void tableCreatedAndSeededOnce();
    void tableCheckFailures();
    void login_data();
    void login();
    void signInfo();
    void loginUserInfo();
    void updateByUsername_data();
    void updateByUsername();
    void editByIdKeepsLoginNamesUnique();
    void recordFromRow_data();
    void recordFromRow();
};

static UserMgrDb *db()
{
    return UserMgrDb::instance();
}

// The column count is an unused out parameter. Every caller passes a login name that has a row, so
// the record is built from index 0 of a real result.
static uxuserst::userInfo_t rowOf(const QString &username)
{
    int columns = 0;
    QStringList out;
    // fill substitutes the username into the single %s of the template.
    db()->selectSql(UxSqlStatement::fill(QStringLiteral(R"(SELECT * FROM "userinfo" WHERE username = '%s')"), {username}),
                    columns, out);
    return UserMgrOperate::recordFromRow(out, 0);
}

// An opened database with its table, the administrator and these users.
static void seed(const QList<uxuserst::userInfo_t> &users)
{
    openUserMgrDb();
    QCOMPARE(UserMgrOperate::checkUserInfoTable(), 0);
    for (const uxuserst::userInfo_t &user : users)
        QVERIFY(UserMgrOperate::insertUserInfo(user));
}

void TstUserMgrOperate::tableCreatedAndSeededOnce()
{
    UserMgrTestEnv env;
    openUserMgrDb();
    QCOMPARE(UserMgrOperate::checkUserInfoTable(), 0);
    // The second check finds the table and seeds nothing more, so the count stays at 1.
    QCOMPARE(UserMgrOperate::checkUserInfoTable(), 1);
    QCOMPARE(UserMgrTestEnv::query(QStringLiteral(R"(SELECT COUNT(*) FROM "userinfo")")), QStringList{QStringLiteral("1")});

    const uxuserst::userInfo_t admin = rowOf(QStringLiteral("admin"));
    QCOMPARE(admin.id, 1);
    QCOMPARE(admin.name, QStringLiteral("admin"));
    QCOMPARE(admin.gender, 'U');
    QCOMPARE(admin.enabled, 1);
    // The stored password is not the plain text. It must verify against the administrator password
    // through UserPassword::verify.
    QVERIFY(UserPassword::verify(UserMgrTestEnv::adminPassword(), admin.password));
    const QStringList empties{admin.hospital, admin.section, admin.department, admin.position, admin.phone,
                              admin.birthdate, admin.wechat, admin.email, admin.intro, admin.updateTime,
                              admin.sign, admin.userSetting};
    for (const QString &field : empties)
        QVERIFY(field.isEmpty());
    // createTime is written as "yyyy-MM-dd HH:mm:ss" in local digits.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"))
                .match(admin.createTime).hasMatch());
}

void TstUserMgrOperate::tableCheckFailures()
{
    DebugCapture quiet;
    {
        // A directory where the file should be: the probe fails.
        UserMgrTestEnv env;
        QVERIFY(QDir().mkpath(env.filePath(QStringLiteral("usermgr/usermgr.db"))));
        openUserMgrDb();
        // -1 reports that the probe itself failed, as opposed to the table being absent.
        QCOMPARE(UserMgrOperate::checkUserInfoTable(), -1);
    }
    {
        // No administrator password to seed with: no table is left behind,
        // and the next check, with the password delivered, seeds it.
        UserMgrTestEnv env(false);
        openUserMgrDb();
        QCOMPARE(UserMgrOperate::checkUserInfoTable(), -3);
        // The probe returns no row, which shows the failed seed also removed, or never created,
        // the table.
        QCOMPARE(UserMgrTestEnv::query(UserMgrDbSql::instance()->queryTableUserInfo()), QStringList());
        env.writeAccounts();
        // The retry creates the table, returns 0 and seeds an enabled administrator.
        QCOMPARE(UserMgrOperate::checkUserInfoTable(), 0);
        QCOMPARE(rowOf(QStringLiteral("admin")).enabled, 1);
    }
}

void TstUserMgrOperate::login_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("result");

    QTest::newRow("active user") << "li" << "Li-pass-1" << int(UserLoginAllowed);
    QTest::newRow("wrong password") << "li" << "Li-pass-2" << int(UserLoginRefused);
    // Passwords and login names are both compared case-sensitively.
    QTest::newRow("password in other case") << "li" << "LI-PASS-1" << int(UserLoginRefused);
    QTest::newRow("login name in other case") << "Li" << "Li-pass-1" << int(UserLoginRefused);
    QTest::newRow("unknown login name") << "liu" << "Li-pass-1" << int(UserLoginRefused);
    QTest::newRow("empty password") << "li" << "" << int(UserLoginRefused);
    // A frozen user is reported as frozen only when the password matches. With a wrong password it
    // is merely refused, as the next row shows.
    QTest::newRow("frozen user") << "zhao" << "Zh-pass-2" << int(UserLoginFrozen);
    QTest::newRow("frozen user, wrong password") << "zhao" << "Li-pass-1" << int(UserLoginRefused);
    // Quotes in a stored name and password are kept literally and match on login.
    QTest::newRow("quotes in name and password") << "o'neil\"" << "q' OR '1'='1" << int(UserLoginAllowed);
    QTest::newRow("injection as password") << "li" << "' OR '1'='1" << int(UserLoginRefused);
    QTest::newRow("seeded administrator") << "admin" << UserMgrTestEnv::adminPassword() << int(UserLoginAllowed);
    // checkUserLogin looks only at the table, so the super-administrator, who has no row, is
    // refused here.
    QTest::newRow("super-administrator is not in the table")
        << "superadmin" << UserMgrTestEnv::superAdminPassword() << int(UserLoginRefused);
}

void TstUserMgrOperate::login()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, result);

    UserMgrTestEnv env;
    // zhao gets 0 as the fourth argument, which makes that user the frozen one.
    seed({UserMgrTestEnv::user(QStringLiteral("li"), QStringLiteral("Li-pass-1")),
          UserMgrTestEnv::user(QStringLiteral("zhao"), QStringLiteral("Zh-pass-2"), QString(), 0),
          UserMgrTestEnv::user(QStringLiteral("o'neil\""), QStringLiteral("q' OR '1'='1"))});
    QCOMPARE(UserMgrOperate::checkUserLogin(user, password), result);
}

void TstUserMgrOperate::signInfo()
{
    UserMgrTestEnv env;
    openUserMgrDb();
    // This builds the table without the administrator row, so the sign query below finds no rows
    // at all.
    QVERIFY(db()->execSql(UxSqlStatement::fill(UserMgrDbSql::instance()->createTableUserInfo(), {})));
    QString json = QStringLiteral("untouched");
    // With no rows the call fails and leaves the output string untouched.
    QVERIFY(!UserMgrOperate::userSignInfoProcess(json)); // no row at all
    QCOMPARE(json, QStringLiteral("untouched"));
    // Dropping the table lets checkUserInfoTable create and seed it again on the next line.
    db()->execSql(QStringLiteral(R"(DROP TABLE "userinfo")"));

    QCOMPARE(UserMgrOperate::checkUserInfoTable(), 0);
    QVERIFY(UserMgrOperate::userSignInfoProcess(json));
    QCOMPARE(QJsonDocument::fromJson(json.toUtf8()).object().value(QStringLiteral("UserInfo")).toArray(),
             QJsonArray());

    uxuserst::userInfo_t li = UserMgrTestEnv::user(QStringLiteral("li"), QStringLiteral("p"), QStringLiteral("李四"));
    li.sign = QStringLiteral("sign/li.png");
    QVERIFY(UserMgrOperate::insertUserInfo(li));
    QVERIFY(UserMgrOperate::insertUserInfo(UserMgrTestEnv::user(QStringLiteral("zhao"), QStringLiteral("p"),
                                                                QStringLiteral("赵六"), 0)));
    QVERIFY(UserMgrOperate::userSignInfoProcess(json));
    const QJsonArray users = QJsonDocument::fromJson(json.toUtf8()).object().value(QStringLiteral("UserInfo")).toArray();
    // Both added users appear, including the frozen zhao, in insertion order.
    QCOMPARE(users.size(), 2);
    QCOMPARE(users.at(0).toObject(), (QJsonObject{{QStringLiteral("user"), QStringLiteral("li")},
                                                  {QStringLiteral("name"), QStringLiteral("李四")},
                                                  {QStringLiteral("sign"), QStringLiteral("sign/li.png")}}));
    QCOMPARE(users.at(1).toObject().value(QStringLiteral("user")).toString(), QStringLiteral("zhao"));
    // In the JSON text the first "name" key comes before the first "sign" key, so key order is
    // part of the output.
    QVERIFY(json.indexOf(QLatin1String("\"name\"")) < json.indexOf(QLatin1String("\"sign\"")));
    QVERIFY(!json.contains(QLatin1String("pbkdf2")));
}

void TstUserMgrOperate::loginUserInfo()
{
    UserMgrTestEnv env;
    uxuserst::userInfo_t li = UserMgrTestEnv::user(QStringLiteral("li"), QStringLiteral("p"), QStringLiteral("李四"));
    li.department = QStringLiteral("心电室");
    li.gender = 'F';
    seed({li});

    QMap<QString, QString> map{{QStringLiteral("keep"), QStringLiteral("me")}};
    // On failure the map keeps its old contents.
    QVERIFY(!UserMgrOperate::loginUserInfoProcess(QStringLiteral("nobody"), map));
    QCOMPARE(map.value(QStringLiteral("keep")), QStringLiteral("me"));

    QVERIFY(UserMgrOperate::loginUserInfoProcess(QStringLiteral("li"), map));
    // On success the old "keep" entry is gone and exactly the 13 keys of loginUserInfoKeys remain,
    // so the map is replaced rather than merged.
    QCOMPARE(map.keys().size(), 13);
    const QStringList keys = UserMgrOperate::loginUserInfoKeys();
    QCOMPARE(QSet<QString>(map.keyBegin(), map.keyEnd()), QSet<QString>(keys.cbegin(), keys.cend()));
    QVERIFY(!map.contains(QStringLiteral("password")));
    QCOMPARE(map.value(QStringLiteral("username")), QStringLiteral("li"));
    QCOMPARE(map.value(QStringLiteral("name")), QStringLiteral("李四"));
    QCOMPARE(map.value(QStringLiteral("department")), QStringLiteral("心电室"));
    QCOMPARE(map.value(QStringLiteral("gender")), QStringLiteral("F"));
    // The birthdate is not set in this test. It reads back as given by UserMgrTestEnv::user.
    QCOMPARE(map.value(QStringLiteral("birthdate")), QStringLiteral("1980-02-29"));
    for (const QString &value : map)
        QVERIFY(!value.contains(QLatin1String("pbkdf2")));
}

void TstUserMgrOperate::updateByUsername_data()
{
    QTest::addColumn<QString>("username");
    // A null password means the key is not inserted, while "" inserts an empty value. Both must
    // keep the old password.
    QTest::addColumn<QString>("newPassword"); // null: no "password" key
    QTest::addColumn<QString>("gender");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("loginPassword"); // the password that logs li in afterwards
    QTest::addColumn<QString>("name");          // li's name afterwards

    // The name contains a single quote, double quotes and a percent sign, so it must come back
    // unchanged through the %s templates.
    const QString quoted = QStringLiteral("O'Brien \"the\" 100%");
    QTest::newRow("new password") << "li" << "New-pw-9" << "M" << true << "New-pw-9" << quoted;
    QTest::newRow("no password keeps the old one") << "li" << QString() << "M" << true << "Old-pw-1" << quoted;
    QTest::newRow("empty password keeps the old one") << "li" << "" << "F" << true << "Old-pw-1" << quoted;
    // An unknown username still reports success but matches no row, so li keeps the old name.
    QTest::newRow("no such user changes nothing") << "nobody" << "New-pw-9" << "M" << true << "Old-pw-1" << "李四";
    // An empty gender makes the update fail, and nothing is written: li's name and password stay
    // as they were.
    QTest::newRow("empty gender cannot be written") << "li" << "New-pw-9" << "" << false << "Old-pw-1" << "李四";
}

void TstUserMgrOperate::updateByUsername()
{
    QFETCH(QString, username);
    QFETCH(QString, newPassword);
    QFETCH(QString, gender);
    QFETCH(bool, ok);
    QFETCH(QString, loginPassword);
    QFETCH(QString, name);

    UserMgrTestEnv env;
    seed({UserMgrTestEnv::user(QStringLiteral("li"), QStringLiteral("Old-pw-1"), QStringLiteral("李四"))});
    QMap<QString, QString> map;
    QVERIFY(UserMgrOperate::loginUserInfoProcess(QStringLiteral("li"), map));
    // The map starts as li's full record, and the username here selects which row the WHERE clause
    // updates.
    map.insert(QStringLiteral("username"), username);
    map.insert(QStringLiteral("name"), QStringLiteral("O'Brien \"the\" 100%"));
    map.insert(QStringLiteral("gender"), gender);
    if (!newPassword.isNull())
        map.insert(QStringLiteral("password"), newPassword);

    DebugCapture quiet;
    QCOMPARE(UserMgrOperate::updateUserInfoUsername(map), ok);
    QCOMPARE(UserMgrOperate::checkUserLogin(QStringLiteral("li"), loginPassword), int(UserLoginAllowed));
    const uxuserst::userInfo_t li = rowOf(QStringLiteral("li"));
    QCOMPARE(li.name, name);
    // Whichever row ran, the stored password is still a hash, never the plain text passed in.
    QVERIFY(UserPassword::isHash(li.password));
    QCOMPARE(li.birthdate, QStringLiteral("1980-02-29"));
}

void TstUserMgrOperate::editByIdKeepsLoginNamesUnique()
{
    UserMgrTestEnv env;
    seed({UserMgrTestEnv::user(QStringLiteral("li"), QStringLiteral("p1"))});

    // The administrator changes its own password through the edit form.
    uxuserst::userInfo_t admin = rowOf(QStringLiteral("admin"));
    const QString created = admin.createTime;
    admin.password = QStringLiteral("Adm-new-8");
    // updateTime is stored exactly as the caller supplies it, while createTime keeps its original
    // value.
    admin.updateTime = QStringLiteral("2026-12-13 21:00:00");
    QVERIFY(UserMgrOperate::updateUserInfoId(admin));
    QCOMPARE(UserMgrOperate::checkUserLogin(QStringLiteral("admin"), QStringLiteral("Adm-new-8")), int(UserLoginAllowed));
    QCOMPARE(UserMgrOperate::checkUserLogin(QStringLiteral("admin"), UserMgrTestEnv::adminPassword()),
             int(UserLoginRefused));
    admin = rowOf(QStringLiteral("admin"));
    QCOMPARE(admin.updateTime, QStringLiteral("2026-12-13 21:00:00"));
    QCOMPARE(admin.createTime, created);

    // Saving a record read back leaves its password as it was.
    uxuserst::userInfo_t li = rowOf(QStringLiteral("li"));
    li.phone = QStringLiteral("010-1234");
    // The record carries the stored hash in its password field, and saving it keeps "p1" working.
    QVERIFY(UserMgrOperate::updateUserInfoId(li));
    QCOMPARE(UserMgrOperate::checkUserLogin(QStringLiteral("li"), QStringLiteral("p1")), int(UserLoginAllowed));

    // No edit takes a built-in or another user's login name.
    for (const QString &taken : {QStringLiteral("superadmin"), QStringLiteral("admin")}) {
        uxuserst::userInfo_t renamed = rowOf(QStringLiteral("li"));
        renamed.username = taken;
        // Renaming to a reserved name or to another user's login name is refused.
        QVERIFY(!UserMgrOperate::updateUserInfoId(renamed));
    }
    // The phone set earlier survives, so the refused renames wrote nothing.
    QCOMPARE(rowOf(QStringLiteral("li")).phone, QStringLiteral("010-1234"));
    QCOMPARE(UserMgrOperate::checkUserInfoUsername(QStringLiteral("li")), 1);
    // The check counts rows, so the reserved super-administrator name, which has no row, gives 0.
    QCOMPARE(UserMgrOperate::checkUserInfoUsername(QStringLiteral("superadmin")), 0);

    // Setting enabled to 0 by id freezes the user: the right password now gives UserLoginFrozen.
    QVERIFY(UserMgrOperate::updateUserInfoEnabled(li.id, 0));
    QCOMPARE(UserMgrOperate::checkUserLogin(QStringLiteral("li"), QStringLiteral("p1")), int(UserLoginFrozen));
}

void TstUserMgrOperate::recordFromRow_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("gender");
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<int>("expectedId");
    QTest::addColumn<int>("expectedGender");
    QTest::addColumn<int>("expectedEnabled");

    // Gender comes from the first character when its code is 255 or below, and is 0 when the text
    // is empty or the code is higher. A non-numeric enabled becomes 0.
    QTest::newRow("plain") << "7" << "F" << "1" << 7 << int('F') << 1;
    QTest::newRow("empty gender") << "7" << "" << "1" << 7 << 0 << 1;
    QTest::newRow("enabled not a number") << "7" << "M" << "yes" << 7 << int('M') << 0;
    // é is U+00E9, so the expected gender byte is 0xE9, which is 233.
    QTest::newRow("Latin-1 gender") << "8" << "é" << "0" << 8 << 0xE9 << 0;
    QTest::newRow("gender above 255") << "9" << "男" << "1" << 9 << 0 << 1;
}

void TstUserMgrOperate::recordFromRow()
{
    QFETCH(QString, id);
    QFETCH(QString, gender);
    QFETCH(QString, enabled);
    QFETCH(int, expectedId);
    QFETCH(int, expectedGender);
    QFETCH(int, expectedEnabled);

    QStringList row;
    // The 19 placeholder values follow the table's column order: 0 is id, 1 is username, 9 is
    // gender, 15 is updateTime, 17 is userSetting and 18 is enabled.
    for (int c = 0; c < 19; ++c)
        row << QStringLiteral("v%1").arg(c);
    row[0] = id;
    row[9] = gender;
    row[18] = enabled;
    // A leading "before" entry shifts the row, which tests that recordFromRow reads from the given
    // start index and not from 0.
    const QStringList values = QStringList{QStringLiteral("before")} + row;
    const uxuserst::userInfo_t r = UserMgrOperate::recordFromRow(values, 1);
    QCOMPARE(r.id, expectedId);
    // The cast through unsigned char keeps 0xE9 positive, so it compares equal to 233.
    QCOMPARE(int(static_cast<unsigned char>(r.gender)), expectedGender);
    QCOMPARE(r.enabled, expectedEnabled);
    QCOMPARE(r.username, QStringLiteral("v1"));
    QCOMPARE(r.userSetting, QStringLiteral("v17"));
    QCOMPARE(r.updateTime, QStringLiteral("v15"));
}

VELTRIN_TEST_GUILESS_MAIN(TstUserMgrOperate)
#include "tst_usermgroperate.moc"
