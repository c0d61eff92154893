#include "appstartup.h"

#include "debugcapture.h"
#include "printfixture.h"
#include "uxclock.h"
#include "widgettest.h"

#include <QElapsedTimer>
#include <QtTest>
#include "veltrintest.h"

// Receives the end of a watched child.
class FinishReceiver : public QObject
{
    Q_OBJECT
public:
    // Stays -1 until done has been called, which is what the QTRY_COMPARE checks wait for.
    int exitCode = -1;
public slots:
    // Connected by its SLOT string, so the signature must stay (int,QProcess::ExitStatus).
    void done(int code, QProcess::ExitStatus) { exitCode = code; }
};

class TstAppStartUp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void executeCheck_data();
    void executeCheck();
    void startDetachedChecks();
    void runCheckAndKill();
    void waitFinished_data();
    void waitFinished();
    void waitFollowsClock();
    void watchedStart();

private:
    // Temporary folder holding the printer copy and any test files.
    QTemporaryDir m_dir;
    QString m_printer;
};

void TstAppStartUp::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_printer = m_dir.filePath(QStringLiteral("Quillet"));
    QVERIFY(installFakePrinter(m_printer));
}

void TstAppStartUp::executeCheck_data()
{
    QTest::addColumn<QString>("program"); // "<printer>", "<text>": a file without run permission
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("diagnostic");

    QTest::newRow("executable") << "<printer>" << true << QString();
    // The patterns are anchored with $ so that they match the end of the logged line.
    QTest::newRow("empty name") << "" << false << QStringLiteral("Executable program name is empty!$");
    QTest::newRow("missing") << "/no/such/Quillet" << false
                             << QStringLiteral("Executable program does not exist! -- /no/such/Quillet$");
    // .* stands for the temporary folder in front of the file name.
    QTest::newRow("no run permission") << "<text>" << false
                                       << QStringLiteral("does not have run permission! -- .*notes\\.txt$");
}

void TstAppStartUp::executeCheck()
{
    QFETCH(QString, program);
    QFETCH(bool, ok);
    QFETCH(QString, diagnostic);

    if (program == QLatin1String("<printer>"))
        program = m_printer;
    if (program == QLatin1String("<text>")) {
        program = m_dir.filePath(QStringLiteral("notes.txt"));
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file exists but has only owner read and write, so it lacks run permission.
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    }
    // Registered before the call. QTest also fails the row if the expected line never appears.
    if (!diagnostic.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(diagnostic));
    QCOMPARE(AppStartUp::executeCheck(program), ok);
}

void TstAppStartUp::startDetachedChecks()
{
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("Working directory does not exist! -- /no/dir$")));
    // A valid program is still refused when its working directory does not exist.
    QVERIFY(!AppStartUp::startDetached(m_printer, { "exit", "0" }, QStringLiteral("/no/dir")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("Input parameter exception!$")));
    // The single-command form refuses an empty command.
    QVERIFY(!AppStartUp::startDetached(QString()));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("does not exist! -- /no/such/program$")));
    QVERIFY(!AppStartUp::startDetached(QStringLiteral("/no/such/program"), {}, QString()));
}

void TstAppStartUp::runCheckAndKill()
{
    const QString other = m_dir.filePath(QStringLiteral("Other"));
    QVERIFY(installFakePrinter(other));
    const QString link = m_dir.filePath(QStringLiteral("link"));
    // A symbolic link to the same file, used to show that matching follows the file rather than
    // the name.
    QVERIFY(QFile::link(m_printer, link));

    QVERIFY(!AppStartUp::executeRunCheck(m_printer));
    // Ending a program that is not running counts as success.
    QVERIFY(AppStartUp::executeKill(m_printer)); // nothing to end

    qint64 pid = 0;
    QVERIFY(AppStartUp::startDetached(m_printer, { "stay" }, m_dir.path(), &pid));
    // The single-string form, with the path quoted and the arguments following it.
    QVERIFY(AppStartUp::startDetached(QStringLiteral("\"%1\" stay").arg(other)));
    // QTRY because the detached process may take a moment to show up as running.
    QTRY_VERIFY(AppStartUp::executeRunCheck(m_printer));
    // Only the started pid: the other copy holds identical content but is a different file.
    QCOMPARE(AppStartUp::runningProcesses(m_printer), QList<qint64>{ pid });
    QCOMPARE(AppStartUp::runningProcesses(link), QList<qint64>{ pid }); // the file, not the name
    // A name that differs only in case does not match the running program.
    QVERIFY(!AppStartUp::executeRunCheck(m_dir.filePath(QStringLiteral("quillet"))));
    QTRY_VERIFY(AppStartUp::executeRunCheck(other));

    // Only the program asked for is ended, by its process id.
    QVERIFY(AppStartUp::executeKill(m_printer));
    QVERIFY(!AppStartUp::executeRunCheck(m_printer));
    QVERIFY(AppStartUp::executeRunCheck(other));
    QVERIFY(AppStartUp::executeKill(other));
    QVERIFY(!AppStartUp::executeRunCheck(other));
}

void TstAppStartUp::waitFinished_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("wait");
    QTest::addColumn<bool>("finished");

    // A wait far beyond a start and exit on a busy machine; the one that runs
    // out is short, and the program stays far longer (fakeprinter lingers).
    QTest::newRow("ends early") << "exit" << 60000 << true;
    QTest::newRow("still running") << "stay" << 250 << false;
}

void TstAppStartUp::waitFinished()
{
    QFETCH(QString, mode);
    QFETCH(int, wait);
    QFETCH(bool, finished);

    QProcess process;
    // The second argument is the exit code for "exit" and is unused by "stay".
    process.start(m_printer, { mode, "0" });
    QVERIFY(process.waitForStarted());
    // Events keep flowing during the wait.
    bool timerRan = false;
    // A zero-delay timer that can only fire if waitFinished spins the event loop.
    QTimer::singleShot(0, &process, [&timerRan] { timerRan = true; });
    QElapsedTimer elapsed;
    elapsed.start();
    // Returns when the process ends or the wait runs out, and does not end the process.
    AppStartUp::waitFinished(wait, &process);
    QCOMPARE(process.state() == QProcess::NotRunning, finished);
    if (finished) {
        // An early exit ends the wait before its full length.
        QVERIFY(elapsed.elapsed() < wait);
    } else {
        QVERIFY(elapsed.elapsed() >= wait);
        QVERIFY(elapsed.elapsed() < wait + 10000);   // not until the program ends
        QVERIFY(timerRan);
        process.kill();
        process.waitForFinished();
    }
}

// The wait is over when the program's clock says so, not the system's: a
// minute of a test clock passes in a fraction of a second, and the wait's
// times of day are the clock's.
void TstAppStartUp::waitFollowsClock()
{
    // The test clock starts at 10:00:00.
    UxTestClock clock(QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0)));
    QProcess process;
    process.start(m_printer, { "stay" });
    QVERIFY(process.waitForStarted());
    bool lateStepDone = false;
    // At 100 ms of real time the clock jumps 59 s, which is still short of the 60 s wait.
    QTimer::singleShot(100, &process, [&clock] { clock.advance(59000); });
    // At 400 ms a further second reaches the 60 s, ending the wait.
    QTimer::singleShot(400, &process, [&clock, &lateStepDone] {
        lateStepDone = true;
        clock.advance(1000);
    });
    // Collects debug lines so the logged times can be counted below.
    DebugCapture capture;
    QElapsedTimer elapsed;
    elapsed.start();
    AppStartUp::waitFinished(60000, &process);
    const qint64 took = elapsed.elapsed();
    QVERIFY(lateStepDone);                 // 59 s of the clock were not enough
    // Well under 5 s of real time, although the wait was 60 s of the test clock.
    QVERIFY2(took < 5000, qPrintable(QString::number(took)));
    QCOMPARE(process.state(), QProcess::Running);
    // Times are logged from the test clock: 10:00:00 plus 60 s gives 10:01:00, each logged once.
    QCOMPARE(DebugCapture::linesWith(QStringLiteral("Start Time: 10:00:00")).size(), 1);
    QCOMPARE(DebugCapture::linesWith(QStringLiteral("End Time: 10:01:00")).size(), 1);
    process.kill();
    process.waitForFinished();
}

void TstAppStartUp::watchedStart()
{
    FinishReceiver receiver;
    // The list form: exit code 3 reaches the receiver's slot.
    AppStartUp::instance()->start(m_printer, { "exit", "3" }, &receiver, SLOT(done(int,QProcess::ExitStatus)));
    QTRY_COMPARE(receiver.exitCode, 3);
    // The single-string form, with the arguments after the path.
    AppStartUp::instance()->start(m_printer + QStringLiteral(" exit 4"), &receiver,
                                  SLOT(done(int,QProcess::ExitStatus)));
    QTRY_COMPARE(receiver.exitCode, 4);

    // A program that cannot start is logged as FailedToStart.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("QProcess::FailedToStart$")));
    AppStartUp::instance()->start(QStringLiteral("/no/such/program"), &receiver, SLOT(done(int,QProcess::ExitStatus)));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("Input parameter exception!$")));
    // A call with no receiver and no slot is refused with this logged message.
    AppStartUp::instance()->start(m_printer, {}, nullptr, nullptr);
    flushDeletes(); // the process objects remove themselves
}

VELTRIN_TEST_GUILESS_MAIN(TstAppStartUp)
#include "tst_appstartup.moc"
