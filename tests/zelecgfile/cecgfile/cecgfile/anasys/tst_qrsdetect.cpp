// Conditioning chain, index searches, the batch detector through the
// analysis entries, and get_rwave_position, on short crafted inputs.
#include <QtTest>

#include "anasystest.h"

using namespace anatest;

class TstQrsDetect : public QObject
{
    Q_OBJECT

private slots:
    void lowpassImpulse();
    void conditioningChain_data();
    void conditioningChain();
    void indexSearches();

    void batchRhythm_data();
    void batchRhythm();
    void rPeakRules_data();
    void rPeakRules();
    void fourthSegmentSeesOnlyFirstValue();
    void everyCrossingCounts();
    void callOrderIndependence();
    void lookAheadPastRowEnd();

    void rwaveOutputs();
    void rwaveThreshold_data();
    void rwaveThreshold();
    void rwaveSegmentsOfShortLead();
    void rwaveTooShort();
    void rwaveComplexWithoutPeak();
    void rwaveBeyond16BitIndices();
    void rwaveAtDataEnd();
};

void TstQrsDetect::lowpassImpulse()
{
    // The low-pass is (1 - z^-16)^2 / (1 - z^-1)^2: a triangle 1, 2, .., 16,
    // 15, .., 1 of sum 256, so an impulse of 256 x 100 gives 100 x the triangle.
    qrs_filter_t f;
    qrs_filter_rest(&f, 0);
    for (int n = 0; n < 40; ++n) {
        const int tri = n < 16 ? n + 1 : (n < 31 ? 31 - n : 0);
        QCOMPARE(int(qrs_lowpass(&f, n == 0 ? 25600 : 0)), 100 * tri);
    }
}

void TstQrsDetect::conditioningChain_data()
{
    QTest::addColumn<QVector<int>>("input");
    QTest::addColumn<QVector<int>>("at");        // sample indices checked
    QTest::addColumn<QVector<int>>("expected");  // integrated values there

    // Impulse 25600: low-pass 100, 200, ..; slopes 25, 37, 50, then 75 while
    // the low-pass rises; integrated = (sum of the squares) >> 5:
    // 625 >> 5, 1994 >> 5, 4494 >> 5, (4494 + 13 x 5625) >> 5.
    QVector<int> impulse(40, 0);
    impulse[0] = 25600;
    QTest::newRow("impulse") << impulse << QVector<int>{ 0, 1, 2, 15 }
                             << QVector<int>{ 19, 62, 140, 2425 };

    // Step 32000: low-pass 125 x (1, 3, 6, 10, 15); slopes 31, 78, 140, 234,
    // 328. 234^2 = 54756 and 328^2 = 107584 keep their low 16 bits as signed
    // numbers (-10780, -23488), so the integral turns negative.
    QTest::newRow("square wraps") << QVector<int>(10, 32000) << QVector<int>{ 2, 3, 4 }
                                  << QVector<int>{ 26645 >> 5, 15865 >> 5, -239 };

    // Ramp of 242 per sample: the low-pass follows it 15 samples late, the
    // slope settles at (6 x 242) >> 3 = 181, and 32 squares of 32761 would
    // integrate to 32761: the output is limited to 32400.
    QVector<int> ramp;
    for (int n = 0; n <= 80; ++n)
        ramp << 242 * n;
    QTest::newRow("limit") << ramp << QVector<int>{ 80 } << QVector<int>{ 32400 };
}

void TstQrsDetect::conditioningChain()
{
    QFETCH(QVector<int>, input);
    QFETCH(QVector<int>, at);
    QFETCH(QVector<int>, expected);
    qrs_filter_t f;
    qrs_filter_rest(&f, 0);
    QVector<int> out;
    for (int x : input)
        out << qrs_condition(&f, qint16(x));
    for (int i = 0; i < at.size(); ++i)
        QCOMPARE(out[at[i]], expected[i]);
}

void TstQrsDetect::indexSearches()
{
    const int32_t v[] = { 5, 9, 9, 1, 1, 7, 70000 };
    QCOMPARE(int(argmax32(v, 0, 5, 7)), 2);   // ties go to the later index
    QCOMPARE(int(argmin32(v, 0, 5, 7)), 4);
    QCOMPARE(int(argmax32(v, 3, 3, 7)), 3);   // one-value range
    QCOMPARE(int(argmax32(v, 4, 2, 7)), 4);   // from > to: from
    QCOMPARE(int(argmax32(v, 7, 9, 7)), 7);   // from >= n: from
    QCOMPARE(int(argmax32(v, 0, 100, 6)), 2); // to is limited to n - 1
    // The running best is a 16-bit number: 70000 becomes 4464, which 7 does
    // not beat, so the search still ends on it; from 5 on, 7 is held first
    // and 70000 (> 7) wins too.
    QCOMPARE(int(argmax32(v, 0, 6, 7)), 6);
    QCOMPARE(int(argmin32(v, 5, 6, 7)), 5);

    const int16_t w[] = { 3, -2, 8, 8, -2, 0 };
    QCOMPARE(argmax16(w, 0, 5), 3);
    QCOMPARE(argmin16(w, 0, 5), 4);
    QCOMPARE(argmax16(w, 4, 1), 4);
}

// The rhythm rules of the batch detector, seen through the 12-lead entry.
void TstQrsDetect::batchRhythm_data()
{
    QTest::addColumn<QVector<QVector<qint16>>>("leads");
    QTest::addColumn<int>("hr");
    QTest::addColumn<int>("rr");
    QTest::addColumn<int>("rCount");

    const QVector<qint16> at60 = spikes(ECG_ANA_SAMPLES, every(500, 1000, ECG_ANA_SAMPLES));
    const QVector<qint16> flat(ECG_ANA_SAMPLES, 0);
    QTest::newRow("regular 60/min in every lead")
        << QVector<QVector<qint16>>(12, at60) << 60 << 1000 << 10;

    // Intervals 8 x 1000 then 600: the last interval is left out of the mean.
    QVector<int> late = every(500, 1000, 9000);
    late << 9100;
    QTest::newRow("last interval not averaged")
        << QVector<QVector<qint16>>(12, spikes(ECG_ANA_SAMPLES, late)) << 60 << 1000 << 10;

    // Two R peaks only: the single interval is the RR.
    QTest::newRow("two peaks")
        << QVector<QVector<qint16>>(12, spikes(ECG_ANA_SAMPLES, { 3000, 3800 })) << 75 << 800 << 2;

    // A flat lead after V5 cancels the RR but leaves the rate of V5.
    QVector<QVector<qint16>> v6Off(12, at60);
    v6Off[11] = flat;
    QTest::newRow("V6 off") << v6Off << 60 << 0 << 0;

    // The rhythm leads I, II and V5 overwrite the rate in lead order; other
    // leads only count.
    QVector<QVector<qint16>> mixed(12, spikes(ECG_ANA_SAMPLES, every(500, 800, ECG_ANA_SAMPLES)));
    mixed[10] = spikes(ECG_ANA_SAMPLES, every(500, 1200, ECG_ANA_SAMPLES));   // V5: 50/min
    QTest::newRow("V5 has the last word") << mixed << 50 << 1200 << 12;

    // 52 narrow complexes 190 ms apart: only the first 49 are kept. Three
    // of them (one per searched segment) are taller and set the threshold,
    // so the others cross it only briefly and the 1,000 candidates suffice.
    QVector<qint16> many = spikes(ECG_ANA_SAMPLES, every(200, 190, 9950), 800, 5);
    for (int a : { 1150, 3620, 5900 })
        for (int d = -5; d <= 5; ++d)
            many[a + d] = qint16(1000 * (5 - std::abs(d)) / 5);
    QTest::newRow("at most 49 beats") << QVector<QVector<qint16>>(12, many) << 60000 / 190 << 190 << 49;

    QTest::newRow("flat recording") << QVector<QVector<qint16>>(12, flat) << 0 << 0 << 0;
}

void TstQrsDetect::batchRhythm()
{
    QFETCH(QVector<QVector<qint16>>, leads);
    QFETCH(int, hr);
    QFETCH(int, rr);
    QFETCH(int, rCount);
    const QVector<qint16> f = frames12(leads);
    ecg_dia_t dia;
    memset(&dia, 0xA5, sizeof(dia));   // the entry clears the record itself
    QCOMPARE(zel_ecg_analysis_data(f.constData(), f.size(), &dia), 0);
    QCOMPARE(dia.hr, hr);
    QCOMPARE(int(dia.rr), rr);
    QCOMPARE(dia.r_count, rCount);
    QCOMPARE(dia.seconds, 10);
    // Without a mean RR the interpretation ends with statement 103 (no
    // rhythm) alone; otherwise the rules give at least one statement.
    QCOMPARE(dia.statements[0] == 103, rr == 0);
    QVERIFY(dia.statements[0] != 0);
    if (rr == 0)
        QCOMPARE(dia.statements[1], 0);
    // Every R position of every lead is the apex of a crafted spike.
    for (int lead = 0; lead < 12; ++lead) {
        for (int p : rPeaks(dia, lead)) {
            QVERIFY(leads[lead][p] > 0);
            for (int d = -10; d <= 10; ++d)
                QVERIFY(leads[lead][p] >= leads[lead][qBound(0, p + d, ECG_ANA_SAMPLES - 1)]);
        }
    }
}

// Which sample of a complex becomes its R position.
void TstQrsDetect::rPeakRules_data()
{
    QTest::addColumn<QVector<qint16>>("lead");
    QTest::addColumn<QVector<int>>("expected");

    QTest::newRow("apexes") << spikes(ECG_ANA_SAMPLES, { 1000, 2000, 3000 })
                            << QVector<int>{ 1000, 2000, 3000 };

    // A complex whose first threshold crossing lies at or before sample 150
    // gives no R peak.
    QTest::newRow("early complex skipped") << spikes(ECG_ANA_SAMPLES, { 100, 1100, 2100 })
                                           << QVector<int>{ 1100, 2100 };

    // The integrated peak of a spike grows with the square of its height.
    // Three segment peaks 4 : 1 : 1 (the first two not within a quarter of
    // the largest): the threshold is 0.6 of the smallest, so spikes of 850
    // (0.72) count and 700 (0.49) does not.
    QVector<qint16> unequal(ECG_ANA_SAMPLES, 0);
    {
        const QVector<qint16> big = spikes(ECG_ANA_SAMPLES, { 1000 }, 2000);
        const QVector<qint16> norm = spikes(ECG_ANA_SAMPLES, { 3500, 6000 }, 1000);
        const QVector<qint16> mid = spikes(ECG_ANA_SAMPLES, { 8000 }, 850);
        const QVector<qint16> low = spikes(ECG_ANA_SAMPLES, { 9000 }, 700);
        for (int i = 0; i < ECG_ANA_SAMPLES; ++i)
            unequal[i] = qint16(big[i] + norm[i] + mid[i] + low[i]);
    }
    QTest::newRow("threshold from the smallest segment peak")
        << unequal << QVector<int>{ 1000, 3500, 6000, 8000 };

    // Only two segments hold a peak: 0.6 of the larger, so 850 (0.72)
    // counts and 750 (0.56) does not.
    QVector<qint16> two(ECG_ANA_SAMPLES, 0);
    {
        const QVector<qint16> norm = spikes(ECG_ANA_SAMPLES, { 1000, 3500 }, 1000);
        const QVector<qint16> mid = spikes(ECG_ANA_SAMPLES, { 4200 }, 850);
        const QVector<qint16> low = spikes(ECG_ANA_SAMPLES, { 4800 }, 750);
        for (int i = 0; i < ECG_ANA_SAMPLES; ++i)
            two[i] = qint16(norm[i] + mid[i] + low[i]);
    }
    QTest::newRow("two segment peaks") << two << QVector<int>{ 1000, 3500, 4200 };

    // A flat top of three samples: the last one is the R position.
    QVector<qint16> plateau = spikes(ECG_ANA_SAMPLES, { 1000, 2000, 3000 });
    for (int a : { 1000, 2000, 3000 })
        plateau[a + 1] = plateau[a + 2] = 1000;
    QTest::newRow("ties to the later sample") << plateau << QVector<int>{ 1002, 2002, 3002 };

    // A small R (300 uV), a trough, then a broad wave still rising 30
    // samples beyond the window: the window's maximum after the trough is
    // not taken, the R before the trough is.
    QVector<qint16> broad(ECG_ANA_SAMPLES, 0);
    for (int a : { 1000, 2000, 3000 }) {
        for (int d = -10; d <= 10; ++d)
            broad[a + d] = qint16(300 * (10 - std::abs(d)) / 10);
        for (int d = 11; d <= 15; ++d)
            broad[a + d] = qint16(-80 * (d - 10));
        for (int d = 16; d <= 150; ++d)
            broad[a + d] = qint16(-400 + 18 * (d - 15));   // up to 2030 uV
        for (int d = 151; d <= 250; ++d)
            broad[a + d] = qint16(2030 - 20 * (d - 150));
    }
    QTest::newRow("broad complex takes the other maximum") << broad << QVector<int>{ 1000, 2000, 3000 };
}

void TstQrsDetect::rPeakRules()
{
    QFETCH(QVector<qint16>, lead);
    QFETCH(QVector<int>, expected);
    const QVector<qint16> f = frames12(QVector<QVector<qint16>>(12, lead));
    ecg_dia_t dia;
    zel_ecg_analysis_data(f.constData(), f.size(), &dia);
    for (int l = 0; l < 12; ++l)
        QCOMPARE(rPeaks(dia, l), expected);
}

void TstQrsDetect::fourthSegmentSeesOnlyFirstValue()
{
    // The threshold comes from segments 0-2.5, 2.5-5 and 5-7.5 s; the fourth
    // contributes only the first integrated value. Beats after 7.5 s alone
    // therefore set no threshold and are not detected.
    QVector<QVector<qint16>> leads(12, spikes(ECG_ANA_SAMPLES, every(500, 1000, ECG_ANA_SAMPLES)));
    leads[11] = spikes(ECG_ANA_SAMPLES, { 8000, 9000 });
    leads[9] = spikes(ECG_ANA_SAMPLES, { 6000, 7000 });
    const QVector<qint16> f = frames12(leads);
    ecg_dia_t dia;
    zel_ecg_analysis_data(f.constData(), f.size(), &dia);
    QCOMPARE(rPeaks(dia, 9), (QVector<int>{ 6000, 7000 }));
    QVERIFY(rPeaks(dia, 11).isEmpty());
    QCOMPARE(dia.r_count, 0);
    QCOMPARE(int(dia.rr), 0);
}

void TstQrsDetect::everyCrossingCounts()
{
    // Broad bursts keep the integral above the threshold for hundreds of
    // samples per beat, over 3,000 crossings in 10 s. Every burst is still
    // a complex of its own: none is lost however many crossings came before
    // (a list of 1,000 crossings that started over kept only the last ones).
    QVector<qint16> burst(ECG_ANA_SAMPLES, 0);
    const QVector<int> beats = every(500, 1000, ECG_ANA_SAMPLES);
    for (int a : beats)
        for (int d = 0; d < 400; ++d)   // triangle wave, period 64, +-3000 uV
            burst[a + d] = qint16(3000 - 6000 * std::abs(d % 64 - 32) / 32);
    QVector<QVector<qint16>> leads(12, burst);
    const QVector<qint16> f = frames12(leads);
    ecg_dia_t dia;
    zel_ecg_analysis_data(f.constData(), f.size(), &dia);

    int largest = 0, crossings = 0;
    for (int i = 0; i < ECG_ANA_SAMPLES; ++i)
        largest = qMax(largest, int(g_ana.integrated_signal[i]));
    for (int i = 30; i < ECG_ANA_SAMPLES; ++i)
        crossings += g_ana.integrated_signal[i] > int(largest * 0.5);
    QVERIFY(crossings > 3000);
    const QVector<int> found = rPeaks(dia, 11);
    QCOMPARE(found.size(), beats.size());
    for (int i = 0; i < found.size(); ++i)
        QVERIFY(found[i] >= beats[i] && found[i] < beats[i] + 400);

    // get_rwave_position alike, on a lead of 60 s: every burst found.
    QVector<qint16> minute;
    for (int k = 0; k < 6; ++k)
        minute += burst;
    int *pos = nullptr, count = 0, mean = 0;
    QVERIFY(get_rwave_position(minute.constData(), minute.size(), &pos, nullptr, &count, &mean));
    free(pos);
    QCOMPARE(count, 6 * beats.size());
    QCOMPARE(mean, 1000);
}

// The detectors keep no memory from one call to the next: whatever lead,
// analysis or stream ran before, the same lead gives the same R positions,
// to the sample, in the analysis and in get_rwave_position alike.
void TstQrsDetect::callOrderIndependence()
{
    // A lead with its baseline far from 0 (unfiltered): a detector that
    // started from 0 would see a step at its first sample.
    QVector<qint16> lead = spikes(ECG_ANA_SAMPLES, every(700, 850, ECG_ANA_SAMPLES));
    for (qint16 &v : lead)
        v = qint16(v + 1500);
    const auto rwave = [&lead] {
        int *pos = nullptr, count = 0, mean = 0;
        QVector<int> out;
        if (get_rwave_position(lead.constData(), lead.size(), &pos, nullptr, &count, &mean))
            out = QVector<int>(pos, pos + count);
        free(pos);
        return out;
    };
    const auto analysed = [&lead](const QVector<qint16> &before) {
        QVector<QVector<qint16>> leads(12, lead);
        leads[0] = before;   // lead I runs before lead II
        const QVector<qint16> f = frames12(leads);
        ecg_dia_t dia;
        zel_ecg_analysis_data(f.constData(), f.size(), &dia);
        return rPeaks(dia, 1);
    };

    const QVector<int> first = rwave();
    const QVector<int> alone = analysed(lead);
    QCOMPARE(first.size(), 11);
    QCOMPARE(alone.size(), 11);

    // Before: a lead ending on a large spike, a flat lead at -3000, the
    // streaming detector, and another get_rwave_position of other data.
    QVector<qint16> spiky = spikes(ECG_ANA_SAMPLES, { 9990 }, 3000);
    const QVector<qint16> low(ECG_ANA_SAMPLES, -3000);
    for (const QVector<qint16> &before : { spiky, low }) {
        QCOMPARE(analysed(before), alone);
        QCOMPARE(rwave(), first);
        int *pos = nullptr, count = 0, mean = 0;
        get_rwave_position(before.constData(), before.size(), &pos, nullptr, &count, &mean);
        free(pos);
        QCOMPARE(rwave(), first);
        QCOMPARE(analysed(lead), alone);
    }
    for (int i = 0; i < 500; ++i)
        zel_ecg_realtime_hr(qint16(i % 2 ? 4000 : -4000), nullptr);
    QCOMPARE(rwave(), first);
    QCOMPARE(analysed(lead), alone);
    zel_ecg_realtime_hr_restart();

    // Each lead starts at rest on its own first sample: the first integrated
    // value is 0, whatever the level.
    QVERIFY(g_ana.integrated_signal[0] == 0);
}

void TstQrsDetect::lookAheadPastRowEnd()
{
    // A complex in the last samples: the R search window ends at its onset,
    // and the comparison 30 samples after the candidate would pass the end
    // of the row; the last sample stands in there.
    QVector<int> apex = every(500, 1000, 9000);
    apex << 9985;
    QVector<QVector<qint16>> leads(12, spikes(ECG_ANA_SAMPLES, apex, 1000, 10));
    const QVector<qint16> f = frames12(leads);
    ecg_dia_t dia;
    zel_ecg_analysis_data(f.constData(), f.size(), &dia);
    const QVector<int> r = rPeaks(dia, 11);
    QCOMPARE(r.mid(0, 9), every(500, 1000, 9000));
    QCOMPARE(r.size(), 10);
    QVERIFY(r.last() >= 9950 && r.last() <= 9999);
}

void TstQrsDetect::rwaveOutputs()
{
    const QVector<qint16> lead = spikes(ECG_ANA_SAMPLES, { 400, 1300, 2100, 3000, 3800 });
    int *pos = nullptr, *rr = nullptr, count = -1, mean = -1;
    QCOMPARE(get_rwave_position(lead.constData(), lead.size(), &pos, &rr, &count, &mean), 1);
    QCOMPARE(count, 5);
    QCOMPARE(QVector<int>(pos, pos + 5), (QVector<int>{ 400, 1300, 2100, 3000, 3800 }));
    QCOMPARE(QVector<int>(rr, rr + 5), (QVector<int>{ 900, 800, 900, 800, 0 }));
    QCOMPARE(mean, (900 + 800 + 900) / 3);   // the last interval is left out
    free(pos);
    free(rr);

    // Null array pointers: the function keeps nothing for them; the counts
    // are still written.
    count = mean = -1;
    QCOMPARE(get_rwave_position(lead.constData(), lead.size(), nullptr, nullptr, &count, &mean), 1);
    QCOMPARE(count, 5);
    QCOMPARE(mean, 866);

    // Missing data.
    QCOMPARE(get_rwave_position(nullptr, 100, &pos, &rr, &count, &mean), 0);
    QCOMPARE(get_rwave_position(lead.constData(), 0, &pos, &rr, &count, &mean), 0);
}

void TstQrsDetect::rwaveThreshold_data()
{
    // Segments 20-1500, 1520-3000, .., 7520-9000. Spikes of 1000 give equal
    // segment peaks; a spike of 750 reaches 0.56 of them.
    QTest::addColumn<QVector<int>>("full");
    QTest::addColumn<QVector<int>>("expected");
    // Up to four kept peaks: 0.6 of the largest, so the 750 is missed.
    QTest::newRow("four segment peaks") << QVector<int>{ 700, 2200, 3700, 5000 }
                                        << QVector<int>{ 700, 2200, 3700, 5000 };
    // Five equal peaks: half the largest, so the 750 counts.
    QTest::newRow("five segment peaks") << QVector<int>{ 700, 2200, 3700, 5000, 6800 }
                                        << QVector<int>{ 700, 2200, 3700, 5000, 5600, 6800 };
}

void TstQrsDetect::rwaveThreshold()
{
    QFETCH(QVector<int>, full);
    QFETCH(QVector<int>, expected);
    const QVector<qint16> big = spikes(ECG_ANA_SAMPLES, full);
    const QVector<qint16> small = spikes(ECG_ANA_SAMPLES, { 5600 }, 750);
    QVector<qint16> lead(ECG_ANA_SAMPLES);
    for (int i = 0; i < ECG_ANA_SAMPLES; ++i)
        lead[i] = qint16(big[i] + small[i]);
    int *pos = nullptr, count = -1, mean = -1;
    QCOMPARE(get_rwave_position(lead.constData(), lead.size(), &pos, nullptr, &count, &mean), 1);
    const QVector<int> got(pos, pos + count);
    free(pos);
    QCOMPARE(got, expected);
}

void TstQrsDetect::rwaveSegmentsOfShortLead()
{
    // On 5,000 samples only the segments ending at 1,500, 3,000 and 4,500
    // are searched: beats after 4,500 alone set no threshold.
    int *pos = nullptr, count = -1, mean = -1;
    const QVector<qint16> early = spikes(5000, { 3700, 4300 });
    QCOMPARE(get_rwave_position(early.constData(), early.size(), &pos, nullptr, &count, &mean), 1);
    QCOMPARE(QVector<int>(pos, pos + 2), (QVector<int>{ 3700, 4300 }));
    free(pos);

    const QVector<qint16> late = spikes(5000, { 4600, 4900 });
    pos = nullptr;
    count = mean = -1;
    QCOMPARE(get_rwave_position(late.constData(), late.size(), &pos, nullptr, &count, &mean), 0);
    QVERIFY(!pos);
    QCOMPARE(count, -1);   // no threshold: nothing written
    QCOMPARE(mean, -1);
}

void TstQrsDetect::rwaveTooShort()
{
    // 30 samples never give a result: every segment ends past them and
    // reads the first integrated value, which is 0 (the filters start at rest
    // on the first sample), so there is no threshold and nothing is written,
    // quiet or not.
    for (int first : { 0, 30000 }) {
        int *pos = nullptr, *rr = nullptr, count = -1, mean = -1;
        QVector<qint16> lead(30, 0);
        lead[0] = qint16(first);
        lead[5] = 20000;
        QCOMPARE(get_rwave_position(lead.constData(), 30, &pos, &rr, &count, &mean), 0);
        QCOMPARE(count, -1);
        QCOMPARE(mean, -1);
        QVERIFY(!pos && !rr);
    }
}

void TstQrsDetect::rwaveComplexWithoutPeak()
{
    // The count covers every complex, also the early one that yields no R
    // position: the position array then ends in a zero.
    const QVector<qint16> lead = spikes(ECG_ANA_SAMPLES, { 100, 1100, 2100, 3100 });
    int *pos = nullptr, *rr = nullptr, count = -1, mean = -1;
    QCOMPARE(get_rwave_position(lead.constData(), lead.size(), &pos, &rr, &count, &mean), 1);
    QCOMPARE(count, 4);
    QCOMPARE(QVector<int>(pos, pos + 4), (QVector<int>{ 1100, 2100, 3100, 0 }));
    QCOMPARE(mean, 1000);
    free(pos);
    free(rr);
}

void TstQrsDetect::rwaveBeyond16BitIndices()
{
    // A lead of 80 s: positions beyond 65,535 are found where they are.
    const int n = 80000;
    const QVector<int> apex = every(500, 1000, n);
    const QVector<qint16> lead = spikes(n, apex);
    int *pos = nullptr, count = -1, mean = -1;
    QCOMPARE(get_rwave_position(lead.constData(), n, &pos, nullptr, &count, &mean), 1);
    QCOMPARE(count, apex.size());
    QCOMPARE(QVector<int>(pos, pos + count), apex);
    QCOMPARE(mean, 1000);
    free(pos);
}

void TstQrsDetect::rwaveAtDataEnd()
{
    // A complex in the last 50 samples: the window ends at its onset, index
    // 0 stands in for the maximum after the trough, and the comparison 30
    // samples on (past the data) uses the last sample.
    const int n = 5000;
    const QVector<qint16> lead = spikes(n, { 1000, 2000, 3000, 4000, 4972 }, 1000, 8);
    int *pos = nullptr, count = -1, mean = -1;
    QCOMPARE(get_rwave_position(lead.constData(), n, &pos, nullptr, &count, &mean), 1);
    QCOMPARE(count, 5);
    const QVector<int> got(pos, pos + 5);
    free(pos);
    QCOMPARE(got.mid(0, 4), (QVector<int>{ 1000, 2000, 3000, 4000 }));
    QCOMPARE(got[4], 4972);
}

QObject *newTestQrsDetect() { return new TstQrsDetect; }

#include "tst_qrsdetect.moc"
