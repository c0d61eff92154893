#include "qrsdetect.h"

#include <QMap>
#include <QtTest>
#include "veltrintest.h"

#include <memory>

// The QRS detector, stage by stage with hand-computed values, then its
// decisions fed with chosen peaks (detectPeak) so that each rule is hit on
// the exact sample it speaks of.
class TstQrsDetector : public QObject
{
    Q_OBJECT

private slots:
    void filterStages_data();
    void filterStages();
    void integratorCap_data();
    void integratorCap();
    void peakFinder();
    void holdOff_data();
    void holdOff();
    void nothingWhileLearningThenDelay331();
    void decisions_data();
    void decisions();
    void searchBack();
    void relearnAfterEightFlatSeconds();
};

using Expected = QMap<int, int>;

namespace {

enum Stage { LowPass, HighPass, Derivative };

// Peaks for detectPeak: at each time a peak height; the raw signal carries an
// impulse 331 samples before each peak (so that the baseline check sees a
// rise and a fall close together) unless the peak's time is in steps, where a
// lasting step replaces it.
struct PeakFeed
{
    QMap<int, int> peaks;
    QSet<int> steps;
    QMap<int, int> results;   // time -> non-zero result

    void run(QrsDetector &d, int until)
    {
        QMap<int, int> raw;
        for (auto it = peaks.begin(); it != peaks.end(); ++it)
            raw[it.key() - 331] = steps.contains(it.key()) ? 2 : 1;
        int level = 0;
        for (int t = 0; t < until; ++t) {
            int x = level;
            const int kind = raw.value(t);
            if (kind == 1)
                x = level + 1000;
            else if (kind == 2)
                x = level = level + 1000;
            const int r = d.detectPeak(peaks.value(t), x);
            if (r)
                results[t] = r;
        }
    }
};

// Eight learning seconds with a peak of 1000 in each: QRS mean 1000,
// threshold 312.
PeakFeed learned()
{
    PeakFeed f;
    for (int s = 0; s < 8; ++s)
        f.peaks[500 + 1000 * s] = 1000;
    return f;
}

} // namespace

void TstQrsDetector::filterStages_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<QVector<int>>("input");   // the last value repeats
    QTest::addColumn<Expected>("expected");

    // Low-pass: the square of a 25-sample box, divided by 625. Impulse: the
    // triangle 1..25..1; step: its running sum (n+1)(n+2)/2 up to 325 at 24.
    QTest::newRow("low-pass impulse") << int(LowPass) << QVector<int>{625, 0}
        << QMap<int, int>{{0, 1}, {1, 2}, {24, 25}, {25, 24}, {48, 1}, {49, 0}, {60, 0}};
    QTest::newRow("low-pass step") << int(LowPass) << QVector<int>{625}
        << QMap<int, int>{{0, 1}, {1, 3}, {24, 325}, {47, 624}, {48, 625}, {200, 625}};
    // High-pass: the input 62 samples late minus the 125-sample mean.
    QTest::newRow("high-pass impulse") << int(HighPass) << QVector<int>{125, 0}
        << QMap<int, int>{{0, -1}, {61, -1}, {62, 124}, {63, -1}, {124, -1}, {125, 0}};
    QTest::newRow("high-pass step") << int(HighPass) << QVector<int>{125}
        << QMap<int, int>{{0, -1}, {61, -62}, {62, 62}, {124, 0}, {125, 0}, {300, 0}};
    QTest::newRow("derivative impulse") << int(Derivative) << QVector<int>{7, 0}
        << QMap<int, int>{{0, 7}, {1, 0}, {9, 0}, {10, -7}, {11, 0}};
    QTest::newRow("derivative step") << int(Derivative) << QVector<int>{7}
        << QMap<int, int>{{0, 7}, {9, 7}, {10, 0}};
}

void TstQrsDetector::filterStages()
{
    QFETCH(int, stage);
    QFETCH(QVector<int>, input);
    QFETCH(Expected, expected);

    auto d = std::make_unique<QrsDetector>();
    const int last = expected.lastKey();
    for (int n = 0; n <= last; ++n) {
        const int x = input.value(n, input.last());
        int y = 0;
        switch (stage) {
        case LowPass: y = d->lowPass(x); break;
        case HighPass: y = d->highPass(x); break;
        default: y = d->derivative(x); break;
        }
        if (expected.contains(n))
            QVERIFY2(y == expected[n], qPrintable(QStringLiteral("n %1: %2, expected %3")
                                                  .arg(n).arg(y).arg(expected[n])));
    }
}

void TstQrsDetector::integratorCap_data()
{
    QTest::addColumn<int>("sum");
    QTest::addColumn<int>("expected");
    QTest::newRow("2559999") << 2559999 << 31999;
    QTest::newRow("2560079 by truncation") << 2560079 << 32000;
    QTest::newRow("2560080 capped") << 2560080 << 32000;
    QTest::newRow("3200000 capped") << 3200000 << 32000;
}

void TstQrsDetector::integratorCap()
{
    QFETCH(int, sum);
    QFETCH(int, expected);
    auto d = std::make_unique<QrsDetector>();
    // 79 equal values and one that makes up the rest of the sum.
    const int each = sum / 80;
    int out = 0;
    for (int i = 0; i < 79; ++i)
        out = d->integrate(each);
    out = d->integrate(sum - 79 * each);
    QCOMPARE(out, expected);
    // The window slides: 80 zeros empty it.
    for (int i = 0; i < 80; ++i)
        out = d->integrate(0);
    QCOMPARE(out, 0);
}

void TstQrsDetector::peakFinder()
{
    auto d = std::make_unique<QrsDetector>();
    // Rise to 100, fall: released on the first value below half the maximum.
    QVector<int> found;
    const QVector<int> wave{10, 20, 50, 100, 90, 70, 51, 50, 49, 0};
    for (int v : wave)
        found << d->peak(v);
    QCOMPARE(found, (QVector<int>{0, 0, 0, 0, 0, 0, 0, 0, 100, 0}));

    // A plateau: released after more than 95 samples since the maximum.
    auto p = std::make_unique<QrsDetector>();
    QCOMPARE(p->peak(100), 0);   // maximum at sample 0
    int at = -1;
    for (int t = 1; t < 200 && at < 0; ++t)
        if (p->peak(100) == 100)
            at = t;
    QCOMPARE(at, 95);
}

void TstQrsDetector::holdOff_data()
{
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("when");
    QTest::addColumn<int>("passed");
    QTest::newRow("first larger: first, 160 after the first") << 400 << 160 << 500;
    QTest::newRow("second larger: second, 160 after the second") << 600 << 260 << 600;
    QTest::newRow("equal: first") << 500 << 160 << 500;
}

void TstQrsDetector::holdOff()
{
    QFETCH(int, second);
    QFETCH(int, when);
    QFETCH(int, passed);
    auto d = std::make_unique<QrsDetector>();
    QMap<int, int> out;
    for (int t = 0; t < 600; ++t) {
        const int p = t == 0 ? 500 : t == 100 ? second : 0;
        if (const int n = d->holdOff(p))
            out[t] = n;
    }
    QCOMPARE(out, (QMap<int, int>{{when, passed}}));
}

// A crafted train through the whole detector: a 2 mV triangle, 40 ms wide,
// every 800 ms.
void TstQrsDetector::nothingWhileLearningThenDelay331()
{
    auto d = std::make_unique<QrsDetector>();
    QVector<int> detections;
    for (int t = 0; t < 20000; ++t) {
        const int phase = t % 800;
        const int x = phase < 20 ? phase * 100 : phase < 40 ? (40 - phase) * 100 : 0;
        const int r = d->qrsDetect(x);
        if (r) {
            QCOMPARE(r, 331);
            detections << t - r;
        }
    }
    QCOMPARE(d->learningPeriods(), 8);
    QVERIFY(!detections.isEmpty());
    QVERIFY(detections.first() + 331 >= 8000);
    // Every complex from the first one found on is detected, each at the same
    // place relative to its triangle.
    const int first = detections.first();
    QCOMPARE(detections.size(), (20000 - 331 - first) / 800 + 1);
    for (int i = 0; i < detections.size(); ++i)
        QCOMPARE(detections[i], first + 800 * i);
    QVERIFY(first % 800 < 60);
}

void TstQrsDetector::decisions_data()
{
    QTest::addColumn<int>("after");    // samples after the QRS at 8500
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("step");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("noiseMean");

    // T-wave rule: below 0.627 x 1000 within 360 samples (counter 380) is noise.
    QTest::newRow("counter 380, 500: noise") << 300 << 500 << false << 0 << 62;
    QTest::newRow("counter 480, 500: QRS") << 400 << 500 << false << 331 << 0;
    QTest::newRow("counter 380, 700: QRS") << 300 << 700 << false << 331 << 0;
    QTest::newRow("below threshold: noise") << 1000 << 300 << false << 0 << 37;
    // A step in the raw signal has no fall: a baseline shift, neither QRS nor noise.
    QTest::newRow("baseline shift rejected") << 1000 << 1000 << true << 0 << 0;
    QTest::newRow("same peak with a fall: QRS") << 1000 << 1000 << false << 331 << 0;
}

void TstQrsDetector::decisions()
{
    QFETCH(int, after);
    QFETCH(int, height);
    QFETCH(bool, step);
    QFETCH(int, result);
    QFETCH(int, noiseMean);

    auto d = std::make_unique<QrsDetector>();
    PeakFeed f = learned();
    f.peaks[8500] = 1000;
    f.peaks[8500 + after] = height;
    if (step)
        f.steps << 8500 + after;
    f.run(*d, 8500 + after + 1);
    QCOMPARE(f.results.value(8500), 331);
    QCOMPARE(f.results.value(8500 + after), result);
    QCOMPARE(d->noiseMean(), noiseMean);
    if (!result && !step)
        QCOMPARE(d->threshold(), noiseMean + int((1000 - noiseMean) * 0.3125));
}

void TstQrsDetector::searchBack()
{
    auto d = std::make_unique<QrsDetector>();
    PeakFeed f = learned();
    f.peaks[8500] = 1000;
    f.peaks[9100] = 200;   // below the threshold, above half of it
    f.run(*d, 12000);
    // Noise mean 200 / 8; the QRS list now 200 and seven of 1000 (mean 900).
    QCOMPARE(d->noiseMean(), 25);
    QCOMPARE(d->threshold(), 25 + int((900 - 25) * 0.3125));
    // RR mean 1000: the limit is 1000 + 8000 / 16 + 80 = 1580, passed at
    // counter 1581 (1501 samples after the QRS). The peak lay 901 samples
    // before: result 901 + 80 + 251.
    QCOMPARE(f.results, (QMap<int, int>{{8500, 331}, {10001, 1232}}));
    QCOMPARE(d->rrIntervals()[0], 600);
    QCOMPARE(d->qrsPeaks()[0], 200);
}

void TstQrsDetector::relearnAfterEightFlatSeconds()
{
    auto d = std::make_unique<QrsDetector>();
    PeakFeed f = learned();
    f.peaks[8500] = 1000;
    f.run(*d, 8500 + 7999);
    QCOMPARE(d->threshold(), 312);
    // Sample 16499 ends the eighth second after the QRS. The QRS's own peak
    // is the first second's maximum (the second starts on its sample), so the
    // re-seeded list is 1000 and seven zeros.
    QCOMPARE(d->detectPeak(0, 0), 0);
    QCOMPARE(d->qrsMean(), 125);
    QCOMPARE(d->noiseMean(), 0);
    QCOMPARE(d->threshold(), 39);
    QCOMPARE(d->searchBackLimit(), 1650);
    // Eight more flat seconds: all maxima zero, threshold 0.
    for (int t = 0; t < 7999; ++t)
        d->detectPeak(0, 0);
    QCOMPARE(d->threshold(), 39);
    d->detectPeak(0, 0);
    QCOMPARE(d->threshold(), 0);
    QCOMPARE(d->qrsMean(), 0);
}

VELTRIN_TEST_APPLESS_MAIN(TstQrsDetector)
#include "tst_qrsdetect.moc"
