// The report worker on real report databases and real record files: the
// filtered list and its signals, the import and update scans, the patient
// and examination writes and the diagnosis history.
#include "ecgdbsql.h"
#include "ecgfiledb.h"
#include "ecgfilethread.h"

#include "ecgfile.h"
#include "debugcapture.h"
#include "ecgtags.h"
#include "recordbuilder.h"
#include "tempappdir.h"
#include "uxclock.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>
#include "veltrintest.h"

#include <functional>
#include <memory>

#include <sys/wait.h>
#include <unistd.h>

using ConditionMap = QMap<QString, QString>;
// Registered so condition maps can be a QTest data column in filterMap_data and
// countKeptUntilAWrite_data.
Q_DECLARE_METATYPE(ConditionMap)
using RecordEdit = std::function<void(ecg_head_t *)>;
// Lets a record edit, as a std::function, travel through a data column into importConversions.
Q_DECLARE_METATYPE(RecordEdit)

// The writes that name a report row by its id.
enum class RowWrite { RegistrationEdit, ReportEdit, RecordAttached, QuickRecordAttached };
// Registered, like PatientStep below, to be a data column whose value picks the branch of a switch
// in its test.
Q_DECLARE_METATYPE(RowWrite)

// The worker's operations that carry a patient's data to the database.
enum class PatientStep { Registration, RegistrationEdit, RecordAttached, Import, DiagnosisSave, FilterByName,
                         FilterById };
Q_DECLARE_METATYPE(PatientStep)

namespace {

// Changes a record file's tags through the core library; the write
// recomputes the checksum, so the file still loads.
bool editRecord(const QString &path, const std::function<void(ecg_head_t *)> &edit)
{
    // QFile::encodeName gives the path in the local file-system encoding the C functions take. A
    // file that does not load returns false before the edit runs; after the edit the head is freed
    // whether or not ecg_exec, whose result 1 counts as success, wrote the file.
    const QByteArray file = QFile::encodeName(path);
    ecg_head_t *head = ecg_load(file.constData());
    if (!head)
        return false;
    edit(head);
    const bool ok = ecg_exec(head, file.constData()) == 1;
    ecg_free(head);
    return ok;
}

ConditionMap conditions(const QStringList &pairs)
{
    ConditionMap map;
    // Entries are taken two at a time as key and value; an odd last entry is dropped, so
    // {"A","1","B"} gives only A=1, and a repeated key keeps its last value.
    for (int i = 0; i + 1 < pairs.size(); i += 2)
        map.insert(pairs.at(i), pairs.at(i + 1));
    return map;
}

QStringList pidsOf(const QList<EcgReportInfo> &reports)
{
    // Keeps the rows' order, so comparing these lists also checks the order of the page.
    QStringList pids;
    for (const EcgReportInfo &r : reports)
        pids << r.pid;
    return pids;
}

} // namespace

// Each test function and data row gets a new database file, a new record folder and a new worker
// from init(). List, import and update jobs are prepared with a set* call and run by runJob(),
// while inserts, edits, deletes and diagnosis saves return their result directly.
class TstEcgFileThread : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cleanupTestCase();

    void filterMap_data();
    void filterMap();
    void queryKeepsTheLastFilter();
    void countKeptUntilAWrite_data();
    void countKeptUntilAWrite();
    void signalsInOrder_data();
    void signalsInOrder();
    void runningJobKeepsItsArguments();
    void destructionWaitsForTheJob();

    void importFolder();
    void importConversions_data();
    void importConversions();
    void refreshesNeverDuplicate();
    void importSkipsListedRecordings_data();
    void importSkipsListedRecordings();
    void demonstrationRecordsImportAsFour();
    void unreadableRecordIsReported();

    void registration();
    void registrationFields_data();
    void registrationFields();
    void samePatientTwiceGetsTwoIds();
    void emergencyExamination();
    void writeToAMissingRowFails_data();
    void writeToAMissingRowFails();
    void deletes();
    void patientWrittenIntoRecord();

    void diagnosisHistory_data();
    void diagnosisHistory();
    void diagnosisFields();

    void diagnosticLinesHoldNoPatientData_data();
    void diagnosticLinesHoldNoPatientData();

private:
    // Runs the prepared job to its end and delivers its queued signals.
    bool runJob();
    // Holds the worker inside its job at its first progress text: entered
    // is released there, and the job goes on once gate is released.
    void holdAtFirstText(QSemaphore &entered, QSemaphore &gate);
    QList<EcgReportInfo> allReports();
    int scalar(const QString &sql);
    // Inserts a report directly; its id.
    int addReport(EcgReportInfo r);
    void addDiagnosis(int rid, const QString &doctor, const QString &result, int verify);
    void seedFilterFixture();
    QString record(const QString &name, const TestRecordOptions &options = TestRecordOptions());
    QString diagnoseInfo(const QString &result, const QJsonObject &patient = QJsonObject()) const;

    // One temporary directory for the whole run; the numbered subfolders made in init() keep every
    // test's database and records apart.
    TempAppDir m_dir;
    UxTestClock m_clock;
    // Counts init() calls and numbers the folders, so the third call opens db3/ecgmgr.db and uses
    // records3.
    int m_files = 0;
    QString m_folder; // record files of the current test function
    // The shared access object that the tests also query and write directly, bypassing the worker.
    EcgFileDb *m_db = EcgFileDb::instance();
    // Made in init() and deleted in cleanup(); a test that deletes it itself sets it to null so
    // cleanup's delete does nothing.
    EcgFileThread *m_thread = nullptr;
    // Read through the session source each time the worker asks, so a test that changes it between
    // calls, as diagnosisHistory does, changes the user of the next save.
    EcgFileThread::SessionUser m_user;
};

void TstEcgFileThread::init()
{
    ++m_files;
    const QString path = m_dir.filePath(QStringLiteral("db%1/ecgmgr.db").arg(m_files));
    m_folder = m_dir.filePath(QStringLiteral("records%1").arg(m_files));
    QVERIFY(QDir().mkpath(m_folder));
    // Opening the shared access object on a new file means no earlier test's reports are seen;
    // createTables then builds the tables in it.
    QVERIFY(m_db->open(path, QString()));
    m_thread = new EcgFileThread;
    // A zero ReportThreadFinish delay keeps the clock from holding up the end of each job.
    m_clock.setDelay(UxClock::ReportThreadFinish, 0);
    m_user = {QStringLiteral("chen"), QStringLiteral("陈医生")};
    // The lambda returns m_user as it is at the time of each call, not a copy taken now.
    m_thread->setSessionSource([this] { return m_user; });
    QVERIFY(m_thread->createTables());
}

void TstEcgFileThread::cleanup()
{
    // The database stays open until the next init() opens another file; only cleanupTestCase
    // releases the connection.
    delete m_thread;
    m_thread = nullptr;
}

void TstEcgFileThread::cleanupTestCase()
{
    m_db->releaseConnection();
}

bool TstEcgFileThread::runJob()
{
    // The spy exists before start() so the finished signal cannot be missed; success means the
    // thread ended within 60 s and finished was sent exactly once.
    QSignalSpy finished(m_thread, &EcgFileThread::sigEcgRecordProcessFinished);
    m_thread->start();
    if (!m_thread->wait(60000))
        return false;
    // Queued signals to receivers of this thread, such as the lambdas in signalsInOrder, are
    // delivered here.
    QCoreApplication::processEvents();
    return finished.count() == 1;
}

void TstEcgFileThread::holdAtFirstText(QSemaphore &entered, QSemaphore &gate)
{
    // The direct connection runs the lambda on the worker's thread, so acquiring the gate stops
    // the job itself. Only a text seen while both semaphores are empty blocks: the first text
    // releases entered (1) and waits; once the test has taken entered (0) and released the gate
    // twice, the job takes one permit and one stays, so later texts, and the first text of any
    // later job, find the gate at 1 and pass.
    connect(m_thread, &EcgFileThread::sigEcgRecordProcessMessage, m_thread,
            [&entered, &gate](const QString &) {
                if (entered.available() == 0 && gate.available() == 0) {
                    entered.release();
                    gate.acquire();
                }
            },
            Qt::DirectConnection);
}

QList<EcgReportInfo> TstEcgFileThread::allReports()
{
    // The count starts at -1 and the limit of 100000 takes every row into one page; a refused
    // start or a failed job gives an empty list.
    int count = -1;
    QList<EcgReportInfo> reports;
    // A retrieve with an empty map clears the filter.
    if (!m_thread->setEcgReportsRetrieve(ConditionMap(), &count, 0, 100000, &reports) || !runJob())
        return {};
    return reports;
}

int TstEcgFileThread::scalar(const QString &sql)
{
    int columns = 0;
    QStringList values;
    // -1 for a failed statement or one with no rows; otherwise the first value of the first row as
    // an int.
    if (!m_db->selectSql(sql, columns, values) || values.isEmpty())
        return -1;
    return values.first().toInt();
}

int TstEcgFileThread::addReport(EcgReportInfo r)
{
    // Goes through the worker's own insert, not a job; -1 when the insert fails.
    int id = -1;
    if (!m_thread->insertEcgReport(r, id))
        return -1;
    return id;
}

void TstEcgFileThread::addDiagnosis(int rid, const QString &doctor, const QString &result, int verify)
{
    EcgDiagnosisInfo d;
    d.diagnosticDoctor = doctor;
    d.diagnosticResult = result;
    d.diagnosticTime = QStringLiteral("2026-12-10 12:00:00");
    // The row is inserted with the statement and values the access object supplies, with a fixed
    // diagnosis time.
    QVERIFY(m_db->execSql(UxSqlStatement::fill(EcgDbSql::instance()->insertRecordEcgDiagnosis(),
                                                EcgFileDb::diagnosisInsertValues(rid, QStringLiteral("x"), d))));
    // The update retires every diagnosis row of the report, not only the new one, so a valid row
    // must be added after a retired one: D gets Dr Wu with 0 first, and Dr Li's row added later
    // with 1 stays valid.
    if (verify == 0)
        QVERIFY(m_db->execSql(UxSqlStatement::fill(
            QStringLiteral("UPDATE \"ecgdiagnosis\" SET verify = 0 WHERE rid = %d"), {rid})));
}

// Five reports A-E (ids ascending, so a page lists E first):
//   A P001 张三   F 30Y cat 0 item 1 exam 12-01           门诊 心内科 3病区 status 0
//   B P002 李四   M 45Y cat 2 item 3 exam 12-05                   5病区 status 1
//   C X100 王五   U  6M cat 1 item 0 applied 12-03                      status 2, valid: Dr Chen 窦性心律
//   D P004 50%_off M 20Y cat 0 item 1 exam 11-20                      status 3, retired: Dr Wu, valid: Dr Li 房颤
//   E abc' O'Brien F 10D cat 5 item 2 exam 12-09                      status 2, valid: Dr Chen 窦性心动过速
void TstEcgFileThread::seedFilterFixture()
{
    auto make = [](const char *pid, const QString &name, char gender, int age, char unit, int category, int item,
                   const char *exam, int status) {
        EcgReportInfo r;
        r.pid = QString::fromUtf8(pid);
        r.name = name;
        r.gender = gender;
        r.age = age;
        r.ageUnit = unit;
        r.examinationCategory = category;
        r.examinationItem = item;
        r.examinationTime = QString::fromUtf8(exam);
        r.checkStatus = status;
        return r;
    };
    EcgReportInfo a = make("P001", QStringLiteral("张三"), 'F', 30, 'Y', 0, 1, "2026-12-01 08:00:00", 0);
    a.patientSource = QStringLiteral("门诊");
    a.applicationDept = QStringLiteral("心内科");
    a.ward = QStringLiteral("3病区");
    EcgReportInfo b = make("P002", QStringLiteral("李四"), 'M', 45, 'Y', 2, 3, "2026-12-05 10:00:00", 1);
    b.ward = QStringLiteral("5病区");
    // C has no examination time, only an application time, so the time filter must fall back to
    // it.
    EcgReportInfo c = make("X100", QStringLiteral("王五"), 'U', 6, 'M', 1, 0, "", 2);
    c.applicationTime = QStringLiteral("2026-12-03 09:00:00");
    // D's name holds % and _ so the search rows can show that these match only themselves.
    const EcgReportInfo d = make("P004", QStringLiteral("50%_off"), 'M', 20, 'Y', 0, 1, "2026-11-20 07:00:00", 3);
    // E's pid and name hold single quotes, so the searches must pass them to SQL as plain text.
    const EcgReportInfo e = make("abc'", QStringLiteral("O'Brien"), 'F', 10, 'D', 5, 2, "2026-12-09 16:00:00", 2);
    QVERIFY(addReport(a) > 0);
    QVERIFY(addReport(b) > 0);
    const int cId = addReport(c);
    const int dId = addReport(d);
    const int eId = addReport(e);
    QVERIFY(cId > 0 && dId > 0 && eId > 0);
    // Each call adds one diagnosis row; the order of D's two rows matters, as addDiagnosis shows.
    addDiagnosis(cId, QStringLiteral("Dr Chen"), QStringLiteral("窦性心律"), 1);
    addDiagnosis(dId, QStringLiteral("Dr Wu"), QStringLiteral("正常心电图"), 0);
    addDiagnosis(dId, QStringLiteral("Dr Li"), QStringLiteral("房颤"), 1);
    addDiagnosis(eId, QStringLiteral("Dr Chen"), QStringLiteral("窦性心动过速"), 1);
}

void TstEcgFileThread::filterMap_data()
{
    QTest::addColumn<ConditionMap>("map");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("pids");

    // Rows are listed by descending id, so the unfiltered order is E, D, C, B, A.
    const QStringList all{"abc'", "P004", "X100", "P002", "P001"};
    auto row = [](const char *name, const QStringList &pairs, const QStringList &pids) {
        // The limit of 20 covers every match, so the expected count equals the number of listed
        // pids.
        QTest::newRow(name) << conditions(pairs) << 0 << 20 << pids.size() << pids;
    };
    row("no filter", {}, all);
    // The count is of all matches, not of the page: offset 2 and limit 2 skip E and D and list C
    // and B while the count stays 5.
    QTest::newRow("second page") << ConditionMap() << 2 << 2 << 5 << QStringList{"X100", "P002"};
    // Each character of CheckStatus enables one status, counted from the left from 0: "1010"
    // selects statuses 0 and 2, that is A, C and E; "0100" only B; "0000" filters nothing.
    row("status 1010", {"CheckStatus", "1010"}, {"abc'", "X100", "P001"});
    row("status 0100", {"CheckStatus", "0100"}, {"P002"});
    row("status 0000", {"CheckStatus", "0000"}, all);
    // A row is in the window when its examination time, or else its application time, falls
    // between the two: A at 12-01 08:00 by its examination time and C at 12-03 by its application
    // time.
    row("examination or application time", {"StartTime", "2026-12-01 00:00:00", "EndTime", "2026-12-04 00:00:00"},
        {"X100", "P001"});
    // A start time without an end filters nothing.
    row("start time alone", {"StartTime", "2026-12-01 00:00:00"}, all);
    // Pid and Name take the same text and a row matches if either holds it: "P00" is found in the
    // pids of D, B and A.
    row("pid or name LIKE", {"Pid", "P00", "Name", "P00"}, {"P004", "P002", "P001"});
    row("name LIKE anywhere", {"Pid", "四", "Name", "四"}, {"P002"});
    // %, _ and ' are matched as plain characters: "50%" and "_" find only D's name, not every row,
    // and "O'B" finds only E.
    row("percent is a character", {"Pid", "50%", "Name", "50%"}, {"P004"});
    row("underscore is a character", {"Pid", "_", "Name", "_"}, {"P004"});
    row("quote is a character", {"Pid", "O'B", "Name", "O'B"}, {"abc'"});
    // Whitespace-only search text is treated as no search.
    row("blank search", {"Pid", "  ", "Name", "  "}, all);
    // Gender 1 selects A and E, both F; the out-of-range 3 filters nothing.
    row("gender F", {"Gender", "1"}, {"abc'", "P001"});
    row("gender out of range", {"Gender", "3"}, all);
    // Both age bounds are inclusive and the unit must match as well: 20 to 45 years gives D (20),
    // B (45) and A (30), not C in months or E in days.
    row("age 20-45 years", {"AgeUnit", "0", "AgeStart", "20", "AgeEnd", "45"}, {"P004", "P002", "P001"});
    row("age in days", {"AgeUnit", "2", "AgeStart", "0", "AgeEnd", "30"}, {"abc'"});
    row("category 0", {"ExaminationCategory", "0"}, {"P004", "P001"});
    // A category that is not a number gives the same rows as category 0; category 8 filters
    // nothing.
    row("category not a number", {"ExaminationCategory", "abc"}, {"P004", "P001"});
    row("category 8", {"ExaminationCategory", "8"}, all);
    row("item 3", {"ExaminationItem", "3"}, {"P002"});
    // Source, department and ward are matched as substrings; "病区" finds A and B, the only rows
    // with a ward.
    row("patient source", {"PatientSource", "门"}, {"P001"});
    row("application dept", {"ApplicationDept", "心内"}, {"P001"});
    row("ward", {"Ward", "病区"}, {"P002", "P001"});
    // An entry holding login and display name finds C and E, whose valid diagnoses are by "Dr
    // Chen".
    row("doctor entry login and display", {"DiagnosticDoctor", "chen  Dr Chen"}, {"abc'", "X100"});
    // Only the valid diagnosis row counts: "Dr Wu" wrote D's retired row, so nothing is found,
    // while "Dr Li"'s valid row finds D.
    row("doctor of a retired row", {"DiagnosticDoctor", "Wu"}, {});
    row("doctor of the valid row", {"DiagnosticDoctor", "Li"}, {"P004"});
    row("diagnostic result", {"DiagnosticResult", "窦性"}, {"abc'", "X100"});
    // Report and diagnosis conditions combine: status 2 selects C and E, and only E's result holds
    // "过速".
    row("report and diagnosis conditions", {"CheckStatus", "0010", "DiagnosticResult", "过速"}, {"abc'"});
}

void TstEcgFileThread::filterMap()
{
    QFETCH(ConditionMap, map);
    QFETCH(int, offset);
    QFETCH(int, limit);
    QFETCH(int, count);
    QFETCH(QStringList, pids);
    seedFilterFixture();

    // Starting at -1 shows that the job really wrote the count.
    int found = -1;
    QList<EcgReportInfo> reports;
    QVERIFY(m_thread->setEcgReportsRetrieve(map, &found, offset, limit, &reports));
    QVERIFY(runJob());
    QCOMPARE(found, count);
    QCOMPARE(pidsOf(reports), pids);
}

void TstEcgFileThread::queryKeepsTheLastFilter()
{
    seedFilterFixture();
    int count = -1;
    QList<EcgReportInfo> reports;
    QVERIFY(m_thread->setEcgReportsQuery(&count, 0, 20, &reports));
    QVERIFY(runJob());
    QCOMPARE(count, 5); // before any retrieve: no filter

    // Gender 0 selects B and D, the M rows.
    QVERIFY(m_thread->setEcgReportsRetrieve(conditions({"Gender", "0"}), &count, 0, 20, &reports));
    QVERIFY(runJob());
    QCOMPARE(pidsOf(reports), (QStringList{"P004", "P002"}));
    // A query without a map reuses the last retrieve's filter: offset 1 of the two M rows leaves
    // only B, and the count is 2, not 5.
    QVERIFY(m_thread->setEcgReportsQuery(&count, 1, 20, &reports));
    QVERIFY(runJob());
    QCOMPARE(count, 2);
    QCOMPARE(pidsOf(reports), QStringList{"P002"});
}

// A page switch takes the count of the page shown unless something was
// written since: through this process's access object on any thread, or by
// opening another file. Writes of other processes are seen at the next
// refresh (a query that counts again).
void TstEcgFileThread::countKeptUntilAWrite_data()
{
    QTest::addColumn<QString>("write");
    QTest::addColumn<ConditionMap>("filter");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("kept");     // the count of a page switch after the write
    QTest::addColumn<int>("recount");  // the count of a refresh after that
    const ConditionMap none;
    const ConditionMap sinus = conditions({"DiagnosticResult", "窦性"});
    // In every row but the last, the page switch already sees the write; only a write through a
    // connection the access object does not know waits for the refresh, 5 then 6.
    QTest::newRow("nothing") << "nothing" << none << 5 << 5 << 5;
    QTest::newRow("report added") << "insert" << none << 5 << 6 << 6;
    QTest::newRow("report deleted") << "delete" << none << 5 << 4 << 4;
    // The sinus filter starts with C and E; a valid "窦性心律" diagnosis for id 2, which is B, raises
    // it to 3.
    QTest::newRow("diagnosis added, diagnosis filter") << "diagnosis" << sinus << 2 << 3 << 3;
    QTest::newRow("written on another thread") << "other thread" << none << 5 << 6 << 6;
    // The other file holds only the one report added to it, so both counts are 1.
    QTest::newRow("another file opened") << "reopen" << none << 5 << 1 << 1;
    QTest::newRow("written by another process") << "other process" << none << 5 << 5 << 6;
}

void TstEcgFileThread::countKeptUntilAWrite()
{
    QFETCH(QString, write);
    QFETCH(ConditionMap, filter);
    QFETCH(int, before);
    QFETCH(int, kept);
    QFETCH(int, recount);
    seedFilterFixture();
    int count = -1;
    QList<EcgReportInfo> reports;
    QVERIFY(m_thread->setEcgReportsRetrieve(filter, &count, 0, 20, &reports));
    QVERIFY(runJob());
    QCOMPARE(count, before);

    EcgReportInfo added;
    added.pid = QStringLiteral("P900");
    if (write == QLatin1String("insert")) {
        QVERIFY(addReport(added) > 0);
    } else if (write == QLatin1String("delete")) {
        // Deletes id 1, which is A, through the worker.
        QVERIFY(m_thread->deleteEcgReport(1));
    } else if (write == QLatin1String("diagnosis")) {
        addDiagnosis(2, QStringLiteral("Dr Li"), QStringLiteral("窦性心律"), 1);
    } else if (write == QLatin1String("other thread")) {
        // The insert runs on a new thread through the same access object, which then releases that
        // thread's connection before the thread ends.
        std::unique_ptr<QThread> writer(QThread::create([this, added] {
            int id = 0;
            m_db->insertRow(UxSqlStatement::fill(EcgDbSql::instance()->insertRecordEcgReport(),
                                                  EcgFileDb::insertValues(added)),
                            id);
            m_db->releaseConnection();
        }));
        writer->start();
        QVERIFY(writer->wait(60000));
    } else if (write == QLatin1String("reopen")) {
        // The access object is pointed at a new file in its own folder; the tables are made there
        // and one report added.
        QVERIFY(m_db->open(m_dir.filePath(QStringLiteral("other%1/ecgmgr.db").arg(m_files)), QString()));
        QVERIFY(m_thread->createTables());
        QVERIFY(addReport(added) > 0);
    } else if (write == QLatin1String("other process")) {
        // A connection of its own, unknown to the access object.
        {
            // A separate QSQLITE connection named "raw" writes to the same file. The scope ends
            // before removeDatabase so that no QSqlDatabase or query of that connection is still
            // alive when it is removed.
            QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
            raw.setDatabaseName(m_db->databaseName());
            QVERIFY(raw.open());
            QVERIFY(QSqlQuery(raw).exec(QStringLiteral("INSERT INTO ecgreport (pid) VALUES ('P901')")));
            raw.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    }

    // A page switch: the page at offset 1 of the same filter.
    QVERIFY(m_thread->setEcgReportsQuery(&count, 1, 20, &reports, EcgFileThread::ReuseCount));
    QVERIFY(runJob());
    QCOMPARE(count, kept);
    QVERIFY(m_thread->setEcgReportsQuery(&count, 1, 20, &reports));
    QVERIFY(runJob());
    QCOMPARE(count, recount);
    // Offset 1 skips one row and the limit covers the rest, so a count of 6 gives a page of 5.
    QCOMPARE(reports.size(), recount - 1);
}

void TstEcgFileThread::signalsInOrder_data()
{
    QTest::addColumn<bool>("retrieve");
    QTest::addColumn<bool>("fail");
    QTest::addColumn<QStringList>("expected");
    // A job sends its start text, its end text and then finished; a failed job sends the same
    // three in the same order.
    const QStringList query{"正在查询数据信息，请等待……", "查询数据信息完成！", "finished"};
    const QStringList retrieve{"正在检索数据信息，请等待……", "检索数据信息完成！", "finished"};
    QTest::newRow("query") << false << false << query;
    QTest::newRow("retrieve") << true << false << retrieve;
    QTest::newRow("failed query") << false << true << query;
    QTest::newRow("failed retrieve") << true << true << retrieve;
}

void TstEcgFileThread::signalsInOrder()
{
    QFETCH(bool, retrieve);
    QFETCH(bool, fail);
    QFETCH(QStringList, expected);
    seedFilterFixture();
    // Without the diagnosis table the job's statement fails.
    if (fail)
        QVERIFY(m_db->execSql(QStringLiteral("DROP TABLE \"ecgdiagnosis\"")));

    QStringList seen;
    // The lambdas' context is this test object, so the worker's signals are queued to this thread
    // and reach them in the order sent, during runJob.
    connect(m_thread, &EcgFileThread::sigEcgRecordProcessMessage, this, [&seen](const QString &t) { seen << t; });
    connect(m_thread, &EcgFileThread::sigEcgRecordProcessFinished, this, [&seen] { seen << "finished"; });
    int count = -1;
    QList<EcgReportInfo> reports;
    if (retrieve)
        QVERIFY(m_thread->setEcgReportsRetrieve(conditions({"Ward", "病区"}), &count, 0, 20, &reports));
    else
        QVERIFY(m_thread->setEcgReportsQuery(&count, 0, 20, &reports));
    QVERIFY(runJob());
    QCOMPARE(seen, expected);
    // A failed job leaves the page empty and the count at -1; otherwise the ward filter finds A
    // and B (2) and the plain query all 5.
    QCOMPARE(reports.isEmpty(), fail);
    QCOMPARE(count, fail ? -1 : retrieve ? 2 : 5);
}

void TstEcgFileThread::runningJobKeepsItsArguments()
{
    seedFilterFixture();
    QSemaphore entered;
    QSemaphore gate;
    holdAtFirstText(entered, gate);
    int count = -1;
    QList<EcgReportInfo> reports;
    int otherCount = -1;
    QList<EcgReportInfo> other;
    // Gender 1 selects A and E.
    QVERIFY(m_thread->setEcgReportsRetrieve(conditions({"Gender", "1"}), &count, 0, 20, &reports));
    QSignalSpy finished(m_thread, &EcgFileThread::sigEcgRecordProcessFinished);
    m_thread->start();
    // Returns once the worker is parked at its first progress text, with the job still running.
    entered.acquire();
    QVERIFY(m_thread->isRunning());
    // While a job runs, every new set* call is refused and leaves the mode of the running job in
    // place.
    QVERIFY(!m_thread->setEcgReportsRetrieve(ConditionMap(), &otherCount, 0, 20, &other));
    QVERIFY(!m_thread->setEcgReportsQuery(&otherCount, 0, 1, &other));
    QVERIFY(!m_thread->setEcgReportsUpdate(m_folder));
    QCOMPARE(m_thread->processMode(), int(EcgFileThread::RetrieveJob));
    gate.release(2); // this job and any later one pass
    QVERIFY(m_thread->wait(60000));
    QCOMPARE(finished.count(), 1);
    // The running job filled only the outputs given when it was set up; those of the refused calls
    // stay at -1 and empty.
    QCOMPARE(pidsOf(reports), (QStringList{"abc'", "P001"}));
    QCOMPARE(count, 2);
    QCOMPARE(otherCount, -1);
    QVERIFY(other.isEmpty());
    // Once the job has ended the next one is taken, with the filter it kept.
    QVERIFY(m_thread->setEcgReportsQuery(&otherCount, 0, 20, &other));
    QVERIFY(runJob());
    // The kept filter is Gender 1, so the count is 2.
    QCOMPARE(otherCount, 2);
}

void TstEcgFileThread::destructionWaitsForTheJob()
{
    seedFilterFixture();
    QSemaphore entered;
    QSemaphore gate;
    holdAtFirstText(entered, gate);
    int count = -1;
    QList<EcgReportInfo> reports;
    QVERIFY(m_thread->setEcgReportsQuery(&count, 0, 20, &reports));
    m_thread->start();
    entered.acquire();
    // The gate is opened before deleting, otherwise the destructor would wait on a job blocked at
    // its first text.
    gate.release(2);
    delete m_thread; // still running here: the destructor waits for the job
    m_thread = nullptr;
    // The destructor's wait let the job complete, so its outputs hold the full unfiltered result.
    QCOMPARE(count, 5);
    QCOMPARE(reports.size(), 5);
}

QString TstEcgFileThread::record(const QString &name, const TestRecordOptions &options)
{
    // Files go into this test's own folder; an empty path means the builder failed, which every
    // caller checks.
    const QString path = m_folder + QLatin1Char('/') + name;
    if (!RecordBuilder::build(path, options))
        return QString();
    return path;
}

void TstEcgFileThread::importFolder()
{
    TestRecordOptions second;
    second.patientId = "PTB-S0020";
    second.leads = 15;
    const QString good1 = record(QStringLiteral("a.zelecg"));
    const QString good2 = record(QStringLiteral("b.zelecg"), second);
    const QString corrupted = record(QStringLiteral("c.zelecg"));
    const QString truncated = record(QStringLiteral("d.zelecg"));
    const QString noTime = record(QStringLiteral("e.zelecg"));
    QVERIFY(!good1.isEmpty() && !good2.isEmpty() && !corrupted.isEmpty() && !truncated.isEmpty() && !noTime.isEmpty());
    {
        QFile f(corrupted);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        // Flipping the lowest bit of the middle byte damages the file without changing its size.
        bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 0x01);
        f.seek(0);
        f.write(bytes);
    }
    // Cutting the file to half its size gives a truncated record.
    QVERIFY(QFile::resize(truncated, QFileInfo(truncated).size() / 2));
    // A record without its base time is reported too.
    QVERIFY(editRecord(noTime, [](ecg_head_t *h) { ecg_delopt(h, ECG_NO_BASE_TIME); }));
    // A file of another kind in the folder, which the scan lists among the abnormal files.
    const QString foreign = m_folder + QStringLiteral("/f.xml");
    {
        QFile f(foreign);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<AnnotatedECG/>");
    }
    // A copy of a good record under a .txt name is neither imported nor reported.
    const QString ignored = m_folder + QStringLiteral("/notes.txt");
    QVERIFY(QFile::copy(good1, ignored));

    QVERIFY(m_thread->setEcgReportsImport(m_folder));
    QVERIFY(runJob());
    const QStringList abnormal = m_thread->getAbnormalFiles();
    // Every file that does not import is listed with its full path, here in the order c, d, e, f.
    QCOMPARE(abnormal, (QStringList{corrupted, truncated, noTime, foreign}));

    const QList<EcgReportInfo> rows = allReports();
    // Newest id first: b was imported after a, and a keeps the default patient id of the built
    // record.
    QCOMPARE(pidsOf(rows), (QStringList{"PTB-S0020", "PTB-S0010"}));
    const EcgReportInfo &b = rows.first();
    QCOMPARE(b.fileName, QStringLiteral("b.zelecg"));
    // filePath holds the cleaned absolute folder without the file name, which stays in fileName.
    QCOMPARE(b.filePath, QDir::cleanPath(QFileInfo(m_folder).absoluteFilePath()));
    QCOMPARE(b.checkStatus, int(EcgReportInfo::Examined));
    // A 15-lead record is stored as examination item 2.
    QCOMPARE(b.examinationItem, 2);
    QCOMPARE(b.name, QStringLiteral("Patient 001"));
    QCOMPARE(b.ward, QStringLiteral("Cardiology"));
    QCOMPARE(b.bedNo, QStringLiteral("12"));
    // An import sets no examination doctor, unlike attaching a record through updateEcgFile.
    QVERIFY(b.examinationDoctor.isEmpty());

    // A second update finds every good file in the database already.
    QVERIFY(m_thread->setEcgReportsUpdate(m_folder));
    QVERIFY(runJob());
    // The update adds no row for files already listed, and the four bad files are reported again.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM ecgreport")), 2);
    QCOMPARE(m_thread->getAbnormalFiles().size(), 4);
}

void TstEcgFileThread::importConversions_data()
{
    using Edit = RecordEdit;
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<char>("gender");
    QTest::addColumn<int>("age");
    QTest::addColumn<char>("ageUnit");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("birthdate");

    // The fields run second, minute, hour, day, month counted from 0, year: {5,7,9,3,0,2021} is
    // 2021-01-03 09:07:05, the expected examination time.
    const ecg_time_t t = {5, 7, 9, 3, 0, 2021, 0, 0, 0};
    // In the same order {0,0,0,6,4,1980} is 6 May 1980, stored as "1980-05-06".
    const ecg_time_t birth = {0, 0, 0, 6, 4, 1980, 0, 0, 0};
    const Edit fixed = [t](ecg_head_t *h) { ecg_set_time(h, ECG_NO_BASE_TIME, &t); };
    // Applies the fixed base time first and then the row's own edit, so every row expects the same
    // time.
    auto with = [fixed](const Edit &more) { return Edit([fixed, more](ecg_head_t *h) { fixed(h); more(h); }); };
    const QString time = QStringLiteral("2021-01-03 09:07:05");
    // The built record as it is: F, 81 years, and item 1 for its 12 leads.
    QTest::newRow("as recorded") << fixed << 'F' << 81 << 'Y' << 1 << time << QString();
    // A lower-case 'f' is stored as U, while the upper-case 'M' below is kept.
    QTest::newRow("lower-case gender") << with([](ecg_head_t *h) { ecg_set_char(h, ECG_NO_PATIENT_GENDER, 'f'); })
                                       << 'U' << 81 << 'Y' << 1 << time << QString();
    QTest::newRow("male") << with([](ecg_head_t *h) { ecg_set_char(h, ECG_NO_PATIENT_GENDER, 'M'); }) << 'M' << 81
                          << 'Y' << 1 << time << QString();
    QTest::newRow("age in weeks") << with([](ecg_head_t *h) {
        ecg_set_int(h, ECG_NO_PATIENT_AGE, 30);
        ecg_set_char(h, ECG_NO_PATIENT_AGE_UNIT, 'W');
    }) << 'F' << 30 << 'Y' << 1 << time << QString();
    QTest::newRow("months") << with([](ecg_head_t *h) { ecg_set_char(h, ECG_NO_PATIENT_AGE_UNIT, 'M'); }) << 'F'
                            << 81 << 'M' << 1 << time << QString();
    // An age without a unit is dropped: -1 with unit U.
    QTest::newRow("age without unit") << with([](ecg_head_t *h) { ecg_delopt(h, ECG_NO_PATIENT_AGE_UNIT); }) << 'F'
                                      << -1 << 'U' << 1 << time << QString();
    // 18 leads give item 3, while 8 leads give item 1 like 12.
    QTest::newRow("18 leads") << with([](ecg_head_t *h) { ecg_set_int(h, ECG_NO_BASE_LEAD, 18); }) << 'F' << 81
                              << 'Y' << 3 << time << QString();
    QTest::newRow("8 leads") << with([](ecg_head_t *h) { ecg_set_int(h, ECG_NO_BASE_LEAD, 8); }) << 'F' << 81 << 'Y'
                             << 1 << time << QString();
    // Only a record with a birthday gets a birth date; the other rows expect an empty text.
    QTest::newRow("birthday") << with([birth](ecg_head_t *h) { ecg_set_time(h, ECG_NO_PATIENT_BIRTHDAY, &birth); })
                              << 'F' << 81 << 'Y' << 1 << time << QStringLiteral("1980-05-06");
}

void TstEcgFileThread::importConversions()
{
    using Edit = RecordEdit;
    QFETCH(Edit, edit);
    QFETCH(char, gender);
    QFETCH(int, age);
    QFETCH(char, ageUnit);
    QFETCH(int, item);
    QFETCH(QString, time);
    QFETCH(QString, birthdate);
    const QString path = record(QStringLiteral("r.zelecg"));
    QVERIFY(!path.isEmpty());
    QVERIFY(editRecord(path, edit));

    QVERIFY(m_thread->setEcgReportsImport(m_folder));
    QVERIFY(runJob());
    // Every edited record must still import without being reported.
    QVERIFY(m_thread->getAbnormalFiles().isEmpty());
    const QList<EcgReportInfo> rows = allReports();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().gender, gender);
    QCOMPARE(rows.first().age, age);
    QCOMPARE(rows.first().ageUnit, ageUnit);
    QCOMPARE(rows.first().examinationItem, item);
    QCOMPARE(rows.first().examinationTime, time);
    QCOMPARE(rows.first().birthdate, birthdate);
}

// The list imports into a database it just made and updates later, with the
// folder written in whatever form the settings hold.
void TstEcgFileThread::refreshesNeverDuplicate()
{
    // Three recordings: the patients differ, so no file is a copy of another.
    TestRecordOptions second;
    second.patientId = "PTB-S0020";
    TestRecordOptions third;
    third.patientId = "PTB-S0030";
    QVERIFY(!record(QStringLiteral("a.zelecg")).isEmpty());
    QVERIFY(!record(QStringLiteral("b.zelecg"), second).isEmpty());
    // The same folder is named three ways, with a trailing slash, plainly and through "..", and
    // each run must treat it as one folder: the count stays 2.
    QVERIFY(m_thread->setEcgReportsImport(m_folder + QLatin1Char('/')));
    QVERIFY(runJob());
    QVERIFY(m_thread->setEcgReportsImport(m_folder));
    QVERIFY(runJob());
    QVERIFY(m_thread->setEcgReportsUpdate(m_folder + QStringLiteral("/../") + QFileInfo(m_folder).fileName()));
    QVERIFY(runJob());
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM ecgreport")), 2);

    QVERIFY(!record(QStringLiteral("c.zelecg"), third).isEmpty());
    QVERIFY(m_thread->setEcgReportsUpdate(m_folder));
    QVERIFY(runJob());
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM ecgreport")), 3);
    // The new file becomes the third row, and no two rows share a file name.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(DISTINCT fileName) FROM ecgreport")), 3);
}

void TstEcgFileThread::importSkipsListedRecordings_data()
{
    // A file is "name pid second [leads]": a record of that patient recorded
    // at that second of 2021-01-03 09:07 (12 leads unless given); "copy name" copies a file of the listed
    // folder; "broken name" is a file that does not read.
    QTest::addColumn<QStringList>("listed");   // imported before, from another folder
    QTest::addColumn<QStringList>("files");    // the folder imported now
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("skipped");
    QTest::addColumn<int>("refused");
    QTest::addColumn<int>("rows");             // report rows afterwards

    QTest::newRow("copy in another folder") << QStringList{"a P1 5"} << QStringList{"copy a"} << 0 << 1 << 0 << 1;
    QTest::newRow("copy under another name") << QStringList{"a P1 5"} << QStringList{"b P1 5"} << 0 << 1 << 0 << 1;
    // Two files of the same patient and second in one folder: the first is added, the second
    // skipped as its copy.
    QTest::newRow("two copies in the folder") << QStringList() << QStringList{"a P1 5", "b P1 5"} << 1 << 1 << 0 << 1;
    QTest::newRow("same time, other patient") << QStringList() << QStringList{"a P1 5", "b P2 5"} << 2 << 0 << 0 << 2;
    QTest::newRow("same patient, other time") << QStringList() << QStringList{"a P1 5", "b P1 6"} << 2 << 0 << 0 << 2;
    // The 6-, 12- and 18-lead records of one session are three recordings.
    QTest::newRow("other lead set, listed") << QStringList{"a P1 5"} << QStringList{"b P1 5 6", "c P1 5 18"} << 2
                                            << 0 << 0 << 3;
    // The lead set is part of a recording: among a (15), b (6) and c (15), a and b are added and c
    // is skipped as a copy of a.
    QTest::newRow("other lead set, in the folder") << QStringList() << QStringList{"a P1 5 15", "b P1 5 6", "c P1 5 15"}
                                                   << 2 << 1 << 0 << 2;
    // A copy whose listed row no longer matches it (edited in the list).
    QTest::newRow("same contents, listed row edited") << QStringList{"a P1 5"} << QStringList{"copy a", "edit P9"}
                                                      << 0 << 1 << 0 << 1;
    // The patient id is compared whole, not as a part of a longer one.
    QTest::newRow("longer patient id") << QStringList{"a P1 5"} << QStringList{"b P12 5"} << 1 << 0 << 0 << 2;
    // The unreadable file is counted as refused and adds no row.
    QTest::newRow("unreadable file refused") << QStringList() << QStringList{"a P1 5", "broken b"} << 1 << 0 << 1 << 1;
    QTest::newRow("empty folder") << QStringList() << QStringList() << 0 << 0 << 0 << 0;
}

// A recording the database lists already (a copy in another folder, the same
// file again) is skipped and counted, never brought in as a second row.
void TstEcgFileThread::importSkipsListedRecordings()
{
    QFETCH(QStringList, listed);
    QFETCH(QStringList, files);
    QFETCH(int, added);
    QFETCH(int, skipped);
    QFETCH(int, refused);
    QFETCH(int, rows);
    const QString listedFolder = m_folder + QStringLiteral("/listed");
    const QString importFolder = m_folder + QStringLiteral("/import");
    QVERIFY(QDir().mkpath(listedFolder) && QDir().mkpath(importFolder));
    // Builds one record from an entry: the third field sets the second of the fixed base time and
    // the optional fourth the leads.
    auto make = [](const QString &folder, const QString &entry) {
        const QStringList f = entry.split(QLatin1Char(' '));
        const QString path = folder + QLatin1Char('/') + f.at(0) + QStringLiteral(".zelecg");
        TestRecordOptions options;
        options.patientId = f.at(1).toUtf8();
        if (f.size() > 3)
            options.leads = f.at(3).toInt();
        const ecg_time_t t = {f.at(2).toInt(), 7, 9, 3, 0, 2021, 0, 0, 0};
        return RecordBuilder::build(path, options)
               && editRecord(path, [t](ecg_head_t *h) { ecg_set_time(h, ECG_NO_BASE_TIME, &t); });
    };
    for (const QString &entry : listed)
        QVERIFY(make(listedFolder, entry));
    // With nothing listed the database starts empty; otherwise the listed folder is imported
    // first.
    if (!listed.isEmpty()) {
        QVERIFY(m_thread->setEcgReportsImport(listedFolder));
        QVERIFY(runJob());
    }
    for (const QString &entry : files) {
        const QStringList f = entry.split(QLatin1Char(' '));
        // "copy" takes the file of that name from the listed folder under the same name.
        if (f.first() == QLatin1String("copy")) {
            QVERIFY(QFile::copy(listedFolder + QLatin1Char('/') + f.at(1) + QStringLiteral(".zelecg"),
                                importFolder + QLatin1Char('/') + f.at(1) + QStringLiteral(".zelecg")));
        } else if (f.first() == QLatin1String("edit")) {
            // The listed rows take another patient id; their files keep theirs.
            QVERIFY(m_db->execSql(QStringLiteral("UPDATE ecgreport SET pid = '%1'").arg(f.at(1))));
        } else if (f.first() == QLatin1String("broken")) {
            QFile file(importFolder + QLatin1Char('/') + f.at(1) + QStringLiteral(".zelecg"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // A file with a record's name whose contents are not a record.
            file.write("not a record");
        } else {
            QVERIFY(make(importFolder, entry));
        }
    }

    QVERIFY(m_thread->setEcgReportsImport(importFolder));
    QVERIFY(runJob());
    // The counts of the last scan: rows added, recordings skipped as already listed, files
    // refused, and a failure flag.
    const EcgFileThread::ScanCounts counts = m_thread->getScanCounts();
    QCOMPARE(counts.added, added);
    QCOMPARE(counts.skipped, skipped);
    QCOMPARE(counts.refused, refused);
    QVERIFY(!counts.failed);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM ecgreport")), rows);

    // The same folder once more adds nothing.
    QVERIFY(m_thread->setEcgReportsUpdate(importFolder));
    QVERIFY(runJob());
    QCOMPARE(m_thread->getScanCounts().added, 0);
    // On the second scan everything the first one added or skipped is already listed, so skipped
    // is added + skipped, for two copies 1 + 1 = 2; refused files are not counted as skipped.
    QCOMPARE(m_thread->getScanCounts().skipped, added + skipped);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM ecgreport")), rows);
}

// The delivered demonstration records are four recordings of one patient:
// an import lists each of them.
void TstEcgFileThread::demonstrationRecordsImportAsFour()
{
    const QDir demo(QStringLiteral(VELTRIN_DEMODATA_DIR));
    // Taken in name order; the test expects exactly four demonstration files.
    const QStringList names = demo.entryList({QStringLiteral("*.zelecg")}, QDir::Files, QDir::Name);
    QCOMPARE(names.size(), 4);
    for (const QString &name : names)
        QVERIFY(QFile::copy(demo.filePath(name), m_folder + QLatin1Char('/') + name));
    QVERIFY(m_thread->setEcgReportsImport(m_folder));
    QVERIFY(runJob());
    QCOMPARE(m_thread->getScanCounts().added, 4);
    QCOMPARE(m_thread->getScanCounts().skipped, 0);
    // Four distinct examination times and four distinct items show that each file became its own
    // row.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(DISTINCT examinationTime) FROM ecgreport")), 4);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(DISTINCT examinationItem) FROM ecgreport")), 4);
}

// A record file the user may not read is reported with the files that do not
// load; it is never passed over in silence. Root reads any file whatever its
// mode, so a privileged run scans in a child process that gave its rights up.
void TstEcgFileThread::unreadableRecordIsReported()
{
    const QString good = record(QStringLiteral("a.zelecg"));
    const QString locked = record(QStringLiteral("b.zelecg"));
    QVERIFY(!good.isEmpty() && !locked.isEmpty());
    // An empty permission set takes every access right from the file.
    QVERIFY(QFile::setPermissions(locked, QFileDevice::Permissions()));

    auto scan = [this](QStringList &abnormal, int &found) {
        QList<EcgReportInfo> reports;
        // A direct call on the calling thread, not a job; it fills the list of loaded records and
        // the abnormal list.
        m_thread->getEcgFileInfo(m_folder, reports);
        abnormal = m_thread->getAbnormalFiles();
        found = reports.size();
    };
    QStringList abnormal;
    int found = -1;
    // A normal user scans here. As root, the else branch opens each folder from m_folder up to the
    // temporary root for others to read and enter, QFileInfo::path() climbing one level per step,
    // makes the good file readable to others, and scans in a forked child running as uid and gid
    // 65534.
    if (geteuid() != 0) {
        scan(abnormal, found);
    } else {
        // The child (uid 65534) must reach the folder: open the way down to it.
        for (QString dir = m_folder; dir.startsWith(m_dir.path()); dir = QFileInfo(dir).path())
            QVERIFY(QFile::setPermissions(dir, QFile::permissions(dir) | QFileDevice::ExeOther | QFileDevice::ReadOther));
        QVERIFY(QFile::setPermissions(good, QFile::permissions(good) | QFileDevice::ReadOther | QFileDevice::WriteOther));
        int channel[2];
        QCOMPARE(pipe(channel), 0);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            close(channel[0]);
            // "-" stays the answer when the child cannot give its rights up.
            QByteArray answer = "-";
            // The group is changed first, because once the user id is no longer root the process
            // may no longer change its group.
            if (setgid(65534) == 0 && setuid(65534) == 0) {
                QStringList childAbnormal;
                int childFound = 0;
                scan(childAbnormal, childFound);
                // The answer holds the count of loaded records on the first line, then one
                // abnormal path per line.
                answer = QByteArray::number(childFound) + '\n' + childAbnormal.join(QLatin1Char('\n')).toUtf8();
            }
            const ssize_t written = write(channel[1], answer.constData(), size_t(answer.size()));
            // _exit ends the child at once, without running exit handlers or static destructors
            // over state copied from the parent.
            _exit(written == answer.size() ? 0 : 1);
        }
        // The parent closes its copy of the write end so read() returns 0 once the child has
        // exited.
        close(channel[1]);
        QByteArray answer;
        char buffer[4096];
        ssize_t n;
        while ((n = read(channel[0], buffer, sizeof buffer)) > 0)
            answer.append(buffer, int(n));
        close(channel[0]);
        int status = 0;
        // Reaps the child before its answer is used.
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY2(answer != "-", "the child could not give its rights up");
        const QStringList lines = QString::fromUtf8(answer).split(QLatin1Char('\n'));
        found = lines.first().toInt();
        // The lines after the first are the abnormal paths.
        abnormal = lines.mid(1);
    }
    QCOMPARE(found, 1);
    QCOMPARE(abnormal, QStringList(locked));
}

void TstEcgFileThread::registration()
{
    // Weight is given as a text and Height as a number; both reach the patient list as written.
    QJsonObject base{{"Pid", "R-1"}, {"Name", "赵六"}, {"Gender", "M"}, {"Age", 45}, {"AgeUnit", "Y"},
                     {"ExaminationItem", 2}, {"ExaminationCategory", 3}, {"Race", "C"}, {"Height", 172},
                     {"Weight", "70.5"}};
    QJsonObject details{{"ExaminationDept", "心电室"}, {"BedNo", "7"}, {"Birthdate", "1980-05-06"}};
    const QString json = QString::fromUtf8(
        QJsonDocument(QJsonObject{{"BaseInfo", base}, {"DetailsInfo", details}}).toJson());
    int id = -1;
    QStringList patient;
    int category = -1;
    int leads = -1;
    // With id -1 the save inserts a new row and returns its id, the patient fields for
    // acquisition, the category and the lead count.
    QVERIFY(m_thread->savePatientInfo(id, patient, category, leads, json));
    QVERIFY(id > 0);
    // The registered height and weight go to acquisition with the patient.
    QCOMPARE(patient, (QStringList{"R-1", "赵六", "M", "45", "Y", "1980-05-06", "心电室", "7", "C", "172", "70.5"}));
    QCOMPARE(category, 3);
    // Examination item 2 is handed on as 15 leads.
    QCOMPARE(leads, 15);
    QList<EcgReportInfo> rows = allReports();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().id, id);
    QCOMPARE(rows.first().checkStatus, int(EcgReportInfo::Registered));

    // Examined, then edited: the edit leaves status, file and examination alone.
    const QString path = record(QStringLiteral("r.zelecg"));
    // Attaching a record, not as a quick one, sets status Examined, the file and the session user
    // as examination doctor.
    QVERIFY(m_thread->updateEcgFile(path, id, false));
    base["Name"] = "赵六六";
    base["Age"] = 46;
    const QString edited = QString::fromUtf8(
        QJsonDocument(QJsonObject{{"BaseInfo", base}, {"DetailsInfo", details}}).toJson());
    const int before = id;
    // With the id already set, the save edits that row instead of inserting.
    QVERIFY(m_thread->savePatientInfo(id, patient, category, leads, edited));
    QCOMPARE(id, before);
    rows = allReports();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().name, QStringLiteral("赵六六"));
    QCOMPARE(rows.first().age, 46);
    QCOMPARE(rows.first().checkStatus, int(EcgReportInfo::Examined));
    QCOMPARE(rows.first().fileName, QStringLiteral("r.zelecg"));
    QCOMPARE(rows.first().examinationDoctor, m_user.displayName);
    QCOMPARE(rows.first().pid, QStringLiteral("R-1"));

    // Text that is not JSON is refused and adds no row.
    QVERIFY(!m_thread->savePatientInfo(id, patient, category, leads, QStringLiteral("{not json")));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM ecgreport")), 1);
}

void TstEcgFileThread::registrationFields_data()
{
    // Each row puts its members under "OtherInfo" and reads one column of the row saved.
    QTest::addColumn<QJsonObject>("section");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored");
    // Taken when the data is built, on the day the test runs.
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    // A newborn's birth date is today's.
    QTest::newRow("birthdate today") << QJsonObject{{"Birthdate", today}} << "birthdate" << today;
    QTest::newRow("birthdate empty") << QJsonObject{{"Birthdate", ""}} << "birthdate" << "";
    // A birth date that does not parse as a date is stored empty.
    QTest::newRow("birthdate that is no date") << QJsonObject{{"Birthdate", "12"}} << "birthdate" << "";
    QTest::newRow("birthdate kept") << QJsonObject{{"Birthdate", "1980-05-06"}} << "birthdate" << "1980-05-06";
    QTest::newRow("age number") << QJsonObject{{"Age", 45}} << "age" << "45";
    // Absent members get their defaults: age and weight -1, drug empty, gender U and examination
    // item 1.
    QTest::newRow("age absent") << QJsonObject() << "age" << "-1";
    QTest::newRow("weight number") << QJsonObject{{"Weight", 65.5}} << "weight" << "65.5";
    // Weight is rounded to three decimals: 65.4321 becomes 65.432.
    QTest::newRow("weight rounded") << QJsonObject{{"Weight", "65.4321"}} << "weight" << "65.432";
    QTest::newRow("weight absent") << QJsonObject() << "weight" << "-1";
    QTest::newRow("drug absent") << QJsonObject() << "drug" << "";
    QTest::newRow("gender absent") << QJsonObject() << "gender" << "U";
    QTest::newRow("item absent") << QJsonObject() << "examinationItem" << "1";
    // Quotes and a percent sign are stored as given.
    QTest::newRow("quote in a text") << QJsonObject{{"Ward", "O'Neil \"%\""}} << "ward" << "O'Neil \"%\"";
}

void TstEcgFileThread::registrationFields()
{
    QFETCH(QJsonObject, section);
    QFETCH(QString, column);
    QFETCH(QString, stored);
    int id = -1;
    QStringList patient;
    int category = 0;
    int leads = 0;
    QVERIFY(m_thread->savePatientInfo(
        id, patient, category, leads, QString::fromUtf8(QJsonDocument(QJsonObject{{"OtherInfo", section}}).toJson())));
    int columns = 0;
    QStringList values;
    // values holds the one value of that column in the saved row.
    QVERIFY(m_db->selectSql(QStringLiteral("SELECT %1 FROM ecgreport WHERE id = %2").arg(column).arg(id), columns,
                            values));
    QCOMPARE(values, QStringList{stored});
}

// Two rows with the same pid, name and application number: each insert
// gives the id of its own row.
void TstEcgFileThread::samePatientTwiceGetsTwoIds()
{
    EcgReportInfo r;
    r.pid = QStringLiteral("same");
    r.name = QStringLiteral("same");
    r.applicationNo = QStringLiteral("A1");
    int first = -1;
    int second = -1;
    QVERIFY(m_thread->insertEcgReport(r, first));
    QVERIFY(m_thread->insertEcgReport(r, second));
    QVERIFY(first > 0 && second > 0);
    QVERIFY(first != second);
    // The second insert must report the id it created, the highest one, not the id of the first
    // row with the same values.
    QCOMPARE(scalar(QStringLiteral("SELECT MAX(id) FROM ecgreport")), second);
}

void TstEcgFileThread::emergencyExamination()
{
    int id = -1;
    // Fewer than six fields are refused and leave the id at -1.
    QVERIFY(!m_thread->addEmergencyPatient(id, {"E1", "急诊"}));
    QCOMPARE(id, -1);
    // The six fields give pid, name, category, item, application number and time; the row starts
    // as registered.
    QVERIFY(m_thread->addEmergencyPatient(id, {"E1", "急诊", "2", "3", "APP-9", "2026-12-13 10:00:00"}));
    QVERIFY(id > 0);
    QList<EcgReportInfo> rows = allReports();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().checkStatus, int(EcgReportInfo::Registered));
    QCOMPARE(rows.first().examinationCategory, 2);
    QCOMPARE(rows.first().examinationItem, 3);
    QCOMPARE(rows.first().applicationNo, QStringLiteral("APP-9"));

    const QString path = record(QStringLiteral("quick.zelecg"));
    const ecg_time_t t = {5, 7, 9, 3, 0, 2021, 0, 0, 0};
    QVERIFY(editRecord(path, [t](ecg_head_t *h) { ecg_set_time(h, ECG_NO_BASE_TIME, &t); }));
    // A quick attach replaces the pid with the record's base time as digits, 2021-01-03 09:07:05
    // giving "20210103090705".
    QVERIFY(m_thread->updateEcgFile(path, id, true));
    rows = allReports();
    QCOMPARE(rows.first().pid, QStringLiteral("20210103090705"));
    QCOMPARE(rows.first().examinationTime, QStringLiteral("2021-01-03 09:07:05"));
    QCOMPARE(rows.first().checkStatus, int(EcgReportInfo::Examined));
    QCOMPARE(rows.first().examinationDoctor, m_user.displayName);
    QCOMPARE(rows.first().fileName, QStringLiteral("quick.zelecg"));
    QCOMPARE(rows.first().filePath, QDir::cleanPath(QFileInfo(m_folder).absoluteFilePath()));

    // A file that does not load changes nothing.
    QVERIFY(!m_thread->updateEcgFile(m_folder + QStringLiteral("/missing.zelecg"), id, true));
    // The row keeps the file it had.
    QCOMPARE(allReports().first().fileName, QStringLiteral("quick.zelecg"));
}

void TstEcgFileThread::writeToAMissingRowFails_data()
{
    QTest::addColumn<RowWrite>("write");
    QTest::addColumn<bool>("deleted"); // the row existed and was deleted, else its id was never given
    QTest::newRow("edited registration, row deleted") << RowWrite::RegistrationEdit << true;
    QTest::newRow("edited registration, id never given") << RowWrite::RegistrationEdit << false;
    QTest::newRow("report edit, row deleted") << RowWrite::ReportEdit << true;
    QTest::newRow("report edit, id never given") << RowWrite::ReportEdit << false;
    QTest::newRow("record attached, row deleted") << RowWrite::RecordAttached << true;
    QTest::newRow("record attached, id never given") << RowWrite::RecordAttached << false;
    QTest::newRow("quick record attached, row deleted") << RowWrite::QuickRecordAttached << true;
    QTest::newRow("quick record attached, id never given") << RowWrite::QuickRecordAttached << false;
}

// A write that names a row which is not there fails and changes no other
// row; the same write to a row that exists succeeds, also when it stores
// the values the row already holds.
void TstEcgFileThread::writeToAMissingRowFails()
{
    QFETCH(RowWrite, write);
    QFETCH(bool, deleted);

    EcgReportInfo kept;
    kept.pid = QStringLiteral("KEEP");
    kept.name = QStringLiteral("留存");
    const int keptId = addReport(kept);
    EcgReportInfo gone;
    gone.pid = QStringLiteral("GONE");
    const int goneId = addReport(gone);
    QVERIFY(keptId > 0 && goneId > keptId);
    QVERIFY(m_thread->deleteEcgReport(goneId));
    // Either the deleted row's id or one 1000 above it, which no insert has handed out.
    const int missing = deleted ? goneId : goneId + 1000;

    const QString path = record(QStringLiteral("w.zelecg"));
    QVERIFY(!path.isEmpty());
    // A registration edit that changes pid and name.
    const QString registration = QString::fromUtf8(QJsonDocument(QJsonObject{
        {"BaseInfo", QJsonObject{{"Pid", "NEW"}, {"Name", "新名"}}}}).toJson());
    auto run = [&](int id) {
        switch (write) {
        case RowWrite::RegistrationEdit: {
            QStringList patient;
            int category = 0;
            int leads = 0;
            return m_thread->savePatientInfo(id, patient, category, leads, registration);
        }
        case RowWrite::ReportEdit: {
            EcgReportInfo edit;
            edit.pid = QStringLiteral("NEW");
            return m_thread->updateEcgReport(id, edit);
        }
        case RowWrite::RecordAttached:
            return m_thread->updateEcgFile(path, id, false);
        case RowWrite::QuickRecordAttached:
            return m_thread->updateEcgFile(path, id, true);
        }
        return false;
    };

    // The failed write touches nothing: the kept row still has its pid, its name and no file.
    QVERIFY(!run(missing));
    QList<EcgReportInfo> rows = allReports();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().id, keptId);
    QCOMPARE(rows.first().pid, QStringLiteral("KEEP"));
    QCOMPARE(rows.first().name, QStringLiteral("留存"));
    QCOMPARE(rows.first().fileName, QString());

    QVERIFY(run(keptId));
    QVERIFY(run(keptId));
    rows = allReports();
    QCOMPARE(rows.size(), 1);
    // Each kind of write changed the kept row's pid.
    QVERIFY(rows.first().pid != QStringLiteral("KEEP"));
}

void TstEcgFileThread::deletes()
{
    TestRecordOptions second;
    second.patientId = "PTB-S0020";
    QVERIFY(!record(QStringLiteral("a.zelecg")).isEmpty());
    QVERIFY(!record(QStringLiteral("b.zelecg"), second).isEmpty());
    QVERIFY(m_thread->setEcgReportsImport(m_folder));
    QVERIFY(runJob());
    EcgReportInfo r;
    r.pid = QStringLiteral("gone");
    const int registered = addReport(r);
    QVERIFY(addReport(r) > 0);
    EcgReportInfo keep;
    keep.pid = QStringLiteral("kept");
    const int kept = addReport(keep);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM ecgreport")), 5);

    const QString dir = QDir::cleanPath(QFileInfo(m_folder).absoluteFilePath());
    // An empty list deletes nothing and still succeeds.
    QVERIFY(m_thread->deleteEcgReportsByFileName({}));
    // Deletes the rows of file a.zelecg in that folder only.
    QVERIFY(m_thread->deleteEcgReportFile(QStringLiteral("a.zelecg"), dir));
    QCOMPARE(pidsOf(allReports()), (QStringList{"kept", "gone", "gone", "PTB-S0020"}));
    // Deletes the first of the two "gone" rows by id, leaving three.
    QVERIFY(m_thread->deleteEcgReport(registered));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM ecgreport")), 3);
    QVERIFY(m_thread->deleteEcgReportsByPid(QStringLiteral("gone")));
    QVERIFY(m_thread->deleteEcgReportsByPid(QStringLiteral("%"))); // a pid, not a pattern
    // Each entry pairs a file name with its folder.
    QVERIFY(m_thread->deleteEcgReportsByFileName({{QStringLiteral("b.zelecg"), dir}}));
    const QList<EcgReportInfo> rows = allReports();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().id, kept);
}

void TstEcgFileThread::patientWrittenIntoRecord()
{
    const QString path = record(QStringLiteral("w.zelecg"));
    QVERIFY(!path.isEmpty());
    EcgReportInfo r;
    r.fileName = QStringLiteral("w.zelecg");
    r.filePath = QDir::cleanPath(QFileInfo(m_folder).absoluteFilePath());
    r.pid = QStringLiteral("NEW-7");
    r.name = QStringLiteral("钱七");
    r.gender = 'M';
    r.age = 3;
    r.ageUnit = 'M';
    r.race = 'N';
    r.height = 170;
    r.weight = 65.6;
    r.ward = QStringLiteral("儿科");
    r.bedNo = QStringLiteral("21");
    // The row names the record by file name and folder; its patient fields are written into that
    // file.
    QVERIFY(m_thread->updateEcgFilePatientInfo(r));

    // The file is read again from scratch: the load checks its MD5.
    UxEcgFile file;
    QVERIFY(file.load(QFile::encodeName(path).constData()));
    const uxecgst::patientInfo_t &p = file.patientInfo();
    QCOMPARE(QString::fromUtf8(p.id), r.pid);
    QCOMPARE(QString::fromUtf8(p.name), r.name);
    QCOMPARE(p.gender, 'M');
    QCOMPARE(p.age, 3);
    QCOMPARE(p.ageUnit, 'M');
    QCOMPARE(p.race, 'N');
    QCOMPARE(p.height, 170);
    // The file keeps weight as a whole number, rounded: 65.6 becomes 66.
    QCOMPARE(p.weight, 66);
    // The file's department field receives the ward.
    QCOMPARE(QString::fromUtf8(p.department), r.ward);
    QCOMPARE(QString::fromUtf8(p.bedNumber), r.bedNo);
    QVERIFY(file.fileInfo().leadCount == 12);

    // A record file moved away: false, nothing written anywhere.
    QVERIFY(QFile::rename(path, path + QStringLiteral(".moved")));
    // With the file gone the call fails and creates no file at the old path.
    QVERIFY(!m_thread->updateEcgFilePatientInfo(r));
    QVERIFY(!QFile::exists(path));
}

QString TstEcgFileThread::diagnoseInfo(const QString &result, const QJsonObject &patient) const
{
    QJsonObject p = patient;
    // Without a patient object the default uses the pid, name, gender and age the built records
    // carry in the import tests.
    if (p.isEmpty())
        p = QJsonObject{{"Pid", "PTB-S0010"}, {"Name", "Patient 001"}, {"Gender", "F"}, {"Age", 81}};
    // RV5 has more decimals than are stored, while SV1 and Speed are texts, so diagnosisFields can
    // check the conversions.
    const QJsonObject d{{"HR", 75}, {"RV5", 1.2345678}, {"SV1", "0.5"}, {"DiagnosticResult", result},
                        {"DiagnosticDoctor", "某医生"}, {"DiagnosticTime", "2026-12-13 10:00:00"},
                        {"Speed", "25.00"}, {"Layout", "3x4"}, {"Verify", 1}};
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"PatientInfo", p}, {"DiagnosisInfo", d}}).toJson());
}

// Saves by turn; "fail" is refused by the database half-way (after the
// older rows were retired), "" saves with no login user known. After every
// step the report has exactly one valid row, the last good save's, or none
// before the first good save.
void TstEcgFileThread::diagnosisHistory_data()
{
    QTest::addColumn<QStringList>("saves");
    QTest::newRow("first save") << QStringList{"chen"};
    QTest::newRow("two saves") << QStringList{"chen", "wang"};
    QTest::newRow("no login user") << QStringList{"", "", "chen", ""};
    QTest::newRow("failing first") << QStringList{"fail", "chen"};
    QTest::newRow("failing later") << QStringList{"chen", "wang", "fail", "fail", "li"};
    QTest::newRow("failing last") << QStringList{"", "fail"};
}

void TstEcgFileThread::diagnosisHistory()
{
    QFETCH(QStringList, saves);
    const QString path = record(QStringLiteral("d.zelecg"));
    QVERIFY(m_thread->setEcgReportsImport(m_folder));
    QVERIFY(runJob());
    // A BEFORE INSERT trigger aborts the insert of any diagnosis whose result is "fail".
    QVERIFY(m_db->execSql(QStringLiteral(
        "CREATE TRIGGER inject_failure BEFORE INSERT ON ecgdiagnosis WHEN NEW.diagnosticResult = 'fail' "
        "BEGIN SELECT RAISE(ABORT, 'injected failure'); END")));

    int good = 0;
    QString lastResult;
    for (int i = 0; i < saves.size(); ++i) {
        const bool fail = saves.at(i) == QLatin1String("fail");
        // A failing step runs as user "x"; an empty entry saves with an empty login user.
        m_user.loginUser = fail ? QStringLiteral("x") : saves.at(i);
        const QString result = fail ? QStringLiteral("fail") : QStringLiteral("result %1").arg(i);
        QCOMPARE(m_thread->updateEcgDiagnosis(path, EcgReportInfo::Diagnosed, diagnoseInfo(result)), !fail);
        if (!fail) {
            ++good;
            lastResult = result;
        }
        // A failed save leaves no row and its retirements are undone: the count equals the good
        // saves and exactly one row stays valid once any save succeeded.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM ecgdiagnosis")), good);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM ecgdiagnosis WHERE verify = 1")), good ? 1 : 0);
        if (good) {
            int columns = 0;
            QStringList values;
            QVERIFY(m_db->selectSql(
                QStringLiteral("SELECT diagnosticResult, loginUser FROM ecgdiagnosis WHERE verify = 1"), columns,
                values));
            // The first selected value is the valid row's result, which must be that of the last
            // good save.
            QCOMPARE(values.first(), lastResult);
        }
    }
}

void TstEcgFileThread::diagnosisFields()
{
    const QString path = record(QStringLiteral("d.zelecg"));
    QVERIFY(m_thread->setEcgReportsImport(m_folder));
    QVERIFY(runJob());
    const QJsonObject patient{{"Pid", "PTB-S0010"}, {"Name", "改名"}, {"Dept", "内科"}, {"Weight", "61.25"}};

    // Text without patient data is refused, as is a record path the database does not list; none
    // of these adds a diagnosis.
    QVERIFY(!m_thread->updateEcgDiagnosis(path, 3, QStringLiteral("{}")));
    QVERIFY(!m_thread->updateEcgDiagnosis(path, 3, QStringLiteral("{\"PatientInfo\":{}}")));
    QVERIFY(!m_thread->updateEcgDiagnosis(m_folder + QStringLiteral("/other.zelecg"), 3, diagnoseInfo("r")));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM ecgdiagnosis")), 0);

    // Status Reviewed is stored and the patient text updates the report: no gender gives U, Dept
    // goes to ward and the text weight becomes 61.25.
    QVERIFY(m_thread->updateEcgDiagnosis(path, EcgReportInfo::Reviewed, diagnoseInfo("r", patient)));
    const EcgReportInfo row = allReports().first();
    QCOMPARE(row.checkStatus, int(EcgReportInfo::Reviewed));
    QCOMPARE(row.gender, 'U');
    QCOMPARE(row.name, QStringLiteral("改名"));
    QCOMPARE(row.ward, QStringLiteral("内科"));
    QCOMPARE(row.weight, 61.25);
    QCOMPARE(row.diagnosticDoctor, QStringLiteral("某医生"));
    EcgDiagnosisInfo d;
    QVERIFY(m_db->selectEcgDiagnosis(row.id, d));
    // RV5 is rounded to three decimals, 1.2345678 to 1.235, and the texts "0.5" and "25.00" are
    // read as numbers.
    QCOMPARE(d.rv5, 1.235);
    QCOMPARE(d.sv1, 0.5);
    QCOMPARE(d.hr, 75);
    QCOMPARE(d.speed, 25.0);
    QCOMPARE(d.layout, QStringLiteral("3x4"));
    // The login user is the session's, set in init(), not the doctor named in the text.
    QCOMPARE(d.loginUser, m_user.loginUser);

    // A registered height and weight outlive a save whose text has none
    // (0 as the review page's record gives, or no key at all).
    QVERIFY(m_db->execSql(QStringLiteral("UPDATE ecgreport SET height = 172, weight = 70.5")));
    // Height 0 and weight "0.00" count as absent.
    const QJsonObject none{{"Pid", "PTB-S0010"}, {"Name", "改名"}, {"Height", 0}, {"Weight", "0.00"}};
    QVERIFY(m_thread->updateEcgDiagnosis(path, EcgReportInfo::Reviewed, diagnoseInfo("r", none)));
    QCOMPARE(allReports().first().height, 172);
    QCOMPARE(allReports().first().weight, 70.5);
    QVERIFY(m_thread->updateEcgDiagnosis(path, EcgReportInfo::Reviewed, diagnoseInfo("r")));
    QCOMPARE(allReports().first().height, 172);
    QCOMPARE(allReports().first().weight, 70.5);
    // A text that gives them stores them.
    const QJsonObject given{{"Pid", "PTB-S0010"}, {"Height", 168}, {"Weight", "69.75"}};
    // Given values replace the registered ones.
    QVERIFY(m_thread->updateEcgDiagnosis(path, EcgReportInfo::Reviewed, diagnoseInfo("r", given)));
    QCOMPARE(allReports().first().height, 168);
    QCOMPARE(allReports().first().weight, 69.75);
}

void TstEcgFileThread::diagnosticLinesHoldNoPatientData_data()
{
    QTest::addColumn<PatientStep>("step");
    QTest::newRow("registration") << PatientStep::Registration;
    QTest::newRow("registration edit") << PatientStep::RegistrationEdit;
    QTest::newRow("record attached") << PatientStep::RecordAttached;
    QTest::newRow("import of a record") << PatientStep::Import;
    QTest::newRow("diagnosis save") << PatientStep::DiagnosisSave;
    QTest::newRow("list filtered by name") << PatientStep::FilterByName;
    QTest::newRow("list filtered by id") << PatientStep::FilterById;
}

// Each step writes its statements to the diagnostic stream, on the worker's
// thread or the caller's, and no line holds the patient's name, id or
// findings.
void TstEcgFileThread::diagnosticLinesHoldNoPatientData()
{
    QFETCH(PatientStep, step);
    const QString pid = QStringLiteral("PX-4711");
    const QString name = QStringLiteral("钱多多");
    const QString finding = QStringLiteral("左心室肥厚伴劳损");
    TestRecordOptions options;
    options.patientId = pid.toUtf8();
    options.name = name.toUtf8();
    const QString path = record(QStringLiteral("p.zelecg"), options);
    QVERIFY(!path.isEmpty());
    EcgReportInfo r;
    r.pid = pid;
    r.name = name;
    r.fileName = QStringLiteral("p.zelecg");
    // The folder as the worker forms it, so the later steps find this row by its file.
    r.filePath = EcgFileThread::recordDirectory(path);
    int id = -1;
    // Registration and import make their own row; the other steps need one to act on.
    if (step != PatientStep::Import && step != PatientStep::Registration)
        QVERIFY(m_thread->insertEcgReport(r, id));
    // The finding goes in as a clinical diagnosis, so the registration steps carry it too.
    const QString registration = QString::fromUtf8(
        QJsonDocument(QJsonObject{{"BaseInfo", QJsonObject{{"Pid", pid}, {"Name", name}}},
                                  {"OtherInfo", QJsonObject{{"ClinicalDiagnosis", finding}}}})
            .toJson());

    DebugCapture capture;
    // Drops what the setup logged, so only the step's own lines are checked.
    DebugCapture::clear();
    QStringList patient;
    int category = 0;
    int leads = 0;
    int count = -1;
    QList<EcgReportInfo> rows;
    switch (step) {
    case PatientStep::Registration:
    case PatientStep::RegistrationEdit:
        QVERIFY(m_thread->savePatientInfo(id, patient, category, leads, registration));
        break;
    case PatientStep::RecordAttached:
        QVERIFY(m_thread->updateEcgFile(path, id, false));
        break;
    case PatientStep::Import:
        QVERIFY(m_thread->setEcgReportsImport(m_folder));
        QVERIFY(runJob());
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM ecgreport")), 1);
        break;
    case PatientStep::DiagnosisSave:
        QVERIFY(m_thread->updateEcgDiagnosis(path, EcgReportInfo::Diagnosed,
                                             diagnoseInfo(finding, QJsonObject{{"Pid", pid}, {"Name", name}})));
        break;
    case PatientStep::FilterByName:
    case PatientStep::FilterById:
        // For the id case the name condition also holds the pid; either way exactly one row is
        // found.
        QVERIFY(m_thread->setEcgReportsRetrieve(
            conditions({"Name", step == PatientStep::FilterByName ? name : pid, "Pid", pid}), &count, 0, 10, &rows));
        QVERIFY(runJob());
        QCOMPARE(count, 1);
        break;
    }

    const QStringList lines = DebugCapture::lines();
    // At least one line from the database layer about ecgreport must be present, so the checks
    // below look at real statements.
    QVERIFY2(!lines.filter(QStringLiteral("[ecgmgr/ecgfiledb/ecgfiledb,")).filter(QStringLiteral("ecgreport")).isEmpty(),
             qPrintable(lines.join(QLatin1Char('\n'))));
    // None of the lines may hold the pid, the name or the finding.
    for (const QString &value : {pid, name, finding})
        QVERIFY2(lines.filter(value).isEmpty(), qPrintable(lines.filter(value).join(QLatin1Char('\n'))));
}

// The moc include after it is needed because the Q_OBJECT test class is declared in this file.
VELTRIN_TEST_GUILESS_MAIN(TstEcgFileThread)
#include "tst_ecgfilethread.moc"
