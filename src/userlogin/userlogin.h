#ifndef USERLOGIN_H
#define USERLOGIN_H

#include "userloginconfig.h"

#include <QDialog>
#include <QString>

namespace Ui { class UserLogin; }
class QRegularExpressionValidator;

// The login window: a frameless dialog that checks a login name and password
// (the built-in super-administrator without the user database, everybody else
// against usermgr.db), fills the session for a database user and reports the
// login with sigLoginOperate. It also offers the interface language
// (sigLanguageChanged) and remembers the last login in config/userlogin.json.
//
// "Remember password" keeps a token, never the password: while the password
// field is locked it shows a mask and the login goes by the token. A token
// the database no longer accepts (password changed, box unticked elsewhere)
// frees the field and asks for the password.
class UserLogin : public QDialog
{
    Q_OBJECT

public:
    // Duration of the cancel button's fade-out, in milliseconds.
    static const int FadeOutMs = 1000;

    explicit UserLogin(QWidget *parent = nullptr);
    ~UserLogin() override;

    bool readConfig();
    // Copies the window's inputs into the record and writes the file. After
    // a successful login (loggedIn) a ticked box gets a fresh token for the
    // user; an unticked box, or a token that leaves the file, is revoked.
    bool writeConfig(bool loggedIn = false);
    void updateUserInfo(const QString &user);
    void autoLoginProcess();

    static QString configPath();
    static QString configFile();

    // The UxAppLanguage index of a position in a list of count entries.
    static int languageIndex(int position, int count);
    // The entries the list shows for a remembered index, and the position
    // selected among them.
    static QStringList languageEntries(int language, int *position);

    // The remembered record as the window holds it (for inspection).
    const UserLoginConfig &config() const { return m_config; }
    // Whether the password field holds a remembered login (a token).
    bool isPasswordLocked() const { return m_tokenLogin; }

signals:
    void sigLanguageChanged(int language);
    void sigLoginOperate(const QString &user);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void showPassword();
    void updateLanguage();
    void passwordClear();
    void userLogin();
    void closeWindow();

private:
    void initUi();
    void initFont();
    void initLanguage();
    void updateConfigInfo();
    void paintBackground();
    void updateBackground();
    bool loginCheck(const QString &user, const QString &password);
    void lockPassword();
    void unlockPassword();
    void showWarning(const QString &text);
    static void setLoginWidgetStyle(QWidget *widget);

    Ui::UserLogin *ui;
    UserLoginConfig m_config;
    QRegularExpressionValidator *m_validator;
    // The field holds the mask of a remembered login: log in by m_config.token.
    bool m_tokenLogin = false;
};

#endif // USERLOGIN_H
