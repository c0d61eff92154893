#ifndef USERMGRDB_H
#define USERMGRDB_H

#include "uxsqldatabase.h"
#include "uxsqlstatement.h"
#include "uxuserst.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The access object of the user database usermgr.db.
//
// open(path) names the file; every thread that runs a statement then uses its
// own SQLite connection to it (UxSqlDatabase: connection names
// "usermgr.db#<n>", never Qt's default connection, so no other database
// object can take it over). A connection is used only by the thread that
// opened it and goes when that thread finishes; a worker thread may call
// close() when its job ends to drop it earlier. Every connection waits up to
// BusyTimeoutMs for a lock held by another one.
//
// Statements come from the catalogue UserMgrDbSql filled by UxSqlStatement:
// values are bound, never written into the text. Every statement is written
// to the debug stream with its secret values shown as "***".
//
// It also answers the two built-in accounts: their login names are fixed,
// their passwords are stored forms (see UserPassword) read from the delivered
// file config/useraccounts.json, so no password is held in the program.
class UserMgrDb
{
public:
    static const int BusyTimeoutMs = 5000;

    static UserMgrDb *instance();
    virtual ~UserMgrDb();

    // Stores the database file and opens it for the calling thread. While
    // that thread's connection is open it returns true at once, and a new
    // path takes effect at the next open or the next statement. The file is kept readable and
    // writable by its owner only (a new one is made so, an older one that
    // others can read is changed).
    bool open(const QString &path);
    // Opens the stored file for the calling thread (SQLite creates a missing
    // file). True at once when already open; false, with a diagnostic line,
    // when no file was named or the driver cannot open it.
    bool open();
    // Closes and drops the calling thread's connection.
    void close();
    bool isOpen() const;

    // Runs one statement that returns no rows.
    bool execSql(const UxSqlStatement &statement);
    bool execSql(const QString &statement);
    // Runs one query. On return columnCount is the number of result columns
    // (0 when the statement failed) and values holds every value as text, row
    // after row (value of row r, column c at r * columnCount + c; NULL as
    // empty text).
    bool selectSql(const UxSqlStatement &statement, int &columnCount, QStringList &values);
    bool selectSql(const QString &statement, int &columnCount, QStringList &values);
    // Inserts each record by the template, whose 16 conversions take, in
    // order: username, password, name, hospital, section, department,
    // position, phone, gender (%c), birthdate, wechat, email, intro,
    // createTime, sign, enabled (%d). The password is stored in its hashed
    // form (UserPassword::storedForm). All records run in one transaction,
    // which is committed even when a record fails (as the user import
    // wants): the loop stops at the first failure and the records before it
    // stay. True when every record was inserted (also for an empty list).
    bool insertSql(const QString &insertTemplate, const QList<uxuserst::userInfo_t> &records);
    // Runs VACUUM on the named schema ("main" when empty).
    bool vacuum(const QString &name);

    // The insert statement of one record by an insert template (the 16
    // values in the order given at insertSql, the password as a secret in
    // its stored form).
    static UxSqlStatement insertStatement(const QString &insertTemplate,
                                          const uxuserst::userInfo_t &record);

    // Runs work in one transaction on the calling thread's connection,
    // rolled back when the work fails; true when it succeeded and committed.
    bool transact(const std::function<bool()> &work);

    // The built-in super-administrator ("superadmin"), never stored in the
    // table, and the administrator ("admin") seeded into a new table. The
    // password is the stored form from the accounts file, or empty (no login
    // possible) when the file or its entry is missing or malformed.
    static QString superAdminName();
    static QString adminName();
    static void getSuperAdminUser(QString &user, QString &passwordHash);
    static void getAdminUser(QString &user, QString &passwordHash);
    // The accounts file in the configuration directory.
    static QString accountsFile();

private:
    UserMgrDb();
    UserMgrDb(const UserMgrDb &) = delete;
    UserMgrDb &operator=(const UserMgrDb &) = delete;

    UxSqlDatabase m_db;
};

#endif // USERMGRDB_H
