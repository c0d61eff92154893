/*
 * Tests ProgramEntry's start and its check for missing program files against one temporary program
 * directory that every test function shares. initTestCase fills that directory with the log
 * configuration, the translations and the delivered files, and installs a quit handler that counts
 * quits in m_quits; init clears the hint window's recorded boxes and that count before each
 * function. Each start test builds an EcgUser controller and a UxSingleInstance on the default
 * key, then checks the boxes the hint window recorded, the log file's last line and which
 * top-level windows are visible. The missing-file tests compare missingFiles and missingFilesText
 * on folders built from deliveredFiles.
 */
#include "programentry.h"

#include "corvane.h"
#include "ecgmgr.h"
#include "ecgtoolbar.h"
#include "ecguser.h"
#include "usermgr.h"
#include "usermgrlib.h"
#include "usermgroperate.h"
#include "usermgrtestenv.h"
#include "userlogin.h"
#include "uxapplanguage.h"
#include "uxclock.h"
#include "uxhintwindow.h"
#include "uxmainwidget.h"
#include "uxmessagebox.h"
#include "uxsingleinstance.h"
#include "otheruser.h"
#include "tempappdir.h"
#include "widgettest.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>
#include "veltrintest.h"
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <sys/stat.h>
#include <unistd.h>

// The start of the workstation in one program directory with the log
// configuration and the translations: a second start, then a first start
// driven through login, the report page and logout.
class TstProgramEntry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void secondStartWarnsAndLeavesNoTrace_data();
    void secondStartWarnsAndLeavesNoTrace();
    void firstStartRunsThroughLoginAndLogout();
    void lockOfAnotherUserIsNamed();
    void missingFilesAreNamed_data();
    void missingFilesAreNamed();
    void startInAnEmptyFolderSaysWhatIsMissing();

private:
    // A refused start must leave this file absent, so its existence alone shows whether a start
    // got as far as logging.
    QString logFile() const { return m_env->filePath(QStringLiteral("log/ecg-log.txt")); }
    // Yields no lines when the file cannot be opened, and drops empty lines, so last() is the last
    // written entry and not the empty text after the final newline.
    QStringList logLines() const
    {
        QFile file(logFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // A failing QVERIFY here returns only from this helper: the failure is recorded, but the
    // calling test goes on.
    static void writeLanguage(int language)
    {
        QVERIFY(EcgUser::writeConfig(language));
    }

    // initTestCase sets its UserListReload delay to zero.
    UxTestClock m_clock;
    UserMgrTestEnv *m_env = nullptr;
    // Counts calls of the quit handler; firstStartRunsThroughLoginAndLogout expects 0 after the
    // logout and 1 once the login window is closed.
    int m_quits = 0;
};

// The directory must be complete before any start test runs, otherwise start would show the
// missing-files box and the record counts checked later would be off by one.
void TstProgramEntry::initTestCase()
{
    m_env = new UserMgrTestEnv;
    QVERIFY(QDir().mkpath(m_env->filePath(QStringLiteral("logconfig"))));
    QVERIFY(QFile::copy(QStringLiteral(LOG_CONFIG_SOURCE), m_env->filePath(QStringLiteral("logconfig/log4qt.conf"))));
    const QDir languages(QStringLiteral(LANGUAGE_DIR));
    QVERIFY(QDir().mkpath(m_env->filePath(QStringLiteral("language"))));
    // Only compiled translation files (*.qm) are copied; anything else in the source folder is
    // left behind.
    for (const QString &name : languages.entryList({ QStringLiteral("*.qm") }, QDir::Files))
        QVERIFY(QFile::copy(languages.filePath(name), m_env->filePath(QStringLiteral("language/") + name)));
    // The rest of what the build delivers beside the program.
    for (const char *name : { "config/devicenet.json", "data/casedict.db" })
        QVERIFY(QFile::copy(QDir(QStringLiteral(DELIVERED_DIR)).filePath(QLatin1String(name)),
                            m_env->filePath(QLatin1String(name))));
    // Confirms that the copies above, together with what UserMgrTestEnv provides, satisfy
    // missingFiles, so a later failure is not caused by the folder.
    QVERIFY(ProgramEntry::missingFiles(m_env->path()).isEmpty());
    // In test mode the boxes are kept as records that testRecords returns, and answers come from
    // queueTestAnswer.
    UxHintWindow::instance()->setTestMode(true);
    // Ending the program becomes a counter increment, so a start that would quit leaves the test
    // process running and can be checked.
    EcgUser::setQuitHandler([this] { ++m_quits; });
    m_clock.setDelay(UxClock::UserListReload, 0);
}

void TstProgramEntry::init()
{
    UxHintWindow::instance()->clearTestRecords();
    m_quits = 0;
}

// Windows are deleted before the environment they may use, and the handler is cleared so that no
// lambda capturing this remains after the test object is gone.
void TstProgramEntry::cleanupTestCase()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        delete top;
    EcgUser::setQuitHandler({});
    delete m_env;
}

// One row per interface language; the text is framed by newlines exactly as the box receives it.
void TstProgramEntry::secondStartWarnsAndLeavesNoTrace_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    QTest::newRow("Chinese") << 0 << "Meridel软件" << "\nMeridel软件已经在运行！\n\n";
    QTest::newRow("English") << 1 << "Meridel Software" << "\nMeridel software is already running!\n\n";
}

// The language is written first because the second start reads it to choose the box's wording.
void TstProgramEntry::secondStartWarnsAndLeavesNoTrace()
{
    QFETCH(int, language);
    QFETCH(QString, title);
    QFETCH(QString, text);
    writeLanguage(language);

    // The first instance takes the default key; !isRunning shows that no other holder existed
    // before it.
    UxSingleInstance first(UxSingleInstance::defaultKey());
    QVERIFY(!first.isRunning());
    EcgUser controller;
    UxSingleInstance second(UxSingleInstance::defaultKey());
    // Expects at least one debug message from the start and keeps the first matching one out of
    // the output; a start that prints none fails with an unreceived-message error.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(".")));
    QVERIFY(!ProgramEntry::start(&controller, &second));

    const QList<UxHintRecord> &records = UxHintWindow::instance()->testRecords();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.at(0).title, title);
    QCOMPARE(records.at(0).text, text);
    QCOMPARE(records.at(0).iconType, int(UxMessageBox::Warning));
    QCOMPARE(records.at(0).buttons, int(UxMessageBox::Ok));
    // A refused start writes no log file at all.
    QVERIFY(!QFileInfo::exists(logFile()));
    // It also leaves no visible window behind.
    QVERIFY(visibleWindows<QWidget>().isEmpty());
}

void TstProgramEntry::firstStartRunsThroughLoginAndLogout()
{
    writeLanguage(0);
    // Prepares the user table and an ordinary account before the start, so the login below has
    // someone to log in as.
    openUserMgrDb();
    QVERIFY(UserMgrOperate::checkUserInfoTable() >= 0);
    QVERIFY(UserMgrOperate::insertUserInfo(UserMgrTestEnv::user(QStringLiteral("zhangsan"), QStringLiteral("zs-Pw-1"))));

    // Parented to the test object, so the controller outlives this function together with the
    // windows it opens.
    auto *controller = new EcgUser(this);
    UxSingleInstance instance(UxSingleInstance::defaultKey());
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(".")));
    QVERIFY(ProgramEntry::start(controller, &instance));
    // The successful start is logged under admin before anyone logs in.
    QVERIFY(logLines().last().endsWith(QStringLiteral("|INFO|admin|【运行】Meridel Veltrin：成功")));
    QVERIFY(!qApp->styleSheet().isEmpty());

    // Log in as an ordinary user through the login window.
    QList<UserLogin *> logins = visibleWindows<UserLogin>();
    QCOMPARE(logins.size(), 1);
    QCOMPARE(logins.at(0)->minimumSize(), QSize(1024, 768));
    part<QLineEdit>(logins.at(0), "pledit_username")->setText(QStringLiteral("zhangsan"));
    part<QLineEdit>(logins.at(0), "pledit_password")->setText(QStringLiteral("zs-Pw-1"));
    // A successful login deletes the login window; the QPointer turns null then, and the wait
    // below ends on either condition.
    QPointer<UserLogin> login = logins.at(0);
    part<QPushButton>(login, "pbtn_login")->click();
    // The password is checked on a thread of its own.
    QVERIFY(QTest::qWaitFor([&login] { return login.isNull() || !login->isChecking(); }, 20000));
    // Flushed first so that the deleted login window no longer counts as visible.
    flushDeletes();
    QVERIFY(visibleWindows<UserLogin>().isEmpty());
    // The main window is built and shown over a few turns of the event loop.
    QTRY_COMPARE(visibleWindows<UxMainWidget>().size(), 1);
    QList<UxMainWidget *> frames = visibleWindows<UxMainWidget>();
    UxMainWidget *frame = frames.at(0);
    QVERIFY(!frame->autoClose());
    QCOMPARE(frame->minimumSize(), QSize(1024, 768));
    auto *mainWindow = frame->findChild<Corvane *>();
    QVERIFY(mainWindow);
    QCOMPARE(mainWindow->windowTitle(), QStringLiteral("Meridel Veltrin"));
    // The emergency button starts checked.
    QVERIFY(part<QToolButton>(mainWindow->toolBar(), "ptbtn_emergency")->isChecked());

    // The report page, once the first query of its list has ended.
    QTRY_VERIFY(mainWindow->isEnabled());
    part<QToolButton>(mainWindow->toolBar(), "ptbtn_ecgmgr")->click();
    QCOMPARE(mainWindow->functionIndex(), int(Corvane::ReportPage));
    auto *reportPage = mainWindow->findChild<EcgMgr *>();
    QVERIFY(reportPage && reportPage->isVisible());

    // The frame's close button only asks; declining keeps everything.
    UxHintWindow::instance()->queueTestAnswer(UxMessageBox::Cancel);
    emit frame->sigClose();
    flushDeletes();
    QCOMPARE(visibleWindows<UxMainWidget>().size(), 1);

    // Logout: the frame goes, a new login window comes, the program stays.
    UxHintWindow::instance()->queueTestAnswer(UxMessageBox::Ok);
    part<QToolButton>(mainWindow->toolBar(), "ptbtn_exit")->click();
    flushDeletes();
    QVERIFY(visibleWindows<UxMainWidget>().isEmpty());
    logins = visibleWindows<UserLogin>();
    QCOMPARE(logins.size(), 1);
    // Logout does not quit: the quit handler has not run.
    QCOMPARE(m_quits, 0);
    QVERIFY(logLines().last().endsWith(QStringLiteral("|INFO|zhangsan|【注销】Meridel Veltrin：成功")));

    // The login window closed without a login ends the program.
    logins.at(0)->close();
    flushDeletes();
    QCOMPARE(m_quits, 1);
}

// A lock file of another user that the installation's user cannot remove
// (a sticky folder) stops the start with a warning that names it, not with
// "already running" and not silently.
void TstProgramEntry::lockOfAnotherUserIsNamed()
{
    // Making a file owned by another user requires root.
    if (::geteuid() != 0)
        QSKIP("another user's files need root to make");
    TempAppDir dir;
    // Mode 01777 lets every user create files in the folder, but the sticky bit keeps them from
    // deleting files that belong to others.
    QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 01777), 0);
    // The lock path is taken from the default key, so it is the same file the start will look at.
    const QString lock = UxSingleInstance(UxSingleInstance::defaultKey()).lockFilePath();
    // The lock names this live process on this host, so only its ownership, not a stale entry, can
    // stop the start.
    const qint64 alive = QCoreApplication::applicationPid();
    // The lock is written as OtherUserId, so it belongs to that user.
    QCOMPARE(runAsOtherUser([&] {
                 QFile file(lock);
                 if (!file.open(QIODevice::WriteOnly))
                     return QByteArray("no lock");
                 file.write(QByteArray::number(alive) + "\nVeltrin\n" + QSysInfo::machineHostName().toUtf8() + '\n');
                 return QByteArray("made");
             }),
             QByteArray("made"));
    // The installation's user is a third one: root may remove anything.
    const QByteArray seen = runAsOtherUser(
        [&] {
            // Cleared here, so the count covers only this start.
            UxHintWindow::instance()->clearTestRecords();
            EcgUser controller;
            UxSingleInstance instance(UxSingleInstance::defaultKey());
            if (ProgramEntry::start(&controller, &instance))
                return QByteArray("started");
            const QList<UxHintRecord> &records = UxHintWindow::instance()->testRecords();
            if (records.size() != 1)
                return QByteArray("boxes: ") + QByteArray::number(records.size());
            // Icon type, text and the log file's presence are packed into one byte string, because
            // only bytes come back from runAsOtherUser.
            return QByteArray::number(records.at(0).iconType) + '|' + records.at(0).text.toUtf8() + '|'
                   + (QFileInfo::exists(dir.filePath(QStringLiteral("log/ecg-log.txt"))) ? "log" : "no log");
        },
        OtherUserId - 1);
    // Expected packing: the warning icon, the text naming the lock file, and no log.
    const QString expected = QStringLiteral("%1|\nMeridel软件未在此运行，但启动锁文件“%2”属于另一个用户，无法取得。"
                                            "请删除该文件后再启动。\n\n|no log")
                                 .arg(int(UxMessageBox::Warning))
                                 .arg(lock);
    QCOMPARE(QString::fromUtf8(seen), expected);
    // Removed so that later starts are not stopped by this lock.
    QFile::remove(lock);
}

void TstProgramEntry::missingFilesAreNamed_data()
{
    // Entries ending in '/' are folders, and the loop below puts one file in each. The plain
    // "language" entry creates that folder empty instead.
    QTest::addColumn<QStringList>("present");   // what the folder holds; "*": everything
    QTest::addColumn<bool>("ownFolder");        // the folder is the executable's own
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<bool>("copyHint");         // else: build or install again
    QTest::addColumn<bool>("english");

    // The fresh-folder row expects every delivered file, in deliveredFiles' order.
    const QStringList all = ProgramEntry::deliveredFiles();
    // "*" makes the loop copy every delivered file, so nothing is missing and the text is empty.
    QTest::newRow("everything there") << QStringList("*") << false << QStringList() << false << false;
    QTest::newRow("fresh empty folder") << QStringList() << false << all << true << true;
    QTest::newRow("only the log configuration missing")
        << QStringList({ "config/useraccounts.json", "config/devicenet.json", "language/", "data/casedict.db" })
        << false << QStringList("logconfig/log4qt.conf") << true << false;
    // A folder with no file in it counts as missing.
    QTest::newRow("empty language folder")
        << QStringList({ "config/useraccounts.json", "config/devicenet.json", "logconfig/log4qt.conf",
                         "data/casedict.db", "language" })
        << false << QStringList("language/") << true << true;
    // The copy source is the incomplete folder itself, so the text advises building or installing
    // again instead of copying.
    QTest::newRow("the executable's own folder incomplete")
        << QStringList({ "config/useraccounts.json", "logconfig/log4qt.conf", "language/" }) << true
        << QStringList({ "config/devicenet.json", "data/casedict.db" }) << false << false;
}

// What the warning at start names, and where it sends the user for the copies.
void TstProgramEntry::missingFilesAreNamed()
{
    QFETCH(QStringList, present);
    QFETCH(bool, ownFolder);
    QFETCH(QStringList, missing);
    QFETCH(bool, copyHint);
    QFETCH(bool, english);
    // The text's first part is in the language set here, language 0. The English part is appended
    // only in rows whose folder has no language/, the two rows with english true.
    UxAppLanguage::instance()->setLanguage(0);

    // The executable's folder: the build's, which has every delivered file.
    const QString delivered = QStringLiteral(DELIVERED_DIR);
    // The copies come from here, so the delivered folder must be complete itself.
    QVERIFY(ProgramEntry::missingFiles(delivered).isEmpty());
    QTemporaryDir scratch;
    const QString folder = scratch.filePath(QStringLiteral("app"));
    for (const QString &name : ProgramEntry::deliveredFiles()) {
        // A file is skipped unless the row lists it or the row is exactly "*".
        if (!present.contains(name) && present != QStringList("*"))
            continue;
        const QString target = QDir(folder).filePath(name);
        QVERIFY(QDir().mkpath(QFileInfo(target).path()));
        // A delivered folder gets one .qm file named "file"; a folder holding any file counts as
        // present.
        if (name.endsWith(QLatin1Char('/')))
            QVERIFY(QFile::copy(QDir(delivered).filePath(QStringLiteral("language/corvane_en.qm")),
                                target + QStringLiteral("file")));
        else
            QVERIFY(QFile::copy(QDir(delivered).filePath(name), target));
    }
    // "language" without the slash is not a delivered name, so the loop never copies for it. This
    // creates the folder empty, which must still be reported as "language/".
    if (present.contains(QStringLiteral("language")))
        QVERIFY(QDir().mkpath(QDir(folder).filePath(QStringLiteral("language"))));

    // The missing names come in deliveredFiles' order, not in the order the row lists them.
    QCOMPARE(ProgramEntry::missingFiles(folder), missing);
    // The second argument is where copies can come from. Passing the folder itself stands for the
    // executable's own folder, which selects the build-or-install advice.
    const QString text = ProgramEntry::missingFilesText(folder, ownFolder ? folder : delivered);
    if (missing.isEmpty()) {
        QVERIFY(text.isEmpty());
        return;
    }
    // Each missing name is indented by four spaces and ends with a newline; for example "
    // language/\n".
    QString list;
    for (const QString &name : missing)
        list += QStringLiteral("    ") + name + QLatin1Char('\n');
    const QString chinese = QStringLiteral("程序目录“%1”缺少程序所需的文件：\n").arg(folder) + list
                            + QStringLiteral("没有它们，界面语言、操作日志、登录、网络设备和病例字典可能无法使用。\n")
                            + (copyHint ? QStringLiteral("请从“%1”复制这些文件，然后重新启动。").arg(delivered)
                                        : QStringLiteral("请重新构建或安装程序。"));
    // Without the folder's translations, the English from beside the program.
    const QString inEnglish =
        QStringLiteral("\n\nThe program folder \"%1\" lacks files that the program needs:\n").arg(folder) + list
        + QStringLiteral("Without them the interface languages, the operation log, logging in, the network devices and "
                         "the statement dictionary may not work.\nCopy these files from \"%1\", then start the program again.")
              .arg(delivered);
    // Rows without the folder's translations expect the Chinese text followed by the English one.
    QCOMPARE(text, english ? chinese + inEnglish : chinese);
}

// A start in a fresh, empty folder (VELTRIN_APP_DIR) says in a box what the
// folder lacks, and goes on to the login window.
void TstProgramEntry::startInAnEmptyFolderSaysWhatIsMissing()
{
    TempAppDir empty;
    auto *controller = new EcgUser(this);
    UxSingleInstance instance(UxSingleInstance::defaultKey());
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(".")));
    // Missing files do not stop the start: it returns true after the warning.
    QVERIFY(ProgramEntry::start(controller, &instance));
    const QList<UxHintRecord> &records = UxHintWindow::instance()->testRecords();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.at(0).title, QStringLiteral("Meridel软件"));
    QCOMPARE(records.at(0).iconType, int(UxMessageBox::Warning));
    // The box's text names the empty folder.
    QVERIFY2(records.at(0).text.startsWith(QStringLiteral("\n程序目录“%1”缺少程序所需的文件：\n").arg(empty.path())),
             qPrintable(records.at(0).text));
    // Every delivered file appears in it as its own indented line.
    for (const QString &name : ProgramEntry::deliveredFiles())
        QVERIFY2(records.at(0).text.contains(QStringLiteral("    ") + name + QLatin1Char('\n')), qPrintable(name));
    const QList<UserLogin *> logins = visibleWindows<UserLogin>();
    QCOMPARE(logins.size(), 1);
    // Closing the login window ends this start; the quit handler only counts it.
    logins.at(0)->close();
    flushDeletes();
}

VELTRIN_TEST_MAIN(TstProgramEntry)
#include "tst_programentry.moc"
