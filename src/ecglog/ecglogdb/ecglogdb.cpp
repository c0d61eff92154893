/*
 * Keeps one log database for the whole process, behind a function-local static, and passes its
 * work to the UxSqlDatabase m_db. The constructor sets the database up: owner-only rights before
 * it opens and WAL journalling after. A file must be named through open(path) before open() will
 * proceed. execSql and selectSql pass statements through, insertSqlBatch binds the entries as four
 * column lists inside transact, and vacuum compacts a schema.
 */
#include "ecglogdb.h"

#include "uxdiag.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

EcgLogDb *EcgLogDb::instance()
{
    // Created on the first call; C++ initialises a function-local static once, even when threads
    // call this at the same time.
    static EcgLogDb db;
    return &db;
}

EcgLogDb::EcgLogDb()
    : m_db(QStringLiteral("ecglog#"), QStringLiteral("ecglogdb"), UxSqlDatabase::LogPlaceholders, BusyTimeoutMs)
{
    // The log names patients and users: owner-only.
    m_db.setBeforeOpen(UxSqlDatabase::keepOwnerOnly);
    m_db.setAfterOpen([this](QSqlDatabase &db) {
        // Readers and the writer no longer wait for each other; a killed
        // process leaves the file whole all the same.
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
            m_db.log("open", query.lastError().text());
    });
}

EcgLogDb::~EcgLogDb() = default;

bool EcgLogDb::open(const QString &path)
{
    // The name is stored first, so a later open() without arguments reuses it.
    m_db.setFile(path);
    return open();
}

bool EcgLogDb::open()
{
    if (m_db.file().isEmpty()) {
        // SQLite would open a private temporary database for an empty name.
        UX_DIAG() << "No log database file has been named.";
        return false;
    }
    return m_db.open();
}

QSqlDatabase EcgLogDb::database()
{
    return m_db.ready("database");
}

void EcgLogDb::close()
{
    m_db.releaseConnection();
}

bool EcgLogDb::isOpen() const
{
    return m_db.isOpen();
}

QString EcgLogDb::file() const
{
    return m_db.file();
}

bool EcgLogDb::execSql(const UxSqlStatement &statement)
{
    return m_db.exec(statement, "execSql");
}

bool EcgLogDb::execSql(const QString &statement)
{
    return execSql(UxSqlStatement(statement));
}

bool EcgLogDb::selectSql(const UxSqlStatement &statement, int &columnCount, QStringList &values)
{
    return m_db.select(statement, columnCount, values, "selectSql");
}

bool EcgLogDb::selectSql(const QString &statement, int &columnCount, QStringList &values)
{
    return selectSql(UxSqlStatement(statement), columnCount, values);
}

bool EcgLogDb::insertBatch(const QString &statement, const EcgLogInfoList &entries, int start)
{
    // A negative start counts as 0, and a start at or past the end inserts nothing and succeeds.
    start = qMax(0, start);
    if (start >= entries.size())
        return true;
    QSqlDatabase db = m_db.ready("insertSqlBatch");
    m_db.log("insertSqlBatch", statement);
    QSqlQuery query(db);
    if (!query.prepare(statement)) {
        m_db.log("insertSqlBatch", query.lastError().text());
        return false;
    }
    QVariantList dateTimes, levels, users, texts;
    // The entries are bound column-wise, one list per placeholder, holding dateTime, level, user
    // and text for each row.
    const int rows = entries.size() - start;
    dateTimes.reserve(rows);
    levels.reserve(rows);
    users.reserve(rows);
    texts.reserve(rows);
    for (int i = start; i < entries.size(); ++i) {
        const EcgLogInfo &e = entries.at(i);
        // Valid UTF-16 only: SQLite would swallow the character after an
        // unpaired surrogate.
        dateTimes.append(UxSqlStatement::validText(e.dateTime));
        levels.append(UxSqlStatement::validText(e.logLevel));
        users.append(UxSqlStatement::validText(e.user));
        texts.append(UxSqlStatement::validText(e.logInfo));
    }
    // This binding order must match the order of the four positional placeholders in statement.
    query.addBindValue(dateTimes);
    query.addBindValue(levels);
    query.addBindValue(users);
    query.addBindValue(texts);
    // execBatch runs the prepared statement once for each index of the bound lists.
    if (!query.execBatch()) {
        m_db.log("insertSqlBatch", query.lastError().text());
        return false;
    }
    return true;
}

bool EcgLogDb::insertSqlBatch(const QString &statement, const EcgLogInfoList &entries, int start)
{
    // An empty range returns true before any transaction is opened.
    if (qMax(0, start) >= entries.size())
        return true;
    // The batch runs inside transact, which receives insertBatch's result.
    return transact([&] { return insertBatch(statement, entries, start); });
}

bool EcgLogDb::transact(const std::function<bool()> &work)
{
    return m_db.transact("transact", [&work](QSqlDatabase &) { return work(); });
}

bool EcgLogDb::vacuum(const QString &name)
{
    // An empty name means the main schema.
    const QString schema = name.isEmpty() ? QStringLiteral("main") : name;
    // A schema name cannot be bound: it is quoted as an identifier instead.
    QSqlDatabase db = m_db.ready("vacuum");
    const QSqlDriver *driver = db.driver();
    // Without a driver the name is inserted unquoted.
    const QString quoted = driver ? driver->escapeIdentifier(schema, QSqlDriver::TableName) : schema;
    return m_db.run(db, UxSqlStatement(QStringLiteral("VACUUM %1").arg(quoted)), "vacuum");
}
