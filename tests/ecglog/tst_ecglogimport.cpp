#include "ecglogdb.h"
#include "ecglogimport.h"
#include "ecglogtestenv.h"
#include "ecglogthread.h"
#include "uxclock.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTextCodec>
#include <QtTest>
#include "veltrintest.h"

#include <atomic>
#include <csignal>
#include <thread>

#include <sys/stat.h>

Q_DECLARE_METATYPE(EcgLogInfo)

// The import of the text log: the fields of a line, and every line in the
// table exactly once across imports, renames, restarts, a concurrent writer
// and a killed importer.
class TstEcgLogImport : public QObject
{
    Q_OBJECT

private slots:
    void parseLine_data();
    void parseLine();
    void parseText_data();
    void parseText();
    void decodedAsUtf8WhateverTheLocale();
    void exactlyOnce_data();
    void exactlyOnce();
    void concurrentWriter();
    void killedImporter();
    void threadReportsUsersAndEarliestTime();
    void archiveOrder();
    void nulByteKeepsLaterLines();
};

static EcgLogInfo info(const QString &d, const QString &l, const QString &u, const QString &t)
{
    return EcgLogInfo{ d, l, u, t };
}

void TstEcgLogImport::parseLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<EcgLogInfo>("fields");

    QTest::newRow("entry") << "2021-09-29 10:15:30|INFO|wang|【用户管理】"
                           << info("2021-09-29 10:15:30", "INFO", "wang", "【用户管理】");
    QTest::newRow("two fields") << "a|b" << info("a", "b", "", "");
    QTest::newRow("six fields, first four kept") << "1|2|3|4|5|6" << info("1", "2", "3", "4");
    QTest::newRow("CR LF") << "d|WARN|u|text\r" << info("d", "WARN", "u", "text");
    QTest::newRow("blanks around separators kept") << "  d | INFO |u| t  " << info("d ", " INFO ", "u", " t");
    QTest::newRow("empty fields") << "|||" << info("", "", "", "");
}

void TstEcgLogImport::parseLine()
{
    QFETCH(QString, line);
    QFETCH(EcgLogInfo, fields);
    const EcgLogInfo got = EcgLogImport::parseLine(line);
    QCOMPARE(got.dateTime, fields.dateTime);
    QCOMPARE(got.logLevel, fields.logLevel);
    QCOMPARE(got.user, fields.user);
    QCOMPARE(got.logInfo, fields.logInfo);
}

void TstEcgLogImport::parseText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("texts"); // logInfo of each entry

    QTest::newRow("blank lines skipped") << QByteArray("\n\nd|INFO|u|one\n   \n\r\nd|INFO|u|two\n\n")
                                         << QStringList{ "one", "two" };
    QTest::newRow("CR LF file") << QByteArray("d|INFO|u|one\r\nd|INFO|u|two\r\n") << QStringList{ "one", "two" };
    QTest::newRow("no final line break") << QByteArray("d|INFO|u|one\nd|INFO|u|two") << QStringList{ "one", "two" };
    QTest::newRow("empty file") << QByteArray() << QStringList();
    // A damaged byte costs no more than itself: the lines after it stay.
    QTest::newRow("NUL inside a line") << QByteArray("d|INFO|u|one\nd|INFO|u|t").append('\0').append("wo\nd|INFO|u|three\n")
                                       << QStringList{ "one", "two", "three" };
    QTest::newRow("block of NULs between lines")
        << QByteArray("d|INFO|u|one\n").append(QByteArray(512, '\0')).append("\nd|INFO|u|two\n")
        << QStringList{ "one", "two" };
}

void TstEcgLogImport::parseText()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, texts);
    QStringList got;
    for (const EcgLogInfo &e : EcgLogImport::parse(text))
        got.append(e.logInfo);
    QCOMPARE(got, texts);
}

void TstEcgLogImport::decodedAsUtf8WhateverTheLocale()
{
    QTextCodec *previous = QTextCodec::codecForLocale();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    const EcgLogInfoList entries = EcgLogImport::parse(QStringLiteral("d|INFO|王医生|【用户管理】新增").toUtf8());
    QTextCodec::setCodecForLocale(previous);
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().user, QStringLiteral("王医生"));
    QCOMPARE(entries.first().logInfo, QStringLiteral("【用户管理】新增"));
}

namespace {

enum Scenario { TwoImportsNothingNew, LinesBetweenImports, ProgramRestart, DatabaseDeleted, NameTaken, RenameFails };

void logLines(const QString &prefix, int count, QStringList &expected)
{
    for (int i = 0; i < count; ++i) {
        const QString text = QStringLiteral("%1-%2").arg(prefix).arg(i);
        UxLog4Qt::instance()->info(text);
        expected.append(text);
    }
}

// One import through a fresh worker, as the viewer runs it.
bool importOnThread(const QString &livePath)
{
    EcgLogThread thread;
    QStringList users;
    QString earliest;
    thread.setEcgLogInfoToDb(livePath, &users, &earliest);
    QSignalSpy finished(&thread, &EcgLogThread::sigEcgLogProcessFinished);
    thread.start();
    thread.wait();
    return finished.count() == 1 && thread.ok();
}

} // namespace

void TstEcgLogImport::exactlyOnce_data()
{
    QTest::addColumn<int>("scenario");

    QTest::newRow("two imports with nothing new") << int(TwoImportsNothingNew);
    QTest::newRow("lines written between imports") << int(LinesBetweenImports);
    QTest::newRow("a new program start") << int(ProgramRestart);
    QTest::newRow("ecglog deleted") << int(DatabaseDeleted);
    QTest::newRow("rename name already taken") << int(NameTaken);
    QTest::newRow("a failed rename") << int(RenameFails);
}

void TstEcgLogImport::exactlyOnce()
{
    QFETCH(int, scenario);
    EcgLogTestEnv env;
    QStringList expected;

    switch (Scenario(scenario)) {
    case TwoImportsNothingNew:
        logLines(QStringLiteral("a"), 5, expected);
        QVERIFY(EcgLogImport::importAll(env.livePath()));
        QVERIFY(EcgLogImport::importAll(env.livePath()));
        QVERIFY(importOnThread(env.livePath()));
        break;
    case LinesBetweenImports:
        logLines(QStringLiteral("a"), 3, expected);
        QVERIFY(importOnThread(env.livePath()));
        logLines(QStringLiteral("b"), 4, expected);
        QVERIFY(importOnThread(env.livePath()));
        logLines(QStringLiteral("c"), 1, expected);
        QVERIFY(EcgLogImport::importAll(env.livePath()));
        break;
    case ProgramRestart:
        logLines(QStringLiteral("a"), 3, expected);
        QVERIFY(importOnThread(env.livePath()));
        logLines(QStringLiteral("b"), 2, expected);
        // A new start: the connections go, the writer and the database are
        // set up anew, and a new worker imports.
        EcgLogDb::instance()->close();
        EcgLogTestEnv::restartWriter();
        logLines(QStringLiteral("c"), 2, expected);
        QVERIFY(EcgLogDb::instance()->open(env.databasePath()));
        QVERIFY(importOnThread(env.livePath()));
        break;
    case DatabaseDeleted:
        logLines(QStringLiteral("a"), 3, expected);
        QVERIFY(importOnThread(env.livePath()));
        logLines(QStringLiteral("b"), 2, expected);
        QVERIFY(importOnThread(env.livePath()));
        EcgLogDb::instance()->close();
        for (const char *suffix : { "", "-wal", "-shm" })
            QFile::remove(env.databasePath() + QLatin1String(suffix));
        QVERIFY(!QFile::exists(env.databasePath()));
        QVERIFY(EcgLogDb::instance()->open(env.databasePath()));
        QVERIFY(importOnThread(env.livePath()));
        break;
    case NameTaken: {
        UxTestClock clock;
        clock.setNow(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
        // An archived file already holds the name this import would give.
        const QString taken = env.livePath() + QStringLiteral("-20260304050607");
        QVERIFY(EcgLogTestEnv::writeLines(taken, { "old-0", "old-1" }));
        expected << "old-0" << "old-1";
        logLines(QStringLiteral("a"), 3, expected);
        QVERIFY(EcgLogImport::importAll(env.livePath()));
        QVERIFY(QFile::exists(taken + QStringLiteral("-2")));
        logLines(QStringLiteral("b"), 2, expected);
        QVERIFY(EcgLogImport::importAll(env.livePath()));
        QVERIFY(QFile::exists(taken + QStringLiteral("-3")));
        break;
    }
    case RenameFails: {
        logLines(QStringLiteral("a"), 3, expected);
        const QString logDir = env.path() + QStringLiteral("/log");
        // A folder without write permission: the live file cannot be renamed
        // and stays where it is, with its lines.
        QVERIFY(::chmod(QFile::encodeName(logDir).constData(), 0555) == 0);
        const bool writable = QFileInfo(logDir + QStringLiteral("/probe")).exists()
                              || QFile(logDir + QStringLiteral("/probe")).open(QIODevice::WriteOnly);
        QVERIFY(importOnThread(env.livePath()));
        logLines(QStringLiteral("b"), 2, expected);
        QVERIFY(::chmod(QFile::encodeName(logDir).constData(), 0755) == 0);
        QFile::remove(logDir + QStringLiteral("/probe"));
        if (!writable)
            QCOMPARE(EcgLogTestEnv::tableTexts(), QStringList());
        QVERIFY(importOnThread(env.livePath()));
        break;
    }
    }

    QCOMPARE(EcgLogTestEnv::tableTexts(), expected);
    QCOMPARE(env.fileTexts(), expected); // nothing lost from the files either
    // Later lines go to a new live file.
    UxLog4Qt::instance()->info(QStringLiteral("after"));
    QCOMPARE(operationLogFileLines(env.livePath()), QStringList{ QStringLiteral("admin|after") });
    QVERIFY(EcgLogImport::importAll(env.livePath()));
    QCOMPARE(EcgLogTestEnv::tableTexts(), expected + QStringList{ QStringLiteral("after") });
}

// A writer thread logs while imports take and reopen the file under it.
void TstEcgLogImport::concurrentWriter()
{
    EcgLogTestEnv env;
    const int lines = 10000;
    std::atomic<bool> done{ false };
    std::atomic<int> imports{ 0 };
    std::thread writer([&] {
        for (int i = 0; i < lines; ++i) {
            // Half way, the writer waits for two imports, so that on a busy
            // machine too the imports run while it writes.
            if (i == lines / 2) {
                while (imports < 2 && !done)
                    std::this_thread::yield();
            }
            UxLog4Qt::instance()->info(QStringLiteral("w-%1").arg(i, 5, 10, QLatin1Char('0')));
        }
        done = true;
    });
    while (!done) {
        const bool imported = EcgLogImport::importAll(env.livePath());
        if (!imported)
            done = true;   // lets the writer finish before the test stops
        QVERIFY(imported);
        ++imports;
    }
    writer.join();
    QVERIFY(EcgLogImport::importAll(env.livePath()));
    QVERIFY2(imports > 1, "the imports ran alongside the writer");

    QStringList expected;
    for (int i = 0; i < lines; ++i)
        expected.append(QStringLiteral("w-%1").arg(i, 5, 10, QLatin1Char('0')));
    // One writer: the table holds its lines in the order written.
    QCOMPARE(EcgLogTestEnv::tableTexts(), expected);
    UxLog4Qt::instance()->info(QStringLiteral("after"));
    QCOMPARE(operationLogFileLines(env.livePath()), QStringList{ QStringLiteral("admin|after") });
}

// A child process writes lines and imports them, and is killed at random
// moments; whatever it left, one more import brings every line written into
// the table once.
void TstEcgLogImport::killedImporter()
{
    EcgLogTestEnv env;
    EcgLogDb::instance()->close(); // the children use the file meanwhile
    const int rounds = 50;
    QRandomGenerator random(53);
    for (int round = 0; round < rounds; ++round) {
        QProcess child;
        child.setProgram(QStringLiteral(ECGLOG_CHILD));
        child.setArguments({ env.path(), QStringLiteral(VELTRIN_BIN_DIR "/logconfig/log4qt.conf"),
                             QStringLiteral("r%1").arg(round, 2, 10, QLatin1Char('0')) });
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start();
        QVERIFY(child.waitForStarted());
        // Wait until it runs its loop, then kill it somewhere within it.
        QVERIFY(child.waitForReadyRead(10000));
        QTest::qSleep(int(random.bounded(1, 40)));
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    }
    QVERIFY(EcgLogDb::instance()->open(env.databasePath()));
    QVERIFY(EcgLogImport::importAll(env.livePath()));

    const QStringList written = env.fileTexts();
    QStringList table = EcgLogTestEnv::tableTexts();
    QCOMPARE(table.size(), written.size());
    const QSet<QString> tableSet(table.begin(), table.end());
    QCOMPARE(tableSet.size(), table.size()); // no line twice
    QCOMPARE(tableSet, QSet<QString>(written.begin(), written.end()));
    // Every child's lines are an unbroken run from its first (a child killed
    // before its first line has none).
    int roundsWithLines = 0;
    for (int round = 0; round < rounds; ++round) {
        const QString prefix = QStringLiteral("r%1-").arg(round, 2, 10, QLatin1Char('0'));
        int count = 0;
        for (const QString &t : table)
            count += t.startsWith(prefix);
        roundsWithLines += count > 0;
        for (int i = 0; i < count; ++i)
            QVERIFY2(table.contains(prefix + QString::number(i)), qPrintable(prefix + QString::number(i)));
    }
    QVERIFY(roundsWithLines > rounds / 2);
}

void TstEcgLogImport::threadReportsUsersAndEarliestTime()
{
    EcgLogTestEnv env;
    QDir().mkpath(env.path() + QStringLiteral("/log"));
    QFile file(env.livePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("2021-09-29 10:15:30|INFO|li|a\n"
               "2021-09-28 08:00:00|WARN|wang|b\n"
               "2021-09-30 09:00:00|INFO|li|c\n");
    file.close();

    EcgLogThread thread;
    QStringList users{ QStringLiteral("stale") };
    QString earliest;
    thread.setEcgLogInfoToDb(env.livePath(), &users, &earliest);
    thread.start();
    QVERIFY(thread.wait(10000));
    QVERIFY(thread.ok());
    QCOMPARE(thread.importedRows(), 3);
    QCOMPARE(users, QStringList({ "li", "wang" }));
    QCOMPARE(earliest, QStringLiteral("2021-09-28 08:00:00"));
    QCOMPARE(QFileInfo(env.livePath()).size(), 0); // the writer's new file

    // An import with nothing new reports the same.
    thread.start();
    QVERIFY(thread.wait(10000));
    QVERIFY(thread.ok());
    QCOMPARE(thread.importedRows(), 0);
    QCOMPARE(users, QStringList({ "li", "wang" }));
}

void TstEcgLogImport::archiveOrder()
{
    EcgLogTestEnv env;
    const QString live = env.livePath();
    const QStringList names = { live + "-20260101000000-10", live + "-20251231235959", live + "-20260101000000-2",
                                live + "-20260101000000", live + "-notastamp", live + "-2026010100000" };
    for (const QString &n : names)
        QVERIFY(EcgLogTestEnv::writeLines(n, { "x" }));
    QCOMPARE(EcgLogImport::archivedFiles(live),
             QStringList({ live + "-20251231235959", live + "-20260101000000", live + "-20260101000000-2",
                           live + "-20260101000000-10" }));
}


// A log file with a NUL byte in its middle: every line after it reaches the
// table, and a later import finds nothing left over.
void TstEcgLogImport::nulByteKeepsLaterLines()
{
    EcgLogTestEnv env;
    QDir().mkpath(env.path() + QStringLiteral("/log"));
    QFile file(env.livePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray content("2021-09-29 10:15:30|INFO|li|before\n2021-09-29 10:15:31|INFO|li|da");
    content.append('\0').append("maged\n");
    for (int i = 0; i < 3; ++i)
        content.append(QStringLiteral("2021-09-29 10:15:4%1|INFO|li|after-%1\n").arg(i).toUtf8());
    file.write(content);
    file.close();
    QVERIFY(EcgLogImport::importAll(env.livePath()));
    const QStringList expected{ "before", "damaged", "after-0", "after-1", "after-2" };
    QCOMPARE(EcgLogTestEnv::tableTexts(), expected);
    QVERIFY(EcgLogImport::importAll(env.livePath()));
    QCOMPARE(EcgLogTestEnv::tableTexts(), expected);
}

VELTRIN_TEST_MAIN(TstEcgLogImport)
#include "tst_ecglogimport.moc"
