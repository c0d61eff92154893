#include "ecgfiledb.h"

#include "ecgdbsql.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>

// qDebug puts the blank between the prefix and the text.
#define ECGFILEDB_LOG(operation)                                                                            \
    qDebug().noquote() << QStringLiteral("[ecgmgr/ecgfiledb/ecgfiledb,%1,%2]").arg(__LINE__).arg(         \
        QLatin1String(operation))

namespace {

const char notOpenMessage[] = "Sqlite database is not open.";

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
//   their index reads a fraction of the pages of the report table.
const char *const upkeepStatements[] = {
    ("CREATE TRIGGER IF NOT EXISTS \"ecgreport_delete_diagnosis\" AFTER DELETE ON \"ecgreport\" "
     "BEGIN DELETE FROM \"ecgdiagnosis\" WHERE rid = OLD.id; END"),
    "DELETE FROM \"ecgdiagnosis\" WHERE rid NOT IN (SELECT id FROM \"ecgreport\")",
    "CREATE INDEX IF NOT EXISTS \"ecgdiagnosis_rid_verify\" ON \"ecgdiagnosis\" (rid, verify)",
    "CREATE INDEX IF NOT EXISTS \"ecgreport_file\" ON \"ecgreport\" (fileName, filePath)",
    "CREATE INDEX IF NOT EXISTS \"ecgreport_status\" ON \"ecgreport\" (checkStatus)",
    "CREATE INDEX IF NOT EXISTS \"ecgreport_name_pid\" ON \"ecgreport\" (name, pid)",
};

// A report has at most one valid diagnosis: the diagnosis save retires the
// older rows in the transaction that adds the new one. Where the file keeps
// to that, this index holds it, and with it the list may count reports
// without joining their diagnoses. A file that breaks it (two valid rows of
// one report, written by other software) cannot take the index; it is
// left as it is and counted with the join.
const char singleValidDiagnosisIndex[] = "ecgdiagnosis_single_valid";
const char singleValidDiagnosisStatement[] =
    "CREATE UNIQUE INDEX IF NOT EXISTS \"ecgdiagnosis_single_valid\" ON \"ecgdiagnosis\" (rid) WHERE verify = 1";

QString connectionPrefix()
{
    return QStringLiteral("ecgmgr.db#");
}

void removeConnection(const QString &name)
{
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// The main thread's connection goes while the SQL layer still exists; the
// object itself outlives QCoreApplication.
void releaseMainThreadConnection()
{
    EcgFileDb::instance()->releaseConnection();
}

} // namespace

// A thread's connection; deleted on that thread when it finishes, which
// closes and removes the connection.
struct EcgFileDb::ThreadConnection
{
    QString name;
    bool used = false; // opened at least once: a closed one is reported
    ~ThreadConnection() { removeConnection(name); }
};

EcgFileDb *EcgFileDb::instance()
{
    static EcgFileDb db;
    return &db;
}

EcgFileDb::EcgFileDb() = default;

EcgFileDb::~EcgFileDb()
{
    // Connections are gone by now (thread ends, application post routine);
    // the SQL layer may already be destroyed, so nothing here touches it.
}

QSqlDatabase EcgFileDb::connection(bool create) const
{
    ThreadConnection *c = m_connections.localData();
    if (!c) {
        if (!create)
            return QSqlDatabase();
        static QAtomicInt counter;
        c = new ThreadConnection;
        c->name = connectionPrefix() + QString::number(counter.fetchAndAddRelaxed(1) + 1);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), c->name);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
        m_connections.setLocalData(c);
        if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread()) {
            static bool registered = false; // the main thread only
            if (!registered) {
                registered = true;
                qAddPostRoutine(releaseMainThreadConnection);
            }
        }
    }
    return QSqlDatabase::database(c->name, false);
}

QString EcgFileDb::connectionName() const
{
    ThreadConnection *c = m_connections.localData();
    return c ? c->name : QString();
}

void EcgFileDb::releaseConnection()
{
    if (m_connections.hasLocalData())
        m_connections.setLocalData(nullptr); // deletes it, which removes the connection
}

QString EcgFileDb::databaseName() const
{
    QMutexLocker lock(&m_mutex);
    return m_databaseName;
}

bool EcgFileDb::open(const QString &fileName, const QString &password)
{
    {
        QMutexLocker lock(&m_mutex);
        m_databaseName = fileName;
        m_password = password;
    }
    m_writeGeneration.fetchAndAddOrdered(1); // another file: nothing read before counts
    return open();
}

quint64 EcgFileDb::writeGeneration() const
{
    return m_writeGeneration.loadAcquire();
}

bool EcgFileDb::hasSingleValidDiagnosis()
{
    int columns = 0;
    QStringList values;
    const QString statement = QStringLiteral("SELECT COUNT(*) FROM \"sqlite_master\" WHERE type = 'index' AND name = '%1'")
                                  .arg(QLatin1String(singleValidDiagnosisIndex));
    return selectSql(statement, columns, values) && values.value(0) == QLatin1String("1");
}

bool EcgFileDb::open()
{
    QSqlDatabase db = connection(true);
    return openConnection(db, "open");
}

bool EcgFileDb::openConnection(QSqlDatabase &db, const char *operation)
{
    const QString file = databaseName();
    db.close();
    m_connections.localData()->used = true;
    if (file.isEmpty()) {
        ECGFILEDB_LOG(operation) << QStringLiteral("No database file is set.");
        return false;
    }
    db.setDatabaseName(file);
    if (!db.open()) {
        ECGFILEDB_LOG(operation) << db.lastError().text();
        return false;
    }
    upkeep(db, false);
    return true;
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
    const bool begun = begin(db, "upkeep");
    bool ok = begun;
    for (const char *sql : upkeepStatements) {
        if (!ok)
            break;
        ok = run(db, EcgSqlStatement(QString::fromLatin1(sql)), "upkeep");
    }
    // A read-only file cannot take the upkeep; it is tried again at the next open.
    if (!finish(db, begun, ok, "upkeep"))
        return;
    {
        QMutexLocker lock(&m_mutex);
        m_upkept.insert(file);
    }
    if (!run(db, EcgSqlStatement(QString::fromLatin1(singleValidDiagnosisStatement)), "upkeep"))
        ECGFILEDB_LOG("upkeep") << QStringLiteral("Reports with more than one valid diagnosis; counted with the join.");
}

void EcgFileDb::close()
{
    QSqlDatabase db = connection(false);
    if (db.isOpen())
        db.close();
}

bool EcgFileDb::isOpen() const
{
    return connection(false).isOpen();
}

QSqlDatabase EcgFileDb::readyConnection(const char *operation)
{
    QSqlDatabase db = connection(true);
    if (db.isOpen() && db.databaseName() == databaseName())
        return db;
    if (!db.isOpen() && m_connections.localData()->used)
        ECGFILEDB_LOG(operation) << QLatin1String(notOpenMessage);
    openConnection(db, operation);
    return db;
}

bool EcgFileDb::run(QSqlQuery &query, const EcgSqlStatement &statement, const char *operation)
{
    ECGFILEDB_LOG(operation) << statement.logText();
    if (!statement.isValid()) {
        ECGFILEDB_LOG(operation) << QStringLiteral("The statement does not match its values.");
        return false;
    }
    if (!query.driver() || !query.driver()->isOpen()) {
        ECGFILEDB_LOG(operation) << QStringLiteral("The statement did not run: no open database.");
        return false;
    }
    query.setForwardOnly(true);
    bool ok = query.prepare(statement.text());
    if (ok) {
        for (int i = 0; i < statement.values().size(); ++i)
            query.bindValue(i, statement.values().at(i));
        ok = query.exec();
    }
    if (!ok)
        ECGFILEDB_LOG(operation) << query.lastError().text();
    else if (!query.isSelect())
        m_writeGeneration.fetchAndAddOrdered(1);
    return ok;
}

bool EcgFileDb::run(QSqlDatabase &db, const EcgSqlStatement &statement, const char *operation)
{
    QSqlQuery query(db);
    return run(query, statement, operation);
}

bool EcgFileDb::begin(QSqlDatabase &db, const char *operation)
{
    // IMMEDIATE takes the write lock at once (waiting for it within the busy
    // timeout), so two writers never deadlock half-way through.
    if (!db.isOpen()) {
        ECGFILEDB_LOG(operation) << QStringLiteral("The transaction did not start: no open database.");
        return false;
    }
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return true;
    ECGFILEDB_LOG(operation) << query.lastError().text();
    return false;
}

bool EcgFileDb::finish(QSqlDatabase &db, bool begun, bool ok, const char *operation)
{
    if (!begun)
        return false;
    // Other connections see the transaction's rows from its end on.
    struct Bump
    {
        QAtomicInteger<quint64> &generation;
        ~Bump() { generation.fetchAndAddOrdered(1); }
    } bump{m_writeGeneration};
    QSqlQuery query(db);
    if (ok && query.exec(QStringLiteral("COMMIT")))
        return true;
    if (ok)
        ECGFILEDB_LOG(operation) << query.lastError().text();
    if (!query.exec(QStringLiteral("ROLLBACK")))
        ECGFILEDB_LOG(operation) << query.lastError().text();
    return false;
}

bool EcgFileDb::vacuum(const QString &text)
{
    QSqlDatabase db = readyConnection("vacuum");
    return run(db, EcgSqlStatement(QStringLiteral("VACUUM %1").arg(text)), "vacuum");
}

bool EcgFileDb::execSql(const QString &statement)
{
    return execSql(EcgSqlStatement(statement));
}

bool EcgFileDb::execSql(const EcgSqlStatement &statement)
{
    QSqlDatabase db = readyConnection("execSql");
    return run(db, statement, "execSql");
}

bool EcgFileDb::execSqlList(const QList<EcgSqlStatement> &statements)
{
    QSqlDatabase db = readyConnection("execSqlList");
    const bool begun = begin(db, "execSqlList");
    bool ok = begun;
    for (const EcgSqlStatement &statement : statements) {
        if (!ok)
            break;
        ok = run(db, statement, "execSqlList");
    }
    return finish(db, begun, ok, "execSqlList");
}

bool EcgFileDb::updateSql(const EcgSqlStatement &statement)
{
    QSqlDatabase db = readyConnection("updateSql");
    QSqlQuery query(db);
    if (!run(query, statement, "updateSql"))
        return false;
    if (query.numRowsAffected() > 0)
        return true;
    ECGFILEDB_LOG("updateSql") << QStringLiteral("The statement changed no row.");
    return false;
}

bool EcgFileDb::insertRow(const EcgSqlStatement &statement, int &id)
{
    QSqlDatabase db = readyConnection("insertRow");
    QSqlQuery query(db);
    if (!run(query, statement, "insertRow"))
        return false;
    bool ok = false;
    const int newId = query.lastInsertId().toInt(&ok);
    if (!ok) {
        ECGFILEDB_LOG("insertRow") << QStringLiteral("The statement inserted no row.");
        return false;
    }
    id = newId;
    return true;
}

bool EcgFileDb::selectSql(const QString &statement, int &columnCount, QStringList &values)
{
    return selectSql(EcgSqlStatement(statement), columnCount, values);
}

bool EcgFileDb::selectSql(const EcgSqlStatement &statement, int &columnCount, QStringList &values)
{
    columnCount = 0;
    values.clear();
    QSqlDatabase db = readyConnection("selectSql");
    QSqlQuery query(db);
    if (!run(query, statement, "selectSql"))
        return false;
    columnCount = query.record().count();
    while (query.next()) {
        for (int c = 0; c < columnCount; ++c)
            values.append(query.value(c).toString());
    }
    if (query.lastError().isValid()) {
        // A step of the select failed (a lock held too long, a damaged file).
        ECGFILEDB_LOG("selectSql") << query.lastError().text();
        columnCount = 0;
        values.clear();
        return false;
    }
    return true;
}

bool EcgFileDb::deleteSql(const QString &format, const QMap<QString, QString> &pairs)
{
    QSqlDatabase db = readyConnection("deleteSql");
    const bool begun = begin(db, "deleteSql");
    bool ok = begun;
    for (auto it = pairs.cbegin(); ok && it != pairs.cend(); ++it)
        ok = run(db, EcgSqlStatement::fill(format, {it.key(), it.value()}), "deleteSql");
    return finish(db, begun, ok, "deleteSql");
}

QVector<EcgSqlStatement::Arg> EcgFileDb::insertValues(const EcgReportInfo &r)
{
    return {r.pid, r.name, r.gender, r.age, r.ageUnit, r.examinationCategory, r.examinationItem,
            r.examinationDoctor, r.examinationTime, r.hospitalSection, r.ward, r.bedNo, r.birthdate,
            r.patientSource, r.applicationNo, r.applicationDept, r.applicationDoctor, r.applicationTime,
            r.height, r.weight, r.bloodPressure, r.hospitalNo, r.examinationDept, r.examinationRoom,
            r.examinationPurpose, r.clinicalDiagnosis, r.race, r.drug, r.prevDiag, r.fileName, r.filePath,
            r.checkStatus};
}

QVector<EcgSqlStatement::Arg> EcgFileDb::updateValues(const EcgReportInfo &r, int id)
{
    return {r.pid, r.name, r.gender, r.age, r.ageUnit, r.examinationCategory, r.examinationItem,
            r.hospitalSection, r.ward, r.bedNo, r.birthdate, r.patientSource, r.applicationNo, r.applicationDept,
            r.applicationDoctor, r.applicationTime, r.height, r.weight, r.bloodPressure, r.hospitalNo,
            r.examinationDept, r.examinationRoom, r.examinationPurpose, r.clinicalDiagnosis, r.race, r.drug,
            r.prevDiag, id};
}

QVector<EcgSqlStatement::Arg> EcgFileDb::diagnosisInsertValues(int rid, const QString &loginUser,
                                                               const EcgDiagnosisInfo &d)
{
    return {rid, d.hr, d.p, d.rr, d.pr, d.qrs, d.qt, d.qtc, d.pAxis, d.qrsAxis, d.tAxis, d.rv5, d.sv1,
            d.minnesotaCode, d.diagnosticResult, d.diagnosticDoctor, d.diagnosticTime, loginUser, d.startMs,
            d.lead, d.speed, d.limbGain, d.chestGain, d.autoGainFlag, d.layout, d.templateSpeed,
            d.templateGain, d.templateIndex, d.templatePos};
}

bool EcgFileDb::insertSql(const QString &format, const QList<EcgReportInfo> &reports)
{
    QSqlDatabase db = readyConnection("insertSql");
    const bool begun = begin(db, "insertSql");
    bool ok = begun;
    for (int i = 0; ok && i < reports.size(); ++i)
        ok = run(db, EcgSqlStatement::fill(format, insertValues(reports.at(i))), "insertSql");
    return finish(db, begun, ok, "insertSql");
}

bool EcgFileDb::insertSqlBatch(const QString &format, const QList<EcgReportInfo> &reports)
{
    QSqlDatabase db = readyConnection("insertSqlBatch");
    ECGFILEDB_LOG("insertSqlBatch") << format;
    if (reports.isEmpty())
        return true;
    const bool begun = begin(db, "insertSqlBatch");
    bool ok = begun;
    if (ok) {
        enum { ColumnCount = 21 };
        QVector<QVariantList> columns(ColumnCount);
        for (QVariantList &column : columns)
            column.reserve(reports.size());
        const auto character = &EcgSqlStatement::characterText;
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
        ok = query.execBatch(QSqlQuery::ValuesAsRows);
        if (!ok)
            ECGFILEDB_LOG("insertSqlBatch") << query.lastError().text();
    }
    return finish(db, begun, ok, "insertSqlBatch");
}

bool EcgFileDb::createTables()
{
    EcgDbSql *sql = EcgDbSql::instance();
    if (!execSqlList({EcgSqlStatement(sql->createTableEcgReport()), EcgSqlStatement(sql->createTableDiagnosis())}))
        return false;
    // The file may stand where another one was upkept before.
    QSqlDatabase db = connection(true);
    upkeep(db, true);
    return true;
}

bool EcgFileDb::selectEcgDiagnosis(int rid, EcgDiagnosisInfo &info)
{
    int columns = 0;
    QStringList values;
    if (!selectSql(EcgSqlStatement::fill(EcgDbSql::instance()->selectRecordEcgDiagnosis(), {rid}), columns, values))
        return false;
    if (columns < EcgDiagnosisInfo::rowColumnCount || values.isEmpty())
        return false;
    return info.fromRow(values.mid(0, columns));
}
