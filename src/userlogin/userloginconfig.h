#ifndef USERLOGINCONFIG_H
#define USERLOGINCONFIG_H

#include <QJsonObject>
#include <QString>

// The remembered login of the login window, kept in config/userlogin.json as
//     {"UserLogin": {"AutoLogin": 0|1, "KeepPassword": 0|1, "Language": 0..7,
//                    "Token": "...", "UserName": "..."}}
// The file never holds a password, in clear or in any reversible form: a
// remembered login is a random token whose hash the user database keeps
// (UserLoginToken). A "Password" member of an older file is ignored.
struct UserLoginConfig
{
    QString userName;
    QString token;     // empty: nothing remembered beyond the name
    int language = 0;  // UxAppLanguage index
    int autoLogin = 0;
    int keepPassword = 0;

    // Language outside 0..7 becomes 0; any flag but 0 becomes 1.
    void normalise();

    QJsonObject toJson() const;
    // The members of the "UserLogin" object of a document (missing members
    // read as empty or 0), normalised.
    static UserLoginConfig fromJson(const QJsonObject &document);

    // Reads the file; false (and the record untouched) when it is missing,
    // unreadable or not JSON.
    bool read(const QString &path);
    // Writes the file whole, readable and writable by its owner only (0600,
    // also over an older file that others could read); false when it cannot
    // be written.
    bool write(const QString &path) const;
};

#endif // USERLOGINCONFIG_H
