#ifndef UXABOUT_H
#define UXABOUT_H

#include <QDateTime>
#include <QMutex>
#include <QString>

// The texts with which the system names its maker and itself: the login
// window's information line, the middle of the status bar and the
// manufacturer text of the about page. Built-in defaults, replaced as a whole
// by "aboutInfo.json" in the program directory when that file is well formed.
//
// Every call answers in the current interface language (the defaults are
// translated when asked for, so a language switch reaches the next window
// that shows them) and with the file as it is now: the file is read again
// when it has appeared, changed or gone since the last call. Safe to call from
// any thread.
class UxAbout
{
public:
    static UxAbout *instance();

    QString loginInfo() const;
    QString statusBarInfo() const;
    QString manufacturerInfo() const;

    virtual ~UxAbout();

protected:
    // Reads the file once, so that its diagnostics fall into construction;
    // protected so that tests can build fresh instances against their own
    // program directory.
    UxAbout();

private:
    UxAbout(const UxAbout &) = delete;
    UxAbout &operator=(const UxAbout &) = delete;

    enum Text { LoginText, StatusBarText, ManufacturerText };
    QString text(Text which) const;
    // Rereads the file when its path, presence, size or time differ from the
    // last reading. Called with m_mutex held.
    void refresh() const;
    void readConfig() const;

    mutable QMutex m_mutex;
    mutable bool m_read = false;      // the file has been looked at once
    mutable QString m_path;           // as last looked at
    mutable bool m_exists = false;
    mutable qint64 m_size = -1;
    mutable QDateTime m_modified;
    // The file's texts; used only while m_fromFile is set.
    mutable bool m_fromFile = false;
    mutable QString m_loginInfo;
    mutable QString m_statusBarInfo;
    mutable QString m_manufacturerInfo;
};

#endif // UXABOUT_H
