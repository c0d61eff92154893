#include "ecgstdfile.h"
#include "ecgstatementtexts.h"

#include "common.h"
#include "ecgfilter.h"
#include "ecgsamplebuilder.h"
#include "ecgsourcesignal.h"
#include "recordbuilder.h"
#include "sqliterows.h"
#include "stdoutcapture.h"
#include "tempappdir.h"
#include "testdata.h"
#include "uxclock.h"

#include "ecgfile.h"
#include "ecgtags.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>
#include "veltrintest.h"

#include <memory>
#include <vector>

namespace {

// A loaded record, freed with its owner.
using Record = std::unique_ptr<ecg_head_t, void (*)(ecg_head_t *)>;

Record load(const QString &path)
{
    return Record(ecg_load(QFile::encodeName(path).constData()), ecg_free);
}

int intTag(const Record &r, int tag)
{
    int v = -12345;
    ecg_get_int(r.get(), tag, &v);
    return v;
}

float floatTag(const Record &r, int tag)
{
    float v = -12345;
    ecg_get_float(r.get(), tag, &v);
    return v;
}

char charTag(const Record &r, int tag)
{
    char v = '?';
    ecg_get_char(r.get(), tag, &v);
    return v;
}

QString textTag(const Record &r, int tag)
{
    char buf[4096];
    if (!ecg_get_text(r.get(), tag, buf, sizeof buf))
        return QStringLiteral("<absent>");
    return QString::fromUtf8(buf);
}

// The record's stored recording time, year to second.
QString baseTime(const Record &r)
{
    ecg_time_t t;
    if (!ecg_get_time(r.get(), ECG_NO_BASE_TIME, &t))
        return QStringLiteral("<absent>");
    return QString::asprintf("%.4d%.2d%.2d%.2d%.2d%.2d", t.year, t.mon + 1, t.mday, t.hour, t.min, t.sec);
}

QByteArray bytesOf(const QVector<qint16> &values)
{
    return QByteArray(reinterpret_cast<const char *>(values.constData()), values.size() * 2);
}

// The countdown values a spy on sigSaveFileTimeHint saw, in order.
QList<int> hintValues(const QSignalSpy &hints)
{
    QList<int> shown;
    for (const QList<QVariant> &h : hints)
        shown << h.at(0).toInt();
    return shown;
}

void writeLanguage(const TempAppDir &app, int index)
{
    QFile f(app.filePath("config/language.json"));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QStringLiteral("{\"LanguageSetting\":{\"Language\":%1}}").arg(index).toUtf8());
}

// A Zel series machine playing PTB s0010_re in a loop, as the acquisition
// receives it: leads I, II and V1-V6 through the live filters and the limb
// leads derived (as the drivers build records), packed as the sweep hands
// them to the writer, 12 leads and the status word per sample.
class LiveStream
{
public:
    // The stream begins `loopStart` samples into the loop.
    LiveStream(const EcgSourceSignal &source, int loopStart) : m_source(source), m_loopStart(loopStart) {}

    // The acquisition page's filters as it starts them (its default
    // settings): every lead cleared, mains 50 Hz, baseline 0.3 Hz, muscle 35 Hz.
    static void startFilters()
    {
        captureStdout([] {
            for (qint16 lead = 0; lead < 14; ++lead)
                EcgFilter::clearLead(lead);
            EcgFilter::init(50, 300, 35);
        });
    }

    // The next `count` samples.
    QByteArray next(int count)
    {
        QByteArray points;
        for (int i = 0; i < count; ++i, ++m_sample) {
            qint32 uv[8];
            for (int c = 0; c < 8; ++c)
                uv[c] = m_source.microvolts(c, m_loopStart + m_sample);
            EcgSampleBuilder::appendFilteredRecord(uv, 8, &points);
        }
        QVector<qint16> packed;
        const auto *p = reinterpret_cast<const EcgSamplePoint *>(points.constData());
        for (int i = 0; i < count; ++i) {
            for (int lead = 0; lead < 12; ++lead)
                packed << p[i].value[lead];
            packed << p[i].value[EcgSamplePoint::Status];
        }
        m_sent += bytesOf(packed);
        return bytesOf(packed);
    }

    // Samples sent.
    qint64 position() const { return m_sample; }
    // Every packed sample since the stream began.
    const QByteArray &sent() const { return m_sent; }

private:
    const EcgSourceSignal &m_source;
    int m_loopStart;
    qint64 m_sample = 0;
    QByteArray m_sent;
};

QString reading(const EcgMeasureResult &m, const QString &statements)
{
    return QStringLiteral("PR %1, QRS %2, QT/QTc %3/%4, RV5/SV1 %5/%6, axes %7/%8/%9 | %10")
        .arg(m.pr).arg(m.qrs).arg(m.qt).arg(m.qtc).arg(double(m.rv5), 0, 'f', 3).arg(double(m.sv1), 0, 'f', 3)
        .arg(m.pAxis).arg(m.qrsAxis).arg(m.tAxis).arg(statements);
}

} // namespace

// The record writer over the real PTB excerpt: recording, finishing, moving,
// stopping, data loss, failures, and the re-analysis of stored records.
class TstEcgStdFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void recordsAndMoves_data();
    void recordsAndMoves();
    void longRecordingAnalysesLastTenSeconds();
    void stopRemovesTemporaryWithoutSignal();
    void completeRecordingWrittenAfterTheCall();
    void dataLossRestartsCountdown();
    void recordHoldsOnlySettledFilters_data();
    void recordHoldsOnlySettledFilters();
    void failedMoveLeavesNoRecord();
    void quickEcgIdIsStartSecond();
    void takenSecondKeepsBothRecords_data();
    void takenSecondKeepsBothRecords();
    void writersSharingOneFolder_data();
    void writersSharingOneFolder();
    void unknownLeadCountRecordsNothing();
    void sparsePatientData();
    void reanalysis_data();
    void reanalysis();
    void reanalysisOf15LeadsUsesStandardLeads();
    void languageReload();

private:
    // Feeds data in batches of batchSamples samples.
    void feed(const QByteArray &data, int leads, int batchSamples = 40);
    void waitWritten();
    void configure(int leads, int seconds, int leadSystem = 0);
    QString dayDir() const { return m_app->path() + QStringLiteral("/ecgdata/2026/12/13"); }

    std::unique_ptr<TempAppDir> m_app;
    EcgStdFile *m_writer = nullptr;
};

void TstEcgStdFile::initTestCase()
{
    m_app.reset(new TempAppDir);
    QVERIFY(QFile::copy(VELTRIN_CASEDICT_DB, m_app->filePath("data/casedict.db")));
    writeLanguage(*m_app, 1);
    m_writer = EcgStdFile::instance();
    QCOMPARE(m_writer->languageIndex(), 1);
    QCOMPARE(m_writer->statementTexts().texts().value(1100), QStringLiteral("Sinus rhythm"));
    QVERIFY(QFileInfo(m_app->path() + "/tmp").isDir());
}

void TstEcgStdFile::init()
{
    QDir(dayDir()).removeRecursively();
    EcgStdFile::setCopyByteLimitForTest(-1);
}

void TstEcgStdFile::cleanup()
{
    // Leave the writer idle for the next test.
    m_writer->waitForWriting();
    if (m_writer->saveState() == EcgStdFile::Recording || m_writer->saveState() == EcgStdFile::StopRequested) {
        m_writer->stopSave();
        m_writer->ecgDataSave("", 0);
    }
}

void TstEcgStdFile::configure(int leads, int seconds, int leadSystem)
{
    m_writer->setEcgSettingInfo(dayDir(), leads, seconds, leadSystem, 1, 1, 1);
    const int three[3] = { 1, 6, 10 };
    m_writer->setEcgBrowseInfo(50.f, 20.f, 20.f, QStringLiteral("3x4+1"), 1, three);
    m_writer->updateAutoGainSign(0);
    m_writer->setEcgFilterInfo(60, 5, 25);
    m_writer->setPatientInfo(QStringLiteral("P-0042"), QStringLiteral("张三"), QStringLiteral("男"), 45,
                             QStringLiteral("岁"), QStringLiteral(" 1980-05-07 "), QStringLiteral("心内科"),
                             QStringLiteral("12"), QStringLiteral("H"));
    m_writer->setSoftwareInfo(QStringLiteral("V1.2.3"), QStringLiteral("2026-12-01"));
}

void TstEcgStdFile::feed(const QByteArray &data, int leads, int batchSamples)
{
    const int batch = batchSamples * 2 * (leads + 1);
    for (int at = 0; at < data.size(); at += batch)
        m_writer->ecgDataSave(data.constData() + at, qMin(batch, data.size() - at));
    waitWritten();
}

void TstEcgStdFile::waitWritten()
{
    // A complete recording is analysed and written on a thread of its own.
    QTRY_VERIFY_WITH_TIMEOUT(m_writer->saveState() != EcgStdFile::Writing, 20000);
}

void TstEcgStdFile::recordsAndMoves_data()
{
    QTest::addColumn<int>("leads");
    QTest::addColumn<int>("leadSystem");
    QTest::addColumn<int>("storedLeadSystem");

    QTest::newRow("12 leads") << 12 << 0 << 0;
    QTest::newRow("12 leads, Cabrera stored as 7") << 12 << 7 << 7;
    QTest::newRow("6 leads, lead system 6 (Frank) stored as 6") << 6 << 6 << 6;
    QTest::newRow("15 leads") << 15 << 0 << 0;
    QTest::newRow("18 leads, lead system 3") << 18 << 3 << 3;
}

void TstEcgStdFile::recordsAndMoves()
{
    QFETCH(int, leads);
    QFETCH(int, leadSystem);
    QFETCH(int, storedLeadSystem);

    configure(leads, 10, leadSystem);
    QSignalSpy hints(m_writer, &EcgStdFile::sigSaveFileTimeHint);
    QSignalSpy finished(m_writer, &EcgStdFile::sigSaveFileFinished);
    QSignalSpy failed(m_writer, &EcgStdFile::sigSaveFileFailed);
    QVERIFY(m_writer->startSave());
    QVERIFY(m_writer->isSaving());
    QVERIFY(QFile::exists(m_writer->tempPath()));

    const QByteArray wave = bytesOf(RecordBuilder::packedWaveform(leads, 10));
    feed(wave, leads);

    QCOMPARE(hintValues(hints), (QList<int>{ 10, 9, 8, 7, 6, 5, 4, 3, 2, 1 }));
    QCOMPARE(failed.count(), 0);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(m_writer->saveState(), int(EcgStdFile::Finished));
    const QString path = finished.at(0).at(0).toString();
    QCOMPARE(path, m_writer->finalPath());
    QVERIFY(!QFile::exists(m_writer->tempPath()));
    QCOMPARE(QFileInfo(path).absolutePath(), dayDir());
    QCOMPARE(QDir(dayDir()).entryList(QDir::Files), QStringList(QFileInfo(path).fileName()));

    const Record r = load(path);
    QVERIFY(r);
    ecg_time_t t;
    QVERIFY(ecg_get_time(r.get(), ECG_NO_BASE_TIME, &t));
    QCOMPARE(QFileInfo(path).fileName(),
             QString::asprintf("%.4d%.2d%.2d%.2d%.2d%.2d.zelecg", t.year, t.mon + 1, t.mday, t.hour, t.min, t.sec));

    // Patient, filters, display and device tags.
    QCOMPARE(textTag(r, ECG_NO_PATIENT_ID), QStringLiteral("P-0042"));
    QCOMPARE(textTag(r, ECG_NO_PATIENT_NAME), QStringLiteral("张三"));
    QCOMPARE(charTag(r, ECG_NO_PATIENT_GENDER), 'M');
    QCOMPARE(intTag(r, ECG_NO_PATIENT_AGE), 45);
    QCOMPARE(charTag(r, ECG_NO_PATIENT_AGE_UNIT), 'Y');
    QCOMPARE(charTag(r, ECG_NO_PATIENT_RACE), 'H');
    ecg_time_t birthday;
    QVERIFY(ecg_get_time(r.get(), ECG_NO_PATIENT_BIRTHDAY, &birthday));
    QCOMPARE(birthday.year, 1980);
    QCOMPARE(birthday.mon, 4);
    QCOMPARE(birthday.mday, 7);
    QCOMPARE(textTag(r, ECG_NO_PATIENT_DEPARTMENTS), QStringLiteral("心内科"));
    QCOMPARE(textTag(r, ECG_NO_PATIENT_BED_NUMBER), QStringLiteral("12"));
    QCOMPARE(floatTag(r, ECG_NO_FILTER_BASELINE), 0.05f);
    QCOMPARE(intTag(r, ECG_NO_FILTER_MYOELECT), 25);
    QCOMPARE(intTag(r, ECG_NO_FILTER_FREQUENCY), 60);
    QCOMPARE(floatTag(r, ECG_NO_BASE_SPEED), 50.f);
    QCOMPARE(floatTag(r, ECG_NO_BASE_GAIN), 20.f);
    QCOMPARE(floatTag(r, ECG_NO_BASE_CHEST_GAIN), 20.f);
    QCOMPARE(textTag(r, ECG_NO_BASE_LAYOUT), QStringLiteral("3x4+1"));
    QCOMPARE(intTag(r, ECG_NO_BASE_SINGLE_RHYTHM), 1);
    QCOMPARE(intTag(r, ECG_NO_BASE_THREE_RHYTHM_1), 1);
    QCOMPARE(intTag(r, ECG_NO_BASE_THREE_RHYTHM_2), 6);
    QCOMPARE(intTag(r, ECG_NO_BASE_THREE_RHYTHM_3), 10);
    QCOMPARE(intTag(r, ECG_NO_BASE_PACE), 1);
    QCOMPARE(intTag(r, ECG_NO_MACHINE_TYPE), 9);
    QCOMPARE(textTag(r, ECG_NO_MACHINE_VERSION), QStringLiteral("V1.2.3"));
    QCOMPARE(textTag(r, ECG_NO_MACHINE_TIME), QStringLiteral("2026-12-01"));
    QCOMPARE(textTag(r, ECG_NO_BASE_VERSION), QStringLiteral("0.3"));
    QCOMPARE(intTag(r, ECG_NO_BASE_TYPE), 0);

    // Waveform, measurements and texts.
    QCOMPARE(intTag(r, ECG_NO_BASE_LEAD), leads);
    QCOMPARE(intTag(r, ECG_NO_BASE_LEAD_SYSTEM), storedLeadSystem);
    QCOMPARE(intTag(r, ECG_NO_BASE_SECOND), 10000);
    QCOMPARE(intTag(r, ECG_NO_BASE_POSITION), 0);
    QCOMPARE(intTag(r, ECG_NO_WAVEFORM_SIZE), wave.size());
    int size = 0;
    const char *stored = static_cast<const char *>(ecg_getopt_sized(r.get(), ECG_NO_WAVEFORM_DATA, &size));
    QVERIFY(stored);
    QCOMPARE(QByteArray(stored, size), wave);
    const int hr = intTag(r, ECG_NO_MEASURE_HR);
    QVERIFY2(hr > 40 && hr < 120, qPrintable(QString::number(hr)));
    QVERIFY(intTag(r, ECG_NO_MEASURE_QRS) > 0);
    QVERIFY(textTag(r, ECG_NO_RESULT_MINNESOTA) != QStringLiteral("<absent>"));
    // The statement text stays only with the standard lead system.
    const QString advice = textTag(r, ECG_NO_RESULT_ADVICE);
    if (storedLeadSystem == 0) {
        QVERIFY2(advice.startsWith(QStringLiteral("**  ")) && advice.endsWith(QLatin1Char('\n')), qPrintable(advice));
        QVERIFY(!advice.contains(QStringLiteral("窦性")));   // English dictionary
    } else {
        QCOMPARE(advice, QStringLiteral("<absent>"));
    }

    // A finished recording takes no more data.
    m_writer->ecgDataSave(wave.constData(), 260);
    QCOMPARE(finished.count(), 1);
}

void TstEcgStdFile::longRecordingAnalysesLastTenSeconds()
{
    configure(12, 20);
    QSignalSpy finished(m_writer, &EcgStdFile::sigSaveFileFinished);
    QVERIFY(m_writer->startSave());
    const QByteArray wave = bytesOf(RecordBuilder::packedWaveform(12, 20));
    // The last batch runs past the end: it is cut at the buffer's end.
    feed(wave.left(wave.size() - 26 * 500), 12);
    m_writer->ecgDataSave((wave.right(26 * 500) + wave.left(26 * 700)).constData(), 26 * 1200);
    waitWritten();
    QCOMPARE(finished.count(), 1);
    const Record r = load(finished.at(0).at(0).toString());
    QVERIFY(r);
    QCOMPARE(intTag(r, ECG_NO_BASE_POSITION), 10000);
    QCOMPARE(intTag(r, ECG_NO_BASE_SECOND), 20000);
    QCOMPARE(intTag(r, ECG_NO_WAVEFORM_SIZE), wave.size());
}

void TstEcgStdFile::completeRecordingWrittenAfterTheCall()
{
    // The last batch hands the record to its writing thread and returns;
    // the outcome comes through the event loop.
    configure(12, 10);
    QSignalSpy finished(m_writer, &EcgStdFile::sigSaveFileFinished);
    QVERIFY(m_writer->startSave());
    const QByteArray wave = bytesOf(RecordBuilder::packedWaveform(12, 10));
    const int batch = 40 * 26;
    for (int at = 0; at < wave.size(); at += batch)
        m_writer->ecgDataSave(wave.constData() + at, qMin(batch, wave.size() - at));
    QCOMPARE(m_writer->saveState(), int(EcgStdFile::Writing));
    QVERIFY(m_writer->isSaving());
    // Too late to stop a complete recording; further data is dropped.
    m_writer->stopSave();
    m_writer->ecgDataSave(wave.constData(), batch);
    QCOMPARE(finished.count(), 0);
    QVERIFY(finished.wait(20000));
    QCOMPARE(m_writer->saveState(), int(EcgStdFile::Finished));
    const Record r = load(finished.at(0).at(0).toString());
    QVERIFY(r);
    QCOMPARE(intTag(r, ECG_NO_WAVEFORM_SIZE), wave.size());
}

void TstEcgStdFile::stopRemovesTemporaryWithoutSignal()
{
    configure(12, 10);
    QSignalSpy finished(m_writer, &EcgStdFile::sigSaveFileFinished);
    QSignalSpy failed(m_writer, &EcgStdFile::sigSaveFileFailed);
    QVERIFY(m_writer->startSave());
    const QByteArray wave = bytesOf(RecordBuilder::packedWaveform(12, 10));
    feed(wave.left(26 * 3000), 12);
    m_writer->stopSave();
    QVERIFY(!m_writer->isSaving());
    QVERIFY(QFile::exists(m_writer->tempPath()));     // until the next batch
    m_writer->ecgDataSave(wave.constData(), 26 * 40);
    QVERIFY(!QFile::exists(m_writer->tempPath()));
    QCOMPARE(m_writer->saveState(), int(EcgStdFile::Idle));
    feed(wave, 12);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(failed.count(), 0);
    QVERIFY(!QDir(dayDir()).exists() || QDir(dayDir()).entryList(QDir::Files).isEmpty());
}

void TstEcgStdFile::dataLossRestartsCountdown()
{
    UxTestClock clock(QDateTime(QDate(2026, 12, 13), QTime(9, 30, 0, 600)));
    configure(12, 10);
    QSignalSpy hints(m_writer, &EcgStdFile::sigSaveFileTimeHint);
    QSignalSpy finished(m_writer, &EcgStdFile::sigSaveFileFinished);
    QVERIFY(m_writer->startSave(true));
    const QByteArray wave = bytesOf(RecordBuilder::packedWaveform(12, 10));
    feed(wave.left(26 * 4000), 12);
    // 4 s of samples came, 4.6 s went by: 0.6 s of them were lost.
    clock.advance(4600);
    m_writer->ecgDataLoss();
    m_writer->ecgDataSave(wave.constData(), 26 * 40);    // discarded with what came before
    feed(wave, 12);

    QCOMPARE(hintValues(hints), (QList<int>{ 10, 9, 8, 7, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1 }));
    QCOMPARE(finished.count(), 1);
    const Record r = load(finished.at(0).at(0).toString());
    int size = 0;
    const char *stored = static_cast<const char *>(ecg_getopt_sized(r.get(), ECG_NO_WAVEFORM_DATA, &size));
    QCOMPARE(QByteArray(stored, size), wave);
    // The record begins after the loss, at 09:30:05.2: so do its time, its
    // name and the quick ECG's id.
    QCOMPARE(baseTime(r), QStringLiteral("20261213093005"));
    QCOMPARE(QFileInfo(finished.at(0).at(0).toString()).fileName(), QStringLiteral("20261213093005.zelecg"));
    QCOMPARE(m_writer->patientId(), QStringLiteral("20261213093005"));
    QCOMPARE(textTag(r, ECG_NO_PATIENT_ID), QStringLiteral("20261213093005"));
}

void TstEcgStdFile::recordHoldsOnlySettledFilters_data()
{
    // Samples since the live filters were started (the page's start, a
    // pre-sample, a reconnect and a filter change all start them) when the
    // recording starts, and when the V5 electrode comes back on (its
    // filter channel is cleared; -1: it stays on).
    QTest::addColumn<int>("startAt");
    QTest::addColumn<int>("v5BackAt");
    QTest::addColumn<QList<int>>("countdown");
    const QList<int> plain{ 10, 9, 8, 7, 6, 5, 4, 3, 2, 1 };
    QTest::newRow("right after the filters start") << 0 << -1 << plain;
    QTest::newRow("1.5 s after") << 1520 << -1 << plain;
    QTest::newRow("3 s after") << 3000 << -1 << plain;
    QTest::newRow("5 s after") << 5000 << -1 << plain;
    QTest::newRow("filters settled") << 8000 << -1 << plain;
    QTest::newRow("V5 back on at the start") << 8000 << 8000 << plain;
    QTest::newRow("V5 back on during the recording")
        << 8000 << 12000 << QList<int>{ 10, 9, 8, 7, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1 };
}

void TstEcgStdFile::recordHoldsOnlySettledFilters()
{
    QFETCH(int, startAt);
    QFETCH(int, v5BackAt);
    QFETCH(QList<int>, countdown);

    EcgSourceSignal source;
    QString error;
    QVERIFY2(source.load(testDataPath(QStringLiteral("ptbdb/s0010_re.hea")), EcgSourceSignal::standardLeads(), &error),
             qPrintable(error));
    configure(12, 10);
    QSignalSpy hints(m_writer, &EcgStdFile::sigSaveFileTimeHint);
    QSignalSpy finished(m_writer, &EcgStdFile::sigSaveFileFinished);
    QSignalSpy waits(m_writer, &EcgStdFile::sigFilterWait);

    // Batches of 40 samples, each handed over as soon as it is filtered,
    // as the sweep reads the device. The stream begins 250 ms into the loop,
    // where a record of the filters' start-up reads wrong by much: QT/QTc
    // 414/454 right after their start, 452/492 1.5 s after, against 473-478
    // /514-519 of the settled signal at every start.
    const int batch = 40;
    const int frame = 2 * 13;
    LiveStream stream(source, 250);
    LiveStream::startFilters();
    const int settle = EcgFilter::settleSamples();
    QCOMPARE(settle, 5734);   // the default filters: 5.7 s
    while (stream.position() < startAt)
        stream.next(batch);
    if (stream.position() == v5BackAt)
        EcgFilter::clearLead(6);
    // "Record" is pressed at 09:30:00.6 (a quick ECG); the clock stands
    // still: the time of the samples is their count.
    const QDateTime pressed(QDate(2026, 12, 13), QTime(9, 30, 0, 600));
    UxTestClock clock(pressed);
    QVERIFY(m_writer->startSave(true));
    const qint64 pressedAt = stream.position();
    QList<bool> waitsWhileRecording;   // whether the writer said it waited, at each batch
    while (finished.isEmpty() && m_writer->saveState() == EcgStdFile::Recording && stream.position() < 40000) {
        if (stream.position() == v5BackAt)
            EcgFilter::clearLead(6);
        const QByteArray b = stream.next(batch);
        m_writer->ecgDataSave(b.constData(), b.size());
        if (m_writer->saveState() == EcgStdFile::Recording)
            waitsWhileRecording << m_writer->waitingForFilters();
    }
    waitWritten();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(hintValues(hints), countdown);

    // The record starts once every filter has settled since its last
    // clear, and not later: a recording started long after keeps its start.
    int first = qMax(startAt, settle);
    if (v5BackAt >= 0)
        first = qMax(first, v5BackAt + settle);
    const Record r = load(finished.at(0).at(0).toString());
    int size = 0;
    const char *stored = static_cast<const char *>(ecg_getopt_sized(r.get(), ECG_NO_WAVEFORM_DATA, &size));
    QCOMPARE(size, 10000 * frame);
    QVERIFY(QByteArray(stored, size) == stream.sent().mid(first * frame, 10000 * frame));

    // Its time is that of its first sample, the press's plus the samples
    // waited for; its name, the quick ECG's id and the report list's
    // examination time (read from the record) follow.
    const QString started = pressed.addMSecs(first - pressedAt).toString(QStringLiteral("yyyyMMddHHmmss"));
    QCOMPARE(baseTime(r), started);
    QCOMPARE(QFileInfo(finished.at(0).at(0).toString()).fileName(), started + QStringLiteral(".zelecg"));
    QCOMPARE(m_writer->patientId(), started);
    QCOMPARE(textTag(r, ECG_NO_PATIENT_ID), started);

    // The wait is said while it lasts, and only then: over the batches
    // that hold only samples from before the filters settled since the
    // press (or the electrode's return).
    const int waited = int((first - qMax<qint64>(pressedAt, v5BackAt)) / batch);
    QCOMPARE(waitsWhileRecording.count(true), waited);
    QCOMPARE(waits.count(), waited > 0 ? 2 : 0);
    if (waited > 0)
        QVERIFY(waits.at(0).at(0).toBool() && !waits.at(1).at(0).toBool());
    QVERIFY(!m_writer->waitingForFilters());

    // It reads as the settled signal does: 10 s of the same stream long
    // after every clear (the looped signal reads the same at every start).
    while (stream.position() < 30000)
        stream.next(batch);
    const QByteArray reference = stream.sent().mid(20000 * frame, 10000 * frame);
    EcgMeasureResult settled, got;
    QString minnesota, settledStatements, statements;
    m_writer->ecgDiagnosis(12, reinterpret_cast<const qint16 *>(reference.constData()), 10000 * 13, &settled,
                           &minnesota, &settledStatements);
    m_writer->ecgDiagnosis(12, reinterpret_cast<const qint16 *>(stored), 10000 * 13, &got, &minnesota, &statements);
    const QString text = reading(got, statements) + QStringLiteral(" against ") + reading(settled, settledStatements);
    qInfo("%s", qPrintable(text));
    QVERIFY2(qAbs(got.pr - settled.pr) <= 8 && qAbs(got.qrs - settled.qrs) <= 8, qPrintable(text));
    QVERIFY2(qAbs(got.qt - settled.qt) <= 8 && qAbs(got.qtc - settled.qtc) <= 8, qPrintable(text));
    QVERIFY2(qAbs(got.rv5 - settled.rv5) <= 0.05f && qAbs(got.sv1 - settled.sv1) <= 0.05f, qPrintable(text));
    QVERIFY2(qAbs(got.pAxis - settled.pAxis) <= 5 && qAbs(got.qrsAxis - settled.qrsAxis) <= 5
                 && qAbs(got.tAxis - settled.tAxis) <= 5,
             qPrintable(text));
    QCOMPARE(statements, settledStatements);
}

void TstEcgStdFile::failedMoveLeavesNoRecord()
{
    configure(12, 10);
    QSignalSpy finished(m_writer, &EcgStdFile::sigSaveFileFinished);
    QSignalSpy failed(m_writer, &EcgStdFile::sigSaveFileFailed);
    const QString before = m_writer->finalPath();
    // The day folder's disk fills up part-way through the copy.
    EcgStdFile::setCopyByteLimitForTest(100000);
    QVERIFY(m_writer->startSave());
    feed(bytesOf(RecordBuilder::packedWaveform(12, 10)), 12);

    QCOMPARE(finished.count(), 0);
    QCOMPARE(failed.count(), 1);
    QVERIFY(failed.at(0).at(0).toString().endsWith(QStringLiteral("！")));
    QCOMPARE(m_writer->saveState(), int(EcgStdFile::Idle));
    QCOMPARE(m_writer->finalPath(), before);
    QCOMPARE(QDir(dayDir()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(!QFile::exists(m_writer->tempPath()));
}

// A quick ECG has no registered id: the writer gives it the start second,
// the same reading the record is named and stamped by.
void TstEcgStdFile::quickEcgIdIsStartSecond()
{
    configure(12, 10);
    QSignalSpy finished(m_writer, &EcgStdFile::sigSaveFileFinished);
    QVERIFY(m_writer->startSave(true));
    const QString id = m_writer->patientId();
    QVERIFY(QRegularExpression(QStringLiteral("^20[0-9]{12}$")).match(id).hasMatch());
    feed(bytesOf(RecordBuilder::packedWaveform(12, 10)), 12);
    QCOMPARE(finished.count(), 1);
    const QString path = finished.at(0).at(0).toString();
    QCOMPARE(QFileInfo(path).fileName(), id + QStringLiteral(".zelecg"));
    const Record r = load(path);
    QVERIFY(r);
    QCOMPARE(textTag(r, ECG_NO_PATIENT_ID), id);
}

void TstEcgStdFile::takenSecondKeepsBothRecords_data()
{
    // When the second's name is taken: 0 by the writer's own record before
    // (one second, two recordings), 1 by records that another workstation
    // puts into the folder while this one records, 2 before the start, in
    // the second that a data loss 3 s later moves the record into.
    QTest::addColumn<int>("when");
    // Names of that second placed in the folder: the second's own, _2, ...
    QTest::addColumn<int>("placed");
    // The name the record takes; empty when none is left and it fails.
    QTest::addColumn<QString>("kept");

    QTest::newRow("taken by the writer's own record before") << 0 << 0 << QStringLiteral("20261213093000_2.zelecg");
    QTest::newRow("taken while recording") << 1 << 1 << QStringLiteral("20261213093000_2.zelecg");
    QTest::newRow("the second and its _2 taken") << 1 << 2 << QStringLiteral("20261213093000_3.zelecg");
    QTest::newRow("the second a data loss moves the record into, taken before")
        << 2 << 1 << QStringLiteral("20261213093003_2.zelecg");
    QTest::newRow("every name of the second taken") << 1 << 99 << QString();
}

// Records are named by their start second, that of their first kept
// sample. A second whose record exists already (another workstation's
// recording in a shared folder, the clock set back, the repeated hour at
// the end of summer time) keeps its record as it is, and the new record
// takes the next name of that second; only when none is left does the
// recording fail, at once and with a word.
void TstEcgStdFile::takenSecondKeepsBothRecords()
{
    QFETCH(int, when);
    QFETCH(int, placed);
    QFETCH(QString, kept);

    // One fixed second for all.
    UxTestClock clock(QDateTime(QDate(2026, 12, 13), QTime(9, 30, 0, 600)));
    configure(12, 10);
    QSignalSpy finished(m_writer, &EcgStdFile::sigSaveFileFinished);
    QSignalSpy failed(m_writer, &EcgStdFile::sigSaveFileFailed);
    const QByteArray wave = bytesOf(RecordBuilder::packedWaveform(12, 10));
    QMap<QString, QByteArray> before;   // the folder's records before, by name
    const auto place = [&](const QString &second) {
        QVERIFY(QDir().mkpath(dayDir()));
        for (int n = 1; n <= placed; ++n) {
            const QString name = second + (n == 1 ? QString() : QStringLiteral("_%1").arg(n)) + ".zelecg";
            const QByteArray bytes = "another workstation's record " + name.toUtf8();
            QFile file(dayDir() + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            before.insert(name, bytes);
        }
    };
    if (when == 0) {
        QVERIFY(m_writer->startSave());
        feed(wave, 12);
        QCOMPARE(finished.count(), 1);
        const QString earlier = finished.takeFirst().at(0).toString();
        QFile file(earlier);
        QVERIFY(file.open(QIODevice::ReadOnly));
        before.insert(QFileInfo(earlier).fileName(), file.readAll());
        QVERIFY(m_writer->startSave());
        feed(wave, 12);
    } else if (when == 1) {
        QVERIFY(m_writer->startSave());
        feed(wave.left(wave.size() / 2), 12);
        place(QStringLiteral("20261213093000"));
        feed(wave.mid(wave.size() / 2), 12);
    } else {
        // The press's second is free; the record, restarted by a loss 3 s
        // later, begins in a taken one.
        place(QStringLiteral("20261213093003"));
        QVERIFY(m_writer->startSave());
        feed(wave.left(26 * 3000), 12);
        clock.advance(3000);
        m_writer->ecgDataLoss();
        m_writer->ecgDataSave(wave.constData(), 26 * 40);
        feed(wave, 12);
    }

    QVERIFY(!QFile::exists(m_writer->tempPath()));
    // Every record that was there is there as it was, and nothing else but
    // the new record: no file of the writer's own is left behind.
    for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
        QFile file(dayDir() + QLatin1Char('/') + it.key());
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(it.key()));
        QCOMPARE(file.readAll(), it.value());
    }
    QStringList names = before.keys();
    if (!kept.isEmpty())
        names << kept;
    names.sort();
    QCOMPARE(QDir(dayDir()).entryList(QDir::Files | QDir::Hidden, QDir::Name), names);
    if (kept.isEmpty()) {
        QCOMPARE(finished.count(), 0);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("心电文件移入存储目录失败！"));
        QCOMPARE(m_writer->saveState(), int(EcgStdFile::Idle));
        return;
    }
    QCOMPARE(failed.count(), 0);
    QCOMPARE(finished.count(), 1);
    const QString path = finished.at(0).at(0).toString();
    QCOMPARE(path, dayDir() + QLatin1Char('/') + kept);
    QCOMPARE(m_writer->finalPath(), path);
    // The record under its own name is this recording's.
    const Record r = load(path);
    QVERIFY(r);
    QCOMPARE(textTag(r, ECG_NO_PATIENT_ID), QStringLiteral("P-0042"));
    QCOMPARE(baseTime(r), kept.left(14));
    int size = 0;
    const char *stored = static_cast<const char *>(ecg_getopt_sized(r.get(), ECG_NO_WAVEFORM_DATA, &size));
    QVERIFY(stored);
    QCOMPARE(QByteArray(stored, size), wave);
}

void TstEcgStdFile::writersSharingOneFolder_data()
{
    QTest::addColumn<bool>("linkOnly");

    QTest::newRow("no-replace rename") << false;
    QTest::newRow("link, where the rename's flag is refused (NFS)") << true;
}

// Workstations (or program folders) that share one save folder, each a
// process of its own recording a patient of its own, all with the same
// first-sample second, and released together one batch before the end, so
// that they finish within milliseconds of one another; many rounds. Every
// writer says it finished, each has its own record at the path it hands
// on, the folder holds all of them and nothing else: no record replaced
// or removed another.
void TstEcgStdFile::writersSharingOneFolder()
{
    QFETCH(bool, linkOnly);
    const int rounds = 8;
    const int writers = 3;
    const QString second = QStringLiteral("20261213093000");
    QVERIFY(QDir(m_app->path() + QStringLiteral("/shared")).removeRecursively());
    for (int round = 0; round < rounds; ++round) {
        const QString folder = m_app->path() + QStringLiteral("/shared/%1").arg(round);
        std::vector<std::unique_ptr<QProcess>> children;
        QStringList ids;
        // A writer's diagnostic lines, for the message of a failure.
        const auto lines = [&](int w) {
            QFile log(m_app->path() + QStringLiteral("/workstation%1.log").arg(w));
            return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
        };
        for (int w = 0; w < writers; ++w) {
            ids << QStringLiteral("R%1-W%2").arg(round).arg(w);
            children.emplace_back(new QProcess);
            children.back()->setStandardErrorFile(m_app->path() + QStringLiteral("/workstation%1.log").arg(w));
            children.back()->start(QStringLiteral(ECGSTDFILE_CHILD),
                                   { m_app->path() + QStringLiteral("/workstation%1").arg(w), folder, ids.last(),
                                     linkOnly ? QStringLiteral("link") : QStringLiteral("rename") });
        }
        for (int w = 0; w < writers; ++w) {
            QProcess &child = *children.at(size_t(w));
            while (!child.canReadLine() && child.waitForReadyRead(30000)) {
            }
            QVERIFY2(child.readLine() == "ready\n", lines(w).constData());
        }
        for (const auto &child : children)
            child->write("go\n");
        for (const auto &child : children)
            QVERIFY(child->waitForBytesWritten(30000));

        QStringList names;
        for (int w = 0; w < writers; ++w) {
            QProcess &child = *children.at(size_t(w));
            QVERIFY2(child.waitForFinished(30000) && child.exitStatus() == QProcess::NormalExit
                         && child.exitCode() == 0,
                     lines(w).constData());
            const QString said = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
            const QString context = QStringLiteral("round %1, %2: %3").arg(round).arg(ids.at(w), said);
            QVERIFY2(said.startsWith(QStringLiteral("finished ")), qPrintable(context));
            const QString path = said.mid(9);
            QCOMPARE(QFileInfo(path).absolutePath(), folder);
            // The record at the path it hands on is its own patient's.
            const Record r = load(path);
            QVERIFY2(r, qPrintable(context));
            QVERIFY2(textTag(r, ECG_NO_PATIENT_ID) == ids.at(w), qPrintable(context + " holds " + textTag(r, ECG_NO_PATIENT_ID)));
            QCOMPARE(baseTime(r), second);
            names << QFileInfo(path).fileName();
        }
        names.sort();
        QCOMPARE(names, (QStringList{ second + ".zelecg", second + "_2.zelecg", second + "_3.zelecg" }));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), names);
    }
}

void TstEcgStdFile::unknownLeadCountRecordsNothing()
{
    configure(8, 10);
    QVERIFY(!m_writer->startSave());
    QCOMPARE(m_writer->saveState(), int(EcgStdFile::Idle));
    QVERIFY(!QFile::exists(m_writer->tempPath()));
}

void TstEcgStdFile::sparsePatientData()
{
    // No patient id: the record keeps its start time as the id. A gender
    // other than 男/女 and a birthday without two "-" are not stored.
    configure(6, 10);
    m_writer->setPatientInfo(QString(), QString(), QStringLiteral("U"), 0, QString(),
                             QStringLiteral("1980-05"), QString(), QString(), QString());
    QSignalSpy finished(m_writer, &EcgStdFile::sigSaveFileFinished);
    QVERIFY(m_writer->startSave());
    feed(bytesOf(RecordBuilder::packedWaveform(6, 10)), 6);
    QCOMPARE(finished.count(), 1);
    const QString path = finished.at(0).at(0).toString();
    const Record r = load(path);
    QVERIFY(r);
    // The id is taken just before the record's time tag: the same second, or
    // the one before when a second ended in between.
    const QDateTime id = QDateTime::fromString(textTag(r, ECG_NO_PATIENT_ID), QStringLiteral("yyyyMMddHHmmss"));
    const QDateTime start = QDateTime::fromString(QFileInfo(path).completeBaseName(), QStringLiteral("yyyyMMddHHmmss"));
    QVERIFY(id.isValid() && start.isValid());
    QVERIFY(id.secsTo(start) >= 0 && id.secsTo(start) <= 1);
    QCOMPARE(charTag(r, ECG_NO_PATIENT_GENDER), '?');
    ecg_time_t birthday;
    QVERIFY(!ecg_get_time(r.get(), ECG_NO_PATIENT_BIRTHDAY, &birthday));
    QCOMPARE(textTag(r, ECG_NO_PATIENT_DEPARTMENTS), QStringLiteral("<absent>"));
}

void TstEcgStdFile::reanalysis_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("ok");

    QTest::newRow("10 s from 0") << 10 << 0 << true;
    QTest::newRow("10 s from 5000: too short") << 10 << 5000 << false;
    QTest::newRow("20 s from the last 10 s") << 20 << 10000 << true;
    QTest::newRow("20 s one sample too far") << 20 << 10001 << false;
    QTest::newRow("negative start") << 20 << -1 << false;
}

void TstEcgStdFile::reanalysis()
{
    QFETCH(int, seconds);
    QFETCH(int, start);
    QFETCH(bool, ok);

    TestRecordOptions options;
    options.seconds = seconds;
    const QString path = m_app->filePath(QStringLiteral("records/re%1.zelecg").arg(seconds));
    QVERIFY(RecordBuilder::build(path, options));
    const QByteArray fileBefore = [&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }();

    QString result = QStringLiteral("unchanged");
    if (!ok && start >= 0)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("心电数据诊断数据少于10秒！-- %1$").arg(start)));
    QCOMPARE(m_writer->ecgAgainDiagnosis(path, start, &result), ok);
    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), fileBefore);     // nothing is written into the record
    if (!ok) {
        QCOMPARE(result, QStringLiteral("unchanged"));
        return;
    }
    QVERIFY(result.contains(QStringLiteral("\n    ")));     // indented
    const QJsonObject info = QJsonDocument::fromJson(result.toUtf8()).object().value("ReanalysisInfo").toObject();
    QCOMPARE(info.value("P").toInt(-1), 0);
    QCOMPARE(info.value("RR").toInt(-1), 0);
    QVERIFY(info.value("HR").toInt() > 40);
    QVERIFY(info.value("QRS").toInt() > 0);
    static const QRegularExpression threeDecimals(QStringLiteral("^-?\\d+\\.\\d{3}$"));
    QVERIFY(threeDecimals.match(info.value("RV5").toString()).hasMatch());
    QVERIFY(threeDecimals.match(info.value("SV1").toString()).hasMatch());
    QVERIFY(info.value("DiagnosticResult").toString().startsWith(QStringLiteral("**  ")));
    QVERIFY(info.value("MinnesotaCode").isString());
    QVERIFY(QDateTime::fromString(info.value("DiagnosticTime").toString(), "yyyy-MM-dd HH:mm:ss").isValid());
    for (const char *key : { "PR", "QT", "QTc", "PAxis", "QRSAxis", "TAxis" })
        QVERIFY2(info.value(key).isDouble(), key);
}

void TstEcgStdFile::reanalysisOf15LeadsUsesStandardLeads()
{
    // The 15- and 18-lead analyses see the 12 standard leads of each frame:
    // their results equal those of the 12-lead record of the same recording.
    QJsonObject results[3];
    const int leads[3] = { 12, 15, 18 };
    for (int i = 0; i < 3; ++i) {
        TestRecordOptions options;
        options.leads = leads[i];
        const QString path = m_app->filePath(QStringLiteral("records/leads%1.zelecg").arg(leads[i]));
        QVERIFY(RecordBuilder::build(path, options));
        QString text;
        QVERIFY(m_writer->ecgAgainDiagnosis(path, 0, &text));
        results[i] = QJsonDocument::fromJson(text.toUtf8()).object().value("ReanalysisInfo").toObject();
        results[i].remove("DiagnosticTime");
    }
    QVERIFY(results[0].value("HR").toInt() > 0);
    QCOMPARE(results[1], results[0]);
    QCOMPARE(results[2], results[0]);
}

void TstEcgStdFile::languageReload()
{
    writeLanguage(*m_app, 0);
    m_writer->updateDbEcgDiagnosis();
    QCOMPARE(m_writer->languageIndex(), 0);
    QCOMPARE(m_writer->statementTexts().texts().value(1100), QStringLiteral("窦性心律"));

    // Out of range reads the Chinese texts.
    writeLanguage(*m_app, 20);
    m_writer->updateDbEcgDiagnosis();
    QCOMPARE(m_writer->languageIndex(), 0);
    QCOMPARE(m_writer->statementTexts().texts().value(1100), QStringLiteral("窦性心律"));

    // A broken setting changes nothing.
    writeLanguage(*m_app, 1);
    m_writer->updateDbEcgDiagnosis();
    QCOMPARE(m_writer->statementTexts().texts().value(1100), QStringLiteral("Sinus rhythm"));
    QFile broken(m_app->filePath("config/language.json"));
    QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("{ not json");
    broken.close();
    m_writer->updateDbEcgDiagnosis();
    QCOMPARE(m_writer->languageIndex(), 1);
    QCOMPARE(m_writer->statementTexts().texts().value(1100), QStringLiteral("Sinus rhythm"));

    // German (index 8): the statement and class texts of the delivered
    // dictionary's German table, neither Chinese nor English.
    const QString statement =
        sqliteRows(VELTRIN_CASEDICT_DB, QStringLiteral("select explain from deu where number = 1100")).value(0);
    const QString normal =
        sqliteRows(VELTRIN_CASEDICT_DB, QStringLiteral("select deu from ecgdxinfo where dxId = 9110")).value(0);
    QVERIFY(!statement.isEmpty() && statement != QLatin1String("Sinus rhythm"));
    QVERIFY(!normal.isEmpty() && normal != QLatin1String("Normal ECG"));
    writeLanguage(*m_app, 8);
    m_writer->updateDbEcgDiagnosis();
    QCOMPARE(m_writer->languageIndex(), 8);
    QCOMPARE(m_writer->statementTexts().texts().value(1100), statement);
    QCOMPARE(m_writer->statementTexts().classTexts().value(9110), normal);
}

VELTRIN_TEST_GUILESS_MAIN(TstEcgStdFile)
#include "tst_ecgstdfile.moc"
