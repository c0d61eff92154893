// The export worker: the signal sequences of each kind of run, and that the
// outcome and the failed files reach the owner.

#include "ecgexportthread.h"
#include "exporttest.h"
#include "recordbuilder.h"
#include "tempappdir.h"
#include "uxecgfile.h"
#include "veltrintest.h"

#include <QFile>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

// Registers QList<int> with the meta-type system so the progress column of the data table can
// carry the expected sequence and QTEST can compare it.
Q_DECLARE_METATYPE(QList<int>)

class TstEcgExportThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sequences_data();
    void sequences();
    void notArmedEmitsNothing();

private:
    TempAppDir m_app;
    // Path of the one record built in initTestCase; every row of sequences opens it again.
    QString m_record;
};

void TstEcgExportThread::initTestCase()
{
    QVERIFY(m_app.isValid());
    m_record = m_app.filePath(QStringLiteral("record.zelecg"));
    QVERIFY(RecordBuilder::build(m_record));
}

// Each row pairs an export type, a format list, a report text and a cancel flag with the exact
// progress values, the count of finished signals, the result, the files left and the count of
// failed files.
void TstEcgExportThread::sequences_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("format");     // "<none>": an empty settings text
    QTest::addColumn<QString>("diagnose");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QList<int>>("progress"); // empty with finished -1: no signal at all
    QTest::addColumn<int>("finished");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("failures");

    const QString report = QStringLiteral(R"({"PatientInfo":{"Pid":"R7","Name":"Reported"}})");
    // A whole run: progress 15, 20, 25 and 35 before the single format, then 100 after it and 100
    // again at the end, one finished signal, and R.json written.
    QTest::newRow("json") << 0 << "json" << report << false << QList<int>{15, 20, 25, 35, 100, 100} << 1
                          << int(EcgExportThread::Exported) << QStringList{"R.json"} << 0;
    QTest::newRow("type 3") << 3 << "json" << report << false << QList<int>{100} << 1
                            << int(EcgExportThread::Failed) << QStringList() << 0;
    // Types 8 and -1 emit neither signal and leave the result None, while type 3 gets a single 100
    // and fails.
    QTest::newRow("type 8") << 8 << "json" << report << false << QList<int>() << 0 << int(EcgExportThread::None)
                            << QStringList() << 0;
    QTest::newRow("type -1") << -1 << "json" << report << false << QList<int>() << 0
                             << int(EcgExportThread::None) << QStringList() << 0;
    QTest::newRow("empty settings") << 0 << "<none>" << report << false << QList<int>{15} << 1
                                    << int(EcgExportThread::Failed) << QStringList() << 0;
    QTest::newRow("report not JSON") << 0 << "json" << "{\"PatientInfo\"" << false << QList<int>{15, 20} << 1
                                     << int(EcgExportThread::Failed) << QStringList() << 0;
    // The cancel flag is set before start, so progress stops at 100 without a file, yet the result
    // is still Exported.
    QTest::newRow("cancel before the first format") << 0 << "json,ini" << report << true
                                                    << QList<int>{15, 20, 25, 35, 100} << 1
                                                    << int(EcgExportThread::Exported) << QStringList() << 0;
    // With two formats, the 67 is the step after the first one; the HL7 file fails because of the
    // folder made in sequences, while R.json is still written.
    QTest::newRow("a format fails") << 0 << "hl7,json" << report << false << QList<int>{15, 20, 25, 35, 67, 100}
                                    << 1 << int(EcgExportThread::Failed) << QStringList{"R.json"} << 1;
}

void TstEcgExportThread::sequences()
{
    QFETCH(int, type);
    QFETCH(QString, format);
    QFETCH(QString, diagnose);
    QFETCH(bool, cancel);
    QTemporaryDir out;
    QVERIFY(out.isValid());
    // The HL7 target is a folder: that format fails, the others go on.
    if (QLatin1String(QTest::currentDataTag()) == QLatin1String("a format fails"))
        QVERIFY(QDir(out.path()).mkpath(QStringLiteral("R.aECG/inside")));

    UxEcgFile file;
    QVERIFY(file.open(QFile::encodeName(m_record).constData()));
    file.readAll();
    EcgExportThread thread;
    thread.setEcgFile(&file);
    QList<int> progress;
    // The lambda's context is this test object, so values emitted from the worker thread are
    // queued, and they arrive only when processEvents runs below.
    connect(&thread, &EcgExportThread::sigThreadProcessProgress, this, [&progress](int p) { progress.append(p); });
    QSignalSpy finished(&thread, &EcgExportThread::sigThreadProcessFinished);
    thread.setEcgPath(m_record);
    const QString info = format == "<none>" ? QString() : exportInfoText(out.path(), format, {nameModeItem(1, "")});
    thread.setExportArg(type, QStringLiteral("20261103080409"), QStringLiteral("R"), info, diagnose);
    if (cancel)
        thread.setCancel();
    thread.start();
    // The 60 s bound turns a hung worker into a failure rather than a blocked run.
    QVERIFY(thread.wait(60000));
    QCoreApplication::processEvents(); // the queued signals

    QTEST(progress, "progress");
    QTEST(int(finished.count()), "finished");
    QTEST(thread.result(), "result");
    QTEST(filesBelow(out.path()), "files");
    QTEST(int(thread.failures().size()), "failures");
    // A failed run with no failed file must still say why in errorString.
    if (thread.result() == EcgExportThread::Failed && thread.failures().isEmpty())
        QVERIFY(!thread.errorString().isEmpty());
}

// A thread started without setEcgFile or setExportArg emits nothing and keeps the result None.
void TstEcgExportThread::notArmedEmitsNothing()
{
    EcgExportThread thread;
    QSignalSpy progress(&thread, &EcgExportThread::sigThreadProcessProgress);
    QSignalSpy finished(&thread, &EcgExportThread::sigThreadProcessFinished);
    thread.start();
    QVERIFY(thread.wait(10000));
    QCoreApplication::processEvents();
    QCOMPARE(progress.count(), 0);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(thread.result(), int(EcgExportThread::None));
}

VELTRIN_TEST_MAIN(TstEcgExportThread)
#include "tst_ecgexportthread.moc"
