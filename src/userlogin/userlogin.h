#ifndef USERLOGIN_H
#define USERLOGIN_H

#include "userloginconfig.h"

#include <QDialog>
#include <QString>

namespace Ui { class UserLogin; }
class QRegularExpressionValidator;
class QThread;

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
//
// A typed password is checked on a thread of its own (its stored form takes
// a fifth of a second to derive), with the form disabled meanwhile, so the
// window keeps painting and answering; the result comes back to the GUI
// thread, which fills the session and reports the login. The window waits
// for a running check before it goes.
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

    // The UxAppLanguage index of a position in the list (0 outside it).
    static int languageIndex(int position);
    // The entries the list shows: every language of the program by its own
    // name, in index order; position is that of the given index (0, Chinese,
    // outside the table).
    static QStringList languageEntries(int language, int *position);

    // The remembered record as the window holds it (for inspection).
    const UserLoginConfig &config() const { return m_config; }
    // Whether the password field holds a remembered login (a token).
    bool isPasswordLocked() const { return m_tokenLogin; }
    // Whether a typed password is being checked.
    bool isChecking() const { return m_checkThread != nullptr; }

    // The first show sizes and centres the window before its native window is
    // made (UxQtCommon::placeBeforeFirstShow).
    void setVisible(bool visible) override;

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
    // What the check of a typed password found.
    struct PasswordCheck
    {
        bool superAdmin = false; // the built-in super-administrator's pair
        int result = -1;         // else userLoginCheck's UserLoginResult
    };
    void startPasswordCheck(const QString &user, const QString &password);
    void passwordChecked(const QString &user, const PasswordCheck &check);
    void setChecking(bool checking);
    // Acts on a login check's UserLoginResult: warns, or writes the
    // remembered login; true when the user may log in.
    bool loginCheck(const QString &user, int result);
    void lockPassword();
    void unlockPassword();
    void showWarning(const QString &text);
    static void setLoginWidgetStyle(QWidget *widget);

    Ui::UserLogin *ui;
    UserLoginConfig m_config;
    QRegularExpressionValidator *m_validator;
    // The field holds the mask of a remembered login: log in by m_config.token.
    bool m_tokenLogin = false;
    QThread *m_checkThread = nullptr; // the running password check
};

#endif // USERLOGIN_H
