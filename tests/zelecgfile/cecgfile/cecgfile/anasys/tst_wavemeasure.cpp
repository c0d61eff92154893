// The delineation routines on crafted lead rows (piecewise-linear waves whose
// turning points are known to the sample), the axes, the per-beat tables and
// the global intervals of the measurement, and the measured values that the
// entries return.
#include <QtTest>

#include "anasystest.h"
#include "anasys_lock.h"

extern "C" {
#include "anasys_stages.h"
#include "wave_measure.h"
}

#include <cstring>

using namespace anatest;

namespace {

using Row = QVector<int32_t>;
using Knots = QVector<QPoint>;   // (sample, microvolts), in sample order

Row pwl(const Knots &k) { return polyline(k); }

// One crafted beat every second from 1000 on: P (0.15 mV, apex 150 ms
// before R), Q (-0.2 mV, 40 ms before R), R (1 mV), S (-0.3 mV, 30 ms
// after), back at the baseline 60 ms after R, T (0.3 mV, 350 ms after R).
Row beatTrain()
{
    Knots beat;
    for (int c = 1000; c < ECG_ANA_SAMPLES; c += 1000) {
        beat += Knots{ { c - 190, 0 }, { c - 150, 150 }, { c - 110, 0 }, { c - 60, 0 } };
        beat += Knots{ { c - 40, -200 }, { c, 1000 }, { c + 30, -300 }, { c + 60, 0 }, { c + 250, 0 },
                       { c + 350, 300 }, { c + 450, 0 } };
    }
    return pwl(beat);
}

// The R waves the routines are tried on, R at 5000 in each.
const Knots kSpike { { 4980, 0 }, { 5000, 1000 }, { 5020, 0 } };
// R with a Q wave: down to -200 at 4960, up to R.
const Knots kQ { { 4940, 0 }, { 4960, -200 }, { 5000, 1000 }, { 5020, 0 } };
// The same with a small positive wave before the Q wave.
const Knots kBumpQ { { 4915, 0 }, { 4940, 100 }, { 4960, -200 }, { 5000, 1000 }, { 5020, 0 } };
// R with an S wave that returns to the baseline at 5060.
const Knots kRS { { 4980, 0 }, { 5000, 1000 }, { 5030, -300 }, { 5060, 0 } };
// A small R and a deep S (QS-like) back to the baseline at 5080.
const Knots kSmallR { { 4980, 0 }, { 5000, 200 }, { 5030, -800 }, { 5080, 0 } };
// R and S of equal size: R + S lies within -10 .. 30.
const Knots kEqualRS { { 4980, 0 }, { 5000, 500 }, { 5030, -500 }, { 5060, 0 } };

} // namespace

// One change to the beat tables of globalIntervals' fixture.
struct TableEdit
{
    enum Field {
        Onset, Offset, TEnd,   // the position at R + value
        OffsetAt,              // the position value itself
        ShiftR,                // every R peak of the lead moved by value
        ExtraBeat,             // an R peak at value ahead of the others, measured far off
        NoBeats,               // the lead found no R peak
        Width,                 // qrs_width of every measured beat = value
        TAmp                   // the T wave's amplitude from the baseline, value in uV
    };
    int lead;    // -1: every lead (TAmp)
    Field field;
    int beat;    // -1: every measured beat
    int value;
};
Q_DECLARE_METATYPE(QVector<TableEdit>)

using Routine = int;   // which routine a row of findPosition tries
enum { QrsOnset, PPeak, POnset, QrsOffset, TPeak, TOffset, RWidth, SWidth, QWidth };

class TstWaveMeasure : public QObject
{
    Q_OBJECT

private slots:
    void init() { anasys_lock(); }
    void cleanup() { anasys_unlock(); }

    void delineation_data();
    void delineation();
    void onsetPassesWiggle_data();
    void onsetPassesWiggle();
    void pWindowAtSlowRates_data();
    void pWindowAtSlowRates();
    void tEndPassesNotch_data();
    void tEndPassesNotch();
    void globalIntervals_data();
    void globalIntervals();
    void qtOverBeats_data();
    void qtOverBeats();
    void qtOfFewBeats_data();
    void qtOfFewBeats();
    void globalQrsAcrossLeads_data();
    void globalQrsAcrossLeads();
    void beatMissedByOneLead();
    void axes_data();
    void axes();
    void axesOverBeats();
    void axisOutOfRange();
    void finalStepAverages();
    void sixLeadFinalStep();
    void twoBeatStep_data();
    void twoBeatStep();
    void noRhythmWritesStatement();
    void beatTables();
    void rv5Sv1OverBeats();
    void fallbacksAtRowEnds();
    void entriesReturnMeasurements();
};

// One row per routine and path: (routine, row, arguments, expected result).
// The expected positions follow the routines' rules on the crafted row; the
// comment of each row says which rule decides.
void TstWaveMeasure::delineation_data()
{
    QTest::addColumn<int>("routine");
    QTest::addColumn<Knots>("wave");
    QTest::addColumn<QVector<int>>("args");   // positions, then the heart rate
    QTest::addColumn<int>("expected");

    // find_qrs_onset(R, HR).
    QTest::newRow("onset: stage 1, end of the steep rise") << int(QrsOnset) << kSpike
        << QVector<int>{ 5000, 60 } << 4981;
    QTest::newRow("onset: stage 2, start of the Q wave") << int(QrsOnset) << kQ
        << QVector<int>{ 5000, 60 } << 4941;
    QTest::newRow("onset: stage 3, before a wave ahead of Q") << int(QrsOnset) << kBumpQ
        << QVector<int>{ 5000, 60 } << 4916;
    QTest::newRow("onset: flat 15 ms before R") << int(QrsOnset) << Knots{ { 0, 0 } }
        << QVector<int>{ 5000, 60 } << 4985;
    QTest::newRow("onset: steady slope, R - 3000/HR") << int(QrsOnset) << Knots{ { 0, 0 }, { 9999, 29997 } }
        << QVector<int>{ 5000, 60 } << 4950;
    // Near the start the window begins at sample 10; slopes past it count
    // as 0, so a steady slope seems to turn there (R - 28 for R = 40), but
    // the signal falls on before that turn: no onset, and R below 3000/HR
    // keeps 0.
    QTest::newRow("onset: window cut at sample 10") << int(QrsOnset) << Knots{ { 0, 0 }, { 9999, 29997 } }
        << QVector<int>{ 40, 60 } << 0;
    QTest::newRow("onset: R below 3000/HR keeps 0") << int(QrsOnset) << Knots{ { 0, 0 }, { 9999, 29997 } }
        << QVector<int>{ 20, 60 } << 0;
    QTest::newRow("onset: no heart rate") << int(QrsOnset) << kSpike << QVector<int>{ 5000, 0 } << 0xFFFF;

    // q_wave_width(R, Q, onset).
    QTest::newRow("Q width: back to the onset level") << int(QWidth) << kQ
        << QVector<int>{ 5000, 4960, 4941 } << 26;
    QTest::newRow("Q width: R 40 uV above onset gives 45") << int(QWidth)
        << Knots{ { 4940, 0 }, { 4960, -200 }, { 5000, 30 } } << QVector<int>{ 5000, 4960, 4941 } << 45;
    QTest::newRow("Q width: trough under 1/20 of R") << int(QWidth)
        << Knots{ { 4940, 0 }, { 4960, -40 }, { 5000, 1000 } } << QVector<int>{ 5000, 4960, 4941 } << 0;
    QTest::newRow("Q width: trough outside the row") << int(QWidth) << kQ
        << QVector<int>{ 5000, 10000, 4941 } << 0;

    // find_p_peak(onset, HR): window from onset - 13200/HR to onset - 5.
    const Knots p { { 4810, 0 }, { 4850, 150 }, { 4890, 0 } };
    const Knots invP { { 4810, 0 }, { 4850, -150 }, { 4890, 0 } };
    QTest::newRow("P peak: upright") << int(PPeak) << p << QVector<int>{ 5000, 60 } << 4850;
    QTest::newRow("P peak: inverted") << int(PPeak) << invP << QVector<int>{ 5000, 60 } << 4850;
    QTest::newRow("P peak: none, onset - 3600/HR") << int(PPeak) << Knots{ { 0, 0 } }
        << QVector<int>{ 5000, 60 } << 4940;
    // Upright, but fewer than 20 samples of the window reach the level at
    // the trough before the onset: no clear P.
    QTest::newRow("P peak: count test fails") << int(PPeak)
        << Knots{ { 4780, -100 }, { 4840, -100 }, { 4850, 200 }, { 4860, -100 }, { 4979, -100 },
                  { 4980, 0 }, { 5000, 20 } }
        << QVector<int>{ 5000, 60 } << 4940;
    QTest::newRow("P peak: early P, onset - 3600/HR") << int(PPeak)
        << Knots{ { 20, 0 }, { 25, 100 }, { 30, 0 } } << QVector<int>{ 100, 60 } << 40;
    QTest::newRow("P peak: empty window") << int(PPeak) << p << QVector<int>{ 22, 60 } << 0;

    // find_p_onset(P, HR, onset).
    QTest::newRow("P onset: local minimum before the half level") << int(POnset) << p
        << QVector<int>{ 4850, 60, 5000 } << 4810;
    QTest::newRow("P onset: inverted P") << int(POnset) << invP
        << QVector<int>{ 4850, 60, 5000 } << 4810;
    QTest::newRow("P onset: P near the start, P - 3600/HR") << int(POnset) << Knots{ { 0, 0 } }
        << QVector<int>{ 95, 100, 300 } << 59;
    QTest::newRow("P onset: P before 9000/HR") << int(POnset) << p
        << QVector<int>{ 100, 60, 300 } << 0xFFFF;
    QTest::newRow("P onset: P outside the row") << int(POnset) << p
        << QVector<int>{ 10000, 60, 300 } << 0xFFFF;

    // find_qrs_offset(R, onset, HR).
    QTest::newRow("J: steep fall, rise back, first level slope") << int(QrsOffset) << kRS
        << QVector<int>{ 5000, 4981, 60 } << 5061;
    QTest::newRow("J: deep S, back at the onset level") << int(QrsOffset) << kSmallR
        << QVector<int>{ 5000, 4980, 60 } << 5080;
    QTest::newRow("J: deep S, onset level not regained") << int(QrsOffset) << kSmallR
        << QVector<int>{ 5000, 4990, 60 } << 5061;
    // An S as deep as R is high ends where it comes back, not at the
    // fallback R + 3000/HR (5050) inside it.
    QTest::newRow("J: R + S near 0, end of the S wave") << int(QrsOffset) << kEqualRS
        << QVector<int>{ 5000, 4981, 60 } << 5060;
    QTest::newRow("J: spike without rebound, R + 3000/HR") << int(QrsOffset) << kSpike
        << QVector<int>{ 5000, 4981, 60 } << 5050;
    QTest::newRow("J: slow fall, first flat slope") << int(QrsOffset)
        << Knots{ { 4980, 0 }, { 5000, 100 }, { 5040, 0 } } << QVector<int>{ 5000, 4981, 60 } << 5041;
    QTest::newRow("J: window past the row") << int(QrsOffset) << kSpike
        << QVector<int>{ 9900, 9880, 60 } << 0xFFFF;

    // r_wave_width(R, HR, onset, J) and s_wave_width(S, HR, J).
    QTest::newRow("R width: back to J + 4 uV") << int(RWidth) << kSpike
        << QVector<int>{ 5000, 60, 4981, 5050 } << 40;
    QTest::newRow("R width: J below the onset level") << int(RWidth) << kRS
        << QVector<int>{ 5000, 60, 4981, 5045 } << 44;
    QTest::newRow("R width: R before 6000/HR") << int(RWidth) << kSpike
        << QVector<int>{ 50, 60, 40, 70 } << 0;
    QTest::newRow("S width: back to the J level") << int(SWidth) << kRS
        << QVector<int>{ 5030, 60, 5061 } << 38;
    QTest::newRow("S width: window before the start") << int(SWidth) << kRS
        << QVector<int>{ 100, 60, 150 } << 0;
    QTest::newRow("S width: J outside the row gives J") << int(SWidth) << kRS
        << QVector<int>{ 5030, 60, 10000 } << 10000;

    // find_t_peak(J, HR) and find_t_offset(onset, T, HR).
    const Knots t { { 5250, 0 }, { 5350, 300 }, { 5450, 0 } };
    const Knots invT { { 5250, 0 }, { 5350, -300 }, { 5450, 0 } };
    QTest::newRow("T peak: upright") << int(TPeak) << t << QVector<int>{ 5100, 60 } << 5350;
    QTest::newRow("T peak: inverted") << int(TPeak) << invT << QVector<int>{ 5100, 60 } << 5350;
    QTest::newRow("T peak: 150/min, window ends at J + 150") << int(TPeak) << t
        << QVector<int>{ 5100, 150 } << 5250;
    QTest::newRow("T peak: window past 9,999") << int(TPeak) << t << QVector<int>{ 9700, 60 } << 0xFFFF;
    QTest::newRow("T end: end of the down-slope") << int(TOffset) << t
        << QVector<int>{ 4981, 5350, 60 } << 5449;
    QTest::newRow("T end: inverted T") << int(TOffset) << invT
        << QVector<int>{ 4981, 5350, 60 } << 5449;
    // A dip after the T wave: its trough X is taken for a QT up to 339 ms
    // after the rate correction, which is 0 at 60/min and 154 ms above.
    const Knots dipT { { 5250, 0 }, { 5350, 300 }, { 5460, -50 }, { 5500, 0 } };
    QTest::newRow("T end: trough, 60/min") << int(TOffset) << dipT
        << QVector<int>{ 5200, 5350, 60 } << 5460;
    QTest::newRow("T end: slope end, 61/min") << int(TOffset) << dipT
        << QVector<int>{ 5200, 5350, 61 } << 5459;
    QTest::newRow("T end: flat, T + 76") << int(TOffset) << Knots{ { 0, 0 } }
        << QVector<int>{ 4981, 5350, 60 } << 5426;
    QTest::newRow("T end: window past the row") << int(TOffset) << t
        << QVector<int>{ 9500, 9900, 60 } << 0xFFFF;
}

void TstWaveMeasure::delineation()
{
    QFETCH(int, routine);
    QFETCH(Knots, wave);
    QFETCH(QVector<int>, args);
    QFETCH(int, expected);
    const Row row = pwl(wave);
    const int32_t *v = row.constData();
    const int n = row.size();
    auto a = [&args](int i) { return uint16_t(args[i]); };
    int got = -1;
    switch (routine) {
    case QrsOnset: got = find_qrs_onset(v, n, a(0), a(1)); break;
    case QWidth: got = q_wave_width(v, n, a(0), a(1), a(2)); break;
    case PPeak: got = find_p_peak(v, n, a(0), a(1)); break;
    case POnset: got = find_p_onset(v, n, a(0), a(1), a(2)); break;
    case QrsOffset: got = find_qrs_offset(v, n, a(0), a(1), a(2)); break;
    case RWidth: got = r_wave_width(v, n, a(0), a(1), a(2), a(3)); break;
    case SWidth: got = s_wave_width(v, n, a(0), a(1), a(2)); break;
    case TPeak: got = find_t_peak(v, n, a(0), a(1)); break;
    case TOffset: got = find_t_offset(v, n, a(0), a(1), a(2)); break;
    }
    QCOMPARE(got, expected);
}

// Stage 1 of find_qrs_onset takes the first turn of the rise into R (walking
// back) only where the signal does not fall more than 2 uV below the turn's
// lowest sample in the 10 ms before it. R at 5000, 60/min; the rise from
// 4980 reaches the baseline at 4980 unless a row says otherwise.
void TstWaveMeasure::onsetPassesWiggle_data()
{
    QTest::addColumn<Knots>("wave");
    QTest::addColumn<int>("expected");

    // A slow rise from 4950 with a 2 uV dip at 4975, then the steep R: the
    // dip's turn (onset 4976 if taken) is passed, the rise's start found.
    QTest::newRow("2 uV wiggle on the rise: the real onset")
        << Knots{ { 4950, 0 }, { 4973, 46 }, { 4975, 44 }, { 5000, 1000 }, { 5020, 0 } } << 4951;
    // Dips in the 10 ms before the turn's lowest sample at 4980.
    QTest::newRow("2 uV dip 5 ms back: the turn counts")
        << Knots{ { 4974, 0 }, { 4975, -2 }, { 4976, 0 }, { 4980, 0 }, { 5000, 1000 }, { 5020, 0 } } << 4981;
    QTest::newRow("3 uV dip 5 ms back: the dip's turn")
        << Knots{ { 4974, 0 }, { 4975, -3 }, { 4976, 0 }, { 4980, 0 }, { 5000, 1000 }, { 5020, 0 } } << 4976;
    QTest::newRow("3 uV dip 11 ms back: the turn counts")
        << Knots{ { 4968, 0 }, { 4969, -3 }, { 4970, 0 }, { 4980, 0 }, { 5000, 1000 }, { 5020, 0 } } << 4981;
}

void TstWaveMeasure::onsetPassesWiggle()
{
    QFETCH(Knots, wave);
    QFETCH(int, expected);
    const Row row = pwl(wave);
    QCOMPARE(int(find_qrs_onset(row.constData(), row.size(), 5000, 60)), expected);
}

// find_p_peak searches for the P wave from 13200/HR before the QRS onset,
// but never from further back than 250 ms: at 40/min 13200/HR is 330 ms and
// reaches a large T wave of a previous beat that came early. QRS onset at
// 5000; the PR follows from find_p_onset on the P position found.
void TstWaveMeasure::pWindowAtSlowRates_data()
{
    QTest::addColumn<Knots>("wave");
    QTest::addColumn<int>("hr");
    QTest::addColumn<int>("pPeak");
    QTest::addColumn<int>("pr");

    const Knots earlyT { { 4600, 0 }, { 4680, 500 }, { 4740, 0 } };   // peak 320 ms before the onset
    const Knots p { { 4810, 0 }, { 4850, 150 }, { 4890, 0 } };
    // Taken from 330 ms back, the T peak was the P (PR 400).
    QTest::newRow("40/min, previous T 320 ms back: the P wave") << (earlyT + p) << 40 << 4850 << 190;
    QTest::newRow("40/min, previous T, no P: onset - 3600/HR") << earlyT << 40 << 4910 << 180;
    QTest::newRow("40/min, P 240 ms back still found")
        << Knots{ { 4720, 0 }, { 4760, 150 }, { 4800, 0 } } << 40 << 4760 << 280;
    // At 60/min the window starts 220 ms back, as it always did: a wave
    // 235 ms back stays outside.
    QTest::newRow("60/min, window 220 ms: a wave 235 ms back stays out")
        << (Knots{ { 4740, 0 }, { 4765, 400 }, { 4779, 0 } } + p) << 60 << 4850 << 190;
}

void TstWaveMeasure::pWindowAtSlowRates()
{
    QFETCH(Knots, wave);
    QFETCH(int, hr);
    QFETCH(int, pPeak);
    QFETCH(int, pr);
    const Row row = pwl(wave);
    const int got = find_p_peak(row.constData(), row.size(), 5000, uint16_t(hr));
    QCOMPARE(got, pPeak);
    QCOMPARE(5000 - int(find_p_onset(row.constData(), row.size(), uint16_t(got), uint16_t(hr), 5000)), pr);
}

// find_t_offset takes the T wave's slope where it levels out 70 uV or more
// from the peak, unless the signal goes on more than 5 uV past that lowest
// (highest) sample within 20 ms: a notch on a rounded T is no T end. T peak
// at 5350, QRS onset at 5000, 60/min; the extremum candidate (the last
// baseline sample of the window, 5600) gives a QT of 600 and loses.
void TstWaveMeasure::tEndPassesNotch_data()
{
    QTest::addColumn<Knots>("wave");
    QTest::addColumn<int>("expected");

    // The down-slope levels out at 180 uV for 3 ms, then falls to 0 at 5460.
    const Knots notched { { 5250, 0 }, { 5350, 300 }, { 5390, 180 }, { 5393, 180 }, { 5460, 0 } };
    Knots inverted;
    for (const QPoint &k : notched)
        inverted << QPoint(k.x(), -k.y());
    // Taken at the notch, the T end was 5389 (QT 389 in place of 459).
    QTest::newRow("upright T, notch on the down-slope: the end") << notched << 5459;
    QTest::newRow("inverted T, notch on the up-slope: the end") << inverted << 5459;
    QTest::newRow("signal falls on 5 uV in 20 ms: the notch counts")
        << Knots{ { 5250, 0 }, { 5350, 300 }, { 5390, 180 }, { 5410, 175 }, { 5460, 0 } } << 5389;
    QTest::newRow("signal falls on 6 uV in 20 ms: passed")
        << Knots{ { 5250, 0 }, { 5350, 300 }, { 5390, 180 }, { 5410, 174 }, { 5430, 0 } } << 5429;
}

void TstWaveMeasure::tEndPassesNotch()
{
    QFETCH(Knots, wave);
    QFETCH(int, expected);
    const Row row = pwl(wave);
    QCOMPARE(int(find_t_offset(row.constData(), row.size(), 5000, 5350, 60)), expected);
}

// The global QRS and QT on beat tables filled by hand (heart rate 0 sends
// measure_lead straight to the final step). Every lead of the fixture has R
// peaks at 1000 .. 5000 and measured beats 0 .. 3 with onset R - 40, QRS end
// R + 40 and T end R + 360 (QRS 80, QT 400, PR 160), T waves of 0.3 mV; RR
// 1000 ms, so QTc = QT. Per beat of lead II the global QRS runs from the
// earliest onset to the latest QRS end over the leads, each lead taking its
// beat with the nearest R peak within 150 ms, among the onsets and ends
// within 25 ms of the median over the leads, and the QT to the latest T end
// over the leads, no later than 30 ms after the second latest; the median
// over the beats is the QRS (the mean of their middle half the QT, for four
// beats the mean of the middle two).
void TstWaveMeasure::globalIntervals_data()
{
    using E = TableEdit;
    QTest::addColumn<bool>("sixLead");
    QTest::addColumn<QVector<TableEdit>>("edits");
    QTest::addColumn<int>("qrs");
    QTest::addColumn<int>("qt");

    const int aVL = 4, V1 = 6, V2 = 7, V3 = 8, V4 = 9, V5 = 10, V6 = 11;
    QTest::newRow("all leads alike") << false << QVector<E>{} << 80 << 400;
    // Each lead alone still measures 80 ms (the largest lead mean).
    QTest::newRow("starts in V2, ends in I")
        << false << QVector<E>{ { V2, E::Onset, -1, -60 }, { ANA_LEAD_I, E::Offset, -1, 55 } } << 115 << 420;
    QTest::newRow("T ends last in V4") << false << QVector<E>{ { V4, E::TEnd, -1, 390 } } << 80 << 430;
    // A T end read on a notch, a U wave or the flat after a low T lies far
    // behind the others in one lead: it carries the beat's T end no more than
    // 45 ms past the next latest. The T wave's height plays no part (the
    // lead with the later T end, dropped beat by beat as its T crossed a
    // threshold, moved the QT by 140 ms).
    QTest::newRow("T ends in V4 45 ms after the others: counts")
        << false << QVector<E>{ { V4, E::TEnd, -1, 405 } } << 80 << 445;
    QTest::newRow("T ends in V4 60 ms after the others: 45 ms after them")
        << false << QVector<E>{ { V4, E::TEnd, -1, 420 } } << 80 << 445;
    QTest::newRow("T ends last in V4, a flat T: counts all the same")
        << false << QVector<E>{ { V4, E::TEnd, -1, 390 }, { V4, E::TAmp, -1, 25 } } << 80 << 430;
    QTest::newRow("two leads' T ends late together: the latest")
        << false << QVector<E>{ { V4, E::TEnd, -1, 420 }, { V5, E::TEnd, -1, 410 } } << 80 << 460;
    QTest::newRow("a derived lead counts: starts in aVL")
        << false << QVector<E>{ { aVL, E::Onset, -1, -55 } } << 95 << 415;
    // One lead alone 40 ms ahead of (after) the others misread its onset (end).
    QTest::newRow("one lead's onset 40 ms early: no part")
        << false << QVector<E>{ { ANA_LEAD_AVF, E::Onset, -1, -80 } } << 80 << 400;
    QTest::newRow("one lead's QRS end 40 ms late: no part")
        << false << QVector<E>{ { V1, E::Offset, -1, 80 } } << 80 << 400;
    QTest::newRow("25 ms from the median: still counts")
        << false << QVector<E>{ { V2, E::Onset, -1, -65 }, { ANA_LEAD_I, E::Offset, -1, 65 } } << 130 << 425;
    QTest::newRow("26 ms from the median: no part")
        << false << QVector<E>{ { V2, E::Onset, -1, -66 }, { ANA_LEAD_I, E::Offset, -1, 66 } } << 80 << 400;
    // V3 found an extra R peak at 500: its beat k is lead II's beat k - 1.
    QTest::newRow("beats matched by R peak, not by index")
        << false << QVector<E>{ { V3, E::Onset, -1, -60 }, { V3, E::ExtraBeat, 0, 500 } } << 100 << 420;
    QTest::newRow("R peak 200 ms off: not the same beat")
        << false << QVector<E>{ { V5, E::Onset, -1, -60 }, { V5, E::ShiftR, -1, 200 } } << 80 << 400;
    QTest::newRow("R peak 150 ms off: the same beat")
        << false << QVector<E>{ { V5, E::Onset, -1, -50 }, { V5, E::ShiftR, -1, 150 } } << 90 << 410;
    QTest::newRow("median of the beats")
        << false << QVector<E>{ { ANA_LEAD_I, E::Offset, 1, 60 }, { ANA_LEAD_I, E::Offset, 2, 50 },
                                { ANA_LEAD_I, E::Offset, 3, 50 } } << 90 << 400;
    QTest::newRow("median of an even count: the middle two")
        << false << QVector<E>{ { ANA_LEAD_I, E::Offset, 1, 62 }, { ANA_LEAD_I, E::Offset, 2, 50 },
                                { ANA_LEAD_I, E::Offset, 3, 61 } } << 95 << 400;
    // A QRS end computed past the row (or wrapped below 0) is no position.
    QTest::newRow("positions past the row take no part")
        << false << QVector<E>{ { V1, E::OffsetAt, -1, 10400 } } << 80 << 400;
    QTest::newRow("no beat in lead II: the largest lead means")
        << false << QVector<E>{ { ANA_LEAD_II, E::NoBeats, -1, 0 }, { V6, E::Width, -1, 90 },
                                { V2, E::Onset, -1, -60 } } << 90 << 400;
    QTest::newRow("six leads: the chest leads take no part")
        << true << QVector<E>{ { V2, E::Onset, -1, -60 }, { ANA_LEAD_I, E::Offset, -1, 55 } } << 95 << 400;
}

void TstWaveMeasure::globalIntervals()
{
    QFETCH(bool, sixLead);
    QFETCH(QVector<TableEdit>, edits);
    QFETCH(int, qrs);
    QFETCH(int, qt);
    const int beats = 4;   // measured; the fifth R peak is not
    anasys_store_reset();
    g_ana.rr_average = 1000;
    for (int l = 0; l < ECG_ANA_LEADS; ++l) {
        for (int b = 0; b <= beats; ++b)
            g_ana.r_peak[l][b] = uint16_t(1000 * (b + 1));
        for (int b = 0; b < beats; ++b) {
            const int R = g_ana.r_peak[l][b];
            g_ana.qrs_onset[l][b] = uint16_t(R - 40);
            g_ana.qrs_offset[l][b] = uint16_t(R + 40);
            g_ana.t_offset[l][b] = uint16_t(R + 360);
            g_ana.t_amp[l][b] = 0.3f;
            g_ana.qrs_width[l][b] = 80;
            g_ana.qt_interval[l][b] = 400;
            g_ana.pr_interval[l][b] = 160;
        }
    }
    for (const TableEdit &e : edits) {
        const int l = e.lead;
        if (e.field == TableEdit::ExtraBeat) {
            for (int b = beats + 1; b > 0; --b) {
                g_ana.r_peak[l][b] = g_ana.r_peak[l][b - 1];
                g_ana.qrs_onset[l][b] = g_ana.qrs_onset[l][b - 1];
                g_ana.qrs_offset[l][b] = g_ana.qrs_offset[l][b - 1];
                g_ana.t_offset[l][b] = g_ana.t_offset[l][b - 1];
            }
            g_ana.r_peak[l][0] = uint16_t(e.value);
            g_ana.qrs_onset[l][0] = uint16_t(e.value - 300);   // far off, and no match for beat 0 of II
            g_ana.qrs_offset[l][0] = uint16_t(e.value + 300);
            g_ana.t_offset[l][0] = uint16_t(e.value + 900);
            continue;
        }
        if (e.field == TableEdit::TAmp) {
            for (int m = 0; m < ECG_ANA_LEADS; ++m) {
                for (int b = 0; b < beats && (l < 0 || m == l); ++b)
                    g_ana.t_amp[m][b] = e.value / 1000.f;
            }
            continue;
        }
        if (e.field == TableEdit::NoBeats) {
            for (int b = 0; b < ECG_ANA_BEATS; ++b)
                g_ana.r_peak[l][b] = 0;
            continue;
        }
        for (int b = 0; b < ECG_ANA_BEATS && g_ana.r_peak[l][b + 1]; ++b) {
            if (e.beat >= 0 && e.beat != b)
                continue;
            const int R = g_ana.r_peak[l][b];
            switch (e.field) {
            case TableEdit::Onset: g_ana.qrs_onset[l][b] = uint16_t(R + e.value); break;
            case TableEdit::Offset: g_ana.qrs_offset[l][b] = uint16_t(R + e.value); break;
            case TableEdit::TEnd: g_ana.t_offset[l][b] = uint16_t(R + e.value); break;
            case TableEdit::OffsetAt: g_ana.qrs_offset[l][b] = uint16_t(e.value); break;
            case TableEdit::ShiftR: g_ana.r_peak[l][b] = uint16_t(R + e.value); break;
            case TableEdit::Width: g_ana.qrs_width[l][b] = uint16_t(e.value); break;
            default: break;
            }
        }
    }
    if (sixLead) {
        g_ana.r_count = beats + 1;   // the final step of aVF needs more than two R peaks
        measure_lead_6(ANA_LEAD_AVF);
    } else {
        measure_lead(ANA_LEAD_V6);
    }
    QCOMPARE(int(g_ana.qrs), qrs);
    QCOMPARE(int(g_ana.qt), qt);
    QCOMPARE(int(g_ana.qtc), qt);
    QCOMPARE(int(g_ana.pr), 160);   // PR keeps the largest lead mean
}

// The global QT of beat tables filled by hand: `beats` measured beats 700 ms
// apart, beat b's T end in every lead qt[b] after the QRS onset (T waves of
// 0.3 mV), lead III's late[b] ms later with a T of tUv[b] uV (each list
// repeated as long as needed, an empty one all 0); RR 1000 ms, so QTc = QT.
// The lists start at beat `first` of their repetition.
static int globalQt(const QVector<int> &qt, const QVector<int> &late, const QVector<int> &tUv, int first, int beats)
{
    const auto at = [first](const QVector<int> &v, int b, int none) {
        return v.isEmpty() ? none : v[(first + b) % v.size()];
    };
    anasys_store_reset();
    g_ana.rr_average = 1000;
    for (int l = 0; l < ECG_ANA_LEADS; ++l) {
        for (int b = 0; b <= beats; ++b)
            g_ana.r_peak[l][b] = uint16_t(700 * (b + 1));
        for (int b = 0; b < beats; ++b) {
            const int on = g_ana.r_peak[l][b] - 40;
            const bool iii = l == ANA_LEAD_III;
            g_ana.qrs_onset[l][b] = uint16_t(on);
            g_ana.qrs_offset[l][b] = uint16_t(on + 80);
            g_ana.t_offset[l][b] = uint16_t(on + at(qt, b, 0) + (iii ? at(late, b, 0) : 0));
            g_ana.t_amp[l][b] = iii ? at(tUv, b, 300) / 1000.f : 0.3f;
        }
    }
    measure_lead(ANA_LEAD_V6);
    if (g_ana.qtc != g_ana.qt)
        return -1;
    return g_ana.qt;
}

// The QT of one heart over the beats a 10 s window holds: whatever beat the
// window starts with, and with a beat more or less at either end, it stays
// within a few ms. The beats of a heart read QTs with outliers: a T end
// placed far off in one beat among five, or in two; two groups of beats
// (a low T wave's end found in some beats and not in others); a late group
// from low T waves in several leads; one lead's T end read 150 ms late in
// every third beat. The QT is the mean of the beats that agree with their
// centre (the weighted middle half of the beats within 100 ms of their
// median): whole within 30 ms of it, by a weight falling to none at 70 ms.
// A far beat takes no part (936, 977, 700, 200, 583 and 609 below); two
// groups 30 ms apart both count whole (465 below, where the median of the
// beats would read 450 or 480 by the window). One lead's T end sets its
// beat's no more than 45 ms past the other leads', whatever that lead's T
// wave stands at (29 or 31 uV below): the late beats read 445 against 400,
// lie 41 ms from the first window's centre (404) and count by 29 of 40 (411).
void TstWaveMeasure::qtOverBeats_data()
{
    QTest::addColumn<QVector<int>>("beatQt");   // one period of the heart's beats
    QTest::addColumn<QVector<int>>("lateIII");
    QTest::addColumn<QVector<int>>("tUvIII");
    QTest::addColumn<int>("window");            // beats of the window
    QTest::addColumn<int>("qt");                // of the first window

    const QVector<int> none;
    QTest::newRow("one far beat among five") << QVector<int>{ 478, 484, 475, 936, 481 } << none << none << 10 << 480;
    QTest::newRow("two far beats among five") << QVector<int>{ 474, 481, 486, 936, 977 } << none << none << 10 << 480;
    QTest::newRow("far beats on either side") << QVector<int>{ 402, 700, 398, 405, 200, 400 } << none << none << 10 << 401;
    QTest::newRow("two groups") << QVector<int>{ 450, 480 } << none << none << 12 << 465;
    QTest::newRow("a late group from low T waves")
        << QVector<int>{ 441, 583, 452, 436, 609, 447, 444 } << none << none << 10 << 445;
    QTest::newRow("a low T's end late in one lead, flickering at 30 uV")
        << QVector<int>{ 400 } << QVector<int>{ 0, 0, 150 } << QVector<int>{ 31, 29 } << 10 << 411;
}

void TstWaveMeasure::qtOverBeats()
{
    QFETCH(QVector<int>, beatQt);
    QFETCH(QVector<int>, lateIII);
    QFETCH(QVector<int>, tUvIII);
    QFETCH(int, window);
    QFETCH(int, qt);
    // How far one beat more or less, or the start, may move the QT: one beat
    // of a group 30 ms later than the rest more in 10 moves their mean by
    // 3 ms; 6 leaves room for the centre the beats are weighed against to
    // move as well.
    const int kFewMs = 6;
    QCOMPARE(globalQt(beatQt, lateIII, tUvIII, 0, window), qt);
    const int period = beatQt.size() * qMax(1, lateIII.size()) * qMax(1, tUvIII.size());
    for (int first = 1; first <= period; ++first) {
        const int start = globalQt(beatQt, lateIII, tUvIII, first, window);
        QVERIFY2(qAbs(start - qt) <= kFewMs, qPrintable(QStringLiteral("from beat %1: QT %2").arg(first).arg(start)));
        const int moved[][2] = { { first + 1, window - 1 },      // the first beat dropped
                                 { first, window - 1 },          // the last beat dropped
                                 { first - 1, window + 1 },      // a beat more before
                                 { first, window + 1 } };        // a beat more after
        for (const auto &w : moved) {
            const int got = globalQt(beatQt, lateIII, tUvIII, w[0], w[1]);
            QVERIFY2(qAbs(got - start) <= kFewMs,
                     qPrintable(QStringLiteral("beats %1-%2: QT %3, from beat %4: %5")
                                    .arg(w[0]).arg(w[0] + w[1] - 1).arg(got).arg(first).arg(start)));
        }
    }
}

// The QT of few beats: beats further than 70 ms from the centre of the
// beats take no part, and two beats 100 ms or more apart give their median.
void TstWaveMeasure::qtOfFewBeats_data()
{
    QTest::addColumn<QVector<int>>("beatQt");
    QTest::addColumn<int>("qt");
    QTest::newRow("one beat") << QVector<int>{ 400 } << 400;
    QTest::newRow("two beats: their mean") << QVector<int>{ 400, 410 } << 405;
    QTest::newRow("two beats far apart: their median") << QVector<int>{ 400, 700 } << 550;
    QTest::newRow("three beats, one far: the other two") << QVector<int>{ 700, 400, 420 } << 410;
    // Between 30 and 70 ms from the centre a beat counts the less the
    // further it lies (400 three times and 450 by half).
    QTest::newRow("a beat 50 ms off: counts by half") << QVector<int>{ 400, 450, 400, 400 } << 407;
    QTest::newRow("a beat 70 ms off: no part") << QVector<int>{ 400, 470, 400, 400 } << 400;
    QTest::newRow("four beats, one far: the mean of the others") << QVector<int>{ 400, 900, 420, 410 } << 410;
}

void TstWaveMeasure::qtOfFewBeats()
{
    QFETCH(QVector<int>, beatQt);
    QFETCH(int, qt);
    QCOMPARE(globalQt(beatQt, {}, {}, 0, beatQt.size()), qt);
    QCOMPARE(int(g_ana.qrs), 80);
}

// A crafted 12-lead record through the entry: the beat train in every lead,
// but lead I's S wave is 20 ms later and one lead's QRS starts with a small
// wave ahead of its Q wave. The record's QRS runs to lead I's QRS end; it
// starts at the small wave, wider than any lead's own, when that lies close
// enough to the other leads' onsets to be part of the QRS, else at theirs.
void TstWaveMeasure::globalQrsAcrossLeads_data()
{
    QTest::addColumn<int>("lead");       // the lead with the small wave
    QTest::addColumn<Knots>("start");    // its QRS up to the R peak at 0
    QTest::addColumn<int>("ahead");      // its own onset ahead of the others', ms
    QTest::addColumn<bool>("counts");    // its onset starts the record's QRS

    QTest::newRow("V2, a wave 25 ms ahead: the QRS starts there")
        << 7 << Knots{ { -85, 0 }, { -60, 100 }, { -40, -200 } } << 25 << true;
    // Taken as the record's onset, aVF's made the QRS 40 ms wider.
    QTest::newRow("aVF, a wave 40 ms ahead: one lead's own")
        << 5 << Knots{ { -100, 0 }, { -80, 100 }, { -60, -100 }, { -40, -200 } } << 40 << false;
}

void TstWaveMeasure::globalQrsAcrossLeads()
{
    QFETCH(int, lead);
    QFETCH(Knots, start);
    QFETCH(int, ahead);
    QFETCH(bool, counts);
    Knots plain, early, late;
    for (int c = 1000; c < ECG_ANA_SAMPLES; c += 1000) {
        const Knots p { { c - 190, 0 }, { c - 150, 150 }, { c - 110, 0 } };
        const Knots t { { c + 250, 0 }, { c + 350, 300 }, { c + 450, 0 } };
        plain += p + Knots{ { c - 60, 0 }, { c - 40, -200 }, { c, 1000 }, { c + 30, -300 }, { c + 60, 0 } } + t;
        early += p;
        for (const QPoint &k : start)
            early << QPoint(c + k.x(), k.y());
        early += Knots{ { c, 1000 }, { c + 30, -300 }, { c + 60, 0 } } + t;
        late += p + Knots{ { c - 60, 0 }, { c - 40, -200 }, { c, 1000 }, { c + 50, -300 }, { c + 80, 0 } } + t;
    }
    const Row rows[3] = { pwl(plain), pwl(early), pwl(late) };
    QVector<QVector<qint16>> leads(12, QVector<qint16>(rows[0].begin(), rows[0].end()));
    leads[lead] = QVector<qint16>(rows[1].begin(), rows[1].end());
    leads[0] = QVector<qint16>(rows[2].begin(), rows[2].end());   // I

    // Each row's own onset and QRS end at the beat at 3000, 60/min.
    int on[3], off[3];
    for (int k = 0; k < 3; ++k) {
        on[k] = find_qrs_onset(rows[k].constData(), rows[k].size(), 3000, 60);
        off[k] = find_qrs_offset(rows[k].constData(), rows[k].size(), 3000, uint16_t(on[k]), 60);
    }
    QCOMPARE(on[0] - on[1], ahead);   // the rows do what they are made for
    QVERIFY(off[2] > off[0]);

    const QVector<qint16> f = frames12(leads);
    anasys_unlock();
    ecg_dia_t dia;
    zel_ecg_analysis_data(f.constData(), f.size(), &dia);
    anasys_lock();
    QCOMPARE(dia.hr, 60);
    QCOMPARE(dia.qrs, off[2] - on[counts ? 1 : 0]);
    for (int l = 0; l < 12 && counts; ++l)   // then wider than any lead's own
        QVERIFY(dia.qrs > g_ana.qrs_width[l][1]);
}

// A beat reads the same whatever a lead's detector made of it. Each lead's
// detection threshold comes from the largest complexes of the whole 10 s,
// so a complex standing near it is found in one window and missed in the
// next (LUDB 24's V4, whose T wave ends 30 ms after the other leads'). Here
// V4's T wave ends 40 ms after the others' in every beat, and in every
// other beat its QRS stands at a third of the size, too low for its
// detector: the record reads the QT of V4's T end all the same, as when
// V4's detector finds every beat (the beats it missed were read without
// V4 before, and the QT came out 25 ms short: 523 for 548).
void TstWaveMeasure::beatMissedByOneLead()
{
    const auto record = [](bool smallBeats) {
        Knots plain, v4;
        for (int c = 1000; c < ECG_ANA_SAMPLES; c += 1000) {
            const Knots p { { c - 190, 0 }, { c - 150, 150 }, { c - 110, 0 } };
            plain += p + Knots{ { c - 60, 0 }, { c - 40, -200 }, { c, 1000 }, { c + 30, -300 }, { c + 60, 0 } }
                + Knots{ { c + 250, 0 }, { c + 350, 300 }, { c + 450, 0 } };
            const int k = smallBeats && (c / 1000) % 2 ? 3 : 1;   // QRS size divided by k
            v4 += p + Knots{ { c - 60, 0 }, { c - 40, -200 / k }, { c, 1000 / k }, { c + 30, -300 / k }, { c + 60, 0 } }
                + Knots{ { c + 250, 0 }, { c + 380, 300 }, { c + 490, 0 } };
        }
        const Row rows[2] = { pwl(plain), pwl(v4) };
        QVector<QVector<qint16>> leads(12, QVector<qint16>(rows[0].begin(), rows[0].end()));
        leads[9] = QVector<qint16>(rows[1].begin(), rows[1].end());   // V4
        const QVector<qint16> f = frames12(leads);
        anasys_unlock();
        ecg_dia_t dia;
        zel_ecg_analysis_data(f.constData(), f.size(), &dia);
        anasys_lock();
        return dia;
    };
    const ecg_dia_t whole = record(false);
    int detected = 0;
    for (int k = 0; k < ECG_ANA_BEATS && g_ana.r_peak[9][k]; ++k)
        ++detected;
    QCOMPARE(detected, 9);
    const ecg_dia_t missed = record(true);
    detected = 0;
    for (int k = 0; k < ECG_ANA_BEATS && g_ana.r_peak[9][k]; ++k)
        ++detected;
    QVERIFY2(detected < 9, "V4's detector finds the small beats: the fixture shows nothing");
    QCOMPARE(whole.hr, 60);
    QCOMPARE(missed.hr, 60);
    QVERIFY2(whole.qt >= 540, qPrintable(QString::number(whole.qt)));   // V4's T end, 40 ms past the others', counts
    QCOMPARE(missed.qt, whole.qt);
    QCOMPARE(missed.qrs, whole.qrs);
}

void TstWaveMeasure::axes_data()
{
    QTest::addColumn<int>("leadI");     // net deflection in lead I, uV
    QTest::addColumn<int>("leadIII");
    QTest::addColumn<int>("degrees");

    QTest::newRow("60 degrees") << 100 << 100 << 60;
    QTest::newRow("0 degrees") << 100 << -50 << 0;
    QTest::newRow("negative: -150") << -100 << 0 << -150;
    QTest::newRow("negative: -30") << 200 << -200 << -30;
    QTest::newRow("left: 180") << -100 << 50 << 180;
    // atan2 gives 89.995 degrees; with 3.14 in place of pi that is 90.04,
    // which truncates to 90 (with pi it would be 89).
    QTest::newRow("3.14 for pi") << 1 << 10000 << 90;
    QTest::newRow("lead I zero") << 0 << 300 << 0;
}

namespace {

// Leads I and III of the store with three measured beats (R peaks at 1000,
// 2000 and 3000, and the unmeasured last one at 4000) at 60/min: beat b
// carries the deflections dI[b] and dIII[b] at its P and R peak and as the
// level of its T wave (the whole T search window, 10 to 400 ms after its QRS
// end at R + 100); everything else (baselines, Q and S troughs) is 0.
void setTLevel(int lead, int beat, int level)
{
    const int at = 1000 * (beat + 1);
    for (int i = at + 110; i <= at + 500; ++i)
        g_ana.lead_signal[lead][i] = level;
}

void setAxisBeats(const QVector<int> &dI, const QVector<int> &dIII)
{
    anasys_store_reset();
    memset(g_ana.lead_signal, 0, sizeof(g_ana.lead_signal));
    g_ana.hr = 60;
    const int lead[2] = { ANA_LEAD_I, ANA_LEAD_III };
    for (int k = 0; k < 2; ++k) {
        const int l = lead[k];
        for (int b = 0; b < 3; ++b) {
            const int at = 1000 * (b + 1);
            g_ana.lead_signal[l][at] = k ? dIII[b] : dI[b];
            setTLevel(l, b, k ? dIII[b] : dI[b]);
            g_ana.p_peak[l][b] = g_ana.r_peak[l][b] = quint16(at);
            g_ana.t_peak[l][b] = quint16(at + 300);
            g_ana.qrs_onset[l][b] = quint16(at - 100);
            g_ana.qrs_offset[l][b] = quint16(at + 100);
        }
        g_ana.r_peak[l][3] = 4000;
    }
}

} // namespace

void TstWaveMeasure::axes()
{
    // The same deflection in every beat of leads I and III.
    QFETCH(int, leadI);
    QFETCH(int, leadIII);
    QFETCH(int, degrees);
    setAxisBeats(QVector<int>(3, leadI), QVector<int>(3, leadIII));
    QCOMPARE(calc_p_axis(), degrees);
    QCOMPARE(calc_t_axis(), degrees);
    QCOMPARE(calc_qrs_axis(), degrees);
}

// Each lead's deflection is its median over the beats: one odd beat (the
// first, or any) does not turn the axis. The T wave counts by its level over
// its window, not by its peak, and a T vector shorter than 30 uV has no
// direction: its axis is not given, while the others are.
void TstWaveMeasure::axesOverBeats()
{
    setAxisBeats({ -300, 100, 100 }, { 500, 100, 100 });
    QCOMPARE(calc_p_axis(), 60);
    QCOMPARE(calc_t_axis(), 60);
    QCOMPARE(calc_qrs_axis(), 60);
    setAxisBeats({ 100, 100, -300 }, { 100, 100, 500 });
    QCOMPARE(calc_qrs_axis(), 60);
    QCOMPARE(calc_t_axis(), 60);

    // A peak alone in the T window moves the level by less than 2 uV.
    setAxisBeats({ 100, 100, 100 }, { 100, 100, 100 });
    for (int b = 0; b < 3; ++b)
        g_ana.lead_signal[ANA_LEAD_I][1000 * (b + 1) + 300] = -600;
    QCOMPARE(calc_t_axis(), 60);

    setAxisBeats({ 15, 15, 15 }, { 10, 10, 10 });   // |T| 25 uV
    QCOMPARE(calc_t_axis(), 0);
    QCOMPARE(calc_qrs_axis(), 53);
    QCOMPARE(calc_p_axis(), 53);
    setAxisBeats({ 40, 40, 40 }, { 10, 10, 10 });   // |T| 53 uV
    QCOMPARE(calc_t_axis(), 40);

    // Beats of lead III are paired by their R peak, not by their index.
    setAxisBeats({ 100, 100, 100 }, { 100, 100, 100 });
    for (int b = 3; b > 0; --b) {
        g_ana.r_peak[ANA_LEAD_III][b] = g_ana.r_peak[ANA_LEAD_III][b - 1];
        g_ana.t_peak[ANA_LEAD_III][b] = g_ana.t_peak[ANA_LEAD_III][b - 1];
        g_ana.qrs_onset[ANA_LEAD_III][b] = g_ana.qrs_onset[ANA_LEAD_III][b - 1];
        g_ana.qrs_offset[ANA_LEAD_III][b] = g_ana.qrs_offset[ANA_LEAD_III][b - 1];
    }
    g_ana.r_peak[ANA_LEAD_III][0] = 300;   // an extra beat of III only, T window 410-800
    g_ana.t_peak[ANA_LEAD_III][0] = 600;
    g_ana.qrs_offset[ANA_LEAD_III][0] = 400;
    for (int i = 410; i <= 800; ++i)
        g_ana.lead_signal[ANA_LEAD_III][i] = -2000;
    QCOMPARE(calc_t_axis(), 60);
}

void TstWaveMeasure::axisOutOfRange()
{
    // A beat with a T position past the row, or a QRS onset past 10,005,
    // is left out; with none left, the axis is 0.
    setAxisBeats({ 100, 100, 100 }, { 100, 100, 100 });
    QCOMPARE(calc_t_axis(), 60);
    g_ana.t_peak[ANA_LEAD_III][0] = 10000;
    setTLevel(ANA_LEAD_I, 0, -2000);   // the beat left out would turn it
    QCOMPARE(calc_t_axis(), 60);
    g_ana.t_peak[ANA_LEAD_III][1] = g_ana.t_peak[ANA_LEAD_III][2] = 10000;
    QCOMPARE(calc_t_axis(), 0);
    QCOMPARE(calc_qrs_axis(), 60);
    for (int b = 0; b < 3; ++b)
        g_ana.qrs_onset[ANA_LEAD_I][b] = 10006;
    QCOMPARE(calc_qrs_axis(), 0);
}

// The final step of the last lead, on tables filled by hand: heart rate 0
// sends measure_lead straight to it.
void TstWaveMeasure::finalStepAverages()
{
    const int kV2 = 7, kV3 = 8;
    anasys_store_reset();
    g_ana.rr_average = 800;
    // V6 (r_count 10 filled beats 0..8): the average takes beats 0..7.
    for (int b = 0; b < 9; ++b)
        g_ana.pr_interval[ANA_LEAD_V6][b] = b < 8 ? 160 : 1000;
    // Lead I: entries of 10 or less are left out of sum and count.
    const int32_t prI[] = { 5, 170, 180, 10, 190, 400 };
    std::copy(prI, prI + 6, g_ana.pr_interval[ANA_LEAD_I]);
    // Lead III is not one of the eight leads.
    for (int b = 0; b < 5; ++b)
        g_ana.pr_interval[ANA_LEAD_III][b] = 300;
    // QRS: lead II's entry 1 is 0, so lead II counts nothing; V1 averages.
    g_ana.qrs_width[ANA_LEAD_II][0] = 500;
    g_ana.qrs_width[ANA_LEAD_V1][0] = 90;
    g_ana.qrs_width[ANA_LEAD_V1][1] = 100;
    g_ana.qrs_width[ANA_LEAD_V1][2] = 110;
    // QT: the sum is a 16-bit value: 4 x 20,000 wraps to 14,464.
    for (int b = 0; b < 5; ++b)
        g_ana.qt_interval[kV2][b] = 20000;
    g_ana.qt_interval[kV3][0] = g_ana.qt_interval[kV3][1] = 400;
    g_ana.qt_interval[kV3][2] = 1;

    measure_lead(ANA_LEAD_V6);
    QCOMPARE(int(g_ana.pr), (170 + 180 + 190) / 3);
    QCOMPARE(int(g_ana.qrs), (90 + 100) / 2);
    QCOMPARE(int(g_ana.qt), 14464 / 4);
    QCOMPARE(int(g_ana.qtc), int(3616 + 0.2 * 154));
    QCOMPARE(int(g_ana.stmt_list[0]), 103);

    // V6 with pr 160 x 8 wins once lead I is gone.
    memset(g_ana.pr_interval[ANA_LEAD_I], 0, sizeof(g_ana.pr_interval[0]));
    measure_lead(ANA_LEAD_V6);
    QCOMPARE(int(g_ana.pr), 160);

    // Nothing measured: no QT and no QTc, although RR is 0.
    anasys_store_reset();
    measure_lead(ANA_LEAD_V6);
    QCOMPARE(int(g_ana.qt), 0);
    QCOMPARE(int(g_ana.qtc), 0);
}

void TstWaveMeasure::sixLeadFinalStep()
{
    // The 6-lead final step averages the first r_count - 1 entries of the
    // six limb leads, and runs only with more than two R peaks in aVF. A
    // flat aVF row measures to zero intervals, so only the tables set here count.
    anasys_store_reset();
    memset(g_ana.lead_signal, 0, sizeof(g_ana.lead_signal));
    g_ana.hr = 75;
    g_ana.rr_average = 800;
    const int32_t prIII[] = { 150, 170, 0, 900 };
    std::copy(prIII, prIII + 4, g_ana.pr_interval[ANA_LEAD_III]);
    g_ana.pr_interval[ANA_LEAD_V1][0] = 400;   // not a limb lead
    g_ana.r_count = 4;
    measure_lead_6(ANA_LEAD_II);   // not the last lead: nothing global
    QCOMPARE(int(g_ana.pr), 0);
    g_ana.r_count = 4;
    for (int b = 0; b < 3; ++b)
        g_ana.r_peak[ANA_LEAD_AVF][b] = uint16_t(2000 + 1000 * b);
    measure_lead_6(ANA_LEAD_AVF);
    QCOMPARE(int(g_ana.pr), (150 + 170) / 2);
}

void TstWaveMeasure::twoBeatStep_data()
{
    QTest::addColumn<int>("prI");
    QTest::addColumn<int>("prII");
    QTest::addColumn<int>("qtI");
    QTest::addColumn<int>("qtII");
    QTest::addColumn<int>("pr");
    QTest::addColumn<int>("qt");

    QTest::newRow("I longer and normal") << 150 << 140 << 400 << 380 << 150 << 400;
    QTest::newRow("I from 211 / 551") << 211 << 140 << 551 << 380 << 140 << 380;
    QTest::newRow("II longer") << 130 << 140 << 370 << 380 << 140 << 380;
}

void TstWaveMeasure::twoBeatStep()
{
    // A lead with two R peaks measures beat 0 and then sets PR, QT and QRS
    // from beat 1 of leads I and II, and QTc from QT and RR.
    QFETCH(int, prI);
    QFETCH(int, prII);
    QFETCH(int, qtI);
    QFETCH(int, qtII);
    QFETCH(int, pr);
    QFETCH(int, qt);
    anasys_store_reset();
    memset(g_ana.lead_signal, 0, sizeof(g_ana.lead_signal));
    g_ana.hr = 75;
    g_ana.rr_average = 800;
    g_ana.r_count = 2;
    g_ana.r_peak[ANA_LEAD_AVF][0] = 3000;
    g_ana.pr_interval[ANA_LEAD_I][1] = prI;
    g_ana.pr_interval[ANA_LEAD_II][1] = prII;
    g_ana.qt_interval[ANA_LEAD_I][1] = qtI;
    g_ana.qt_interval[ANA_LEAD_II][1] = qtII;
    g_ana.qrs_width[ANA_LEAD_II][1] = 96;
    measure_lead(ANA_LEAD_AVF);
    QCOMPARE(int(g_ana.pr), pr);
    QCOMPARE(int(g_ana.qt), qt);
    QCOMPARE(int(g_ana.qrs), 96);
    QCOMPARE(int(g_ana.qtc), int(qt + 0.2 * 154));
    QVERIFY(g_ana.qrs_onset[ANA_LEAD_AVF][0] != 0);   // beat 0 was measured
    QCOMPARE(int(g_ana.qrs_onset[ANA_LEAD_AVF][1]), 0);
}

void TstWaveMeasure::noRhythmWritesStatement()
{
    // Lead II or V5 without a mean RR: statement 103, no beat measured.
    anasys_store_reset();
    g_ana.hr = 60;
    g_ana.r_count = 5;
    for (int b = 0; b < 5; ++b)
        g_ana.r_peak[ANA_LEAD_II][b] = uint16_t(1000 + 1000 * b);
    measure_lead(ANA_LEAD_II);
    QCOMPARE(int(g_ana.stmt_list[0]), 103);
    QCOMPARE(int(g_ana.qrs_onset[ANA_LEAD_II][0]), 0);
    // Lead III measures without an RR.
    g_ana.stmt_list[0] = 0;
    for (int b = 0; b < 5; ++b)
        g_ana.r_peak[ANA_LEAD_III][b] = uint16_t(1000 + 1000 * b);
    measure_lead(ANA_LEAD_III);
    QCOMPARE(int(g_ana.stmt_list[0]), 0);
    QVERIFY(g_ana.qrs_onset[ANA_LEAD_III][3] != 0);
    QCOMPARE(int(g_ana.qrs_onset[ANA_LEAD_III][4]), 0);   // the last R peak is not measured
}

// The crafted beat train in lead V5: its tables and amplitudes follow from
// the routines' results on the same row.
void TstWaveMeasure::beatTables()
{
    const Row row = beatTrain();
    anasys_store_reset();
    memset(g_ana.lead_signal, 0, sizeof(g_ana.lead_signal));
    std::copy(row.begin(), row.end(), g_ana.lead_signal[ANA_LEAD_V5]);
    g_ana.hr = 60;
    g_ana.rr_average = 1000;
    g_ana.r_count = 9;
    for (int b = 0; b < 9; ++b)
        g_ana.r_peak[ANA_LEAD_V5][b] = uint16_t(1000 * (b + 1));
    measure_lead(ANA_LEAD_V5);

    const int32_t *v = row.constData();
    for (int b = 0; b < 8; ++b) {
        const int R = 1000 * (b + 1);
        const int on = find_qrs_onset(v, row.size(), uint16_t(R), 60);
        const int j = find_qrs_offset(v, row.size(), uint16_t(R), uint16_t(on), 60);
        const int p = find_p_peak(v, row.size(), uint16_t(on), 60);
        const int po = find_p_onset(v, row.size(), uint16_t(p), 60, uint16_t(on));
        const int t = find_t_peak(v, row.size(), uint16_t(j), 60);
        const int te = find_t_offset(v, row.size(), uint16_t(on), uint16_t(t), 60);
        QCOMPARE(on, R - 59);   // the start of the Q wave
        QCOMPARE(p, R - 150);
        QCOMPARE(t, R + 350);
        QCOMPARE(int(g_ana.qrs_onset[ANA_LEAD_V5][b]), on);
        QCOMPARE(int(g_ana.qrs_offset[ANA_LEAD_V5][b]), j);
        QCOMPARE(int(g_ana.p_peak[ANA_LEAD_V5][b]), p);
        QCOMPARE(int(g_ana.p_onset[ANA_LEAD_V5][b]), po);
        QCOMPARE(int(g_ana.t_peak[ANA_LEAD_V5][b]), t);
        QCOMPARE(int(g_ana.t_offset[ANA_LEAD_V5][b]), te);
        QCOMPARE(int(g_ana.q_peak[ANA_LEAD_V5][b]), R - 40);
        QCOMPARE(int(g_ana.s_peak[ANA_LEAD_V5][b]), R + 30);
        QCOMPARE(g_ana.pr_interval[ANA_LEAD_V5][b], on - po);
        QCOMPARE(g_ana.qt_interval[ANA_LEAD_V5][b], te - on);
        QCOMPARE(int(g_ana.qrs_width[ANA_LEAD_V5][b]), j - on);
        // Amplitudes against the level 5 ms before the onset (the baseline, 0).
        QCOMPARE(g_ana.r_amp[ANA_LEAD_V5][b], 1.0f);
        QCOMPARE(g_ana.q_amp[ANA_LEAD_V5][b], 0.2f);
        QCOMPARE(g_ana.s_amp[ANA_LEAD_V5][b], 0.3f);
        QCOMPARE(g_ana.qrs_amp[ANA_LEAD_V5][b], 1.3f);
        QCOMPARE(g_ana.rs_diff[ANA_LEAD_V5][b], 0.7f);
        QCOMPARE(g_ana.p_amp[ANA_LEAD_V5][b], 0.15f);
        QCOMPARE(g_ana.t_amp[ANA_LEAD_V5][b], 0.3f);
        QCOMPARE(g_ana.st_j[ANA_LEAD_V5][b], float(row[j]) / 1000.f);
        // ST 60 and 120 ms after J lie on the baseline before the T wave.
        QCOMPARE(g_ana.st_mid[ANA_LEAD_V5][b], 0.f);
        QCOMPARE(g_ana.st_end[ANA_LEAD_V5][b], 0.f);
        QCOMPARE(g_ana.t_height[ANA_LEAD_V5][b], float(row[t] - row[te]) / 1000.f);
    }
    QCOMPARE(int(g_ana.qrs_onset[ANA_LEAD_V5][8]), 0);
    QCOMPARE(g_ana.rv5, 1.0f);
}

// RV5 and SV1 of beats whose R waves (V5) and S waves (V1) differ: the
// median over the measured beats, not one beat's (beat 1 reads 0.3 and 0.9).
void TstWaveMeasure::rv5Sv1OverBeats()
{
    const int rHeight[7] = { 1000, 300, 500, 700, 600, 400, 800 };   // V5, uV
    const int sDepth[7] = { 300, 900, 200, 500, 400, 700, 600 };     // V1, uV
    Knots v5, v1;
    for (int b = 0; b < 8; ++b) {
        const int c = 1000 * (b + 1), r = rHeight[b % 7], d = sDepth[b % 7];
        v5 += Knots{ { c - 60, 0 }, { c, r }, { c + 30, -300 }, { c + 60, 0 } };
        v1 += Knots{ { c - 60, 0 }, { c, 1000 }, { c + 30, -d }, { c + 60, 0 } };
    }
    anasys_store_reset();
    memset(g_ana.lead_signal, 0, sizeof(g_ana.lead_signal));
    const Row r5 = pwl(v5), r1 = pwl(v1);
    std::copy(r5.begin(), r5.end(), g_ana.lead_signal[ANA_LEAD_V5]);
    std::copy(r1.begin(), r1.end(), g_ana.lead_signal[ANA_LEAD_V1]);
    g_ana.hr = 60;
    g_ana.rr_average = 1000;
    g_ana.r_count = 8;   // beats 0-6 are measured
    for (int b = 0; b < 8; ++b)
        g_ana.r_peak[ANA_LEAD_V5][b] = g_ana.r_peak[ANA_LEAD_V1][b] = uint16_t(1000 * (b + 1));
    measure_lead(ANA_LEAD_V1);
    measure_lead(ANA_LEAD_V5);
    for (int b = 0; b < 7; ++b) {
        QCOMPARE(g_ana.r_amp[ANA_LEAD_V5][b], rHeight[b] / 1000.f);
        QCOMPARE(g_ana.s_amp[ANA_LEAD_V1][b], sDepth[b] / 1000.f);
    }
    QCOMPARE(g_ana.rv5, 0.6f);
    QCOMPARE(g_ana.sv1, 0.5f);
}

void TstWaveMeasure::fallbacksAtRowEnds()
{
    // Beats close to either end of the row, where routines give no result
    // and the measurement falls back on fixed distances at 60/min: P onset
    // P - 80 (P lies before 9000/HR), J point R + 80, T peak J + 250, T end
    // T + 125. Positions past the row are kept as they are.
    const Row row = pwl(Knots{ { 180, 0 }, { 200, 1000 }, { 220, 0 }, { 4980, 0 }, { 5000, 1000 },
                               { 5020, 0 }, { 9880, 0 }, { 9900, 1000 }, { 9920, 0 } });
    anasys_store_reset();
    memset(g_ana.lead_signal, 0, sizeof(g_ana.lead_signal));
    std::copy(row.begin(), row.end(), g_ana.lead_signal[ANA_LEAD_V5]);
    g_ana.hr = 60;
    g_ana.rr_average = 1000;
    g_ana.r_count = 4;
    const uint16_t r[4] = { 200, 5000, 9900, 9950 };
    std::copy(r, r + 4, g_ana.r_peak[ANA_LEAD_V5]);
    measure_lead(ANA_LEAD_V5);

    QCOMPARE(int(g_ana.qrs_onset[ANA_LEAD_V5][0]), 181);
    QCOMPARE(int(g_ana.p_peak[ANA_LEAD_V5][0]), 181 - 60);   // no P wave: onset - 3600/HR
    QCOMPARE(int(g_ana.p_onset[ANA_LEAD_V5][0]), 121 - 80);
    QCOMPARE(g_ana.pr_interval[ANA_LEAD_V5][0], 181 - 41);

    QCOMPARE(int(g_ana.qrs_onset[ANA_LEAD_V5][2]), 9881);
    QCOMPARE(int(g_ana.qrs_offset[ANA_LEAD_V5][2]), 9980);
    QCOMPARE(int(g_ana.t_peak[ANA_LEAD_V5][2]), 10230);
    QCOMPARE(int(g_ana.t_offset[ANA_LEAD_V5][2]), 10355);
    QCOMPARE(g_ana.qt_interval[ANA_LEAD_V5][2], 10355 - 9881);
    // The ST levels 60 and 120 ms after J lie past the row: the last sample.
    QCOMPARE(g_ana.st_end[ANA_LEAD_V5][2], 0.f);
}

void TstWaveMeasure::entriesReturnMeasurements()
{
    // The same beat in all twelve leads through both entries: the record
    // carries the global intervals of the tables, and the axes of equal
    // deflections in I and III (60 degrees).
    const Row row = beatTrain();
    const QVector<qint16> lead(row.begin(), row.end());
    const QVector<qint16> f = frames12(QVector<QVector<qint16>>(12, lead));
    anasys_unlock();   // the entries take the lock themselves; the test holds it again after
    ecg_dia_t dia;
    zel_ecg_analysis_data(f.constData(), f.size(), &dia);
    anasys_lock();
    QCOMPARE(dia.hr, 60);
    const int b = 1;
    const int pr = g_ana.pr_interval[ANA_LEAD_II][b];
    const int qrs = g_ana.qrs_width[ANA_LEAD_II][b];
    const int qt = g_ana.qt_interval[ANA_LEAD_II][b];
    QVERIFY(pr > 10 && qrs > 10 && qt > 10);
    QCOMPARE(dia.pr, pr);
    QCOMPARE(dia.qrs, qrs);
    QCOMPARE(dia.qt, qt);
    QCOMPARE(dia.qtc, qt);   // RR 1000 ms: no correction
    QCOMPARE(dia.p_axis, 60);
    QCOMPARE(dia.t_axis, 60);
    QCOMPARE(dia.qrs_axis, 60);
    QCOMPARE(dia.rv5, 1.0f);
    QCOMPARE(dia.sv1, 0.3f);
    QVERIFY(dia.statements[0] != 0 && dia.statements[0] != 103);   // interpreted

    QVector<qint16> f6(ECG_ANA_SAMPLES * 7, 0);
    for (int i = 0; i < ECG_ANA_SAMPLES; ++i)
        for (int l = 0; l < 6; ++l)
            f6[i * 7 + l] = lead[i];
    anasys_unlock();
    zel_ecg_analysis_data_6_lead(f6.constData(), f6.size(), &dia);
    anasys_lock();
    QCOMPARE(dia.pr, pr);
    QCOMPARE(dia.qrs, qrs);
    QCOMPARE(dia.qt, qt);
    QCOMPARE(dia.qrs_axis, 60);
    QCOMPARE(dia.rv5, 0.f);
}

QObject *newTestWaveMeasure() { return new TstWaveMeasure; }

#include "tst_wavemeasure.moc"
