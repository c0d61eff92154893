/*
 * Tests EcgSession, which keeps some string lists in ecgsession.json under the program's config
 * directory and also holds entries kept only in memory: login user, user info, session time and
 * custom name/value entries. Each test creates a fresh TempAppDir and uses the fixture helpers
 * writeBytes, readBytes and readObject to put the file in place and inspect it. Most tests
 * register the expected debug line with QTest::ignoreMessage before the call that logs it. QtTest
 * fails a test when an ignored message never arrives, so each registration also checks that the
 * diagnostic appears. The tests cover path layout, defaults when the file is missing, which reads
 * are accepted and what a rejected read keeps, how updateSession merges into the file and re-reads
 * it, refused updates, user-info parsing and custom entries.
 */
#include "ecgsession.h"

#include "configfixture.h"
#include "tempappdir.h"

#include <QJsonArray>
#include <QtTest>
#include "veltrintest.h"

// Each slot constructs its own EcgSession inside its own temporary directory, so no state carries
// from one test to the next.
class TstEcgSession : public QObject
{
    Q_OBJECT

private slots:
    void paths();
    void missingFileGivesDefaults();
    void readSession_data();
    void readSession();
    void updateMergesAndRemovesLists();
    void updateRefused_data();
    void updateRefused();
    void userInfo_data();
    void userInfo();
    void customEntries();

private:
    // JSON text written before the session is built in readSession and updateRefused, so the
    // session starts out holding the list "Old".
    static const char *goodFile;
};

// The file each read test starts from: its list must survive a rejected read.
const char *TstEcgSession::goodFile = R"({"Version": "1.0.1", "UserHospital": ["Old"]})";

// Both paths are compared against dir.path(), so they must follow the directory that TempAppDir
// provides for as long as it lives.
void TstEcgSession::paths()
{
    TempAppDir dir;
    QCOMPARE(EcgSession::configPath(), dir.path() + QStringLiteral("/config"));
    QCOMPARE(EcgSession::configFile(), dir.path() + QStringLiteral("/config/ecgsession.json"));
}

void TstEcgSession::missingFileGivesDefaults()
{
    TempAppDir dir;
    // The message is registered before the constructor because the constructor reads the file. The
    // pattern is anchored only at its end, so whatever the logger puts before the text is free.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("配置文件“ecgsession\\.json”尚不存在，使用默认设置。$")));
    EcgSession session;
    // listKeys() covers every list key, including ones without their own getter, so a default that
    // is not empty would show up here.
    for (const QString &key : EcgSession::listKeys())
        QCOMPARE(session.getStringList(key), QStringList());
    QCOMPARE(session.getUserHospital(), QStringList());
    QCOMPARE(session.getCheckinApplicationDoctor(), QStringList());
    QCOMPARE(session.getLoginUser(), QString());
    QCOMPARE(session.getUserName(), QString());
    QVERIFY(!QFileInfo::exists(EcgSession::configFile())); // reading never creates it
}

void TstEcgSession::readSession_data()
{
    // Five columns: the file content, the expected result, the debug line pattern, and the
    // expected hospital and department lists.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("ok");
    // A regular expression; an empty value means the row expects no debug line.
    QTest::addColumn<QString>("diagnostic"); // of a rejected file
    QTest::addColumn<QStringList>("hospitals");
    QTest::addColumn<QStringList>("departments");

    // The list from goodFile; rejected rows expect it to be unchanged.
    const QStringList old{ "Old" };
    QTest::newRow("lists") << QByteArray(R"({"Version": "1.0.1", "CreateTime": "2026-01-02 03:04:05",
        "UserHospital": ["A", "B"], "UserDepartment": ["Cardio"]})") << true << QString()
        << QStringList{ "A", "B" } << QStringList{ "Cardio" };
    QTest::newRow("no CreateTime") << QByteArray(R"({"Version": "1.0.1", "UserHospital": ["A"]})") << true
        << QString() << QStringList{ "A" } << QStringList();
    QTest::newRow("item with a comma stays whole") << QByteArray(R"({"Version": "1.0.1", "UserHospital": ["A,B", "C"]})")
        << true << QString() << QStringList{ "A,B", "C" } << QStringList();
    QTest::newRow("empty array") << QByteArray(R"({"Version": "1.0.1", "UserDepartment": []})") << true << QString()
        << QStringList() << QStringList();
    // A string where an array is expected still gives a successful read, with an empty list.
    QTest::newRow("string in place of the array") << QByteArray(R"({"Version": "1.0.1", "UserDepartment": "x"})")
        << true << QString() << QStringList() << QStringList();
    // Elements that are not strings become empty strings in place, so positions are kept: [1, "a",
    // null] gives "", "a", "".
    QTest::newRow("elements that are not strings") << QByteArray(R"({"Version": "1.0.1", "UserDepartment": [1, "a", null]})")
        << true << QString() << QStringList() << QStringList{ "", "a", "" };
    // LoginUser and Custom_ward in the file set nothing in memory; readSession also checks that
    // the login user is empty after this successful read.
    QTest::newRow("in-memory keys in the file are ignored")
        << QByteArray(R"({"Version": "1.0.1", "LoginUser": "x", "Custom_ward": "3", "UserHospital": ["A"]})")
        << true << QString() << QStringList{ "A" } << QStringList();
    // The file's time and version are logged before the stable-version line; readSession registers
    // those two extra lines only for content starting with version 1.0.0.
    QTest::newRow("other version") << QByteArray(R"({"Version": "1.0.0", "CreateTime": "t0", "UserHospital": ["A"]})")
        << false << QStringLiteral("稳定版本:1\\.0\\.1$") << old << QStringList();
    QTest::newRow("version as number") << QByteArray(R"({"Version": 101, "UserHospital": ["A"]})") << false
        << QStringLiteral("文件版本不是文本！$") << old << QStringList();
    QTest::newRow("no version") << QByteArray(R"({"UserHospital": ["A"]})") << false
        << QStringLiteral("文件缺少版本！$") << old << QStringList();
    // A top-level array has no Version member, so it gets the same diagnostic as a missing
    // version.
    QTest::newRow("array document") << QByteArray("[]") << false << QStringLiteral("文件缺少版本！$") << old << QStringList();
    // "\\] .+" matches the parse-error line, whose text after "] " is left free; an empty file and
    // a truncated object both fail parsing.
    QTest::newRow("empty file") << QByteArray("") << false << QStringLiteral("\\] .+") << old << QStringList();
    QTest::newRow("not JSON") << QByteArray("{\"Version\": ") << false << QStringLiteral("\\] .+") << old << QStringList();
}

void TstEcgSession::readSession()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, ok);
    QFETCH(QString, diagnostic);
    QFETCH(QStringList, hospitals);
    QFETCH(QStringList, departments);

    TempAppDir dir;
    writeBytes(EcgSession::configFile(), goodFile);
    // The session first loads goodFile, so the rejected rows have a known list to keep.
    EcgSession session;
    QCOMPARE(session.getUserHospital(), QStringList{ "Old" });
    // Setting a login user makes it visible whether a read resets the in-memory entries.
    session.setLoginUser(QStringLiteral("doc1"));

    // The file is replaced under the live session, and readSession() is then called explicitly to
    // read the new content.
    writeBytes(EcgSession::configFile(), content);
    if (content.startsWith(R"({"Version": "1.0.0")")) {
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("文件时间:t0$")));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("文件版本:1\\.0\\.0$")));
    }
    if (!diagnostic.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(diagnostic));
    // The return value tells an accepted file from a rejected one; the lists are checked right
    // after.
    QCOMPARE(session.readSession(), ok);
    QCOMPARE(session.getUserHospital(), hospitals);
    QCOMPARE(session.getUserDepartment(), departments);
    // A successful read starts the session entries anew; a rejected one keeps them.
    QCOMPARE(session.getLoginUser(), ok ? QString() : QStringLiteral("doc1"));
}

void TstEcgSession::updateMergesAndRemovesLists()
{
    TempAppDir dir;
    // FixedConfigClock pins the time used both by setSessionTime and for CreateTime;
    // FixedConfigClock::set moves it later in the test.
    FixedConfigClock clock(QStringLiteral("2026-12-13 10:00:00"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("尚不存在，使用默认设置。$")));
    EcgSession session;
    const QString userInfo = QStringLiteral(R"({"UserInfo": [{"user": "doc1", "name": "Dr One", "sign": "s1"}]})");
    session.setLoginUser(QStringLiteral("doc1"));
    // The user-info text includes doc1, so the user name can be checked after the reload.
    session.setUserInfo(userInfo);
    session.setSessionTime();
    QCOMPARE(session.getSessionTime(), QStringLiteral("2026-12-13 10:00:00"));
    // Adds a custom entry that the reload after the update is expected to drop.
    QVERIFY(session.setSession(QStringLiteral("ward"), QStringLiteral("3")));

    // No file: the first update creates the directory, the file, its version and time.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("尚不存在，使用默认设置。$")));
    // The update finds no file and logs the missing-file line again. "B,C" is one item and must
    // not be split.
    QVERIFY(session.updateSession({ { EcgSession::userHospitalKey(), { "A", "B,C" } },
                                    { EcgSession::checkinExaminationRoomKey(), { "Room 1" } } }));
    // From the file, the test checks that the lists were written and that the first update stamped
    // the version and time.
    QJsonObject file = readObject(EcgSession::configFile());
    QCOMPARE(file.value("Version").toString(), QStringLiteral("1.0.1"));
    QCOMPARE(file.value("CreateTime").toString(), QStringLiteral("2026-12-13 10:00:00"));
    QCOMPARE(file.value("UserHospital").toArray(), QJsonArray({ "A", "B,C" }));
    // After the update, the getters show the lists that were written.
    QCOMPARE(session.getUserHospital(), QStringList({ "A", "B,C" }));
    QCOMPARE(session.getCheckinExaminationRoom(), QStringList{ "Room 1" });
    QVERIFY(readBytes(EcgSession::configFile()).contains("\n    ")); // the indented form

    // Login user and user info survive the reload; the session time and custom entries do not.
    QCOMPARE(session.getLoginUser(), QStringLiteral("doc1"));
    QCOMPARE(session.getUserInfo(), userInfo);
    QCOMPARE(session.getUserName(), QStringLiteral("Dr One"));
    QCOMPARE(session.getSessionTime(), QString());
    QCOMPARE(session.getSession(QStringLiteral("ward"), QStringLiteral("none")), QStringLiteral("none"));

    // An empty list removes its member; lists and members not named stay as they are.
    file.insert(QStringLiteral("Other"), QJsonObject{ { "kept", true } });
    // A member the session does not know ("Other") is written back by hand, to check that an
    // update keeps it.
    writeBytes(EcgSession::configFile(), QJsonDocument(file).toJson());
    // The clock moves on; the unchanged CreateTime below shows that the time is written only when
    // the file is created.
    FixedConfigClock::set(QStringLiteral("2026-12-14 11:00:00"));
    // An empty list removes CheckinExaminationRoom, and CheckinPatientSource is added.
    // UserHospital is not named and stays as it is.
    QVERIFY(session.updateSession({ { EcgSession::checkinExaminationRoomKey(), {} },
                                    { EcgSession::checkinPatientSourceKey(), { "门诊", "住院" } } }));
    file = readObject(EcgSession::configFile());
    // QJsonObject::keys() is sorted, so the exact member set can be compared in one step; the
    // removed list is absent.
    QCOMPARE(file.keys(), QStringList({ "CheckinPatientSource", "CreateTime", "Other", "UserHospital", "Version" }));
    QCOMPARE(file.value("CreateTime").toString(), QStringLiteral("2026-12-13 10:00:00"));
    QCOMPARE(file.value("Other").toObject().value("kept").toBool(), true);
    QCOMPARE(session.getCheckinExaminationRoom(), QStringList());
    QCOMPARE(session.getCheckinPatientSource(), QStringList({ "门诊", "住院" }));
    QCOMPARE(session.getUserHospital(), QStringList({ "A", "B,C" }));

    // A second session reads what the first one stored.
    EcgSession other;
    // A new session built on the same directory gets the list from the file alone.
    QCOMPARE(other.getCheckinPatientSource(), QStringList({ "门诊", "住院" }));
}

void TstEcgSession::updateRefused_data()
{
    // Four columns. The content "<dir>" puts a directory where the file belongs.
    QTest::addColumn<QByteArray>("content");  // "<dir>": a directory in the file's place
    QTest::addColumn<bool>("bigList");        // the new list is too long to be written
    QTest::addColumn<bool>("fileChanged");
    QTest::addColumn<QString>("diagnostic");

    // The update reads the file before writing, so a parse failure stops it before anything is
    // written.
    QTest::newRow("not JSON") << QByteArray("{\"Version\": \"1.0.1\",") << false << false << QStringLiteral("\\] .+");
    QTest::newRow("empty file") << QByteArray("") << false << false << QStringLiteral("\\] .+");
    // The lists are written, but the re-read rejects the version.
    QTest::newRow("other version") << QByteArray(R"({"Version": "1.0.0", "UserHospital": ["Old"]})") << false << true
                                   << QStringLiteral("稳定版本:1\\.0\\.1$");
    // The file is valid, but FileSizeLimit makes the write of a long item fail, so the file keeps
    // its old bytes.
    QTest::newRow("write fails") << QByteArray(R"({"Version": "1.0.1", "UserHospital": ["Old"]})") << true << false
                                 << QStringLiteral("文件打开失败！$");
    QTest::newRow("directory in the way") << QByteArray("<dir>") << false << false << QStringLiteral("不是文件！$");
}

void TstEcgSession::updateRefused()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, bigList);
    QFETCH(bool, fileChanged);
    QFETCH(QString, diagnostic);

    TempAppDir dir;
    // The session loads goodFile first, so it holds "Old". The file is then replaced, so memory
    // and disk differ before the update.
    writeBytes(EcgSession::configFile(), goodFile);
    EcgSession session;
    const QString path = EcgSession::configFile();
    QVERIFY(QFile::remove(path));
    // mkpath on path + "/inside" turns the file's path into a directory that is not empty.
    if (content == "<dir>")
        QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
    else
        writeBytes(path, content);

    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(diagnostic));
    // A long item is used only when the size limit is active; otherwise the row updates with
    // "New".
    const QStringList list{ bigList ? FileSizeLimit::tooLong() : QStringLiteral("New") };
    bool updated;
    {
        // The limit is scoped to the update call, so it is gone before the file is read back.
        FileSizeLimit limit(bigList);
        updated = session.updateSession({ { EcgSession::userHospitalKey(), list } });
    }
    QVERIFY(!updated);
    // Every refused update leaves the in-memory list at "Old", even in "other version" where the
    // file was rewritten.
    QCOMPARE(session.getUserHospital(), QStringList{ "Old" });
    if (content == "<dir>")
        QVERIFY(QFileInfo(path + QStringLiteral("/inside")).isDir());
    else
        QCOMPARE(readBytes(path) != content, fileChanged);
    // Only "other version" writes the file; the new list is then on disk although the session
    // refused it.
    if (fileChanged)
        QCOMPARE(readObject(path).value("UserHospital").toArray(), QJsonArray{ "New" });
}

void TstEcgSession::userInfo_data()
{
    QTest::addColumn<QString>("text");
    // Three columns. names holds "user=name=sign" entries in key order; "<kept>" means the map
    // stays unchanged.
    QTest::addColumn<QStringList>("names"); // "user=name=sign", in key order; "<kept>": unchanged
    QTest::addColumn<bool>("parseError");

    QTest::newRow("two users") << QStringLiteral(R"({"UserInfo": [{"user": "a", "name": "An", "sign": "sa"},
        {"user": "b", "name": "Bo", "sign": "sb"}]})") << QStringList{ "a=An=sa", "b=Bo=sb" } << false;
    QTest::newRow("later entry wins") << QStringLiteral(R"({"UserInfo": [{"user": "a", "name": "An", "sign": "s1"},
        {"user": "a", "name": "Anna", "sign": "s2"}]})") << QStringList{ "a=Anna=s2" } << false;
    // Skipped elements: entries without a user, with an empty user, and entries that are not
    // objects. "c" has no name or sign, so it gives "c==".
    QTest::newRow("skipped elements") << QStringLiteral(R"({"UserInfo": [{"name": "nobody"}, {"user": "", "name": "x"},
        "text", 3, {"user": "c"}]})") << QStringList{ "c==" } << false;
    // An array is required. An object clears the users, while a text without UserInfo keeps the
    // old ones.
    QTest::newRow("not an array") << QStringLiteral(R"({"UserInfo": {"user": "a"}})") << QStringList() << false;
    QTest::newRow("no UserInfo member") << QStringLiteral(R"({"Users": []})") << QStringList{ "<kept>" } << false;
    // Unparsable text leaves the earlier users in place and logs a parse error.
    QTest::newRow("not JSON") << QStringLiteral("{\"UserInfo\": [") << QStringList{ "<kept>" } << true;
}

void TstEcgSession::userInfo()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QFETCH(bool, parseError);

    TempAppDir dir;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("尚不存在，使用默认设置。$")));
    EcgSession session;
    // The "old" user is loaded first, so each row shows whether the new text replaces the users or
    // keeps them.
    session.setUserInfo(QStringLiteral(R"({"UserInfo": [{"user": "old", "name": "Old", "sign": "so"}]})"));
    if (names == QStringList{ "<kept>" })
        names = QStringList{ "old=Old=so" };
    if (parseError)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("\\] .+")));

    session.setUserInfo(text);
    QCOMPARE(session.getUserInfo(), text); // the text is kept even when it cannot be used
    // The stale entry never appears in any expected list, so getUserNames must replace the map's
    // content, not add to it.
    QMap<QString, QString> nameMap{ { "stale", "entry" } };
    session.getUserNames(nameMap);
    QStringList seen;
    // QMap iterates in key order, which is the order of the names column.
    for (auto it = nameMap.cbegin(); it != nameMap.cend(); ++it)
        seen << QStringLiteral("%1=%2=%3").arg(it.key(), it.value(), session.getUserSign(it.key()));
    QCOMPARE(seen, names);

    // An empty name asks for the login user; unknown names give empty texts.
    const QString first = names.isEmpty() ? QString() : names.first().section(QLatin1Char('='), 0, 0);
    // No login user is set yet, so the name lookup with no argument gives empty text.
    QCOMPARE(session.getUserName(), QString());
    session.setLoginUser(first);
    // With the login user set, the name and sign with no argument come from that user's entry.
    QCOMPARE(session.getUserName(), first.isEmpty() ? QString() : names.first().section(QLatin1Char('='), 1, 1));
    QCOMPARE(session.getUserSign(), first.isEmpty() ? QString() : names.first().section(QLatin1Char('='), 2, 2));
    QCOMPARE(session.getUserSign(QStringLiteral("unknown")), QString());
}

void TstEcgSession::customEntries()
{
    TempAppDir dir;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("尚不存在，使用默认设置。$")));
    EcgSession session;
    QVERIFY(session.setSession(QStringLiteral("ward"), QStringLiteral("3")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("ward 已存在！$")));
    // A second set under an existing name is refused, logged, and the first value "3" is kept.
    QVERIFY(!session.setSession(QStringLiteral("ward"), QStringLiteral("4")));
    QCOMPARE(session.getSession(QStringLiteral("ward")), QStringLiteral("3"));
    // Custom names live apart from the session's own entries.
    QVERIFY(session.setSession(QStringLiteral("LoginUser"), QStringLiteral("x")));
    QCOMPARE(session.getLoginUser(), QString());

    LoginUserInfo info{ { "userName", "doc1" }, { "userRole", "2" } };
    session.setLoginUserInfo(info);
    // Changing the caller's map after the set does not reach the stored info, so the session holds
    // its own copy.
    info.insert(QStringLiteral("later"), QStringLiteral("change"));
    QCOMPARE(session.getLoginUserInfo().keys(), QStringList({ "userName", "userRole" }));
}

VELTRIN_TEST_GUILESS_MAIN(TstEcgSession)
#include "tst_ecgsession.moc"
