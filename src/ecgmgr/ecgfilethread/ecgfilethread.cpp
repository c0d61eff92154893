#include "ecgfilethread.h"

#include "ecgdbsql.h"
#include "ecgfiledb.h"
#include "ecgreportdiagnose.h"
#include "ecgreportquery.h"

#include "ecgfile.h"
#include "ecgtags.h"
#include "uxclock.h"
#include "uxecgvocabulary.h"
#include "uxregistrationtext.h"
#include "uxworkerpriority.h"

#include <QCoreApplication>
#include <QDate>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLocale>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

// qDebug puts the blank between the prefix and the text.
#define ECGFILETHREAD_LOG(operation)                                                                        \
    qDebug().noquote() << QStringLiteral("[ecgmgr/ecgfilethread/ecgfilethread,%1,%2]").arg(__LINE__).arg( \
        QLatin1String(operation))

namespace {

using Arg = UxSqlStatement::Arg;

const char queryStartText[] = QT_TRANSLATE_NOOP("EcgFileThread", "正在查询数据信息，请等待……");
const char queryDoneText[] = QT_TRANSLATE_NOOP("EcgFileThread", "查询数据信息完成！");
const char retrieveStartText[] = QT_TRANSLATE_NOOP("EcgFileThread", "正在检索数据信息，请等待……");
const char retrieveDoneText[] = QT_TRANSLATE_NOOP("EcgFileThread", "检索数据信息完成！");

// Record file name patterns of a scan.
const char recordFilePatterns[] = "*.zelecg,*.dcm,*.aECG,*.xml";

// Lead counts by examinationItem.
const int leadCounts[] = {6, 12, 15, 18};
const int examinationCategoryCount = 8; // examination types 0-7

// A page that starts within this many matching rows is read before they are
// counted: SQLite stops after the page, while the count of a name search
// reads every name of the table (0.4 s at a million reports).
const int pageBeforeCountRows = 1000;

// Integer of a text in base 10; a text that is not a number gives 0.
int toInt(const QString &text)
{
    return text.trimmed().toInt();
}

// A template of the catalogue's condition group made into one condition:
// the keyword "WHERE" dropped, the rest trimmed and filled. The list's text
// filters find the typed text as it stands: its "%" and "_" are no wildcards.
UxSqlStatement condition(const QString &format, std::initializer_list<Arg> args)
{
    QString text = format;
    text.remove(QStringLiteral("WHERE"));
    return UxSqlStatement::fill(text.trimmed(), args, UxSqlStatement::LikeLiteral);
}

// A text of the record file: its bytes up to the first NUL, never past the
// block's end.
bool tagText(ecg_head_t *head, int tag, QString &text)
{
    int size = 0;
    const char *data = static_cast<const char *>(ecg_getopt_sized(head, tag, &size));
    if (!data)
        return false;
    text = QString::fromUtf8(data, int(qstrnlen(data, uint(qMax(size, 0)))));
    return true;
}

QString timeText(const ecg_time_t &t)
{
    return QString::asprintf("%4d-%02d-%02d %02d:%02d:%02d", t.year, t.mon + 1, t.mday, t.hour, t.min, t.sec);
}

// A loaded record file, freed with the holder.
class LoadedRecord
{
public:
    explicit LoadedRecord(const QString &path) : m_head(ecg_load(QFile::encodeName(path).constData())) {}
    ~LoadedRecord() { ecg_free(m_head); }
    ecg_head_t *head() const { return m_head; }

private:
    Q_DISABLE_COPY(LoadedRecord)
    ecg_head_t *m_head;
};

} // namespace

EcgFileThread::EcgFileThread(QObject *parent)
    : QThread(parent)
{
}

EcgFileThread::~EcgFileThread()
{
    requestInterruption();
    wait();
}

void EcgFileThread::setSessionSource(const SessionSource &source)
{
    m_sessionSource = source;
}

EcgFileThread::SessionUser EcgFileThread::sessionUser() const
{
    return m_sessionSource ? m_sessionSource() : SessionUser();
}

bool EcgFileThread::prepare(const Job &job, bool newConditions)
{
    QMutexLocker lock(&m_mutex);
    if (isRunning()) {
        ECGFILETHREAD_LOG("prepare") << QStringLiteral("A job is running; the new job is refused.");
        return false;
    }
    const QMap<QString, QString> conditions = newConditions ? job.conditions : m_job.conditions;
    m_job = job;
    m_job.conditions = conditions;
    return true;
}

bool EcgFileThread::setEcgReportsImport(const QString &dirPath)
{
    Job job;
    job.mode = ImportJob;
    job.dirPath = dirPath;
    return prepare(job, false);
}

bool EcgFileThread::setEcgReportsUpdate(const QString &dirPath)
{
    Job job;
    job.mode = UpdateJob;
    job.dirPath = dirPath;
    return prepare(job, false);
}

EcgFileThread::Job EcgFileThread::pageJob(int mode, int *reportCount, int pageOffset, int pageLimit,
                                          QList<EcgReportInfo> *reportList)
{
    Job job;
    job.mode = mode;
    job.reportCount = reportCount;
    job.pageOffset = pageOffset;
    job.pageLimit = pageLimit;
    job.reportList = reportList;
    return job;
}

bool EcgFileThread::setEcgReportsQuery(int *reportCount, int pageOffset, int pageLimit,
                                       QList<EcgReportInfo> *reportList, CountUse countUse)
{
    Job job = pageJob(QueryJob, reportCount, pageOffset, pageLimit, reportList);
    job.countUse = countUse;
    return prepare(job, false);
}

bool EcgFileThread::setEcgReportsRetrieve(const QMap<QString, QString> &conditions, int *reportCount,
                                          int pageOffset, int pageLimit, QList<EcgReportInfo> *reportList)
{
    Job job = pageJob(RetrieveJob, reportCount, pageOffset, pageLimit, reportList);
    job.conditions = conditions;
    return prepare(job, true);
}

int EcgFileThread::processMode() const
{
    QMutexLocker lock(&m_mutex);
    return m_job.mode;
}

void EcgFileThread::run()
{
    UxWorkerPriority::lowerCurrentThread();
    Job job;
    {
        QMutexLocker lock(&m_mutex);
        job = m_job;
    }
    // One connection for all the jobs of this worker: a new one per job
    // would read the schema and every page of a search again.
    EcgFileDb::instance()->keepConnectionAcrossJobs();
    switch (job.mode) {
    case ImportJob:
    case UpdateJob:
        // The import skips files that have a row, like the update: a
        // database just made may already hold rows (an import run twice, a
        // file made again), and no refresh may ever list a file twice.
        scanEcgReportsProcess(job);
        break;
    case QueryJob:
        selectEcgReportsProcess(job, queryStartText, queryDoneText);
        break;
    case RetrieveJob:
        selectEcgReportsProcess(job, retrieveStartText, retrieveDoneText);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- query

void EcgFileThread::selectEcgReportsProcess(const Job &job, const char *startText, const char *doneText)
{
    emit sigEcgRecordProcessMessage(tr(startText));
    const bool ok = selectEcgReports(job);
    m_querySucceeded = ok;
    emit sigEcgRecordProcessMessage(tr(doneText));
    // A pause between the completion text and the finished signal, so that
    // a wait box can show the text.
    const int pause = UxClock::delay(UxClock::ReportThreadFinish);
    if (ok && pause > 0)
        msleep(ulong(pause));
    emit sigEcgRecordProcessFinished();
}

bool EcgFileThread::selectEcgReports(const Job &job)
{
    UxSqlStatement reportWhere;
    UxSqlStatement diagnosisConditions;
    if (!job.conditions.isEmpty())
        getSelectCondition(job.conditions, reportWhere, diagnosisConditions);

    EcgFileDb *db = EcgFileDb::instance();
    int total = 0;
    const bool known = keptCount(job, EcgReportQuery::countQuick(reportWhere, diagnosisConditions, db->queryFacts()),
                                 db->writeGeneration(), total);
    QList<EcgReportInfo> rows;
    if (!known && job.pageOffset < pageBeforeCountRows) {
        // The page first, then the count (see the header).
        if (!selectPage(job, reportWhere, diagnosisConditions, -1, rows))
            return false;
        if (job.reportList)
            *job.reportList = rows;
        emit sigEcgReportsPageRead();
        if (!countEcgReports(job, reportWhere, diagnosisConditions, total))
            return false;
        if (job.reportCount)
            *job.reportCount = total;
        return true;
    }
    if (!known && !countEcgReports(job, reportWhere, diagnosisConditions, total))
        return false;
    if (job.reportCount)
        *job.reportCount = total;
    if (!selectPage(job, reportWhere, diagnosisConditions, total, rows))
        return false;
    if (job.reportList)
        *job.reportList = rows;
    emit sigEcgReportsPageRead();
    return true;
}

bool EcgFileThread::selectPage(const Job &job, const UxSqlStatement &reportWhere,
                               const UxSqlStatement &diagnosisConditions, int total, QList<EcgReportInfo> &rows)
{
    const EcgReportQuery::Page page =
        EcgReportQuery::pageQuick(reportWhere, diagnosisConditions, job.pageOffset, job.pageLimit, total);
    rows.clear();
    if (page.empty)
        return true;
    int columns = 0;
    QStringList values;
    if (!EcgFileDb::instance()->selectSql(page.statement, columns, values))
        return false;
    rows = EcgReportInfo::fromPage(columns, values);
    if (page.reversed)
        std::reverse(rows.begin(), rows.end());
    return true;
}

bool EcgFileThread::keptCount(const Job &job, const UxSqlStatement &statement, quint64 generation,
                              int &count) const
{
    const KeptCount &kept = m_keptCount;
    if (job.countUse != ReuseCount || !kept.valid || kept.generation != generation
        || kept.database != EcgFileDb::instance()->databaseName() || kept.text != statement.text()
        || kept.values != statement.values())
        return false;
    count = kept.count;
    return true;
}

bool EcgFileThread::countEcgReports(const Job &job, const UxSqlStatement &reportWhere,
                                    const UxSqlStatement &diagnosisConditions, int &count)
{
    EcgFileDb *db = EcgFileDb::instance();
    // Read before the count: a write that ends during it changes the
    // generation, so that count is not taken again.
    const quint64 generation = db->writeGeneration();
    const UxSqlStatement statement =
        EcgReportQuery::countQuick(reportWhere, diagnosisConditions, db->queryFacts());
    if (keptCount(job, statement, generation, count))
        return true;
    KeptCount &kept = m_keptCount;
    kept.valid = false;
    int columns = 0;
    QStringList values;
    if (!db->selectSql(statement, columns, values))
        return false;
    count = values.isEmpty() ? 0 : values.first().toInt();
    kept.valid = true;
    kept.database = db->databaseName();
    kept.generation = generation;
    kept.text = statement.text();
    kept.values = statement.values();
    kept.count = count;
    return true;
}

void EcgFileThread::getSelectCondition(const QMap<QString, QString> &map, UxSqlStatement &reportWhere,
                                       UxSqlStatement &diagnosisConditions)
{
    EcgDbSql *sql = EcgDbSql::instance();
    auto value = [&map](const char *key) { return map.value(QLatin1String(key)).trimmed(); };
    const UxSqlStatement blank(QStringLiteral(" "));
    QList<UxSqlStatement> report;
    QList<UxSqlStatement> diagnosis;

    const QString start = value("StartTime");
    const QString end = value("EndTime");
    if (!start.isEmpty() && !end.isEmpty()) {
        report << UxSqlStatement(QStringLiteral("("))
                      + condition(sql->selectConditionExaminationTime(EcgDbSql::LinkWhere), {start, end}) + blank
                      + condition(sql->selectConditionApplicationTime(EcgDbSql::LinkOr), {start, end})
                      + UxSqlStatement(QStringLiteral(")"));
    }
    const QString category = value("ExaminationCategory");
    if (!category.isEmpty() && toInt(category) >= 0 && toInt(category) < examinationCategoryCount)
        report << condition(sql->selectConditionExaminationCategory(EcgDbSql::LinkWhere), {toInt(category)});
    const QString item = value("ExaminationItem");
    if (!item.isEmpty() && toInt(item) >= 0 && toInt(item) < int(sizeof leadCounts / sizeof *leadCounts))
        report << condition(sql->selectConditionExaminationItem(EcgDbSql::LinkWhere), {toInt(item)});
    const QString name = value("Name");
    if (!name.isEmpty()) {
        report << UxSqlStatement(QStringLiteral("("))
                      + condition(sql->selectConditionPid(EcgDbSql::LinkWhere), {value("Pid")}) + blank
                      + condition(sql->selectConditionName(EcgDbSql::LinkOr), {name})
                      + UxSqlStatement(QStringLiteral(")"));
    }
    const QString source = value("PatientSource");
    if (!source.isEmpty())
        report << condition(sql->selectConditionPatientSource(EcgDbSql::LinkWhere), {source});
    // The codes are PatientSex and AgeUnit; a stored unknown age unit
    // filters nothing.
    const QString gender = value("Gender");
    if (!gender.isEmpty() && toInt(gender) >= 0 && toInt(gender) < PatientSexCount) {
        report << condition(sql->selectConditionGender(EcgDbSql::LinkWhere),
                            {UxEcgVocabulary::sexLetter(toInt(gender))});
    }
    const QString ageUnit = value("AgeUnit");
    if (!ageUnit.isEmpty() && toInt(ageUnit) >= 0 && toInt(ageUnit) < AgeUnknown) {
        report << condition(sql->selectConditionAge(EcgDbSql::LinkWhere),
                            {toInt(value("AgeStart")), toInt(value("AgeEnd")),
                             UxEcgVocabulary::ageUnitLetter(toInt(ageUnit))});
    }
    const QString dept = value("ApplicationDept");
    if (!dept.isEmpty())
        report << condition(sql->selectConditionApplicationDept(EcgDbSql::LinkWhere), {dept});
    const QString ward = value("Ward");
    if (!ward.isEmpty())
        report << condition(sql->selectConditionWard(EcgDbSql::LinkWhere), {ward});
    const QString status = value("CheckStatus");
    QList<UxSqlStatement> statuses;
    for (int i = 0; i < status.size(); ++i) {
        if (status.at(i) != QLatin1Char('1'))
            continue;
        if (statuses.isEmpty())
            statuses << condition(sql->selectConditionCheckStatus(EcgDbSql::LinkWhere), {i});
        else
            statuses << condition(sql->selectConditionCheckStatus(EcgDbSql::LinkOr), {i});
    }
    if (statuses.size() == 1)
        report << statuses.first();
    else if (statuses.size() > 1)
        report << UxSqlStatement(QStringLiteral("(")) + UxSqlStatement::join(statuses, QStringLiteral(" "))
                      + UxSqlStatement(QStringLiteral(")"));

    // A doctor entry "login display" names the display name, which the
    // diagnosis rows hold.
    QString doctor = value("DiagnosticDoctor").simplified();
    if (!doctor.isEmpty()) {
        const int space = doctor.indexOf(QLatin1Char(' '));
        if (space >= 0)
            doctor = doctor.mid(space + 1);
        diagnosis << condition(sql->selectConditionDiagnosticDoctor(EcgDbSql::LinkWhere), {doctor});
    }
    const QString result = value("DiagnosticResult");
    if (!result.isEmpty())
        diagnosis << condition(sql->selectConditionDiagnosticResult(EcgDbSql::LinkWhere), {result});

    reportWhere = report.isEmpty()
                      ? UxSqlStatement()
                      : UxSqlStatement(QStringLiteral(" WHERE ")) + UxSqlStatement::join(report, QStringLiteral(" AND "));
    diagnosisConditions = UxSqlStatement();
    for (const UxSqlStatement &c : qAsConst(diagnosis))
        diagnosisConditions += UxSqlStatement(QStringLiteral(" AND ")) + c;
}

// ---------------------------------------------------------------- import and update scan

void EcgFileThread::scanEcgReportsProcess(const Job &job)
{
    ECGFILETHREAD_LOG("scanEcgReportsProcess") << QStringLiteral("心电目录：") + job.dirPath;
    QList<EcgReportInfo> reports;
    getEcgFileInfo(job.dirPath, reports);
    ScanCounts counts;
    counts.refused = m_abnormalFiles.size();
    const int found = reports.size();
    // A failed check inserts nothing: an unchecked file may already have its row.
    if (!isInterruptionRequested() && !reports.isEmpty()) {
        if (removeExistingEcgFiles(reports) && removeListedRecordings(reports)) {
            counts.skipped = found - reports.size();
            if (reports.isEmpty() || insertEcgReportsBatch(reports))
                counts.added = reports.size();
            else
                counts.failed = true;
        } else {
            counts.failed = true;
        }
    }
    m_scanCounts = counts;
    emit sigEcgRecordProcessFinished();
}

QString EcgFileThread::recordDirectory(const QString &filePath)
{
    return QDir::cleanPath(QFileInfo(filePath).absolutePath());
}

void EcgFileThread::getEcgFileInfo(const QString &dirPath, QList<EcgReportInfo> &reports)
{
    QStringList abnormal;
    if (!dirPath.isEmpty()) {
        const QDir dir(dirPath);
        // Every file of a record's name is looked at: one the user may not
        // read, or may not write (its patient data is written back into it
        // later), is reported, never passed over in silence.
        const QFileInfoList files = dir.entryInfoList(
            QString::fromLatin1(recordFilePatterns).split(QLatin1Char(',')), QDir::Files,
            QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo &file : files) {
            if (isInterruptionRequested())
                break;
            const QString path = QDir::cleanPath(file.absoluteFilePath());
            EcgReportInfo info;
            if (file.isReadable() && file.isWritable() && getEcgFileHeader(path, info)) {
                info.fileName = file.fileName();
                info.filePath = recordDirectory(path);
                info.checkStatus = EcgReportInfo::Examined;
                reports.append(info);
            } else {
                abnormal << path;
            }
        }
    }
    m_abnormalFiles.clear();
    if (!abnormal.isEmpty()) {
        const QString stars(61, QLatin1Char('*'));
        ECGFILETHREAD_LOG("getEcgFileInfo") << stars;
        ECGFILETHREAD_LOG("getEcgFileInfo") << QStringLiteral("异常心电文件：%1").arg(abnormal.size());
        for (const QString &path : qAsConst(abnormal))
            ECGFILETHREAD_LOG("getEcgFileInfo") << QFileInfo(path).fileName() << recordDirectory(path);
        ECGFILETHREAD_LOG("getEcgFileInfo") << stars;
        m_abnormalFiles = abnormal;
    }
}

bool EcgFileThread::getEcgFileHeader(const QString &filePath, EcgReportInfo &info)
{
    const LoadedRecord record(filePath);
    ecg_head_t *head = record.head();
    if (!head)
        return false;
    info.init();
    if (!tagText(head, ECG_NO_PATIENT_ID, info.pid))
        return false;
    tagText(head, ECG_NO_PATIENT_NAME, info.name);
    char c = 0;
    if (ecg_get_char(head, ECG_NO_PATIENT_GENDER, &c))
        info.gender = UxEcgVocabulary::sexLetter(UxEcgVocabulary::sexFromLetter(c));
    int age = 0;
    char unit = 0;
    if (ecg_get_int(head, ECG_NO_PATIENT_AGE, &age) && ecg_get_char(head, ECG_NO_PATIENT_AGE_UNIT, &unit)) {
        info.age = age;
        // A record without a known unit counts its age in years.
        const int code = UxEcgVocabulary::ageUnitFromLetter(unit);
        info.ageUnit = UxEcgVocabulary::ageUnitLetter(code == AgeUnknown ? int(AgeYears) : code);
    }
    if (!ecg_get_int(head, ECG_NO_BASE_TYPE, &info.examinationCategory))
        return false;
    int leads = 0;
    if (!ecg_get_int(head, ECG_NO_BASE_LEAD, &leads))
        return false;
    for (int i = 0; i < int(sizeof leadCounts / sizeof *leadCounts); ++i) {
        if (leadCounts[i] == leads)
            info.examinationItem = i;
    }
    ecg_time_t time;
    if (!ecg_get_time(head, ECG_NO_BASE_TIME, &time))
        return false;
    info.examinationTime = timeText(time);
    if (ecg_get_time(head, ECG_NO_PATIENT_BIRTHDAY, &time))
        info.birthdate = QString::asprintf("%04d-%02d-%02d", time.year, time.mon + 1, time.mday);
    tagText(head, ECG_NO_PATIENT_DEPARTMENTS, info.ward);
    tagText(head, ECG_NO_PATIENT_BED_NUMBER, info.bedNo);
    return true;
}

bool EcgFileThread::getEcgFileTimeAndPid(const QString &filePath, QString &time, QString &pid)
{
    const LoadedRecord record(filePath);
    ecg_time_t t;
    QString id;
    if (!record.head() || !ecg_get_time(record.head(), ECG_NO_BASE_TIME, &t)
        || !tagText(record.head(), ECG_NO_PATIENT_ID, id))
        return false;
    time = timeText(t);
    pid = id;
    return true;
}

void EcgFileThread::getEcgFilePid(const QString &filePath, QString &pid)
{
    pid.clear();
    const LoadedRecord record(filePath);
    if (record.head())
        tagText(record.head(), ECG_NO_PATIENT_ID, pid);
}

bool EcgFileThread::removeExistingEcgFiles(QList<EcgReportInfo> &reports)
{
    EcgFileDb *db = EcgFileDb::instance();
    const QString format = EcgDbSql::instance()->selectRecordEcgReportFileName();
    QList<EcgReportInfo> left;
    for (const EcgReportInfo &r : qAsConst(reports)) {
        int columns = 0;
        QStringList values;
        if (!db->selectSql(UxSqlStatement::fill(format, {r.fileName, r.filePath}), columns, values))
            return false;
        if (values.isEmpty())
            left.append(r);
    }
    reports = left;
    return true;
}

// Whether two record files hold the same bytes (a renamed copy whose listed
// row was edited since). Unreadable files are never the same.
static bool sameFileContents(const QString &a, const QString &b)
{
    QFile fa(a);
    QFile fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    return fa.readAll() == fb.readAll();
}

bool EcgFileThread::removeListedRecordings(QList<EcgReportInfo> &reports)
{
    EcgFileDb *db = EcgFileDb::instance();
    EcgDbSql *sql = EcgDbSql::instance();
    // One recording is one patient id, recording time and lead set: the 6-
    // and 12-lead records of one session are two recordings.
    QSet<QStringList> seen; // (pid, recording time, lead set) of the reports kept
    QList<EcgReportInfo> left;
    for (const EcgReportInfo &r : qAsConst(reports)) {
        const QStringList recording{r.pid, r.examinationTime, QString::number(r.examinationItem)};
        if (seen.contains(recording))
            continue;
        // The rows of that recording time (the statement's columns are id,
        // pid, ..., examinationItem at 7, ..., fileName and filePath at 30
        // and 31); the pid and lead set are compared here, exactly.
        const UxSqlStatement statement =
            UxSqlStatement(sql->selectRecordEcgReport()) + UxSqlStatement(QStringLiteral(" WHERE "))
            + condition(sql->selectConditionExaminationTime(EcgDbSql::LinkWhere),
                        {r.examinationTime, r.examinationTime});
        int columns = 0;
        QStringList values;
        if (!db->selectSql(statement, columns, values))
            return false;
        const QString candidate = r.filePath + QLatin1Char('/') + r.fileName;
        bool listed = false;
        for (int row = 0; columns > 31 && row + columns <= values.size() && !listed; row += columns) {
            listed = (values.at(row + 1) == r.pid && values.at(row + 7).toInt() == r.examinationItem)
                     || sameFileContents(candidate, values.at(row + 31) + QLatin1Char('/') + values.at(row + 30));
        }
        if (listed)
            continue;
        seen.insert(recording);
        left.append(r);
    }
    reports = left;
    return true;
}

bool EcgFileThread::insertEcgReportsBatch(const QList<EcgReportInfo> &reports)
{
    return EcgFileDb::instance()->insertSqlBatch(EcgDbSql::instance()->insertRecordEcgReportBatch(), reports);
}

bool EcgFileThread::createTables()
{
    return EcgFileDb::instance()->createTables();
}

// ---------------------------------------------------------------- patient and examination writes

bool EcgFileThread::parseRegistrationInfo(const QString &registerInfo, EcgReportInfo &info)
{
    EcgReportInfo registered; // the defaults of the fields the text does not carry
    if (!UxRegistrationText::read(registerInfo, registered))
        return false;
    // The registration page sends an empty text when no birth date is given,
    // so any real date is kept: today's is a newborn's. A text that is no
    // date at all is not stored as one.
    registered.birthdate = registered.birthdate.trimmed();
    if (!QDate::fromString(registered.birthdate, QStringLiteral("yyyy-MM-dd")).isValid())
        registered.birthdate.clear();
    registered.checkStatus = EcgReportInfo::Registered;
    info = registered;
    return true;
}

bool EcgFileThread::savePatientInfo(int &id, QStringList &patientList, int &examinationCategory, int &leadCount,
                                    const QString &registerInfo)
{
    EcgReportInfo info;
    if (!parseRegistrationInfo(registerInfo, info))
        return false;
    patientList = patientInfoList(info);
    examinationCategory = info.examinationCategory;
    if (EcgReportInfo::leadCount(info.examinationItem) > 0)
        leadCount = EcgReportInfo::leadCount(info.examinationItem);
    if (id < 0)
        return insertEcgReport(info, id);
    return updateEcgReport(id, info);
}

QStringList EcgFileThread::patientInfoList(const EcgReportInfo &info)
{
    auto letter = [](char c) { return UxSqlStatement::characterText(c); };
    return {info.pid,         info.name,   letter(info.gender), QString::number(info.age), letter(info.ageUnit),
            info.birthdate, info.examinationDept, info.bedNo, letter(info.race),
            // Height (cm) and weight (kg) as stored, -1 when not given.
            QString::number(info.height), QString::number(info.weight, 'g', QLocale::FloatingPointShortest)};
}

bool EcgFileThread::insertEcgReport(const EcgReportInfo &info, int &id)
{
    return EcgFileDb::instance()->insertRow(
        UxSqlStatement::fill(EcgDbSql::instance()->insertRecordEcgReport(), EcgFileDb::insertValues(info)), id);
}

bool EcgFileThread::updateEcgReport(int id, const EcgReportInfo &info)
{
    return EcgFileDb::instance()->updateSql(
        UxSqlStatement::fill(EcgDbSql::instance()->updateRecordEcgReportId(), EcgFileDb::updateValues(info, id)));
}

bool EcgFileThread::addEmergencyPatient(int &id, const QStringList &emergencyList)
{
    if (emergencyList.size() < EmergencyListSize)
        return false;
    EcgReportInfo info;
    info.pid = emergencyList.at(EmergencyPid);
    info.name = emergencyList.at(EmergencyName);
    info.examinationCategory = toInt(emergencyList.at(EmergencyCategory));
    info.examinationItem = toInt(emergencyList.at(EmergencyItem));
    info.applicationNo = emergencyList.at(EmergencyApplicationNo);
    info.applicationTime = emergencyList.at(EmergencyApplicationTime);
    info.checkStatus = EcgReportInfo::Registered;
    return insertEcgReport(info, id);
}

bool EcgFileThread::updateEcgFile(const QString &filePath, int id, bool emergency)
{
    const QString doctor = sessionUser().displayName;
    QString time;
    QString pid;
    if (!getEcgFileTimeAndPid(filePath, time, pid))
        return false;
    if (emergency) {
        // The fourteen digits of the recording time, year to second.
        pid = time.simplified();
        pid.remove(QRegularExpression(QStringLiteral("[-: ]")));
    }
    return updateEcgFileInfo(filePath, doctor, time, pid, id);
}

bool EcgFileThread::updateEcgFileInfo(const QString &filePath, const QString &doctor, const QString &time,
                                      const QString &pid, int id)
{
    return EcgFileDb::instance()->updateSql(
        UxSqlStatement::fill(EcgDbSql::instance()->updateRecordEcgReportFileName(),
                              {pid, doctor, time, QFileInfo(filePath).fileName(), recordDirectory(filePath),
                               int(EcgReportInfo::Examined), id}));
}

bool EcgFileThread::deleteEcgReportFile(const QString &fileName, const QString &dirPath)
{
    return deleteEcgReportsByFileName({{fileName, dirPath}});
}

bool EcgFileThread::deleteEcgReportsByFileName(const QMap<QString, QString> &files)
{
    if (files.isEmpty())
        return true;
    return EcgFileDb::instance()->deleteSql(EcgDbSql::instance()->deleteAllRecordEcgReportFileName(), files);
}

bool EcgFileThread::deleteEcgReport(int id)
{
    return EcgFileDb::instance()->execSql(UxSqlStatement::fill(EcgDbSql::instance()->deleteRecordEcgReportId(), {id}));
}

bool EcgFileThread::deleteEcgReportsByPid(const QString &pid)
{
    return EcgFileDb::instance()->execSql(
        UxSqlStatement::fill(EcgDbSql::instance()->deleteRecordEcgReportUselessPid(), {pid}));
}

bool EcgFileThread::updateEcgFilePatientInfo(const EcgReportInfo &info)
{
    const QByteArray path = QFile::encodeName(QStringLiteral("%1/%2").arg(info.filePath, info.fileName));
    UxEcgFile::Locker lock(&m_ecgFile);
    if (!m_ecgFile.open(path.constData()))
        return false;
    uxecgst::patientInfo_t patient;
    DiagnoseInfo::toRecordPatient(EcgReportDiagnose::toDiagnoseInfo(info, EcgDiagnosisInfo()), patient);
    m_ecgFile.updatePatientInfo(patient);
    const bool saved = m_ecgFile.save(path.constData());
    m_ecgFile.close();
    return saved;
}

// ---------------------------------------------------------------- diagnosis save

// The two blocks are read by the report text's own reader, with the database's
// "not given" values for missing patient keys.
bool EcgFileThread::parsePatientInfo(const QJsonObject &root, EcgReportInfo &info)
{
    if (!root.value(QLatin1String("PatientInfo")).isObject())
        return false;
    diagnoseInfo_t report;
    DiagnoseInfo::readDiagnoseInfo(report, root, DiagnoseInfo::MissingAsNotGiven);
    EcgReportDiagnose::patientFrom(report, info);
    return true;
}

bool EcgFileThread::parseDiagnosisInfo(const QJsonObject &root, EcgDiagnosisInfo &d)
{
    const QJsonValue block = root.value(QLatin1String("DiagnosisInfo"));
    if (!block.isObject())
        return false;
    diagnoseInfo_t report;
    DiagnoseInfo::readDiagnoseInfo(report, root, DiagnoseInfo::MissingAsNotGiven);
    EcgReportDiagnose::diagnosisFrom(report, d);
    // The saved row's verify comes from its statement; the text's is kept
    // for completeness only.
    d.verify = toInt(block.toObject().value(QLatin1String("Verify")).toVariant().toString());
    d.loginUser.clear();
    return true;
}

bool EcgFileThread::parseDiagnoseInfo(const QString &diagnoseInfo, EcgReportInfo &info, EcgDiagnosisInfo &diagnosis)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(diagnoseInfo.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject() || doc.object().isEmpty())
        return false;
    info.init();
    diagnosis = EcgDiagnosisInfo();
    return parsePatientInfo(doc.object(), info) && parseDiagnosisInfo(doc.object(), diagnosis);
}

bool EcgFileThread::getEcgReportId(const QString &filePath, int &id)
{
    int columns = 0;
    QStringList values;
    if (!EcgFileDb::instance()->selectSql(
            UxSqlStatement::fill(EcgDbSql::instance()->selectRecordEcgReportFileName(),
                                  {QFileInfo(filePath).fileName(), recordDirectory(filePath)}),
            columns, values)
        || values.isEmpty())
        return false;
    bool ok = false;
    const int found = values.first().toInt(&ok);
    if (ok)
        id = found;
    return ok;
}

bool EcgFileThread::getEcgDiagnosis(int rid, EcgDiagnosisInfo &info)
{
    return EcgFileDb::instance()->selectEcgDiagnosis(rid, info);
}

bool EcgFileThread::updateEcgDiagnosis(const QString &filePath, int checkStatus, const QString &diagnoseInfo)
{
    EcgReportInfo info;
    EcgDiagnosisInfo diagnosis;
    if (!parseDiagnoseInfo(diagnoseInfo, info, diagnosis))
        return false;
    info.checkStatus = checkStatus;
    int id = -1;
    if (!getEcgReportId(filePath, id))
        return false;
    EcgDbSql *sql = EcgDbSql::instance();
    const QString fileName = QFileInfo(filePath).fileName();
    const QString dir = recordDirectory(filePath);
    // A height or weight the text does not give (none of the review's
    // panels edits them) keeps the registered one.
    // One transaction: the report's patient columns, the retirement of every
    // older diagnosis row and the new valid row stand or fall together, so a
    // report never ends with none or two valid diagnoses.
    return EcgFileDb::instance()->execSqlList(
        {UxSqlStatement::fill(sql->updateRecordEcgReportPatientInfo(),
                               {info.pid, info.name, info.gender, info.age, info.ageUnit, info.height, info.height,
                                info.weight, info.weight, info.ward, info.bedNo, info.checkStatus, fileName, dir}),
         UxSqlStatement::fill(sql->updateRecordEcgDiagnosis(), {id}),
         UxSqlStatement::fill(sql->insertRecordEcgDiagnosis(),
                               EcgFileDb::diagnosisInsertValues(id, sessionUser().loginUser, diagnosis))});
}
