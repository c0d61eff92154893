// The suggested display gain: fit values, hysteresis and the layout row heights.
#include <QtTest>
#include "veltrintest.h"

#include "get_suggested_gain.h"
#include "vecg_save_process.h"

#include "recordbuilder.h"
#include "stdoutcapture.h"
#include "tempappdir.h"

namespace {

// Two sample points whose limb span (position 0) and chest span (position 6)
// are as given; every other position is flat (span 1).
QVector<qint16> spans(int limb, int chest)
{
    QVector<qint16> f(2 * 19, 0);
    f[0] = qint16(-limb / 2);
    f[19 + 0] = qint16(limb - limb / 2);
    f[6] = qint16(-chest / 2);
    f[19 + 6] = qint16(chest - chest / 2);
    return f;
}

// With rows of 168 mm every fit used below is 168000 / a whole span.
const int kRowMm = 168;

QString gain(double limbFit, double chestFit)
{
    const QVector<qint16> f = spans(int(kRowMm * 1000 / limbFit), int(kRowMm * 1000 / chestFit));
    return QString::fromLatin1(get_suggested_gain(f.constData(), 2, kRowMm));
}

} // namespace

class TstSuggestedGain : public QObject
{
    Q_OBJECT

private slots:
    void init() { get_suggested_gain_reset(); }
    void flatSignal();
    void thresholds_data();
    void thresholds();
    void emptyInput();
    void rowHeights_data();
    void rowHeights();
    void fromRecord();
    void recordRejected_data();
    void recordRejected();
};

void TstSuggestedGain::flatSignal()
{
    // Every span is 1 (the maximum starts one above the minimum): 20 mm rows give 20000.
    const QVector<qint16> flat(100 * 19, 321);
    QCOMPARE(QByteArray(get_suggested_gain(flat.constData(), 100, 20)), QByteArray("40,40"));
    get_suggested_gain_reset();
    QCOMPARE(QByteArray(get_suggested_gain(flat.constData(), 1, 20)), QByteArray("40,40"));
}

void TstSuggestedGain::thresholds_data()
{
    QTest::addColumn<double>("previousFit");   // fit of a call before, 0 for none (start value 10)
    QTest::addColumn<double>("fit");
    QTest::addColumn<QString>("expected");
    QTest::newRow("7.5 falling from 10") << 0.0 << 7.5 << "10";
    QTest::newRow("7.5 rising from 5") << 5.0 << 7.5 << "5";
    QTest::newRow("16 rising") << 0.0 << 16.0 << "20";
    QTest::newRow("16 falling") << 20.0 << 16.0 << "20";
    QTest::newRow("14 rising") << 0.0 << 14.0 << "10";
    QTest::newRow("14 falling") << 20.0 << 14.0 << "20";
    QTest::newRow("3.75 falling") << 0.0 << 3.75 << "5";
    QTest::newRow("3.75 rising") << 3.0 << 3.75 << "2.5";
    QTest::newRow("equal counts as rising") << 32.0 << 32.0 << "40";
    QTest::newRow("24 falling") << 40.0 << 24.0 << "20";
    QTest::newRow("28 falling") << 40.0 << 28.0 << "40";
}

void TstSuggestedGain::thresholds()
{
    QFETCH(double, previousFit);
    QFETCH(double, fit);
    QFETCH(QString, expected);
    if (previousFit > 0)
        gain(previousFit, previousFit);
    // The chest group follows the same rules, on its own previous value.
    QCOMPARE(gain(fit, fit), expected + QLatin1Char(',') + expected);
}

void TstSuggestedGain::emptyInput()
{
    QCOMPARE(QByteArray(get_suggested_gain(nullptr, 10, 20)), QByteArray("10,10"));
    const QVector<qint16> f = spans(100, 100);
    QCOMPARE(QByteArray(get_suggested_gain(f.constData(), 0, 20)), QByteArray("10,10"));
    QCOMPARE(QByteArray(get_default_gain()), QByteArray("10,10"));
}

void TstSuggestedGain::rowHeights_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("mm");
    const struct { const char *name; int mm; } rows[] = {
        { "3x4", 45 }, { "3x4+1", 33 }, { "3x4+3", 22 }, { "6x2", 22 }, { "6x2+1", 19 }, { "6x2+3", 21 },
        { "12x1", 15 }, { "6x3", 22 }, { "6x3+1", 19 }, { "9x2", 15 }, { "9x2+1", 19 }, { "5x3", 27 },
        { "5x3+1", 31 }, { "6x1", 18 }, { "6*2", 18 }, { "", 18 },
    };
    for (const auto &r : rows)
        QTest::newRow(r.name[0] ? r.name : "empty") << QString::fromLatin1(r.name) << r.mm;
}

void TstSuggestedGain::rowHeights()
{
    QFETCH(QString, layout);
    QFETCH(int, mm);
    int got = 0;
    const QByteArray printed = captureStdout([&] { got = get_waveform_ratio_mm(layout.toLatin1().constData()); });
    QCOMPARE(got, mm);
    // Only a name outside the table is reported.
    const QByteArray message = "异常 layout:(" + layout.toLatin1() + ") 未匹配上，请找出异常原因！";
    QCOMPARE(printed.contains(message), mm == 18);
}

void TstSuggestedGain::fromRecord()
{
    TempAppDir dir;
    for (int leads : { 12, 15, 18 }) {
        TestRecordOptions options;
        options.leads = leads;
        options.seconds = 2;
        options.layout = "6x2";
        const QString path = dir.filePath(QStringLiteral("g%1.zelecg").arg(leads));
        QVERIFY(RecordBuilder::build(path, options));
        ecg_head_t *h = ecg_load(QFile::encodeName(path).constData());
        QVERIFY(h);

        // The record's suggestion equals that of its sample points spread
        // into 19-value frames (12 and 15 leads) or taken whole (18 leads,
        // where the state moves twice).
        get_suggested_gain_reset();
        const QByteArray fromFile = get_suggested_gain_ecg(h);
        get_suggested_gain_reset();
        const QVector<qint16> packed = RecordBuilder::packedWaveform(leads, 2);
        QVector<qint16> frames(2000 * 19, 0);
        for (int s = 0; s < 2000; ++s) {
            for (int k = 0; k < leads; ++k)
                frames[s * 19 + k] = packed[s * (leads + 1) + k];
            frames[s * 19 + 18] = packed[s * (leads + 1) + leads];
        }
        if (leads == 18)
            get_suggested_gain(frames.constData(), 2000, 22);
        QCOMPARE(fromFile, QByteArray(get_suggested_gain(frames.constData(), 2000, 22)));

        // Without its layout the record gives the default.
        ecg_delopt(h, ECG_NO_BASE_LAYOUT);
        QCOMPARE(QByteArray(get_suggested_gain_ecg(h)), QByteArray("10,10"));
        ecg_free(h);
    }
    QCOMPARE(QByteArray(get_suggested_gain_ecg(nullptr)), QByteArray("10,10"));
}

void TstSuggestedGain::recordRejected_data()
{
    // What is done to a sound 2 s record of 12 leads, and the message that follows.
    QTest::addColumn<int>("leads");
    QTest::addColumn<QList<int>>("removed");
    QTest::addColumn<int>("secondMs");   // 0: as written
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("no duration") << 12 << QList<int>{ ECG_NO_BASE_SECOND } << 0
                                 << QByteArray("读取--ECG_NO_BASE_SECOND 失败");
    QTest::newRow("no waveform") << 12 << QList<int>{ ECG_NO_WAVEFORM_DATA } << 0
                                 << QByteArray("读取--ECG_NO_WAVEFORM_DATA 失败");
    QTest::newRow("no waveform size") << 12 << QList<int>{ ECG_NO_WAVEFORM_SIZE } << 0
                                      << QByteArray("读取--ECG_NO_WAVEFORM_DATA 失败");
    QTest::newRow("no lead count") << 12 << QList<int>{ ECG_NO_BASE_LEAD } << 0
                                   << QByteArray("读取--ECG_NO_BASE_LEAD 失败");
    QTest::newRow("no layout") << 12 << QList<int>{ ECG_NO_BASE_LAYOUT } << 0
                               << QByteArray("读取--ECG_NO_BASE_LAYOUT 失败");
    // The checks run in the order duration, waveform, lead count, layout.
    QTest::newRow("layout and duration missing") << 12 << QList<int>{ ECG_NO_BASE_LAYOUT, ECG_NO_BASE_SECOND } << 0
                                                 << QByteArray("读取--ECG_NO_BASE_SECOND 失败");
    QTest::newRow("lead count and waveform missing") << 12 << QList<int>{ ECG_NO_BASE_LEAD, ECG_NO_WAVEFORM_SIZE } << 0
                                                     << QByteArray("读取--ECG_NO_WAVEFORM_DATA 失败");
    QTest::newRow("duration disagrees") << 12 << QList<int>{} << 1999
                                        << QByteArray("文件中计算的采集组个数与时间不匹配，请联系Pomtaro --- second_ms:(1999) element_count(2000)");
    QTest::newRow("6 leads") << 6 << QList<int>{} << 0
                             << QByteArray("不太可能到此处，请联系Pomtaro --- lead_count:(6)");
}

void TstSuggestedGain::recordRejected()
{
    QFETCH(int, leads);
    QFETCH(QList<int>, removed);
    QFETCH(int, secondMs);
    QFETCH(QByteArray, message);
    TempAppDir dir;
    TestRecordOptions options;
    options.leads = leads;
    options.seconds = 2;
    const QString path = dir.filePath(QStringLiteral("bad.zelecg"));
    QVERIFY(RecordBuilder::build(path, options));
    ecg_head_t *h = ecg_load(QFile::encodeName(path).constData());
    QVERIFY(h);
    for (int tag : removed)
        ecg_delopt(h, tag);
    if (secondMs)
        ecg_set_int(h, ECG_NO_BASE_SECOND, secondMs);

    // A previous suggestion from a tiny span leaves a stored fit of 16800,
    // which the failure must not touch.
    const QVector<qint16> quiet = spans(10, 10);
    get_suggested_gain(quiet.constData(), 2, kRowMm);
    QByteArray result;
    const QByteArray printed = captureStdout([&] { result = get_suggested_gain_ecg(h); });
    ecg_free(h);
    QCOMPARE(result, QByteArray("10,10"));
    QVERIFY2(printed.contains("Func:[get_suggested_gain_ecg]"), printed.constData());
    QVERIFY2(printed.contains(message), printed.constData());
    // Falling from 16800, a fit of 14 gives "20"; had the failure put the
    // stored fit back to 10, 14 would count as rising and give "10".
    QCOMPARE(gain(14.0, 14.0), QStringLiteral("20,20"));
}

VELTRIN_TEST_GUILESS_MAIN(TstSuggestedGain)
#include "tst_suggestedgain.moc"
