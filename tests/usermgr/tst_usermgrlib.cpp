/*
 * Exercises the library's free functions for login, user info and sign data, each test against its
 * own scratch UserMgrTestEnv. The first login creates the usermgr directory and database and seeds
 * exactly one row, admin. The super-administrator checks need no database at all. A database that
 * cannot be used makes the login report UserLoginFailed. The last test scans every file under the
 * environment, plus captured debug output, the sign JSON and the info map, for the plain passwords
 * and the text "pbkdf2".
 */
#include "usermgrdb.h"
#include "usermgrlib.h"
#include "usermgroperate.h"
#include "usermgrthread.h"
#include "usermgrtestenv.h"

#include <QDirIterator>
#include <QtTest>
#include "veltrintest.h"

class TstUserMgrLib : public QObject
{
    Q_OBJECT

private slots:
    void freshInstallationCreatesEverything();
    void superAdminNeedsNoDatabase();
    void unusableDatabaseGivesMinusOne_data();
    void unusableDatabaseGivesMinusOne();
    void unknownUser();
    void passwordsNeverLeak();
};

void TstUserMgrLib::freshInstallationCreatesEverything()
{
    UserMgrTestEnv env;
    // Nothing exists before the first call, so the login below is what creates the directory, the
    // file and the table.
    QVERIFY(!QFileInfo::exists(env.filePath(QStringLiteral("usermgr"))));
    QCOMPARE(userLoginCheck(QStringLiteral("admin"), UserMgrTestEnv::adminPassword()), int(UserLoginAllowed));
    QCOMPARE(userMgrDbPath(), env.path() + QStringLiteral("/usermgr/usermgr.db"));
    QVERIFY(QFileInfo(userMgrDbPath()).isFile());
    // A result of 1 means the table was already present: the earlier login created it.
    QCOMPARE(UserMgrOperate::checkUserInfoTable(), 1);
    // A second login against the existing table still succeeds, which shows the first call seeded
    // the row completely.
    QCOMPARE(userLoginCheck(QStringLiteral("admin"), UserMgrTestEnv::adminPassword()), int(UserLoginAllowed));

    // Exactly one row holds admin, so superadmin is never written to the table.
    QCOMPARE(UserMgrTestEnv::query(QStringLiteral(R"(SELECT username FROM "userinfo")")),
             QStringList{QStringLiteral("admin")});
}

void TstUserMgrLib::superAdminNeedsNoDatabase()
{
    UserMgrTestEnv env;
    QString user;
    QString password;
    // Both getters fill their out parameters. Only the user names are compared here.
    getSuperAdminUser(user, password);
    QCOMPARE(user, QStringLiteral("superadmin"));
    getAdminUser(user, password);
    QCOMPARE(user, QStringLiteral("admin"));

    QVERIFY(superAdminLoginCheck(QStringLiteral("superadmin"), UserMgrTestEnv::superAdminPassword()));
    // The login name must match exactly in case, and each name has its own password: the admin
    // password does not open superadmin.
    QVERIFY(!superAdminLoginCheck(QStringLiteral("superadmin"), UserMgrTestEnv::adminPassword()));
    QVERIFY(!superAdminLoginCheck(QStringLiteral("SuperAdmin"), UserMgrTestEnv::superAdminPassword()));
    QVERIFY(!superAdminLoginCheck(QStringLiteral("admin"), UserMgrTestEnv::superAdminPassword()));
    // No directory was created and the database is still closed, so none of the calls above
    // touched the database.
    QVERIFY(!QFileInfo::exists(env.filePath(QStringLiteral("usermgr"))));
    QVERIFY(!UserMgrDb::instance()->isOpen());
}

void TstUserMgrLib::unusableDatabaseGivesMinusOne_data()
{
    QTest::addColumn<QString>("fixture");
    // Each fixture breaks the database at usermgr/usermgr.db in a different way before the first
    // login.
    QTest::newRow("directory in place of the file") << "directory";
    QTest::newRow("table without the expected columns") << "foreign table";
    QTest::newRow("file that is not a database") << "garbage";
}

void TstUserMgrLib::unusableDatabaseGivesMinusOne()
{
    QFETCH(QString, fixture);

    UserMgrTestEnv env;
    const QString path = env.filePath(QStringLiteral("usermgr/usermgr.db"));
    if (fixture == QLatin1String("directory")) {
        QVERIFY(QDir().mkpath(path));
    } else if (fixture == QLatin1String("garbage")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 4096 bytes of 'x' are written where an SQLite file is expected.
        file.write(QByteArray(4096, 'x'));
    } else {
        // This branch opens a real database and creates a userinfo table with only a username
        // column, so the table exists but the login's statements find none of the other columns.
        openUserMgrDb();
        QVERIFY(UserMgrDb::instance()->execSql(QStringLiteral(R"(CREATE TABLE "userinfo" (username))")));
    }
    DebugCapture quiet;
    // All three fixtures end in UserLoginFailed, which is distinct from the UserLoginRefused given
    // for wrong credentials.
    QCOMPARE(userLoginCheck(QStringLiteral("admin"), UserMgrTestEnv::adminPassword()), int(UserLoginFailed));
}

void TstUserMgrLib::unknownUser()
{
    UserMgrTestEnv env;
    // An unknown name is refused, not failed: the database itself works.
    QCOMPARE(userLoginCheck(QStringLiteral("nobody"), QStringLiteral("x")), int(UserLoginRefused));
    QMap<QString, QString> map{{QStringLiteral("username"), QStringLiteral("before")}};
    QVERIFY(!getLoginUserInfo(QStringLiteral("nobody"), map));
    // On failure the caller's map is left exactly as it was, including keys the lookup would never
    // set.
    QCOMPARE(map, (QMap<QString, QString>{{QStringLiteral("username"), QStringLiteral("before")}}));
    QVERIFY(updateLoginUserInfo({{QStringLiteral("username"), QStringLiteral("nobody")},
                                 {QStringLiteral("gender"), QStringLiteral("M")}}));
    QCOMPARE(userLoginCheck(QStringLiteral("admin"), UserMgrTestEnv::adminPassword()), int(UserLoginAllowed));
}

void TstUserMgrLib::passwordsNeverLeak()
{
    const QString first = QStringLiteral("Sekr3t-Wort-qzx");
    const QString second = QStringLiteral("Zweit-Pw-77kjh");

    UserMgrTestEnv env;
    DebugCapture capture;
    QCOMPARE(userLoginCheck(QStringLiteral("admin"), UserMgrTestEnv::adminPassword()), int(UserLoginAllowed));
    // The user is built with an empty password, and the plain text is then set directly on the
    // record.
    uxuserst::userInfo_t li = UserMgrTestEnv::user(QStringLiteral("li"), QString());
    li.password = first; // as the add form hands it over
    UserMgrThread thread;
    // 0 is addUserInfo's success result.
    QCOMPARE(thread.addUserInfo(li), 0);
    QCOMPARE(userLoginCheck(QStringLiteral("li"), first), int(UserLoginAllowed));

    QMap<QString, QString> map;
    QVERIFY(getLoginUserInfo(QStringLiteral("li"), map));
    // The map from getLoginUserInfo carries no password key, so adding one here is what requests
    // the change.
    map.insert(QStringLiteral("password"), second); // the own-record window's change
    QVERIFY(updateLoginUserInfo(map));
    // After the change, the old password is refused and only the new one logs in.
    QCOMPARE(userLoginCheck(QStringLiteral("li"), first), int(UserLoginRefused));
    QCOMPARE(userLoginCheck(QStringLiteral("li"), second), int(UserLoginAllowed));
    QString json;
    QVERIFY(getUserSignInfo(json));
    QVERIFY(getLoginUserInfo(QStringLiteral("li"), map));
    UserMgrDb::instance()->close(); // the file holds everything now

    int files = 0;
    // Hidden files and subdirectories are included so that side files next to the database are
    // scanned too.
    QDirIterator it(env.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        for (const QString &secret : {first, second}) {
            QVERIFY2(!bytes.contains(secret.toUtf8()), qPrintable(file.fileName()));
            // The raw QString storage is also searched, which catches a password stored as UTF-16
            // in host byte order. size() * 2 is the byte length.
            QVERIFY2(!bytes.contains(QByteArray(reinterpret_cast<const char *>(secret.utf16()), secret.size() * 2)),
                     qPrintable(file.fileName()));
        }
        ++files;
    }
    QVERIFY(files >= 2); // the accounts file and the database at least
    const QString debug = DebugCapture::lines().join(QLatin1Char('\n'));
    // The "***" proves that debug output mentioning the passwords was produced, and in masked
    // form.
    QVERIFY(debug.contains(QLatin1String("***")));
    QVERIFY(!debug.contains(first) && !debug.contains(second) && !debug.contains(QLatin1String("pbkdf2")));
    QVERIFY(!json.contains(QLatin1String("pbkdf2")));
    // Even after an update that set a password, reading the record back yields no password key.
    QVERIFY(!map.contains(QStringLiteral("password")));
}

VELTRIN_TEST_GUILESS_MAIN(TstUserMgrLib)
#include "tst_usermgrlib.moc"
