#include "uxabout.h"

#include "tempappdir.h"

#include <QtTest>
#include "veltrintest.h"

// A fresh instance per case, read against the test's program directory.
class FreshAbout : public UxAbout
{
public:
    FreshAbout() = default;
};

class TstUxAbout : public QObject
{
    Q_OBJECT

private slots:
    void defaultsWithoutFile();
    void fromFile_data();
    void fromFile();
    void defaultsInEnglish();
};

static const QString defaultLogin = QStringLiteral("版权所有 © Meridel 医疗科技  保留所有权利");
static const QString defaultStatus = QStringLiteral("Meridel Veltrin 静息心电工作站");

void TstUxAbout::defaultsWithoutFile()
{
    TempAppDir dir;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("配置文件“aboutInfo\\.json”不存在！$")));
    FreshAbout about;
    QCOMPARE(about.loginInfo(), defaultLogin);
    QCOMPARE(about.statusBarInfo(), defaultStatus);
    QCOMPARE(about.manufacturerInfo().split(QLatin1Char('\n')).size(), 3);
    // The process-wide instance is the same kind of object.
    QVERIFY(UxAbout::instance() == UxAbout::instance());
}

void TstUxAbout::fromFile_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("manufacturer");

    QTest::newRow("full") << QByteArray(R"({"AboutInfo": {"LoginInfo": "北方医院 心电室", "StatusBarInfo": "技术支持 123",
                                         "ManufacturerInfo": "第一行\n第二行"}})")
                          << QStringLiteral("北方医院 心电室") << QStringLiteral("技术支持 123")
                          << QStringLiteral("第一行\n第二行");
    QTest::newRow("login only: the others become empty")
        << QByteArray(R"({"AboutInfo": {"LoginInfo": "Ward 7"}})") << QStringLiteral("Ward 7") << QString() << QString();
    QTest::newRow("no AboutInfo") << QByteArray(R"({"Other": {"LoginInfo": "x"}})") << QString() << QString() << QString();
    QTest::newRow("array root") << QByteArray(R"([{"AboutInfo": {"LoginInfo": "x"}}])") << QString() << QString() << QString();
    QTest::newRow("AboutInfo not an object") << QByteArray(R"({"AboutInfo": "x"})") << QString() << QString() << QString();
    QTest::newRow("number, boolean and array values")
        << QByteArray(R"({"AboutInfo": {"LoginInfo": 12, "StatusBarInfo": true, "ManufacturerInfo": ["a"]}})")
        << QStringLiteral("12") << QStringLiteral("true") << QString();
    QTest::newRow("manufacturer lines normalised")
        << QByteArray(R"({"AboutInfo": {"LoginInfo": "", "StatusBarInfo": "", "ManufacturerInfo": "\n\n  first line  \n\n   \n\tsecond\t\n  \n third \n\n"}})")
        << QString() << QString() << QStringLiteral("first line\n\nsecond\n\nthird");
    QTest::newRow("bytes that are not UTF-8 are read as replacement characters")
        << QByteArray("{\"AboutInfo\": {\"LoginInfo\": \"a\xff" "b\"}}") << QStringLiteral("a\uFFFDb") << QString() << QString();
    QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf{\"AboutInfo\": {\"LoginInfo\": \"x\"}}")
                                     << QStringLiteral("x") << QString() << QString();
    QTest::newRow("blank first and last manufacturer lines vanish")
        << QByteArray(R"({"AboutInfo": {"ManufacturerInfo": "  \n\tonly\r\n \t"}})") << QString() << QString()
        << QStringLiteral("only");
    QTest::newRow("syntax error keeps the defaults")
        << QByteArray(R"({"AboutInfo": {"LoginInfo": "x",}})") << defaultLogin << defaultStatus << QStringLiteral("*");
    QTest::newRow("empty file keeps the defaults") << QByteArray() << defaultLogin << defaultStatus << QStringLiteral("*");
}

void TstUxAbout::fromFile()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, login);
    QFETCH(QString, status);
    QFETCH(QString, manufacturer);

    TempAppDir dir;
    QFile file(dir.filePath(QStringLiteral("aboutInfo.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(json);
    file.close();
    if (manufacturer == QLatin1String("*"))
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("\\[uxjsonfile\\.cpp,\\d+,read\\] .+")));
    FreshAbout about;
    QCOMPARE(about.loginInfo(), login);
    QCOMPARE(about.statusBarInfo(), status);
    if (manufacturer == QLatin1String("*"))
        QVERIFY(about.manufacturerInfo().startsWith(QStringLiteral("产品名称")));
    else
        QCOMPARE(about.manufacturerInfo(), manufacturer);
}

void TstUxAbout::defaultsInEnglish()
{
    // The English translation delivered with the program covers the defaults.
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(VELTRIN_BIN_DIR "/language/uxcustom_en.qm")));
    QCoreApplication::installTranslator(&english);
    TempAppDir dir;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("不存在！$")));
    FreshAbout about;
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(about.loginInfo(), QStringLiteral("Copyright © Meridel Medical Technology. All rights reserved."));
    QCOMPARE(about.statusBarInfo(), QStringLiteral("Meridel Veltrin Resting ECG Workstation"));
    QVERIFY(about.manufacturerInfo().startsWith(QStringLiteral("Product: ")));
    QCOMPARE(about.manufacturerInfo().count(QLatin1Char('\n')), 2);
}

VELTRIN_TEST_MAIN(TstUxAbout)
#include "tst_uxabout.moc"
