/*
 * Runs SQLite statements through one lazily created connection per thread for each database
 * object. A Registry held by shared_ptr maps each QThread to its connection; the thread signal
 * lambdas hold it only weakly, so they can outlive the object safely. ready() reopens a connection
 * whose file or URI no longer matches. exec, select and transact go through ready() and run().
 * m_writeGeneration grows on every successful write, file change and transaction end. Main-thread
 * connections are removed by a post routine that walks the live databases.
 */
#include "uxsqldatabase.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QThread>
#include <QUrl>

namespace {

// Logged by ready() when a connection that was opened before is found closed.
const char notOpenMessage[] = "Sqlite database is not open.";

// Closes (on its own thread) and removes a connection. From another thread
// (a kept worker's connection going with its thread object, after the
// thread has finished) Qt hands out no handle to it: removing the name
// closes it.
void removeConnection(const QString &name, bool ownThread)
{
    // Only the owning thread may fetch and close the handle; from elsewhere removing the name is
    // all that is done.
    if (ownThread) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace

// The connections of one database, shared with the thread signals that
// remove them, which may outlive the database object.
struct UxSqlDatabase::Registry
{
    struct Connection
    {
        QString name;
        bool used = false; // opened at least once: a closed one is reported
        // A kept connection survives QThread::finished and goes only when the thread object is
        // destroyed or releaseConnection() is called.
        bool kept = false;
        // Disconnected in drop() so that neither lambda acts on an entry already removed.
        QMetaObject::Connection finished;
        QMetaObject::Connection destroyed;
    };

    QString prefix;
    mutable QMutex mutex; // guards everything below
    QString file;
    // Keyed by thread, so each thread has at most one connection per database.
    QHash<QThread *, Connection> connections;

    // Removes a thread's connection, when it has one.
    void drop(QThread *thread, bool ownThread)
    {
        // The entry is copied and erased under the lock, and Qt is called after it is released. A
        // second drop for the same thread finds nothing and returns.
        Connection c;
        {
            QMutexLocker lock(&mutex);
            auto it = connections.find(thread);
            if (it == connections.end())
                return;
            c = it.value();
            connections.erase(it);
        }
        QObject::disconnect(c.finished);
        QObject::disconnect(c.destroyed);
        removeConnection(c.name, ownThread);
    }
};

namespace {

// The live databases, whose main-thread connections go while the SQL layer
// still exists (the database objects themselves may outlive the application).
QMutex liveMutex;
// Function-local so the set exists before the first database registers; it is guarded by
// liveMutex.
QSet<UxSqlDatabase *> &liveDatabases()
{
    static QSet<UxSqlDatabase *> set;
    return set;
}

} // namespace

UxSqlDatabase::UxSqlDatabase(const QString &connectionPrefix, const QString &logTag, LogValues logValues,
                             int busyTimeoutMs)
    : m_registry(std::make_shared<Registry>()), m_logTag(logTag), m_logValues(logValues),
      m_busyTimeoutMs(busyTimeoutMs)
{
    m_registry->prefix = connectionPrefix;
    QMutexLocker lock(&liveMutex);
    liveDatabases().insert(this);
}

UxSqlDatabase::~UxSqlDatabase()
{
    // Connections still registered are left to the thread signals and Qt's
    // registry: the SQL layer may already be gone.
    QMutexLocker lock(&liveMutex);
    liveDatabases().remove(this);
}

// Runs through qAddPostRoutine as QCoreApplication is destroyed, on the main thread. liveMutex is
// held while each registry mutex is taken, always in that order.
void UxSqlDatabase::releaseMainThreadConnections()
{
    QMutexLocker lock(&liveMutex);
    for (UxSqlDatabase *db : liveDatabases())
        db->m_registry->drop(QThread::currentThread(), true);
}

// A missing file is created empty with owner read and write. An existing file with any group or
// other bit is reduced to owner read and write, which also drops the owner's execute bit. A failed
// create returns silently.
void UxSqlDatabase::keepOwnerOnly(const QString &path)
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

void UxSqlDatabase::setBeforeOpen(std::function<void(const QString &)> hook)
{
    m_beforeOpen = std::move(hook);
}

void UxSqlDatabase::setAfterOpen(std::function<void(QSqlDatabase &)> hook)
{
    m_afterOpen = std::move(hook);
}

void UxSqlDatabase::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
}

void UxSqlDatabase::setExistingOnly(bool existingOnly)
{
    m_existingOnly = existingOnly;
}

QString UxSqlDatabase::databaseName(const QString &file) const
{
    if (!m_existingOnly)
        return file;
    // Percent-encoded, so that "?", "#" and "%" in a directory name stay
    // part of the path.
    QUrl url = QUrl::fromLocalFile(file);
    url.setQuery(m_readOnly ? QStringLiteral("mode=ro") : QStringLiteral("mode=rw"));
    return url.toString(QUrl::FullyEncoded);
}

void UxSqlDatabase::setFile(const QString &file)
{
    {
        QMutexLocker lock(&m_registry->mutex);
        m_registry->file = file;
    }
    m_writeGeneration.fetchAndAddOrdered(1); // another file: nothing read before counts
}

QString UxSqlDatabase::file() const
{
    QMutexLocker lock(&m_registry->mutex);
    return m_registry->file;
}

QSqlDatabase UxSqlDatabase::connection(bool create) const
{
    QThread *thread = QThread::currentThread();
    QString name;
    {
        QMutexLocker lock(&m_registry->mutex);
        auto it = m_registry->connections.constFind(thread);
        if (it != m_registry->connections.cend())
            name = it->name;
    }
    if (!name.isEmpty())
        return QSqlDatabase::database(name, false);
    if (!create)
        return QSqlDatabase();

    // Numbered across all databases: two objects with one prefix (a reader
    // made per load) never share a name.
    static QAtomicInt counter;
    Registry::Connection c;
    // The counter is shared by every instance: prefix ecg gives ecg1, then ecg2, and so on. The
    // name is never empty, which the lookup above relies on.
    c.name = m_registry->prefix + QString::number(counter.fetchAndAddRelaxed(1) + 1);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), c.name);
    const std::weak_ptr<Registry> registry = m_registry;
    QCoreApplication *app = QCoreApplication::instance();
    // Main-thread connections get no thread hooks; releaseMainThreadConnections removes them at
    // shutdown instead.
    if (app && thread == app->thread()) {
        static bool registered = false; // guarded: only the main thread comes here
        if (!registered) {
            registered = true;
            qAddPostRoutine(releaseMainThreadConnections);
        }
    } else {
        // Emitted on the thread itself as it finishes: a connection that
        // is not kept goes with the run.
        c.finished = QObject::connect(thread, &QThread::finished, [registry, thread] {
            // After the object is gone, lock() fails and Qt's own registry keeps the connection.
            if (auto r = registry.lock()) {
                bool kept = false;
                {
                    QMutexLocker lock(&r->mutex);
                    // value() on a thread no longer registered yields kept false, and drop() then
                    // returns at once.
                    kept = r->connections.value(thread).kept;
                }
                if (!kept)
                    r->drop(thread, true);
            }
        });
        // Threads Qt did not start (their thread object goes as they end)
        // and kept workers.
        c.destroyed = QObject::connect(thread, &QObject::destroyed, [registry, thread] {
            // The handle is closed only if the thread object dies on its own thread.
            if (auto r = registry.lock())
                r->drop(thread, QThread::currentThread() == thread);
        });
    }
    {
        QMutexLocker lock(&m_registry->mutex);
        // Inserted after the hooks exist, so drop() can disconnect them.
        m_registry->connections.insert(thread, c);
    }
    return db;
}

QString UxSqlDatabase::connectionName() const
{
    QMutexLocker lock(&m_registry->mutex);
    return m_registry->connections.value(QThread::currentThread()).name;
}

void UxSqlDatabase::releaseConnection()
{
    m_registry->drop(QThread::currentThread(), true);
}

void UxSqlDatabase::keepAcrossRuns()
{
    // Creates the entry first, so operator[] below only updates it.
    connection(true);
    QMutexLocker lock(&m_registry->mutex);
    m_registry->connections[QThread::currentThread()].kept = true;
}

bool UxSqlDatabase::open(const char *operation)
{
    QSqlDatabase db = connection(true);
    const QString name = file();
    // Closing first lets new options or a new file take effect on reopen.
    db.close();
    {
        QMutexLocker lock(&m_registry->mutex);
        // Marked before the name check, so a later ready() on a closed connection logs
        // notOpenMessage.
        m_registry->connections[QThread::currentThread()].used = true;
    }
    if (name.isEmpty()) {
        log(operation, QStringLiteral("No database file is set."));
        return false;
    }
    if (m_beforeOpen)
        m_beforeOpen(name);
    // Example: timeout 5000, read-only and existing-only give
    // QSQLITE_BUSY_TIMEOUT=5000;QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI.
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeoutMs);
    if (m_readOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    if (m_existingOnly)
        options += QStringLiteral(";QSQLITE_OPEN_URI");
    db.setConnectOptions(options);
    db.setDatabaseName(databaseName(name));
    if (!db.open()) {
        log(operation, db.lastError().text());
        return false;
    }
    if (m_afterOpen)
        m_afterOpen(db);
    return true;
}

void UxSqlDatabase::close()
{
    // Closes without unregistering; the name stays for the next open().
    QSqlDatabase db = connection(false);
    if (db.isOpen())
        db.close();
}

bool UxSqlDatabase::isOpen() const
{
    return connection(false).isOpen();
}

QSqlDatabase UxSqlDatabase::ready(const char *operation)
{
    QSqlDatabase db = connection(true);
    // Compared with the current databaseName(), so setFile() or a mode change forces a reopen.
    if (db.isOpen() && db.databaseName() == databaseName(file()))
        return db;
    bool used = false;
    {
        QMutexLocker lock(&m_registry->mutex);
        used = m_registry->connections.value(QThread::currentThread()).used;
    }
    // Silent on a first open and on a switch from an open connection to another file.
    if (!db.isOpen() && used)
        log(operation, QLatin1String(notOpenMessage));
    open(operation);
    // Returned even when opening failed; run() then refuses it through the driver check.
    return db;
}

void UxSqlDatabase::log(const char *operation, const QString &text) const
{
    // The middle field is the line of this statement, the same in every message.
    qDebug().noquote() << QStringLiteral("[%1,%2,%3]").arg(m_logTag).arg(__LINE__).arg(QLatin1String(operation))
                       << text;
}

bool UxSqlDatabase::run(QSqlQuery &query, const UxSqlStatement &statement, const char *operation)
{
    // The statement is logged before any check, so refused statements still appear in the log.
    log(operation, m_logValues == LogFilled ? statement.filledLogText() : statement.logText());
    if (!statement.isValid()) {
        log(operation, QStringLiteral("The statement was not run: %1.").arg(statement.error()));
        return false;
    }
    if (!query.driver() || !query.driver()->isOpen()) {
        log(operation, QStringLiteral("The statement did not run: no open database."));
        return false;
    }
    query.setForwardOnly(true);
    bool ok = query.prepare(statement.text());
    if (ok) {
        // Values bind by position, in the order the statement holds them.
        for (int i = 0; i < statement.values().size(); ++i)
            query.bindValue(i, statement.values().at(i));
        ok = query.exec();
    }
    if (!ok)
        log(operation, query.lastError().text());
    else if (!query.isSelect())
        m_writeGeneration.fetchAndAddOrdered(1);
    return ok;
}

bool UxSqlDatabase::run(QSqlDatabase &db, const UxSqlStatement &statement, const char *operation)
{
    QSqlQuery query(db);
    return run(query, statement, operation);
}

bool UxSqlDatabase::exec(const UxSqlStatement &statement, const char *operation)
{
    QSqlDatabase db = ready(operation);
    return run(db, statement, operation);
}

// Rows are flattened row by row: 2 columns and 3 rows give 6 strings, with row r, column c at
// r*2+c. Both outputs are reset first, so a failure leaves 0 and an empty list.
bool UxSqlDatabase::select(const UxSqlStatement &statement, int &columnCount, QStringList &values,
                           const char *operation)
{
    columnCount = 0;
    values.clear();
    QSqlDatabase db = ready(operation);
    QSqlQuery query(db);
    if (!run(query, statement, operation))
        return false;
    const int columns = query.record().count();
    while (query.next()) {
        for (int c = 0; c < columns; ++c)
            values.append(query.value(c).toString());
    }
    // next() returns false both at the end and on an error; only lastError tells them apart.
    if (query.lastError().isValid()) {
        // A step of the select failed (a lock held too long, a damaged file).
        log(operation, query.lastError().text());
        values.clear();
        return false;
    }
    columnCount = columns;
    return true;
}

bool UxSqlDatabase::begin(QSqlDatabase &db, const char *operation)
{
    if (!db.isOpen()) {
        log(operation, QStringLiteral("The transaction did not start: no open database."));
        return false;
    }
    QSqlQuery query(db);
    // IMMEDIATE takes the write lock at the start, so a competing writer fails here, after the
    // busy timeout, rather than partway through the work.
    if (query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return true;
    log(operation, query.lastError().text());
    return false;
}

bool UxSqlDatabase::finish(QSqlDatabase &db, bool commit, const char *operation)
{
    // Other connections see the transaction's rows from its end on.
    struct Bump
    {
        QAtomicInteger<quint64> &generation;
        ~Bump() { generation.fetchAndAddOrdered(1); }
    } bump{m_writeGeneration};
    QSqlQuery query(db);
    if (commit && query.exec(QStringLiteral("COMMIT")))
        return true;
    if (commit)
        log(operation, query.lastError().text());
    // Reached when commit is false or COMMIT failed; the result is false either way.
    if (!query.exec(QStringLiteral("ROLLBACK")))
        log(operation, query.lastError().text());
    return false;
}

bool UxSqlDatabase::transact(const char *operation, const std::function<bool(QSqlDatabase &)> &work,
                             OnFailure onFailure)
{
    QSqlDatabase db = ready(operation);
    if (!begin(db, operation))
        return false;
    const bool ok = work(db);
    // With CommitWhatRan, a failed work still commits what ran but returns false.
    const bool committed = finish(db, ok || onFailure == CommitWhatRan, operation);
    return ok && committed;
}
