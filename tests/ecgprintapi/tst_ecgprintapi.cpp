#include "ecgprintapi.h"

#include "appstartup.h"
#include "ecgprintrequest.h"
#include "printfixture.h"
#include "tempappdir.h"
#include "uxclock.h"
#include "uxhintwindow.h"
#include "uxsharedmemory.h"
#include "widgettest.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>
#include "veltrintest.h"

#include <memory>

class TstEcgPrintApi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void defaults();
    void polls_data();
    void polls();
    void overlayCoversMainWindow();
    void printProgramRuns_data();
    void printProgramRuns();
    void runningPrintProgramIsEnded();
    void printProgramMissing_data();
    void printProgramMissing();
    void printProgramOfTheInstallation_data();
    void printProgramOfTheInstallation();
    void printProgramWhereTheWorkstationIs_data();
    void printProgramWhereTheWorkstationIs();

private:
    static QList<EcgPrintApi *> overlays();
    static QStringList warnings();

    PrivateIpcDir m_ipc;
    TempAppDir m_app;
    std::unique_ptr<UxTestClock> m_clock;
};

static const int timeoutPolls = 5;
static const int waitingPolls = 12;

QList<EcgPrintApi *> TstEcgPrintApi::overlays()
{
    QList<EcgPrintApi *> found;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *api = qobject_cast<EcgPrintApi *>(w))
            found.append(api);
    }
    return found;
}

QStringList TstEcgPrintApi::warnings()
{
    QStringList texts;
    for (const UxHintRecord &r : UxHintWindow::instance()->testRecords())
        texts << QStringLiteral("%1|%2|%3|%4").arg(r.iconType).arg(r.title, r.text).arg(r.buttons);
    return texts;
}

void TstEcgPrintApi::initTestCase()
{
    QVERIFY(m_ipc.isValid());
    QVERIFY(m_app.isValid());
    UxHintWindow::instance()->setTestMode(true);
    // The print program beside the workstation is the stand-in.
    QVERIFY(installFakePrinter(m_app.filePath(QStringLiteral("Quillet"))));
}

void TstEcgPrintApi::init()
{
    m_clock.reset(new UxTestClock);
    m_clock->setDelay(UxClock::PrintStatusPoll, 20);
    m_clock->setDelay(UxClock::PrintTimeout, timeoutPolls * 20);
    m_clock->setDelay(UxClock::PrintClose, 300);
    EcgPrintApi::setPrintProgram(QString());
    UxHintWindow::instance()->clearTestRecords();
}

void TstEcgPrintApi::cleanup()
{
    AppStartUp::executeKill(EcgPrintApi::printProgram());
    qDeleteAll(overlays());
    qunsetenv("FAKE_PRINTER_MODE");
    qunsetenv("FAKE_PRINTER_OUT");
    m_clock.reset();
}

void TstEcgPrintApi::defaults()
{
    QCOMPARE(UxClock::defaultDelayMs(UxClock::PrintStatusPoll), 1000);
    {
        UxTestClock programWaits;   // answers the program's own waits
        for (int d = 0; d < UxClock::DelayCount; ++d)
            programWaits.setDelay(UxClock::Delay(d), UxClock::defaultDelayMs(UxClock::Delay(d)));
        QCOMPARE(EcgPrintApi::timeoutPolls(), 60);
        QCOMPARE(EcgPrintApi::waitingPolls(), 30 * 60); // 30 minutes of a preview
    }
    QCOMPARE(UxClock::defaultDelayMs(UxClock::PrintClose), 300);
    QCOMPARE(EcgPrintApi::printProgram(), m_app.path() + QStringLiteral("/Quillet"));
    EcgPrintApi::setPrintProgram(QStringLiteral("/opt/veltrin/Quillet"));
    QCOMPARE(EcgPrintApi::printProgram(), QStringLiteral("/opt/veltrin/Quillet"));
}

void TstEcgPrintApi::polls_data()
{
    QTest::addColumn<QVector<int>>("statuses"); // what the print program wrote before each poll
    QTest::addColumn<bool>("lives");            // whether the started print program runs meanwhile
    QTest::addColumn<bool>("timeout");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<bool>("closes");

    const QVector<int> started(timeoutPolls, 1);
    const QVector<int> waiting(timeoutPolls, 0);
    QTest::newRow("status 1 up to the limit") << started << true << false << false << false;
    QTest::newRow("status 1 past the limit") << (started + QVector<int>{ 1 }) << true << true << false << true;
    QTest::newRow("status 0 past the status-1 limit while the program runs")
        << (waiting + waiting) << true << false << false << false;
    QTest::newRow("status 0 past its own limit")
        << QVector<int>(waitingPolls + 1, 0) << true << true << false << true;
    QTest::newRow("0 and 1 count apart") << (waiting + started) << true << false << false << false;
    QTest::newRow("unknown status") << QVector<int>(timeoutPolls + 1, 7) << true << true << false << true;
    QTest::newRow("finished") << QVector<int>{ 0, 1, 1, 3 } << true << false << false << true;
    QTest::newRow("cancelled") << QVector<int>{ 2 } << true << false << false << true;
    QTest::newRow("failed") << QVector<int>{ 0, 1, 4 } << true << false << true << true;
    QTest::newRow("later polls change nothing") << (QVector<int>{ 3 } + QVector<int>(10, 1)) << true << false
                                                << false << true;
    QTest::newRow("time-out emitted once") << QVector<int>(3 * timeoutPolls, 1) << true << true << false << true;
    QTest::newRow("program gone at status 0") << QVector<int>{ 0 } << false << false << true << true;
    QTest::newRow("program gone at status 1") << QVector<int>{ 1, 1 } << false << false << true << true;
    QTest::newRow("program gone after finishing") << QVector<int>{ 3 } << false << false << false << true;
}

// The poll logic on its own: statuses are written into the segment by the
// test, and each poll is run by hand.
void TstEcgPrintApi::polls()
{
    QFETCH(QVector<int>, statuses);
    QFETCH(bool, lives);
    QFETCH(bool, timeout);
    QFETCH(bool, failed);
    QFETCH(bool, closes);

    m_clock->setDelay(UxClock::PrintClose, 10);
    m_clock->setDelay(UxClock::PrintPreviewWait, waitingPolls * 20);
    // A print program that runs: the stand-in at the print program's path.
    qint64 pid = 0;
    if (lives) {
        QVERIFY(AppStartUp::startDetached(EcgPrintApi::printProgram(), { "stay" }, QString(), &pid));
        QTRY_VERIFY(AppStartUp::runningProcesses(EcgPrintApi::printProgram()).contains(pid));
    }
    QPointer<EcgPrintApi> api = new EcgPrintApi;
    api->setProgramPid(lives ? pid : 999999999);
    QSignalSpy timeouts(api.data(), &EcgPrintApi::sigPrintTimeout);
    QSignalSpy failures(api.data(), &EcgPrintApi::sigPrintFailed);
    UxSharedMemory printer;
    QVERIFY(printer.open(EcgPrintRequest::channelKey()));
    for (const int status : statuses) {
        QVERIFY(EcgPrintRequest::statusRecord(status).writeTo(&printer) > 0);
        QVERIFY(QMetaObject::invokeMethod(api.data(), "readPrintStatus"));
    }
    QCOMPARE(timeouts.count(), timeout ? 1 : 0);
    QCOMPARE(failures.count(), failed ? 1 : 0);
    if (closes) {
        QTRY_VERIFY(api.isNull());
    } else {
        QTest::qWait(50);
        QVERIFY(!api.isNull());
        delete api.data();
    }
}

void TstEcgPrintApi::overlayCoversMainWindow()
{
    auto *api = new EcgPrintApi;
    QCOMPARE(api->windowFlags(), Qt::WindowFlags(Qt::FramelessWindowHint | Qt::Window));
    QVERIFY(api->testAttribute(Qt::WA_ShowModal));
    QVERIFY(api->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(qAbs(api->windowOpacity() - 0.5) < 0.01); // stored in 8 bits
    api->setGeometry(5, 6, 70, 80);
    api->maskShow();
    QCOMPARE(api->geometry(), QRect(5, 6, 70, 80)); // no main window: unchanged
    api->hide();

    QWidget main;
    main.setGeometry(100, 120, 640, 480);
    main.show();
    api->setMainWidget(&main);
    api->maskShow();
    QVERIFY(api->isVisible());
    QCOMPARE(api->geometry(), main.frameGeometry());
    delete api;
}

void TstEcgPrintApi::printProgramRuns_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("limit"); // polls; generous where the program must win the race on a busy machine
    QTest::addColumn<bool>("timeout");

    QTest::newRow("finished") << "finish" << 400 << false;
    QTest::newRow("cancelled") << "cancel" << 400 << false;
    QTest::newRow("started, never finished") << "started" << timeoutPolls << true;
    QTest::newRow("never writes a status") << "silent" << timeoutPolls << true;
}

// The whole road with a real second process in the print program's place.
void TstEcgPrintApi::printProgramRuns()
{
    QFETCH(QString, mode);
    QFETCH(int, limit);
    QFETCH(bool, timeout);

    m_clock->setDelay(UxClock::PrintTimeout, limit * UxClock::delay(UxClock::PrintStatusPoll));
    const QString out = m_app.filePath(QStringLiteral("request.txt"));
    qputenv("FAKE_PRINTER_MODE", mode.toLocal8Bit());
    qputenv("FAKE_PRINTER_OUT", out.toLocal8Bit());
    QWidget main;
    main.setWindowTitle(QStringLiteral("Meridel Veltrin"));

    QElapsedTimer elapsed;
    elapsed.start();
    QVERIFY(EcgPrintApi::submit(&main, QStringLiteral("/data/心电/20261213.zelecg"), QStringLiteral("{\"p\":1}"),
                                QStringLiteral("{\"d\":\"诊断\"}"), true, false));
    QCOMPARE(overlays().size(), 1);
    QVERIFY(overlays().first()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(overlays().isEmpty(), 15000);
    // The overlay stays until 300 ms after the last status poll.
    QVERIFY(elapsed.elapsed() >= 300);

    QCOMPARE(warnings(), timeout ? QStringList{ "2|Meridel Veltrin|" + EcgPrintApi::failureText() + "|1" }
                                 : QStringList());
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()),
             QStringLiteral("0\n/data/心电/20261213.zelecg\n{\"p\":1}\n{\"d\":\"诊断\"}\n1\n0\n"));
}

void TstEcgPrintApi::runningPrintProgramIsEnded()
{
    const QString program = EcgPrintApi::printProgram();
    QVERIFY(AppStartUp::startDetached(program, { "stay" }, QString()));
    QTRY_VERIFY(AppStartUp::executeRunCheck(program));

    QWidget main;
    main.setWindowTitle(QStringLiteral("Meridel Veltrin"));
    QVERIFY(!EcgPrintApi::submit(&main, QStringLiteral("a.zelecg"), QStringLiteral("{}"), QStringLiteral("{}"),
                                 false, true));
    QVERIFY(!AppStartUp::executeRunCheck(program)); // ended, and no new one started
    QCOMPARE(warnings(), QStringList{ "2|Meridel Veltrin|打印异常，请检查打印机！|1" });
    flushDeletes();
    QVERIFY(overlays().isEmpty()); // never shown, destroyed
}

void TstEcgPrintApi::printProgramMissing_data()
{
    QTest::addColumn<bool>("exists"); // a file that may not be run, or none
    QTest::addColumn<QString>("diagnostic");
    QTest::newRow("missing") << false << "does not exist! -- .*/Quillet$";
    QTest::newRow("not executable") << true << "does not have run permission! -- .*/Quillet$";
}

// No print program to hand the request to: the box says so and names where
// it was looked for (not a printer fault), at once, and nothing is written
// into the channel.
void TstEcgPrintApi::printProgramMissing()
{
    QFETCH(bool, exists);
    QFETCH(QString, diagnostic);
    const QString program = m_app.filePath(QStringLiteral("missing/Quillet"));
    QFile::remove(program);
    if (exists) {
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    }
    EcgPrintApi::setPrintProgram(program);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(diagnostic));
    QPointer<EcgPrintApi> api = new EcgPrintApi;
    QVERIFY(!api->print(QStringLiteral("a.zelecg"), QStringLiteral("{}"), QStringLiteral("{}"), false, true));
    QVERIFY(api);   // closed, deleted later
    QCOMPARE(api->failure(), EcgPrintApi::ProgramMissing);
    QCOMPARE(api->failureMessage(), QStringLiteral("打印程序“%1”不存在或无法运行，未能打印！").arg(program));
    UxSharedMemory channel;
    QVERIFY(channel.open(EcgPrintRequest::channelKey()));
    QCOMPARE(EcgPrintRequest::readFrom(&channel).ecgName, QString()); // no request written
    channel.detach();
    flushDeletes();

    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(diagnostic));
    QVERIFY(!EcgPrintApi::submit(nullptr, QStringLiteral("a.zelecg"), QStringLiteral("{}"), QStringLiteral("{}"),
                                 false, true));
    // At once: the box is there when submit() returns, before any event (a
    // wait for the print program's status would need the event loop).
    QCOMPARE(warnings(), QStringList{ "2||打印程序“" + program + "”不存在或无法运行，未能打印！|1" });
    flushDeletes();
    QVERIFY(overlays().isEmpty());
    QFile::remove(program);
}

void TstEcgPrintApi::printProgramOfTheInstallation_data()
{
    QTest::addColumn<QString>("installed");   // "Quillet" beside the running program: "run", "file" or ""
    QTest::addColumn<QString>("copy");        // the same in the program directory
    QTest::addColumn<QString>("chosen");      // "installed" or "copy"
    QTest::newRow("installed only") << "run" << "" << "installed";
    QTest::newRow("installed before a copy") << "run" << "run" << "installed";
    QTest::newRow("a copy in the program directory") << "" << "run" << "copy";
    QTest::newRow("an installed file that may not run") << "file" << "run" << "copy";
    // Found nowhere: the place it belongs, which the warning names.
    QTest::newRow("none") << "" << "" << "installed";
    QTest::newRow("a copy that may not run") << "" << "file" << "installed";
}

// The print program is the installation's, beside the running program; a
// program directory elsewhere (VELTRIN_APP_DIR) needs no copy of it.
void TstEcgPrintApi::printProgramOfTheInstallation()
{
    QFETCH(QString, installed);
    QFETCH(QString, copy);
    QFETCH(QString, chosen);
    QTemporaryDir installation;
    QTemporaryDir programDir;
    QVERIFY(installation.isValid() && programDir.isValid());
    const auto place = [](const QString &path, const QString &kind) {
        if (kind == QLatin1String("run"))
            return installFakePrinter(path);
        if (kind == QLatin1String("file")) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        return true;
    };
    const QString installedPath = installation.filePath(QStringLiteral("Quillet"));
    const QString copyPath = programDir.filePath(QStringLiteral("Quillet"));
    QVERIFY(place(installedPath, installed));
    QVERIFY(place(copyPath, copy));
    QCOMPARE(EcgPrintApi::printProgramIn(installation.path(), programDir.path()),
             chosen == QLatin1String("installed") ? installedPath : copyPath);
    // Relative folders are resolved: the start and the running check need
    // the absolute path.
    QVERIFY(QFileInfo(EcgPrintApi::printProgramIn(QStringLiteral("."), QStringLiteral("."))).isAbsolute());
}

void TstEcgPrintApi::printProgramWhereTheWorkstationIs_data()
{
    QTest::addColumn<bool>("beside");     // a print program beside the workstation
    QTest::addColumn<bool>("inFolder");   // one in the program folder
    QTest::addColumn<bool>("ownFolder");  // the program folder lies elsewhere (VELTRIN_APP_DIR)
    QTest::addColumn<QString>("chosen");  // %I: the installation, %F: the program folder
    QTest::addColumn<QString>("said");

    QTest::newRow("beside the workstation, none in the folder")
        << true << false << true << "%I/Quillet" << "ended 3";
    QTest::newRow("in the folder only") << false << true << true << "%F/Quillet" << "ended 3";
    QTest::newRow("nowhere: both places named")
        << false << false << true << "%I/Quillet"
        << "missing 打印程序不存在或无法运行（已查找“%I/Quillet”和“%F/Quillet”），未能打印！";
    QTest::newRow("nowhere, the folder is the installation: named once")
        << false << false << false << "%I/Quillet" << "missing 打印程序“%I/Quillet”不存在或无法运行，未能打印！";
}

// The workstation as installed, in a folder of its own: the print program it
// starts is the one beside it, whichever program folder it works on; the
// folder's copy only stands in for a missing one; and without one anywhere
// the box names every place that was looked at. A stand-in workstation
// copied into the installation makes the request, since the folder of the
// running executable is the first place looked at.
void TstEcgPrintApi::printProgramWhereTheWorkstationIs()
{
    QFETCH(bool, beside);
    QFETCH(bool, inFolder);
    QFETCH(bool, ownFolder);
    QFETCH(QString, chosen);
    QFETCH(QString, said);

    QTemporaryDir installation;
    QTemporaryDir folder;
    QVERIFY(installation.isValid() && folder.isValid());
    const QString workstation = installation.filePath(QStringLiteral("Veltrin"));
    QVERIFY(QFile::copy(QStringLiteral(FAKE_WORKSTATION), workstation));
    QVERIFY(QFile::setPermissions(workstation, QFile::permissions(workstation) | QFile::ExeOwner));
    if (beside)
        QVERIFY(installFakePrinter(installation.filePath(QStringLiteral("Quillet"))));
    if (inFolder)
        QVERIFY(installFakePrinter(folder.filePath(QStringLiteral("Quillet"))));
    const QString out = m_app.filePath(QStringLiteral("request.txt"));
    QFile::remove(out);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (ownFolder)
        environment.insert(QStringLiteral("VELTRIN_APP_DIR"), folder.path());
    else
        environment.remove(QStringLiteral("VELTRIN_APP_DIR"));
    environment.insert(QStringLiteral("FAKE_PRINTER_MODE"), QStringLiteral("finish"));
    environment.insert(QStringLiteral("FAKE_PRINTER_OUT"), out);
    QProcess run;
    run.setProcessEnvironment(environment);
    run.start(workstation, QStringList());
    QVERIFY(run.waitForFinished(60000));
    const QString shown = QString::fromUtf8(run.readAllStandardOutput());

    const auto place = [&](QString text) {
        return text.replace(QStringLiteral("%I"), installation.path()).replace(QStringLiteral("%F"), folder.path());
    };
    QCOMPARE(shown, QStringLiteral("program %1\n%2\n").arg(place(chosen), place(said)));
    // The request reached the print program that was started.
    QCOMPARE(QFile::exists(out), beside || inFolder);
}

VELTRIN_TEST_MAIN(TstEcgPrintApi)
#include "tst_ecgprintapi.moc"
