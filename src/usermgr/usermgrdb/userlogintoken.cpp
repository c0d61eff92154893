/*
 * Issues, checks and revokes remembered-login tokens in the table logintoken, and each call first
 * makes sure the table exists. issue draws 32 random bytes from the system generator, encodes them
 * as text for the caller and stores only their SHA-256 hash. check compares the stored hash with
 * the hash of the offered token. It then reads the user's enabled flag through the user catalogue
 * to answer allowed or frozen. Every statement is filled through UxSqlStatement, with the hash
 * passed as a secret.
 */
#include "userlogintoken.h"

#include "uxsqlstatement.h"
#include "usermgrdb.h"
#include "usermgrdbsql.h"
#include "usermgroperate.h"
#include "uxclock.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRandomGenerator>

// Bytes of randomness in a token (256 bits).
static const int TokenBytes = 32;

// The token table sits beside userinfo, whose columns stay as they are.
static const char CreateTable[] =
    "CREATE TABLE IF NOT EXISTS \"logintoken\" ("
    "\"username\" VARCHAR(32) NOT NULL PRIMARY KEY, "
    "\"tokenHash\" VARCHAR(64) NOT NULL, "
    "\"createTime\" DATETIME)";
// username is the primary key, so the replace keeps one row per user and drops the user's earlier
// token.
static const char InsertToken[] =
    "INSERT OR REPLACE INTO \"logintoken\" (username, tokenHash, createTime) VALUES('%s', '%s', '%s')";
static const char SelectToken[] = "SELECT tokenHash FROM \"logintoken\" WHERE username = '%s'";
static const char DeleteToken[] = "DELETE FROM \"logintoken\" WHERE username = '%s'";

bool UserLoginToken::ensureTable()
{
    return UserMgrDb::instance()->execSql(UxSqlStatement::fill(QString::fromLatin1(CreateTable), {}));
}

QString UserLoginToken::tokenHash(const QString &token)
{
    // Hex SHA-256 is 64 characters, which fits the tokenHash column.
    return QString::fromLatin1(
        QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString UserLoginToken::issue(const QString &user)
{
    if (user.isEmpty() || !ensureTable())
        return QString();
    // No initialisation is needed: fillRange writes 32 / 4 = 8 words, covering all 32 bytes.
    QByteArray random(TokenBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(random.data()),
                                          TokenBytes / int(sizeof(quint32)));
    // Unpadded base64url turns 32 bytes into 43 characters that need no escaping.
    const QString token = QString::fromLatin1(
        random.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    const QString now = UxClock::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const UxSqlStatement statement = UxSqlStatement::fill(
        QString::fromLatin1(InsertToken), {user, UxSqlStatement::Arg::secret(tokenHash(token)), now});
    // The clear token reaches the caller only after its hash has been stored.
    return UserMgrDb::instance()->execSql(statement) ? token : QString();
}

// Constant-time comparison of two equally long texts.
static bool sameText(const QString &a, const QString &b)
{
    // The loop ORs every character difference, so its time does not depend on where the first
    // mismatch lies; only the length ends it early.
    if (a.size() != b.size())
        return false;
    ushort difference = 0;
    for (int i = 0; i < a.size(); ++i)
        difference |= a.at(i).unicode() ^ b.at(i).unicode();
    return difference == 0;
}

int UserLoginToken::check(const QString &user, const QString &token)
{
    if (user.isEmpty() || token.isEmpty())
        return UserLoginRefused;
    if (!ensureTable())
        return UserLoginFailed;
    int columns = 0;
    QStringList values;
    if (!UserMgrDb::instance()->selectSql(UxSqlStatement::fill(QString::fromLatin1(SelectToken), {user}), columns, values))
        return UserLoginFailed;
    // No row means the token was never issued or was revoked. A hash that differs means the token
    // was replaced or belongs to someone else.
    if (values.size() != 1 || !sameText(values.at(0), tokenHash(token)))
        return UserLoginRefused;
    // The catalogue's enabled-flag query, joined with a blank to its user condition filled with
    // the login name.
    const UxSqlStatement enabled = UxSqlStatement::fill(UserMgrDbSql::instance()->selectRecordUserInfoEnabled(), {})
        .append(UxSqlStatement::fill(UserMgrDbSql::instance()->fullUsername(0), {user}));
    values.clear();
    if (!UserMgrDb::instance()->selectSql(enabled, columns, values))
        return UserLoginFailed;
    if (values.isEmpty())
        return UserLoginRefused; // the user's row is gone
    // Any "1" among the returned flags counts as enabled.
    return values.contains(QStringLiteral("1")) ? UserLoginAllowed : UserLoginFrozen;
}

bool UserLoginToken::revoke(const QString &user)
{
    if (!ensureTable())
        return false;
    // A delete that matches no row still succeeds, so this is true when there was no token.
    return UserMgrDb::instance()->execSql(UxSqlStatement::fill(QString::fromLatin1(DeleteToken), {user}));
}
