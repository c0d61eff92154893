/*
 * Wraps one UxSqlDatabase for usermgr.db as a single process-wide object. Opening and closing act
 * on the calling thread's connection, and the statement calls pass through with a label for
 * diagnostic lines. insertSql runs a batch of records in one transaction that keeps what ran, and
 * vacuum quotes its schema name as an identifier. The object also reads the built-in accounts'
 * stored passwords from the JSON accounts file, and accepts only entries that UserPassword::isHash
 * takes.
 */
#include "usermgrdb.h"

#include "userpassword.h"
#include "uxapppath.h"
#include "uxdiag.h"
#include "uxjsonfile.h"

#include <QFile>
#include <QJsonObject>
#include <QSqlDriver>

static const char superAdminLogin[] = "superadmin";
static const char adminLogin[] = "admin";
static const char accountsFileName[] = "useraccounts.json";
static const char superAdminKey[] = "SuperAdminPassword";
static const char adminKey[] = "AdminPassword";

UserMgrDb *UserMgrDb::instance()
{
    // A function-local static: built on the first call, with thread-safe initialisation, and kept
    // until the program ends.
    static UserMgrDb db;
    return &db;
}

// Connections are named after this prefix, and the diagnostic lines carry the label "usermgrdb".
UserMgrDb::UserMgrDb()
    : m_db(QStringLiteral("usermgr.db#"), QStringLiteral("usermgrdb"), UxSqlDatabase::LogFilled, BusyTimeoutMs)
{
    // Password and login-token hashes: owner-only.
    m_db.setBeforeOpen(UxSqlDatabase::keepOwnerOnly);
}

// The connections go with their threads and, for the main thread, when the
// application ends.
UserMgrDb::~UserMgrDb() = default;

bool UserMgrDb::open(const QString &path)
{
    // When the thread's connection is already open, open() returns at once, so the new file is
    // used only later.
    m_db.setFile(path);
    return open();
}

bool UserMgrDb::open()
{
    if (isOpen())
        return true;
    // This check is needed because an empty file name would give a private temporary database
    // instead of failing.
    if (m_db.file().isEmpty()) {
        // SQLite would open a private temporary database for an empty name.
        UX_DIAG() << "No user database file has been named.";
        return false;
    }
    return m_db.open();
}

void UserMgrDb::close()
{
    m_db.releaseConnection();
}

bool UserMgrDb::isOpen() const
{
    return m_db.isOpen();
}

bool UserMgrDb::execSql(const UxSqlStatement &statement)
{
    return m_db.exec(statement, "execSql");
}

bool UserMgrDb::execSql(const QString &statement)
{
    // The text is run as it stands, with no bound values.
    return execSql(UxSqlStatement(statement));
}

bool UserMgrDb::selectSql(const UxSqlStatement &statement, int &columnCount, QStringList &values)
{
    return m_db.select(statement, columnCount, values, "selectSql");
}

bool UserMgrDb::selectSql(const QString &statement, int &columnCount, QStringList &values)
{
    return selectSql(UxSqlStatement(statement), columnCount, values);
}

bool UserMgrDb::insertSql(const QString &insertTemplate, const QList<uxuserst::userInfo_t> &records)
{
    // An empty list succeeds without starting a transaction.
    if (records.isEmpty())
        return true;
    // The records before a failing one stay: the import keeps what it could
    // read.
    return m_db.transact("insertSql", [&](QSqlDatabase &db) {
        for (const uxuserst::userInfo_t &record : records) {
            // Returning false stops the loop. CommitWhatRan still commits the records that ran
            // before the failure.
            if (!m_db.run(db, insertStatement(insertTemplate, record), "insertSql"))
                return false;
        }
        return true;
    }, UxSqlDatabase::CommitWhatRan);
}

UxSqlStatement UserMgrDb::insertStatement(const QString &insertTemplate, const uxuserst::userInfo_t &r)
{
    // The order must match the template's 16 conversions. The password is hashed here and marked
    // secret, so the log shows "***". gender is passed as a character of its byte value for "%c".
    return UxSqlStatement::fill(insertTemplate, {
        r.username, UxSqlStatement::Arg::secret(UserPassword::storedForm(r.password)), r.name,
        r.hospital, r.section, r.department, r.position, r.phone,
        QChar(static_cast<uchar>(r.gender)), r.birthdate, r.wechat, r.email, r.intro,
        r.createTime, r.sign, r.enabled,
    });
}

bool UserMgrDb::vacuum(const QString &name)
{
    // For example, an empty name gives VACUUM on "main".
    const QString schema = name.isEmpty() ? QStringLiteral("main") : name;
    // A schema name cannot be bound: it is quoted as an identifier instead.
    QSqlDatabase db = m_db.ready("vacuum");
    const QSqlDriver *driver = db.driver();
    // Without a driver, the name is used unquoted.
    const QString quoted = driver ? driver->escapeIdentifier(schema, QSqlDriver::TableName) : schema;
    return m_db.run(db, UxSqlStatement(QStringLiteral("VACUUM %1").arg(quoted)), "vacuum");
}

bool UserMgrDb::transact(const std::function<bool()> &work)
{
    // The work gets no connection. It runs its own statements, which use the calling thread's
    // connection.
    return m_db.transact("transact", [&work](QSqlDatabase &) { return work(); });
}

QString UserMgrDb::accountsFile()
{
    return UxAppPath::configFile(QString::fromLatin1(accountsFileName));
}

// The stored form under key in the accounts file; empty when there is none.
static QString builtinPassword(const char *key)
{
    // A file that cannot be read gives an empty result without a diagnostic line of its own here.
    // An entry that isHash rejects gives one.
    QJsonDocument document;
    if (!UxJsonFile::read(UserMgrDb::accountsFile(), &document))
        return QString();
    const QString stored = document.object().value(QLatin1String(key)).toString();
    if (!UserPassword::isHash(stored)) {
        UX_DIAG() << "The accounts file has no usable entry " << key << ".";
        return QString();
    }
    return stored;
}

QString UserMgrDb::superAdminName()
{
    return QString::fromLatin1(superAdminLogin);
}

QString UserMgrDb::adminName()
{
    return QString::fromLatin1(adminLogin);
}

void UserMgrDb::getSuperAdminUser(QString &user, QString &passwordHash)
{
    user = superAdminName();
    // The name is always set; the hash is empty when the file or its entry is unusable, and then
    // no login is possible.
    passwordHash = builtinPassword(superAdminKey);
}

void UserMgrDb::getAdminUser(QString &user, QString &passwordHash)
{
    user = adminName();
    passwordHash = builtinPassword(adminKey);
}
