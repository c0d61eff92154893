/*
 * The constructor reads userlogin.json into m_config, and initUi fills the form from it: name,
 * ticked boxes, locked password field and language list. Each show runs autoLoginProcess, which
 * may log in at once with the remembered token. userLogin takes one of two paths. A typed password
 * is checked on a worker thread and handed to passwordChecked on the GUI thread. A locked field is
 * checked by token right away. Both paths pass through loginCheck, which logs and warns on failure
 * or writes the remembered record; updateUserInfo then fills EcgSession before sigLoginOperate and
 * close. m_tokenLogin, set by lockPassword and cleared by unlockPassword or by editing, picks the
 * path and decides whether writeConfig keeps a token.
 */
#include "userlogin.h"
#include "ui_userlogin.h"

#include "ecgsession.h"
#include "usermgrlib.h"
#include "usermgroperate.h"
#include "uxabout.h"
#include "uxapplanguage.h"
#include "uxcombobox.h"
#include "uxapppath.h"
#include "uxdiag.h"
#include "uxhintwindow.h"
#include "uxlog4qt.h"
#include "uxmessagebox.h"
#include "uxplot.h"
#include "uxqtcommon.h"
#include "usermgrdb.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QShowEvent>
#include <QThread>

#include <memory>

// Letters, digits, "." and "-", beginning with a letter or digit.
static const char InputPattern[] = "[a-zA-Z0-9][a-zA-Z0-9.-]+$";
// What the locked password field shows for a remembered login: a fixed mask,
// since no password is remembered.
static const char LockedMask[] = "********";

// A relative path, so the logo is looked up from the working directory.
static const char LogoFile[] = "logo/logo.png";
// TopColor paints the upper half of the background; BottomColor paints the lower half and the
// login panel.
static const char TopColor[] = "#4a7ac4";
static const char BottomColor[] = "#ffffff";

// The eye button's three state images while the password is hidden, so the button offers to show
// it; hideImages serves while the password is shown.
static QStringList showImages()
{
    return {QStringLiteral(":/uxcustom/images/password/show.png"),
            QStringLiteral(":/uxcustom/images/password/show_hover.png"),
            QStringLiteral(":/uxcustom/images/password/show_select.png")};
}

static QStringList hideImages()
{
    return {QStringLiteral(":/uxcustom/images/password/hide.png"),
            QStringLiteral(":/uxcustom/images/password/hide_hover.png"),
            QStringLiteral(":/uxcustom/images/password/hide_select.png")};
}

// m_validator stays null until initUi creates it.
UserLogin::UserLogin(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::UserLogin)
    , m_validator(nullptr)
{
    ui->setupUi(this);
    readConfig(); // a missing or broken file leaves the defaults
    // initUi needs m_config already read, since it fills the name field, the boxes and the
    // language list from it.
    initUi();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Every close() after a login or a language change deletes the dialog. A running password
    // check therefore has to be waited for in the destructor.
    setAttribute(Qt::WA_DeleteOnClose);
}

UserLogin::~UserLogin()
{
    UX_DIAG() << "~UserLogin";
    // A QThread must not be destroyed while it runs, so the destructor blocks until the check
    // ends; its result is then not acted on.
    if (m_checkThread) {
        m_checkThread->wait();
        delete m_checkThread;
    }
    delete ui;
}

QString UserLogin::configPath()
{
    return UxAppPath::configDir();
}

QString UserLogin::configFile()
{
    // For example, the result is "<configDir>/userlogin.json".
    return QStringLiteral("%1/%2").arg(configPath(), QStringLiteral("userlogin.json"));
}

bool UserLogin::readConfig()
{
    return m_config.read(configFile());
}

void UserLogin::initFont()
{
    QFont title = font();
    title.setPointSize(14);
    title.setBold(true);
    ui->label_title->setFont(title);
    QFont sign = font();
    sign.setPointSize(21);
    sign.setWeight(QFont::Normal);
    ui->label_1->setFont(sign);
    ui->label_2->setFont(sign);
    QFont copyright = font();
    copyright.setWeight(QFont::Normal);
    ui->label_copyright->setFont(copyright);

    // The "custom" property values give the style sheet something to match these widgets by.
    ui->label_line->setProperty("custom", QStringLiteral("title"));
    ui->label_title->setProperty("custom", QStringLiteral("title"));
    ui->label_1->setProperty("custom", QStringLiteral("sign"));
    ui->label_2->setProperty("custom", QStringLiteral("sign"));
    ui->label_copyright->setProperty("custom", QStringLiteral("copyright"));
    ui->pbtn_cancel->setProperty("custom", QStringLiteral("cancel"));
}

void UserLogin::initUi()
{
    initFont();

    // Without a logo file the label is emptied and the line beside it is hidden.
    if (QFile::exists(QString::fromLatin1(LogoFile))) {
        ui->label_logo->setPixmap(QPixmap(QString::fromLatin1(LogoFile)));
        ui->label_logo->setScaledContents(true);
    } else {
        ui->label_logo->setText(QString());
        ui->label_line->hide();
    }

    // Both fields share this validator. "admin.1" matches; a leading "." or "-", a space, or any
    // other character cannot be typed. A single letter is still accepted while typing, because it
    // could grow into a match.
    m_validator = new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(InputPattern)), this);
    ui->pledit_username->setValidator(m_validator);
    ui->pledit_password->setValidator(m_validator);
    ui->pledit_username->setPlaceholderText(tr("请输入登录名"));
    ui->pledit_password->setPlaceholderText(tr("请输入密码"));

    UxQtCommon::lineEditUserName(ui->pledit_username, this);
    UxQtCommon::lineEditPassword(ui->pledit_password, this, SLOT(showPassword()), showImages(),
                                 QStringLiteral("ptbtn_password"), tr("显示密码"));

    ui->pledit_username->setText(m_config.userName);
    // Any change to the name drops a remembered login, since its token belongs to the remembered
    // name.
    connect(ui->pledit_username, &QLineEdit::textChanged, this, &UserLogin::passwordClear);
    // Typing into the field replaces a remembered login with a password.
    connect(ui->pledit_password, &QLineEdit::textEdited, this, [this] { m_tokenLogin = false; });

    // Only a ticked box with a stored token locks and disables the field; a ticked box without a
    // token just shows the tick.
    if (m_config.keepPassword == 1) {
        ui->pchbox_keeppassword->setChecked(true);
        if (!m_config.token.isEmpty()) {
            lockPassword();
            ui->pledit_password->setEnabled(false);
        }
    }

    initLanguage();
    ui->label_copyright->setText(UxAbout::instance()->loginInfo().trimmed());

    connect(ui->pbtn_login, &QPushButton::clicked, this, &UserLogin::userLogin);
    connect(ui->pbtn_cancel, &QPushButton::clicked, this, &UserLogin::closeWindow);
}

// The list's names of the languages, in UxAppLanguage's index order: each
// language as its speakers write it in a list of languages.
static const char *const LanguageListNames[] = {
    "中文", "English", "Українська", "Türkçe", "Русский", "Français", "Português",
    "Español", "Deutsch", "Italiano", "Polski", "Română", "Български", "Hrvatski",
};
// Keeps the table and UxAppLanguage::LanguageCount the same length, so a language index is always
// a valid list position.
static_assert(sizeof(LanguageListNames) / sizeof(LanguageListNames[0]) == UxAppLanguage::LanguageCount,
              "one list name per language");

QStringList UserLogin::languageEntries(int language, int *position)
{
    QStringList entries;
    for (const char *name : LanguageListNames)
        entries << QString::fromUtf8(name);
    *position = languageIndex(language);
    return entries;
}

int UserLogin::languageIndex(int position)
{
    // For example, -1 (an empty list) gives 0, and 3 stays 3.
    return position >= 0 && position < UxAppLanguage::LanguageCount ? position : 0;
}

void UserLogin::initLanguage()
{
    // The list shows the language the screen is in (the remembered login's
    // only before any language was set), so that every other entry switches.
    const int shown = UxAppLanguage::instance()->currentIndex();
    int position = 0;
    const QStringList entries =
        languageEntries(shown >= 0 && shown < UxAppLanguage::LanguageCount ? shown : m_config.language, &position);
    UxComboBox *combo = ui->pcbbox_language;
    combo->clear();
    combo->addItems(entries);
    combo->setCurrentIndex(position);
    // A click on the text opens the list, as on every drop-down.
    combo->setReadOnly(true);
    // Every entry gets left, vertically centred alignment.
    for (int i = 0; i < combo->count(); ++i)
        combo->setItemData(i, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    // Connected only after the list is filled and set. Otherwise filling the empty list would fire
    // updateLanguage, which writes the file and closes the window.
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &UserLogin::updateLanguage);
    UxQtCommon::setComboboxHeight(combo, 24);
}

void UserLogin::lockPassword()
{
    m_tokenLogin = true;
    ui->pledit_password->setText(QString::fromLatin1(LockedMask));
}

void UserLogin::unlockPassword()
{
    m_tokenLogin = false;
    ui->pledit_password->setEnabled(true);
    ui->pledit_password->clear();
}

void UserLogin::setVisible(bool visible)
{
    if (visible)
        UxQtCommon::placeBeforeFirstShow(this);
    QDialog::setVisible(visible);
}

void UserLogin::showEvent(QShowEvent *event)
{
    // Runs on every show, so a remembered automatic login can finish and close the window during
    // its first show.
    autoLoginProcess();
    // With a name already filled in, the cursor starts in the password field.
    if (!ui->pledit_username->text().trimmed().isEmpty())
        ui->pledit_password->setFocus();
    // The background pixmap is sized to the window, so it is painted again on each show and
    // resize.
    updateBackground();
    UxQtCommon::moveToCenter(this);
    event->accept();
}

void UserLogin::resizeEvent(QResizeEvent *event)
{
    updateBackground();
    event->accept();
}

void UserLogin::autoLoginProcess()
{
    // Unticks the box so the form matches the record whenever automatic login is off.
    if (m_config.autoLogin != 1) {
        ui->pchbox_autologin->setChecked(false);
        return;
    }
    // Automatic login goes by the remembered token; without one the
    // password check below asks for the password.
    if (!m_config.token.isEmpty() && !m_tokenLogin)
        lockPassword();
    ui->pchbox_autologin->setChecked(true);
    UX_DIAG() << "自动登录";
    userLogin();
}

void UserLogin::updateBackground()
{
    paintBackground();
    setLoginWidgetStyle(ui->widget_login);
}

void UserLogin::paintBackground()
{
    // For example, a window 400 pixels tall gets the top colour on rows 0–199 and the bottom
    // colour below.
    QPixmap pixmap(size());
    pixmap.fill(QColor(QString::fromLatin1(BottomColor)));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QString::fromLatin1(TopColor)));
    painter.drawRect(0, 0, width(), height() / 2);
    painter.end();
    QPalette palette = this->palette();
    // All colour groups get the pixmap, so the background stays the same when the window is
    // inactive.
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(pixmap));
    setPalette(palette);
    setAutoFillBackground(true);
}

void UserLogin::setLoginWidgetStyle(QWidget *widget)
{
    UxPlot::setBackgroundColor(widget, QColor(QString::fromLatin1(BottomColor)));
    // The shadow falls 30 pixels down with a blur radius of 50. The colour string is in QColor's
    // #AARRGGBB form.
    UxPlot::setDropShadow(widget, QPointF(0, 30), QColor(QStringLiteral("#241f375d")), 50);
}

void UserLogin::showPassword()
{
    QLineEdit *edit = ui->pledit_password;
    // Each click flips the echo mode, and the button's images and tooltip name what the next click
    // will do.
    if (edit->echoMode() == QLineEdit::Normal) {
        UxQtCommon::lineEditUpdateButton(edit, showImages(), QStringLiteral("ptbtn_password"), tr("显示密码"));
        edit->setEchoMode(QLineEdit::Password);
    } else {
        UxQtCommon::lineEditUpdateButton(edit, hideImages(), QStringLiteral("ptbtn_password"), tr("隐藏密码"));
        edit->setEchoMode(QLineEdit::Normal);
    }
}

void UserLogin::passwordClear()
{
    // Unlocks only when the field holds a remembered login or is disabled, so ordinary typing in
    // the name keeps a typed password.
    if (!ui->pledit_password->isEnabled() || m_tokenLogin)
        unlockPassword();
}

void UserLogin::showWarning(const QString &text)
{
    UxHintWindow::instance()->messageBox(QString(), windowTitle(), text, UxMessageBox::Warning, UxMessageBox::Ok);
}

void UserLogin::userLogin()
{
    if (m_checkThread)
        return; // the typed password is being checked
    const QString user = ui->pledit_username->text().trimmed();
    const QString password = ui->pledit_password->text().trimmed();
    if (user.isEmpty()) {
        showWarning(tr("请输入登录名！"));
        return;
    }
    if (password.isEmpty()) {
        showWarning(tr("请输入密码！"));
        return;
    }
    // A typed password returns here; the login finishes later in passwordChecked once the thread
    // ends.
    if (!m_tokenLogin) {
        startPasswordCheck(user, password);
        return;
    }
    // The token check runs right away on the GUI thread; a refused token unlocks the field inside
    // loginCheck.
    if (!loginCheck(user, userTokenLoginCheck(user, m_config.token)))
        return;
    updateUserInfo(user);
    emit sigLoginOperate(user);
    close();
}

void UserLogin::startPasswordCheck(const QString &user, const QString &password)
{
    setChecking(true);
    // The worker writes the result and the finished handler reads it only after the thread has
    // ended, so shared ownership without a lock is enough.
    auto check = std::make_shared<PasswordCheck>();
    m_checkThread = QThread::create([user, password, check] {
        // The built-in super-administrator needs no database.
        check->superAdmin = superAdminLoginCheck(user, password);
        if (!check->superAdmin) {
            check->result = userLoginCheck(user, password);
            UserMgrDb::instance()->close(); // this thread's connection
        }
    });
    // finished is emitted on the worker thread. With this as the context the handler runs on the
    // GUI thread, where it clears m_checkThread so isChecking turns false and userLogin accepts
    // again, and it re-enables the form before the result is acted on.
    connect(m_checkThread, &QThread::finished, this, [this, user, check] {
        m_checkThread->deleteLater();
        m_checkThread = nullptr;
        setChecking(false);
        passwordChecked(user, *check);
    });
    m_checkThread->start();
}

void UserLogin::passwordChecked(const QString &user, const PasswordCheck &check)
{
    // The super-administrator leaves the session and the remembered login
    // as they are.
    if (check.superAdmin) {
        emit sigLoginOperate(user);
        close();
        return;
    }
    if (!loginCheck(user, check.result))
        return;
    updateUserInfo(user);
    emit sigLoginOperate(user);
    close();
}

void UserLogin::setChecking(bool checking)
{
    // The cancel button is left out, so the window can still be closed during a check.
    for (QWidget *w : {static_cast<QWidget *>(ui->pbtn_login), static_cast<QWidget *>(ui->pledit_username),
                       static_cast<QWidget *>(ui->pchbox_keeppassword)})
        w->setEnabled(!checking);
    // The password field is locked while a remembered login shows.
    ui->pledit_password->setEnabled(!checking && !m_tokenLogin);
    setCursor(checking ? Qt::BusyCursor : Qt::ArrowCursor);
}

bool UserLogin::loginCheck(const QString &user, int result)
{
    const bool byToken = m_tokenLogin;
    // A negative result means the name and password, or the token, were refused.
    if (result < 0) {
        if (byToken) {
            // The remembered login is no longer valid: ask for the password.
            unlockPassword();
            ui->pledit_password->setFocus();
        }
        // Filed under the name that was tried, never the password.
        UxLog4Qt::instance()->actionAs(user, tr("【登录】“%1”登录名或密码错误").arg(user), UxLog4Qt::Failed);
        showWarning(tr("登录名或是密码错误！"));
        return false;
    }
    if (result == UserLoginFrozen) {
        UxLog4Qt::instance()->actionAs(user, tr("【登录】“%1”用户已被冻结").arg(user), UxLog4Qt::Failed);
        showWarning(tr("【") + user + tr("】") + tr("用户已被冻结，不允许登录！"));
        return false;
    }
    QString admin;
    QString adminHash;
    // Only the returned name is compared; adminHash is not used here.
    getAdminUser(admin, adminHash);
    // A login under the administrator's name leaves the remembered record and its token untouched.
    if (user != admin)
        writeConfig(true);
    return true;
}

void UserLogin::updateUserInfo(const QString &user)
{
    EcgSession *session = EcgSession::instance();
    QString signInfo;
    if (getUserSignInfo(signInfo)) {
        UX_DIAG() << signInfo;
        session->setUserInfo(signInfo);
    } else {
        UxLog4Qt::instance()->action(tr("获取用户信息"), UxLog4Qt::Failed);
    }
    QMap<QString, QString> info;
    if (getLoginUserInfo(user, info)) {
        UX_DIAG() << info; // the map holds no password
        session->setLoginUserInfo(info);
    } else {
        UxLog4Qt::instance()->action(tr("获取登录用户信息"), UxLog4Qt::Failed);
    }
    // The login user is set even when one of the two lookups above failed; the failure is only
    // logged.
    session->setLoginUser(user);
}

void UserLogin::updateConfigInfo()
{
    m_config.userName = ui->pledit_username->text().trimmed();
    // languageIndex turns an empty list's -1 into 0, so the file never stores an index outside the
    // table.
    m_config.language = languageIndex(ui->pcbbox_language->currentIndex());
    m_config.autoLogin = ui->pchbox_autologin->isChecked() ? 1 : 0;
    m_config.keepPassword = ui->pchbox_keeppassword->isChecked() ? 1 : 0;
}

bool UserLogin::writeConfig(bool loggedIn)
{
    // The old name and token are kept so the steps below can decide which token to revoke.
    const QString oldUser = m_config.userName;
    const QString oldToken = m_config.token;
    updateConfigInfo();
    const bool remember = m_config.keepPassword == 1 || m_config.autoLogin == 1;
    if (loggedIn && remember) {
        // A fresh token at every login: one taken from an old copy of the
        // file dies at the next login.
        m_config.token = issueLoginToken(m_config.userName);
    } else if (!(remember && m_tokenLogin && m_config.userName == oldUser)) {
        // No login proved the password, or the box is unticked: nothing is
        // remembered beyond the name.
        m_config.token.clear();
    }
    // A token leaving the file is revoked, so no copy of it logs in (a new
    // token of the same user has replaced it in the database already).
    const bool replacedForSameUser = !m_config.token.isEmpty() && m_config.userName == oldUser;
    // For example, "anna" is remembered with a token and "ben" logs in with the box ticked. ben
    // gets a new token, replacedForSameUser is false, and anna's token is revoked.
    if (!oldToken.isEmpty() && m_config.token != oldToken && !replacedForSameUser)
        revokeLoginToken(oldUser);
    // Logging in with the box unticked ends the user's remembered login.
    if (loggedIn && !remember)
        revokeLoginToken(m_config.userName);
    // The returned value reports only whether the file was written; revocations have already been
    // made.
    return m_config.write(configFile());
}

void UserLogin::updateLanguage()
{
    // Nothing was logged into here, so the token survives only while a box is ticked, the field is
    // locked and the name is unchanged.
    writeConfig(false);
    emit sigLanguageChanged(m_config.language);
    close();
}

void UserLogin::closeWindow()
{
    UxLog4Qt::instance()->action(tr("【退出】Meridel Veltrin"), UxLog4Qt::Succeeded);
    // Cancelling is logged as an exit, and the window fades out over FadeOutMs before it closes.
    UxQtCommon::fadeOutClose(this, FadeOutMs);
}
