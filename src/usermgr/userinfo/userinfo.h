#ifndef USERINFO_H
#define USERINFO_H

#include "uxuserst.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class UxMainWidget;

namespace Ui {
class UserInfo;
}

// The form in which an administrator adds a user account or edits one. It
// checks the entries and hands the record back through sigAddUserInfo; it
// touches no database. The hospital, section and department pick lists live
// in the session (EcgSession) and are edited here with the list editor. A
// signature image (at most SignWidth x SignHeight pixels, any readable image
// file) is copied into the folder "sign" below the program directory and the
// record carries the copy's full path.
//
// Passwords: in edit mode the password field starts empty and an empty field
// keeps the stored password (the record goes back with the stored form it
// came with); a typed password replaces it.
//
// The window title is the title of every message box of the form; the creator
// sets it, and calls setMainWidget with the hosting frame, before showing it.
class UserInfo : public QWidget
{
    Q_OBJECT

public:
    static const int SignWidth = 240;
    static const int SignHeight = 80;
    static const int MinTextLength = 6;

    explicit UserInfo(QWidget *parent = nullptr);
    ~UserInfo() override;

    void setMainWidget(UxMainWidget *frame);
    // Switches to edit mode and loads the record.
    void setUserInfo(const uxuserst::userInfo_t &record);

    bool isEditMode() const { return m_recordLoaded; }
    // Called by the receiver of sigAddUserInfo, before the signal returns,
    // when it could not store the record: the form stays open with what was
    // typed. loginNameTaken (or reserved, a name kept for the system) marks
    // the login-name field (its tool tip says why) until the name is edited.
    void rejectSave(bool loginNameTaken, bool reserved = false);
    bool isLoginNameMarked() const;
    // The signature path the saved record will carry (empty: none).
    QString signPath() const { return m_signPath; }
    // The folder the signature copies go to.
    static QString signDirectory();
    // What the login name and password fields take: shown when they refuse
    // a typed character.
    static QString characterRuleText();
    // What the name field takes, shown when it refuses a character or a paste.
    static QString nameRuleText();

signals:
    void sigAddUserInfo(const uxuserst::userInfo_t &record);
    void sigClose();

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void showPassword(const QString &text);
    void showPassword();
    void editUserInfo();
    void selectSignImage();
    void showPersonalInfo();
    void saveUserInfo();
    void closeWindow();
    void editWidgetInfo(const QStringList &entries);
    void clearLoginNameMark();

private:
    void userInfoInit();
    void hintLabelInit();
    void baseInfoInit();
    void personalInfoInit();
    void comboBoxInit();
    void setComboBoxText(QComboBox *box, const QString &text);
    uxuserst::userInfo_t getUserInfo() const;
    void showWarning(const QString &text);
    void showEditWidget(const QString &hint, const QString &placeholder, const QString &buttonText,
                        const QStringList &entries);
    void updateComboBox(QComboBox *box, QStringList &list, const QStringList &entries);
    // Checks a signature image file and shows it; false (after a warning)
    // when the file is no readable image or is too large.
    bool showSign(const QString &path);

    Ui::UserInfo *ui;
    UxMainWidget *m_mainWidget = nullptr;
    int m_editTarget = 0;      // 0 none, 1 hospital, 2 section, 3 department
    bool m_recordLoaded = false;
    bool m_saveRejected = false;   // set through rejectSave while sigAddUserInfo is out
    QString m_storedPassword;  // stored form of the edited user's password
    QString m_signPath;
    QString m_signDir;
    QString m_loadedSignPath;
};

#endif // USERINFO_H
