/*
 * Provides the user library as free functions. Every function that touches the database first
 * calls openUserMgrDb and then hands the work to UserMgrOperate or UserLoginToken. The password
 * and token login checks also make sure the userinfo table exists first, and answer -1 when it
 * cannot. The built-in account functions only forward to UserMgrDb and read the accounts file.
 */
#include "usermgrlib.h"

#include "usermgrdb.h"
#include "usermgroperate.h"
#include "userlogintoken.h"
#include "userpassword.h"
#include "uxapppath.h"
#include "uxdiag.h"

#include <QDir>

void getSuperAdminUser(QString &user, QString &password)
{
    UserMgrDb::getSuperAdminUser(user, password);
}

void getAdminUser(QString &user, QString &password)
{
    UserMgrDb::getAdminUser(user, password);
}

bool superAdminLoginCheck(const QString &user, const QString &password)
{
    QString name;
    QString stored;
    getSuperAdminUser(name, stored);
    // Both the login name and the password must match the stored form.
    return user == name && UserPassword::verify(password, stored);
}

QString userMgrDbPath()
{
    return UxAppPath::filePath(QStringLiteral("usermgr/usermgr.db"));
}

void openUserMgrDb()
{
    const QString dir = UxAppPath::filePath(QStringLiteral("usermgr"));
    // A failure is only logged; the open below still runs and fails in turn.
    if (!QDir().mkpath(dir))
        UX_DIAG() << "Cannot make the directory " << dir;
    // The result is not passed on. A failed open shows when the caller's next statement fails.
    UserMgrDb::instance()->open(userMgrDbPath());
}

int userLoginCheck(const QString &user, const QString &password)
{
    openUserMgrDb();
    // Makes sure the table exists, creating it with the administrator row when missing, before the
    // pair is checked.
    if (UserMgrOperate::checkUserInfoTable() < 0)
        return UserLoginFailed;
    return UserMgrOperate::checkUserLogin(user, password);
}

bool getUserSignInfo(QString &json)
{
    openUserMgrDb();
    return UserMgrOperate::userSignInfoProcess(json);
}

bool getLoginUserInfo(const QString &user, QMap<QString, QString> &map)
{
    openUserMgrDb();
    return UserMgrOperate::loginUserInfoProcess(user, map);
}

bool updateLoginUserInfo(const QMap<QString, QString> &map)
{
    openUserMgrDb();
    return UserMgrOperate::updateUserInfoUsername(map);
}

bool userPasswordCheck(const QString &user, const QString &password)
{
    openUserMgrDb();
    const int result = UserMgrOperate::checkUserLogin(user, password);
    // A frozen account with the right password still counts as a match.
    return result == UserLoginAllowed || result == UserLoginFrozen;
}

QString issueLoginToken(const QString &user)
{
    openUserMgrDb();
    return UserLoginToken::issue(user);
}

int userTokenLoginCheck(const QString &user, const QString &token)
{
    openUserMgrDb();
    // The same table check as the password login, so a missing table is created before the token
    // is checked.
    if (UserMgrOperate::checkUserInfoTable() < 0)
        return UserLoginFailed;
    return UserLoginToken::check(user, token);
}

bool revokeLoginToken(const QString &user)
{
    openUserMgrDb();
    return UserLoginToken::revoke(user);
}
