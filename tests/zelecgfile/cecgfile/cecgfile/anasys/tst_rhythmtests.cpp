// The rhythm and morphology tests of the interpretation on crafted RR and PR
// rows and lead-V1 rows.
#include <QtTest>

#include "anasystest.h"
#include "anasys_lock.h"

extern "C" {
#include "rhythm_tests.h"
}

#include <memory>

using namespace anatest;

namespace {

// A 50-entry table on the heap, so that a read past either end is caught by
// the address sanitizer.
std::unique_ptr<int32_t[]> table(const QVector<int> &v, int n = ECG_ANA_BEATS)
{
    // The () value-initialises all n entries to zero, so a list shorter than the table leaves
    // zeros behind it, and entries past n are dropped; {800, 900} gives 800, 900 and then 48
    // zeros.
    std::unique_ptr<int32_t[]> t(new int32_t[n]());
    for (int i = 0; i < v.size() && i < n; ++i)
        t[i] = v[i];
    return t;
}

using Knots = QVector<QPoint>;

// A lead row on the heap through the knots (see polyline).
std::unique_ptr<int32_t[]> leadRow(const Knots &k)
{
    // The copy writes row.size() entries into a buffer of ECG_ANA_SAMPLES, so the knots must not
    // yield a longer row.
    const QVector<int32_t> row = polyline(k);
    std::unique_ptr<int32_t[]> r(new int32_t[ECG_ANA_SAMPLES]);
    std::copy(row.begin(), row.end(), r.get());
    return r;
}

} // namespace

// Each slot calls one rhythm or morphology function of the interpretation, after setting the g_ana
// fields that function reads (r_count, rr_average, hr) and passing the rows on the heap.
class TstRhythmTests : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The lock is held from init to cleanup around every row, because g_ana and the store are
        // shared analysis state; the reset means a row starts from a reset store rather than from
        // what the previous row left.
        anasys_lock();
        anasys_store_reset();
    }
    // Qt Test calls cleanup after each row, also after a failed comparison, so the lock taken in
    // init is released before the next row locks again.
    void cleanup() { anasys_unlock(); }

    // Each _data slot declares the columns and rows that its partner slot then runs once per row.
    void arrhythmia_data();
    void arrhythmia();
    void sinusP_data();
    void sinusP();
    void prPatternA_data();
    void prPatternA();
    void prPatternB_data();
    void prPatternB();
    void v1Rhythm_data();
    void v1Rhythm();
    void v1Rprime_data();
    void v1Rprime();
    void axisScore_data();
    void axisScore();
};

void TstRhythmTests::arrhythmia_data()
{
    QTest::addColumn<QVector<int>>("rr");
    QTest::addColumn<int>("rCount");
    QTest::addColumn<int>("irregular");

    // The count is one more than the number of intervals here: six R peaks give five intervals.
    QTest::newRow("five intervals, one step: regular") << QVector<int>{ 800, 800, 900, 900, 900 } << 6 << 0;
    QTest::newRow("five intervals, two steps") << QVector<int>{ 800, 800, 900, 800, 800 } << 6 << 1;
    // With two intervals a step of 100 is irregular and a step of 80 in the next row is not, so
    // the step limit lies between the two.
    QTest::newRow("two intervals, one step of 100") << QVector<int>{ 800, 900 } << 3 << 1;
    QTest::newRow("two intervals, step of 80") << QVector<int>{ 800, 880 } << 3 << 0;
    // The count is that of the last detected lead, not of this row.
    QTest::newRow("count of another lead") << QVector<int>{ 800, 1000, 800 } << 2 << 1;
    // A single interval or no R peak at all always gives 0, even with an RR step of 400.
    QTest::newRow("one interval") << QVector<int>{ 800, 1200 } << 1 << 0;
    QTest::newRow("no R peaks") << QVector<int>{ 800, 1200 } << 0 << 0;
}

void TstRhythmTests::arrhythmia()
{
    QFETCH(QVector<int>, rr);
    QFETCH(int, rCount);
    QFETCH(int, irregular);
    // get_arrhythmia reads the count from g_ana rather than from the table, whose length is fixed
    // at ECG_ANA_BEATS.
    g_ana.r_count = rCount;
    QCOMPARE(get_arrhythmia(table(rr).get()), irregular);
}

void TstRhythmTests::sinusP_data()
{
    QTest::addColumn<float>("pAvr");
    QTest::addColumn<float>("pII");
    QTest::addColumn<QVector<int>>("rr");
    QTest::addColumn<int>("rCount");
    QTest::addColumn<int>("sinus");

    const QVector<int> steady { 800, 820, 790 };
    // Count 4 covers the three steady intervals, with P negative-free in aVR and upright in II.
    QTest::newRow("sinus") << 0.f << 0.1f << steady << 4 << 1;
    QTest::newRow("RR 800 and 1100") << 0.f << 0.1f << QVector<int>{ 800, 1100 } << 3 << 0;
    QTest::newRow("third interval irregular") << 0.f << 0.1f << QVector<int>{ 800, 800, 1000 } << 4 << 0;
    // With count 2 only the first interval is judged, so the 1000 in the third entry no longer
    // matters.
    QTest::newRow("third interval not counted") << 0.f << 0.1f << QVector<int>{ 800, 800, 1000 } << 2 << 1;
    // With one interval there is no RR step to check and the result rests on the P waves alone.
    QTest::newRow("one interval: P only") << 0.f << 0.1f << QVector<int>{ 800, 2000 } << 1 << 1;
    QTest::newRow("upright P in aVR") << 0.2f << 0.1f << steady << 4 << 0;
    QTest::newRow("inverted P in II") << 0.f << -0.1f << steady << 4 << 0;
    // Compared in double precision: 0.05f is 0.0500000007, above 0.05.
    QTest::newRow("aVR at 0.05f") << 0.05f << 0.1f << steady << 4 << 0;
    QTest::newRow("aVR at 0.049f") << 0.049f << 0.1f << steady << 4 << 1;
    QTest::newRow("II at -0.05f") << 0.f << -0.05f << steady << 4 << 0;
    QTest::newRow("II at -0.049f") << 0.f << -0.049f << steady << 4 << 1;
    // No R peaks gives 0 even though both P values and the intervals would pass.
    QTest::newRow("no R peaks") << 0.f << 0.1f << steady << 0 << 0;
}

void TstRhythmTests::sinusP()
{
    QFETCH(float, pAvr);
    QFETCH(float, pII);
    QFETCH(QVector<int>, rr);
    QFETCH(int, rCount);
    QFETCH(int, sinus);
    g_ana.r_count = rCount;
    QCOMPARE(sinus_p_test(pAvr, pII, 160, table(rr).get(), ECG_ANA_BEATS), sinus);
}

void TstRhythmTests::prPatternA_data()
{
    QTest::addColumn<QVector<int>>("pr");
    QTest::addColumn<QVector<int>>("rr");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("result");

    // m is the shortest RR and M the longest: 2 x 600 - 1300 = -100.
    QTest::newRow("600, 600, 1300: 2m - M = -100") << QVector<int>{ 200, 240, 280 }
                                                  << QVector<int>{ 600, 600, 1300 } << 3 << 0;
    // The long RR must exceed 1.5 x 800 = 1200; 1000 does not.
    QTest::newRow("long RR not above 1.5 x short") << QVector<int>{ 200, 240, 280 }
                                                  << QVector<int>{ 800, 800, 1000 } << 3 << 0;
    // 950 is above 1.5 x 600 = 900, and the PR goes from 240 to 280, a rise of 40 that ends above
    // 250.
    QTest::newRow("PR lengthens by more than 20 to above 250") << QVector<int>{ 200, 240, 280 }
                                                              << QVector<int>{ 600, 600, 950 } << 3 << 1;
    QTest::newRow("PR lengthens by 10 only") << QVector<int>{ 200, 270, 280 }
                                            << QVector<int>{ 600, 600, 950 } << 3 << 0;
    QTest::newRow("longest RR first, PR 260") << QVector<int>{ 260, 200, 200 }
                                             << QVector<int>{ 950, 600, 600 } << 3 << 1;
    QTest::newRow("longest RR first, PR 240") << QVector<int>{ 240, 200, 200 }
                                             << QVector<int>{ 950, 600, 600 } << 3 << 0;
    // The PR is compared as an unsigned 16-bit value: -1 is 65,535.
    QTest::newRow("negative PR as unsigned") << QVector<int>{ -1, -5, -5 }
                                            << QVector<int>{ 950, 600, 600 } << 3 << 1;
    // With every RR at 0 there is no interval to compare and the result is 0.
    QTest::newRow("no positive RR") << QVector<int>{ 300 } << QVector<int>{ 0, 0 } << 2 << 0;
}

void TstRhythmTests::prPatternA()
{
    QFETCH(QVector<int>, pr);
    QFETCH(QVector<int>, rr);
    QFETCH(int, count);
    QFETCH(int, result);
    g_ana.r_count = count;
    // r_count is set as well as passed, since the test function may read either.
    QCOMPARE(pr_pattern_test_a(table(pr).get(), table(rr).get(), uint8_t(count), 0, 50, 50), result);
}

void TstRhythmTests::prPatternB_data()
{
    QTest::addColumn<QVector<int>>("pr");
    QTest::addColumn<QVector<int>>("rr");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("result");

    // 2 x 600 - 1200 = 0 with a PR that moves by at most 10: the pattern holds.
    QTest::newRow("doubled RR, steady PR") << QVector<int>{ 200, 210, 205 } << QVector<int>{ 600, 600, 1200 } << 3 << 1;
    // 2 x 600 - 1170 = 30 is too far from a doubled interval.
    QTest::newRow("2m - M = 30") << QVector<int>{ 200, 210, 205 } << QVector<int>{ 600, 600, 1170 } << 3 << 0;
    QTest::newRow("2m - M = -6, longest not first") << QVector<int>{ 200, 210, 205 }
                                                    << QVector<int>{ 600, 600, 1206 } << 3 << 1;
    // Same values as the row above, but with the longest RR in the first entry the result turns to
    // 0.
    QTest::newRow("2m - M = -6, longest first") << QVector<int>{ 200, 210, 205 }
                                                << QVector<int>{ 1206, 600, 600 } << 3 << 0;
    // The neighbour after the longest PR lies outside the counted beats.
    QTest::newRow("longer PR after the counted beats") << QVector<int>{ 200, 210, 220, 300 }
                                                       << QVector<int>{ 600, 600, 1200 } << 3 << 0;
    // The longest PR in the last entry: its neighbour past the table counts as 0.
    QVector<int> rr(50, 600), pr(50, 200);
    // Count 50 makes every entry counted, so the longest RR and PR sit in the last counted entry.
    rr[49] = 1200;
    pr[49] = 300;
    QTest::newRow("longest PR at the table end") << pr << rr << 50 << 1;
}

void TstRhythmTests::prPatternB()
{
    QFETCH(QVector<int>, pr);
    QFETCH(QVector<int>, rr);
    QFETCH(int, count);
    QFETCH(int, result);
    g_ana.r_count = count;
    QCOMPARE(pr_pattern_test_b(table(pr).get(), table(rr).get(), uint8_t(count), 0, 50, 50), result);
}

void TstRhythmTests::v1Rhythm_data()
{
    // RR 1000 ms, R at 5000: the deflection is looked for from 4620 to 4766.
    QTest::addColumn<Knots>("wave");
    QTest::addColumn<int>("result");

    // A flat row has no deflection in the window and gives 1.
    QTest::newRow("flat") << Knots{ { 0, 0 } } << 1;
    QTest::newRow("drop and a steady rise of 0.095 mV")
        << Knots{ { 4650, 0 }, { 4700, 100 }, { 4760, -100 }, { 4800, 100 } } << 0;
    QTest::newRow("rise of 0.038 mV only")
        << Knots{ { 4650, 0 }, { 4700, 100 }, { 4760, -100 }, { 4860, 100 } } << 1;
    QTest::newRow("still falling after the window")
        << Knots{ { 4650, 0 }, { 4700, 100 }, { 4900, -300 } } << 1;
    QTest::newRow("drop below 0.06 mV")
        << Knots{ { 4650, 0 }, { 4700, 50 }, { 4760, 0 }, { 4800, 200 } } << 1;
}

void TstRhythmTests::v1Rhythm()
{
    QFETCH(Knots, wave);
    QFETCH(int, result);
    // Set on every row so the search window depends only on this row's RR and the R position
    // passed below.
    g_ana.rr_average = 1000;
    QCOMPARE(v1_rhythm_test(leadRow(wave).get(), 5000, ECG_ANA_SAMPLES), result);
}

void TstRhythmTests::v1Rprime_data()
{
    QTest::addColumn<Knots>("wave");
    QTest::addColumn<int>("hr");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("flagA");
    QTest::addColumn<int>("flagB");

    // r of 0.3 mV, S, R' of 0.8 mV with a deep trough after it.
    const Knots rsrTall { { 4960, 0 }, { 4970, 300 }, { 4985, -400 }, { 5000, 800 }, { 5030, -200 }, { 5060, 0 } };
    // r of 0.5 mV, S, a smaller R' of 0.3 mV with a steep fall.
    const Knots rsrSmall { { 4960, 0 }, { 4970, 500 }, { 4985, -400 }, { 5000, 300 }, { 5015, -200 }, { 5060, 0 } };
    const Knots plainR { { 4960, 0 }, { 5000, 1000 }, { 5040, 0 } };
    // Expected flags: A for a tall R' after r and S, B for a smaller second wave.
    QTest::newRow("tall R' after r and S") << rsrTall << 60 << 1 << 1 << 0;
    QTest::newRow("smaller second wave") << rsrSmall << 60 << 1 << 0 << 1;
    QTest::newRow("plain R") << plainR << 60 << 0 << 0 << 0;
    // With hr 0 the test gives 0 and sets neither flag, even for the tall R' wave.
    QTest::newRow("no heart rate") << rsrTall << 0 << 0 << 0 << 0;
}

void TstRhythmTests::v1Rprime()
{
    QFETCH(Knots, wave);
    QFETCH(int, hr);
    QFETCH(int, result);
    QFETCH(int, flagA);
    QFETCH(int, flagB);
    g_ana.hr = uint16_t(hr);
    g_ana.rr_average = 1000;
    QCOMPARE(v1_rprime_test(5000, leadRow(wave).get(), 12, ECG_ANA_SAMPLES), result);
    // The two flags are outputs the call writes into g_ana, so they are read after it.
    QCOMPARE(int(g_ana.v1_flag_a), flagA);
    QCOMPARE(int(g_ana.v1_flag_b), flagB);
}

void TstRhythmTests::axisScore_data()
{
    QTest::addColumn<int>("axis");
    QTest::addColumn<int>("flag");     // value of the third flag
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<int>("score");

    QTest::newRow("normal axis") << 60 << 0 << 1.f << 1.f << 0;
    QTest::newRow("90") << 90 << 0 << 1.f << 1.f << 1;
    QTest::newRow("-90") << -90 << 0 << 1.f << 1.f << 1;
    QTest::newRow("-21") << -21 << 0 << 1.f << 1.f << 1;
    // -21 scores and -20 does not, so the lower bound is strict at -20.
    QTest::newRow("-20") << -20 << 0 << 1.f << 1.f << 0;
    QTest::newRow("111") << 111 << 0 << 1.f << 1.f << 1;
    QTest::newRow("270") << 270 << 0 << 1.f << 1.f << 1;
    // 270 still scores and 271 does not.
    QTest::newRow("271") << 271 << 0 << 1.f << 1.f << 0;
    // The axis is taken to 16 bits, so 65,536 + 90 scores as 90.
    QTest::newRow("low 16 bits: 65,626 is 90") << 65536 + 90 << 0 << 1.f << 1.f << 1;
    QTest::newRow("a flag of 1") << 60 << 1 << 1.f << 1.f << 1;
    QTest::newRow("a flag of 2 is not 1") << 60 << 2 << 1.f << 1.f << 0;
    // z is passed as 0 in the call, so it is always below 0.5 here.
    QTest::newRow("x < 0, y and z < 0.5") << 60 << 0 << -0.1f << 0.4f << 3;
    // A y of exactly 0.5 no longer counts, so the y limit is strict.
    QTest::newRow("y at 0.5") << 60 << 0 << -0.1f << 0.5f << 0;
    // 1 for the axis of 90, 1 for the flag and 3 for x below 0 with y and z below 0.5 add up to 5.
    QTest::newRow("everything") << 90 << 1 << -0.1f << 0.f << 5;
}

void TstRhythmTests::axisScore()
{
    QFETCH(int, axis);
    QFETCH(int, flag);
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(int, score);
    QCOMPARE(axis_score(axis, 0, 0, uint8_t(flag), 0, 0, x, y, 0.f), score);
}

// Returns a new test object on the heap; the caller takes ownership.
QObject *newTestRhythmTests() { return new TstRhythmTests; }

#include "tst_rhythmtests.moc"
