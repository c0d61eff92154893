// The print worker: arming, type dispatch, the progress of a job, and a job on
// its own thread.

#include "ecgprintthread.h"
#include "printtest.h"
#include "uxecgfile.h"
#include "veltrintest.h"

#include <QFile>
#include <QPrinter>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTimer>

// Runs EcgPrintThread on one record that is opened once in initTestCase. jobs calls runNow on the
// test thread, while threadedJob starts the worker and receives its queued signals.
class TstEcgPrintThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void unarmedRunDoesNothing();
    void jobs_data();
    void jobs();
    void threadedJob();

private:
    TempAppDir m_app;
    UxEcgFile m_file;
};

namespace {

// Turns a spy on the progress signal into the int values it caught, in the order they were
// emitted.
QList<int> values(const QSignalSpy &spy)
{
    QList<int> list;
    for (const QList<QVariant> &args : spy)
        list << args.at(0).toInt();
    return list;
}

} // namespace

void TstEcgPrintThread::initTestCase()
{
    QVERIFY(m_app.isValid());
    withoutPrinterQueue(m_app.path());
    const QString record = m_app.filePath(QStringLiteral("record.zelecg"));
    QVERIFY(RecordBuilder::build(record));
    // open must return 1, and readAll follows; the same m_file then serves every test.
    QCOMPARE(m_file.open(QFile::encodeName(record).constData()), 1);
    m_file.readAll();
}

void TstEcgPrintThread::unarmedRunDoesNothing()
{
    EcgPrintThread thread;
    thread.setEcgFile(&m_file);
    QSignalSpy progress(&thread, &EcgPrintThread::sigThreadProcessProgress);
    QSignalSpy finished(&thread, &EcgPrintThread::sigThreadProcessFinished);
    // Started without setPrintArg, the thread is not armed, so run sends no signal and result
    // stays None.
    thread.start();
    QVERIFY(thread.wait(10000));
    QCoreApplication::processEvents();
    QVERIFY(!thread.isArmed());
    QCOMPARE(progress.count(), 0);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(thread.result(), int(EcgPrintThread::None));
}

void TstEcgPrintThread::jobs_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("printInfo");
    QTest::addColumn<QList<int>>("progress");
    QTest::addColumn<int>("finished");
    QTest::addColumn<int>("result");

    // A standard job (type 0) reports eleven steps and ends with one finished signal and Printed.
    QTest::newRow("standard ECG") << 0 << printInfoText("off", "150")
                                  << QList<int>{15, 20, 25, 30, 51, 58, 61, 68, 72, 93, 100} << 1
                                  << int(EcgPrintThread::Printed);
    // Type 3 jumps straight to 100 and still finishes, but with Failed.
    QTest::newRow("type 3 has no job") << 3 << printInfoText() << QList<int>{100} << 1
                                       << int(EcgPrintThread::Failed);
    // An empty print info stops after the first step, 15, and then finishes with Failed.
    QTest::newRow("empty printInfo") << 0 << QString() << QList<int>{15} << 1 << int(EcgPrintThread::Failed);
    // An unknown type sends nothing at all and leaves result at None.
    QTest::newRow("unknown type") << -1 << printInfoText() << QList<int>{} << 0 << int(EcgPrintThread::None);
}

void TstEcgPrintThread::jobs()
{
    QFETCH(int, type);
    QFETCH(QString, printInfo);
    EcgPrintThread thread;
    thread.setEcgFile(&m_file);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_app.filePath(QStringLiteral("job.pdf")));
    QSignalSpy progress(&thread, &EcgPrintThread::sigThreadProcessProgress);
    QSignalSpy finished(&thread, &EcgPrintThread::sigThreadProcessFinished);

    // runNow delivers everything before it returns, on this thread.
    thread.runNow(&printer, type, printInfo, diagnoseInfoText());
    QTEST(values(progress), "progress");
    QTEST(finished.count(), "finished");
    QTEST(thread.result(), "result");
    // Every row, whatever its result, leaves the thread unarmed.
    QVERIFY(!thread.isArmed());
}

void TstEcgPrintThread::threadedJob()
{
    EcgPrintThread thread;
    thread.setEcgFile(&m_file);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = m_app.filePath(QStringLiteral("threaded.pdf"));
    printer.setOutputFileName(pdf);
    // A first preview-style run, then the threaded one replaces its values.
    thread.runNow(&printer, 3, QString(), QString());

    // Received here, queued, as the progress window receives them.
    QList<int> received;
    // The receiver lives on this thread, so the worker's signals arrive queued and only while the
    // loop runs; finished quits it.
    int finished = 0;
    QEventLoop loop;
    QObject receiver;
    connect(&thread, &EcgPrintThread::sigThreadProcessProgress, &receiver, [&](int p) { received << p; });
    connect(&thread, &EcgPrintThread::sigThreadProcessFinished, &receiver, [&]() {
        ++finished;
        loop.quit();
    });
    // setPrintArg arms the thread and replaces the values left by the earlier runNow; start then
    // runs the job off this thread.
    thread.setPrintArg(&printer, 0, printInfoText("off", "150"), diagnoseInfoText());
    QVERIFY(thread.isArmed());
    // If finished never comes, this 20 s timer quits the loop so the checks below fail instead of
    // hanging.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    thread.start();
    loop.exec();
    QVERIFY(thread.wait(10000));
    QCOMPARE(finished, 1);
    QCOMPARE(received, (QList<int>{15, 20, 25, 30, 51, 58, 61, 68, 72, 93, 100}));
    QCOMPARE(thread.result(), int(EcgPrintThread::Printed));
    QVERIFY(QFileInfo(pdf).size() > 1000);
}

VELTRIN_TEST_MAIN(TstEcgPrintThread)
#include "tst_ecgprintthread.moc"
