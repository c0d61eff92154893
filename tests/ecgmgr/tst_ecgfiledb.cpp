// The report database through its access object, on real SQLite files:
// schema and defaults, round trips, all-or-nothing writes, connections that
// survive other databases and other threads, and values that try to be SQL.
#include "ecgdbsql.h"
#include "ecgfiledb.h"
#include "ecgreportquery.h"

#include "debugcapture.h"
#include "tempappdir.h"

#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>
#include "veltrintest.h"

// Qt Test suite for the report database. Qt Test calls init() before every test function and
// before every data row, so each row also gets a fresh file. m_db and m_sql are the shared
// instances, fetched once when the suite object is built.
class TstEcgFileDb : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    // Qt Test pairs each slot ending in _data with the slot of the same name and runs that slot
    // once per row added with QTest::newRow.
    void newFileHasBothTables_data();
    void newFileHasBothTables();
    void defaultsOfABatchRow();
    void insertAndReadBack();
    void selectResults_data();
    void selectResults();
    void failingWriteLeavesNothing_data();
    void failingWriteLeavesNothing();
    void emptyInputsSucceed();
    void survivesOtherConnections();
    void reopenAfterClose();
    void unreadableFile();
    void twoThreadsWriteAtOnce();
    void valuesStayValues_data();
    void valuesStayValues();
    void deletedReportTakesItsDiagnosis_data();
    void deletedReportTakesItsDiagnosis();
    void leftoverDiagnosisRowsAreRemovedOnOpen();
    void upkeptFileIsNotScannedAgain();
    void diagnosisNeedsItsReport();
    void validDiagnosis();
    void filteredPage();

private:
    // Builds a report whose fileName is derived from pid: report("keep") gets "keep.zelecg" in
    // "/data/ecg". The delete-by-file tests rely on this when they name rows by file.
    EcgReportInfo report(const QString &pid, const QString &name = QStringLiteral("name")) const;
    // Returns -1 when the query fails or yields no value, so a failed query cannot pass for a real
    // count of 0.
    int count(const QString &sql);
    // Runs the page statement with the given report-side and diagnosis-side conditions, using a
    // page large enough to hold every row these tests insert.
    QList<EcgReportInfo> page(const UxSqlStatement &where = UxSqlStatement(),
                              const UxSqlStatement &diagnosis = UxSqlStatement());

    // Holds the per-test database directories; m_dir.filePath builds every path used below.
    TempAppDir m_dir;
    // Bumped by init() so consecutive tests and rows get db1, db2 and so on, and never reuse a
    // file.
    int m_files = 0;
    EcgFileDb *m_db = EcgFileDb::instance();
    EcgDbSql *m_sql = EcgDbSql::instance();
};

// Every test function starts on a new, empty database file with both tables.
void TstEcgFileDb::init()
{
    // The pre-increment makes the first path db1/ecgmgr.db. The existence check that follows
    // proves that open() is what creates the file.
    const QString path = m_dir.filePath(QStringLiteral("db%1/ecgmgr.db").arg(++m_files));
    QVERIFY(!QFile::exists(path));
    QVERIFY(m_db->open(path, QStringLiteral("secret")));
    QVERIFY(QFile::exists(path));
    // Runs on every fresh file; newFileHasBothTables checks the exact schema this produces.
    QVERIFY(m_db->createTables());
}

void TstEcgFileDb::cleanupTestCase()
{
    // Runs once after the last test function; the threads in twoThreadsWriteAtOnce show that
    // connections are kept per thread.
    m_db->releaseConnection();
}

EcgReportInfo TstEcgFileDb::report(const QString &pid, const QString &name) const
{
    EcgReportInfo r;
    r.pid = pid;
    r.name = name;
    r.gender = 'F';
    r.age = 35;
    r.ageUnit = 'Y';
    r.examinationTime = QStringLiteral("2026-12-01 08:05:00");
    r.fileName = pid + QStringLiteral(".zelecg");
    r.filePath = QStringLiteral("/data/ecg");
    r.checkStatus = EcgReportInfo::Examined;
    return r;
}

int TstEcgFileDb::count(const QString &sql)
{
    int columns = 0;
    QStringList values;
    // Both failure and an empty result collapse to -1.
    if (!m_db->selectSql(sql, columns, values) || values.isEmpty())
        return -1;
    return values.first().toInt();
}

QList<EcgReportInfo> TstEcgFileDb::page(const UxSqlStatement &where, const UxSqlStatement &diagnosis)
{
    int columns = 0;
    QStringList values;
    // fromPage needs the column count to cut the flat value list back into rows.
    if (!m_db->selectSql(EcgReportQuery::page(where, diagnosis, 0, 1000), columns, values))
        return {};
    return EcgReportInfo::fromPage(columns, values);
}

void TstEcgFileDb::newFileHasBothTables_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columns"); // name|type|default|notnull|pk
    QTest::newRow("ecgreport") << "ecgreport" << QStringList{
        "id|INTEGER||1|1", "pid|VARCHAR(32)||0|0", "name|VARCHAR(32)||0|0", "gender|VARCHAR(2)|'U'|0|0",
        "age|INTEGER|-1|0|0", "ageUnit|VARCHAR(2)|'U'|0|0", "examinationCategory|INTEGER|0|0|0",
        "examinationItem|INTEGER|1|0|0", "examinationDoctor|VARCHAR(64)||0|0", "examinationTime|DATETIME||0|0",
        "hospitalSection|VARCHAR(64)||0|0", "ward|VARCHAR(64)||0|0", "bedNo|VARCHAR(32)||0|0",
        "birthdate|DATE||0|0", "patientSource|VARCHAR(64)||0|0", "applicationNo|VARCHAR(32)||0|0",
        "applicationDept|VARCHAR(64)||0|0", "applicationDoctor|VARCHAR(64)||0|0",
        "applicationTime|DATETIME||0|0", "height|INTEGER|-1|0|0", "weight|REAL|-1.0|0|0",
        "bloodPressure|VARCHAR(12)||0|0", "hospitalNo|VARCHAR(32)||0|0", "examinationDept|VARCHAR(64)||0|0",
        "examinationRoom|VARCHAR(32)||0|0", "examinationPurpose|VARCHAR(255)||0|0",
        "clinicalDiagnosis|VARCHAR(255)||0|0", "race|VARCHAR(2)|'U'|0|0", "drug|VARCHAR(10)|'0,255'|0|0",
        "prevDiag|VARCHAR(10)|'0,255'|0|0", "fileName|VARCHAR(255)||0|0", "filePath|VARCHAR(255)||0|0",
        "checkStatus|INTEGER||0|0"};
    // rid is the only NOT NULL column besides id; the tests that follow insert diagnosis rows
    // giving only rid.
    QTest::newRow("ecgdiagnosis") << "ecgdiagnosis" << QStringList{
        "id|INTEGER||1|1", "rid|INTEGER||1|0", "hr|INTEGER||0|0", "p|INTEGER||0|0", "rr|INTEGER||0|0",
        "pr|INTEGER||0|0", "qrs|INTEGER||0|0", "qt|INTEGER||0|0", "qtc|INTEGER||0|0", "pAxis|INTEGER||0|0",
        "qrsAxis|INTEGER||0|0", "tAxis|INTEGER||0|0", "rv5|REAL||0|0", "sv1|REAL||0|0",
        "minnesotaCode|VARCHAR(64)||0|0", "diagnosticResult|VARCHAR(255)||0|0",
        "diagnosticDoctor|VARCHAR(64)||0|0", "diagnosticTime|DATETIME||0|0", "loginUser|VARCHAR(255)||0|0",
        "startMs|INTEGER|0|0|0", "lead|INTEGER||0|0", "speed|REAL||0|0", "limbGain|REAL||0|0",
        "chestGain|REAL||0|0", "autoGainFlag|INTEGER||0|0", "layout|VARCHAR(64)||0|0",
        "templateSpeed|REAL||0|0", "templateGain|REAL||0|0", "templateIndex|VARCHAR(64)||0|0",
        "templatePos|VARCHAR(64)||0|0", "verify|INTEGER|1|0|0"};
}

void TstEcgFileDb::newFileHasBothTables()
{
    QFETCH(QString, table);
    QFETCH(QStringList, columns);
    int n = 0;
    QStringList values;
    QVERIFY(m_db->selectSql(QStringLiteral("SELECT name, type, dflt_value, \"notnull\", pk FROM pragma_table_info('%1')")
                                .arg(table),
                            n, values));
    QCOMPARE(n, 5);
    QStringList got;
    // Regroups the flat values into one "a|b|c|d|e" string per column; the i + 5 bound drops any
    // incomplete trailing group.
    for (int i = 0; i + 5 <= values.size(); i += 5)
        got << values.mid(i, 5).join(QLatin1Char('|'));
    QCOMPARE(got, columns);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)), 0);
}

void TstEcgFileDb::defaultsOfABatchRow()
{
    // Two rows inserted through the batch statement that leave height, weight, race, drug and
    // prevDiag as report() made them.
    QVERIFY(m_db->insertSqlBatch(m_sql->insertRecordEcgReportBatch(), {report("a"), report("b")}));
    int n = 0;
    QStringList v;
    QVERIFY(m_db->selectSql(QStringLiteral("SELECT id, height, weight, race, drug, prevDiag, "
                                           "bloodPressure IS NULL AND hospitalNo IS NULL AND examinationDept IS NULL "
                                           "AND examinationRoom IS NULL AND examinationPurpose IS NULL "
                                           "AND clinicalDiagnosis IS NULL FROM ecgreport ORDER BY id"),
                            n, v));
    // Seven values per row, ordered by id: id, height, weight, race, drug, prevDiag, and 1 when
    // all six text columns are NULL. Two rows give fourteen values. The expected values match the
    // column defaults listed in newFileHasBothTables.
    QCOMPARE(v, (QStringList{"1", "-1", "-1", "U", "0,255", "0,255", "1", "2", "-1", "-1", "U", "0,255", "0,255", "1"}));

    // rid 1 is the first row inserted above; only rid is given, so startMs and verify take their
    // column defaults 0 and 1.
    QVERIFY(m_db->execSql(QStringLiteral("INSERT INTO ecgdiagnosis (rid) VALUES (1)")));
    QVERIFY(m_db->selectSql(QStringLiteral("SELECT startMs, verify FROM ecgdiagnosis"), n, v));
    QCOMPARE(v, (QStringList{"0", "1"}));
}

void TstEcgFileDb::insertAndReadBack()
{
    // The pid has the digit form of a timestamp, and the name is non-ASCII, to check that both
    // survive unchanged.
    EcgReportInfo r = report(QStringLiteral("20261201080500"), QStringLiteral("张三"));
    r.examinationCategory = 7;
    r.examinationItem = 3;
    r.examinationDoctor = QStringLiteral("李医生");
    r.hospitalSection = QStringLiteral("心内科");
    r.ward = QStringLiteral("3病区");
    r.bedNo = QStringLiteral("12");
    r.birthdate = QStringLiteral("1990-05-06");
    r.patientSource = QStringLiteral("门诊");
    r.applicationNo = QStringLiteral("A-1");
    r.applicationDept = QStringLiteral("急诊");
    r.applicationDoctor = QStringLiteral("王");
    r.applicationTime = QStringLiteral("2026-11-30 23:59:59");
    r.height = 170;
    r.weight = 65.5;
    r.bloodPressure = QStringLiteral("80/120");
    r.hospitalNo = QStringLiteral("H1");
    r.examinationDept = QStringLiteral("ECG");
    r.examinationRoom = QStringLiteral("R2");
    r.examinationPurpose = QStringLiteral("体检");
    r.clinicalDiagnosis = QStringLiteral("胸痛");
    r.race = 'M';
    r.drug = QStringLiteral("1,2");
    r.prevDiag = QStringLiteral("3,4");
    r.checkStatus = EcgReportInfo::Reviewed;
    // insertSql takes a list; the first record gets id 1 and report("second") gets id 2.
    QVERIFY(m_db->insertSql(m_sql->insertRecordEcgReport(), {r, report("second")}));

    // age is written in quotes and still stored as an integer
    int n = 0;
    QStringList v;
    // typeof shows SQLite's storage class, which is how the test tells the integer age from a text
    // '35'.
    QVERIFY(m_db->selectSql(QStringLiteral("SELECT typeof(age), typeof(weight) FROM ecgreport WHERE id = 1"), n, v));
    QCOMPARE(v, (QStringList{"integer", "real"}));

    // page() lists newest first, so the record with id 2 comes back at index 0.
    const QList<EcgReportInfo> rows = page();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(1).id, 1); // newest first
    QCOMPARE(rows.at(0).id, 2);
    EcgReportInfo expected = r;
    expected.id = 1;
    const EcgReportInfo &got = rows.at(1);
// One QCOMPARE per field so that a failure reports which column did not round-trip.
#define SAME(field) QCOMPARE(got.field, expected.field)
    SAME(id); SAME(pid); SAME(name); SAME(gender); SAME(age); SAME(ageUnit); SAME(examinationCategory);
    SAME(examinationItem); SAME(examinationDoctor); SAME(examinationTime); SAME(hospitalSection); SAME(ward);
    SAME(bedNo); SAME(birthdate); SAME(patientSource); SAME(applicationNo); SAME(applicationDept);
    SAME(applicationDoctor); SAME(applicationTime); SAME(height); SAME(weight); SAME(bloodPressure);
    SAME(hospitalNo); SAME(examinationDept); SAME(examinationRoom); SAME(examinationPurpose);
    SAME(clinicalDiagnosis); SAME(race); SAME(drug); SAME(prevDiag); SAME(fileName); SAME(filePath);
    SAME(checkStatus);
#undef SAME
    // never diagnosed: the joined columns are empty
    QVERIFY(got.diagnosticDoctor.isEmpty());
    QVERIFY(got.diagnosticTime.isEmpty());
}

void TstEcgFileDb::selectResults_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QStringList>("values");
    // Each row runs on a new file holding the two reports inserted by selectResults, hence the
    // count of 2.
    QTest::newRow("row count") << "SELECT COUNT(*) FROM ecgreport" << true << 1 << QStringList{"2"};
    // No matching row still reports the column count; only the value list is empty.
    QTest::newRow("no row") << "SELECT id, pid FROM ecgreport WHERE id = 99" << true << 2 << QStringList{};
    // Rows come back flattened in row order, and a NULL column becomes an empty string.
    QTest::newRow("rows flat, NULL empty") << "SELECT id, bloodPressure FROM ecgreport ORDER BY id" << true << 2
                                           << QStringList{"1", "", "2", ""};
    // On failure the column count is reset to 0 and the list emptied.
    QTest::newRow("failing statement") << "SELECT nothing FROM nowhere" << false << 0 << QStringList{};
}

void TstEcgFileDb::selectResults()
{
    QFETCH(QString, sql);
    QFETCH(bool, ok);
    QFETCH(int, columns);
    QFETCH(QStringList, values);
    QVERIFY(m_db->insertSqlBatch(m_sql->insertRecordEcgReportBatch(), {report("a"), report("b")}));
    int n = -1;
    // Both outputs start with non-matching values (n = -1, one stale string), proving that
    // selectSql overwrites them on success and on failure.
    QStringList got{QStringLiteral("left over")};
    QCOMPARE(m_db->selectSql(sql, n, got), ok);
    QCOMPARE(n, columns);
    QCOMPARE(got, values);
}

// A write whose third statement fails leaves nothing of itself behind.
void TstEcgFileDb::failingWriteLeavesNothing_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("batch insert") << "insertSqlBatch";
    QTest::newRow("insert") << "insertSql";
    QTest::newRow("statement list") << "execSqlList";
    QTest::newRow("delete") << "deleteSql";
}

void TstEcgFileDb::failingWriteLeavesNothing()
{
    QFETCH(QString, operation);
    // The fixture: a trigger that refuses one row, in the middle of the write.
    QVERIFY(m_db->execSql(QStringLiteral("CREATE TRIGGER refuse_insert BEFORE INSERT ON ecgreport "
                                         "WHEN NEW.pid = 'bad' BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    // Aborts only the delete of the row whose pid is 'keep', so a delete can be made to fail
    // partway.
    QVERIFY(m_db->execSql(QStringLiteral("CREATE TRIGGER refuse_delete BEFORE DELETE ON ecgreport "
                                         "WHEN OLD.pid = 'keep' BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    // The single row that every failed write must leave as the only one.
    QVERIFY(m_db->insertSql(m_sql->insertRecordEcgReport(), {report("old")}));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ecgreport")), 1);

    // Two rows, p1 and p2, go in before 'bad' is refused. The count of 1 afterwards shows they
    // were rolled back.
    const QList<EcgReportInfo> five{report("p1"), report("p2"), report("bad"), report("p4"), report("p5")};
    bool ok = true;
    if (operation == QLatin1String("insertSqlBatch")) {
        ok = m_db->insertSqlBatch(m_sql->insertRecordEcgReportBatch(), five);
    } else if (operation == QLatin1String("insertSql")) {
        ok = m_db->insertSql(m_sql->insertRecordEcgReport(), five);
    } else if (operation == QLatin1String("execSqlList")) {
        QList<UxSqlStatement> list;
        for (const EcgReportInfo &r : five)
            list << UxSqlStatement::fill(m_sql->insertRecordEcgReport(), EcgFileDb::insertValues(r));
        ok = m_db->execSqlList(list);
    } else {
        // Brings the table to four rows. In the delete list, 'a' comes before 'keep', so 'a' is
        // removed and then restored by the rollback, keeping the count at 4.
        QVERIFY(m_db->insertSql(m_sql->insertRecordEcgReport(), {report("a"), report("keep"), report("z")}));
        // Each pair is a fileName and a filePath, matching what report() stored for a, keep and z.
        ok = m_db->deleteSql(m_sql->deleteAllRecordEcgReportFileName(),
                             {{QStringLiteral("a.zelecg"), QStringLiteral("/data/ecg")},
                              {QStringLiteral("keep.zelecg"), QStringLiteral("/data/ecg")},
                              {QStringLiteral("z.zelecg"), QStringLiteral("/data/ecg")}});
        // The delete branch returns early because its expected count differs from the insert
        // branches.
        QVERIFY(!ok);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ecgreport")), 4);
        return;
    }
    QVERIFY(!ok);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ecgreport")), 1);
    // the connection is usable and not left inside a transaction
    QVERIFY(m_db->insertSqlBatch(m_sql->insertRecordEcgReportBatch(), {report("p6")}));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ecgreport")), 2);
}

void TstEcgFileDb::emptyInputsSucceed()
{
    // Every write method is given an empty list and is expected to succeed without writing
    // anything.
    QVERIFY(m_db->deleteSql(m_sql->deleteAllRecordEcgReportFileName(), {}));
    QVERIFY(m_db->insertSql(m_sql->insertRecordEcgReport(), {}));
    QVERIFY(m_db->insertSqlBatch(m_sql->insertRecordEcgReportBatch(), {}));
    QVERIFY(m_db->execSqlList({}));
    QVERIFY(m_db->vacuum(QString())); // "VACUUM " on the open database
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ecgreport")), 0);
}

void TstEcgFileDb::survivesOtherConnections()
{
    // The name is captured first so the test can show later that the other connections did not
    // replace or rename it.
    const QString name = m_db->connectionName();
    QVERIFY(!name.isEmpty());
    {
        // Another database of the program, on Qt's default connection and on
        // a named one.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        other.setDatabaseName(m_dir.filePath(QStringLiteral("usermgr.db")));
        QVERIFY(other.open());
        // A second named connection, so the test also covers a name other than the default.
        QSqlDatabase named = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ecglog"));
        named.setDatabaseName(m_dir.filePath(QStringLiteral("ecglog.db")));
        QVERIFY(named.open());
        QVERIFY(m_db->isOpen());
        QVERIFY(m_db->insertSql(m_sql->insertRecordEcgReport(), {report("a")}));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ecgreport")), 1);
        QVERIFY(other.isOpen());
        other.close();
        named.close();
    }
    // Removal happens after the block, once the QSqlDatabase copies above are gone; Qt warns when
    // a connection is removed while copies are still in use.
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    QSqlDatabase::removeDatabase(QStringLiteral("ecglog"));
    QCOMPARE(m_db->connectionName(), name);
    QVERIFY(m_db->isOpen());
}

void TstEcgFileDb::reopenAfterClose()
{
    m_db->close();
    // The second close must be harmless, and the connection still reports closed.
    m_db->close(); // closing a closed connection does nothing
    QVERIFY(!m_db->isOpen());
    // The regular expression must match one debug message exactly; Qt Test fails the test if the
    // message does not appear, and hides it if it does. The \d+ accepts any number in that
    // position.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^\\[ecgmgr/ecgfiledb/ecgfiledb,\\d+,execSql\\] "
                                                                       "Sqlite database is not open\\.$")));
    // After logging that the database is closed, execSql is still expected to succeed, reopening
    // the last file on its own.
    QVERIFY(m_db->execSql(UxSqlStatement::fill(m_sql->insertRecordEcgReport(), EcgFileDb::insertValues(report("a")))));
    QVERIFY(m_db->isOpen());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ecgreport")), 1);

    // open() on another file moves the connection there
    const QString first = m_db->databaseName();
    // An empty file name for the second argument is accepted here. The zero count from
    // sqlite_master shows that open() alone creates no tables on the new file.
    QVERIFY(m_db->open(m_dir.filePath(QStringLiteral("other.db")), QString()));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")), 0);
    // Reopening the first path returns the row inserted above, so closing and moving the
    // connection lost no data.
    QVERIFY(m_db->open(first, QString()));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ecgreport")), 1);
}

void TstEcgFileDb::unreadableFile()
{
    // The parent directory does not exist, so opening fails and the connection stays closed.
    QVERIFY(!m_db->open(m_dir.path() + QStringLiteral("/missing/ecgmgr.db"), QString()));
    QVERIFY(!m_db->isOpen());
    QVERIFY(!m_db->execSql(m_sql->createTableEcgReport()));
    // The outputs start as 1 and ["x"] so the test can see that a failed select on a closed
    // database still resets them to 0 and empty.
    int n = 1;
    QStringList v{QStringLiteral("x")};
    QVERIFY(!m_db->selectSql(QStringLiteral("SELECT 1"), n, v));
    QCOMPARE(n, 0);
    QVERIFY(v.isEmpty());
}

// Two threads write at the same time, each on its own connection; the busy
// timeout lets each wait for the other's lock.
void TstEcgFileDb::twoThreadsWriteAtOnce()
{
    // Each round writes three rows per thread (one execSql plus a batch of two). Two threads over
    // 40 rounds give 2 * 40 * 3 = 240 rows.
    const int rounds = 40;
    // Each thread releases ready and then blocks on go. The main thread acquires ready twice
    // before releasing go twice, so both threads start writing together.
    QSemaphore ready;
    QSemaphore go;
    // Counts failed calls from both threads without a lock; the test requires it to stay at 0.
    QAtomicInt failures;
    QStringList names;
    QMutex namesMutex;
    auto writer = [&](const QString &prefix) {
        ready.release();
        go.acquire();
        for (int i = 0; i < rounds; ++i) {
            // instance() is called inside the worker thread, so whatever connection it uses
            // belongs to that thread.
            EcgFileDb *db = EcgFileDb::instance();
            const EcgReportInfo r = report(prefix + QString::number(i));
            if (!db->execSql(UxSqlStatement::fill(m_sql->insertRecordEcgReport(), EcgFileDb::insertValues(r))))
                failures.ref();
            // The same record twice in one batch is accepted, because the schema has no unique
            // column other than the generated id.
            if (!db->insertSqlBatch(m_sql->insertRecordEcgReportBatch(), {r, r}))
                failures.ref();
            int n = 0;
            QStringList v;
            if (!db->selectSql(EcgReportQuery::count({}, {}), n, v))
                failures.ref();
        }
        // Both threads append to the list, so it is guarded by the mutex.
        QMutexLocker lock(&namesMutex);
        // The name is read while the thread is still running, before its connection can be
        // removed.
        names << EcgFileDb::instance()->connectionName();
    };
    QScopedPointer<QThread> a(QThread::create(writer, QStringLiteral("a")));
    QScopedPointer<QThread> b(QThread::create(writer, QStringLiteral("b")));
    a->start();
    b->start();
    ready.acquire(2);
    go.release(2);
    // Each thread gets up to 60 seconds; a thread that waits forever on a lock fails this check
    // instead of hanging the suite.
    QVERIFY(a->wait(60000));
    QVERIFY(b->wait(60000));
    QCOMPARE(failures.loadRelaxed(), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ecgreport")), 2 * rounds * 3);
    // each thread had its own connection, removed when the thread ended
    QCOMPARE(names.size(), 2);
    QVERIFY(!names.contains(QString()));
    QVERIFY(names.at(0) != names.at(1));
    // Neither worker shares the main thread's connection.
    QVERIFY(!names.contains(m_db->connectionName()));
    // Once a worker has finished, Qt no longer knows its connection name.
    for (const QString &name : qAsConst(names))
        QVERIFY(!QSqlDatabase::contains(name));
}

void TstEcgFileDb::valuesStayValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("quote and comment") << "x' OR 1=1 --";
    QTest::newRow("double quote and percent") << "\"%";
    QTest::newRow("LIKE wildcards") << "50%_off";
    QTest::newRow("statement end") << "'); DROP TABLE ecgreport; --";
    QTest::newRow("Chinese") << "张三（复查）";
    QTest::newRow("backslashes") << "C:\\data\\%_\\";
    // printf-style conversions that would be replaced if the value were ever passed through a
    // formatting call.
    QTest::newRow("printf conversions") << "%s %d %0.3lf %c %%";
}

void TstEcgFileDb::valuesStayValues()
{
    QFETCH(QString, value);
    // Bystanders that wildcards or broken quoting would catch.
    const QStringList bystanders{QStringLiteral("50 off"), QStringLiteral("say \"hi\""), QStringLiteral("C:data"),
                                 QStringLiteral("张三"), QStringLiteral("x")};
    QList<EcgReportInfo> others;
    for (const QString &b : bystanders)
        others << report(b, b);
    // The five bystanders take ids 1 to 5, so the two rows holding the value below get ids 6 and
    // 7.
    QVERIFY(m_db->insertSqlBatch(m_sql->insertRecordEcgReportBatch(), others));

    EcgReportInfo r = report(value, value);
    r.fileName = value;
    r.filePath = value;
    r.ward = value;
    // The same record is written once by each insert path, so both statements are checked with the
    // hostile value.
    QVERIFY(m_db->insertSql(m_sql->insertRecordEcgReport(), {r}));
    QVERIFY(m_db->insertSqlBatch(m_sql->insertRecordEcgReportBatch(), {r}));

    // both rows found by file, and by a LIKE search of every kind of field
    int n = 0;
    QStringList ids;
    // Both the file name and the file path hold the value, and the lookup must return exactly ids
    // 6 and 7.
    QVERIFY(m_db->selectSql(UxSqlStatement::fill(m_sql->selectRecordEcgReportFileName(), {value, value}), n, ids));
    QCOMPARE(ids, (QStringList{"6", "7"}));
    for (const QString &condition : {m_sql->selectConditionName(0), m_sql->selectConditionPid(0),
                                     m_sql->selectConditionWard(0)}) {
        // Drops the text before the first space of the condition, so what remains can follow "
        // WHERE".
        const QString where = condition.mid(condition.indexOf(QLatin1Char(' ')));
        const QList<EcgReportInfo> found =
            page(UxSqlStatement(QStringLiteral(" WHERE")) + UxSqlStatement::fill(where, {value}, UxSqlStatement::LikeLiteral));
        QCOMPARE(found.size(), 2);
        // Newest first: index 0 is id 7 and index 1 is id 6. Both rows store the value as name and
        // pid alike.
        QCOMPARE(found.at(0).name, value);
        QCOMPARE(found.at(1).pid, value);
    }

    // an update of one row by id changes that row only
    EcgReportInfo edit = r;
    edit.name = value + value;
    edit.bloodPressure = value;
    // Updates row 6 only. Its name becomes the value doubled and its bloodPressure the value,
    // which the listing below checks against the untouched rows.
    QVERIFY(m_db->execSql(UxSqlStatement::fill(m_sql->updateRecordEcgReportId(), EcgFileDb::updateValues(edit, 6))));

    // a diagnosis holding the value reads back as it is
    EcgDiagnosisInfo d;
    d.minnesotaCode = value;
    d.diagnosticResult = value;
    d.templatePos = value;
    QVERIFY(m_db->execSql(
        UxSqlStatement::fill(m_sql->insertRecordEcgDiagnosis(), EcgFileDb::diagnosisInsertValues(6, value, d))));
    EcgDiagnosisInfo back;
    QVERIFY(m_db->selectEcgDiagnosis(6, back));
    QCOMPARE(back.diagnosticResult, value);
    QCOMPARE(back.minnesotaCode, value);
    QCOMPARE(back.loginUser, value);
    QCOMPARE(back.templatePos, value);

    const QList<EcgReportInfo> all = page();
    QCOMPARE(all.size(), 7);
    // Index 1 is id 6, the edited row; index 0 is id 7, which still holds the plain value.
    QCOMPARE(all.at(1).name, value + value);
    QCOMPARE(all.at(1).bloodPressure, value);
    QCOMPARE(all.at(0).name, value);
    for (int i = 0; i < bystanders.size(); ++i) {
        // Bystander i has id i + 1 and, newest first, sits at index 6 - i. For example, "50 off"
        // has id 1 and sits at index 6.
        QCOMPARE(all.at(6 - i).name, bystanders.at(i));
        QCOMPARE(all.at(6 - i).bloodPressure, QString());
    }

    // deleting by the value removes its two rows only, and the tables stay
    QVERIFY(m_db->deleteSql(m_sql->deleteAllRecordEcgReportFileName(), {{value, value}}));
    // Run after the file delete has already taken both rows; it must still succeed and must touch
    // no bystander.
    QVERIFY(m_db->execSql(UxSqlStatement::fill(m_sql->deleteRecordEcgReportUselessPid(), {value})));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ecgreport")), bystanders.size());
    // Exactly two tables remain, so the DROP TABLE text was stored as data and never run.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'")), 2);
}

// A report's diagnosis goes with the report, so the next report, which may
// get the same id, starts without one.
void TstEcgFileDb::deletedReportTakesItsDiagnosis_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("by id") << "id";
    QTest::newRow("by patient id") << "pid";
    QTest::newRow("by record file") << "file";
    QTest::newRow("in a file made again at the same path") << "again";
}

void TstEcgFileDb::deletedReportTakesItsDiagnosis()
{
    QFETCH(QString, how);
    // Removes the file and creates it again at the same path, so the file's upkeep must apply to a
    // new file at an old path too.
    if (how == QLatin1String("again")) {
        const QString path = m_db->databaseName();
        m_db->close();
        QVERIFY(QFile::remove(path));
        QVERIFY(m_db->open(path, QString()));
        QVERIFY(m_db->createTables());
    }
    QVERIFY(m_db->insertSql(m_sql->insertRecordEcgReport(), {report("p1"), report("p2")}));
    // Diagnoses "one" and "two" belong to reports 1 and 2.
    QVERIFY(m_db->execSql(QStringLiteral("INSERT INTO ecgdiagnosis (rid, diagnosticResult) VALUES (1, 'one'), "
                                         "(2, 'two')")));
    if (how == QLatin1String("id") || how == QLatin1String("again"))
        QVERIFY(m_db->execSql(UxSqlStatement::fill(m_sql->deleteRecordEcgReportId(), {2})));
    else if (how == QLatin1String("pid"))
        QVERIFY(m_db->execSql(UxSqlStatement::fill(m_sql->deleteRecordEcgReportUselessPid(), {QStringLiteral("p2")})));
    else
        QVERIFY(m_db->deleteSql(m_sql->deleteAllRecordEcgReportFileName(),
                                {{QStringLiteral("p2.zelecg"), QStringLiteral("/data/ecg")}}));
    // SQLite gives a new rowid of the largest id plus one. With id 2 deleted, the largest is 1, so
    // this report reuses id 2, which is what makes any leftover diagnosis show.
    QVERIFY(m_db->insertSqlBatch(m_sql->insertRecordEcgReportBatch(), {report("new")}));
    const QList<EcgReportInfo> rows = page();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).pid, QStringLiteral("new"));
    QCOMPARE(rows.at(0).id, 2); // the id is given again
    QVERIFY(rows.at(0).diagnosticTime.isEmpty());
    EcgDiagnosisInfo d;
    // Report 2 is new and has no diagnosis; report 1 still has its own.
    QVERIFY(!m_db->selectEcgDiagnosis(2, d));
    QVERIFY(m_db->selectEcgDiagnosis(1, d));
    QCOMPARE(d.diagnosticResult, QStringLiteral("one"));
}

void TstEcgFileDb::leftoverDiagnosisRowsAreRemovedOnOpen()
{
    // A file written without the upkeep: report 2 was deleted, its diagnosis stayed.
    const QString path = m_dir.filePath(QStringLiteral("old/ecgmgr.db"));
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    {
        // A separate named connection builds the file without the access object, so none of its
        // upkeep runs.
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        raw.setDatabaseName(path);
        QVERIFY(raw.open());
        QSqlQuery q(raw);
        QVERIFY(q.exec(m_sql->createTableEcgReport()));
        QVERIFY(q.exec(m_sql->createTableDiagnosis()));
        // Only report 1 exists, so the diagnosis for rid 2 is the leftover.
        QVERIFY(q.exec(QStringLiteral("INSERT INTO ecgreport (pid) VALUES ('p1')")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO ecgdiagnosis (rid, diagnosticResult) VALUES (1, 'one'), (2, 'two')")));
        raw.close();
    }
    // Removed only after the block, so no QSqlDatabase copy of "raw" is still in use.
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    QVERIFY(m_db->open(path, QString()));
    // The new report gets id 2. Had the leftover row survived open(), report 2 would now show
    // diagnosis "two".
    QVERIFY(m_db->insertSqlBatch(m_sql->insertRecordEcgReportBatch(), {report("new")}));
    EcgDiagnosisInfo d;
    QVERIFY(!m_db->selectEcgDiagnosis(2, d));
    QVERIFY(m_db->selectEcgDiagnosis(1, d));
}

// A file that holds the triggers has no diagnosis row without its report:
// its upkeep (in another process, or of a copy) runs without reading every
// diagnosis row again, and the triggers go on holding.
void TstEcgFileDb::upkeptFileIsNotScannedAgain()
{
    QVERIFY(m_db->insertSql(m_sql->insertRecordEcgReport(), {report("p1")}));
    const QString upkept = m_db->databaseName();
    m_db->close();
    const QString copy = m_dir.filePath(QStringLiteral("copy/ecgmgr.db"));
    QVERIFY(QDir().mkpath(QFileInfo(copy).path()));
    // The copy is made while the connection is closed, so it holds a complete file carrying the
    // triggers.
    QVERIFY(QFile::copy(upkept, copy));
    DebugCapture capture;
    // Drops lines captured before this point, so the checks below see only what happens on the
    // copy.
    DebugCapture::clear();
    QVERIFY(m_db->open(copy, QString()));
    QVERIFY(m_db->insertSqlBatch(m_sql->insertRecordEcgReportBatch(), {report("p2")}));
    // The upkeep message must be logged for the copy, while no statement containing "NOT IN", the
    // scan of every diagnosis row, may be logged.
    QVERIFY(!DebugCapture::linesWith(QStringLiteral("upkeep")).isEmpty()); // the copy had its upkeep
    const QStringList scans = DebugCapture::linesWith(QStringLiteral("NOT IN"));
    QVERIFY2(scans.isEmpty(), qPrintable(scans.join(QLatin1Char('\n'))));
    QVERIFY(m_db->queryFacts().diagnosesHaveReports);
    // rid 9 has no report, so the triggers in the copied file reject the insert.
    QVERIFY(!m_db->execSql(QStringLiteral("INSERT INTO ecgdiagnosis (rid, diagnosticResult) VALUES (9, 'none')")));
    // Two rows: p1, copied from the first file, plus p2.
    QCOMPARE(count(QStringLiteral("SELECT count(*) FROM ecgreport")), 2);
}

// A diagnosis saved while its report is being deleted fails instead of
// leaving a row that no report shows; moving a diagnosis to a missing
// report fails likewise. Nothing of a failed batch stays.
void TstEcgFileDb::diagnosisNeedsItsReport()
{
    QVERIFY(m_db->insertSql(m_sql->insertRecordEcgReport(), {report("p1")}));
    // The first insert is valid, but rid 7 has no report. The whole list fails, so the valid
    // insert is undone too, as the next check shows.
    QVERIFY(!m_db->execSqlList({UxSqlStatement(QStringLiteral("INSERT INTO ecgdiagnosis (rid, diagnosticResult) "
                                                              "VALUES (1, 'one')")),
                                UxSqlStatement(QStringLiteral("INSERT INTO ecgdiagnosis (rid, diagnosticResult) "
                                                              "VALUES (7, 'none')"))}));
    EcgDiagnosisInfo d;
    QVERIFY(!m_db->selectEcgDiagnosis(1, d));
    QVERIFY(m_db->execSql(QStringLiteral("INSERT INTO ecgdiagnosis (rid, diagnosticResult) VALUES (1, 'one')")));
    // Moving the diagnosis to the missing report 7 is refused, and the row stays on report 1 with
    // its result.
    QVERIFY(!m_db->execSql(QStringLiteral("UPDATE ecgdiagnosis SET rid = 7 WHERE rid = 1")));
    QVERIFY(m_db->selectEcgDiagnosis(1, d));
    QCOMPARE(d.diagnosticResult, QStringLiteral("one"));
    QVERIFY(m_db->queryFacts().diagnosesHaveReports);
}

void TstEcgFileDb::validDiagnosis()
{
    QVERIFY(m_db->insertSql(m_sql->insertRecordEcgReport(), {report("p1")}));
    // Each save is a list: it first marks report 1's current diagnoses invalid, then inserts the
    // new one, so both steps succeed or neither does.
    auto save = [&](const QString &doctor, double rv5) {
        EcgDiagnosisInfo d;
        d.hr = 72; d.p = 100; d.rr = 833; d.pr = 160; d.qrs = 90; d.qt = 380; d.qtc = 410;
        d.pAxis = 50; d.qrsAxis = 60; d.tAxis = 40; d.rv5 = rv5; d.sv1 = 0.8;
        d.minnesotaCode = QStringLiteral("1-1"); d.diagnosticResult = QStringLiteral("窦性心律");
        d.diagnosticDoctor = doctor; d.diagnosticTime = QStringLiteral("2026-12-02 10:00:00");
        d.startMs = 2000; d.lead = 3; d.speed = 25; d.limbGain = 10; d.chestGain = 5; d.autoGainFlag = 1;
        d.layout = QStringLiteral("3x4+1"); d.templateSpeed = 50; d.templateGain = 20;
        d.templateIndex = QStringLiteral("1,2"); d.templatePos = QStringLiteral("10,20");
        const UxSqlStatement invalidate = UxSqlStatement::fill(m_sql->updateRecordEcgDiagnosis(), {1});
        const UxSqlStatement insert = UxSqlStatement::fill(
            m_sql->insertRecordEcgDiagnosis(), EcgFileDb::diagnosisInsertValues(1, QStringLiteral("login"), d));
        return m_db->execSqlList({invalidate, insert});
    };
    QVERIFY(save(QStringLiteral("first"), 1.0));
    QVERIFY(save(QStringLiteral("second"), 1.2345678));
    // The first save's row was marked invalid by the second save, so exactly one row has verify 0.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ecgdiagnosis WHERE rid = 1 AND verify = 0")), 1);

    EcgDiagnosisInfo d;
    QVERIFY(m_db->selectEcgDiagnosis(1, d));
    QCOMPARE(d.diagnosticDoctor, QStringLiteral("second"));
    QCOMPARE(d.rv5, 1.235); // three decimals, as the statement writes it
    QCOMPARE(d.hr, 72); QCOMPARE(d.tAxis, 40); QCOMPARE(d.sv1, 0.8); QCOMPARE(d.qtc, 410);
    QCOMPARE(d.loginUser, QStringLiteral("login")); QCOMPARE(d.startMs, 2000); QCOMPARE(d.lead, 3);
    QCOMPARE(d.speed, 25.0); QCOMPARE(d.chestGain, 5.0); QCOMPARE(d.autoGainFlag, 1);
    QCOMPARE(d.layout, QStringLiteral("3x4+1")); QCOMPARE(d.templateGain, 20.0);
    QCOMPARE(d.templateIndex, QStringLiteral("1,2")); QCOMPARE(d.templatePos, QStringLiteral("10,20"));
    // The listing joins only the valid diagnosis, so it shows the second doctor.
    QCOMPARE(page().at(0).diagnosticDoctor, QStringLiteral("second"));

    // with no valid row the reader fails and leaves the record alone
    QVERIFY(m_db->execSql(UxSqlStatement::fill(m_sql->updateRecordEcgDiagnosis(), {1})));
    EcgDiagnosisInfo untouched;
    untouched.hr = 55;
    // hr is preset to 55 to show that a failed read writes nothing into the record.
    QVERIFY(!m_db->selectEcgDiagnosis(1, untouched));
    QCOMPARE(untouched.hr, 55);
}

// The list statements with a condition on each side of the join.
void TstEcgFileDb::filteredPage()
{
    QList<EcgReportInfo> reports;
    for (int i = 0; i < 6; ++i) {
        EcgReportInfo r = report(QStringLiteral("p%1").arg(i));
        // The statuses come out as 0, 1, 2, 3, 0, 1 for p0 to p5 (ids 1 to 6), so status 2 is p2
        // (id 3) and status 3 is p3 (id 4).
        r.checkStatus = i % 4;
        r.age = 30 + i;
        reports << r;
    }
    QVERIFY(m_db->insertSqlBatch(m_sql->insertRecordEcgReportBatch(), reports));
    // Report 3 (p2) and report 6 (p5) are diagnosed by Dr A, and report 4 (p3) by Dr B.
    QVERIFY(m_db->execSql(QStringLiteral("INSERT INTO ecgdiagnosis (rid, diagnosticDoctor) VALUES (3, 'Dr A'), "
                                         "(4, 'Dr B'), (6, 'Dr A')")));
    // Drops the text before the first space, as in valuesStayValues, so the first condition can
    // follow " WHERE (".
    auto condition = [](const QString &text) { return text.mid(text.indexOf(QLatin1Char(' '))); };
    // Two status conditions wrapped in one pair of parentheses, filled with 2 and 3. The second
    // uses the condition text as given.
    const UxSqlStatement status =
        UxSqlStatement(QStringLiteral(" WHERE (")) + UxSqlStatement::fill(condition(m_sql->selectConditionCheckStatus(0)), {2})
        + UxSqlStatement(QStringLiteral(" ")) + UxSqlStatement::fill(m_sql->selectConditionCheckStatus(2), {3})
        + UxSqlStatement(QStringLiteral(")"));
    QList<EcgReportInfo> rows = page(status);
    QCOMPARE(rows.size(), 2); // status 2 and 3: p2, p3
    // Newest first: p3 (id 4) comes before p2 (id 3), and only p2 has a diagnosis, from Dr A.
    QCOMPARE(rows.at(0).pid, QStringLiteral("p3"));
    QCOMPARE(rows.at(1).pid, QStringLiteral("p2"));
    QCOMPARE(rows.at(1).diagnosticDoctor, QStringLiteral("Dr A"));

    // Passed on the diagnosis side of the join. The literal "A" matches "Dr A" but not "Dr B".
    const UxSqlStatement doctor =
        UxSqlStatement(QStringLiteral(" AND")) + UxSqlStatement::fill(condition(m_sql->selectConditionDiagnosticDoctor(0)), {QStringLiteral("A")},
                                                                      UxSqlStatement::LikeLiteral);
    rows = page({}, doctor);
    QCOMPARE(rows.size(), 2); // only diagnosed by Dr A: ids 6 and 3
    QCOMPARE(rows.at(0).id, 6);
    QCOMPARE(rows.at(1).id, 3);
    int n = 0;
    QStringList v;
    QVERIFY(m_db->selectSql(EcgReportQuery::count({}, doctor), n, v));
    QCOMPARE(v, QStringList{QStringLiteral("2")});
    // Without a condition, the count is every report, diagnosed or not, because the join is a LEFT
    // JOIN.
    QVERIFY(m_db->selectSql(EcgReportQuery::count({}, {}), n, v));
    QCOMPARE(v, QStringList{QStringLiteral("6")});
    // The exact text: the inner select keeps only diagnoses with verify = 1, and the LEFT JOIN
    // keeps reports that have none.
    QCOMPARE(EcgReportQuery::count({}, {}).text(),
             QStringLiteral("SELECT COUNT(*) FROM (SELECT id FROM \"ecgreport\" ) \"er\" LEFT JOIN (SELECT rid FROM "
                            "\"ecgdiagnosis\" WHERE verify = 1) \"ed\" ON er.id = ed.rid"));

    // paging: second page of two, newest first
    QVERIFY(m_db->selectSql(EcgReportQuery::page({}, {}, 2, 2), n, v));
    rows = EcgReportInfo::fromPage(n, v);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).id, 4);
    QCOMPARE(rows.at(1).id, 3);
}

VELTRIN_TEST_GUILESS_MAIN(TstEcgFileDb)
#include "tst_ecgfiledb.moc"
