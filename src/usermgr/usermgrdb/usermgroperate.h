#ifndef USERMGROPERATE_H
#define USERMGROPERATE_H

#include "uxuserst.h"

#include <QMap>
#include <QString>
#include <QStringList>

// The answer of the login check.
enum UserLoginResult {
    UserLoginAllowed = 0,  // the login name and password match an active row
    UserLoginFrozen = 1,   // they match a frozen row
    UserLoginFailed = -1,  // the table is unusable or the query failed
    UserLoginRefused = -2, // no row has this login name and this password
};

// The statement-level operations on the table userinfo. Each takes its
// templates from UserMgrDbSql, binds the caller's values, runs the statement
// through UserMgrDb on whatever file it has open and turns the answer into
// the caller's form. None opens the database; only checkUserInfoTable
// creates the table. Failures are reported by the result alone.
//
// Passwords: a password column receives only stored forms (UserPassword);
// a clear password handed in is hashed on the way. LoginUserInfo maps never
// hold the password or its hash.
class UserMgrOperate
{
public:
    // Creates the table when missing and seeds the administrator row, both in
    // one transaction so that a failed seeding leaves no table behind (the
    // next check tries again). 1 present, 0 created and seeded, -1 probe
    // failed, -2 creating failed, -3 seeding failed.
    static int checkUserInfoTable();
    // Inserts the administrator row: login name and name "admin", password
    // the stored form of the accounts file, gender 'U', active, created now.
    // False when the accounts file has no administrator password.
    static bool addAdminUserInfo();

    // UserLoginResult of a login name and a clear password. The login name is
    // compared exactly; of the rows with this name, the first whose password
    // matches decides.
    static int checkUserLogin(const QString &user, const QString &password);

    // username, name and sign of every row.
    static bool selectUserInfoSign(int &columnCount, QStringList &values);
    // The UserSignInfo JSON {"UserInfo": [{"name", "sign", "user"}, ...]} of
    // every row but the administrator's (frozen users included). False, with
    // json untouched, when the query fails or the table has no row.
    static bool userSignInfoProcess(QString &json);

    // password, name, hospital, section, department, position, phone, gender,
    // birthdate, wechat, email, intro, sign of the rows with this login name.
    static bool selectLoginUserInfo(const QString &user, int &columnCount, QStringList &values);
    // The LoginUserInfo map of a user: "username" (as given) and "name" to
    // "sign", 13 keys, no password. False, with map untouched, when the query
    // fails or finds no row.
    static bool loginUserInfoProcess(const QString &user, QMap<QString, QString> &map);
    // Writes the map's fields into the row of its "username". A non-empty
    // "password" is a new clear password and is stored hashed; without one
    // the stored password stays. A name that matches no row changes nothing
    // and succeeds.
    static bool updateUserInfoUsername(const QMap<QString, QString> &map);

    // 1 the login name is held by a row, 0 free, -1 query failed.
    static int checkUserInfoUsername(const QString &user);
    // Inserts the record (its id, updateTime and userSetting are not written).
    static bool insertUserInfo(const uxuserst::userInfo_t &record);
    // Writes the record into the row of its id (createTime and userSetting
    // stay). Refused when the new login name is "superadmin" or held by
    // another row, so that no edit makes a second built-in account.
    static bool updateUserInfoId(const uxuserst::userInfo_t &record);
    // Sets enabled (1 active, 0 frozen) of the row of that id.
    static bool updateUserInfoEnabled(int id, int enabled);

    // Whether a login name belongs to a built-in account and so can never be
    // given to a database user.
    static bool isReservedUsername(const QString &user);

    // The record of one SELECT * row starting at values[offset]: id and
    // enabled as decimal integers (0 for anything else), gender the first
    // character when its code is at most 255 (else 0), the rest as text.
    static uxuserst::userInfo_t recordFromRow(const QStringList &values, int offset);

    // The LoginUserInfo keys in column order.
    static QStringList loginUserInfoKeys();

private:
    UserMgrOperate() = delete;
};

#endif // USERMGROPERATE_H
