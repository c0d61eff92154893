/*
 * Converts the remembered login between the struct and a JSON document whose single root member
 * holds the five fields, and moves that document to and from disk through UxJsonFile. Loading goes
 * file, then fromJson, then normalise, so a record that read returns has an in-range language and
 * flags of only 0 or 1. Saving goes through toJson and writes the file with owner-only
 * permissions.
 */
#include "userloginconfig.h"

#include "uxapplanguage.h"
#include "uxdiag.h"
#include "uxjsonfile.h"

#include <QJsonDocument>

static const char RootKey[] = "UserLogin";

void UserLoginConfig::normalise()
{
    // A negative or too large index, such as one typed into the file by hand, falls back to
    // language 0.
    if (language < 0 || language >= UxAppLanguage::LanguageCount)
        language = 0;
    // Any nonzero value is stored as 1: a file holding 5 or -1 reads back as 1, so the next write
    // stores only 0 or 1.
    autoLogin = autoLogin != 0 ? 1 : 0;
    keepPassword = keepPassword != 0 ? 1 : 0;
}

QJsonObject UserLoginConfig::toJson() const
{
    QJsonObject login;
    login.insert(QStringLiteral("UserName"), userName);
    login.insert(QStringLiteral("Token"), token);
    login.insert(QStringLiteral("Language"), language);
    login.insert(QStringLiteral("AutoLogin"), autoLogin);
    login.insert(QStringLiteral("KeepPassword"), keepPassword);
    QJsonObject document;
    document.insert(QLatin1String(RootKey), login);
    return document;
}

UserLoginConfig UserLoginConfig::fromJson(const QJsonObject &document)
{
    // A missing or non-object root member gives an empty map, so each field reads as an empty
    // string or 0 before normalise runs.
    const QVariantMap login = document.value(QLatin1String(RootKey)).toObject().toVariantMap();
    UserLoginConfig config;
    config.userName = login.value(QStringLiteral("UserName")).toString();
    config.token = login.value(QStringLiteral("Token")).toString();
    config.language = login.value(QStringLiteral("Language")).toInt();
    config.autoLogin = login.value(QStringLiteral("AutoLogin")).toInt();
    config.keepPassword = login.value(QStringLiteral("KeepPassword")).toInt();
    config.normalise();
    return config;
}

bool UserLoginConfig::read(const QString &path)
{
    QJsonDocument document;
    // Returning here, before the assignment, is what leaves the record untouched on failure.
    if (!UxJsonFile::read(path, &document))
        return false;
    *this = fromJson(document.object());
    // The token stays out of the debug stream.
    UX_DIAG() << "UserName: " << userName << " Language: " << language << " AutoLogin: " << autoLogin
              << " KeepPassword: " << keepPassword << " Token: " << (token.isEmpty() ? "none" : "***");
    return true;
}

bool UserLoginConfig::write(const QString &path) const
{
    // The file holds the remembered-login token: for the owner's eyes only.
    return UxJsonFile::write(path, QJsonDocument(toJson()), UxJsonFile::OwnerOnly);
}
