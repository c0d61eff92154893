// The connections of a database file: one per thread, a worker's kept from
// run to run and removed with it, others removed as their thread finishes;
// transactions that roll back or, where the call says so, keep what ran;
// and texts and patterns that reach SQLite as they were meant.
#include "uxsqldatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include "veltrintest.h"

// A text of the characters, unpaired surrogates included.
static QString chars(std::initializer_list<QChar> list)
{
    // Built straight from the QChar list, so lone surrogates reach the string unchanged.
    return QString(list.begin(), int(list.size()));
}

#include <memory>

class TstUxSqlDatabase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void threadConnections();
    void keptWorkerConnection();
    void transactions_data();
    void transactions();
    void textsTravelValid();
    void likeLimitIsSqlites();
    void existingOnly_data();
    void existingOnly();

private:
    int rows();
    // One directory serves the whole test object, so the same database file is reused by every
    // test.
    QTemporaryDir m_dir;
    std::unique_ptr<UxSqlDatabase> m_db;
};

void TstUxSqlDatabase::init()
{
    // threadConnections checks that each connection name starts with this prefix.
    m_db.reset(new UxSqlDatabase(QStringLiteral("test.db#"), QStringLiteral("test"), UxSqlDatabase::LogFilled, 1000));
    m_db->setFile(m_dir.filePath(QStringLiteral("t.db")));
    // The file outlives each test, so the table is created only if missing and then emptied, and
    // rows() starts at 0.
    QVERIFY(m_db->exec(UxSqlStatement(QStringLiteral("CREATE TABLE IF NOT EXISTS t (v TEXT)")), "init"));
    QVERIFY(m_db->exec(UxSqlStatement(QStringLiteral("DELETE FROM t")), "init"));
}

void TstUxSqlDatabase::cleanup()
{
    // Releases the main thread's connection; threadConnections shows it otherwise stays registered
    // while its thread lives.
    m_db->releaseConnection();
    m_db.reset();
}

int TstUxSqlDatabase::rows()
{
    int columns = 0;
    QStringList values;
    // -1 marks a failed select, so a comparison against an expected count fails instead of reading
    // 0.
    if (!m_db->select(UxSqlStatement(QStringLiteral("SELECT COUNT(*) FROM t")), columns, values, "rows"))
        return -1;
    return values.value(0).toInt();
}

void TstUxSqlDatabase::threadConnections()
{
    const QString mine = m_db->connectionName();
    QVERIFY(mine.startsWith(QLatin1String("test.db#")));
    QString theirs;
    // theirs is written inside the thread and read only after wait() has returned.
    std::unique_ptr<QThread> thread(QThread::create([&] {
        m_db->exec(UxSqlStatement(QStringLiteral("INSERT INTO t VALUES ('x')")), "insert");
        theirs = m_db->connectionName();
    }));
    thread->start();
    QVERIFY(thread->wait(30000));
    QVERIFY(!theirs.isEmpty());
    QVERIFY(theirs != mine);
    // gone as the thread finished, while its thread object still exists
    QVERIFY(!QSqlDatabase::contains(theirs));
    QVERIFY(QSqlDatabase::contains(mine));
    // The row inserted through the other thread's connection is visible from this one.
    QCOMPARE(rows(), 1);
}

void TstUxSqlDatabase::keptWorkerConnection()
{
    // A worker that runs one job per start(), as the report worker does.
    class Worker : public QThread
    {
    public:
        // Set before the first start(), and read only inside run().
        UxSqlDatabase *db = nullptr;
        QStringList names;

    protected:
        void run() override
        {
            // Called from inside the thread on each run; keepAcrossRuns concerns the calling
            // thread's connection.
            db->keepAcrossRuns();
            db->exec(UxSqlStatement(QStringLiteral("INSERT INTO t VALUES ('x')")), "insert");
            names << db->connectionName();
        }
    };
    auto worker = std::make_unique<Worker>();
    worker->db = m_db.get();
    // Refers to the worker's list, so it stays valid only until worker.reset().
    const QStringList &names = worker->names;
    for (int run = 0; run < 3; ++run) {
        worker->start();
        QVERIFY(worker->wait(30000));
        // The connection outlives each finished run, unlike the one in threadConnections.
        QVERIFY(QSqlDatabase::contains(names.last()));
    }
    QCOMPARE(names.size(), 3);
    QCOMPARE(names.count(names.first()), 3); // one connection for every run
    QCOMPARE(rows(), 3);
    const QString name = names.first();
    // Destroying the worker removes its kept connection.
    worker.reset();
    QVERIFY(!QSqlDatabase::contains(name));
}

void TstUxSqlDatabase::transactions_data()
{
    QTest::addColumn<bool>("workSucceeds");
    QTest::addColumn<int>("onFailure");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("rowsAfter");
    // Each case runs two inserts: success commits 2 rows, failure with RollBack leaves 0, and
    // CommitWhatRan keeps both rows but still returns false.
    QTest::newRow("success commits") << true << int(UxSqlDatabase::RollBack) << true << 2;
    QTest::newRow("failure rolls back") << false << int(UxSqlDatabase::RollBack) << false << 0;
    QTest::newRow("failure keeps what ran when asked") << false << int(UxSqlDatabase::CommitWhatRan) << false << 2;
}

void TstUxSqlDatabase::transactions()
{
    QFETCH(bool, workSucceeds);
    QFETCH(int, onFailure);
    QFETCH(bool, result);
    QFETCH(int, rowsAfter);
    const bool ok = m_db->transact("test", [&](QSqlDatabase &db) {
        const UxSqlStatement insert(QStringLiteral("INSERT INTO t VALUES ('a')"));
        // && runs both inserts before workSucceeds decides the result.
        return m_db->run(db, insert, "test") && m_db->run(db, insert, "test") && workSucceeds;
    }, UxSqlDatabase::OnFailure(onFailure));
    QCOMPARE(ok, result);
    QCOMPARE(rows(), rowsAfter);
    // the connection is out of the transaction either way
    QVERIFY(m_db->transact("again", [](QSqlDatabase &) { return true; }));
}

void TstUxSqlDatabase::textsTravelValid()
{
    // 0xd800 is a high surrogate with no low surrogate after it; it is read back as U+FFFD, so
    // SQLite received valid text.
    const QString stored = chars({QLatin1Char('a'), QChar(0xd800), QLatin1Char('b'), QLatin1Char('c')});
    QVERIFY(m_db->exec(UxSqlStatement::fill(QStringLiteral("INSERT INTO t VALUES ('%s')"), {stored}), "insert"));
    int columns = 0;
    QStringList values;
    QVERIFY(m_db->select(UxSqlStatement(QStringLiteral("SELECT v FROM t")), columns, values, "select"));
    QCOMPARE(values, QStringList{chars({QLatin1Char('a'), QChar(QChar::ReplacementCharacter), QLatin1Char('b'),
                                          QLatin1Char('c')})});
}

void TstUxSqlDatabase::likeLimitIsSqlites()
{
    // The longest pattern the filler lets through runs; SQLite refuses a
    // longer one, which the filler never hands it.
    const auto pattern = [](int bytes) {
        return UxSqlStatement::fill(QStringLiteral("SELECT COUNT(*) FROM t WHERE v LIKE '%s'"),
                                    {QString(bytes, QLatin1Char('x'))}, UxSqlStatement::LikeWildcard);
    };
    // SQLite checks the pattern only when it compares a row with it.
    QVERIFY(m_db->exec(UxSqlStatement(QStringLiteral("INSERT INTO t VALUES ('x')")), "insert"));
    int columns = 0;
    QStringList values;
    // A pattern of exactly maxLikePattern bytes is accepted by both the filler and SQLite.
    QVERIFY(m_db->select(pattern(UxSqlStatement::maxLikePattern), columns, values, "like"));
    const UxSqlStatement tooLong = pattern(UxSqlStatement::maxLikePattern + 1);
    QVERIFY(!tooLong.isValid());
    // Bypasses the filler: the refused statement's text is prepared on this thread's connection,
    // and the over-long value is bound by hand.
    QSqlQuery query(m_db->ready("like"));
    QVERIFY(query.prepare(tooLong.text()));
    query.addBindValue(QString(UxSqlStatement::maxLikePattern + 1, QLatin1Char('x')));
    // SQLite itself fails the query, so the filler's limit matches SQLite's.
    QVERIFY(!query.exec());
}

void TstUxSqlDatabase::existingOnly_data()
{
    QTest::addColumn<QString>("dir");    // below the temporary directory
    QTest::addColumn<bool>("exists");    // the file is made before the open
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("writes");

    QTest::newRow("missing file stays missing") << "plain" << false << false << false << false;
    // ?, #, %, a space and non-ASCII characters in the path must be taken as part of the file
    // name.
    QTest::newRow("missing file, URI characters in the path") << "a?b#c%d 中" << false << false << false << false;
    // Read-only does not make a missing file openable.
    QTest::newRow("missing file, read-only") << "ro" << false << true << false << false;
    QTest::newRow("existing file is read and written") << "rw" << true << false << true << true;
    // %41 must not be decoded as a URI escape.
    QTest::newRow("existing file, URI characters in the path") << "x%41?y#z 中" << true << false << true << true;
    QTest::newRow("existing file, read-only refuses writes") << "ro2" << true << true << true << false;
}

void TstUxSqlDatabase::existingOnly()
{
    QFETCH(QString, dir);
    QFETCH(bool, exists);
    QFETCH(bool, readOnly);
    QFETCH(bool, opens);
    QFETCH(bool, writes);

    QVERIFY(QDir(m_dir.path()).mkpath(dir));
    const QString file = m_dir.filePath(dir + QStringLiteral("/d.db"));
    if (exists) {
        // Uses its own connection name and releases it before db opens the same file.
        UxSqlDatabase maker(QStringLiteral("maker#"), QStringLiteral("test"), UxSqlDatabase::LogFilled, 1000);
        maker.setFile(file);
        QVERIFY(maker.exec(UxSqlStatement(QStringLiteral("CREATE TABLE t (v TEXT)")), "make"));
        maker.releaseConnection();
    }
    UxSqlDatabase db(QStringLiteral("existing#"), QStringLiteral("test"), UxSqlDatabase::LogFilled, 1000);
    db.setExistingOnly(true);
    db.setReadOnly(readOnly);
    db.setFile(file);
    if (!opens)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("unable to open database file")));
    QCOMPARE(db.open(), opens);
    // The open never creates the file: a missing file stays missing.
    QCOMPARE(QFileInfo::exists(file), exists);
    if (opens) {
        // A temporary table lives as long as the connection: it shows that
        // no statement below reopens the file.
        QVERIFY(db.exec(UxSqlStatement(QStringLiteral("CREATE TEMP TABLE k (x)")), "temp"));
        if (!writes)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("readonly")));
        // The directory name is inserted as the value, and a refused insert returns false.
        QCOMPARE(db.exec(UxSqlStatement::fill(QStringLiteral("INSERT INTO t VALUES ('%s')"), {dir}), "insert"), writes);
        int columns = 0;
        QStringList values;
        QVERIFY(db.select(UxSqlStatement(QStringLiteral("SELECT v FROM t")), columns, values, "select"));
        // Reading still works on a read-only connection.
        QCOMPARE(values, writes ? QStringList{dir} : QStringList());
        // The temporary table is still there, so every statement above used the same connection.
        QVERIFY(db.select(UxSqlStatement(QStringLiteral("SELECT COUNT(*) FROM k")), columns, values, "temp"));
    }
    db.releaseConnection();
}

VELTRIN_TEST_GUILESS_MAIN(TstUxSqlDatabase)
#include "tst_uxsqldatabase.moc"
