#ifndef ECGLOGDBSQL_H
#define ECGLOGDBSQL_H

#include <QMap>
#include <QString>
#include <QStringList>

// The statement catalogue of the operation-log database ecglog.
//
// The statements are templates in the XML resource
// ":/dbsql/ecglogdbsql/dbsql.xml", read once when the catalogue is first
// used, by the loader and lookup of the user catalogue (UserMgrDbSql): each
// getter returns its template with the whitespace collapsed. The catalogue
// never fills, quotes or runs a statement. Besides the statements of the log
// table it holds those of the table ecglogimport, which records the text-log
// files already imported (see EcgLogImport).
//
// A resource that cannot be read leaves every getter empty for the run.
class EcgLogDbSql
{
public:
    static EcgLogDbSql *instance();

    // A catalogue read from another file (tests load fixtures).
    explicit EcgLogDbSql(const QString &resourcePath);
    virtual ~EcgLogDbSql();

    QString ecgLogTableName() const;
    QString queryTableEcgLog() const;
    QString createTableEcgLog() const;
    QString insertRecordEcgLogBatch() const;
    QString selectRecordEcgLog() const;
    QString selectRecordEcgLogUser() const;
    QString selectRecordEcgLogDateTimeMin() const;
    QString selectRecordEcgLogNumber() const;
    QString ecgLogIdOrder() const;

    // Appended to selectRecordEcgLogUser(): one row per user, in the order of
    // the user's first entry.
    QString groupEcgLogUser() const;

    // The indexes of the log table (by user, by level, by time).
    QString createIndexEcgLogUser() const;
    QString createIndexEcgLogLevel() const;
    QString createIndexEcgLogDateTime() const;
    QString createIndexEcgLogInfo() const;

    // The access clauses that follow the table's name: one index named, or
    // none at all (the rows in id order).
    QString indexedByEcgLogUser() const;
    QString indexedByEcgLogLevel() const;
    QString indexedByEcgLogDateTime() const;
    QString indexedByEcgLogInfo() const;
    QString notIndexedEcgLog() const;

    // Counts in an index, up to a limit. Conversions: the access clause
    // (SQL), the user or the range's two times, the limit (%d).
    QString countEcgLogUser() const;
    QString countEcgLogDateTime() const;
    // The time of the newest or oldest row (conversion: the access clause
    // with any condition, SQL), and the highest or lowest id of a time range
    // (the access clause, the range's two times).
    QString newestEcgLogDateTime() const;
    QString oldestEcgLogDateTime() const;
    QString maxIdEcgLogDateTime() const;
    QString minIdEcgLogDateTime() const;

    // The record of imported text-log files.
    QString queryTableEcgLogImport() const;
    QString createTableEcgLogImport() const;
    // Conversions: file name, size (text), SHA-256 digest (hex), line count
    // (%d), import time.
    QString insertRecordEcgLogImport() const;
    QString selectRecordEcgLogImport() const;

    // The names the catalogue loads, in resource order.
    static QStringList knownNames();

private:
    QString value(const char *name) const;

    QMap<QString, QString> m_statements;
};

#endif // ECGLOGDBSQL_H
