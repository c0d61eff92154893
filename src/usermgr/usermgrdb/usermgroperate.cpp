/*
 * Runs the statements on the table userinfo. Each function takes a template from the UserMgrDbSql
 * catalogue, binds values through UxSqlStatement, runs it through the UserMgrDb singleton and
 * reshapes the answer. A select answer arrives as one flat QStringList with columnCount values per
 * row, so the readers walk it in steps of columnCount. recordFromRow maps one full row onto
 * userInfo_t in UserInfoColumn order. Passwords pass through UserPassword on the way in, and a
 * newly given clear password also revokes the user's remembered login through UserLoginToken.
 */
#include "usermgroperate.h"

#include "uxsqlstatement.h"
#include "usermgrdb.h"
#include "usermgrdbsql.h"
#include "userpassword.h"
#include "userlogintoken.h"
#include "uxclock.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Columns of the table userinfo, in table order.
enum UserInfoColumn {
    // The order must match the columns of a full row returned by selectRecordUserInfo, because
    // recordFromRow reads by these positions. UserInfoColumnCount (19) is the fewest columns a row
    // may have to be decoded.
    ColId, ColUsername, ColPassword, ColName, ColHospital, ColSection, ColDepartment,
    ColPosition, ColPhone, ColGender, ColBirthdate, ColWechat, ColEmail, ColIntro,
    ColCreateTime, ColUpdateTime, ColSign, ColUserSetting, ColEnabled,
    UserInfoColumnCount
};

// Columns of selectRecordLoginUserInfo: the password, then the 12 columns
// that the LoginUserInfo map holds after "username".
static const int loginColumnCount = 13;

// Each access goes to the database singleton; this file keeps no connection of its own.
static UserMgrDb *db()
{
    return UserMgrDb::instance();
}

// The statement catalogue singleton, which is loaded on first use.
static UserMgrDbSql *sql()
{
    return UserMgrDbSql::instance();
}

// The one-character gender of a text: its first character when the code is
// at most 255, else (and for an empty text) the character of code 0, which
// no statement accepts.
static QChar genderOf(const QString &text)
{
    // "M" gives 'M'. An empty text, or one whose first character is above 255, gives code 0, which
    // also fits in the one-byte userInfo_t::gender.
    if (text.isEmpty() || text.at(0).unicode() > 255)
        return QChar();
    return text.at(0);
}

// The full-row select is narrowed by the fullUsername fragment in its WHERE form (kind 0) and
// bound to the exact login name. Each row therefore has all UserInfoColumnCount columns that
// recordFromRow needs.
static UxSqlStatement rowsOfUsername(const QString &user)
{
    UxSqlStatement statement = UxSqlStatement::fill(sql()->selectRecordUserInfo(), {});
    statement.append(UxSqlStatement::fill(sql()->fullUsername(0), {user}));
    return statement;
}

// An empty probe answer means the table is missing. Only then is it created, together with the
// administrator row.
int UserMgrOperate::checkUserInfoTable()
{
    int columns = 0;
    QStringList values;
    if (!db()->selectSql(UxSqlStatement::fill(sql()->queryTableUserInfo(), {}), columns, values))
        return -1;
    if (!values.isEmpty())
        return 1;
    // The table and its administrator row come into being together.
    int failure = -2; // the transaction could not begin or commit
    // The lambda sets failure before each false return, so the result names the step that broke.
    // When transact fails outside the lambda, failure stays -2.
    const bool made = db()->transact([&failure] {
        if (!db()->execSql(UxSqlStatement::fill(sql()->createTableUserInfo(), {}))) {
            failure = -2;
            return false;
        }
        if (!addAdminUserInfo()) {
            failure = -3;
            return false;
        }
        return true;
    });
    return made ? 0 : failure;
}

bool UserMgrOperate::addAdminUserInfo()
{
    QString user;
    QString passwordHash;
    UserMgrDb::getAdminUser(user, passwordHash);
    if (passwordHash.isEmpty())
        return false; // an administrator nobody can log in as is not seeded
    uxuserst::userInfo_t record;
    record.username = user;
    record.name = user;
    record.password = passwordHash;
    record.gender = 'U';
    // Uses the same "yyyy-MM-dd HH:mm:ss" text form as createTime in userInfo_t.
    record.createTime = UxClock::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    record.enabled = 1;
    return db()->execSql(UserMgrDb::insertStatement(sql()->insertRecordUserInfo(), record));
}

int UserMgrOperate::checkUserLogin(const QString &user, const QString &password)
{
    int columns = 0;
    QStringList values;
    // A row with fewer than 19 columns cannot be read by recordFromRow, so the check counts as
    // failed rather than refused.
    if (!db()->selectSql(rowsOfUsername(user), columns, values) || columns < UserInfoColumnCount)
        return UserLoginFailed;
    // Example: two rows with this name give 38 values, read at offsets 0 and 19; the loop stops
    // when offset reaches 38.
    for (int offset = 0; offset + columns <= values.size(); offset += columns) {
        const uxuserst::userInfo_t row = recordFromRow(values, offset);
        // The first row whose stored form verifies decides the result. Whether that row is frozen
        // is looked at only after the password matches.
        if (UserPassword::verify(password, row.password))
            return row.enabled == 0 ? UserLoginFrozen : UserLoginAllowed;
    }
    // Also reached when no row has the name at all.
    return UserLoginRefused;
}

bool UserMgrOperate::selectUserInfoSign(int &columnCount, QStringList &values)
{
    return db()->selectSql(UxSqlStatement::fill(sql()->selectRecordUserInfoSign(), {}), columnCount, values);
}

bool UserMgrOperate::userSignInfoProcess(QString &json)
{
    int columns = 0;
    QStringList values;
    // At least three columns are needed because each row reads offsets 0 to 2.
    if (!selectUserInfoSign(columns, values) || values.isEmpty() || columns < 3)
        return false;
    const QString admin = UserMgrDb::adminName();
    QJsonArray users;
    for (int offset = 0; offset + columns <= values.size(); offset += columns) {
        // The administrator row is recognised by its login name in column 0 and left out of the
        // array.
        if (values.at(offset) == admin)
            continue;
        QJsonObject entry;
        entry.insert(QStringLiteral("user"), values.at(offset));
        entry.insert(QStringLiteral("name"), values.at(offset + 1));
        entry.insert(QStringLiteral("sign"), values.at(offset + 2));
        users.append(entry);
    }
    QJsonObject root;
    root.insert(QStringLiteral("UserInfo"), users);
    // toJson with no format argument writes the indented form.
    json = QString::fromUtf8(QJsonDocument(root).toJson());
    return true;
}

bool UserMgrOperate::selectLoginUserInfo(const QString &user, int &columnCount, QStringList &values)
{
    return db()->selectSql(UxSqlStatement::fill(sql()->selectRecordLoginUserInfo(), {user}), columnCount,
                           values);
}

QStringList UserMgrOperate::loginUserInfoKeys()
{
    return {
        QStringLiteral("username"), QStringLiteral("name"), QStringLiteral("hospital"),
        QStringLiteral("section"), QStringLiteral("department"), QStringLiteral("position"),
        QStringLiteral("phone"), QStringLiteral("gender"), QStringLiteral("birthdate"),
        QStringLiteral("wechat"), QStringLiteral("email"), QStringLiteral("intro"),
        QStringLiteral("sign"),
    };
}

bool UserMgrOperate::loginUserInfoProcess(const QString &user, QMap<QString, QString> &map)
{
    int columns = 0;
    QStringList values;
    // Exactly 13 columns are required, so that the keys and columns line up one to one. Only the
    // first row is read.
    if (!selectLoginUserInfo(user, columns, values) || values.isEmpty() || columns != loginColumnCount)
        return false;
    const QStringList keys = loginUserInfoKeys();
    map.clear();
    // The select does not return the login name, so key 0 takes the name as the caller passed it.
    map.insert(keys.at(0), user);
    // Column 0 is the password, which the map never carries.
    for (int c = 1; c < loginColumnCount; ++c)
        map.insert(keys.at(c), values.at(c));
    return true;
}

bool UserMgrOperate::updateUserInfoUsername(const QMap<QString, QString> &map)
{
    const QString user = map.value(QStringLiteral("username"));
    const QString newPassword = map.value(QStringLiteral("password"));
    QString stored;
    if (!newPassword.isEmpty()) {
        // storedForm hashes a clear password but keeps a value that is already a stored form.
        stored = UserPassword::storedForm(newPassword);
    } else {
        // No new password: the row keeps the one it has.
        int columns = 0;
        QStringList values;
        if (!selectLoginUserInfo(user, columns, values))
            return false;
        if (values.isEmpty())
            return true; // no such row: nothing to change
        // Column 0 of the first row is the stored form already in the table, so binding it again
        // leaves the password as it was.
        stored = values.at(0);
    }
    auto field = [&map](const char *key) { return map.value(QLatin1String(key)); };
    // The arguments follow the order of the template's placeholders, with the login name last as
    // the row condition. A missing map key binds an empty text.
    const UxSqlStatement statement = UxSqlStatement::fill(sql()->updateRecordUserInfoUsername(), {
        UxSqlStatement::Arg::secret(stored), field("name"), field("hospital"), field("section"),
        field("department"), field("position"), field("phone"), genderOf(field("gender")),
        field("birthdate"), field("wechat"), field("email"), field("intro"), field("sign"), user,
    });
    if (!db()->execSql(statement))
        return false;
    // A remembered login must not outlive the password it was given for.
    return newPassword.isEmpty() || UserLoginToken::revoke(user);
}

int UserMgrOperate::checkUserInfoUsername(const QString &user)
{
    int columns = 0;
    QStringList values;
    if (!db()->selectSql(rowsOfUsername(user), columns, values))
        return -1;
    // Any returned row means the exact name is taken.
    return values.isEmpty() ? 0 : 1;
}

bool UserMgrOperate::insertUserInfo(const uxuserst::userInfo_t &record)
{
    // A built-in login name is refused before the database is touched.
    if (isReservedUsername(record.username))
        return false;
    return db()->insertSql(sql()->insertRecordUserInfo(), {record});
}

bool UserMgrOperate::updateUserInfoId(const uxuserst::userInfo_t &record)
{
    if (record.username == UserMgrDb::superAdminName())
        return false;
    int columns = 0;
    QStringList values;
    if (!db()->selectSql(rowsOfUsername(record.username), columns, values))
        return false;
    // The columns > 0 test keeps the loop from repeating forever on an answer with no columns.
    // Example: saving row 5 under a name held by row 7 is refused; saving row 5 under its own name
    // finds only id 5 and goes on; an unused name returns no row and goes on.
    for (int offset = 0; columns > 0 && offset + columns <= values.size(); offset += columns) {
        if (recordFromRow(values, offset).id != record.id)
            return false; // the login name belongs to another row
    }
    const uxuserst::userInfo_t &r = record;
    const UxSqlStatement statement = UxSqlStatement::fill(sql()->updateRecordUserInfoId(), {
        // The gender char goes through uchar into a Latin-1 QChar, so 'M' stays 'M' and 0 stays
        // code 0. The id is last because it selects the row.
        r.username, UxSqlStatement::Arg::secret(UserPassword::storedForm(r.password)), r.name, r.hospital,
        r.section, r.department, r.position, r.phone, QChar(static_cast<uchar>(r.gender)),
        r.birthdate, r.wechat, r.email, r.intro, r.updateTime, r.sign, r.enabled, r.id,
    });
    if (!db()->execSql(statement))
        return false;
    // A clear password here is a new one: the user's remembered login ends.
    return UserPassword::isHash(r.password) || UserLoginToken::revoke(r.username);
}

bool UserMgrOperate::updateUserInfoEnabled(int id, int enabled)
{
    // The template takes enabled first and the id second.
    return db()->execSql(UxSqlStatement::fill(sql()->updateRecordUserInfoEnabled(), {enabled, id}));
}

bool UserMgrOperate::isReservedUsername(const QString &user)
{
    // Compared exactly, so a differently cased name is not reserved.
    return user == UserMgrDb::superAdminName() || user == UserMgrDb::adminName();
}

uxuserst::userInfo_t UserMgrOperate::recordFromRow(const QStringList &values, int offset)
{
    uxuserst::userInfo_t r;
    // When the row does not fit, a default record is returned: id 0, enabled 0, gender 0 and empty
    // texts.
    if (offset < 0 || offset + UserInfoColumnCount > values.size())
        return r;
    auto at = [&](int column) { return values.at(offset + column); };
    r.id = at(ColId).toInt(); // 0 for text that is not a number
    r.username = at(ColUsername);
    r.password = at(ColPassword);
    r.name = at(ColName);
    r.hospital = at(ColHospital);
    r.section = at(ColSection);
    r.department = at(ColDepartment);
    r.position = at(ColPosition);
    r.phone = at(ColPhone);
    // The char takes the Latin-1 code from genderOf, or 0.
    r.gender = static_cast<char>(genderOf(at(ColGender)).unicode());
    r.birthdate = at(ColBirthdate);
    r.wechat = at(ColWechat);
    r.email = at(ColEmail);
    r.intro = at(ColIntro);
    r.createTime = at(ColCreateTime);
    r.updateTime = at(ColUpdateTime);
    r.sign = at(ColSign);
    r.userSetting = at(ColUserSetting);
    r.enabled = at(ColEnabled).toInt();
    return r;
}
