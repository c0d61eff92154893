// The streaming heart-rate detector: its filter chain and decision on
// crafted inputs, and the rate keeper's rules.
#include <QtTest>

#include "anasystest.h"

extern "C" {
#include "realtime_hr.h"
}

using namespace anatest;

class TstRealtimeHr : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void filterChain_data();
    void filterChain();
    void peakAndHold_data();
    void peakAndHold();
    void decision();
    void resetKeepsHoldAndThresholds();
    void rateRules_data();
    void rateRules();
    void fastDetectionKeepsRate();
    void giveUpAfterSilence();
    void restartForgetsRate();
    void overdueBeat();
    void outOfRangeSample();
    void nullBeatFlag();
};

void TstRealtimeHr::init()
{
    rt_hr_reset_all();
}

void TstRealtimeHr::filterChain_data()
{
    QTest::addColumn<int>("impulse");
    QTest::addColumn<int>("from");               // first sample checked
    QTest::addColumn<QVector<int>>("expected");  // window outputs from there

    // Impulse 3200: the second low-pass gives 100 x (1 2 3 4 5 4 3 2 1); the
    // high-pass passes it 16 samples late, less its 32-sample mean (78 once
    // the whole pulse is in the ring). The derivative of that, limited and
    // quartered, fills the 16-sample window: hand-worked sums 47, 59, 89,
    // 136, 193 at samples 15 to 19, divided by 4.
    QTest::newRow("impulse") << 3200 << 15 << QVector<int>{ 11, 14, 22, 34, 48 };

    // Impulse 32000: from sample 17 the derivative exceeds 1023, and each
    // such sample enters the window as 1023 itself (not quartered): the
    // output climbs by about 1023 / 4 per sample.
    QTest::newRow("large derivative enters whole") << 32000 << 16
                                                   << QVector<int>{ 151, 404, 652, 896, 1135, 1370 };
}

void TstRealtimeHr::filterChain()
{
    QFETCH(int, impulse);
    QFETCH(int, from);
    QFETCH(QVector<int>, expected);
    QVector<int> out;
    for (int n = 0; n < from + expected.size(); ++n)
        out << rt_qrs_filter(n == 0 ? impulse : 0);
    QCOMPARE(out.mid(from), expected);
}

// Peak detector and hold, seen in the learning phase: the first released
// peak becomes the learning block's largest peak.
void TstRealtimeHr::peakAndHold_data()
{
    QTest::addColumn<QVector<int>>("input");     // window outputs
    QTest::addColumn<int>("releasedAt");
    QTest::addColumn<int>("released");

    // A plateau never falls below half its height: the maximum (sample 10)
    // is reported when its counter exceeds 19 (sample 29), and released 40
    // samples later.
    QVector<int> plateau(160, 0);
    for (int i = 10; i < plateau.size(); ++i)
        plateau[i] = 50;
    QTest::newRow("plateau times out") << plateau << 69 << 50;

    // Pulses 1/5 h .. h .. 2/5 h are reported at their last sample (+7).
    const int shape[] = { 1, 2, 3, 4, 5, 4, 3, 2 };
    auto twoPulses = [&shape](int first, int second) {
        QVector<int> p(200, 0);
        for (int k = 0; k < 8; ++k) {
            p[10 + k] = first * shape[k] / 5;
            p[30 + k] = second * shape[k] / 5;
        }
        return p;
    };
    // A larger peak during the hold replaces the held one and restarts the
    // hold: 100 reported at 37 is released at 77.
    QTest::newRow("larger peak restarts the hold") << twoPulses(40, 100) << 77 << 100;
    // A smaller one does not: 100 reported at 17 is released at 57.
    QTest::newRow("smaller peak is dropped") << twoPulses(100, 40) << 57 << 100;
}

void TstRealtimeHr::peakAndHold()
{
    QFETCH(QVector<int>, input);
    QFETCH(int, releasedAt);
    QFETCH(int, released);
    int at = -1;
    for (int i = 0; i < input.size() && at < 0; ++i) {
        QCOMPARE(rt_qrs_decide(input[i]), 0);
        if (rt_qrs_state()->blockMax != 0)
            at = i;
    }
    QCOMPARE(at, releasedAt);
    QCOMPARE(int(rt_qrs_state()->blockMax), released);
    QCOMPARE(int(rt_qrs_state()->count), 16);
}

// A triangular window pulse 1/5 h .. h .. 2/5 h: the peak detector reports h
// at its last sample (below h/2), the hold releases it 40 samples later.
static void feedPulse(QVector<int> &p, int at, int h)
{
    const int shape[] = { 1, 2, 3, 4, 5, 4, 3, 2 };
    for (int k = 0; k < 8; ++k)
        p[at + k] = h * shape[k] / 5;
}

void TstRealtimeHr::decision()
{
    QVector<int> p(2600, 0);
    for (int block = 0; block < 8; ++block)
        feedPulse(p, 200 * block + 50, 100);   // one QRS-sized peak per learning block
    feedPulse(p, 2000, 100);                   // a QRS
    feedPulse(p, 2200, 20);                    // noise, kept for search-back
    QVector<int> results(p.size());
    int thresholdAfterLearning = -1, thresholdAfterNoise = -1;
    for (int i = 0; i < p.size(); ++i) {
        results[i] = rt_qrs_decide(p[i]);
        if (i == 1599)
            thresholdAfterLearning = rt_qrs_state()->threshold;
        if (i == 2247)
            thresholdAfterNoise = rt_qrs_state()->threshold;
    }
    // Learning: eight blocks of 200 samples put 100 into the QRS buffer each:
    // threshold = (0 + 400 - 100) >> 3; the search-back limit starts at 330.
    QCOMPARE(thresholdAfterLearning, 37);
    // QRS released at 2007 + 40. It had waited 565 samples: RR entry 550,
    // search-back limit ((1950 + 975) >> 3) + 16 = 381.
    QCOMPARE(results[2047], RT_QRS_FOUND);
    // Noise 20 at 2247 (count 216 > 87): threshold (20 + 390 - 97) >> 3, and
    // 20 > 39 / 2 becomes the search-back candidate at distance 200.
    QCOMPARE(thresholdAfterNoise, 39);
    // Count passes 381 at 2413: search-back takes the candidate; count 382 - 200.
    QCOMPARE(results[2413], 182 + 61);
    QCOMPARE(rt_qrs_state()->threshold, (20 + 350 - 87) >> 3);
    int others = 0;
    for (int i = 0; i < p.size(); ++i)
        if (i != 2047 && i != 2413)
            others += results[i] != 0;
    QCOMPARE(others, 0);
}

void TstRealtimeHr::resetKeepsHoldAndThresholds()
{
    // Learn, one QRS, then a noise peak that is still held when the detector
    // is reset while a new maximum is building.
    QVector<int> p(2232, 0);
    for (int block = 0; block < 8; ++block)
        feedPulse(p, 200 * block + 50, 100);
    feedPulse(p, 2000, 100);
    feedPulse(p, 2200, 20);   // reported at 2207, held until 2247
    p[2231] = 7;
    for (int v : p)
        rt_qrs_decide(v);
    for (int i = 0; i < 40; ++i)
        rt_qrs_filter(1000);   // something in every filter memory
    const rt_qrs_state_t before = *rt_qrs_state();
    QCOMPARE(before.held, 20);
    QVERIFY(before.holdCount > 0);
    QCOMPARE(before.sbLimit, 381);
    QCOMPARE(before.pkMax, 7);

    rt_qrs_detect(0, 1);
    const rt_qrs_state_t *after = rt_qrs_state();
    // Kept: the hold, the learning block under way, the threshold, the
    // search-back limit and the previous input.
    QCOMPARE(after->held, before.held);
    QCOMPARE(after->holdCount, before.holdCount);
    QCOMPARE(after->blockSamples, before.blockSamples);
    QCOMPARE(after->blockMax, before.blockMax);
    QCOMPARE(after->threshold, before.threshold);
    QCOMPARE(after->sbLimit, before.sbLimit);
    QCOMPARE(after->pkPrev, before.pkPrev);
    // Cleared: filters, the maximum, learning, count, search-back, buffers.
    QCOMPARE(after->lpU1, 0);
    QCOMPARE(after->hpSum, 0);
    QCOMPARE(after->winSum, 0);
    QCOMPARE(after->pkMax, 0);
    QCOMPARE(after->pkSince, 0);
    QCOMPARE(after->learnBlocks, 0);
    QCOMPARE(after->count, 0);
    QCOMPARE(after->sbPeak, 0);
    QCOMPARE(after->qrsSum, 0);
    QCOMPARE(after->noiseSum, 0);
    QCOMPARE(after->rrSum, 1600);
    // The held peak still comes out when its hold ends, now into learning.
    for (int i = 0; i < before.holdCount; ++i)
        QCOMPARE(rt_qrs_decide(0), 0);
    QCOMPARE(after->blockMax, 20);
    QCOMPARE(after->count, 16);
}

void TstRealtimeHr::rateRules_data()
{
    QTest::addColumn<QVector<int>>("beats");   // detection times
    QTest::addColumn<QVector<int>>("rates");   // hr after each

    // The mean of the last four beat-to-beat rates, none (0) until four
    // intervals are measured; the first beat only starts the first interval.
    QTest::newRow("steady 60/min") << QVector<int>{ 1000, 2000, 3000, 4000, 5000, 6000 }
                                   << QVector<int>{ 0, 0, 0, 0, 60, 60 };
    QTest::newRow("rounding") << QVector<int>{ 700, 1400, 2100, 2800, 3500 }
                              << QVector<int>{ 0, 0, 0, 0, 85 };   // (85 x 4 + 3) / 4, 85 = 60000 / 700
    QTest::newRow("oldest rate drops out")
        << QVector<int>{ 1000, 2000, 3000, 4000, 5000, 5500, 6000, 6500, 7000 }
        << QVector<int>{ 0, 0, 0, 0, 60, 75, 90, 105, 120 };
    // 81/min whose first beat comes late: the time from sample 0 is no
    // interval, so no slow rate (4, 25, ...) shows before the true one.
    QTest::newRow("late first beat of 81/min") << QVector<int>{ 3750, 4490, 5230, 5970, 6710 }
                                               << QVector<int>{ 0, 0, 0, 0, 81 };
}

void TstRealtimeHr::rateRules()
{
    QFETCH(QVector<int>, beats);
    QFETCH(QVector<int>, rates);
    for (int i = 0; i < beats.size(); ++i) {
        QCOMPARE(rt_hr_update(RT_QRS_FOUND, uint32_t(beats[i])), 1);
        QCOMPARE(int(rt_hr_state()->hr), rates[i]);
    }
}

void TstRealtimeHr::fastDetectionKeepsRate()
{
    // Two detections 150 samples apart (400/min): the second is a beat for
    // the caller but starts no interval; the next one counts from the last
    // accepted beat (850 samples would pull the mean to 63).
    rt_hr_update(RT_QRS_FOUND, 1000);
    QCOMPARE(rt_hr_update(RT_QRS_FOUND, 1150), 1);
    QCOMPARE(rt_hr_state()->lastBeat, 1000u);
    for (int t = 2000; t <= 5000; t += 1000)
        QCOMPARE(rt_hr_update(RT_QRS_FOUND, uint32_t(t)), 1);
    QCOMPARE(int(rt_hr_state()->hr), 60);

    // A search-back result other than 77 is no beat.
    QCOMPARE(rt_hr_update(16 + 61 + 1, 5100), -1);
}

void TstRealtimeHr::giveUpAfterSilence()
{
    for (int t = 1000; t <= 5000; t += 1000)
        rt_hr_update(RT_QRS_FOUND, uint32_t(t));
    QCOMPARE(int(rt_hr_state()->hr), 60);
    for (int k = 1; k <= 2399; ++k)
        rt_hr_update(0, uint32_t(5000 + k));
    QCOMPARE(int(rt_hr_state()->hr), 60);
    rt_hr_update(0, 7400);   // the 2,400th sample without a beat
    QCOMPARE(int(rt_hr_state()->hr), 0);
    QCOMPARE(rt_hr_state()->historySum, 0);
    QCOMPARE(rt_qrs_state()->learnBlocks, 0);   // detection learns again
    QCOMPARE(rt_qrs_state()->rrSum, 1600);
    // The silence is no interval: the next beat starts the count again.
    rt_hr_update(RT_QRS_FOUND, 8000);
    QCOMPARE(rt_hr_state()->historySum, 0);
    for (int t = 9000; t <= 12000; t += 1000)
        rt_hr_update(RT_QRS_FOUND, uint32_t(t));
    QCOMPARE(int(rt_hr_state()->hr), 60);
}

void TstRealtimeHr::restartForgetsRate()
{
    for (int t = 1000; t <= 5000; t += 1000)
        rt_hr_update(RT_QRS_FOUND, uint32_t(t));
    QCOMPARE(int(rt_hr_state()->hr), 60);
    rt_hr_update(0, 5600);   // past the expected beat
    QCOMPARE(rt_hr_state()->overdue, 1);

    zel_ecg_realtime_hr_restart();
    QCOMPARE(zel_ecg_realtime_hr(0, nullptr), 0);
    QCOMPARE(rt_qrs_state()->learnBlocks, 0);
    QCOMPARE(rt_hr_state()->overdue, 1);   // only the analysis reset clears it
    // The last beat before the restart is no start of an interval.
    for (int t = 6000; t <= 9000; t += 1000)
        rt_hr_update(RT_QRS_FOUND, uint32_t(t));
    QCOMPARE(int(rt_hr_state()->hr), 0);
    rt_hr_update(RT_QRS_FOUND, 10000);
    QCOMPARE(int(rt_hr_state()->hr), 60);
}

void TstRealtimeHr::overdueBeat()
{
    rt_hr_update(RT_QRS_FOUND, 1000);
    rt_hr_update(RT_QRS_FOUND, 2000);
    QCOMPARE(rt_hr_state()->expectedBeat, 2500u);   // half an interval on
    rt_hr_update(0, 2499);
    QCOMPARE(rt_hr_state()->overdue, 0);
    rt_hr_update(0, 2500);
    QCOMPARE(rt_hr_state()->overdue, 1);
    QCOMPARE(rt_hr_state()->expectedBeat, 0u);
    // The analysis reset clears the flag.
    const QVector<qint16> f = frames12({});
    ecg_dia_t dia;
    zel_ecg_analysis_data(f.constData(), f.size(), &dia);
    QCOMPARE(rt_hr_state()->overdue, 0);
}

void TstRealtimeHr::outOfRangeSample()
{
    for (int t = 1000; t <= 5000; t += 1000)
        rt_hr_update(RT_QRS_FOUND, uint32_t(t));
    // +-5000 uV are still samples.
    QCOMPARE(rt_hr_step(5000, 5001), -1);
    QCOMPARE(rt_hr_step(-5000, 5002), -1);
    QCOMPARE(int(rt_hr_state()->hr), 60);
    QCOMPARE(rt_hr_step(5001, 5003), -1);
    QCOMPARE(int(rt_hr_state()->hr), 0);
    QCOMPARE(rt_hr_state()->lastBeat, 0u);
    QCOMPARE(rt_hr_state()->lastDetect, 0u);
    QCOMPARE(rt_qrs_state()->learnBlocks, 0);
    QCOMPARE(rt_qrs_state()->rrSum, 1600);
    QCOMPARE(rt_hr_state()->historySum, 0);
}

void TstRealtimeHr::nullBeatFlag()
{
    int beat = 0;
    QCOMPARE(zel_ecg_realtime_hr(0, &beat), 0);
    QCOMPARE(beat, -1);
    QCOMPARE(zel_ecg_realtime_hr(0, nullptr), 0);
    QCOMPARE(rt_hr_state()->sinceBeat, 2);   // both samples were processed
}

QObject *newTestRealtimeHr() { return new TstRealtimeHr; }

#include "tst_realtimehr.moc"
