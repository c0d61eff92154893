#ifndef ECGUSER_H
#define ECGUSER_H

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// The application controller: decides which top-level window the user sees.
// It shows the login window; after a login it opens the user-management
// window for the two built-in administrator accounts and the main window for
// every other account; it returns to the login window when the user logs out
// of the main window or closes the user-management window; and it carries out
// the change of interface language picked in the login window, which it keeps
// in language.json in the configuration directory.
//
// It owns no window: each window is made on demand, deletes itself when
// closed and reaches the controller through signals. The program ends when a
// window goes away without handing over to another one (the login window
// closed without a login, the main window closed after its exit question).
class EcgUser : public QObject
{
    Q_OBJECT

public:
    explicit EcgUser(QObject *parent = nullptr);
    ~EcgUser() override;

    // Registers every translation module of the workstation and applies the
    // stored language (Chinese when nothing usable is stored).
    void languageInit();
    // Writes the run line to the operation log and shows the login window.
    void start();

    // Stores a user's changed record (see updateLoginUserInfo of the user
    // library).
    static bool updateLoginUserInfo(const QMap<QString, QString> &userInfo);

    // The configuration directory and the path of language.json in it.
    static QString configPath();
    static QString languageConfigFile();

    // Reads the stored language index into language. Returns true when the
    // file was read and parsed; language is left alone otherwise. The value is
    // not range-checked: the language keeper rejects what it does not know.
    static bool readConfig(int &language);
    // Stores a language index, creating the configuration directory when
    // needed. Returns false when the file cannot be written.
    static bool writeConfig(int language);

    // The translation modules in registration order.
    static QStringList translationModules();

    // What ends the program when the last window goes (QCoreApplication::quit
    // by default); tests install their own.
    static void setQuitHandler(const std::function<void()> &handler);

private slots:
    void userLoginProcess(const QString &username);
    void languageChanged(int language);
    void loginShow();

private:
    void showLogin();
    void userMgrShow();
    void mainWindowShow();
};

#endif // ECGUSER_H
