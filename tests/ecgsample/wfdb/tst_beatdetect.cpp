#include "bdac.h"
#include "beatdetectfuzz.h"
#include "ecghr.h"
#include "mitscore.h"
#include "testdata.h"

#include <QDir>
#include <QtTest>
#include "veltrintest.h"

#include <memory>
#include <random>
#include <vector>

// The detector and classifier as the heart rate drives them: the beat queue
// on a crafted train, degenerate streams, the kept fuzz inputs and a coarse
// floor on the real excerpts.
class TstBeatDetector : public QObject
{
    Q_OBJECT

private slots:
    void queueOnCraftedTrain();
    void degenerate_data();
    void degenerate();
    void fuzzCorpus();
    void realExcerpts_data();
    void realExcerpts();
};

namespace {

// A 2 mV triangle, 40 ms wide, every period samples.
int trainSample(int t, int period)
{
    const int p = t % period;
    return p < 20 ? p * 100 : p < 40 ? (40 - p) * 100 : 0;
}

using Stream = std::vector<std::int16_t>;

Stream makeStream(const QString &kind, int seconds)
{
    const int n = seconds * 1000;
    Stream s(n, 0);
    std::mt19937 rng(47);
    for (int t = 0; t < n; ++t) {
        int v = 0;
        if (kind == "zero")
            v = 0;
        else if (kind == "max")
            v = 32767;
        else if (kind == "min")
            v = -32768;
        else if (kind == "alternate")
            v = t % 2 ? 32767 : -32768;
        else if (kind == "square 1 s")
            v = (t / 500) % 2 ? 32767 : -32768;
        else if (kind == "square 40 ms")
            v = (t / 20) % 2 ? 32767 : -32768;
        else if (kind == "steps")
            v = ((t / 2000) % 3 - 1) * 20000;
        else if (kind == "lone spikes")
            v = t % 3700 == 1000 ? 32767 : 0;
        else if (kind == "impulses 100 ms")
            v = t % 100 == 0 ? 32767 : 0;
        else if (kind == "beat every 6 s")
            v = trainSample(t, 6000);
        else if (kind == "white noise")
            v = int(rng() % 65536) - 32768;
        else if (kind == "beats then silence")
            v = t < n - 30000 ? trainSample(t, 800) : 0;
        s[t] = std::int16_t(v);
    }
    return s;
}

} // namespace

void TstBeatDetector::queueOnCraftedTrain()
{
    auto d = std::make_unique<BeatDetector>();
    int detectedAt = -1, queuedDelay = 0, firstReport = -1;
    QVector<int> results, rrs;
    for (int t = 0; t < 30000; ++t) {
        const int before = d->queueCount();
        int type = -1, match = -1, rr = -1;
        const int r = d->process(trainSample(t, 800), &type, &match, &rr);
        if (detectedAt < 0 && d->queueCount() > before) {
            detectedAt = t;
            queuedDelay = d->queue()[d->queueCount() - 1];
        }
        if (r == 0) {
            QCOMPARE(type, -1);   // written only when a beat leaves the queue
            continue;
        }
        if (firstReport < 0) {
            firstReport = t;
            // The first beat: class 13, match 0, its queue delay unadjusted,
            // its rr given all the same.
            QCOMPARE(type, 13);
            QCOMPARE(match, 0);
            QCOMPARE(r, 600);
            QVERIFY(rr > 0);
            QCOMPARE(d->recentRRs()[0], 0);
        } else {
            QVERIFY2(r >= 520 && r <= 680, qPrintable(QString::number(r)));
            QVERIFY(type == 1 || type == 5 || type == 13);
            QVERIFY(match >= 0 && match <= 8);
            rrs << rr;
        }
        results << t - r;
    }
    // A detection with delay 331 becomes ready 269 samples later.
    QCOMPARE(queuedDelay, 331);
    QCOMPARE(firstReport, detectedAt + 269);
    QVERIFY(results.size() >= 25);
    for (int i = 1; i < rrs.size(); ++i)
        QCOMPARE(rrs[i], 800);
    QCOMPARE(d->recentRRs()[0], 800);
    // The train is regular and alike: after the learning beats all normal.
    int type = 0, match = 0;
    int last = 0;
    for (int t = 30000; t < 32000; ++t)
        if (d->process(trainSample(t, 800), &type, &match))
            last = type;
    QCOMPARE(last, 1);
}

void TstBeatDetector::degenerate_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("seconds");
    for (const char *k : {"zero", "max", "min", "alternate", "square 1 s", "square 40 ms", "steps",
                          "lone spikes", "impulses 100 ms", "beat every 6 s", "white noise"})
        QTest::newRow(k) << QString::fromLatin1(k) << 120;
    QTest::newRow("beats then silence") << QStringLiteral("beats then silence") << 90;
}

void TstBeatDetector::degenerate()
{
    QFETCH(QString, kind);
    QFETCH(int, seconds);
    const Stream s = makeStream(kind, seconds);
    const BeatDetectFuzz::Summary r = BeatDetectFuzz::runSamples(s.data(), s.size());
    QVERIFY2(r.violation.isEmpty(), qPrintable(r.violation));
    if (kind == "beats then silence")
        QVERIFY(r.beats > 50);
    if (kind == "zero" || kind == "max" || kind == "min")
        QCOMPARE(r.beats, 0);
}

void TstBeatDetector::fuzzCorpus()
{
    const QDir dir(testDataPath(QStringLiteral("fuzz-beat")));
    const QStringList files = dir.entryList(QDir::Files);
    QVERIFY(!files.isEmpty());
    for (const QString &f : files) {
        QFile file(dir.filePath(f));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        std::vector<std::int16_t> samples(bytes.size() / 2);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = std::int16_t(uchar(bytes[int(2 * i)]) | (uchar(bytes[int(2 * i + 1)]) << 8));
        const BeatDetectFuzz::Summary r = BeatDetectFuzz::runSamples(samples.data(), samples.size());
        QVERIFY2(r.violation.isEmpty(), qPrintable(f + ": " + r.violation));
    }
}

void TstBeatDetector::realExcerpts_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<double>("floor");
    // Coarse floors far below the measured figures (see the closing note of
    // the detector): they catch a broken chain, not a changed figure.
    QTest::newRow("100") << QStringLiteral("100") << 90.0;
    QTest::newRow("105") << QStringLiteral("105") << 70.0;
}

void TstBeatDetector::realExcerpts()
{
    QFETCH(QString, record);
    QFETCH(double, floor);
    const MitRecord m = loadMit(record);
    auto d = std::make_unique<BeatDetector>();
    QVector<int> found;
    for (int i = 0; i < m.lead.size(); ++i) {
        int type = 0, match = 0;
        if (const int r = d->process(m.lead[i], &type, &match))
            if (i - r >= 10000)
                found << i - r;
    }
    QVector<int> reference;
    for (int b : m.beats)
        if (b >= 10000)
            reference << b;
    const Score s = match(reference, found);
    qInfo("MIT-BIH %s excerpt: %d reference, %d detected, Se %.1f %%, +P %.1f %%", qPrintable(record),
          s.reference, s.detected, s.sensitivity(), s.predictivity());
    QVERIFY(s.sensitivity() > floor);
    QVERIFY(s.predictivity() > floor);
}

VELTRIN_TEST_APPLESS_MAIN(TstBeatDetector)
#include "tst_beatdetect.moc"
