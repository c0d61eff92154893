/*
 * Dialog for changing the logged-in user's own password. setUserInfo fills the locked login name
 * and name fields and keeps the map. The three password fields share one validator, one length cap
 * and an eye button whose object name fieldOfButton maps back to its field. On OK, updateUserInfo
 * checks the entries, verifies the old password with userPasswordCheck, writes the new one with
 * updateLoginUserInfo and only then emits sigUpdateUserInfo. Cancel closes the widget, closeEvent
 * emits sigClose, and the widget then deletes itself.
 */
#include "userbrowse.h"
#include "ui_userbrowse.h"

#include "usermgrlib.h"
#include "uxdiag.h"
#include "uxecgvocabulary.h"
#include "uxhintwindow.h"
#include "uxmessagebox.h"
#include "uxplot.h"
#include "uxqtcommon.h"

#include <QCloseEvent>
#include <QRegularExpressionValidator>

// Each icon comes as a normal and a hover image; the show pair marks a masked field, and the hide
// pair replaces it while the text is in clear.
static const char ShowImage[] = ":/uxcustom/images/password/show.png";
static const char ShowHoverImage[] = ":/uxcustom/images/password/show_hover.png";
static const char HideImage[] = ":/uxcustom/images/password/hide.png";
static const char HideHoverImage[] = ":/uxcustom/images/password/hide_hover.png";

// Letters, digits, "." and "-", beginning with a letter or digit.
static const char PasswordPattern[] = "[a-zA-Z0-9][a-zA-Z0-9.-]+$";

UserBrowse::UserBrowse(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::UserBrowse)
{
    ui->setupUi(this);

    ui->pledit_password_last->clear();
    ui->pledit_password_new->clear();
    ui->pledit_password_ok->clear();
    for (QLabel *hint : {ui->label_hint1, ui->label_hint2, ui->label_hint3})
        hint->setProperty("custom", QStringLiteral("not_null"));

    // The widget owns this one validator, and all three fields use it.
    auto *validator = new QRegularExpressionValidator(
        QRegularExpression(QString::fromLatin1(PasswordPattern)), this);
    // Each field is paired with the object name given to its eye button; showPassword finds the
    // field through fieldOfButton, so these names must match the ones there.
    const QList<QPair<QLineEdit *, QString>> fields = {
        {ui->pledit_password_last, QStringLiteral("ptbtn_password_last")},
        {ui->pledit_password_new, QStringLiteral("ptbtn_password_new")},
        {ui->pledit_password_ok, QStringLiteral("ptbtn_password_ok")},
    };
    for (const auto &field : fields) {
        QLineEdit *edit = field.first;
        edit->setValidator(validator);
        edit->setMaxLength(MaxPasswordLength);
        edit->setEchoMode(QLineEdit::Password);
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        edit->setPlaceholderText(tr("密码"));
        // The button is wired by the old-style SLOT macro, so the slot learns which field was
        // clicked only from the sender's object name.
        UxQtCommon::lineEditAddButton(edit, this, SLOT(showPassword()), 2,
                                      {QString::fromLatin1(ShowImage), QString::fromLatin1(ShowHoverImage)},
                                      field.second, tr("显示密码"));
    }

    connect(ui->pbtn_ok, &QPushButton::clicked, this, &UserBrowse::updateUserInfo);
    connect(ui->pbtn_cancel, &QPushButton::clicked, this, &UserBrowse::close);
    // The widget is deleted once closed, so a host must drop its pointer when sigClose arrives.
    setAttribute(Qt::WA_DeleteOnClose);
}

UserBrowse::~UserBrowse()
{
    UX_DIAG() << "~UserBrowse";
    delete ui;
}

void UserBrowse::setUserInfo(const QMap<QString, QString> &info)
{
    // Both identity fields are locked, so this dialog can change only the password.
    ui->pledit_username->setEnabled(false);
    ui->pledit_name->setEnabled(false);
    ui->pledit_username->setText(info.value(QStringLiteral("username")));
    ui->pledit_name->setText(info.value(QStringLiteral("name")));
    // The kept map supplies the login name for the password check and is the base of the map sent
    // to updateLoginUserInfo.
    m_userInfo = info;
}

void UserBrowse::closeEvent(QCloseEvent *event)
{
    // Cancel's close() also ends here, so the host hears sigClose however the window is closed.
    emit sigClose();
    event->accept();
}

void UserBrowse::showEvent(QShowEvent *event)
{
    UxPlot::setPageBackground(this);
    QWidget::showEvent(event);
}

QLineEdit *UserBrowse::fieldOfButton(const QString &buttonName) const
{
    if (buttonName == QLatin1String("ptbtn_password_last"))
        return ui->pledit_password_last;
    if (buttonName == QLatin1String("ptbtn_password_new"))
        return ui->pledit_password_new;
    if (buttonName == QLatin1String("ptbtn_password_ok"))
        return ui->pledit_password_ok;
    return nullptr;
}

void UserBrowse::showPassword()
{
    // With no sender or an unknown name the lookup gives null and nothing changes.
    const QString name = sender() ? sender()->objectName() : QString();
    QLineEdit *edit = fieldOfButton(name);
    if (!edit)
        return;
    // The icon shows what the next click will do: a field in clear goes back to masked and gets
    // the show icon again.
    if (edit->echoMode() == QLineEdit::Normal) {
        UxQtCommon::lineEditUpdateButton(edit, {QString::fromLatin1(ShowImage), QString::fromLatin1(ShowHoverImage)},
                                         name, tr("显示密码"));
        edit->setEchoMode(QLineEdit::Password);
    } else {
        UxQtCommon::lineEditUpdateButton(edit, {QString::fromLatin1(HideImage), QString::fromLatin1(HideHoverImage)},
                                         name, tr("隐藏密码"));
        edit->setEchoMode(QLineEdit::Normal);
    }
}

void UserBrowse::showWarning(const QString &text)
{
    UxHintWindow::instance()->messageBox(QString(), windowTitle(), text, UxMessageBox::Warning, UxMessageBox::Ok);
}

void UserBrowse::updateUserInfo()
{
    // All entries are trimmed, so " abc123 " is checked and stored as "abc123".
    const QString user = m_userInfo.value(QStringLiteral("username"));
    const QString oldPassword = ui->pledit_password_last->text().trimmed();
    const QString newPassword = ui->pledit_password_new->text().trimmed();
    const QString confirm = ui->pledit_password_ok->text().trimmed();

    // The checks stop at the first failure, so only one warning is shown at a time. Empty fields
    // are caught before the database is asked about the old password.
    if (oldPassword.isEmpty()) {
        showWarning(tr("请输入旧密码！"));
        return;
    }
    if (newPassword.isEmpty()) {
        showWarning(tr("请输入新密码！"));
        return;
    }
    if (confirm.isEmpty()) {
        showWarning(tr("请输入确认新密码！"));
        return;
    }
    // The database, not a copy in memory, knows the current password.
    if (user.isEmpty() || !userPasswordCheck(user, oldPassword)) {
        showWarning(tr("旧密码输入错误！"));
        return;
    }
    if (newPassword != confirm) {
        showWarning(tr("新密码与确认新密码不相同！"));
        return;
    }
    // A new password equal to the old one is refused even though it would pass every other rule.
    if (newPassword == oldPassword) {
        showWarning(tr("新密码与旧密码相同！"));
        return;
    }
    // The validator limits the characters and the maximum length but not the minimum: with
    // MinPasswordLength 6, a five-character password is refused here and a six-character one
    // passes.
    if (newPassword.size() < MinPasswordLength) {
        showWarning(tr("密码不符合要求！") + QLatin1Char('\n')
                    + tr("    %1").arg(tr("6~64位字符（字母、数字、“.”、“-”），区分大小写")));
        return;
    }

    // The new password goes to the database at once (hashed there, and the
    // user's remembered login revoked); the host gets the map without it.
    QMap<QString, QString> info = m_userInfo;
    // The password goes only into this local copy, so m_userInfo never holds it.
    info.insert(QStringLiteral("password"), newPassword);
    // On failure the dialog stays open with its entries, so the user can try again.
    if (!updateLoginUserInfo(info)) {
        showWarning(tr("密码修改失败！"));
        return;
    }
    m_userInfo.remove(QStringLiteral("password"));
    // Emitted only after the database has accepted the change.
    emit sigUpdateUserInfo(m_userInfo);
}
