#include "ecgfiledb.h"

#include "ecgdbsql.h"

#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Upkeep of a report database, run once per file and process after its two
// tables exist; every statement is safe to run again.
// - Report ids are SQLite row ids, and the largest id is given again after
//   its row was deleted: the trigger deletes a report's diagnosis rows with
//   the report, so that no new report inherits a deleted report's diagnosis,
//   and the DELETE removes the diagnosis rows that deleted reports left
//   behind before the trigger existed.
// - The list joins every report to its valid diagnosis (rid, verify = 1)
//   and filters by status; the update scan and the diagnosis save find a
//   report by its record file (fileName, filePath). Without these indexes a
//   page of a 100,000-report database takes some hundred milliseconds.
// - The name or patient id search reads only those two columns: scanning
//   their index reads a fraction of the pages of the report table. The
//   diagnosing doctor search likewise reads the doctors of the valid
//   diagnoses with their report ids from an index instead of the wide
//   diagnosis rows. The index holds only valid diagnoses and starts with
//   the doctor, so that no lookup of a report's diagnoses by rid takes it
//   (they keep their row id order); verify is in it so that it covers the
//   count.
// - The second trigger refuses a diagnosis for a report that does not exist
//   (a save racing the report's deletion, or another program): with the
//   first trigger and the DELETE every diagnosis row names a report, so the
//   list can count diagnoses without looking up their reports.
// - The DELETE reads every diagnosis row (some hundred milliseconds at a
//   million reports) and runs on the thread that opens the file, the
//   window's at log-in. It runs only where the three triggers are not all
//   in the file yet: from their creation on no row can lose its report, so
//   a file that has them has nothing to remove.
const char orphanDiagnosisStatement[] = "DELETE FROM \"ecgdiagnosis\" WHERE rid NOT IN (SELECT id FROM \"ecgreport\")";
const char *const upkeepStatements[] = {
    ("CREATE TRIGGER IF NOT EXISTS \"ecgreport_delete_diagnosis\" AFTER DELETE ON \"ecgreport\" "
     "BEGIN DELETE FROM \"ecgdiagnosis\" WHERE rid = OLD.id; END"),
    orphanDiagnosisStatement,
    ("CREATE TRIGGER IF NOT EXISTS \"ecgdiagnosis_needs_report\" BEFORE INSERT ON \"ecgdiagnosis\" "
     "WHEN NOT EXISTS (SELECT 1 FROM \"ecgreport\" WHERE id = NEW.rid) "
     "BEGIN SELECT RAISE(ABORT, 'no report with this id'); END"),
    ("CREATE TRIGGER IF NOT EXISTS \"ecgdiagnosis_keeps_report\" BEFORE UPDATE OF rid ON \"ecgdiagnosis\" "
     "WHEN NOT EXISTS (SELECT 1 FROM \"ecgreport\" WHERE id = NEW.rid) "
     "BEGIN SELECT RAISE(ABORT, 'no report with this id'); END"),
    "CREATE INDEX IF NOT EXISTS \"ecgdiagnosis_rid_verify\" ON \"ecgdiagnosis\" (rid, verify)",
    "CREATE INDEX IF NOT EXISTS \"ecgreport_file\" ON \"ecgreport\" (fileName, filePath)",
    "CREATE INDEX IF NOT EXISTS \"ecgreport_status\" ON \"ecgreport\" (checkStatus)",
    "CREATE INDEX IF NOT EXISTS \"ecgreport_name_pid\" ON \"ecgreport\" (name, pid)",
    ("CREATE INDEX IF NOT EXISTS \"ecgdiagnosis_valid_doctor\" ON \"ecgdiagnosis\" (diagnosticDoctor, rid, verify) "
     "WHERE verify = 1"),
};

// Pages a connection keeps, KiB. A search of 100,000 reports reads an index
// of some megabytes and, through the join, thousands of report pages: with
// SQLite's 2 MiB they were read from the file again for every count and page.
const char cacheStatement[] = "PRAGMA cache_size = -16384";

// A report has at most one valid diagnosis: the diagnosis save retires the
// older rows in the transaction that adds the new one. Where the file keeps
// to that, this index holds it, and with it the list may count reports
// without joining their diagnoses. A file that breaks it (two valid rows of
// one report, written by other software) cannot take the index; it is
// left as it is and counted with the join.
const char singleValidDiagnosisIndex[] = "ecgdiagnosis_single_valid";
const char reportDeleteTrigger[] = "ecgreport_delete_diagnosis";
const char diagnosisInsertTrigger[] = "ecgdiagnosis_needs_report";
const char diagnosisUpdateTrigger[] = "ecgdiagnosis_keeps_report";
const char singleValidDiagnosisStatement[] =
    "CREATE UNIQUE INDEX IF NOT EXISTS \"ecgdiagnosis_single_valid\" ON \"ecgdiagnosis\" (rid) WHERE verify = 1";

} // namespace

EcgFileDb *EcgFileDb::instance()
{
    static EcgFileDb db;
    return &db;
}

EcgFileDb::EcgFileDb()
    : m_db(QStringLiteral("ecgmgr.db#"), QStringLiteral("ecgmgr/ecgfiledb/ecgfiledb"), UxSqlDatabase::LogPlaceholders,
           busyTimeoutMs)
{
    m_db.setBeforeOpen(UxSqlDatabase::keepOwnerOnly); // patient data
    m_db.setAfterOpen([this](QSqlDatabase &db) {
        // Not a write: run past the statement runner, which counts writes.
        QSqlQuery pragma(db);
        if (!pragma.exec(QString::fromLatin1(cacheStatement)))
            m_db.log("open", pragma.lastError().text());
        upkeep(db, false);
    });
}

EcgFileDb::~EcgFileDb() = default;

QString EcgFileDb::connectionName() const
{
    return m_db.connectionName();
}

void EcgFileDb::releaseConnection()
{
    m_db.releaseConnection();
}

void EcgFileDb::keepConnectionAcrossJobs()
{
    m_db.keepAcrossRuns();
}

QString EcgFileDb::databaseName() const
{
    return m_db.file();
}

bool EcgFileDb::open(const QString &fileName, const QString &password)
{
    {
        QMutexLocker lock(&m_mutex);
        m_password = password;
    }
    m_db.setFile(fileName);
    return open();
}

quint64 EcgFileDb::writeGeneration() const
{
    return m_db.writeGeneration();
}

bool EcgFileDb::hasSingleValidDiagnosis()
{
    return queryFacts().singleValidDiagnosis;
}

EcgReportQuery::Facts EcgFileDb::queryFacts()
{
    EcgReportQuery::Facts facts;
    int columns = 0;
    QStringList values;
    const QString statement =
        QStringLiteral("SELECT name FROM \"sqlite_master\" WHERE (type = 'index' AND name = '%1') "
                       "OR (type = 'trigger' AND name IN ('%2', '%3', '%4'))")
            .arg(QLatin1String(singleValidDiagnosisIndex), QLatin1String(reportDeleteTrigger),
                 QLatin1String(diagnosisInsertTrigger), QLatin1String(diagnosisUpdateTrigger));
    if (!selectSql(statement, columns, values))
        return facts;
    facts.singleValidDiagnosis = values.contains(QLatin1String(singleValidDiagnosisIndex));
    // The triggers hold it from their creation on; the upkeep that made them
    // removed the rows left before.
    facts.diagnosesHaveReports = values.contains(QLatin1String(reportDeleteTrigger))
                                 && values.contains(QLatin1String(diagnosisInsertTrigger))
                                 && values.contains(QLatin1String(diagnosisUpdateTrigger));
    return facts;
}

bool EcgFileDb::open()
{
    return m_db.open();
}

bool EcgFileDb::hasDiagnosisTriggers(QSqlDatabase &db)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT count(*) FROM \"sqlite_master\" WHERE type = 'trigger' AND name IN (?, ?, ?)"));
    query.addBindValue(QLatin1String(reportDeleteTrigger));
    query.addBindValue(QLatin1String(diagnosisInsertTrigger));
    query.addBindValue(QLatin1String(diagnosisUpdateTrigger));
    return query.exec() && query.next() && query.value(0).toInt() == 3;
}

void EcgFileDb::upkeep(QSqlDatabase &db, bool again)
{
    const QString file = db.databaseName();
    {
        QMutexLocker lock(&m_mutex);
        if (m_upkept.contains(file) && !again)
            return;
    }
    const QStringList tables = db.tables();
    if (!tables.contains(QStringLiteral("ecgreport")) || !tables.contains(QStringLiteral("ecgdiagnosis")))
        return; // a new file: createTables() comes back here
    const bool ok = m_db.transact("upkeep", [this](QSqlDatabase &connection) {
        const bool guarded = hasDiagnosisTriggers(connection);
        for (const char *sql : upkeepStatements) {
            if (guarded && sql == orphanDiagnosisStatement)
                continue;
            if (!m_db.run(connection, UxSqlStatement(QString::fromLatin1(sql)), "upkeep"))
                return false;
        }
        return true;
    });
    // A read-only file cannot take the upkeep; it is tried again at the next open.
    if (!ok)
        return;
    {
        QMutexLocker lock(&m_mutex);
        m_upkept.insert(file);
    }
    if (!m_db.run(db, UxSqlStatement(QString::fromLatin1(singleValidDiagnosisStatement)), "upkeep"))
        m_db.log("upkeep", QStringLiteral("Reports with more than one valid diagnosis; counted with the join."));
}

void EcgFileDb::close()
{
    m_db.close();
}

bool EcgFileDb::isOpen() const
{
    return m_db.isOpen();
}

bool EcgFileDb::vacuum(const QString &text)
{
    return m_db.exec(UxSqlStatement(QStringLiteral("VACUUM %1").arg(text)), "vacuum");
}

bool EcgFileDb::execSql(const QString &statement)
{
    return execSql(UxSqlStatement(statement));
}

bool EcgFileDb::execSql(const UxSqlStatement &statement)
{
    return m_db.exec(statement, "execSql");
}

bool EcgFileDb::execSqlList(const QList<UxSqlStatement> &statements)
{
    return m_db.transact("execSqlList", [&](QSqlDatabase &db) {
        for (const UxSqlStatement &statement : statements) {
            if (!m_db.run(db, statement, "execSqlList"))
                return false;
        }
        return true;
    });
}

bool EcgFileDb::updateSql(const UxSqlStatement &statement)
{
    QSqlQuery query(m_db.ready("updateSql"));
    if (!m_db.run(query, statement, "updateSql"))
        return false;
    if (query.numRowsAffected() > 0)
        return true;
    m_db.log("updateSql", QStringLiteral("The statement changed no row."));
    return false;
}

bool EcgFileDb::insertRow(const UxSqlStatement &statement, int &id)
{
    QSqlQuery query(m_db.ready("insertRow"));
    if (!m_db.run(query, statement, "insertRow"))
        return false;
    bool ok = false;
    const int newId = query.lastInsertId().toInt(&ok);
    if (!ok) {
        m_db.log("insertRow", QStringLiteral("The statement inserted no row."));
        return false;
    }
    id = newId;
    return true;
}

bool EcgFileDb::selectSql(const QString &statement, int &columnCount, QStringList &values)
{
    return selectSql(UxSqlStatement(statement), columnCount, values);
}

bool EcgFileDb::selectSql(const UxSqlStatement &statement, int &columnCount, QStringList &values)
{
    return m_db.select(statement, columnCount, values, "selectSql");
}

bool EcgFileDb::deleteSql(const QString &format, const QMap<QString, QString> &pairs)
{
    return m_db.transact("deleteSql", [&](QSqlDatabase &db) {
        for (auto it = pairs.cbegin(); it != pairs.cend(); ++it) {
            if (!m_db.run(db, UxSqlStatement::fill(format, {it.key(), it.value()}), "deleteSql"))
                return false;
        }
        return true;
    });
}

QVector<UxSqlStatement::Arg> EcgFileDb::insertValues(const EcgReportInfo &r)
{
    return {r.pid, r.name, r.gender, r.age, r.ageUnit, r.examinationCategory, r.examinationItem,
            r.examinationDoctor, r.examinationTime, r.hospitalSection, r.ward, r.bedNo, r.birthdate,
            r.patientSource, r.applicationNo, r.applicationDept, r.applicationDoctor, r.applicationTime,
            r.height, r.weight, r.bloodPressure, r.hospitalNo, r.examinationDept, r.examinationRoom,
            r.examinationPurpose, r.clinicalDiagnosis, r.race, r.drug, r.prevDiag, r.fileName, r.filePath,
            r.checkStatus};
}

QVector<UxSqlStatement::Arg> EcgFileDb::updateValues(const EcgReportInfo &r, int id)
{
    return {r.pid, r.name, r.gender, r.age, r.ageUnit, r.examinationCategory, r.examinationItem,
            r.hospitalSection, r.ward, r.bedNo, r.birthdate, r.patientSource, r.applicationNo, r.applicationDept,
            r.applicationDoctor, r.applicationTime, r.height, r.weight, r.bloodPressure, r.hospitalNo,
            r.examinationDept, r.examinationRoom, r.examinationPurpose, r.clinicalDiagnosis, r.race, r.drug,
            r.prevDiag, id};
}

QVector<UxSqlStatement::Arg> EcgFileDb::diagnosisInsertValues(int rid, const QString &loginUser,
                                                               const EcgDiagnosisInfo &d)
{
    return {rid, d.hr, d.p, d.rr, d.pr, d.qrs, d.qt, d.qtc, d.pAxis, d.qrsAxis, d.tAxis, d.rv5, d.sv1,
            d.minnesotaCode, d.diagnosticResult, d.diagnosticDoctor, d.diagnosticTime, loginUser, d.startMs,
            d.lead, d.speed, d.limbGain, d.chestGain, d.autoGainFlag, d.layout, d.templateSpeed,
            d.templateGain, d.templateIndex, d.templatePos};
}

bool EcgFileDb::insertSql(const QString &format, const QList<EcgReportInfo> &reports)
{
    return m_db.transact("insertSql", [&](QSqlDatabase &db) {
        for (const EcgReportInfo &report : reports) {
            if (!m_db.run(db, UxSqlStatement::fill(format, insertValues(report)), "insertSql"))
                return false;
        }
        return true;
    });
}

bool EcgFileDb::insertSqlBatch(const QString &format, const QList<EcgReportInfo> &reports)
{
    m_db.log("insertSqlBatch", format);
    if (reports.isEmpty())
        return true;
    return m_db.transact("insertSqlBatch", [&](QSqlDatabase &db) {
        enum { ColumnCount = 21 };
        QVector<QVariantList> columns(ColumnCount);
        for (QVariantList &column : columns)
            column.reserve(reports.size());
        const auto character = &UxSqlStatement::characterText;
        for (const EcgReportInfo &r : reports) {
            int c = 0;
            columns[c++] << r.pid;
            columns[c++] << r.name;
            columns[c++] << character(r.gender);
            columns[c++] << r.age;
            columns[c++] << character(r.ageUnit);
            columns[c++] << r.examinationCategory;
            columns[c++] << r.examinationItem;
            columns[c++] << r.examinationDoctor;
            columns[c++] << r.examinationTime;
            columns[c++] << r.hospitalSection;
            columns[c++] << r.ward;
            columns[c++] << r.bedNo;
            columns[c++] << r.birthdate;
            columns[c++] << r.patientSource;
            columns[c++] << r.applicationNo;
            columns[c++] << r.applicationDept;
            columns[c++] << r.applicationDoctor;
            columns[c++] << r.applicationTime;
            columns[c++] << r.fileName;
            columns[c++] << r.filePath;
            columns[c++] << r.checkStatus;
        }
        QSqlQuery query(db);
        query.prepare(format); // a template that does not prepare fails at execBatch
        for (const QVariantList &column : qAsConst(columns))
            query.addBindValue(column);
        if (query.execBatch(QSqlQuery::ValuesAsRows))
            return true;
        m_db.log("insertSqlBatch", query.lastError().text());
        return false;
    });
}

bool EcgFileDb::createTables()
{
    EcgDbSql *sql = EcgDbSql::instance();
    if (!execSqlList({UxSqlStatement(sql->createTableEcgReport()), UxSqlStatement(sql->createTableDiagnosis())}))
        return false;
    // The file may stand where another one was upkept before.
    QSqlDatabase db = m_db.ready("createTables");
    upkeep(db, true);
    return true;
}

bool EcgFileDb::selectEcgDiagnosis(int rid, EcgDiagnosisInfo &info)
{
    int columns = 0;
    QStringList values;
    if (!selectSql(UxSqlStatement::fill(EcgDbSql::instance()->selectRecordEcgDiagnosis(), {rid}), columns, values))
        return false;
    if (columns < EcgDiagnosisInfo::rowColumnCount || values.isEmpty())
        return false;
    return info.fromRow(values.mid(0, columns));
}
