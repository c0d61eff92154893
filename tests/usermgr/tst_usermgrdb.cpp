/*
 * These tests cover the UserMgrDb singleton. They check opening and closing on its own named
 * connection and how selectSql flattens rows. They also check where insertSql stops on failure,
 * how values are bound, password hashing with masked logging, per-thread connections, vacuum's
 * name check, the built-in account lookup and the file modes of secret files. Most tests create a
 * UserMgrTestEnv, open a database file inside it and create the user table through createTable.
 * Expected results are read back with UserMgrTestEnv::query, which returns every cell as text.
 */
#include "filemode.h"
#include "usermgrdb.h"
#include "usermgrdbsql.h"
#include "usermgrlib.h"
#include "usermgrtestenv.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>
#include <QtTest>
#include "veltrintest.h"

class TstUserMgrDb : public QObject
{
    Q_OBJECT

private slots:
    void openCreatesTheFileOnItsOwnConnection();
    void defaultConnectionOfOthersChangesNothing();
    void selectSql_data();
    void selectSql();
    void insertSqlStopsAtFirstFailureAndKeepsEarlierRows();
    void valuesTravelExactly();
    void passwordsStoredHashedAndLoggedMasked();
    void workerThreadUsesItsOwnConnection();
    void vacuumTakesOnlyAName();
    void builtinAccounts_data();
    void builtinAccounts();
    void deliveredAccountsFile();
    void secretFilesAreOwnerOnly_data();
    void secretFilesAreOwnerOnly();
};

static UserMgrDb *db()
{
    return UserMgrDb::instance();
}

static void createTable()
{
    // The create statement is filled with an empty value list and must execute successfully.
    QVERIFY(db()->execSql(UxSqlStatement::fill(UserMgrDbSql::instance()->createTableUserInfo(), {})));
}

void TstUserMgrDb::openCreatesTheFileOnItsOwnConnection()
{
    UserMgrTestEnv env;
    const QString path = env.filePath(QStringLiteral("a.db"));
    QVERIFY(!QFile::exists(path));
    QVERIFY(db()->open(path));
    QVERIFY(db()->isOpen());
    QVERIFY(QFile::exists(path));
    // Open uses a named connection, so Qt's default connection name is never registered.
    QVERIFY(!QSqlDatabase::connectionNames().contains(QLatin1String(QSqlDatabase::defaultConnection)));

    // While open, another path waits for the next open.
    const QString other = env.filePath(QStringLiteral("b.db"));
    // A second open while already open returns true but only stores the path; the file appears
    // after close and a bare open().
    QVERIFY(db()->open(other));
    QVERIFY(!QFile::exists(other));
    db()->close();
    QVERIFY(!db()->isOpen());
    QVERIFY(db()->open());
    QVERIFY(QFile::exists(other));
}

void TstUserMgrDb::defaultConnectionOfOthersChangesNothing()
{
    UserMgrTestEnv env;
    QVERIFY(db()->open(env.filePath(QStringLiteral("usermgr.db"))));
    createTable();
    {
        // Simulates another module using the default connection; the handle goes out of scope
        // before the checks.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        other.setDatabaseName(env.filePath(QStringLiteral("other.db")));
        QVERIFY(other.open());
        QSqlQuery(other).exec(QStringLiteral("CREATE TABLE x (a)"));
    }
    QVERIFY(db()->isOpen());
    // A count of 0 shows the singleton still runs against usermgr.db, where the table exists but
    // is empty.
    QCOMPARE(UserMgrTestEnv::query(QStringLiteral(R"(SELECT COUNT(*) FROM "userinfo")")), QStringList{QStringLiteral("0")});
    // Removed so later tests do not see the default connection.
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
}

void TstUserMgrDb::selectSql_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QStringList>("values");

    // Columns are reported even with no rows; values come row after row in one flat list, NULL
    // becomes a null QString, and a failing query gives false, 0 columns and an empty list.
    QTest::newRow("no rows") << QStringLiteral(R"(SELECT id, name FROM "userinfo" WHERE id > 99)") << true << 2
                             << QStringList();
    QTest::newRow("count") << QStringLiteral(R"(SELECT COUNT(*) FROM "userinfo")") << true << 1
                           << QStringList{QStringLiteral("2")};
    QTest::newRow("rows flat, NULL as empty text")
        << QStringLiteral(R"(SELECT id, username, updateTime FROM "userinfo" ORDER BY id)") << true << 3
        << QStringList{QStringLiteral("1"), QStringLiteral("li"), QString(), QStringLiteral("2"),
                       QStringLiteral("wang"), QString()};
    QTest::newRow("failing") << QStringLiteral(R"(SELECT nosuch FROM "userinfo")") << false << 0 << QStringList();
}

void TstUserMgrDb::selectSql()
{
    QFETCH(QString, sql);
    QFETCH(bool, ok);
    QFETCH(int, columns);
    QFETCH(QStringList, values);

    UserMgrTestEnv env;
    QVERIFY(db()->open(env.filePath(QStringLiteral("usermgr.db"))));
    createTable();
    QVERIFY(db()->insertSql(UserMgrDbSql::instance()->insertRecordUserInfo(),
                            {UserMgrTestEnv::user(QStringLiteral("li"), QStringLiteral("p")),
                             UserMgrTestEnv::user(QStringLiteral("wang"), QStringLiteral("p"))}));
    int gotColumns = -1;
    // Pre-filled so the test proves selectSql replaces both outputs rather than appending.
    QStringList gotValues{QStringLiteral("stale")};
    QCOMPARE(db()->selectSql(sql, gotColumns, gotValues), ok);
    QCOMPARE(gotColumns, columns);
    QCOMPARE(gotValues, values);
}

void TstUserMgrDb::insertSqlStopsAtFirstFailureAndKeepsEarlierRows()
{
    UserMgrTestEnv env;
    QVERIFY(db()->open(env.filePath(QStringLiteral("usermgr.db"))));
    createTable();
    const QString insert = UserMgrDbSql::instance()->insertRecordUserInfo();
    // An empty record list counts as success.
    QVERIFY(db()->insertSql(insert, {}));

    uxuserst::userInfo_t bad = UserMgrTestEnv::user(QStringLiteral("b"), QStringLiteral("p"));
    // With b failing, a stays written and c is never written, so earlier rows are not rolled back.
    bad.gender = 0; // a character that cannot be written
    QVERIFY(!db()->insertSql(insert, {UserMgrTestEnv::user(QStringLiteral("a"), QStringLiteral("p")), bad,
                                      UserMgrTestEnv::user(QStringLiteral("c"), QStringLiteral("p"))}));
    QCOMPARE(UserMgrTestEnv::query(QStringLiteral(R"(SELECT username FROM "userinfo")")), QStringList{QStringLiteral("a")});
}

void TstUserMgrDb::valuesTravelExactly()
{
    UserMgrTestEnv env;
    QVERIFY(db()->open(env.filePath(QStringLiteral("usermgr.db"))));
    createTable();
    // Quotes, a semicolon, a comment marker, a backslash, percent signs and newlines must come
    // back byte for byte, and the table must survive.
    uxuserst::userInfo_t r = UserMgrTestEnv::user(QStringLiteral("o'neil\"; DROP TABLE userinfo; --"),
                                                  QStringLiteral("p"), QStringLiteral("O'Neil \\ 100% \"Doc\""));
    r.intro = QStringLiteral("line 1\nline 2 %s %d %% '' \"\"");
    r.email = QStringLiteral("a'b@example.org");
    r.gender = 'F';
    QVERIFY(db()->insertSql(UserMgrDbSql::instance()->insertRecordUserInfo(), {r}));
    QCOMPARE(UserMgrTestEnv::query(QStringLiteral(R"(SELECT username, name, intro, email, gender FROM "userinfo")")),
             (QStringList{r.username, r.name, r.intro, r.email, QStringLiteral("F")}));
}

void TstUserMgrDb::passwordsStoredHashedAndLoggedMasked()
{
    UserMgrTestEnv env;
    QVERIFY(db()->open(env.filePath(QStringLiteral("usermgr.db"))));
    createTable();
    // li gets a clear password, while wang's password from UserMgrTestEnv::user is expected to be
    // a stored form.
    uxuserst::userInfo_t clear = UserMgrTestEnv::user(QStringLiteral("li"), QString());
    clear.password = QStringLiteral("Clear-Pw-5150");
    const uxuserst::userInfo_t hashed = UserMgrTestEnv::user(QStringLiteral("wang"), QStringLiteral("x"));

    // Collects debug output for the length of the insert.
    DebugCapture capture;
    QVERIFY(db()->insertSql(UserMgrDbSql::instance()->insertRecordUserInfo(), {clear, hashed}));
    const QString log = DebugCapture::lines().join(QLatin1Char('\n'));

    const QStringList stored = UserMgrTestEnv::query(QStringLiteral(R"(SELECT password FROM "userinfo" ORDER BY id)"));
    QCOMPARE(stored.size(), 2);
    QVERIFY(UserPassword::verify(clear.password, stored.at(0)));
    QCOMPARE(stored.at(1), hashed.password); // a stored form is kept as it is
    // The logged values show '***' in place of the password.
    QVERIFY(log.contains(QLatin1String("'li', '***'")));
    QVERIFY(!log.contains(clear.password));
    // Neither stored form may appear in the log.
    QVERIFY(!log.contains(stored.at(0)) && !log.contains(stored.at(1)));
}

void TstUserMgrDb::workerThreadUsesItsOwnConnection()
{
    UserMgrTestEnv env;
    QVERIFY(db()->open(env.filePath(QStringLiteral("usermgr.db"))));
    createTable();
    const QStringList before = QSqlDatabase::connectionNames();

    QStringList seen;
    QString connectionWhileRunning;
    // On the worker thread: insert, select, note any connection name not present before, then
    // close, which must end only the worker's connection.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        int columns = 0;
        db()->execSql(QStringLiteral(R"(INSERT INTO "userinfo" (username) VALUES ('t'))"));
        db()->selectSql(QStringLiteral(R"(SELECT username FROM "userinfo")"), columns, seen);
        const QStringList now = QSqlDatabase::connectionNames();
        for (const QString &name : now)
            if (!before.contains(name))
                connectionWhileRunning = name;
        db()->close();
    }));
    worker->start();
    QVERIFY(worker->wait(30000));
    QCOMPARE(seen, QStringList{QStringLiteral("t")});
    QVERIFY(!connectionWhileRunning.isEmpty());
    // The worker's connection has been removed once the thread finishes.
    QCOMPARE(QSqlDatabase::connectionNames(), before);
    QVERIFY(db()->isOpen()); // the GUI thread's connection is untouched
    QCOMPARE(UserMgrTestEnv::query(QStringLiteral(R"(SELECT username FROM "userinfo")")), QStringList{QStringLiteral("t")});
}

void TstUserMgrDb::vacuumTakesOnlyAName()
{
    UserMgrTestEnv env;
    QVERIFY(db()->open(env.filePath(QStringLiteral("usermgr.db"))));
    createTable();
    // An empty name and main are accepted; text with an appended statement is refused, and the
    // count of 0 shows the table still exists.
    QVERIFY(db()->vacuum(QString()));
    QVERIFY(db()->vacuum(QStringLiteral("main")));
    QVERIFY(!db()->vacuum(QStringLiteral(R"(main; DROP TABLE "userinfo")")));
    QCOMPARE(UserMgrTestEnv::query(QStringLiteral(R"(SELECT COUNT(*) FROM "userinfo")")), QStringList{QStringLiteral("0")});
}

void TstUserMgrDb::builtinAccounts_data()
{
    // "<test>" makes the env provide test accounts, a null array means no file, and any other
    // bytes are written as config/useraccounts.json.
    QTest::addColumn<QByteArray>("file"); // null: no accounts file
    QTest::addColumn<bool>("superAdminUsable");
    QTest::addColumn<bool>("adminUsable");

    QTest::newRow("test accounts") << QByteArray("<test>") << true << true;
    QTest::newRow("no file") << QByteArray() << false << false;
    QTest::newRow("clear password refused")
        << QByteArray(R"({"SuperAdminPassword": "not-a-stored-form", "AdminPassword": "x"})") << false << false;
    QTest::newRow("one entry missing")
        << QByteArray(R"({"AdminPassword": "pbkdf2-sha256$1$c2FsdA==$Eg+2z/z4syxD5yJSVsT4N6hlSMkszDVICAWYfLcL4Xs="})")
        << false << true;
}

void TstUserMgrDb::builtinAccounts()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, superAdminUsable);
    QFETCH(bool, adminUsable);

    UserMgrTestEnv env(file == "<test>");
    if (!file.isNull() && file != "<test>") {
        QFile out(env.filePath(QStringLiteral("config/useraccounts.json")));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    // Captures output so warnings from missing or refused entries stay quiet.
    DebugCapture quiet;
    // Stale values prove both outputs are overwritten.
    QString user = QStringLiteral("stale");
    QString password = QStringLiteral("stale");
    UserMgrDb::getSuperAdminUser(user, password);
    QCOMPARE(user, QStringLiteral("superadmin"));
    QCOMPARE(UserPassword::isHash(password), superAdminUsable);
    // An unusable account yields an empty password, not the stale one.
    QCOMPARE(password.isEmpty(), !superAdminUsable);
    if (file == "<test>")
        QVERIFY(UserPassword::verify(UserMgrTestEnv::superAdminPassword(), password));

    UserMgrDb::getAdminUser(user, password);
    QCOMPARE(user, QStringLiteral("admin"));
    QCOMPARE(UserPassword::isHash(password), adminUsable);
    if (file == "<test>")
        QVERIFY(UserPassword::verify(UserMgrTestEnv::adminPassword(), password));
    // Neither answer touches the database.
    QVERIFY(!QFileInfo::exists(env.filePath(QStringLiteral("usermgr"))));
}

void TstUserMgrDb::deliveredAccountsFile()
{
    // The file the build puts beside the program holds two stored forms made
    // with the program's own strength, and no clear text.
    QFile file(QStringLiteral(VELTRIN_BIN_DIR "/config/useraccounts.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject accounts = QJsonDocument::fromJson(file.readAll()).object();
    // QJsonObject returns its keys sorted, so exactly these two keys in this order are allowed.
    QCOMPARE(accounts.keys(), (QStringList{QStringLiteral("AdminPassword"), QStringLiteral("SuperAdminPassword")}));
    for (const QJsonValue &value : accounts) {
        const QString stored = value.toString();
        QVERIFY(UserPassword::isHash(stored));
        // The second '$'-separated field, read as an integer, must be at least 50000.
        QVERIFY(stored.section(QLatin1Char('$'), 1, 1).toInt() >= 50000);
    }
    // The two accounts must not share a stored form.
    QVERIFY(accounts.value(QStringLiteral("AdminPassword")) != accounts.value(QStringLiteral("SuperAdminPassword")));
}

// Declared as a metatype so it can serve as a data column type.
enum class SecretFile { NewDatabase, OpenDatabase, DeliveredAccounts };
Q_DECLARE_METATYPE(SecretFile)

void TstUserMgrDb::secretFilesAreOwnerOnly_data()
{
    QTest::addColumn<SecretFile>("file");
    QTest::newRow("user database made by the first open") << SecretFile::NewDatabase;
    QTest::newRow("user database that others could read") << SecretFile::OpenDatabase;
    QTest::newRow("accounts file delivered beside the program") << SecretFile::DeliveredAccounts;
}

// The files that hold password and token hashes are readable and writable by
// their owner only, under the usual file-creation mask.
void TstUserMgrDb::secretFilesAreOwnerOnly()
{
    QFETCH(SecretFile, file);
    // Under umask 022 a new file is normally left 0644, so a 600 result shows the code sets the
    // mode itself.
    ScopedUmask mask(022);
    UserMgrTestEnv env;
    QString path = env.filePath(QStringLiteral("usermgr/usermgr.db"));
    switch (file) {
    case SecretFile::NewDatabase:
        // The usermgr directory is made first so open can create the file inside it.
        QVERIFY(QDir().mkpath(env.filePath(QStringLiteral("usermgr"))));
        QVERIFY(db()->open(path));
        createTable();
        break;
    case SecretFile::OpenDatabase:
        QVERIFY(db()->open(path));
        createTable();
        db()->close();
        // Loosened to 0644 and reopened; the open must tighten it back.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        QCOMPARE(fileMode(path), 0644);
        QVERIFY(db()->open(path));
        break;
    case SecretFile::DeliveredAccounts:
        path = QStringLiteral(VELTRIN_BIN_DIR "/config/useraccounts.json");
        break;
    }
    // The mode is compared as an octal string, so it must be exactly 600.
    QCOMPARE(QString::number(fileMode(path), 8), QStringLiteral("600"));
}

VELTRIN_TEST_GUILESS_MAIN(TstUserMgrDb)
#include "tst_usermgrdb.moc"
