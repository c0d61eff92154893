#ifndef ECGLOGDB_H
#define ECGLOGDB_H

#include "ecgloginfo.h"
#include "uxsqldatabase.h"
#include "uxsqlstatement.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

// The access object of the operation-log database: the SQLite file "ecglog"
// beside the program, with the log table ecglog and the record of imported
// text-log files ecglogimport.
//
// open(path) names the file; every thread that runs a statement
// then uses its own SQLite connection to it (UxSqlDatabase: connection names
// "ecglog#<n>", never Qt's default connection), opened on demand and waiting
// up to BusyTimeoutMs for another connection's lock. A worker's connection
// goes when its run ends. The file is kept in write-ahead-log mode, so the
// viewer's table model, which keeps a read cursor open on the GUI thread's
// connection while it is scrolled, never stops an import on the worker's
// connection from committing.
//
// SQLite has no password: the file is kept readable by its owner only.
// Statements are written to the debug stream with their placeholders only:
// log texts may name patients.
class EcgLogDb
{
public:
    static const int BusyTimeoutMs = 10000;

    static EcgLogDb *instance();
    virtual ~EcgLogDb();

    // Stores the file, then opens the calling thread's connection anew
    // (SQLite creates a missing file as an empty database).
    bool open(const QString &path);
    bool open();
    // The calling thread's connection, opened on the stored file (the
    // viewer builds its table model on the GUI thread's).
    QSqlDatabase database();
    // Closes and drops the calling thread's connection.
    void close();
    bool isOpen() const;
    QString file() const;

    bool execSql(const UxSqlStatement &statement);
    bool execSql(const QString &statement);
    // All values as text, row after row (see UxSqlDatabase::select).
    bool selectSql(const UxSqlStatement &statement, int &columnCount, QStringList &values);
    bool selectSql(const QString &statement, int &columnCount, QStringList &values);

    // Inserts the entries from start on by one prepared statement with four
    // "?" (dateTime, logLevel, user, logInfo), executed as one batch in one
    // transaction that is rolled back when any row fails. A start at or past
    // the end inserts nothing and succeeds.
    bool insertSqlBatch(const QString &statement, const EcgLogInfoList &entries, int start);
    // The same batch without a transaction of its own, for work inside
    // transact().
    bool insertBatch(const QString &statement, const EcgLogInfoList &entries, int start);

    // Runs work in one transaction on the calling thread's connection
    // (BEGIN IMMEDIATE), rolled back when the work returns false.
    bool transact(const std::function<bool()> &work);

    bool vacuum(const QString &name);

private:
    EcgLogDb();
    EcgLogDb(const EcgLogDb &) = delete;
    EcgLogDb &operator=(const EcgLogDb &) = delete;

    UxSqlDatabase m_db;
};

#endif // ECGLOGDB_H
