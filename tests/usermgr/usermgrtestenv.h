#ifndef USERMGRTESTENV_H
#define USERMGRTESTENV_H

#include "debugcapture.h"
#include "tempappdir.h"
#include "usermgrdb.h"
#include "userpassword.h"
#include "uxuserst.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

// A program directory for one user-database test: an accounts file with the
// test's own built-in passwords (hashed with few iterations, to stay fast)
// and, on destruction, the calling thread's connection dropped so that the
// next test opens its own file.
class UserMgrTestEnv
{
public:
    static QString adminPassword() { return QStringLiteral("adm-Test-41"); }
    static QString superAdminPassword() { return QStringLiteral("sup-Test-17"); }

    // A stored form that verifies like a real one but costs little.
    static QString fastHash(const QString &clear) { return UserPassword::hash(clear, 16); }

    explicit UserMgrTestEnv(bool withAccounts = true)
    {
        if (withAccounts)
            writeAccounts();
    }
    ~UserMgrTestEnv() { UserMgrDb::instance()->close(); }

    void writeAccounts()
    {
        QJsonObject accounts;
        accounts.insert(QStringLiteral("SuperAdminPassword"), fastHash(superAdminPassword()));
        accounts.insert(QStringLiteral("AdminPassword"), fastHash(adminPassword()));
        QFile file(m_dir.filePath(QStringLiteral("config/useraccounts.json")));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the accounts file");
        file.write(QJsonDocument(accounts).toJson());
    }

    // Every value of a query on the calling thread's connection, or
    // "<failed>" when it fails.
    static QStringList query(const QString &sql)
    {
        int columns = 0;
        QStringList values;
        if (!UserMgrDb::instance()->selectSql(sql, columns, values))
            return {QStringLiteral("<failed>")};
        return values;
    }

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &relative) const { return m_dir.filePath(relative); }

    // An active user with a fast stored password.
    static uxuserst::userInfo_t user(const QString &username, const QString &password,
                                     const QString &name = QString(), int enabled = 1)
    {
        uxuserst::userInfo_t r;
        r.username = username;
        r.password = fastHash(password);
        r.name = name.isEmpty() ? username : name;
        r.gender = 'M';
        r.birthdate = QStringLiteral("1980-02-29");
        r.createTime = QStringLiteral("2026-12-13 10:00:00");
        r.enabled = enabled;
        return r;
    }

private:
    TempAppDir m_dir;
};

#endif // USERMGRTESTENV_H
