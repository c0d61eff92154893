/*
 * Tests UserLoginConfig, which reads and writes the remembered-login JSON file. read is
 * table-driven over raw file contents, writeThenRead round-trips a record through a directory that
 * does not yet exist, and writtenForTheOwnerOnly checks the file's permission bits after each
 * write. Every test works in its own TempAppDir, so no file carries over between rows or tests.
 */
#include "filemode.h"
#include "userloginconfig.h"
#include "tempappdir.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QtTest>
#include "veltrintest.h"

// The remembered-login file: reading with normalisation, and writing.
class TstUserLoginConfig : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void writeThenRead();
    void writtenForTheOwnerOnly_data();
    void writtenForTheOwnerOnly();
};

// Each row gives the raw bytes put in config/userlogin.json, what read returns, and the fields
// expected afterwards. The rows show the normalisation: a language outside the list becomes 0 (14
// and -1 both give 0, while 4 and 8 are kept), AutoLogin and KeepPassword become 1 for any nonzero
// number (5 and -2 both give 1), and text where a number belongs gives 0.
void TstUserLoginConfig::read_data()
{
    QTest::addColumn<QByteArray>("content"); // "<none>": no file
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("token");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("autoLogin");
    QTest::addColumn<int>("keepPassword");

    QTest::newRow("no file") << QByteArray("<none>") << false << "" << "" << 0 << 0 << 0;
    QTest::newRow("not JSON") << QByteArray("{\"UserLogin\": ") << false << "" << "" << 0 << 0 << 0;
    // Valid JSON without the member still reads successfully, and the seeded userName is replaced
    // by an empty one rather than kept.
    QTest::newRow("no UserLogin member") << QByteArray("{\"Other\": 1}") << true << "" << "" << 0 << 0 << 0;
    QTest::newRow("all members")
        << QByteArray(R"({"UserLogin": {"UserName": "zhangsan", "Token": "t0k", "Language": 4, "AutoLogin": 1, "KeepPassword": 1}})")
        << true << "zhangsan" << "t0k" << 4 << 1 << 1;
    QTest::newRow("German, a language of the full list")
        << QByteArray(R"({"UserLogin": {"Language": 8}})") << true << "" << "" << 8 << 0 << 0;
    QTest::newRow("language above range, flag 5")
        << QByteArray(R"({"UserLogin": {"Language": 14, "AutoLogin": 5, "KeepPassword": -2}})")
        << true << "" << "" << 0 << 1 << 1;
    QTest::newRow("negative language") << QByteArray(R"({"UserLogin": {"Language": -1}})") << true << "" << "" << 0 << 0 << 0;
    QTest::newRow("text where a number belongs") << QByteArray(R"({"UserLogin": {"Language": "x", "AutoLogin": "yes"}})")
        << true << "" << "" << 0 << 0 << 0;
    // An older file's scrambled password is never read back.
    QTest::newRow("old Password member ignored")
        << QByteArray(R"({"UserLogin": {"UserName": "li", "Password": "Z2V0", "KeepPassword": 1}})")
        << true << "li" << "" << 0 << 0 << 1;
}

void TstUserLoginConfig::read()
{
    QFETCH(QByteArray, content);
    TempAppDir dir;
    const QString path = dir.filePath(QStringLiteral("config/userlogin.json"));
    if (content != "<none>") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    UserLoginConfig config;
    // Seeding a value tells a failed read apart from a successful one: on failure the value must
    // survive, on success the expected column (often empty) must replace it.
    config.userName = QStringLiteral("kept");
    QFETCH(bool, ok);
    QCOMPARE(config.read(path), ok);
    if (!ok) {
        // A file that cannot be read leaves the record as it was.
        QCOMPARE(config.userName, QStringLiteral("kept"));
        return;
    }
    QTEST(config.userName, "userName");
    QTEST(config.token, "token");
    QTEST(config.language, "language");
    QTEST(config.autoLogin, "autoLogin");
    QTEST(config.keepPassword, "keepPassword");
}

void TstUserLoginConfig::writeThenRead()
{
    TempAppDir dir;
    // The directory config does not exist yet: writing makes it.
    const QString path = dir.path() + QStringLiteral("/config/userlogin.json");
    UserLoginConfig config;
    config.userName = QStringLiteral("wang.wu");
    config.token = QStringLiteral("abc-DEF_123");
    config.language = 6;
    config.keepPassword = 1;
    QVERIFY(config.write(path));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject login = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("UserLogin")).toObject();
    // QJsonObject keys come back sorted, so this checks the exact member set: all five members are
    // written even when zero or empty, and no Password member appears.
    QCOMPARE(login.keys(), (QStringList{QStringLiteral("AutoLogin"), QStringLiteral("KeepPassword"),
                                        QStringLiteral("Language"), QStringLiteral("Token"), QStringLiteral("UserName")}));
    UserLoginConfig back;
    QVERIFY(back.read(path));
    QCOMPARE(back.userName, config.userName);
    QCOMPARE(back.token, config.token);
    QCOMPARE(back.language, 6);
    // autoLogin was never set, so its default 0 must survive the round trip.
    QCOMPARE(back.autoLogin, 0);
    QCOMPARE(back.keepPassword, 1);

    // A file in the way of the directory: the write fails and says so.
    QFile blocker(dir.path() + QStringLiteral("/blocked"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path needs blocked to be a directory; as it is a plain file, making the parent fails and
    // write must report false.
    QVERIFY(!config.write(dir.path() + QStringLiteral("/blocked/userlogin.json")));
}

void TstUserLoginConfig::writtenForTheOwnerOnly_data()
{
    QTest::addColumn<int>("before"); // mode of the file found there, -1 for none
    QTest::newRow("first remembered login") << -1;
    // Rows with an earlier mode check that write tightens an existing file, not just the mode of a
    // new one.
    QTest::newRow("over a file others could read") << 0644;
    QTest::newRow("over a file others could write") << 0666;
}

// The file holds the remembered-login token: written under the usual
// file-creation mask it is readable and writable by its owner only.
void TstUserLoginConfig::writtenForTheOwnerOnly()
{
    QFETCH(int, before);
    // Under a 022 mask a plainly created file would be 0644, so a result of 0600 shows write sets
    // the mode itself.
    ScopedUmask mask(022);
    TempAppDir dir;
    const QString path = dir.path() + QStringLiteral("/config/userlogin.json");
    if (before >= 0) {
        QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/config")));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        // The starting mode is set with chmod and confirmed, so the later 0600 can only come from
        // write.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(before)), 0);
        QCOMPARE(fileMode(path), before);
    }
    UserLoginConfig config;
    config.userName = QStringLiteral("wang.wu");
    config.token = QStringLiteral("abc-DEF_123");
    config.keepPassword = 1;
    QVERIFY(config.write(path));
    // Comparing an octal string makes a failure print, for example, 644 rather than the decimal
    // 420.
    QCOMPARE(QString::number(fileMode(path), 8), QStringLiteral("600"));
    UserLoginConfig back;
    // Reading back after the mode change shows the owner can still read its token.
    QVERIFY(back.read(path));
    QCOMPARE(back.token, config.token);
}

VELTRIN_TEST_GUILESS_MAIN(TstUserLoginConfig)
#include "tst_userloginconfig.moc"
