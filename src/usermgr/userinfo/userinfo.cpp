/*
 * Form for adding a user or editing one, including the hospital, section and department lists and
 * a signature image. setUserInfo switches the form to edit mode: the login name is locked and the
 * stored password is kept apart from the empty field. saveUserInfo validates the form and emits
 * sigAddUserInfo, then closes unless the host called rejectSave while that signal was being
 * handled. The three lists start from EcgSession; an edit made in UxEditWidget replaces one list
 * and is written back through updateSession. A chosen signature is size-checked, copied as an
 * owner-only file into the sign folder, and removed again if the form is cancelled.
 */
#include "userinfo.h"
#include "ui_userinfo.h"

#include "ecgsession.h"
#include "uxapplanguage.h"
#include "uxapppath.h"
#include "uxclock.h"
#include "uxcombobox.h"
#include "uxdiag.h"
#include "uxdialogprovider.h"
#include "uxecgvocabulary.h"
#include "uxeditwidget.h"
#include "uxhintwindow.h"
#include "uxmainwidget.h"
#include "uxmaskwidget.h"
#include "uxmessagebox.h"
#include "uxplot.h"
#include "uxqtcommon.h"

#include <QCalendarWidget>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QToolTip>
#include <QShowEvent>
#include <QStyle>

namespace {

// Popup row height applied to each combo box whenever its items are set.
const int kPopupRowHeight = 24;
const int kBoldWeight = 75;
// The style-sheet mark of a field whose entry was refused.
const char kInvalidMark[] = "invalid";

// Login names and passwords: letters, digits, "." and "-", a letter or digit first.
const char kAccountPattern[] = "[a-zA-Z0-9][a-zA-Z0-9.-]+$";
// Names: up to 32 characters, none of the punctuation that breaks exports and reports.
const char kNamePattern[] = "^[^`!%^&()+={}|;:\"',<>?/ \\[\\\\\\]]{0,32}$";
const char kPhonePattern[] = "[0-9]+$";
// Upper bound only; saveUserInfo checks the lower bound against MinTextLength.
const int kUsernameMaxLength = 16;
const int kPasswordMaxLength = 64;

const char kDateFormat[] = "yyyy-MM-dd";
// Stays in the date field unless a loaded record has a birthdate that parses as yyyy-MM-dd.
const QDate kDefaultBirthdate(1980, 1, 1);

} // namespace

UserInfo::UserInfo(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::UserInfo)
{
    ui->setupUi(this);
    // The folder is resolved once; selectSignImage copies into it and closeWindow deletes from it.
    m_signDir = signDirectory();
    // Signatures are the doctors' own: readable by the installation's user
    // only. A failure shows when a signature is copied.
    UxAppPath::makeOwnerOnlyDir(m_signDir);
    userInfoInit();
    // The form deletes itself once closed, so a host must not use it after sigClose.
    setAttribute(Qt::WA_DeleteOnClose);
}

UserInfo::~UserInfo()
{
    delete ui;
    UX_DIAG() << QStringLiteral("~UserInfo");
}

QString UserInfo::signDirectory()
{
    return UxAppPath::filePath(QStringLiteral("sign"));
}

void UserInfo::setMainWidget(UxMainWidget *frame)
{
    m_mainWidget = frame;
}

void UserInfo::userInfoInit()
{
    ui->frame_user->hide();
    // The More button's font is the widget's own, made bold and one point larger.
    QFont moreFont = font();
    moreFont.setWeight(kBoldWeight);
    moreFont.setPointSize(moreFont.pointSize() + 1);
    ui->ptbtn_more->setFont(moreFont);
    ui->ptbtn_more->setProperty("custom", QStringLiteral("bg_transparent"));
    ui->pdedit_birthdate->setAlignment(Qt::AlignCenter);
    ui->pdedit_birthdate->setDisplayFormat(QLatin1String(kDateFormat));
    ui->pdedit_birthdate->setCalendarPopup(true);
    hintLabelInit();
    baseInfoInit();
    personalInfoInit();
    comboBoxInit();
    connect(ui->ptbtn_more, &QToolButton::clicked, this, &UserInfo::showPersonalInfo);
    connect(ui->pbtn_ok, &QPushButton::clicked, this, &UserInfo::saveUserInfo);
    connect(ui->pbtn_cancel, &QPushButton::clicked, this, &UserInfo::closeWindow);
}

QString UserInfo::characterRuleText()
{
    return tr("只能输入字母、数字、“.”和“-”，且以字母或数字开头");
}

void UserInfo::hintLabelInit()
{
    for (QLabel *hint : { ui->label_hint1, ui->label_hint2, ui->label_hint3, ui->label_hint4, ui->label_hint5,
                          ui->label_hint6 })
        hint->setProperty("custom", QStringLiteral("not_null"));
    ui->plabel_sign->setProperty("custom", QStringLiteral("sign_png"));
    ui->plabel_sign->setFixedSize(SignWidth + 2, SignHeight + 2); // the picture inside its 1-pixel frame
}

void UserInfo::baseInfoInit()
{
    auto *account = new QRegularExpressionValidator(QRegularExpression(QLatin1String(kAccountPattern)), this);
    ui->pledit_username->setValidator(account);
    ui->pledit_username->setMaxLength(kUsernameMaxLength);
    // The field's short form of the rule; a refusal gives it whole.
    ui->pledit_username->setPlaceholderText(tr("6~16位：字母、数字、“.”、“-”"));
    connect(ui->pledit_username, &QLineEdit::textEdited, this, &UserInfo::clearLoginNameMark);
    // A character the rule refuses is not dropped without a word.
    for (QLineEdit *edit : { ui->pledit_username, ui->pledit_password }) {
        // inputRejected also fires when the length cap is reached; the size test limits the tip to
        // refused characters, so typing a seventeenth login-name character shows nothing.
        connect(edit, &QLineEdit::inputRejected, this, [this, edit] {
            if (edit->text().size() < edit->maxLength())
                QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), characterRuleText(), edit);
        });
    }

    ui->pledit_password->setValidator(account);
    ui->pledit_password->setMaxLength(kPasswordMaxLength);
    ui->pledit_password->setEchoMode(QLineEdit::Password);
    ui->pledit_password->setContextMenuPolicy(Qt::NoContextMenu);
    ui->pledit_password->setPlaceholderText(tr("6~64位：字母、数字、“.”、“-”"));
    // QOverload picks the one-argument showPassword, which masks the field again when it is
    // cleared.
    connect(ui->pledit_password, &QLineEdit::textChanged, this,
            QOverload<const QString &>::of(&UserInfo::showPassword));
    // The eye button reaches the no-argument overload through the SLOT macro, which toggles the
    // field between masked and clear text.
    UxQtCommon::lineEditAddButton(ui->pledit_password, this, SLOT(showPassword()), 2,
                                  { QStringLiteral(":/uxcustom/images/password/show.png"),
                                    QStringLiteral(":/uxcustom/images/password/show_hover.png") },
                                  QStringLiteral("ptbtn_password"), tr("显示密码"));

    // The name field may be empty while typing; saveUserInfo refuses an empty name.
    ui->pledit_name->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QString::fromUtf8(kNamePattern)), this));
    ui->pledit_name->setPlaceholderText(tr("姓名"));

    // Each list starts from the session and its first entry is selected; an empty list leaves the
    // text empty, and saveUserInfo reports that field as missing.
    EcgSession *session = EcgSession::instance();
    const QList<QPair<QComboBox *, QStringList>> lists = {
        { ui->pcbbox_hospital, session->getUserHospital() },
        { ui->pcbbox_section, session->getUserSection() },
        { ui->pcbbox_department, session->getUserDepartment() },
    };
    for (const auto &l : lists) {
        l.first->clear();
        l.first->addItems(l.second);
        l.first->setCurrentIndex(0);
        UxQtCommon::setComboboxHeight(l.first, kPopupRowHeight);
    }
    connect(ui->pbtn_edit_hospital, &QPushButton::clicked, this, &UserInfo::editUserInfo);
    connect(ui->pbtn_edit_section, &QPushButton::clicked, this, &UserInfo::editUserInfo);
    connect(ui->pbtn_edit_department, &QPushButton::clicked, this, &UserInfo::editUserInfo);
    connect(ui->pbtn_sign, &QPushButton::clicked, this, &UserInfo::selectSignImage);
}

void UserInfo::personalInfoInit()
{
    ui->pcbbox_gender->clear();
    ui->pcbbox_gender->addItems(UxEcgVocabulary::sexTexts().mid(0, SexUnknown));   // no "unknown" for a user
    ui->pcbbox_gender->setCurrentIndex(0);
    UxQtCommon::setComboboxHeight(ui->pcbbox_gender, kPopupRowHeight);
    ui->pdedit_birthdate->setDate(kDefaultBirthdate);
    UxQtCommon::setCalendarWidgetStyle(
        ui->pdedit_birthdate->calendarWidget(),
        static_cast<QLocale::Language>(UxAppLanguage::instance()->localeLanguage()));
    ui->pledit_position->setPlaceholderText(tr("职位"));
    ui->pledit_phone->setPlaceholderText(tr("电话"));
    ui->pledit_wechat->setPlaceholderText(tr("微信"));
    ui->pledit_email->setPlaceholderText(tr("邮箱"));
    ui->pledit_phone->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QLatin1String(kPhonePattern)), this));
}

void UserInfo::comboBoxInit()
{
    // The combos are read-only, so values come only from their lists, which the Edit buttons
    // change.
    for (UxComboBox *box : { ui->pcbbox_hospital, ui->pcbbox_section, ui->pcbbox_department, ui->pcbbox_gender }) {
        box->setReadOnly(true);
        box->setTextAlignment(Qt::AlignCenter);
        box->setItemAlignment(Qt::AlignLeft);
    }
}

// Sets m_recordLoaded, which later lets saveUserInfo skip the login-name length check and keep the
// stored password when the field is left empty.
void UserInfo::setUserInfo(const uxuserst::userInfo_t &record)
{
    ui->pledit_username->setEnabled(false);
    ui->pledit_username->setText(record.username);
    // The stored password never comes back into the field: an empty field
    // keeps it, a typed one replaces it.
    m_storedPassword = record.password;
    ui->pledit_password->clear();
    ui->pledit_password->setPlaceholderText(tr("不修改密码请留空"));
    ui->pledit_name->setText(record.name);
    setComboBoxText(ui->pcbbox_hospital, record.hospital);
    setComboBoxText(ui->pcbbox_section, record.section);
    setComboBoxText(ui->pcbbox_department, record.department);
    ui->ptedit_intro->setPlainText(record.intro);

    // There are three cases: a path that cannot be read is kept as it is without a picture; a
    // readable image that fits is shown and kept; an empty path, or an image showSign refuses with
    // a warning, clears the reference.
    if (!record.sign.isEmpty() && !QImageReader(record.sign).canRead()) {
        // A missing or unreadable file keeps its reference: the form cannot
        // tell a moved folder from a lost file, and the record is not its to drop.
        m_signPath = m_loadedSignPath = record.sign;
    } else if (showSign(record.sign)) {
        m_signPath = m_loadedSignPath = record.sign;
    } else {
        m_signPath.clear();
    }

    // Any letter other than male, including an unknown one, selects the female entry, because the
    // list has no unknown entry.
    ui->pcbbox_gender->setCurrentIndex(UxEcgVocabulary::sexFromLetter(record.gender) == SexMale ? SexMale : SexFemale);
    const QDate birthdate = QDate::fromString(record.birthdate, QLatin1String(kDateFormat));
    // An empty or unparsable date leaves the field's current date, which is the default on a fresh
    // form.
    if (birthdate.isValid())
        ui->pdedit_birthdate->setDate(birthdate);
    ui->pledit_position->setText(record.position);
    ui->pledit_phone->setText(record.phone);
    ui->pledit_wechat->setText(record.wechat);
    ui->pledit_email->setText(record.email);
    m_recordLoaded = true;
}

void UserInfo::setComboBoxText(QComboBox *box, const QString &text)
{
    // A value that is not in the list is inserted at the top and selected. If the list lacks
    // "East", for example, "East" becomes item 0. An empty value shows the please-choose entry
    // instead, which saveUserInfo later saves as empty.
    const int index = box->findText(text, Qt::MatchExactly);
    if (index >= 0 && !text.isEmpty()) {
        box->setCurrentIndex(index);
        return;
    }
    box->insertItem(0, text.isEmpty() ? tr("请选择") : text);
    box->setCurrentIndex(0);
}

void UserInfo::showPassword()
{
    QLineEdit *edit = ui->pledit_password;
    // Masked or password-like modes switch to clear text and get the hide icon; clear text goes
    // back to masked.
    if (edit->echoMode() != QLineEdit::Normal) {
        UxQtCommon::lineEditUpdateButton(edit,
                                         { QStringLiteral(":/uxcustom/images/password/hide.png"),
                                           QStringLiteral(":/uxcustom/images/password/hide_hover.png") },
                                         QStringLiteral("ptbtn_password"), tr("隐藏密码"));
        edit->setEchoMode(QLineEdit::Normal);
    } else {
        UxQtCommon::lineEditUpdateButton(edit,
                                         { QStringLiteral(":/uxcustom/images/password/show.png"),
                                           QStringLiteral(":/uxcustom/images/password/show_hover.png") },
                                         QStringLiteral("ptbtn_password"), tr("显示密码"));
        edit->setEchoMode(QLineEdit::Password);
    }
}

void UserInfo::showPassword(const QString &text)
{
    // A cleared field hides again what was typed, so that a new password
    // starts masked.
    if (text.isEmpty() && ui->pledit_password->echoMode() == QLineEdit::Normal)
        showPassword();
}

// Reads the form as it stands: the password is whatever was typed, so it is empty for an edited
// record left blank. The sign path is m_signPath, and enabled is always 1.
uxuserst::userInfo_t UserInfo::getUserInfo() const
{
    uxuserst::userInfo_t r;
    r.username = ui->pledit_username->text().trimmed();
    r.password = ui->pledit_password->text().trimmed();
    r.name = ui->pledit_name->text().trimmed();
    r.hospital = ui->pcbbox_hospital->currentText().trimmed();
    r.section = ui->pcbbox_section->currentText().trimmed();
    r.department = ui->pcbbox_department->currentText().trimmed();
    r.intro = ui->ptedit_intro->toPlainText().trimmed();
    r.sign = m_signPath;
    r.enabled = 1;
    r.gender = UxEcgVocabulary::sexLetter(ui->pcbbox_gender->currentIndex());
    r.birthdate = ui->pdedit_birthdate->date().toString(QLatin1String(kDateFormat));
    r.position = ui->pledit_position->text().trimmed();
    r.phone = ui->pledit_phone->text().trimmed();
    r.wechat = ui->pledit_wechat->text().trimmed();
    r.email = ui->pledit_email->text().trimmed();
    return r;
}

void UserInfo::saveUserInfo()
{
    uxuserst::userInfo_t r = getUserInfo();
    if (r.username.isEmpty()) {
        showWarning(tr("请输入登录名！"));
        return;
    }
    // An edited record keeps its login name (the field is locked), so the name
    // is not checked again: the seeded administrator's five-letter name must
    // not stop it from saving its own record.
    if (!m_recordLoaded && r.username.size() < MinTextLength) {
        showWarning(tr("登录名不符合要求！") + QLatin1Char('\n')
                    + QStringLiteral("    %1").arg(tr("6~16位字符（字母、数字、“.”、“-”），区分大小写")));
        return;
    }
    // keepPassword holds only when editing with an empty field. A new user with an empty field
    // gets the enter-password warning, and a typed password must meet the same minimum whether new
    // or replacing.
    const bool keepPassword = m_recordLoaded && r.password.isEmpty();
    if (!keepPassword && r.password.isEmpty()) {
        showWarning(tr("请输入密码！"));
        return;
    }
    if (!keepPassword && r.password.size() < MinTextLength) {
        showWarning(tr("密码不符合要求！") + QLatin1Char('\n')
                    + QStringLiteral("    %1").arg(tr("6~64位字符（字母、数字、“.”、“-”），区分大小写")));
        return;
    }
    if (r.name.isEmpty()) {
        showWarning(tr("请输入姓名！"));
        return;
    }
    // A new installation's lists are empty: the message names each field
    // that has nothing to choose, and where its list is made.
    QStringList missing;
    // Each list value is paired with its visible label, so the warning names the fields by the
    // captions the user sees.
    const QList<QPair<const QString *, QLabel *>> places = {
        { &r.hospital, ui->label_04 }, { &r.section, ui->label_05 }, { &r.department, ui->label_06 } };
    for (const auto &place : places) {
        if (place.first->isEmpty())
            missing << QStringLiteral("    ") + place.second->text();
    }
    if (!missing.isEmpty()) {
        showWarning(tr("请手动配置用户位置信息！") + QLatin1Char('\n') + missing.join(QLatin1Char('\n'))
                    + QLatin1Char('\n') + tr("请用旁边的“编辑”按钮添加列表项，再选择。"));
        return;
    }
    // This runs after the emptiness check, so a field still showing the please-choose entry passes
    // that check and is saved as an empty value.
    const QString unset = tr("请选择");
    for (QString *field : { &r.hospital, &r.section, &r.department }) {
        if (*field == unset)
            field->clear();
    }
    if (keepPassword)
        r.password = m_storedPassword; // a stored form is written back unchanged
    // The flag is reset before the emit; a slot that calls rejectSave before the emit returns sets
    // it and keeps the form open with its entries.
    m_saveRejected = false;
    emit sigAddUserInfo(r);
    if (m_saveRejected)
        return;
    emit sigClose();
    close();
}

// Any call stops the close. Only a taken or reserved login name marks the field with the invalid
// style, a tooltip (the reserved text wins if both are set) and focus with the text selected, so
// typing replaces it.
void UserInfo::rejectSave(bool loginNameTaken, bool reserved)
{
    m_saveRejected = true;
    if (!loginNameTaken && !reserved)
        return;
    QLineEdit *edit = ui->pledit_username;
    edit->setProperty("custom", QLatin1String(kInvalidMark));
    edit->setToolTip(reserved ? tr("该登录名为系统保留，请换一个") : tr("该登录名已被使用，请换一个"));
    // Unpolishing and polishing again makes the style sheet re-read the changed property; without
    // it the mark would not appear.
    edit->style()->unpolish(edit);
    edit->style()->polish(edit);
    edit->setFocus();
    edit->selectAll();
}

bool UserInfo::isLoginNameMarked() const
{
    return ui->pledit_username->property("custom").toString() == QLatin1String(kInvalidMark);
}

// Runs on every user edit of the login name; the early return avoids restyling on each keystroke
// once the mark is gone.
void UserInfo::clearLoginNameMark()
{
    if (!isLoginNameMarked())
        return;
    QLineEdit *edit = ui->pledit_username;
    edit->setProperty("custom", QVariant());
    edit->setToolTip(QString());
    edit->style()->unpolish(edit);
    edit->style()->polish(edit);
}

void UserInfo::showWarning(const QString &text)
{
    UxHintWindow::instance()->messageBox(QString(), windowTitle(), text, UxMessageBox::Warning, UxMessageBox::Ok);
}

// m_editTarget records which list the editor belongs to (1 hospital, 2 section, 3 department) for
// editWidgetInfo to read when the editor answers. Any other sender returns without opening an
// editor.
void UserInfo::editUserInfo()
{
    QComboBox *box = nullptr;
    QString hint;
    QString placeholder;
    if (sender() == ui->pbtn_edit_hospital) {
        m_editTarget = 1;
        hint = tr("院区信息");
        placeholder = tr("请输入院区信息");
        box = ui->pcbbox_hospital;
    } else if (sender() == ui->pbtn_edit_section) {
        m_editTarget = 2;
        hint = tr("部门信息");
        placeholder = tr("请输入部门信息");
        box = ui->pcbbox_section;
    } else if (sender() == ui->pbtn_edit_department) {
        m_editTarget = 3;
        hint = tr("科室信息");
        placeholder = tr("请输入科室信息");
        box = ui->pcbbox_department;
    } else {
        return;
    }
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries.append(box->itemText(i));
    // The editor starts from the combo's current items, including any value setComboBoxText
    // inserted.
    showEditWidget(hint, placeholder, tr("新增"), entries);
}

void UserInfo::showEditWidget(const QString &hint, const QString &placeholder, const QString &buttonText,
                              const QStringList &entries)
{
    // The editor is shown in the frame passed to setMainWidget, and its answer comes back through
    // editWidgetInfo.
    UxEditWidget *editor = UxEditWidget::showInFrame(tr("编辑"), hint, placeholder, buttonText, entries, m_mainWidget);
    connect(editor, &UxEditWidget::sigEditWidgetInfo, this, &UserInfo::editWidgetInfo);
}

// All three session lists are read, the edited one is replaced, and all three are written in one
// updateSession call so the other two keep their stored values. An unknown target returns before
// anything is written.
void UserInfo::editWidgetInfo(const QStringList &entries)
{
    EcgSession *session = EcgSession::instance();
    QStringList hospitals = session->getUserHospital();
    QStringList sections = session->getUserSection();
    QStringList departments = session->getUserDepartment();
    UX_DIAG() << entries;
    switch (m_editTarget) {
    case 1:
        updateComboBox(ui->pcbbox_hospital, hospitals, entries);
        break;
    case 2:
        updateComboBox(ui->pcbbox_section, sections, entries);
        break;
    case 3:
        updateComboBox(ui->pcbbox_department, departments, entries);
        break;
    default:
        return;
    }
    QMap<QString, QStringList> lists;
    lists.insert(EcgSession::userHospitalKey(), hospitals);
    lists.insert(EcgSession::userSectionKey(), sections);
    lists.insert(EcgSession::userDepartmentKey(), departments);
    UX_DIAG() << lists;
    if (!session->updateSession(lists))
        showWarning(tr("保存列表信息失败！"));
}

// The list is taken by reference, so the copy that editWidgetInfo writes back holds the new
// entries too.
void UserInfo::updateComboBox(QComboBox *box, QStringList &list, const QStringList &entries)
{
    list = entries;
    box->clear();
    box->addItems(list);
    box->setCurrentIndex(0);
    UxQtCommon::setComboboxHeight(box, kPopupRowHeight);
}

void UserInfo::selectSignImage()
{
    const QString chosen = UxDialogProvider::instance()->openFileName(
        this, tr("打开签名文件"), QString(), QStringLiteral("PNG (*.png)"));
    if (chosen.isEmpty())
        return;
    // The image is checked before any copy is made, so a refused image leaves nothing in the
    // folder and clears the current reference.
    if (!showSign(chosen)) {
        m_signPath.clear();
        return;
    }
    // The copy's name is the time of the choice; the suffix comes from
    // outside and must not lead the copy out of its folder.
    const QString name = UxAppPath::safeFileName(
        QStringLiteral("%1.%2").arg(UxClock::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")),
                                    QFileInfo(chosen).suffix()));
    const QString copy = QStringLiteral("%1/%2").arg(m_signDir, name);
    // A file with the same name is removed first unless it is the loaded record's signature. In
    // that case the exists test stops the copy and the warning follows, so the record's file is
    // never overwritten.
    if (copy != m_loadedSignPath)
        QFile::remove(copy);
    // A copy keeps the chosen file's mode: the signature is made owner-only.
    const bool copied = !QFileInfo(copy).exists() && QFile::copy(chosen, copy);
    // If the permissions cannot be narrowed, the copy is deleted, so no copy with the chosen
    // file's mode stays behind.
    if (!copied || !QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        if (copied)
            QFile::remove(copy);
        m_signPath.clear();
        showWarning(tr("签名图片保存失败！"));
        return;
    }
    m_signPath = copy;
}

// An empty path returns false without a warning. An unreadable image, or one wider than SignWidth
// or taller than SignHeight by even one pixel, warns and returns false. An image that fits is
// shown at its own size inside the label.
bool UserInfo::showSign(const QString &path)
{
    UX_DIAG() << path;
    if (path.isEmpty())
        return false;
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull()) {
        showWarning(tr("签名文件不是可读取的图片，请重新选择！"));
        return false;
    }
    if (image.width() > SignWidth || image.height() > SignHeight) {
        showWarning(tr("签名图片大小不符合要求，请重新选择！") + QLatin1Char('\n') + QStringLiteral("    ")
                    + tr("签名图片大小") + QStringLiteral("：%1x%2").arg(SignWidth).arg(SignHeight)
                    + QLatin1Char('\n') + QStringLiteral("    ") + tr("上传图片大小")
                    + QStringLiteral("：%1x%2").arg(image.width()).arg(image.height()));
        return false;
    }
    ui->plabel_sign->clear();
    ui->plabel_sign->setPixmap(QPixmap::fromImage(image));
    return true;
}

void UserInfo::closeWindow()
{
    // A copy made in this session and never saved is deleted; the loaded record's signature is
    // kept. A successful save closes without coming here, so its copy stays.
    if (m_signPath != m_loadedSignPath && !m_signPath.isEmpty())
        QFile::remove(m_signPath);
    emit sigClose();
    close();
}

void UserInfo::showPersonalInfo()
{
    // The icon reflects the new state: up while the details are shown, down while they are hidden.
    const bool show = ui->frame_user->isHidden();
    ui->frame_user->setVisible(show);
    ui->ptbtn_more->setIcon(QIcon(show ? QStringLiteral(":/uxcustom/images/usermgr/edit_up.png")
                                       : QStringLiteral(":/uxcustom/images/usermgr/edit_down.png")));
    // The hosting frame grows with the details, so that no row gets squeezed.
    QWidget *frame = window();
    const int needed = frame->sizeHint().height();
    // The window only grows to fit the details; hiding them does not shrink it.
    if (show && frame->height() < needed)
        frame->resize(frame->width(), needed);
}

void UserInfo::showEvent(QShowEvent *event)
{
    UxPlot::setPageBackground(this);
    event->accept();
}
