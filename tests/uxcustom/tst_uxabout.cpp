/*
 * Checks the three texts UxAbout serves (login line, status bar line and manufacturer text), which
 * come from "aboutInfo.json" in the test's program directory. The cases cover a missing file and
 * the defaults it gives, a file's "AboutInfo" object in its many shapes, defaults that follow the
 * translator installed at call time, and a file that changes after the object was built. Each case
 * first creates a TempAppDir and then builds its own FreshAbout, so no read or cached value from
 * one case reaches the next.
 */
#include "uxabout.h"

#include "tempappdir.h"

#include <QtTest>
#include "veltrintest.h"

// A fresh instance per case, read against the test's program directory.
class FreshAbout : public UxAbout
{
public:
    // Each case builds its object through this constructor instead of going through
    // UxAbout::instance(), so results cannot come from an object an earlier case already used.
    FreshAbout() = default;
};

class TstUxAbout : public QObject
{
    Q_OBJECT

private slots:
    void defaultsWithoutFile();
    void fromFile_data();
    void fromFile();
    void defaultsFollowLanguage();
    void fileReadAgainWhenChanged_data();
    void fileReadAgainWhenChanged();
};

// These are the expected default texts, used both where the file is absent and where it is empty
// or fails to parse.
static const QString defaultLogin = QStringLiteral("版权所有 © Meridel 医疗科技  保留所有权利");
static const QString defaultStatus = QStringLiteral("Meridel Veltrin 静息心电工作站");

void TstUxAbout::defaultsWithoutFile()
{
    TempAppDir dir;
    // If this debug notice never appears, QtTest fails the case; the pattern is anchored at the
    // end only, so any prefix before the message is accepted.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("配置文件“aboutInfo\\.json”尚不存在，使用默认设置。$")));
    FreshAbout about;
    QCOMPARE(about.loginInfo(), defaultLogin);
    QCOMPARE(about.statusBarInfo(), defaultStatus);
    // The default manufacturer text holds exactly three lines.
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
    // A file that parses supplies every text: keys it lacks come out empty, not as defaults, and
    // the same holds for the next three rows, where "AboutInfo" is missing, sits under an array
    // root or is not an object.
    QTest::newRow("login only: the others become empty")
        << QByteArray(R"({"AboutInfo": {"LoginInfo": "Ward 7"}})") << QStringLiteral("Ward 7") << QString() << QString();
    QTest::newRow("no AboutInfo") << QByteArray(R"({"Other": {"LoginInfo": "x"}})") << QString() << QString() << QString();
    QTest::newRow("array root") << QByteArray(R"([{"AboutInfo": {"LoginInfo": "x"}}])") << QString() << QString() << QString();
    QTest::newRow("AboutInfo not an object") << QByteArray(R"({"AboutInfo": "x"})") << QString() << QString() << QString();
    // Numbers and booleans come out as their text, "12" and "true"; an array gives an empty
    // string.
    QTest::newRow("number, boolean and array values")
        << QByteArray(R"({"AboutInfo": {"LoginInfo": 12, "StatusBarInfo": true, "ManufacturerInfo": ["a"]}})")
        << QStringLiteral("12") << QStringLiteral("true") << QString();
    // The manufacturer text is split into lines, and each line is trimmed of spaces and tabs. A
    // run of blank lines shrinks to one empty line, and blank lines at the start and end are
    // dropped. The lines "", "", "first line", "", "", "second", "", "third", "", "" end up as
    // "first line\n\nsecond\n\nthird".
    QTest::newRow("manufacturer lines normalised")
        << QByteArray(R"({"AboutInfo": {"LoginInfo": "", "StatusBarInfo": "", "ManufacturerInfo": "\n\n  first line  \n\n   \n\tsecond\t\n  \n third \n\n"}})")
        << QString() << QString() << QStringLiteral("first line\n\nsecond\n\nthird");
    // The lone 0xFF byte is invalid UTF-8 and turns into U+FFFD, while the letters on either side
    // are kept.
    QTest::newRow("bytes that are not UTF-8 are read as replacement characters")
        << QByteArray("{\"AboutInfo\": {\"LoginInfo\": \"a\xff" "b\"}}") << QStringLiteral("a\uFFFDb") << QString() << QString();
    QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf{\"AboutInfo\": {\"LoginInfo\": \"x\"}}")
                                     << QStringLiteral("x") << QString() << QString();
    // The "\r" of a CRLF ending is trimmed with the other whitespace, which leaves the single line
    // "only".
    QTest::newRow("blank first and last manufacturer lines vanish")
        << QByteArray(R"({"AboutInfo": {"ManufacturerInfo": "  \n\tonly\r\n \t"}})") << QString() << QString()
        << QStringLiteral("only");
    // The trailing comma makes this a syntax error. "*" in the manufacturer column marks rows
    // where the default text is expected, and that text is checked by its prefix only.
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
    // Only the rows that fall back to defaults expect a debug line from the JSON reader, of the
    // form "[uxjsonfile.cpp,<number>,read] ...".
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

// The defaults speak the language of the moment they are asked for, not the
// one of the first call: a language switch reaches the next login window,
// status bar and about page.
void TstUxAbout::defaultsFollowLanguage()
{
    TempAppDir dir;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("尚不存在，使用默认设置。$")));
    FreshAbout about;
    QCOMPARE(about.loginInfo(), defaultLogin);

    // The English translation delivered with the program covers the defaults.
    QTranslator english;
    // The translation file is taken from the build's binary folder, so the case fails if that file
    // was not produced.
    QVERIFY(english.load(QStringLiteral(VELTRIN_BIN_DIR "/language/uxcustom_en.qm")));
    // The translator stays installed only around the three calls and is removed before any
    // comparison, so a failing QCOMPARE, which returns early, cannot leave it installed for later
    // cases.
    QCoreApplication::installTranslator(&english);
    const QString login = about.loginInfo();
    const QString status = about.statusBarInfo();
    const QString manufacturer = about.manufacturerInfo();
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(login, QStringLiteral("Copyright © Meridel Medical Technology. All rights reserved."));
    QCOMPARE(status, QStringLiteral("Meridel Veltrin Resting ECG Workstation"));
    QVERIFY(manufacturer.startsWith(QStringLiteral("Product: ")));
    // Two line breaks give three lines, the same count as the Chinese default.
    QCOMPARE(manufacturer.count(QLatin1Char('\n')), 2);

    // And back.
    QCOMPARE(about.statusBarInfo(), defaultStatus);
}

void TstUxAbout::fileReadAgainWhenChanged_data()
{
    QTest::addColumn<QByteArray>("before"); // empty: no file
    QTest::addColumn<QByteArray>("after");  // empty: the file is removed
    QTest::addColumn<QString>("loginBefore");
    QTest::addColumn<QString>("loginAfter");

    QTest::newRow("file edited") << QByteArray(R"({"AboutInfo": {"LoginInfo": "东院"}})")
                                 << QByteArray(R"({"AboutInfo": {"LoginInfo": "西院 心电室"}})")
                                 << QStringLiteral("东院") << QStringLiteral("西院 心电室");
    // At first there is no file and the default shows; writing the file later makes its value
    // appear.
    QTest::newRow("file delivered later") << QByteArray() << QByteArray(R"({"AboutInfo": {"LoginInfo": "北院"}})")
                                          << defaultLogin << QStringLiteral("北院");
    // Removing the file brings the default back at the next call.
    QTest::newRow("file removed") << QByteArray(R"({"AboutInfo": {"LoginInfo": "南院"}})") << QByteArray()
                                  << QStringLiteral("南院") << defaultLogin;
}

// The deployment's file is not read once per process: a change shows at the
// next call, without a restart.
void TstUxAbout::fileReadAgainWhenChanged()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(QString, loginBefore);
    QFETCH(QString, loginAfter);

    TempAppDir dir;
    const QString path = dir.filePath(QStringLiteral("aboutInfo.json"));
    // Each write sets its own modification time: "before" is dated 10 seconds in the past and
    // "after" is dated now, so the two versions differ in time even when both are written within
    // the same second.
    const auto write = [&path](const QByteArray &bytes, const QDateTime &time) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
    };
    const QDateTime now = QDateTime::currentDateTime();
    if (!before.isEmpty())
        write(before, now.addSecs(-10));
    FreshAbout about;
    QCOMPARE(about.loginInfo(), loginBefore);

    if (after.isEmpty())
        QVERIFY(QFile::remove(path));
    else
        write(after, now);
    QCOMPARE(about.loginInfo(), loginAfter);
    // If the file is still present after the change, it has no "StatusBarInfo" and yields an empty
    // string; once it is removed, the default status text returns.
    QCOMPARE(about.statusBarInfo(), after.isEmpty() ? defaultStatus : QString());
}

VELTRIN_TEST_MAIN(TstUxAbout)
#include "tst_uxabout.moc"
