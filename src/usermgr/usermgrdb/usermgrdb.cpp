#include "usermgrdb.h"

#include "userpassword.h"
#include "uxapppath.h"
#include "uxdiag.h"
#include "uxjsonfile.h"

#include <QFile>
#include <QJsonObject>
#include <QMutexLocker>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>

static const char superAdminLogin[] = "superadmin";
static const char adminLogin[] = "admin";
static const char accountsFileName[] = "useraccounts.json";
static const char superAdminKey[] = "SuperAdminPassword";
static const char adminKey[] = "AdminPassword";

// A diagnostic line that names the operation rather than the helper that
// writes it.
#define USERMGR_DIAG(operation, line) \
    (qDebug().noquote().nospace() << uxDiagPrefix(__FILE__, line, operation))

UserMgrDb *UserMgrDb::instance()
{
    static UserMgrDb db;
    return &db;
}

UserMgrDb::UserMgrDb() = default;

// The connections are not closed here: the instance outlives Qt's registry
// of connections at process exit, and that registry closes what is left.
UserMgrDb::~UserMgrDb() = default;

QString UserMgrDb::connectionName() const
{
    return QStringLiteral("usermgrdb-%1")
        .arg(reinterpret_cast<quintptr>(QThread::currentThread()), 0, 16);
}

QSqlDatabase UserMgrDb::database() const
{
    return QSqlDatabase::database(connectionName(), false);
}

bool UserMgrDb::open(const QString &path)
{
    {
        QMutexLocker lock(&m_mutex);
        m_path = path;
    }
    return open();
}

// The user database holds password hashes and login-token hashes: a new file
// is made readable and writable by its owner only before SQLite opens it (an
// empty file is an empty database), and one that others can read is closed
// to them. SQLite gives its journal the database file's mode. A file that
// cannot be made or changed is left to SQLite, which reports the failure.
static void keepOwnerOnly(const QString &path)
{
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther
                                            | QFileDevice::ExeOther;
    QFile file(path);
    if (!file.exists()) {
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.setPermissions(ownerOnly);
        file.close();
    } else if (file.permissions() & others) {
        file.setPermissions(ownerOnly);
    }
}

bool UserMgrDb::open()
{
    if (isOpen())
        return true;
    QString path;
    {
        QMutexLocker lock(&m_mutex);
        path = m_path;
    }
    if (path.isEmpty()) {
        // SQLite would open a private temporary database for an empty name.
        UX_DIAG() << "No user database file has been named.";
        return false;
    }
    keepOwnerOnly(path);
    const QString name = connectionName();
    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                   : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    if (!db.open()) {
        UX_DIAG() << db.lastError().text();
        return false;
    }
    return true;
}

void UserMgrDb::close()
{
    const QString name = connectionName();
    if (!QSqlDatabase::contains(name))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

bool UserMgrDb::isOpen() const
{
    return QSqlDatabase::contains(connectionName()) && database().isOpen();
}

void UserMgrDb::ensureOpen()
{
    if (isOpen())
        return;
    UX_DIAG() << "Sqlite database is not open.";
    open(); // on failure the statement fails and reports it
}

bool UserMgrDb::run(const DbSqlStatement &statement, int *columnCount, QStringList *values,
                    const char *operation, int line)
{
    ensureOpen();
    USERMGR_DIAG(operation, line) << statement.logText();
    if (columnCount) {
        *columnCount = 0;
        values->clear();
    }
    if (!statement.isValid()) {
        USERMGR_DIAG(operation, line) << "Statement not run: " << statement.error();
        return false;
    }
    QSqlDatabase db = database();
    QSqlQuery query(db);
    bool ok = query.prepare(statement.sql());
    if (ok) {
        for (const QVariant &value : statement.values())
            query.addBindValue(value);
        ok = query.exec();
    }
    if (!ok) {
        USERMGR_DIAG(operation, line) << query.lastError().text();
        return false;
    }
    if (columnCount) {
        const int columns = query.record().count();
        *columnCount = columns;
        while (query.next()) {
            for (int c = 0; c < columns; ++c)
                values->append(query.value(c).toString()); // NULL gives empty text
        }
    }
    query.finish();
    return true;
}

static DbSqlStatement plainStatement(const QString &text)
{
    // "%%" stays "%%": a plain statement is run exactly as written.
    QString escaped = text;
    escaped.replace(QLatin1Char('%'), QLatin1String("%%"));
    return DbSqlStatement(escaped);
}

bool UserMgrDb::execSql(const DbSqlStatement &statement)
{
    return run(statement, nullptr, nullptr, "execSql", __LINE__);
}

bool UserMgrDb::execSql(const QString &statement)
{
    return run(plainStatement(statement), nullptr, nullptr, "execSql", __LINE__);
}

bool UserMgrDb::selectSql(const DbSqlStatement &statement, int &columnCount, QStringList &values)
{
    return run(statement, &columnCount, &values, "selectSql", __LINE__);
}

bool UserMgrDb::selectSql(const QString &statement, int &columnCount, QStringList &values)
{
    return run(plainStatement(statement), &columnCount, &values, "selectSql", __LINE__);
}

bool UserMgrDb::insertSql(const QString &insertTemplate, const QList<uxuserst::userInfo_t> &records)
{
    ensureOpen();
    QSqlDatabase db = database();
    db.transaction(); // a failed begin leaves each insert to commit on its own
    bool ok = true;
    for (const uxuserst::userInfo_t &record : records) {
        if (!run(insertStatement(insertTemplate, record), nullptr, nullptr, "insertSql", __LINE__)) {
            ok = false;
            break;
        }
    }
    db.commit();
    return ok;
}

DbSqlStatement UserMgrDb::insertStatement(const QString &insertTemplate,
                                          const uxuserst::userInfo_t &r)
{
    return DbSqlStatement(insertTemplate, {
        r.username, DbSqlValue::secret(UserPassword::storedForm(r.password)), r.name,
        r.hospital, r.section, r.department, r.position, r.phone,
        QChar(static_cast<uchar>(r.gender)), r.birthdate, r.wechat, r.email, r.intro,
        r.createTime, r.sign, r.enabled,
    });
}

bool UserMgrDb::vacuum(const QString &name)
{
    ensureOpen();
    const QString schema = name.isEmpty() ? QStringLiteral("main") : name;
    // A schema name cannot be bound: it is quoted as an identifier instead.
    const QSqlDriver *driver = database().driver();
    const QString quoted = driver ? driver->escapeIdentifier(schema, QSqlDriver::TableName) : schema;
    return run(plainStatement(QStringLiteral("VACUUM %1").arg(quoted)), nullptr, nullptr, "vacuum",
               __LINE__);
}

bool UserMgrDb::transaction()
{
    ensureOpen();
    return database().transaction();
}

bool UserMgrDb::commit()
{
    return database().commit();
}

bool UserMgrDb::rollback()
{
    return database().rollback();
}

QString UserMgrDb::accountsFile()
{
    return UxAppPath::configFile(QString::fromLatin1(accountsFileName));
}

// The stored form under key in the accounts file; empty when there is none.
static QString builtinPassword(const char *key)
{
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
    passwordHash = builtinPassword(superAdminKey);
}

void UserMgrDb::getAdminUser(QString &user, QString &passwordHash)
{
    user = adminName();
    passwordHash = builtinPassword(adminKey);
}
