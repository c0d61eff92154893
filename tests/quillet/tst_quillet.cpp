// The print program as a process: a harness writes a request into the print
// channel as the workstation does, runs the program, and reads back the
// statuses, the exit code and the printed PDF.

#include "appstartup.h"
#include "cupsqueue.h"
#include "diagnoseinfo.h"
#include "ecgprintapi.h"
#include "uxappfont.h"
#include "uxclock.h"
#include "uxecgfile.h"
#include "ecgprintrequest.h"
#include "privateipcdir.h"
#include "recordbuilder.h"
#include "stdecgexport.h"
#include "tempappdir.h"
#include "uxsharedmemory.h"
#include "veltrintest.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QPointer>
#include <QSignalSpy>
#include <QThread>
#include <QTranslator>

#include <csignal>
#include <sys/stat.h>

// Each test runs the print program as a child process against a shared-memory channel that init()
// creates fresh and cleanup() removes. A test writes the request first, then calls run(), which
// watches the channel's status word while the child lives and reads the whole segment once it has
// ended.
class TstQuillet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // A new segment per test means a request or status left by one test cannot reach the next.
    void init();
    // Stops any test driver still running before the channel it attached to is deleted.
    void cleanup();
    void noChannel();
    void emptyRequestFails();
    void directToPdf_data();
    void directToPdf();
    void requests_data();
    void requests();
    void secondInstance();
    void fifoRecordFailsAtOnce();
    void killedJobLeavesNoShortPdf();
    void directToQueue();
    void printsFromAProgramFolderMadeAsTheReadme_data();
    void printsFromAProgramFolderMadeAsTheReadme();
    void printedPageIsTheExportedPage();
    void printedHeadingsInTheLanguage_data();
    void printedHeadingsInTheLanguage();

private:
    // The page of a one-page PDF rendered by pdftoppm in grey at dpi.
    static QImage render(const QString &pdf, int dpi);
    // exitCode stays -1 when the child could not start, ran past run()'s limit and was killed, or
    // did not exit normally.
    struct Run
    {
        int exitCode = -1;
        QList<int> statuses; // each status once, in the order seen
        QByteArray segment;  // the segment at the end
    };
    // True only when the request writer reports more than zero bytes written into the channel.
    bool writeRequest(bool preview, bool direct, const QString &printInfo);
    Run run(const QString &program, const QMap<QString, QString> &environment);
    // Gives compact JSON with Preview off under RunSetting. Whether a preview shows is the
    // separate flag passed to writeRequest, not this setting.
    static QString printInfo(const QString &direction, const QString &pageSize);
    // Returns an empty string if the tool does not finish within 30 s. Otherwise it returns
    // standard output even when the tool failed, so callers fail on a missing match and print that
    // output.
    static QString tool(const QString &name, const QStringList &args);

    // Private IPC directory. Its path also names a socket that nothing serves, used as
    // CUPS_SERVER.
    PrivateIpcDir m_ipc;
    // Temporary application directory that holds the record, out/, config/ and language/ for every
    // test.
    TempAppDir m_app;
    QString m_record;
    // Owned here. It is created in init(), deleted in cleanup() or early in noChannel(), and null
    // between tests.
    UxSharedMemory *m_channel = nullptr;
};

namespace {

// The patient, diagnosis, doctor and signing-time texts below are searched for verbatim in the
// text that pdftotext extracts.
const char kPid[] = "QX-7781";
const char kName[] = "Mara Quist";
const char kDiagnosis[] = "Sinus bradycardia";
const char kDoctor[] = "Ilse Varga";
const char kSigned[] = "2026-12-12 14:05:33";

// Indented JSON of patient and diagnosis. printedPageIsTheExportedPage parses this same string for
// its own export, so both pages get identical data.
QString diagnoseInfo()
{
    QJsonObject patient{{"Pid", kPid}, {"Name", kName}, {"Gender", "F"}, {"Age", 58}, {"AgeUnit", "Y"}};
    QJsonObject diagnosis{{"HR", 54}, {"DiagnosticResult", kDiagnosis}, {"Speed", 25.0},
                          {"LimbGain", 10.0}, {"ChestGain", 10.0}, {"Layout", "3x4+1"},
                          {"DiagnosticDoctor", kDoctor}, {"DiagnosticTime", kSigned}};
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{"PatientInfo", patient}, {"DiagnosisInfo", diagnosis}}).toJson());
}

} // namespace

// The institution, grid and 150 dpi given here are repeated in printedPageIsTheExportedPage's
// export arguments, so the two pages can be compared.
QString TstQuillet::printInfo(const QString &direction, const QString &pageSize)
{
    QJsonObject base{{"InstitutionName", "Harbour Clinic"}, {"Grid", "on"}, {"Dpi", "150"},
                     {"Direction", direction}, {"PageSize", pageSize}};
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{"RunSetting", QJsonObject{{"Preview", "off"}}}, {"BaseSetting", base}})
            .toJson(QJsonDocument::Compact));
}

QString TstQuillet::tool(const QString &name, const QStringList &args)
{
    QProcess process;
    process.start(name, args);
    // waitForFinished returns false both on a timeout and when the tool never started.
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

void TstQuillet::initTestCase()
{
    QVERIFY(m_ipc.isValid());
    QVERIFY(m_app.isValid());
    // The record lives under the app directory the program reads.
    m_record = m_app.filePath(QStringLiteral("data/record.zelecg"));
    // The record is built once for all tests, because no test changes it.
    QVERIFY(RecordBuilder::build(m_record));
    // No printer queue: the print program takes its PDF printer.
    qputenv("CUPS_SERVER", (m_ipc.path() + QStringLiteral("/no-cupsd.sock")).toLocal8Bit());
}

void TstQuillet::init()
{
    m_channel = new UxSharedMemory;
    // The segment size 102400 must match the zero-tail length checked in directToPdf.
    QVERIFY(m_channel->create(EcgPrintRequest::channelKey(), 102400));
}

void TstQuillet::cleanup()
{
    AppStartUp::executeKill(QStringLiteral(QUILLET_DRIVER));
    delete m_channel;
    m_channel = nullptr;
}

bool TstQuillet::writeRequest(bool preview, bool direct, const QString &info)
{
    // The record path, print settings and diagnosis JSON go into one request. Preview and direct
    // are the request's two mode flags.
    return EcgPrintRequest::request(m_record, info, diagnoseInfo(), preview, direct).writeTo(m_channel) > 0;
}

TstQuillet::Run TstQuillet::run(const QString &program, const QMap<QString, QString> &environment)
{
    Run result;
    QProcess process;
    // Starts from the test's own environment so PATH and CUPS_SERVER carry over; callers' entries
    // then override single keys.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program build its windows with no display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (auto it = environment.begin(); it != environment.end(); ++it)
        env.insert(it.key(), it.value());
    process.setProcessEnvironment(env);
    // The child's stderr goes straight to the test log. Its stdout is never read here.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, QStringList());
    // A start failure returns at once: no statuses, exitCode -1.
    if (!process.waitForStarted(10000))
        return result;
    QElapsedTimer elapsed;
    elapsed.start();
    // Starts at 0, so only changes away from 0 are recorded. Example: 0, 1, 1, 3 gives {1, 3}. A
    // status that never changes leaves the list empty, as secondInstance expects.
    int last = 0;
    // Polls until the child ends or 60 s pass, whichever is first.
    while (process.state() != QProcess::NotRunning && elapsed.elapsed() < 60000) {
        const int status = EcgPrintRequest::readFrom(m_channel).status;
        if (status != last) {
            result.statuses << status;
            last = status;
        }
        // Acts as a 5 ms pause between polls. A status that comes and goes within one pause does
        // not appear.
        process.waitForFinished(5);
    }
    // One more read after the loop catches a status written just before the child exited.
    const int status = EcgPrintRequest::readFrom(m_channel).status;
    if (status != last)
        result.statuses << status;
    // A child still alive after 60 s is killed, and the result keeps exitCode -1 and an empty
    // segment.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    // A crash counts as -1 rather than as whatever exit code QProcess reports.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    QBuffer buffer;
    // Copies the whole segment so callers can check both the final record and the bytes after it.
    m_channel->read(&buffer);
    result.segment = buffer.data();
    return result;
}

// With no segment under the channel key, the real program reports it cannot attach and still exits
// with code 0.
void TstQuillet::noChannel()
{
    // Deleting the channel before the start is what leaves no segment to attach to.
    delete m_channel;
    m_channel = nullptr;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(QUILLET_BIN), QStringList());
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    // Both streams are joined because the two messages are only required to appear in one of them.
    const QByteArray output = process.readAllStandardOutput() + process.readAllStandardError();
    QVERIFY2(output.contains("attach fail.") && output.contains("init error."), output.constData());
}

void TstQuillet::emptyRequestFails()
{
    // The segment holds no request: the print program says so with status 4.
    const Run r = run(QStringLiteral(QUILLET_BIN), {});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.statuses, QList<int>{4});
}

// Each row pairs a direction with a page size. The landscape column is the expected
// width-over-height result.
void TstQuillet::directToPdf_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("pageSize");
    QTest::addColumn<bool>("landscape");
    QTest::newRow("A4 landscape") << "landscape" << "A4" << true;
    QTest::newRow("A5 portrait") << "portrait" << "A5" << false;
}

void TstQuillet::directToPdf()
{
    QFETCH(QString, direction);
    QFETCH(QString, pageSize);
    // Example: the A4 row writes out/A4.pdf.
    const QString pdf = m_app.filePath(QStringLiteral("out/%1.pdf").arg(pageSize));
    // Preview off and direct on: the job prints at once through the PDF printer chosen in
    // initTestCase.
    QVERIFY(writeRequest(false, true, printInfo(direction, pageSize)));
    // The driver answers the PDF file dialog with this path.
    const Run r = run(QStringLiteral(QUILLET_DRIVER), {{"QUILLET_TEST_SAVE", pdf}});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.statuses, (QList<int>{1, 3}));
    // The final record: 74 bytes, the rest of the segment zero.
    const QByteArray record = EcgPrintRequest::statusRecord(3).toBytes();
    QCOMPARE(record.size(), 74);
    QCOMPARE(r.segment.left(74), record);
    // The zero tail is 102400 − 74 = 102326 bytes, from the segment size set in init().
    QCOMPARE(r.segment.mid(74), QByteArray(102400 - 74, '\0'));

    // More than 1000 bytes rules out an empty or truncated file.
    QVERIFY(QFileInfo(pdf).size() > 1000);
    const QString info = tool(QStringLiteral("pdfinfo"), {pdf});
    // The match needs exactly "1" followed by a newline, so "Pages: 10" would not pass.
    QVERIFY2(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")).match(info).hasMatch(), qPrintable(info));
    // "Page size:      841.89 x 595.276 pts (A4)"
    const QRegularExpression size(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts \\((\\w+)\\)"));
    const QRegularExpressionMatch m = size.match(info);
    QVERIFY2(m.hasMatch(), qPrintable(info));
    QCOMPARE(m.captured(3), pageSize);
    QFETCH(bool, landscape);
    // Example: 841.89 > 595.276 is true, as the A4 landscape row expects. The A5 portrait row
    // needs width below height.
    QCOMPARE(m.captured(1).toDouble() > m.captured(2).toDouble(), landscape);
    const QString text = tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY2(text.contains(kPid) && text.contains(kName) && text.contains(kDiagnosis), qPrintable(text));
    // The report is signed: the page names the doctor and the time.
    QVERIFY2(text.contains(kDoctor) && text.contains(kSigned), qPrintable(text));
}

// Rows with nothing printed expect only status 2; the row that prints expects 1 then 3.
void TstQuillet::requests_data()
{
    QTest::addColumn<bool>("preview");
    QTest::addColumn<QString>("save");    // the PDF dialog's answer
    QTest::addColumn<QString>("action");  // the preview script
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<bool>("printed");

    // An empty save answer makes the driver's file dialog return an empty name, which the program
    // treats as cancelled.
    QTest::newRow("direct, PDF dialog cancelled") << false << "" << "" << QList<int>{2} << false;
    QTest::newRow("preview closed by its button") << true << "" << "close" << QList<int>{2} << false;
    QTest::newRow("preview closed by Escape") << true << "" << "escape" << QList<int>{2} << false;
    // The save name is relative; requests() places it under out/.
    QTest::newRow("PDF from the preview") << true << "frompreview.pdf" << "print" << QList<int>{1, 3} << true;
}

void TstQuillet::requests()
{
    QFETCH(bool, preview);
    QFETCH(QString, save);
    QFETCH(QString, action);
    // An empty save becomes an empty QUILLET_TEST_SAVE value, not an unset one.
    const QString pdf = save.isEmpty() ? QString() : m_app.filePath("out/" + save);
    const QString shown = m_app.filePath(QStringLiteral("shown.txt"));
    // Removed first so a file left by an earlier row cannot pass the check below.
    QFile::remove(shown);
    // Exactly one of the two flags is set: either preview or direct.
    QVERIFY(writeRequest(preview, !preview, printInfo("landscape", "A4")));
    const Run r = run(QStringLiteral(QUILLET_DRIVER),
                      {{"QUILLET_TEST_SAVE", pdf}, {"QUILLET_TEST_PREVIEW", action},
                       {"QUILLET_TEST_PREVIEW_SHOWN", shown}});
    QCOMPARE(r.exitCode, 0);
    QTEST(r.statuses, "statuses");
    if (preview) {
        QFile file(shown);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("1")); // the page was there
    }
    QFETCH(bool, printed);
    if (printed)
        QVERIFY(QFileInfo(pdf).size() > 1000);
}

// A first driver holds a preview open. A second one started then must only show a message box,
// without touching the segment.
void TstQuillet::secondInstance()
{
    QVERIFY(writeRequest(true, false, printInfo("landscape", "A4")));
    // The first one keeps its preview open.
    QProcess first;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QUILLET_TEST_PREVIEW"), QStringLiteral("stay"));
    const QString shown = m_app.filePath(QStringLiteral("first-shown.txt"));
    // The driver writes the page count into this file when the preview shows, which tells the test
    // the first instance has taken its request.
    env.insert(QStringLiteral("QUILLET_TEST_PREVIEW_SHOWN"), shown);
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(QUILLET_DRIVER), QStringList());
    QVERIFY(first.waitForStarted(10000));
    // The test waits up to 30 s before the second request overwrites the channel.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(shown), 30000);

    // The channel holds a fresh request when the second starts.
    QVERIFY(writeRequest(false, true, printInfo("landscape", "A4")));
    const QString boxes = m_app.filePath(QStringLiteral("boxes.txt"));
    QFile::remove(boxes);
    // Only QUILLET_TEST_BOXES is set, because the second instance is expected to reach no dialog.
    const Run second = run(QStringLiteral(QUILLET_DRIVER), {{"QUILLET_TEST_BOXES", boxes}});
    QCOMPARE(second.exitCode, 0);
    QCOMPARE(second.statuses, QList<int>{}); // the segment was left alone
    // The request written for the second instance is still readable unchanged from the segment.
    QCOMPARE(EcgPrintRequest::fromBytes(second.segment).printInfo, printInfo("landscape", "A4"));
    QFile file(boxes);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // One box line of the form icon|title|text|buttons, with icon 2 and buttons 1. The text
    // carries its own newlines, so the record spans several lines of the file.
    QCOMPARE(QString::fromUtf8(file.readAll()), QStringLiteral("2|Meridel软件|\n打印进行中，请等待……\n\n|1\n"));

    // The first instance never ends by itself with "stay", so it is killed here.
    first.kill();
    first.waitForFinished();
}

// A FIFO named as the record is refused at once (a plain open would wait for
// a writer for ever): the job fails with its status and the program ends.
void TstQuillet::fifoRecordFailsAtOnce()
{
    const QString fifo = m_app.filePath(QStringLiteral("fifo.zelecg"));
    QFile::remove(fifo);
    // Mode 0600; mkfifo returns 0 on success.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The request names the FIFO as its record path.
    QVERIFY(EcgPrintRequest::request(fifo, printInfo("landscape", "A4"), diagnoseInfo(), false, true)
                .writeTo(m_channel) > 0);
    QElapsedTimer elapsed;
    elapsed.start();
    const Run r = run(QStringLiteral(QUILLET_DRIVER), {{"QUILLET_TEST_SAVE", m_app.filePath("out/fifo.pdf")}});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.statuses, QList<int>{4});
    // The 30 s bound is tighter than run()'s 60 s, so a blocked open shows here as a failure
    // rather than as a timeout.
    QVERIFY2(elapsed.elapsed() < 30000, "no wait for a writer");
    QFile::remove(fifo);
}

// The print program killed while it writes a PDF: the chosen name holds
// nothing short. The job writes a temporary beside it and renames it whole.
void TstQuillet::killedJobLeavesNoShortPdf()
{
    const QString dir = m_app.filePath(QStringLiteral("killed"));
    QVERIFY(QDir().mkpath(dir));
    const QString pdf = dir + QStringLiteral("/report.pdf");
    // Three rounds, because where the kill lands in the write varies from run to run.
    for (int round = 0; round < 3; ++round) {
        // Hidden files are included in case a temporary name starts with a dot.
        for (const QString &left : QDir(dir).entryList(QDir::Files | QDir::Hidden))
            QVERIFY(QFile::remove(dir + QLatin1Char('/') + left));
        QVERIFY(writeRequest(false, true, printInfo("landscape", "A4")));
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QUILLET_TEST_SAVE"), pdf);
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(QUILLET_DRIVER), QStringList());
        QVERIFY(process.waitForStarted(10000));
        // Killed as soon as the job has made its file, whatever its name.
        QElapsedTimer elapsed;
        elapsed.start();
        bool made = false;
        while (!made && elapsed.elapsed() < 30000) {
            // Any file in the directory counts, whether it is the final name or a temporary one.
            made = !QDir(dir).entryList(QDir::Files | QDir::Hidden).isEmpty();
            if (!made)
                QThread::usleep(200);
        }
        ::kill(pid_t(process.processId()), SIGKILL);
        QVERIFY(process.waitForFinished(10000));
        QVERIFY(made);
        if (QFile::exists(pdf)) {
            // Only a whole document may stand under the chosen name.
            QProcess info;
            info.start(QStringLiteral("pdfinfo"), {pdf});
            QVERIFY(info.waitForFinished(30000));
            // On failure the message gives the file size, which shows how much was written.
            QVERIFY2(info.exitCode() == 0, qPrintable(QStringLiteral("%1 bytes").arg(QFileInfo(pdf).size())));
        }
        // Only the final name, or a temporary of the form report.pdf.part- plus six letters or
        // digits, may be left behind.
        for (const QString &left : QDir(dir).entryList(QDir::Files | QDir::Hidden))
            QVERIFY2(left == QLatin1String("report.pdf")
                         || QRegularExpression(QStringLiteral("^report\\.pdf\\.part-[A-Za-z0-9]{6}$")).match(left).hasMatch(),
                     qPrintable(left));
    }
    // The next job to that name takes away what the killed one left.
    QVERIFY(writeRequest(false, true, printInfo("landscape", "A4")));
    // This job starts with a possible leftover temporary in the directory.
    const Run r = run(QStringLiteral(QUILLET_DRIVER), {{"QUILLET_TEST_SAVE", pdf}});
    QCOMPARE(r.statuses, (QList<int>{1, 3}));
    // After a completed job, report.pdf is the only file left.
    QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("report.pdf")});
    QVERIFY(QFileInfo(pdf).size() > 1000);
}

// A direct print with a printer queue: the job reaches the private queue.
void TstQuillet::directToQueue()
{
    // A private print queue. Its socket replaces the unserved one for this child only.
    CupsQueue queue;
    QVERIFY(queue.isReady());
    QVERIFY(writeRequest(false, true, printInfo("landscape", "A4")));
    const Run r = run(QStringLiteral(QUILLET_DRIVER), {{"CUPS_SERVER", queue.socket()}});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.statuses, (QList<int>{1, 3}));
    // QTRY allows the queue to record the job after the program has already exited.
    QTRY_COMPARE_WITH_TIMEOUT(queue.jobs().size(), 1, 30000);
    QFile job(queue.jobsDir() + QLatin1Char('/') + queue.jobs().first());
    // Waits because the spooled file may still be growing when it first appears.
    QTRY_VERIFY_WITH_TIMEOUT(job.size() > 1000, 10000);
    QVERIFY(job.open(QIODevice::ReadOnly));
    QCOMPARE(job.read(4), QByteArray("%PDF")); // Qt hands CUPS a PDF
    // The page the printer gets names the signing doctor and the time.
    const QString copy = m_app.filePath(QStringLiteral("out/job.pdf"));
    QFile::remove(copy);
    // A copy in out/ is what pdftotext reads, rather than the queue's spool file.
    QVERIFY(QFile::copy(job.fileName(), copy));
    const QString text = tool(QStringLiteral("pdftotext"), {copy, QStringLiteral("-")});
    QVERIFY2(text.contains(kDoctor) && text.contains(kSigned) && text.contains(kName), qPrintable(text));
}

// Both rows start the program through EcgPrintApi, as the workstation does, not by a direct
// QProcess.
void TstQuillet::printsFromAProgramFolderMadeAsTheReadme_data()
{
    QTest::addColumn<bool>("preview");
    // The installed print program itself, straight to the printer.
    QTest::newRow("print") << false;
    // A preview waits for its user: the test driver, installed as the print
    // program, shows it and prints from it.
    QTest::newRow("print preview, printed from it") << true;
}

// A program folder made by the README's command holds no print program: the
// workstation starts the one of its installation, which reads the folder the
// workstation gives it and prints into the queue.
void TstQuillet::printsFromAProgramFolderMadeAsTheReadme()
{
    QFETCH(bool, preview);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // mkdir -p X && cp -r build/bin/{config,logconfig,language,data,demodata} X/
    QStringList copy{QStringLiteral("-r")};
    for (const char *name : {"config", "logconfig", "language", "data", "demodata"})
        copy << QStringLiteral(VELTRIN_BIN_DIR "/") + QLatin1String(name);
    copy << folder.path() + QLatin1Char('/');
    QCOMPARE(QProcess::execute(QStringLiteral("cp"), copy), 0);
    // The copied folder must hold no print program, so the one from the installation is the only
    // choice.
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("Quillet"))));

    QTemporaryDir installation;
    QVERIFY(installation.isValid());
    // The print row uses the build's own program. The preview row installs the test driver under
    // the program's name so the preview gets answered.
    QString installDir = QStringLiteral(VELTRIN_BIN_DIR);
    if (preview) {
        installDir = installation.path();
        const QString driver = installation.filePath(QStringLiteral("Quillet"));
        QVERIFY(QFile::copy(QStringLiteral(QUILLET_DRIVER), driver));
        // Owner execute is added so the copy can be started as a program.
        QVERIFY(QFile::setPermissions(driver, QFile::permissions(driver) | QFile::ExeOwner));
    }
    const QString program = EcgPrintApi::printProgramIn(installDir, folder.path());
    // With no program in the folder, the lookup must resolve to the installation's Quillet.
    QCOMPARE(program, QDir(installDir).absoluteFilePath(QStringLiteral("Quillet")));

    CupsQueue queue;
    QVERIFY(queue.isReady());
    // The old values are saved so they can be restored after the run.
    const QByteArray appDir = qgetenv("VELTRIN_APP_DIR");
    const QByteArray cups = qgetenv("CUPS_SERVER");
    const QString shown = folder.filePath(QStringLiteral("preview-shown"));
    // These variables are set in the test process itself, so the program that EcgPrintApi starts
    // inherits them. The real program in the print row does not read the two QUILLET_TEST_ ones.
    qputenv("VELTRIN_APP_DIR", QFile::encodeName(folder.path()));
    qputenv("CUPS_SERVER", queue.socket().toLocal8Bit());
    qputenv("QUILLET_TEST_PREVIEW", "print");
    qputenv("QUILLET_TEST_PREVIEW_SHOWN", QFile::encodeName(shown));
    EcgPrintApi::setPrintProgram(program);
    // Shortened delays: the print status is polled every 50 ms and closing does not wait.
    UxTestClock clock;
    clock.setDelay(UxClock::PrintStatusPoll, 50);
    clock.setDelay(UxClock::PrintClose, 0);

    // The QPointer turns null if the object is destroyed during print(), which the next line
    // checks before reading failure().
    QPointer<EcgPrintApi> api = new EcgPrintApi;
    QSignalSpy ended(api.data(), &EcgPrintApi::sigPrintEnded);
    QSignalSpy failed(api.data(), &EcgPrintApi::sigPrintFailed);
    // Direct printing is used exactly when there is no preview.
    const bool started = api->print(m_record, printInfo(QStringLiteral("landscape"), QStringLiteral("A4")),
                                    diagnoseInfo(), preview, !preview);
    const EcgPrintApi::Failure failure = api ? api->failure() : EcgPrintApi::NoFailure;
    // Only a started job is waited for, up to 60 s, for either signal.
    if (started)
        QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty() || !failed.isEmpty(), 60000);
    // The program is killed and the environment restored before any check, so a failed QVERIFY,
    // which returns early, leaves neither behind.
    AppStartUp::executeKill(program);
    EcgPrintApi::setPrintProgram(QString());
    qputenv("VELTRIN_APP_DIR", appDir);
    qputenv("CUPS_SERVER", cups);
    qunsetenv("QUILLET_TEST_PREVIEW");
    qunsetenv("QUILLET_TEST_PREVIEW_SHOWN");

    // On failure the message shows the numeric failure reason read right after print().
    QVERIFY2(started, qPrintable(QString::number(failure)));
    QCOMPARE(failed.count(), 0);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().first().toInt(), int(EcgPrintRequest::Finished));
    if (preview)
        QVERIFY(QFile::exists(shown));
    QTRY_COMPARE_WITH_TIMEOUT(queue.jobs().size(), 1, 30000);
    QFile job(queue.jobsDir() + QLatin1Char('/') + queue.jobs().first());
    QTRY_VERIFY_WITH_TIMEOUT(job.size() > 1000, 10000);
    QVERIFY(job.open(QIODevice::ReadOnly));
    QCOMPARE(job.read(4), QByteArray("%PDF"));
}

// pdftoppm with -singlefile writes <pdf>-page.pgm. A timeout or a non-zero exit gives a null
// image.
QImage TstQuillet::render(const QString &pdf, int dpi)
{
    const QString prefix = pdf + QStringLiteral("-page");
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-singlefile"),
                   pdf, prefix});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QImage();
    // Grayscale8 gives one byte per pixel, which the pixel loop relies on.
    return QImage(prefix + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

// The printed page, as a real PDF reader renders it, is the page the export
// writes for the same record and report: the same waveforms, grid and texts
// in the same places, in the programs' font. Only the time in the title row
// and its label ("printed" against "made") differ.
void TstQuillet::printedPageIsTheExportedPage()
{
    // The export below runs in this process, so it needs the programs' font applied here as well.
    UxAppFont::apply();
    const QString printed = m_app.filePath(QStringLiteral("out/printed.pdf"));
    QVERIFY(writeRequest(false, true, printInfo("landscape", "A4")));
    const Run r = run(QStringLiteral(QUILLET_DRIVER), {{"QUILLET_TEST_SAVE", printed}});
    QCOMPARE(r.statuses, (QList<int>{1, 3}));

    // The record and report as the print program takes them.
    UxEcgFile record;
    // open() reports success as 1.
    QCOMPARE(record.open(QFile::encodeName(m_record).constData()), 1);
    record.readAll();
    diagnoseInfo_t info;
    // The diagnosis JSON is parsed and applied to the record, giving the same patient and report
    // data the print request carried.
    QVERIFY(DiagnoseInfo::getDiagnoseInfoJson(info, diagnoseInfo()));
    QVERIFY(DiagnoseInfo::applyToRecord(&record, info));
    StdEcgExport exporter;
    exporter.setEcgFile(&record);
    StdEcgExportArg arg;
    arg.direction = 0;
    arg.institutionName = QStringLiteral("Harbour Clinic");
    arg.grid = 1;
    arg.dpi = 150;
    arg.pageSize = 0;
    // Signer and signing time come from the parsed diagnosis, so both pages carry the same
    // signature line.
    arg.signer = info.DiagnosticDoctor;
    arg.signTime = info.DiagnosticTime;
    const QString exported = m_app.filePath(QStringLiteral("out/exported.pdf"));
    // On failure the message shows the exporter's own error text.
    QVERIFY2(exporter.exportReport(QStringLiteral("pdf"), exported, arg), qPrintable(exporter.errorString()));

    // Both pages are rendered at the same 100 dpi so their pixels line up.
    const QImage a = render(printed, 100);
    const QImage b = render(exported, 100);
    QVERIFY(!a.isNull() && !b.isNull());
    // Pixels are only compared when the two page sizes are equal.
    QCOMPARE(a.size(), b.size());
    qint64 differing = 0;
    qint64 ink = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar *p = a.constScanLine(y);
        const uchar *q = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x) {
            // A pixel differs when its grey levels are more than 64 of 255 apart. Ink counts
            // printed pixels darker than 128.
            differing += qAbs(int(p[x]) - int(q[x])) > 64;
            ink += p[x] < 128;
        }
    }
    const qint64 pixels = qint64(a.width()) * a.height();
    // More than 1% of the page must be ink, so two blank pages cannot pass as equal.
    QVERIFY2(ink > pixels / 100, "the printed page is nearly blank");
    // Fewer than 0.1% of pixels may differ. Example: A4 landscape at 100 dpi is about 1169 × 827 ≈
    // 967,000 pixels, allowing fewer than about 967 differing pixels.
    QVERIFY2(differing * 1000 < pixels, qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(differing).arg(pixels)));
}

// The page printed with another language in language.json carries that
// language's headings, as a PDF reader extracts them: the print program
// installs every module's catalogue of the stored language.
void TstQuillet::printedHeadingsInTheLanguage_data()
{
    // The number is written into language.json. The suffix names that language's catalogue files.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("German") << 8 << "deu";
    QTest::newRow("Russian") << 4 << "rus";
}

void TstQuillet::printedHeadingsInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, suffix);
    QDir().mkpath(m_app.filePath(QStringLiteral("language")));
    for (const QFileInfo &qm : QDir(QStringLiteral(VELTRIN_BIN_DIR "/language")).entryInfoList({QStringLiteral("*.qm")})) {
        // QFile::copy does not overwrite an existing file, so any older copy is removed first.
        QFile::remove(m_app.filePath(QStringLiteral("language/") + qm.fileName()));
        QVERIFY(QFile::copy(qm.absoluteFilePath(), m_app.filePath(QStringLiteral("language/") + qm.fileName())));
    }
    const QString languageFile = m_app.filePath(QStringLiteral("config/language.json"));
    QDir().mkpath(QFileInfo(languageFile).path());
    {
        QFile file(languageFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral(R"({"LanguageSetting": {"Language": %1}})").arg(language).toUtf8());
    }
    const QString pdf = m_app.filePath(QStringLiteral("out/%1.pdf").arg(suffix));
    QVERIFY(writeRequest(false, true, printInfo("landscape", "A4")));
    const Run r = run(QStringLiteral(QUILLET_DRIVER), {{"QUILLET_TEST_SAVE", pdf}});
    QFile::remove(languageFile); // the other tests print in Chinese
    QCOMPARE(r.statuses, (QList<int>{1, 3}));
    // simplified() joins words that pdftotext split across lines, so a heading matches as one
    // string.
    const QString text = tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();

    // The headings as the language's catalogue has them.
    QTranslator catalogue;
    // The catalogue is loaded from the build tree, the same files copied into the app directory
    // above.
    QVERIFY(catalogue.load(QStringLiteral(VELTRIN_BIN_DIR "/language/ecgpreviewexport_%1.qm").arg(suffix)));
    // These are the Chinese source texts, used as keys into the catalogue.
    for (const char *heading : { "心电图报告", "打印时间", "姓名", "诊断结果", "确认报告并签字" }) {
        // The lookup uses the StdEcgExportPaint context.
        const QString translated = catalogue.translate("StdEcgExportPaint", heading).simplified();
        // Each heading must have a translation that differs from its source, or the test would
        // prove nothing.
        QVERIFY2(!translated.isEmpty() && translated != QString::fromUtf8(heading), heading);
        QVERIFY2(text.contains(translated), qPrintable(translated + QStringLiteral(" not in:\n") + text));
        // The Chinese source heading must be absent, which shows the translation replaced it.
        QVERIFY2(!text.contains(QString::fromUtf8(heading)), heading);
    }
}

VELTRIN_TEST_MAIN(TstQuillet)
#include "tst_quillet.moc"
