#include "ecguser.h"

#include "tempappdir.h"
#include "uxapplanguage.h"

#include <QtTest>

class TstEcgUser : public QObject
{
    Q_OBJECT

private slots:
    void paths();
    void readConfig_data();
    void readConfig();
    void writeCreatesDirectoryAndDropsOtherKeys();
    void writeFailureIsReported();
    void languageInit();

private:
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

void TstEcgUser::paths()
{
    TempAppDir dir;
    QCOMPARE(EcgUser::configPath(), dir.path() + QStringLiteral("/config"));
    QCOMPARE(EcgUser::languageConfigFile(), dir.path() + QStringLiteral("/config/language.json"));
}

void TstEcgUser::readConfig_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file; "<dir>": a directory in its place
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("language");      // 99: left unchanged
    QTest::addColumn<QString>("diagnostic");

    QTest::newRow("no file") << QByteArray() << false << 99 << QStringLiteral("配置文件“language\\.json”不存在！$");
    QTest::newRow("English") << QByteArray(R"({"LanguageSetting": {"Language": 1}})") << true << 1 << QString();
    QTest::newRow("Croatian") << QByteArray(R"({"LanguageSetting": {"Language": 13}})") << true << 13 << QString();
    QTest::newRow("empty object") << QByteArray("{}") << true << 0 << QString();
    QTest::newRow("no Language key") << QByteArray(R"({"LanguageSetting": {}})") << true << 0 << QString();
    QTest::newRow("out of range is passed on") << QByteArray(R"({"LanguageSetting": {"Language": 20}})") << true << 20 << QString();
    QTest::newRow("not openable") << QByteArray("<dir>") << false << 99 << QStringLiteral("配置文件“language\\.json”打开失败！$");
    QTest::newRow("not JSON") << QByteArray("{\"LanguageSetting\": ") << false << 99 << QStringLiteral("\\] .+");
}

void TstEcgUser::readConfig()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, ok);
    QFETCH(int, language);
    QFETCH(QString, diagnostic);

    TempAppDir dir;
    if (content == "<dir>")
        QVERIFY(QDir().mkpath(EcgUser::languageConfigFile()));
    else if (!content.isNull())
        writeFile(EcgUser::languageConfigFile(), content);
    if (!diagnostic.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(diagnostic));
    int value = 99;
    QCOMPARE(EcgUser::readConfig(value), ok);
    QCOMPARE(value, language);
}

void TstEcgUser::writeCreatesDirectoryAndDropsOtherKeys()
{
    TempAppDir dir;
    QVERIFY(!QFileInfo::exists(EcgUser::configPath()));
    QVERIFY(EcgUser::writeConfig(4));
    int value = -1;
    QVERIFY(EcgUser::readConfig(value));
    QCOMPARE(value, 4);

    writeFile(EcgUser::languageConfigFile(), R"({"LanguageSetting": {"Language": 2, "Extra": 1}, "Other": true})");
    QVERIFY(EcgUser::writeConfig(1));
    QFile file(EcgUser::languageConfigFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    const QJsonObject root = QJsonDocument::fromJson(text).object();
    QCOMPARE(root.keys(), QStringList{ "LanguageSetting" });
    QCOMPARE(root.value("LanguageSetting").toObject().keys(), QStringList{ "Language" });
    QCOMPARE(root.value("LanguageSetting").toObject().value("Language").toInt(), 1);
    QVERIFY(text.contains("\n    ")); // the indented form
}

void TstEcgUser::writeFailureIsReported()
{
    TempAppDir dir;
    writeFile(dir.filePath(QStringLiteral("config")), "a file where the directory should be");
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("写入配置异常！$")));
    QVERIFY(!EcgUser::writeConfig(1));
}

void TstEcgUser::languageInit()
{
    TempAppDir dir;
    UxAppLanguage *keeper = UxAppLanguage::instance();
    // A stored index outside the table is rejected: no language is set.
    QVERIFY(EcgUser::writeConfig(20));
    EcgUser user;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("语言索引参数异常！$")));
    user.languageInit();
    const QStringList modules = { "ecgaveragetemplate", "ecgbrowse", "ecgcasedict", "ecgcompare", "ecgexport",
                                  "ecglog", "ecgmeasure", "ecgpreviewexport", "ecgprint", "ecgregistration",
                                  "ecgsample", "ecgsession", "orvomgr", "userlogin", "usermgr", "uxcustom",
                                  "uxhintwindow", "uxqrcode", "corvane" };
    QCOMPARE(keeper->modules(), modules);
    QCOMPARE(keeper->currentIndex(), int(UxAppLanguage::NoLanguage));

    // Without a usable file the start is Chinese; here no translation file
    // exists, so every module reports its missing file.
    QFile::remove(EcgUser::languageConfigFile());
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("不存在！$")));
    for (int i = 0; i < 19; ++i) {
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("/language/\\w+_cn\\.qm$")));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("qm文件不存在！$")));
    }
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("当前语言：中文$")));
    user.languageInit();
    QCOMPARE(keeper->currentIndex(), 0);
    QCOMPARE(keeper->modules().size(), 19);
}

QTEST_MAIN(TstEcgUser)
#include "tst_ecguser.moc"
