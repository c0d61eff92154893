#ifndef ECGFILEDB_H
#define ECGFILEDB_H

#include "ecgdiagnosisinfo.h"
#include "ecgreportinfo.h"
#include "ecgreportquery.h"
#include "uxsqldatabase.h"
#include "uxsqlstatement.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

// The access object of the report database ecgmgr.db (tables ecgreport and
// ecgdiagnosis). One object per process; the report list and the report
// worker thread read and write reports through it.
//
// Connections, reopening on demand and transactions are those of
// UxSqlDatabase: every thread that uses the object gets its own SQLite
// connection to the stored file (connection names "ecgmgr.db#<n>"), with a
// busy timeout; a thread's connection is removed when the thread finishes,
// a report worker keeps its own from job to job (keepConnectionAcrossJobs()),
// and
// releaseConnection() removes one earlier.
//
// Every operation answers with a success flag and writes the statement it
// runs (its text and the number of bound values; the values themselves are
// patient data and never written), and any SQL error, to the diagnostic
// stream with the prefix
// "[ecgmgr/ecgfiledb/ecgfiledb,<line>,<operation>] "; nothing is shown to
// the user. Outside values reach the database only as bound values (see
// UxSqlStatement). Writes that belong together run in one transaction that
// is rolled back when one of them fails.
class EcgFileDb
{
public:
    // How long a connection waits for another connection's lock, ms.
    static const int busyTimeoutMs = 10000;

    // The process-wide object, built at the first call (safe when two threads
    // call first at the same time) and kept until exit.
    static EcgFileDb *instance();
    virtual ~EcgFileDb();

    // Stores the file name and the password and opens the calling thread's
    // connection on that file (creating an empty file when there is none).
    // The password is kept and never applied: ecgmgr.db is a plain SQLite file.
    bool open(const QString &fileName, const QString &password);
    // (Re)opens the calling thread's connection on the stored file. False,
    // with the error written, when no file name is stored or it cannot be
    // opened.
    bool open();
    // Closes the calling thread's connection, if open; the next operation
    // reopens it.
    void close();
    // Whether the calling thread's connection is open; does not reopen.
    bool isOpen() const;
    // The stored file name.
    QString databaseName() const;
    // Grows with every statement that may have changed the data (anything
    // but a select, on any thread), every transaction's end and every
    // open() of a file: a result read while it kept its value is still the
    // file's. Writes of other processes are not seen.
    quint64 writeGeneration() const;
    // Whether the file holds that a report has at most one valid diagnosis
    // (see the .cpp): then joining reports to their valid diagnosis never
    // changes the number of report rows.
    bool hasSingleValidDiagnosis();
    // What the file holds that lets the list count with less work (one
    // look at the schema): the above, and whether triggers keep every
    // diagnosis row tied to an existing report.
    EcgReportQuery::Facts queryFacts();
    // The calling thread's connection name; empty before its first use.
    QString connectionName() const;
    // Closes and removes the calling thread's connection now (a worker at
    // the end of its job); the next operation on this thread makes a new one.
    void releaseConnection();
    // The calling thread, a worker that runs one job per start(), keeps its
    // connection from job to job: its page cache and parsed schema stay.
    void keepConnectionAcrossJobs();

    // Runs "VACUUM " followed by text, which is SQL from the caller's code
    // (a schema name, or empty), never an outside value.
    bool vacuum(const QString &text);

    // Runs one statement. The text form takes a finished statement that
    // holds no outside values (a catalogue statement run as it stands).
    bool execSql(const QString &statement);
    bool execSql(const UxSqlStatement &statement);
    // Runs the statements in order in one transaction; the first that fails
    // ends the list and nothing of it stays. True for an empty list.
    bool execSqlList(const QList<UxSqlStatement> &statements);
    // Runs one UPDATE of rows that must exist (a row named by its id): false
    // when it fails or changes no row, so that a write to a row deleted
    // meanwhile, or never made, is not taken for a saved one.
    bool updateSql(const UxSqlStatement &statement);
    // Runs one INSERT and gives the new row's id (SQLite's last insert row
    // id of this very statement on this thread's connection, so a second
    // row with the same values can never be mistaken for it). id is left
    // unchanged when the insert fails.
    bool insertRow(const UxSqlStatement &statement, int &id);

    // Runs a select. columnCount becomes the number of result columns and
    // values the results as texts, row after row (row r, column c at
    // r * columnCount + c; NULL gives an empty text). After a failure
    // columnCount is 0 and values empty.
    bool selectSql(const QString &statement, int &columnCount, QStringList &values);
    bool selectSql(const UxSqlStatement &statement, int &columnCount, QStringList &values);

    // Fills format once per pair, in ascending key order, with the key and
    // the value (deleteAllRecordEcgReportFileName: file name and directory)
    // and runs the statements in one transaction. True when every one ran;
    // otherwise nothing of them stays. True for an empty map.
    bool deleteSql(const QString &format, const QMap<QString, QString> &pairs);

    // Fills format (insertRecordEcgReport) with each report's 32 values, in
    // list order, and runs the inserts in one transaction; all or nothing.
    bool insertSql(const QString &format, const QList<EcgReportInfo> &reports);

    // Prepares format (insertRecordEcgReportBatch, 21 positional
    // parameters) once and runs it for every report with the values bound
    // column by column, in one transaction; a failing report leaves nothing
    // of the batch. True for an empty list.
    bool insertSqlBatch(const QString &format, const QList<EcgReportInfo> &reports);

    // Creates the two tables of a new database (createTableEcgReport, then
    // createTableDiagnosis, in one transaction) and the database's upkeep
    // objects (see below). False when a statement fails; nothing stays then.
    bool createTables();

    // Reads the valid diagnosis of report rid into info (fields hr ...
    // templatePos). False, with info unchanged, when the select fails or
    // the report has no valid diagnosis.
    bool selectEcgDiagnosis(int rid, EcgDiagnosisInfo &info);

    // The 32 values that insertRecordEcgReport takes from a report, in the
    // order of its placeholders.
    static QVector<UxSqlStatement::Arg> insertValues(const EcgReportInfo &info);
    // The 28 values that updateRecordEcgReportId takes: the report's 27
    // editable fields, then the row id.
    static QVector<UxSqlStatement::Arg> updateValues(const EcgReportInfo &info, int id);
    // The 29 values that insertRecordEcgDiagnosis takes: the report id, the
    // diagnosis fields hr ... templatePos with loginUser in place of the
    // record's own.
    static QVector<UxSqlStatement::Arg> diagnosisInsertValues(int rid, const QString &loginUser,
                                                               const EcgDiagnosisInfo &info);

private:
    EcgFileDb();
    Q_DISABLE_COPY(EcgFileDb)

    // Runs the upkeep statements when the two tables exist, once per file
    // and process unless again.
    void upkeep(QSqlDatabase &db, bool again);
    // True when the file holds the three triggers that keep every diagnosis
    // row's report.
    static bool hasDiagnosisTriggers(QSqlDatabase &db);

    mutable QMutex m_mutex;  // guards the password and the upkeep set
    QString m_password;      // stored, never applied
    QSet<QString> m_upkept;  // files whose upkeep ran in this process
    UxSqlDatabase m_db;
};

#endif // ECGFILEDB_H
