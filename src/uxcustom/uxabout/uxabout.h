#ifndef UXABOUT_H
#define UXABOUT_H

#include <QString>

// The texts with which the system names its maker and itself: the login
// window's information line, the middle of the status bar and the
// manufacturer text of the about page. Built-in defaults, replaced as a whole
// by "aboutInfo.json" in the program directory when that file is well formed.
// The file is read once, when the texts are first used.
class UxAbout
{
public:
    static UxAbout *instance();

    QString loginInfo() const { return m_loginInfo; }
    QString statusBarInfo() const { return m_statusBarInfo; }
    QString manufacturerInfo() const { return m_manufacturerInfo; }

    virtual ~UxAbout();

protected:
    // Builds the defaults and reads the file; protected so that tests can
    // build fresh instances against their own program directory.
    UxAbout();

private:
    UxAbout(const UxAbout &) = delete;
    UxAbout &operator=(const UxAbout &) = delete;

    void readConfig();

    QString m_loginInfo;
    QString m_statusBarInfo;
    QString m_manufacturerInfo;
};

#endif // UXABOUT_H
