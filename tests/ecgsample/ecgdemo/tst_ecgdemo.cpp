/*
 * Exercises EcgDemo, which loads a stored ECG record with loadFile and plays it back through
 * getStdEcgData. It runs on the delivered demo records and on records built by RecordBuilder and
 * altered through the ecg_ tag functions. playLoop drains one pass of 40-record calls. The tests
 * check playback length and looping back to the start, which lead sits in which value, refused
 * files and their error texts, loaded records that cannot play, and argument checks.
 */
#include "ecgdemo.h"
#include "ecgsamplepoint.h"

#include "recordbuilder.h"
#include "tempappdir.h"

#include "ecgfile.h"
#include "ecgtags.h"
#include "uxecgvocabulary.h"

#include <QFile>
#include <QtTest>
#include "veltrintest.h"

#include <cstring>
#include <functional>

namespace {

QString demoPath(int leads)
{
    // VELTRIN_DEMODATA_DIR is a string literal joined to the file pattern at compile time, so 12
    // gives demo_12.zelecg in that directory.
    return QStringLiteral(VELTRIN_DEMODATA_DIR "/demo_%1.zelecg").arg(leads);
}

// Plays a whole loop of 40-record calls; returns every record played.
QVector<EcgSamplePoint> playLoop(EcgDemo &demo, int *fullCalls)
{
    QVector<EcgSamplePoint> played;
    EcgSamplePoint batch[40];
    *fullCalls = 0;
    int r;
    // A pass ends at the first call that does not fill all 40 records. Only -1 counts as a proper
    // end; any other short count stops the whole test program through qFatal.
    while ((r = demo.getStdEcgData(batch, 40)) == 40) {
        ++*fullCalls;
        for (const EcgSamplePoint &p : batch)
            played << p;
    }
    if (r != -1)
        qFatal("play ended with %d", r);
    return played;
}

// Rewrites tags of a stored record in place.
bool rewrite(const QString &path, const std::function<void(ecg_head_t *)> &edit)
{
    // The file is written back to the same path only if it loaded, and ecg_exec must return 1 for
    // success. The loaded head is freed whether or not the write succeeded.
    ecg_head_t *head = ecg_load(QFile::encodeName(path).constData());
    if (!head)
        return false;
    edit(head);
    const bool ok = ecg_exec(head, QFile::encodeName(path).constData()) == 1;
    ecg_free(head);
    return ok;
}

bool samePoint(const EcgSamplePoint &a, const EcgSamplePoint &b)
{
    // Only the value arrays are compared, not any other field of the points.
    return std::memcmp(a.value, b.value, sizeof a.value) == 0;
}

} // namespace

// The demonstration source over the delivered records and doctored ones.
class TstEcgDemo : public QObject
{
    Q_OBJECT

private slots:
    void playsDeliveredRecords_data();
    void playsDeliveredRecords();
    void deliveredRecordsNameTheirLeadSystem_data() { playsDeliveredRecords_data(); }
    void deliveredRecordsNameTheirLeadSystem();
    void leadPlacesOfTheRecords();
    void trailingPartialCallIsSkipped();
    void refusedRecords_data();
    void refusedRecords();
    void unplayableRecords_data();
    void unplayableRecords();
    void arguments();
};

void TstEcgDemo::playsDeliveredRecords_data()
{
    QTest::addColumn<int>("leads");
    for (int leads : { 6, 12, 15, 18 })
        QTest::newRow(qPrintable(QStringLiteral("%1 leads").arg(leads))) << leads;
}

void TstEcgDemo::playsDeliveredRecords()
{
    QFETCH(int, leads);
    EcgDemo demo;
    demo.loadFile(demoPath(leads), 0);
    QVERIFY2(demo.isLoaded(), qPrintable(demo.errorText()));
    QCOMPARE(demo.leadCount(), leads);
    QVERIFY2(demo.getHeartRate() > 40 && demo.getHeartRate() < 120, qPrintable(QString::number(demo.getHeartRate())));

    int calls = 0;
    const QVector<EcgSamplePoint> first = playLoop(demo, &calls);
    QCOMPARE(calls, 250);          // 10 s at 40 records per call, then one empty tick
    int again = 0;
    const QVector<EcgSamplePoint> second = playLoop(demo, &again);
    QCOMPARE(again, 250);
    // The second pass starts over from the same first sample and ends on the same last one, so
    // playback wraps after the end marker.
    QVERIFY(samePoint(second.first(), first.first()));
    QVERIFY(samePoint(second.last(), first.last()));
    // Real signal in lead II, not a flat line.
    qint16 lo = 0, hi = 0;
    for (const EcgSamplePoint &p : first) {
        lo = qMin(lo, p.value[EcgSamplePoint::II]);
        hi = qMax(hi, p.value[EcgSamplePoint::II]);
    }
    QVERIFY(hi - lo > 500);        // more than 0.5 mV peak to peak
}

// A record's lead system is printed on its pages ("导联体系：…") beside its
// traces: it must be the system whose leads the record holds in its order.
void TstEcgDemo::deliveredRecordsNameTheirLeadSystem()
{
    QFETCH(int, leads);
    ecg_head_t *head = ecg_load(QFile::encodeName(demoPath(leads)).constData());
    QVERIFY(head);
    int count = 0;
    int system = -1;
    const bool read = ecg_get_int(head, ECG_NO_BASE_LEAD, &count) == 1
                      && ecg_get_int(head, ECG_NO_BASE_LEAD_SYSTEM, &system) == 1;
    // The head is freed before QVERIFY, which returns from the test on failure and would otherwise
    // leave it allocated.
    ecg_free(head);
    QVERIFY(read);
    QCOMPARE(count, leads);
    QStringList stored;
    for (int lead : UxEcgVocabulary::leadsOfLeadCount(leads))
        stored << QLatin1String(UxEcgVocabulary::leadRow(lead)->name);
    QCOMPARE(UxEcgVocabulary::leadNames(leads, system), stored);
}

void TstEcgDemo::leadPlacesOfTheRecords()
{
    EcgDemo demos[4];
    const int leads[4] = { 6, 12, 15, 18 };
    QVector<EcgSamplePoint> played[4];
    for (int i = 0; i < 4; ++i) {
        demos[i].loadFile(demoPath(leads[i]), 0);
        int calls = 0;
        played[i] = playLoop(demos[i], &calls);
    }
    const auto &six = played[0], &twelve = played[1], &fifteen = played[2], &eighteen = played[3];
    // Every 997th record is compared across the four records: 11 positions from 0 to 9970 in the
    // 10 000-record pass. This indexing assumes all four passes are 10 000 records long, as
    // playsDeliveredRecords checks.
    for (int s = 0; s < twelve.size(); s += 997) {
        for (int k = 0; k < 6; ++k)
            QCOMPARE(six[s].value[k], twelve[s].value[k]);
        // The 6-lead record fills only values 0 to 5, matching the 12-lead record there; values 6
        // to 17 stay 0.
        for (int k = 6; k < 18; ++k)
            QCOMPARE(six[s].value[k], qint16(0));
        // The 15- and 18-lead records carry the 12 standard leads in the same first 12 values.
        for (int k = 0; k < 12; ++k) {
            QCOMPARE(fifteen[s].value[k], twelve[s].value[k]);
            QCOMPARE(eighteen[s].value[k], twelve[s].value[k]);
        }
        // 15 leads: V3R-V5R play in values 12-14, values 15-17 stay 0.
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(fifteen[s].value[12 + k], eighteen[s].value[EcgSamplePoint::V3R + k]);
            QCOMPARE(fifteen[s].value[15 + k], qint16(0));
        }
    }
}

void TstEcgDemo::trailingPartialCallIsSkipped()
{
    // A record of 10 001 samples: 250 calls of 40, the last sample skipped.
    TempAppDir app;
    const QString path = app.filePath("odd.zelecg");
    QVERIFY(RecordBuilder::build(path));
    QVERIFY(rewrite(path, [](ecg_head_t *h) {
        int size = 0;
        const char *wave = static_cast<const char *>(ecg_getopt_sized(h, ECG_NO_WAVEFORM_DATA, &size));
        QByteArray longer(wave, size);
        // 26 bytes of 0x7f make the one extra sample, and the size tag is raised to match so the
        // player sees the longer block.
        longer.append(QByteArray(26, '\x7f'));
        ecg_setopt(h, ECG_NO_WAVEFORM_DATA, longer.constData(), longer.size());
        ecg_set_int(h, ECG_NO_WAVEFORM_SIZE, longer.size());
    }));
    EcgDemo demo;
    demo.loadFile(path, 0);
    int calls = 0;
    const QVector<EcgSamplePoint> played = playLoop(demo, &calls);
    QCOMPARE(calls, 250);
    // The filler pattern must not appear in the last played record.
    QVERIFY(played.last().value[0] != 0x7f7f);
}

void TstEcgDemo::refusedRecords_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("expectedType");
    QTest::addColumn<QString>("errorStart");

    // Each row gives how the file is spoiled, the type passed to loadFile, and the start of the
    // expected error text. In the last row the file has type 0 while 1 is asked for, shown as 1,0.
    QTest::newRow("empty path") << "empty" << 0 << QStringLiteral("心电文件名不能为空！");
    QTest::newRow("missing file") << "missing" << 0 << QStringLiteral("心电文件不存在！-- ");
    QTest::newRow("not a record") << "junk" << 0 << QStringLiteral("心电文件加载失败！-- ");
    QTest::newRow("no type tag") << "untyped" << 0 << QStringLiteral("心电文件加载失败！-- ");
    QTest::newRow("other type") << "record" << 1 << QStringLiteral("传入心电类型与文件中心电类型不一致！-- 1,0");
}

void TstEcgDemo::refusedRecords()
{
    QFETCH(QString, kind);
    QFETCH(int, expectedType);
    QFETCH(QString, errorStart);

    TempAppDir app;
    QString path = app.filePath("demo.zelecg");
    if (kind == QLatin1String("empty")) {
        path.clear();
    } else if (kind == QLatin1String("junk")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
    } else if (kind != QLatin1String("missing")) {
        QVERIFY(RecordBuilder::build(path));
        if (kind == QLatin1String("untyped"))
            QVERIFY(rewrite(path, [](ecg_head_t *h) { ecg_delopt(h, ECG_NO_BASE_TYPE); }));
    }
    EcgDemo demo;
    demo.loadFile(path, expectedType);
    QVERIFY(!demo.isLoaded());
    QVERIFY2(demo.errorText().startsWith(errorStart), qPrintable(demo.errorText()));
    EcgSamplePoint batch[40];
    // Asking twice shows that a refused load keeps answering NotLoaded and does not change state
    // after the first call.
    QCOMPARE(demo.getStdEcgData(batch, 40), int(EcgDemo::NotLoaded));
    QCOMPARE(demo.getStdEcgData(batch, 40), int(EcgDemo::NotLoaded));
}

void TstEcgDemo::unplayableRecords_data()
{
    QTest::addColumn<int>("tagToChange");

    QTest::newRow("no waveform") << int(ECG_NO_WAVEFORM_DATA);
    // The record still loads in each of these rows; only playback is affected.
    QTest::newRow("lead count 8") << int(ECG_NO_BASE_LEAD);
    QTest::newRow("size tag beyond the block") << int(ECG_NO_WAVEFORM_SIZE);
}

void TstEcgDemo::unplayableRecords()
{
    QFETCH(int, tagToChange);
    TempAppDir app;
    const QString path = app.filePath("demo.zelecg");
    QVERIFY(RecordBuilder::build(path));
    QVERIFY(rewrite(path, [&](ecg_head_t *h) {
        if (tagToChange == ECG_NO_WAVEFORM_DATA)
            ecg_delopt(h, ECG_NO_WAVEFORM_DATA);
        else if (tagToChange == ECG_NO_BASE_LEAD)
            ecg_set_int(h, ECG_NO_BASE_LEAD, 8);
        else
            ecg_set_int(h, ECG_NO_WAVEFORM_SIZE, 100 * 1000 * 1000);
    }));
    EcgDemo demo;
    demo.loadFile(path, 0);
    QVERIFY(demo.isLoaded());
    EcgSamplePoint batch[40];
    if (tagToChange == ECG_NO_WAVEFORM_SIZE) {
        // Only what the block holds is played: 10 s, never beyond.
        int calls = 0;
        playLoop(demo, &calls);
        QCOMPARE(calls, 250);
    } else {
        // With no waveform, or with a lead count of 8, every call is refused the same way, the
        // second as well as the first.
        QCOMPARE(demo.getStdEcgData(batch, 40), int(EcgDemo::BadArgumentOrWrap));
        QCOMPARE(demo.getStdEcgData(batch, 40), int(EcgDemo::BadArgumentOrWrap));
    }
}

void TstEcgDemo::arguments()
{
    EcgDemo demo;
    EcgSamplePoint batch[40];
    QCOMPARE(demo.getStdEcgData(batch, 40), int(EcgDemo::NotLoaded));
    demo.loadFile(demoPath(12), 0);
    // After a good load, a null buffer or a negative count is refused, while a count of 0 plays
    // nothing and returns 0.
    QCOMPARE(demo.getStdEcgData(nullptr, 40), int(EcgDemo::BadArgumentOrWrap));
    QCOMPARE(demo.getStdEcgData(batch, -1), int(EcgDemo::BadArgumentOrWrap));
    QCOMPARE(demo.getStdEcgData(batch, 0), 0);
    // Count 0 advanced nothing: the next call starts with the first sample.
    EcgDemo fresh;
    fresh.loadFile(demoPath(12), 0);
    EcgSamplePoint reference[1];
    // A separately loaded demo supplies the true first sample to compare with.
    QCOMPARE(fresh.getStdEcgData(reference, 1), 1);
    QCOMPARE(demo.getStdEcgData(batch, 1), 1);
    QVERIFY(samePoint(batch[0], reference[0]));
}

VELTRIN_TEST_GUILESS_MAIN(TstEcgDemo)
#include "tst_ecgdemo.moc"
