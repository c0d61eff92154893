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
    void queue_data();
    void queue();
    void windowBeyondTheRing();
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

// Detections handed to the queue: on call number `call` (1-based) the
// detector reports `delay`.
struct Detection
{
    int call;
    int delay;
};

// What the stand-in classifier answers, in call order.
struct Verdict
{
    int cls;
    int match;
    int fid;
};

// A beat leaving the queue: on which call, with which queue delay, and what
// the caller gets back.
struct Report
{
    int call;
    int delay;
    int result;
    int type;
    int match;
    int rr;
};

} // namespace

Q_DECLARE_METATYPE(QVector<Detection>)
Q_DECLARE_METATYPE(QVector<Verdict>)
Q_DECLARE_METATYPE(QVector<Report>)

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

void TstBeatDetector::queue_data()
{
    QTest::addColumn<QVector<Detection>>("detections");
    QTest::addColumn<QVector<Verdict>>("verdicts");
    QTest::addColumn<QVector<Report>>("reports");
    QTest::addColumn<bool>("overflow");
    QTest::addColumn<int>("sign");

    // The sample of call n is sign x n, so every window point tells which
    // samples were averaged into it.
    //
    // A detection with delay d on call c has queue entry d + (n - c) on call
    // n and leaves the queue on call c + 600 - d. rr = RR counter - D, the
    // counter being the call number until the first beat sets it to D.
    QTest::newRow("first beat: 13, match 0, unadjusted, rr given")
        << QVector<Detection>{{1000, 331}} << QVector<Verdict>{}
        << QVector<Report>{{1269, 600, 600, 13, 0, 1269 - 600}} << false << 1;

    // Both entries reach 600 on call 1269 (R waves on the same sample); one
    // beat per call, so the second leaves on call 1270 with 601. Its rr is
    // 601 - 601.
    QTest::newRow("two ready at once")
        << QVector<Detection>{{1000, 331}, {1100, 431}} << QVector<Verdict>{{1, 3, 0}}
        << QVector<Report>{{1269, 600, 600, 13, 0, 669}, {1270, 601, 601, 1, 3, 0}} << false << -1;

    // Nine pending (all below 600 when the ninth arrives) are all reported,
    // ten apart.
    {
        QVector<Detection> dets;
        QVector<Verdict> verdicts;
        QVector<Report> reports{{1500, 600, 600, 13, 0, 900}};
        for (int k = 0; k < 9; ++k)
            dets.append({1000 + 10 * k, 100});
        for (int k = 1; k < 9; ++k) {
            verdicts.append({1, k % 8, 0});
            reports.append({1500 + 10 * k, 600, 600, 1, k % 8, 10});
        }
        QTest::newRow("nine pending") << dets << verdicts << reports << false << 1;
    }

    // The tenth pending detection empties the queue: none of the ten is ever
    // reported, and the next detection is still the first beat, its rr
    // running from the start.
    {
        QVector<Detection> dets;
        for (int k = 0; k < 10; ++k)
            dets.append({1000 + 10 * k, 100});
        dets.append({2000, 331});
        QTest::newRow("ten pending dropped")
            << dets << QVector<Verdict>{} << QVector<Report>{{2269, 600, 600, 13, 0, 2269 - 600}}
            << true << 1;
    }

    // A rejected detection (class 100) returns 0 though type and match are
    // written, and its 800 joins the next beat's interval.
    QTest::newRow("class 100 joins its rr to the next")
        << QVector<Detection>{{1000, 331}, {1800, 331}, {2600, 331}}
        << QVector<Verdict>{{100, 4, 7}, {1, 2, 0}}
        << QVector<Report>{{1269, 600, 600, 13, 0, 669},
                           {2069, 600, 0, 100, 4, 800},
                           {2869, 600, 600, 1, 2, 1600}}
        << false << 1;

    // The adjustment is 2 x fid samples, at most 80 either way.
    const struct
    {
        const char *name;
        int fid;
        int result;
    } clamps[] = {
        {"fid 41: clamped to D - 80", 41, 520},  {"fid 40: D - 80", 40, 520},
        {"fid 7: D - 14", 7, 586},               {"fid 0: D", 0, 600},
        {"fid -7: D + 14", -7, 614},             {"fid -40: D + 80", -40, 680},
        {"fid -41: clamped to D + 80", -41, 680}, {"fid 300: clamped to D - 80", 300, 520},
    };
    for (const auto &c : clamps)
        QTest::newRow(c.name) << QVector<Detection>{{1000, 331}, {1800, 331}}
                              << QVector<Verdict>{{5, 6, c.fid}}
                              << QVector<Report>{{1269, 600, 600, 13, 0, 669},
                                                 {2069, 600, c.result, 5, 6, 800}}
                              << false << 1;
}

void TstBeatDetector::queue()
{
    QFETCH(QVector<Detection>, detections);
    QFETCH(QVector<Verdict>, verdicts);
    QFETCH(QVector<Report>, reports);
    QFETCH(bool, overflow);
    QFETCH(int, sign);

    auto d = std::make_unique<BeatDetector>();
    int call = 0;
    QVector<int> classifiedRRs;
    int verdictIndex = 0;
    BeatDetector::Stages stages;
    stages.detect = [&](int) {
        for (const Detection &x : detections)
            if (x.call == call)
                return x.delay;
        return 0;
    };
    stages.classify = [&](int *, int rr, int, int *match, int *fid) {
        classifiedRRs << rr;
        if (verdictIndex >= verdicts.size())
            return -1;   // an unexpected classification shows in the reports
        const Verdict v = verdicts[verdictIndex++];
        *match = v.match;
        *fid = v.fid;
        return v.cls;
    };
    d->setStages(stages);
    if (overflow)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("BeatQueCount = 10$")));

    const int lastCall = detections.last().call + 1200;
    int next = 0;
    for (call = 1; call <= lastCall; ++call) {
        int type = -1, match = -1, rr = -1;
        const int result = d->process(sign * call, &type, &match, &rr);
        if (type == -1) {
            QCOMPARE(result, 0);
            QCOMPARE(rr, -1);
            continue;
        }
        QVERIFY2(next < reports.size(), qPrintable(QStringLiteral("unexpected beat on call %1").arg(call)));
        const Report &e = reports[next++];
        QCOMPARE(call, e.call);
        QCOMPARE(result, e.result);
        QCOMPARE(type, e.type);
        QCOMPARE(match, e.match);
        QCOMPARE(rr, e.rr);
        // Window point i averages the samples of calls m and m + 1, m =
        // call - D - 399 + 2i (the window starts D + 400 before the next
        // write position); the mean of -m and -(m + 1) floors to -m - 1.
        for (int i : {0, 200, 499}) {
            const int m = call - e.delay - 399 + 2 * i;
            if (m > call - 1000)
                QCOMPARE(d->beatWindow()[i], sign > 0 ? m : -m - 1);
        }
        // A delay above 600 needs one sample more than the ring keeps: its
        // slot already holds this call's sample, so point 0 averages the
        // newest and the oldest sample.
        if (e.delay == 601)
            QCOMPARE(d->beatWindow()[0], (sign * call + sign * (call - 999)) >> 1);
    }
    QCOMPARE(next, reports.size());
    QCOMPARE(verdictIndex, verdicts.size());
    QVector<int> expectedRRs;
    for (int i = 1; i < reports.size(); ++i)
        expectedRRs << reports[i].rr;
    QCOMPARE(classifiedRRs, expectedRRs);
    QCOMPARE(d->queueCount(), 0);
}

void TstBeatDetector::windowBeyondTheRing()
{
    // A delay of 800 on call 100 is ready at once, but the ring holds only
    // 100 samples: the window start 100 - 800 - 400 + 1000 = -100 is logged
    // and the window taken from ring position 0 (samples 1, 2, ... of calls
    // 1, 2, ..., zeros after the 100th).
    auto d = std::make_unique<BeatDetector>();
    int call = 0;
    BeatDetector::Stages stages;
    stages.detect = [&](int) { return call == 100 ? 800 : 0; };
    d->setStages(stages);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("===>j = -100$")));
    for (call = 1; call <= 100; ++call) {
        int type = -1, match = -1, rr = 0;
        const int result = d->process(call, &type, &match, &rr);
        if (call < 100) {
            QCOMPARE(result, 0);
            continue;
        }
        QCOMPARE(result, 800);
        QCOMPARE(type, 13);
        QCOMPARE(rr, 100 - 800);
    }
    QCOMPARE(d->beatWindow()[0], (1 + 2) >> 1);
    QCOMPARE(d->beatWindow()[49], (99 + 100) >> 1);
    QCOMPARE(d->beatWindow()[50], 0);
    QCOMPARE(d->beatWindow()[200], 0);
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
