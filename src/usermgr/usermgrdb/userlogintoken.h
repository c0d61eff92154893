#ifndef USERLOGINTOKEN_H
#define USERLOGINTOKEN_H

#include <QString>

// Remembered-login tokens. "Remember password" never keeps the password: the
// login window keeps a random token instead, and the user database keeps only
// the token's SHA-256 hash in the table logintoken, one row per login name.
// A token is a 256-bit random value, so a plain hash is as strong as a salted,
// stretched one would be. Changing a user's password revokes the user's token.
//
// Like UserMgrOperate, none of these opens the database; the user library
// does. Tokens and their hashes never reach a diagnostic line.
class UserLoginToken
{
public:
    // Makes the token table when missing. False when that fails.
    static bool ensureTable();
    // A new token for the user, replacing any earlier one; empty on failure.
    static QString issue(const QString &user);
    // A UserLoginResult: allowed or frozen when the token is the user's
    // current one and the user's row exists, -2 when it is not (revoked,
    // replaced, another user's), -1 when a query fails.
    static int check(const QString &user, const QString &token);
    // Forgets the user's token. True also when there was none.
    static bool revoke(const QString &user);

    // The stored form of a token: its SHA-256 hash in hexadecimal.
    static QString tokenHash(const QString &token);

private:
    UserLoginToken() = delete;
};

#endif // USERLOGINTOKEN_H
