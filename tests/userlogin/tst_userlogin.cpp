/*
 * Drives the login window against a real user database in a temporary program directory, one fresh
 * environment per test function created in init and deleted in cleanup. Each test finds the
 * window's widgets by object name, fills and clicks them, waits through checked() for the password
 * check that runs on its own thread, and then lets pending deletions run so that a window which
 * closed itself reads as null. Warnings are not shown but recorded by the hint window in test mode
 * and read back through boxTexts(). Results are checked on the signals, the session singleton,
 * userlogin.json and the operation log, and cleanup scans the file for every password in
 * m_secrets.
 */
#include "userlogin.h"

#include "ecgsession.h"
#include "usermgrlib.h"
#include "usermgroperate.h"
#include "usermgrtestenv.h"
#include "uxapplanguage.h"
#include "uxhintwindow.h"
#include "uxlog4qt.h"
#include "operationlog.h"
#include "widgettest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>
#include "veltrintest.h"

namespace {

// Waits for the window's password check, which runs on a thread of its own.
bool checked(const QPointer<UserLogin> &w)
{
    // qWaitFor keeps the event loop running while it polls. The wait ends as soon as the window is
    // gone, since the QPointer turns null when a window closed after a login is deleted, or when
    // its check is over. It returns false after 20000 ms, so a check that hangs fails the caller's
    // QVERIFY instead of blocking.
    return QTest::qWaitFor([&w] { return w.isNull() || !w->isChecking(); }, 20000);
}

} // namespace

// The login window against a real user database in a temporary program
// directory: the login flow, the language list, the remembered login by
// token, and what reaches userlogin.json.
class TstUserLogin : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function, and every row of a data-driven one, so no
    // user, token or file carries over.
    void init();
    // The file is scanned before the environment is deleted, and after the pending deletions, so
    // that whatever a closing window wrote is included.
    void cleanup();
    void loginFlow_data();
    void loginFlow();
    void languageList_data();
    void languageList();
    void languageChangeWritesNoSecret();
    void listShowsTheScreenLanguage();
    void rememberedLoginLocksAndUnlocks();
    void untickingRevokes();
    void automaticLoginOnShow();
    void staleTokenAsksForThePassword();
    void backgroundAndShadow();
    void cancelFadesOutWithoutSignal();
    void eyeButtonToggles();

private:
    // zhangsan's seeded password. Other rows also send it under unknown names, so the refusal
    // there comes from the name and not the password.
    static QString zhangPassword() { return QStringLiteral("zhang-Pw1"); }
    void seedUsers();
    void writeFile(const QJsonObject &login);
    QJsonObject readFile() const;
    QByteArray fileText() const;
    // Every secret a test typed: none may be in the file, in any form.
    void verifyNoSecretInFile() const;
    static QStringList boxTexts();

    // Owned here: created in init and deleted in cleanup. Its path() is where operationLogLines
    // reads the log.
    UserMgrTestEnv *m_env = nullptr;
    // Each password a test may type. A test that sets a new password appends it, so cleanup's scan
    // covers that password as well.
    QStringList m_secrets;
};

void TstUserLogin::init()
{
    m_env = new UserMgrTestEnv;
    // The operation log of this test's program directory.
    UxLog4Qt::instance()->init(QStringLiteral(VELTRIN_BIN_DIR "/logconfig/log4qt.conf"));
    UxLog4Qt::instance()->reopen();
    // Reset on each run so that a password appended by one test does not stay in the list for the
    // next.
    m_secrets = QStringList{zhangPassword(), UserMgrTestEnv::adminPassword(), UserMgrTestEnv::superAdminPassword(),
                 QStringLiteral("lisi-Pw2")};
    // In test mode the hint window's texts become records instead of boxes. Clearing them lets
    // boxTexts() compare only the warnings of the current test.
    UxHintWindow::instance()->setTestMode(true);
    UxHintWindow::instance()->clearTestRecords();
    // The session is a singleton. Emptying its user lets loginFlow tell whether a row filled it.
    EcgSession::instance()->setLoginUser(QString());
}

void TstUserLogin::cleanup()
{
    flushDeletes();
    verifyNoSecretInFile();
    delete m_env;
    m_env = nullptr;
}

void TstUserLogin::seedUsers()
{
    // checkUserInfoTable must not return a negative value before users can be inserted.
    openUserMgrDb();
    QVERIFY(UserMgrOperate::checkUserInfoTable() >= 0);
    QVERIFY(UserMgrOperate::insertUserInfo(UserMgrTestEnv::user(QStringLiteral("zhangsan"), zhangPassword(),
                                                                QStringLiteral("张三"))));
    // lisi is seeded with the trailing 0, and loginFlow expects lisi to be refused as a frozen
    // user.
    QVERIFY(UserMgrOperate::insertUserInfo(UserMgrTestEnv::user(QStringLiteral("lisi"), QStringLiteral("lisi-Pw2"),
                                                                QString(), 0)));
}

void TstUserLogin::writeFile(const QJsonObject &login)
{
    QFile file(UserLogin::configFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The whole file is replaced by one object under "UserLogin", the key readFile unwraps. A test
    // can therefore set exactly the remembered fields it needs, and leave the rest out.
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("UserLogin"), login}}).toJson());
}

QByteArray TstUserLogin::fileText() const
{
    QFile file(UserLogin::configFile());
    // A missing file gives an empty array, which readFile turns into an empty object and
    // verifyNoSecretInFile treats as nothing to scan.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonObject TstUserLogin::readFile() const
{
    return QJsonDocument::fromJson(fileText()).object().value(QStringLiteral("UserLogin")).toObject();
}

void TstUserLogin::verifyNoSecretInFile() const
{
    const QByteArray text = fileText();
    // Tests that never write the file have nothing to scan.
    if (text.isEmpty())
        return;
    // Not even a "Password" key may appear, whatever its value.
    QVERIFY(!text.contains("\"Password\""));
    for (const QString &secret : m_secrets) {
        const QByteArray clear = secret.toUtf8();
        QVERIFY2(!text.contains(clear), "clear password in userlogin.json");
        QVERIFY2(!text.contains(clear.toBase64()), "Base64 password in userlogin.json");
        // Example: "lisi-Pw2" is 8 bytes, so its Base64 ends in one "=". This check catches a copy
        // written without that padding, which the line above would miss.
        QVERIFY2(!text.contains(clear.toBase64(QByteArray::OmitTrailingEquals)), "Base64 password in userlogin.json");
    }
}

QStringList TstUserLogin::boxTexts()
{
    QStringList texts;
    // Texts are in the order the hint window recorded them, so a comparison also fails on an extra
    // or repeated warning.
    for (const UxHintRecord &r : UxHintWindow::instance()->testRecords())
        texts << r.text;
    return texts;
}

void TstUserLogin::loginFlow_data()
{
    QTest::addColumn<bool>("seed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");  // the warning, or empty
    QTest::addColumn<QString>("loggedIn"); // sigLoginOperate's name, or empty
    QTest::addColumn<bool>("sessionFilled");
    QTest::addColumn<bool>("fileWritten");
    QTest::addColumn<QString>("errorLine"); // the operation log's ERROR line, or empty

    const QString super = UserMgrTestEnv::superAdminPassword();
    const QString admin = UserMgrTestEnv::adminPassword();
    const QString wrong = QStringLiteral("登录名或是密码错误！");
    // The name "  " counts as empty once trimmed, so the empty-name warning comes first even with
    // a password filled in.
    QTest::newRow("empty name") << true << "  " << "x1" << "请输入登录名！" << "" << false << false << "";
    QTest::newRow("empty password") << true << "zhangsan" << " " << "请输入密码！" << "" << false << false << "";
    // With seed false no database exists. The super-administrator still logs in, but neither the
    // session nor the file is filled, and the test checks that no database file was created.
    QTest::newRow("super-administrator without a database") << false << "superadmin" << super << "" << "superadmin" << false << false << "";
    // The super-administrator name is still checked against the password when a database exists. A
    // wrong password gives the usual warning and an ERROR line under that name.
    QTest::newRow("super-administrator, wrong password") << true << "superadmin" << admin << wrong << "" << false << false << "【登录】“superadmin”登录名或密码错误：失败";
    QTest::newRow("wrong password") << true << "zhangsan" << "zhang-Pw2" << wrong << "" << false << false << "【登录】“zhangsan”登录名或密码错误：失败";
    QTest::newRow("unknown user") << true << "wangwu" << zhangPassword() << wrong << "" << false << false << "【登录】“wangwu”登录名或密码错误：失败";
    // The administrator logs in with a signal and a filled session, but no userlogin.json is
    // written.
    QTest::newRow("administrator") << true << "admin" << admin << "" << "admin" << true << false << "";
    // Surrounding blanks of the name and the password are trimmed before the check. Only this
    // ordinary-user login writes the file.
    QTest::newRow("ordinary user, blanks trimmed") << true << " zhangsan " << zhangPassword() + " " << "" << "zhangsan" << true << true << "";
    QTest::newRow("frozen user") << true << "lisi" << "lisi-Pw2" << "【lisi】用户已被冻结，不允许登录！" << "" << false << false << "【登录】“lisi”用户已被冻结：失败";
    // A "|" in the tried name cannot add a field to the line.
    QTest::newRow("name with a field separator") << true << "wang|wu" << zhangPassword() << wrong << "" << false << false << "【登录】“wang｜wu”登录名或密码错误：失败";
}

void TstUserLogin::loginFlow()
{
    QFETCH(bool, seed);
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, message);
    QFETCH(QString, loggedIn);
    QFETCH(bool, sessionFilled);
    QFETCH(bool, fileWritten);
    QFETCH(QString, errorLine);
    if (seed)
        seedUsers();
    // Closes the connection that seedUsers opened, so the window always starts from a closed
    // database, in seeded and unseeded rows alike.
    UserMgrDb::instance()->close();

    // The user of the lines so far: the one logged in before (logged out).
    const QString previous = QStringLiteral("zhaoliu");
    UxLog4Qt::instance()->setUser(previous);
    QPointer<UserLogin> w = new UserLogin;
    // The name field starts empty, because no userlogin.json exists yet in this test.
    QCOMPARE(part<QLineEdit>(w, "pledit_username")->text(), QString());
    QSignalSpy login(w.data(), &UserLogin::sigLoginOperate);
    part<QLineEdit>(w, "pledit_username")->setText(name);
    part<QLineEdit>(w, "pledit_password")->setText(password);
    part<QPushButton>(w, "pbtn_login")->click();
    QVERIFY(checked(w));
    flushDeletes();

    QCOMPARE(boxTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(login.count(), loggedIn.isEmpty() ? 0 : 1);
    if (!loggedIn.isEmpty())
        QCOMPARE(login.at(0).at(0).toString(), loggedIn);
    // The window closes after a login and stays open with its input otherwise.
    QCOMPARE(w.isNull(), !loggedIn.isEmpty());
    if (w)
        QCOMPARE(part<QLineEdit>(w, "pledit_password")->text(), password);

    EcgSession *session = EcgSession::instance();
    // Only the administrator and ordinary-user rows fill the session. The superadmin row emits the
    // signal but leaves the session user empty.
    QCOMPARE(session->getLoginUser(), sessionFilled ? loggedIn : QString());
    if (sessionFilled)
        QCOMPARE(session->getLoginUserInfo().value(QStringLiteral("username")), loggedIn);
    QCOMPARE(QFileInfo::exists(UserLogin::configFile()), fileWritten);
    if (fileWritten)
        QCOMPARE(readFile().value(QStringLiteral("UserName")).toString(), loggedIn);
    if (!seed)
        QVERIFY(!QFileInfo::exists(userMgrDbPath()));
    // Deleting a null QPointer deletes nothing, so this holds for rows where the window already
    // closed.
    delete w;

    // A refused log-in is an ERROR line filed under the login name tried
    // (the user field, which the viewer's filter shows), not under the user
    // before; later lines are still that user's. No line holds the password.
    const QStringList errors = operationLogLines(m_env->path(), QStringLiteral("ERROR"));
    QCOMPARE(errors.size(), errorLine.isEmpty() ? 0 : 1);
    if (!errorLine.isEmpty()) {
        // Splitting on '|' must yield exactly the user field and the message. For "wang|wu" that
        // holds only because the name was neutralised to "wang｜wu".
        const QStringList fields = errors.first().split(QLatin1Char('|'));
        QCOMPARE(fields.size(), 2);
        // The user field holds the trimmed name as neutralised by UxLog4Qt, not the previous user.
        QCOMPARE(fields.at(0), UxLog4Qt::neutralise(name.trimmed()));
        QCOMPARE(fields.at(1), errorLine);
        QCOMPARE(UxLog4Qt::instance()->user(), previous);
    }
    const QString log = operationLogLines(m_env->path()).join(QLatin1Char('\n'));
    // A blank password is skipped, since every log contains the empty string.
    if (!password.trimmed().isEmpty())
        QVERIFY2(!log.contains(password.trimmed()), qPrintable(log));
}

void TstUserLogin::languageList_data()
{
    QTest::addColumn<int>("remembered");
    QTest::addColumn<QString>("selected");
    // Before any interface language is set, the remembered login's is shown.
    QTest::newRow("Chinese") << 0 << "中文";
    // 14 is past the last index, 13 for Croatian, and is read as Chinese.
    QTest::newRow("out of range reads as Chinese") << 14 << "中文";
    QTest::newRow("English") << 1 << "English";
    QTest::newRow("Ukrainian") << 2 << "Українська";
    QTest::newRow("Turkish") << 3 << "Türkçe";
    QTest::newRow("Russian") << 4 << "Русский";
    QTest::newRow("Spanish") << 7 << "Español";
    QTest::newRow("German") << 8 << "Deutsch";
    QTest::newRow("Croatian") << 13 << "Hrvatski";
}

// The list offers every language of the program by its own name.
void TstUserLogin::languageList()
{
    QFETCH(int, remembered);
    // Only the language is remembered, so the list's selection comes from the file alone.
    writeFile({{QStringLiteral("Language"), remembered}});
    auto *w = new UserLogin;
    QComboBox *combo = part<QComboBox>(w, "pcbbox_language");
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries << combo->itemText(i);
    // The order fixes each language's index: Chinese 0, Spanish 7, German 8, Croatian 13, matching
    // the rows above.
    QCOMPARE(entries, QStringList({"中文", "English", "Українська", "Türkçe", "Русский", "Français", "Português",
                                   "Español", "Deutsch", "Italiano", "Polski", "Română", "Български", "Hrvatski"}));
    // QTEST compares against the "selected" column of the current row.
    QTEST(combo->currentText(), "selected");
    delete w;

    // languageIndex maps each position below LanguageCount to itself. Both -1 and LanguageCount
    // fall back to 0.
    for (int position = 0; position < UxAppLanguage::LanguageCount; ++position)
        QCOMPARE(UserLogin::languageIndex(position), position);
    QCOMPARE(UserLogin::languageIndex(-1), 0);
    QCOMPARE(UserLogin::languageIndex(UxAppLanguage::LanguageCount), 0);
}

void TstUserLogin::languageChangeWritesNoSecret()
{
    seedUsers();
    writeFile({{QStringLiteral("Language"), 4}});
    QPointer<UserLogin> w = new UserLogin;
    QSignalSpy changed(w.data(), &UserLogin::sigLanguageChanged);
    QSignalSpy login(w.data(), &UserLogin::sigLoginOperate);
    part<QLineEdit>(w, "pledit_username")->setText(QStringLiteral("zhangsan"));
    part<QLineEdit>(w, "pledit_password")->setText(zhangPassword());
    part<QCheckBox>(w, "pchbox_keeppassword")->setChecked(true);
    // Choosing index 7 (Spanish) is what closes the window and emits the change. No login button
    // is clicked.
    part<QComboBox>(w, "pcbbox_language")->setCurrentIndex(7);
    flushDeletes();

    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 7);
    QCOMPARE(login.count(), 0);
    // A language change closes the window without a login, as the empty sigLoginOperate spy shows.
    QVERIFY(w.isNull());
    const QJsonObject file = readFile();
    QCOMPARE(file.value(QStringLiteral("Language")).toInt(), 7);
    QCOMPARE(file.value(QStringLiteral("UserName")).toString(), QStringLiteral("zhangsan"));
    // The ticked box and the name are kept. Cleanup's scan proves the typed password was not.
    QCOMPARE(file.value(QStringLiteral("KeepPassword")).toInt(), 1);
    // No login proved the password: nothing is remembered for it.
    QCOMPARE(file.value(QStringLiteral("Token")).toString(), QString());
}

// The screen in Russian while the remembered login says French: the list
// shows Russian, and choosing French switches to French.
void TstUserLogin::listShowsTheScreenLanguage()
{
    writeFile({{QStringLiteral("Language"), 5}});
    // The interface language, Russian (4), wins over the remembered French (5) for the list's
    // selection.
    UxAppLanguage::instance()->setLanguage(4);
    QPointer<UserLogin> w = new UserLogin;
    QSignalSpy changed(w.data(), &UserLogin::sigLanguageChanged);
    QComboBox *combo = part<QComboBox>(w, "pcbbox_language");
    QCOMPARE(combo->currentText(), QStringLiteral("Русский"));
    combo->setCurrentIndex(combo->findText(QStringLiteral("Français")));
    flushDeletes();
    // Reset to Chinese before the comparisons, which return early on failure, so later tests still
    // find the Chinese warnings they compare.
    UxAppLanguage::instance()->setLanguage(0);
    QCOMPARE(changed.count(), 1);
    // The signal carries the language index, 5 for French, not the entry's text.
    QCOMPARE(changed.at(0).at(0).toInt(), 5);
}

void TstUserLogin::rememberedLoginLocksAndUnlocks()
{
    seedUsers();
    // A login with the box ticked remembers a token.
    QPointer<UserLogin> w = new UserLogin;
    part<QLineEdit>(w, "pledit_username")->setText(QStringLiteral("zhangsan"));
    part<QLineEdit>(w, "pledit_password")->setText(zhangPassword());
    part<QCheckBox>(w, "pchbox_keeppassword")->setChecked(true);
    part<QPushButton>(w, "pbtn_login")->click();
    // The password is checked beside the event loop, the form held meanwhile.
    QVERIFY(w && w->isChecking());
    QVERIFY(!part<QPushButton>(w, "pbtn_login")->isEnabled());
    QVERIFY(!part<QLineEdit>(w, "pledit_password")->isEnabled());
    QVERIFY(checked(w));
    flushDeletes();
    QVERIFY(w.isNull());
    const QString first = readFile().value(QStringLiteral("Token")).toString();
    QVERIFY(!first.isEmpty());
    // The token written to the file is accepted by the database for zhangsan.
    QCOMPARE(userTokenLoginCheck(QStringLiteral("zhangsan"), first), int(UserLoginAllowed));

    // The next window shows the login locked and logs in without a password.
    w = new UserLogin;
    QLineEdit *password = part<QLineEdit>(w, "pledit_password");
    QVERIFY(!password->isEnabled());
    QVERIFY(w->isPasswordLocked());
    // While locked, the password field is not empty, though nothing was typed into this window.
    QVERIFY(!password->text().isEmpty());
    QVERIFY(part<QCheckBox>(w, "pchbox_keeppassword")->isChecked());
    QSignalSpy login(w.data(), &UserLogin::sigLoginOperate);
    // The login succeeds with the remembered token alone.
    part<QPushButton>(w, "pbtn_login")->click();
    QVERIFY(checked(w));
    flushDeletes();
    QCOMPARE(login.count(), 1);
    QCOMPARE(EcgSession::instance()->getLoginUser(), QStringLiteral("zhangsan"));
    // Each login renews the token; the old one no longer logs in.
    const QString second = readFile().value(QStringLiteral("Token")).toString();
    QVERIFY(!second.isEmpty() && second != first);
    // The first token is refused after renewal, so a copied file cannot log in twice.
    QCOMPARE(userTokenLoginCheck(QStringLiteral("zhangsan"), first), int(UserLoginRefused));

    // One keystroke in the name field frees and empties the password field.
    w = new UserLogin;
    password = part<QLineEdit>(w, "pledit_password");
    // A real keystroke, not setText, is what unlocks: the field becomes enabled and empty.
    QTest::keyClick(part<QLineEdit>(w, "pledit_username"), Qt::Key_X);
    QVERIFY(password->isEnabled());
    QCOMPARE(password->text(), QString());
    QVERIFY(!w->isPasswordLocked());
    part<QLineEdit>(w, "pledit_username")->setText(QStringLiteral("zhangsan"));
    part<QPushButton>(w, "pbtn_login")->click();
    QVERIFY(checked(w));
    // With the lock gone and the field empty, the login asks for a password instead of using the
    // token.
    QCOMPARE(boxTexts(), QStringList{QStringLiteral("请输入密码！")});
    // The refused window stays open and must be deleted here.
    delete w;
}

void TstUserLogin::untickingRevokes()
{
    seedUsers();
    const QString token = issueLoginToken(QStringLiteral("zhangsan"));
    writeFile({{QStringLiteral("UserName"), QStringLiteral("zhangsan")}, {QStringLiteral("Token"), token},
               {QStringLiteral("KeepPassword"), 1}});
    QPointer<UserLogin> w = new UserLogin;
    // Unticking happens before the click, and the token login still succeeds, as w turning null
    // shows.
    part<QCheckBox>(w, "pchbox_keeppassword")->setChecked(false);
    part<QPushButton>(w, "pbtn_login")->click();
    QVERIFY(checked(w));
    flushDeletes();
    QVERIFY(w.isNull());
    const QJsonObject file = readFile();
    QCOMPARE(file.value(QStringLiteral("KeepPassword")).toInt(), 0);
    QCOMPARE(file.value(QStringLiteral("Token")).toString(), QString());
    // Unticking empties the file's token and also makes the database refuse it.
    QCOMPARE(userTokenLoginCheck(QStringLiteral("zhangsan"), token), int(UserLoginRefused));
}

void TstUserLogin::automaticLoginOnShow()
{
    seedUsers();
    const QString token = issueLoginToken(QStringLiteral("zhangsan"));
    writeFile({{QStringLiteral("UserName"), QStringLiteral("zhangsan")}, {QStringLiteral("Token"), token},
               {QStringLiteral("AutoLogin"), 1}});
    QPointer<UserLogin> w = new UserLogin;
    QSignalSpy login(w.data(), &UserLogin::sigLoginOperate);
    // Construction alone never logs in. The automatic login waits for show().
    QCOMPARE(login.count(), 0); // nothing happens before the show
    w->show();
    flushDeletes();
    QCOMPARE(login.count(), 1);
    QCOMPARE(login.at(0).at(0).toString(), QStringLiteral("zhangsan"));
    QVERIFY(w.isNull());
    // Automatic login stays on as long as it succeeds.
    QCOMPARE(readFile().value(QStringLiteral("AutoLogin")).toInt(), 1);
    // The token is renewed, not cleared, so the next show can log in again.
    QVERIFY(!readFile().value(QStringLiteral("Token")).toString().isEmpty());

    // Without a remembered name the show asks for one.
    writeFile({{QStringLiteral("AutoLogin"), 1}});
    w = new UserLogin;
    w->show();
    QCOMPARE(boxTexts(), QStringList{QStringLiteral("请输入登录名！")});
    // The window stays open after the warning and must be deleted here.
    delete w;
}

void TstUserLogin::staleTokenAsksForThePassword()
{
    seedUsers();
    const QString token = issueLoginToken(QStringLiteral("zhangsan"));
    const QJsonObject remembered{{QStringLiteral("UserName"), QStringLiteral("zhangsan")},
                                 {QStringLiteral("Token"), token}, {QStringLiteral("AutoLogin"), 1},
                                 {QStringLiteral("KeepPassword"), 1}};
    writeFile(remembered);
    // The password changes elsewhere after the token was remembered.
    QMap<QString, QString> info;
    // Changing the stored password afterwards is what makes the remembered token stale.
    QVERIFY(getLoginUserInfo(QStringLiteral("zhangsan"), info));
    info.insert(QStringLiteral("password"), QStringLiteral("zhang-New2"));
    // Added before the update, so cleanup also scans the file for the new password.
    m_secrets << QStringLiteral("zhang-New2");
    QVERIFY(updateLoginUserInfo(info));
    // Snapshot of the file, compared after the failed automatic login to prove nothing was
    // written.
    const QByteArray before = fileText();

    QPointer<UserLogin> w = new UserLogin;
    QSignalSpy login(w.data(), &UserLogin::sigLoginOperate);
    w->show();
    flushDeletes();
    QCOMPARE(login.count(), 0);
    // The stale token is refused with the same warning as a wrong password.
    QCOMPARE(boxTexts(), QStringList{QStringLiteral("登录名或是密码错误！")});
    QVERIFY(!w.isNull());
    QLineEdit *password = part<QLineEdit>(w, "pledit_password");
    QVERIFY(password->isEnabled());
    // The window unlocks and empties the password field, so the user can type the new one.
    QCOMPARE(password->text(), QString());
    QCOMPARE(fileText(), before); // a failed login writes nothing

    // The new password logs in and remembers a new token.
    QTest::keyClicks(password, QStringLiteral("zhang-New2"));
    part<QPushButton>(w, "pbtn_login")->click();
    QVERIFY(checked(w));
    flushDeletes();
    QCOMPARE(login.count(), 1);
    const QString renewed = readFile().value(QStringLiteral("Token")).toString();
    // The new token is stored and accepted, replacing the stale one.
    QCOMPARE(userTokenLoginCheck(QStringLiteral("zhangsan"), renewed), int(UserLoginAllowed));
}

void TstUserLogin::backgroundAndShadow()
{
    auto *w = new UserLogin;
    QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
    // The height is odd, so the split point in the comment below follows from h / 2 rounding down.
    w->resize(1024, 769);
    w->show();
    // The upper half (rounded down) is blue, the rest white: 769 rows give
    // 384 blue ones.
    const QImage background = w->palette().brush(QPalette::Window).texture().toImage();
    const int h = w->height();
    // The background is a texture of exactly the window's size, drawn at resize or show.
    QCOMPARE(background.size(), w->size());
    QCOMPARE(QColor(background.pixel(10, h / 2 - 1)), QColor(QStringLiteral("#4a7ac4")));
    QCOMPARE(QColor(background.pixel(10, h / 2)), QColor(QStringLiteral("#ffffff")));
    QCOMPARE(QColor(background.pixel(10, h - 1)), QColor(QStringLiteral("#ffffff")));
    // The shadow sits on the "widget_login" child, not on the window.
    auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(part<QWidget>(w, "widget_login")->graphicsEffect());
    QVERIFY(shadow);
    QCOMPARE(shadow->offset(), QPointF(0, 30));
    QCOMPARE(shadow->blurRadius(), 50.0);
    // label_2 and the automatic-login box exist in the form but are hidden.
    QVERIFY(!part<QLabel>(w, "label_2")->isVisible());
    QVERIFY(!part<QCheckBox>(w, "pchbox_autologin")->isVisible());
    delete w;
}

void TstUserLogin::cancelFadesOutWithoutSignal()
{
    QPointer<UserLogin> w = new UserLogin;
    QSignalSpy login(w.data(), &UserLogin::sigLoginOperate);
    QSignalSpy changed(w.data(), &UserLogin::sigLanguageChanged);
    w->show();
    // Cancel starts a fade-out instead of closing at once.
    part<QPushButton>(w, "pbtn_cancel")->click();
    auto *fade = w->findChild<QPropertyAnimation *>();
    QVERIFY(fade);
    QCOMPARE(fade->propertyName(), QByteArray("windowOpacity"));
    QCOMPARE(fade->duration(), UserLogin::FadeOutMs);
    // Jumping to the end finishes the animation, whose end closes the window. WA_DeleteOnClose
    // then deletes it once the pending deletions run.
    fade->setCurrentTime(fade->duration()); // the end of the fade closes the window
    flushDeletes();
    QVERIFY(w.isNull());
    // Cancelling emits neither a login nor a language change.
    QCOMPARE(login.count() + changed.count(), 0);
}

void TstUserLogin::eyeButtonToggles()
{
    auto *w = new UserLogin;
    QLineEdit *password = part<QLineEdit>(w, "pledit_password");
    // The eye button is a child of the password field, found by its object name.
    auto *eye = password->findChild<QToolButton *>(QStringLiteral("ptbtn_password"));
    QVERIFY(eye);
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    eye->click();
    QCOMPARE(password->echoMode(), QLineEdit::Normal);
    // While the password is shown, the tooltip offers to hide it. After the second click it offers
    // to show it again.
    QCOMPARE(eye->toolTip(), QStringLiteral("隐藏密码"));
    eye->click();
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    QCOMPARE(eye->toolTip(), QStringLiteral("显示密码"));
    delete w;
}

VELTRIN_TEST_MAIN(TstUserLogin)
#include "tst_userlogin.moc"
