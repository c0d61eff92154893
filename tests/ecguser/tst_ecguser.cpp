/*
 * Tests EcgUser, which keeps the language choice in config/language.json, sets up translations and
 * leads from the login window to the main or user-management window. Each test creates a
 * TempAppDir first, and configPath and languageConfigFile then resolve inside that scratch
 * directory. The tests call EcgUser's static config functions directly, or drive it by emitting
 * the login window's signals and closing windows. Each expected debug message is declared with
 * QTest::ignoreMessage before the call that prints it. The quit handler is replaced by a counting
 * lambda and cleared at the end, so the test process itself never quits.
 */
#include "ecguser.h"

#include "corvane.h"
#include "tempappdir.h"
#include "userlogin.h"
#include "usermgr.h"
#include "uxapplanguage.h"
#include "uxhintwindow.h"
#include "uxlog4qt.h"
#include "uxmainwidget.h"
#include "uxmessagebox.h"
#include "widgettest.h"

#include <QtTest>
#include "veltrintest.h"
#include <QLabel>
#include <QToolButton>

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
    void windowAfterLogin_data();
    void windowAfterLogin();
    void languageSwitch();
    void aboutTextsAfterSwitch();

private:
    // Reads the log file under the scratch directory as UTF-8 lines, without empty ones. A missing
    // file gives an empty list, so a line count taken before the logger has written anything is
    // still valid.
    static QStringList logLines(const TempAppDir &dir)
    {
        QFile file(dir.filePath(QStringLiteral("log/ecg-log.txt")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Creates the parent directories first, so a file can be placed at any depth. A failed QVERIFY
    // only returns from this helper, so the calling test still goes on.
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
    // Both paths are derived from the current application directory, so they move with each
    // TempAppDir.
    QCOMPARE(EcgUser::configPath(), dir.path() + QStringLiteral("/config"));
    QCOMPARE(EcgUser::languageConfigFile(), dir.path() + QStringLiteral("/config/language.json"));
}

void TstEcgUser::readConfig_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file; "<dir>": a directory in its place
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("language");      // 99: left unchanged
    QTest::addColumn<QString>("diagnostic");

    // The diagnostic column is a regular expression matched against the debug message, hence the
    // escaped dot and the trailing $ that anchors the end of the message.
    QTest::newRow("no file") << QByteArray() << false << 99 << QStringLiteral("配置文件“language\\.json”尚不存在，使用默认设置。$");
    QTest::newRow("English") << QByteArray(R"({"LanguageSetting": {"Language": 1}})") << true << 1 << QString();
    QTest::newRow("Croatian") << QByteArray(R"({"LanguageSetting": {"Language": 13}})") << true << 13 << QString();
    // A document that parses but has no Language key still returns true and writes 0, not the
    // caller's 99.
    QTest::newRow("empty object") << QByteArray("{}") << true << 0 << QString();
    QTest::newRow("no Language key") << QByteArray(R"({"LanguageSetting": {}})") << true << 0 << QString();
    // readConfig does no range check; the stored 20 is rejected only later, by languageInit.
    QTest::newRow("out of range is passed on") << QByteArray(R"({"LanguageSetting": {"Language": 20}})") << true << 20 << QString();
    QTest::newRow("not openable") << QByteArray("<dir>") << false << 99 << QStringLiteral("配置文件“language\\.json”打开失败！$");
    // Truncated JSON: the pattern only needs some text after "] ", so any parser message passes.
    QTest::newRow("not JSON") << QByteArray("{\"LanguageSetting\": ") << false << 99 << QStringLiteral("\\] .+");
}

void TstEcgUser::readConfig()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, ok);
    QFETCH(int, language);
    QFETCH(QString, diagnostic);

    TempAppDir dir;
    // A directory at the file's path exists but cannot be opened as a file. This reaches the
    // open-failure branch, not the missing-file branch.
    if (content == "<dir>")
        QVERIFY(QDir().mkpath(EcgUser::languageConfigFile()));
    else if (!content.isNull())
        writeFile(EcgUser::languageConfigFile(), content);
    // QTest fails the row if a declared message never arrives, so the row also proves the
    // diagnostic is printed.
    if (!diagnostic.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(diagnostic));
    // The sentinel 99 separates "left unchanged" from "set to 0".
    int value = 99;
    QCOMPARE(EcgUser::readConfig(value), ok);
    QCOMPARE(value, language);
}

void TstEcgUser::writeCreatesDirectoryAndDropsOtherKeys()
{
    TempAppDir dir;
    // The config directory does not exist yet, so writeConfig has to create it.
    QVERIFY(!QFileInfo::exists(EcgUser::configPath()));
    QVERIFY(EcgUser::writeConfig(4));
    int value = -1;
    QVERIFY(EcgUser::readConfig(value));
    QCOMPARE(value, 4);

    // Extra keys at both levels are dropped on rewrite, which shows that writeConfig builds a new
    // document instead of merging into the old one.
    writeFile(EcgUser::languageConfigFile(), R"({"LanguageSetting": {"Language": 2, "Extra": 1}, "Other": true})");
    QVERIFY(EcgUser::writeConfig(1));
    QFile file(EcgUser::languageConfigFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    const QJsonObject root = QJsonDocument::fromJson(text).object();
    QCOMPARE(root.keys(), QStringList{ "LanguageSetting" });
    QCOMPARE(root.value("LanguageSetting").toObject().keys(), QStringList{ "Language" });
    QCOMPARE(root.value("LanguageSetting").toObject().value("Language").toInt(), 1);
    // A newline followed by four spaces appears only in QJsonDocument's indented output.
    QVERIFY(text.contains("\n    ")); // the indented form
}

void TstEcgUser::writeFailureIsReported()
{
    TempAppDir dir;
    // A plain file named config stops the directory from being created, so the write fails.
    writeFile(dir.filePath(QStringLiteral("config")), "a file where the directory should be");
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("写入配置异常！$")));
    QVERIFY(!EcgUser::writeConfig(1));
}

void TstEcgUser::languageInit()
{
    TempAppDir dir;
    // The language singleton outlives each test, so its module list and current index carry over
    // between calls.
    UxAppLanguage *keeper = UxAppLanguage::instance();
    // A stored index outside the table is rejected: no language is set.
    QVERIFY(EcgUser::writeConfig(20));
    EcgUser user;
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("语言索引参数异常！$")));
    // Even with the bad index, the module list is registered before the index is rejected.
    user.languageInit();
    const QStringList modules = { "ecgaveragetemplate", "ecgbrowse", "ecgcasedict", "ecgcompare", "ecgexport",
                                  "ecglog", "ecgmeasure", "ecgpreviewexport", "ecgprint", "ecgregistration",
                                  "ecgsample", "ecgsession", "orvomgr", "userlogin", "usermgr", "uxcustom",
                                  "uxhintwindow", "uxqrcode", "corvane", "qtbase" };
    QCOMPARE(keeper->modules(), modules);
    QCOMPARE(keeper->currentIndex(), int(UxAppLanguage::NoLanguage));

    // Without a usable file the start is Chinese; here no translation file
    // exists, so every module reports its missing file.
    QFile::remove(EcgUser::languageConfigFile());
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("尚不存在，使用默认设置。$")));
    // Twenty iterations, one per module in the list above; each module logs the _cn.qm path it
    // looked for and then reports that the file is missing.
    for (int i = 0; i < 20; ++i) {
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("/language/\\w+_cn\\.qm$")));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("qm文件不存在！$")));
    }
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("当前语言：中文$")));
    user.languageInit();
    QCOMPARE(keeper->currentIndex(), 0);
    // Still 20 after a second languageInit, so registering again does not duplicate modules.
    QCOMPARE(keeper->modules().size(), 20);
}

void TstEcgUser::windowAfterLogin_data()
{
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("title");

    QTest::newRow("ordinary user") << "zhangsan" << "Meridel Veltrin";
    QTest::newRow("administrator") << "admin" << "用户管理";
    QTest::newRow("super-administrator") << "superadmin" << "用户管理";
    // The role names are compared case-sensitively: "Admin" gets the ordinary main window.
    QTest::newRow("administrator in other case") << "Admin" << "Meridel Veltrin";
}

// The window each login opens, and where closing it leads: the main window
// ends the program after its exit question, the user-management window
// returns to a new login.
void TstEcgUser::windowAfterLogin()
{
    QFETCH(QString, username);
    QFETCH(QString, title);

    TempAppDir dir;
    // In test mode, message boxes take their answers from a queue instead of waiting for a click.
    UxHintWindow::instance()->setTestMode(true);
    UxHintWindow::instance()->clearTestRecords();
    int quits = 0;
    EcgUser::setQuitHandler([&quits] { ++quits; });
    // Requires at least one debug message during the flow. Each ignoreMessage call consumes a
    // single matching message.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(".")));

    EcgUser user;
    user.start();
    QList<UserLogin *> logins = visibleWindows<UserLogin>();
    QCOMPARE(logins.size(), 1);
    // The login is driven by its signal, without typing credentials; the window is then closed and
    // destroyed before the checks.
    emit logins.at(0)->sigLoginOperate(username);
    logins.at(0)->close();
    flushDeletes();

    // The logger records the name that logged in.
    QCOMPARE(UxLog4Qt::instance()->user(), username);
    QVERIFY(visibleWindows<UserLogin>().isEmpty());
    // The main window is built and shown over a few turns of the event loop.
    QTRY_COMPARE(visibleWindows<UxMainWidget>().size(), 1);
    const QList<UxMainWidget *> frames = visibleWindows<UxMainWidget>();
    QPointer<UxMainWidget> frame = frames.at(0);
    QCOMPARE(frame->windowTitle(), title);
    QCOMPARE(frame->windowType(), int(UxMainWidget::MainFrame));
    QCOMPARE(frame->minimumSize(), QSize(1024, 768));
    // Exactly one of the two child widgets exists: Corvane marks the main window, UserMgr the
    // user-management window.
    const bool mainWindow = frame->findChild<Corvane *>() != nullptr;
    QCOMPARE(mainWindow, title == QLatin1String("Meridel Veltrin"));
    QCOMPARE(frame->findChild<UserMgr *>() != nullptr, !mainWindow);

    // The frame's close button (the main window asks first).
    UxHintWindow::instance()->queueTestAnswer(UxMessageBox::Ok);
    // The close button is found by object name; only the main window asks first and uses the
    // queued Ok.
    part<QToolButton>(frame, "ptbtn_close")->click();
    flushDeletes();
    QVERIFY(frame.isNull());
    QCOMPARE(quits, mainWindow ? 1 : 0);
    // Leaving user management opens a new login window. It is deleted below, so the next row
    // starts with none.
    QCOMPARE(visibleWindows<UserLogin>().size(), mainWindow ? 0 : 1);
    for (UserLogin *login : visibleWindows<UserLogin>())
        delete login;
    EcgUser::setQuitHandler({});
}

void TstEcgUser::languageSwitch()
{
    TempAppDir dir;
    // The logger is configured from a copy inside the scratch directory, so logLines reads the
    // file this test writes.
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("logconfig"))));
    QVERIFY(QFile::copy(QStringLiteral(LOG_CONFIG_SOURCE), dir.filePath(QStringLiteral("logconfig/log4qt.conf"))));
    QVERIFY(UxLog4Qt::instance()->init(dir.filePath(QStringLiteral("logconfig/log4qt.conf"))));
    int quits = 0;
    EcgUser::setQuitHandler([&quits] { ++quits; });
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(".")));

    EcgUser user;
    user.start();
    // Counting lines before the switch lets the test assert exactly one new entry.
    const int linesBefore = logLines(dir).size();
    QPointer<UserLogin> first = visibleWindows<UserLogin>().value(0);
    QVERIFY(first);
    // Index 1 is English, as the log check and the stored value below show.
    emit first->sigLanguageChanged(1);
    first->close();
    flushDeletes();

    int stored = -1;
    QVERIFY(EcgUser::readConfig(stored));
    QCOMPARE(stored, 1);
    QStringList lines = logLines(dir);
    QCOMPARE(lines.size(), linesBefore + 1);
    // The last line must be an INFO entry that names English; on failure the line itself is
    // printed.
    QVERIFY2(lines.last().contains(QRegularExpression(QStringLiteral("\\|INFO\\|[^|]*\\|\\S+ \\S+ English：成功$"))),
             qPrintable(lines.last()));
    // A new login window replaces the old one; the program goes on.
    QVERIFY(first.isNull());
    const QList<UserLogin *> logins = visibleWindows<UserLogin>();
    QCOMPARE(logins.size(), 1);
    QCOMPARE(quits, 0);
    delete logins.at(0);
    // Re-initialising with a path that does not exist moves the logger off this test's file.
    UxLog4Qt::instance()->init(dir.filePath(QStringLiteral("nowhere.conf")));
    EcgUser::setQuitHandler({});
}

// Switching to English at the login window: the new login window's
// copyright line and, after the login, the main window's status bar speak
// English, though both texts were first shown in Chinese.
void TstEcgUser::aboutTextsAfterSwitch()
{
    TempAppDir dir;
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("language"))));
    // The built translation files are copied in, so that unlike languageInit the texts really
    // change language.
    for (const QFileInfo &qm : QDir(QStringLiteral(VELTRIN_BIN_DIR "/language")).entryInfoList({ "*.qm" }))
        QVERIFY(QFile::copy(qm.filePath(), dir.filePath(QStringLiteral("language/") + qm.fileName())));
    UxHintWindow::instance()->setTestMode(true);
    int quits = 0;
    EcgUser::setQuitHandler([&quits] { ++quits; });
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(".")));

    EcgUser user;
    user.languageInit(); // no language.json: Chinese
    user.start();
    QPointer<UserLogin> first = visibleWindows<UserLogin>().value(0);
    QVERIFY(first);
    // Read in Chinese first, so the English text later shows that the window was translated again.
    QCOMPARE(part<QLabel>(first, "label_copyright")->text(), QStringLiteral("版权所有 © Meridel 医疗科技  保留所有权利"));
    emit first->sigLanguageChanged(1);
    first->close();
    flushDeletes();

    UserLogin *login = visibleWindows<UserLogin>().value(0);
    QVERIFY(login);
    const QString copyright = part<QLabel>(login, "label_copyright")->text();
    emit login->sigLoginOperate(QStringLiteral("zhangsan"));
    login->close();
    flushDeletes();
    // The main window is built and shown over a few turns of the event loop.
    QTRY_COMPARE(visibleWindows<UxMainWidget>().size(), 1);
    const QList<UxMainWidget *> frames = visibleWindows<UxMainWidget>();
    QStringList labels;
    // Every label's text is collected, the status bar among them.
    for (QLabel *label : frames.at(0)->findChildren<QLabel *>())
        labels << label->text();
    UxHintWindow::instance()->queueTestAnswer(UxMessageBox::Ok);
    part<QToolButton>(frames.at(0), "ptbtn_close")->click();
    flushDeletes();
    // Restores Chinese so the shared singleton does not carry English into later tests.
    UxAppLanguage::instance()->setLanguage(0);
    EcgUser::setQuitHandler({});

    // The checks come after cleanup, because a failing QCOMPARE returns at once and would skip the
    // cleanup.
    QCOMPARE(copyright, QStringLiteral("Copyright © Meridel Medical Technology. All rights reserved."));
    QVERIFY2(labels.contains(QStringLiteral("Meridel Veltrin Resting ECG Workstation")), qPrintable(labels.join('|')));
    QCOMPARE(quits, 1);
}

VELTRIN_TEST_MAIN(TstEcgUser)
#include "tst_ecguser.moc"
