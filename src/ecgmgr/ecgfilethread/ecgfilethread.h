#ifndef ECGFILETHREAD_H
#define ECGFILETHREAD_H

#include "ecgdiagnosisinfo.h"
#include "ecgreportinfo.h"
#include "uxsqlstatement.h"
#include "uxecgfile.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

#include <functional>

// The report worker of the report list, and the single-row reads and writes
// of the report database.
//
// Jobs: a job is prepared with one of the set...() calls and started with
// QThread::start(); it runs on the worker's own thread, uses that thread's
// own connection to ecgmgr.db (kept from job to job, removed with the
// worker) and reports with sigEcgRecordProcessMessage (progress texts) and,
// last of all,
// sigEcgRecordProcessFinished. While a job runs every set...() call is
// refused (returns false) and changes nothing, so a running job's arguments
// are never overwritten; the caller starts the next job after the finished
// signal. The destructor interrupts a running scan and waits for the job:
// the thread is never destroyed while running.
//
// The count and list targets of a query belong to the caller, which keeps
// them alive until the finished signal. The list target is the caller's
// once sigEcgReportsPageRead has come: the job does not touch it after that
// signal, so the caller may show the page then; the count target is read
// after the finished signal. A query that must count its rows anew reads a
// page near the start first (SQLite stops after the page's rows, where a
// count reads every matching row) and sends the page signal before it
// counts; any other sends it when it has read its page, before the pause
// that precedes the finished signal.
//
// Every other member function runs on the caller's (GUI) thread, on that
// thread's connection, and answers with a success flag; it must not run
// while a job runs. Record files are read and written through this
// object's own record facade, never the process-wide one that review shows.
class EcgFileThread : public QThread
{
    Q_OBJECT

public:
    enum ProcessMode { NoJob = 0, ImportJob = 1, UpdateJob = 2, QueryJob = 3, RetrieveJob = 4 };

    // Patient hand-back list: what acquisition needs of a registered patient.
    enum PatientListIndex {
        PatientPid, PatientName, PatientGender, PatientAge, PatientAgeUnit, PatientBirthdate,
        PatientExaminationDept, PatientBedNo, PatientRace, PatientHeight, PatientWeight, PatientListSize
    };
    // Emergency patient list: what a quick examination knows of its patient.
    enum EmergencyListIndex {
        EmergencyPid, EmergencyName, EmergencyCategory, EmergencyItem, EmergencyApplicationNo,
        EmergencyApplicationTime, EmergencyListSize
    };

    // Who is logged in: the login name stored with a diagnosis and the
    // display name that becomes an examination's doctor. Empty texts when
    // nobody is known.
    struct SessionUser
    {
        QString loginUser;
        QString displayName;
    };
    using SessionSource = std::function<SessionUser()>;

    explicit EcgFileThread(QObject *parent = nullptr);
    ~EcgFileThread() override;

    // Where the logged-in user comes from; without one the user is empty.
    void setSessionSource(const SessionSource &source);

    // Job preparation; false, with nothing changed, while a job runs.
    bool setEcgReportsImport(const QString &dirPath);
    bool setEcgReportsUpdate(const QString &dirPath);
    // Whether a query counts the matching reports again. A count is kept
    // with its filter and the database's write generation; ReuseCount takes
    // it while neither has changed (a page switch), Recount always counts
    // (a refresh, which also sees what other processes wrote).
    enum CountUse { Recount, ReuseCount };
    // A page of reports with the filter of the last retrieve (none before
    // the first).
    bool setEcgReportsQuery(int *reportCount, int pageOffset, int pageLimit, QList<EcgReportInfo> *reportList,
                            CountUse countUse = Recount);
    // A page of reports with a new filter map (keys in the .cpp).
    bool setEcgReportsRetrieve(const QMap<QString, QString> &conditions, int *reportCount, int pageOffset,
                               int pageLimit, QList<EcgReportInfo> *reportList);
    int processMode() const;
    // Whether the last query or retrieve read its count and page; false when
    // a statement failed (the list then has no rows to trust). Read it after
    // the finished signal.
    bool lastQuerySucceeded() const { return m_querySucceeded; }

    // Record files the last scan could not read (absolute paths); read it
    // after the finished signal.
    const QStringList &getAbnormalFiles() const { return m_abnormalFiles; }

    // What the last import or update scan did with the folder's record
    // files: rows added; files skipped because the database already lists
    // them (the same file; the same patient id, recording time and lead set,
    // as a copy in another folder has; or the same contents); files refused because they cannot be read
    // (getAbnormalFiles). failed: a check or the insert failed, so nothing
    // was added. Read it after the finished signal.
    struct ScanCounts
    {
        int added = 0;
        int skipped = 0;
        int refused = 0;
        bool failed = false;
    };
    const ScanCounts &getScanCounts() const { return m_scanCounts; }

    // The report WHERE text (" WHERE " and the report conditions, or empty)
    // and the diagnosis condition text (" AND <condition>" per condition, or
    // empty) of a filter map. Values are bound, never spliced.
    static void getSelectCondition(const QMap<QString, QString> &conditions, UxSqlStatement &reportWhere,
                                   UxSqlStatement &diagnosisConditions);

    // Record file readers (any thread; each load is freed before return).
    // The report fields of a record file; false when it does not load or
    // lacks the patient id, type, lead count or recording time.
    static bool getEcgFileHeader(const QString &filePath, EcgReportInfo &info);
    // Recording time ("yyyy-MM-dd HH:mm:ss") and patient id of a record file.
    static bool getEcgFileTimeAndPid(const QString &filePath, QString &time, QString &pid);
    // Patient id of a record file, or empty.
    static void getEcgFilePid(const QString &filePath, QString &pid);
    // The directory of a record file as the database keeps it: absolute,
    // cleaned, without a trailing "/".
    static QString recordDirectory(const QString &filePath);

    // Scans one directory (not its subdirectories) for record files,
    // appending one report per readable file and listing every other file
    // of a record's name in getAbnormalFiles(), a file the user may not read
    // or write included.
    void getEcgFileInfo(const QString &dirPath, QList<EcgReportInfo> &reports);
    // Drops the reports whose record file already has a row. False when a
    // check fails; the list is then left as it was.
    bool removeExistingEcgFiles(QList<EcgReportInfo> &reports);
    // Drops the reports of a recording that is already listed: a row with
    // the same patient id and recording time, or an earlier report of the
    // list. False when a check fails; the list is then left as it was.
    bool removeListedRecordings(QList<EcgReportInfo> &reports);
    bool insertEcgReportsBatch(const QList<EcgReportInfo> &reports);
    // The two tables of a new database.
    bool createTables();

    // Registration: stores a registration JSON text as a new row (id < 0,
    // id becomes the new row's) or over row id, which must exist. patientList,
    // category and leadCount hand the patient to acquisition.
    bool savePatientInfo(int &id, QStringList &patientList, int &examinationCategory, int &leadCount,
                         const QString &registerInfo);
    // False only when the text is not valid JSON.
    static bool parseRegistrationInfo(const QString &registerInfo, EcgReportInfo &info);
    // The patient hand-back list of a report (PatientListIndex order).
    static QStringList patientInfoList(const EcgReportInfo &info);
    bool insertEcgReport(const EcgReportInfo &info, int &id);
    // The editable fields of row id; false when there is no such row.
    bool updateEcgReport(int id, const EcgReportInfo &info);
    // A quick examination's row (status registered); id becomes its id.
    bool addEmergencyPatient(int &id, const QStringList &emergencyList);
    // Attaches a saved record file to row id with status examined; an
    // emergency row takes the recording time's 14 digits as its pid. False
    // when the file does not load or there is no row id.
    bool updateEcgFile(const QString &filePath, int id, bool emergency);
    bool updateEcgFileInfo(const QString &filePath, const QString &doctor, const QString &time,
                           const QString &pid, int id);
    bool deleteEcgReportFile(const QString &fileName, const QString &dirPath);
    // file name -> directory; all in one transaction.
    bool deleteEcgReportsByFileName(const QMap<QString, QString> &files);
    bool deleteEcgReport(int id);
    bool deleteEcgReportsByPid(const QString &pid);
    // Writes the report's patient fields into its record file.
    bool updateEcgFilePatientInfo(const EcgReportInfo &info);

    // Diagnosis save: updates the report's patient columns and status and
    // adds the new valid diagnosis row, retiring the report's older rows,
    // all in one transaction.
    bool updateEcgDiagnosis(const QString &filePath, int checkStatus, const QString &diagnoseInfo);
    static bool parseDiagnoseInfo(const QString &diagnoseInfo, EcgReportInfo &info,
                                  EcgDiagnosisInfo &diagnosis);
    static bool parsePatientInfo(const QJsonObject &root, EcgReportInfo &info);
    static bool parseDiagnosisInfo(const QJsonObject &root, EcgDiagnosisInfo &diagnosis);
    bool getEcgReportId(const QString &filePath, int &id);
    // The valid diagnosis of report rid; false, with info unchanged, when it
    // has none or the read fails.
    bool getEcgDiagnosis(int rid, EcgDiagnosisInfo &info);

signals:
    void sigEcgRecordProcessMessage(const QString &message);
    void sigEcgRecordProcessFinished();
    // The page of a query or retrieve is in its list target (not sent when
    // the page could not be read).
    void sigEcgReportsPageRead();

protected:
    void run() override;

private:
    // The arguments of one job, copied when it starts.
    struct Job
    {
        int mode = NoJob;
        QString dirPath;
        int *reportCount = nullptr;
        int pageOffset = 0;
        int pageLimit = 0;
        QList<EcgReportInfo> *reportList = nullptr;
        QMap<QString, QString> conditions;
        CountUse countUse = Recount;
    };
    // The last count of a query job; read and written by jobs only.
    struct KeptCount
    {
        bool valid = false;
        QString database;
        quint64 generation = 0;
        QString text;
        QVariantList values;
        int count = 0;
    };

    static Job pageJob(int mode, int *reportCount, int pageOffset, int pageLimit,
                       QList<EcgReportInfo> *reportList);
    bool prepare(const Job &job, bool newConditions);
    void scanEcgReportsProcess(const Job &job);
    void selectEcgReportsProcess(const Job &job, const char *startText, const char *doneText);
    bool selectEcgReports(const Job &job);
    bool countEcgReports(const Job &job, const UxSqlStatement &reportWhere,
                         const UxSqlStatement &diagnosisConditions, int &count);
    // The kept count of the job's filter, when the job may take it and
    // nothing was written since it was counted.
    bool keptCount(const Job &job, const UxSqlStatement &statement, quint64 generation, int &count) const;
    // The page of the job's filter; total < 0 when the count is not known.
    bool selectPage(const Job &job, const UxSqlStatement &reportWhere, const UxSqlStatement &diagnosisConditions,
                    int total, QList<EcgReportInfo> &rows);
    SessionUser sessionUser() const;

    mutable QMutex m_mutex; // guards m_job against a preparation racing a start
    Job m_job;
    KeptCount m_keptCount;
    bool m_querySucceeded = true; // written by query jobs, read after their end
    QStringList m_abnormalFiles;
    ScanCounts m_scanCounts;
    SessionSource m_sessionSource;
    UxEcgFile m_ecgFile;
};

#endif // ECGFILETHREAD_H
