#ifndef UXSQLDATABASE_H
#define UXSQLDATABASE_H

#include "uxsqlstatement.h"

#include <QAtomicInteger>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QThread;

// The connections of one SQLite database file, for every thread that uses
// it, and the running of statements on them. Each database of the program
// (reports, users, and those to come) owns one.
//
// Connections: every thread gets its own connection to the stored file,
// registered under a name of this object's own (prefix + number, never Qt's
// default connection, so opening another database never closes this one),
// with a busy timeout so that a writer waits for another connection's lock
// instead of failing with "database is locked". A thread's connection is
// removed when the thread finishes; a worker that runs job after job on one
// QThread object keeps it across its runs (keepAcrossRuns), so that its page
// cache and parsed schema survive, and it goes with the QThread object. The
// main thread's connection goes when the application ends.
// releaseConnection() removes the calling thread's connection earlier.
//
// Reopen on demand: each statement first checks the calling thread's
// connection; one that was closed writes "Sqlite database is not open." and
// is reopened on the stored file, and one that still points at a file that
// setFile() has since replaced is moved to the new file.
//
// Every statement is written to the diagnostic stream with the prefix
// "[<tag>,<line>,<operation>] ", as logText() (the number of bound values
// only) or, where the owner allows it, as filledLogText() (values written
// in, secrets as "***"); so is any SQL error. An invalid statement is never
// run.
//
// Transactions: transact() runs a piece of work in one transaction that is
// begun IMMEDIATE (it takes the write lock at once, waiting within the busy
// timeout, so two writers never deadlock half-way through) and rolled back
// when the work fails, unless the call asks for the work done so far to be
// committed all the same.
class UxSqlDatabase
{
public:
    enum LogValues { LogPlaceholders, LogFilled };
    // What transact() does with a transaction whose work failed.
    enum OnFailure { RollBack, CommitWhatRan };

    UxSqlDatabase(const QString &connectionPrefix, const QString &logTag, LogValues logValues, int busyTimeoutMs);
    ~UxSqlDatabase();
    UxSqlDatabase(const UxSqlDatabase &) = delete;
    UxSqlDatabase &operator=(const UxSqlDatabase &) = delete;

    // Work for a file before a connection opens it (its permissions), and
    // upkeep after a connection opened it. Both run on the opening thread.
    void setBeforeOpen(std::function<void(const QString &file)> hook);
    // A hook for setBeforeOpen for a file of patient or account data: a new
    // file is made readable and writable by its owner only (0600) before
    // SQLite opens it (an empty file is an empty database), and one that
    // others can read is closed to them. SQLite gives its journal and WAL
    // files the database file's mode. A file that cannot be made or changed
    // is left to SQLite, which reports the failure.
    static void keepOwnerOnly(const QString &file);
    void setAfterOpen(std::function<void(QSqlDatabase &db)> hook);

    // Connections opened from now on only read the file (a delivered
    // dictionary); SQLite then refuses to make a missing file.
    void setReadOnly(bool readOnly);
    // Connections opened from now on open only a file that exists (SQLite's
    // "mode=rw" URI, "mode=ro" when read-only): a missing file is an open
    // failure, never a new empty database. For files the program is
    // delivered with and may change but never makes.
    void setExistingOnly(bool existingOnly);

    // The file of every open and reopen. Setting it makes any result read
    // before out of date (writeGeneration()).
    void setFile(const QString &file);
    QString file() const;

    // (Re)opens the calling thread's connection on the stored file. False,
    // with the error written, when no file is stored or it cannot be opened.
    bool open(const char *operation = "open");
    // Closes the calling thread's connection, if open; it stays registered
    // and the next statement reopens it.
    void close();
    bool isOpen() const;
    // The calling thread's connection name; empty before its first use.
    QString connectionName() const;
    // Closes and removes the calling thread's connection now.
    void releaseConnection();
    // The calling thread (a QThread that runs one job per start()) keeps its
    // connection from one run to the next; it is removed with the thread
    // object.
    void keepAcrossRuns();

    // The calling thread's connection, opened on the stored file.
    QSqlDatabase ready(const char *operation);

    // Runs one statement on query (prepared forward-only, every value
    // bound), writing it to the diagnostic stream.
    bool run(QSqlQuery &query, const UxSqlStatement &statement, const char *operation);
    bool run(QSqlDatabase &db, const UxSqlStatement &statement, const char *operation);
    // Runs one statement on the calling thread's connection.
    bool exec(const UxSqlStatement &statement, const char *operation);
    // Runs a select. columnCount becomes the number of result columns and
    // values the results as texts, row after row (row r, column c at
    // r * columnCount + c; NULL gives an empty text). After a failure,
    // also of a step of the select, columnCount is 0 and values empty.
    bool select(const UxSqlStatement &statement, int &columnCount, QStringList &values, const char *operation);

    // Runs work in one transaction on the calling thread's connection (see
    // above); true when the work succeeded and the transaction committed.
    bool transact(const char *operation, const std::function<bool(QSqlDatabase &db)> &work,
                  OnFailure onFailure = RollBack);

    // Grows with every statement that may have changed the data (anything
    // but a select, on any thread), every transaction's end and every
    // setFile(): a result read while it kept its value is still the file's.
    // Writes of other processes are not seen.
    quint64 writeGeneration() const { return m_writeGeneration.loadAcquire(); }

    // Writes one line to the diagnostic stream with this database's prefix.
    void log(const char *operation, const QString &text) const;

private:
    struct Registry;
    QSqlDatabase connection(bool create) const;
    bool begin(QSqlDatabase &db, const char *operation);
    bool finish(QSqlDatabase &db, bool commit, const char *operation);
    static void releaseMainThreadConnections();
    // The name a connection is opened under for the file (its URI for
    // existing-only connections).
    QString databaseName(const QString &file) const;

    std::shared_ptr<Registry> m_registry;
    QString m_logTag;
    LogValues m_logValues;
    int m_busyTimeoutMs;
    bool m_readOnly = false;
    bool m_existingOnly = false;
    std::function<void(const QString &)> m_beforeOpen;
    std::function<void(QSqlDatabase &)> m_afterOpen;
    QAtomicInteger<quint64> m_writeGeneration;
};

#endif // UXSQLDATABASE_H
