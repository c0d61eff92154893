#ifndef USERMGRLIB_H
#define USERMGRLIB_H

#include <QMap>
#include <QString>

// The user library: what the login window, the user-management window and
// the application shell need of the user accounts, without the database
// objects. All functions run on the GUI thread.
//
// The built-in accounts' passwords are stored forms (UserPassword), never
// clear text: compare an entered password with UserPassword::verify, or use
// superAdminLoginCheck.

// "superadmin" and the stored form of its password. Opens nothing.
void getSuperAdminUser(QString &user, QString &password);
// "admin" and the stored form of its initial password. Opens nothing.
void getAdminUser(QString &user, QString &password);

// Whether the pair is the built-in super-administrator's. Works without the
// user database and touches nothing on disk but the accounts file.
bool superAdminLoginCheck(const QString &user, const QString &password);

// Makes the directory "usermgr" below the program directory when missing and
// opens usermgr.db in it. Failures show only as diagnostic lines; the
// operation that follows then fails.
void openUserMgrDb();
// The usermgr.db path below the program directory.
QString userMgrDbPath();

// Opens the database, makes sure the table exists (creating it with the
// administrator row when missing) and checks the pair: a UserLoginResult,
// 0 allowed, 1 frozen, -1 table or query failed, -2 no such pair.
int userLoginCheck(const QString &user, const QString &password);
// The UserSignInfo JSON of every user but the administrator; json is set
// only on success.
bool getUserSignInfo(QString &json);
// The LoginUserInfo map of a user (no password); map is replaced only on
// success, false when the user has no row.
bool getLoginUserInfo(const QString &user, QMap<QString, QString> &map);
// Writes a LoginUserInfo map into the row of its "username"; a "password"
// entry is a new clear password and is stored hashed. True also when no row
// has that name.
bool updateLoginUserInfo(const QMap<QString, QString> &map);

// Whether the clear password is the user's current one (active or frozen).
// Opens the database.
bool userPasswordCheck(const QString &user, const QString &password);

// Remembered logins (see UserLoginToken); each opens the database.
// A new token for the user, replacing the earlier one; empty on failure.
QString issueLoginToken(const QString &user);
// A UserLoginResult for a remembered token.
int userTokenLoginCheck(const QString &user, const QString &token);
// Forgets the user's remembered token.
bool revokeLoginToken(const QString &user);

#endif // USERMGRLIB_H
