// The QT of one heart over the beats of a 10 s recording: ways of forming it
// side by side, on every record of tests/data that has cardiologists'
// boundaries or a steady rhythm (LUDB 1-30 and the three PTB excerpts).
//
// Each way is a rule for the beat's T end over the leads and a rule for the
// QT over the beats, applied to the beat tables the analysis leaves (the QRS
// onset of a beat is the one the analysis itself takes over the leads, the
// earliest within 25 ms of their median):
//   T end:  "all"        the latest over the 12 leads;
//           "cut30"      the latest among leads whose T stands 30 uV or more
//                        from the baseline in that beat (all leads when none
//                        does): a hard cut;
//           "lead30"     the same, each lead's T judged once per window, by
//                        the median of its T amplitudes over the beats;
//           "neighbours" the latest, each lead's T end further than 40 ms
//                        from that lead's median over the beats put back to
//                        the median (the T end against the lead's other beats);
//           "second"     the second latest over the leads;
//           "cap"        the latest, but no later than 30 ms after the second
//                        latest (one lead alone carries it no further);
//                        "capN" N ms after it;
//           "cut30cap"   the same among the leads of "cut30";
//           "capmedN"    the latest, no later than N ms after the median of
//                        the leads' T ends;
//           "caplowN", "capWlowN"  the cap of 30 (W) ms only where the
//                        latest lead's T stands less than N uV;
//           "clampN"     each lead's T end no later than N ms after that
//                        lead's median over the beats (the beat's neighbours).
//   QT:     "median"     the median over the beats;
//           "trim5"      the mean less the lowest and highest fifth;
//           "ftrimN"     the same less N % at either end, a beat at the edge
//                        counted by its part inside (a fractional trim);
//           "agreeN"     the mean of the beats within N ms of their median;
//           "quartiles"  among the beats within 100 ms of the median, the
//                        mean of the middle half, the beats at the quartiles
//                        weighted by their share inside it ("quartiles50"
//                        within 50 ms);
//           "hl", "hl100" Hodges-Lehmann: the median of the means of every
//                        pair of beats (of those within 100 ms of the median);
//           "triN", "triNx3" the mean weighted by N ms less each beat's
//                        distance from the median (recentred twice more);
//           "agreeqN"    the mean of the beats within N ms of "quartiles"
//                        ("agreeqNr" rounded rather than truncated);
//           "softA_B"    the same with a soft margin: a beat within A ms of
//                        "quartiles" whole, one B ms or more off not at all,
//                        one between by a weight falling linearly; rounded.
//   And two that read no beat QT: "lead30/leadmax", per lead the median over
//   the beats of its T end less the beat's onset, the largest over the leads
//   whose T is not flat (the largest lead value, each lead read robustly);
//   "representative", the QT of a representative beat: per lead the
//   sample-wise median of the beats, delineated by the analysis' routines.
//
// Figures:
// (a) accuracy: per LUDB record, QT against the annotated QT (per beat the
//     latest annotated T end less the earliest QRS onset over the 12 leads,
//     the median over the beats), the whole 10 s fed through the default
//     live chain and unfiltered: mean and SD of the differences, records off
//     by more than 50 ms;
// (b) spread over starts: each record made into a loop of whole beats (as
//     the device simulator loops a recording), leads I, II and V1-V6 sent
//     through the default live chain from rest (settled before the first
//     window), III, aVR, aVL and aVF derived as a driver derives them; a 10 s
//     window starting every 250 ms over one pass of the loop. Per record the
//     QT range and the QTc range over the windows, and whether QTc > 450,
//     > 470 or > 500 (the "Prolonged QT interval" statement, QTc 501 and
//     more) holds in some windows and not in others. The PTB excerpts are
//     also sent as a Zel series device sends them (500 Hz in 3.125 uV steps,
//     the halfway samples filled in by the driver): "PTB paths worst" is the
//     QT range over the windows of both paths together, the worst of the
//     three; "s0010" the same of s0010_re alone, the wider of QT and QTc
//     (the heart the analysis' tests play through both paths, within 8 ms).
//
// Output on standard output, the library's own diagnostics to /dev/null.
// The table holds every T-end rule of the first list with the first ways
// over the beats, then the way the analysis takes (cap45/soft30_70) with its
// neighbours and the other ideas; QTOVERBEATS_GRID=1 prints every pair of
// rule and way over the beats (some 900 rows). The argument "records" adds
// the per-record table of all/median, cut30/trim5, cap/quartiles and
// cap45/soft30_70, or of the ways named after it;
// QTOVERBEATS_DETAIL=<record> (e.g. "LUDB 17") prints that record's windows
// with the QT of each beat (latest T end and capped 30 ms) and their onsets;
// QTOVERBEATS_LEADS=<record> prints, per window, each lead's R peaks as
// positions in the loop and, per beat of lead II, each lead's R, QRS onset,
// J point, T peak and T end from lead II's R and its T amplitude (uV), "-"
// for a lead whose detector missed the beat. Which beats a lead's detector
// finds moves with the window (its threshold comes from the window's
// largest complexes): in LUDB 24, V4 (T end 30 ms past the other leads')
// missed two of the seven beats in some windows and not in others, and the
// same beat read QT 550 or 580, 560 or 590; LUDB 15's beats read the same
// in every window (341-444 ms), its spread over starts is that of a tenth
// beat counted twice. A lead that missed a beat is delineated there (as the
// analysis does, and so the beat tables of every way here).
//
// Measured over the whole grid against all/median (a mean or median within
// 0.5 ms taken as equal, counts and ranges as they stand) with "s0010"
// within 8 ms: no worse on every figure are only the soft margins around
// the middle half (20-80, 25-75, 30-70, 35-65, 40-60 ms) with a cap of
// 40-55 ms, and the hard 50 ms margin around it, rounded, with a cap of
// 40-45 ms (which jumps as a beat crosses it: LUDB 24, seven beats, 23 ms
// over starts). A cap of 30 ms reads the QT 1-2 ms shorter against the
// annotations than the median; the median over the beats leaves the two
// device paths of s0010_re 19-24 ms apart, a 60 ms margin around it 10-12.

#include "ecgsourcesignal.h"
#include "ludbleads.h"

extern "C" {
#include "qrs_detect.h"
#include "wave_measure.h"
}

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <unistd.h>

using namespace anatest;

namespace {

FILE *g_out = stdout;

const int kBeatMatch = 150;       // ms: R peaks of two leads this close mark one beat (as the analysis)
const int kLeadAgreement = 25;    // ms: the analysis' agreement of the QRS onsets
const int kWindowStep = 250;      // ms between window starts
const int kThresholds[3] = { 450, 470, 500 };
const int kFibrillation = 8;      // LUDB: the one record in atrial fibrillation (paced)
const int kProlongedQt = 8304;    // the statement "Prolonged QT interval"

// ---------------------------------------------------------------- beat tables

struct LeadEnd
{
    int lead, te;   // T end position
    float amp;      // T amplitude from the baseline, mV
};

struct Beat
{
    int on;                   // the beat's QRS onset over the leads
    QVector<LeadEnd> ends;    // the leads' T ends inside the row
};

struct Window
{
    QVector<Beat> beats;
    int repQt = 0;            // of the representative beat, 0 when none
    int rrAverage = 0;
    int qt = 0, qtc = 0;      // the analysis' own
};

int measuredBeats(int l)
{
    int n = 0;
    while (n < ECG_ANA_BEATS && g_ana.r_peak[l][n] != 0)
        ++n;
    return n - 1;
}

int matchingBeat(int l, int R)
{
    int best = -1, bestDist = kBeatMatch + 1;
    for (int k = 0; k < measuredBeats(l); ++k) {
        const int d = std::abs(int(g_ana.r_peak[l][k]) - R);
        if (d < bestDist) {
            best = k;
            bestDist = d;
        }
    }
    return best;
}

// As the analysis: the mean of the middle two for an even count, truncated.
int medianOf(QVector<int> v)
{
    std::sort(v.begin(), v.end());
    const int n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The QT of the representative beat: per lead, the sample-wise median of
// the beats (aligned on the beat's time, the median of its R peaks over the
// leads) from 500 ms before to 900 ms after, delineated by the analysis'
// own routines; the onset agreed over the leads, the latest T end among
// the leads whose T stands 30 uV or more. 0 with fewer than 3 whole beats.
int representativeQt()
{
    const int pre = 500, post = 900, at = 5000;
    const uint16_t hr = g_ana.hr;
    if (hr == 0)
        return 0;
    QVector<int> times;
    for (int b = 0; b < measuredBeats(ANA_LEAD_II); ++b) {
        const int R = g_ana.r_peak[ANA_LEAD_II][b];
        QVector<int> rs;
        for (int l = 0; l < 12; ++l) {
            const int k = matchingBeat(l, R);
            if (k >= 0)
                rs << g_ana.r_peak[l][k];
        }
        const int t = medianOf(rs);
        if (t - pre >= 0 && t + post < ECG_ANA_SAMPLES)
            times << t;
    }
    if (times.size() < 3)
        return 0;
    QVector<int> ons, tes;
    QVector<float> amps;
    for (int l = 0; l < 12; ++l) {
        const int32_t *x = g_ana.lead_signal[l];
        QVector<int32_t> row(ECG_ANA_SAMPLES, 0);
        QVector<int> rOffs;
        for (int t : times) {
            const int k = matchingBeat(l, t);
            if (k >= 0)
                rOffs << int(g_ana.r_peak[l][k]) - t;
        }
        if (rOffs.isEmpty())
            continue;
        for (int d = -pre; d <= post; ++d) {
            QVector<int> v;
            for (int t : times)
                v << x[t + d];
            row[at + d] = medianOf(v);
        }
        for (int i = 0; i < at - pre; ++i)
            row[i] = row[at - pre];
        for (int i = at + post + 1; i < ECG_ANA_SAMPLES; ++i)
            row[i] = row[at + post];
        const uint16_t R = uint16_t(at + medianOf(rOffs));
        BeatPoints bp;
        delineate_beat(row.constData(), R, hr, &bp);
        const uint16_t on = bp.on, tp = bp.t, te = bp.te;
        ons << on;
        tes << te;
        amps << float(row[tp] - row[on - 5]) / 1000.0f;
    }
    if (ons.isEmpty())
        return 0;
    const int med = medianOf(ons);
    QVector<int> sorted = ons;
    std::sort(sorted.begin(), sorted.end());
    int i = 0;
    while (sorted[i] < med - kLeadAgreement)
        ++i;
    const int on = sorted[i];
    int kept = -1, any = -1;
    for (int l = 0; l < tes.size(); ++l) {
        any = std::max(any, tes[l]);
        if (std::fabs(amps[l]) * 1000.0f >= 30.0f)
            kept = std::max(kept, tes[l]);
    }
    const int te = kept >= 0 ? kept : any;
    return te > on ? te - on : 0;
}

// The beats of lead II with the leads' T ends, read from the tables of the
// analysis just run.
Window readWindow(const ecg_dia_t &dia)
{
    Window w;
    w.rrAverage = g_ana.rr_average;
    w.repQt = representativeQt();
    w.qt = dia.qt;
    w.qtc = dia.qtc;
    for (int b = 0; b < measuredBeats(ANA_LEAD_II); ++b) {
        const int R = g_ana.r_peak[ANA_LEAD_II][b];
        QVector<int> ons;
        Beat beat;
        for (int l = 0; l < 12; ++l) {
            const int k = matchingBeat(l, R);
            if (k < 0) {
                // As the analysis: a lead whose detector missed the beat is
                // delineated there, its R placed by the detector's rule about
                // lead II's; a lead that found none of lead II's beats is left out.
                bool read = false;
                for (int c = 0; c < measuredBeats(ANA_LEAD_II) && !read; ++c)
                    read = matchingBeat(l, g_ana.r_peak[ANA_LEAD_II][c]) >= 0;
                const int r = read && g_ana.hr ? qrs_r_peak(g_ana.lead_signal[l], R) : -1;
                if (r < 0)
                    continue;
                const int32_t *row = g_ana.lead_signal[l];
                BeatPoints bp;
                delineate_beat(row, uint16_t(r), g_ana.hr, &bp);
                if (bp.on > 0 && bp.on < ECG_ANA_SAMPLES)
                    ons << bp.on;
                if (bp.te < ECG_ANA_SAMPLES)
                    beat.ends << LeadEnd{ l, bp.te, float(row[bp.t] - row[std::max(0, bp.on - 5)]) / 1000.0f };
                continue;
            }
            if (g_ana.qrs_onset[l][k] > 0 && g_ana.qrs_onset[l][k] < ECG_ANA_SAMPLES)
                ons << g_ana.qrs_onset[l][k];
            if (g_ana.t_offset[l][k] < ECG_ANA_SAMPLES)
                beat.ends << LeadEnd{ l, g_ana.t_offset[l][k], g_ana.t_amp[l][k] };
        }
        if (ons.isEmpty())
            continue;
        const int med = medianOf(ons);
        std::sort(ons.begin(), ons.end());
        int i = 0;
        while (ons[i] < med - kLeadAgreement)
            ++i;
        beat.on = ons[i];
        w.beats << beat;
    }
    return w;
}

// ---------------------------------------------------------------- the ways

enum class TRule { All, Cut30, Lead30, Neighbours, Second, Cap, Cut30Cap, CapMedian, CapLow, Clamp };

// A T-end rule with its width: the cap past the second latest or past the
// median of the leads' ends, the clamp past the lead's median over the
// beats (ms); for CapLow also the T amplitude below which the latest lead
// is capped (uV).
struct TEndRule
{
    TRule kind;
    int width = 30;
    int lowUv = 0;
};

const int kNeighbours = 40;   // ms: a lead's T end this far from its median over the beats is misread
const int kOutlier = 100;     // ms: a beat this far from the median QT is misread

// Per lead, the median |T| over the window's beats (uV); -1 for a lead without a T end.
QVector<double> leadAmplitudes(const Window &w)
{
    QVector<QVector<double>> a(12);
    for (const Beat &b : w.beats)
        for (const LeadEnd &e : b.ends)
            a[e.lead] << std::fabs(e.amp) * 1000.0;
    QVector<double> m(12, -1);
    for (int l = 0; l < 12; ++l)
        if (!a[l].isEmpty())
            m[l] = median(a[l]);
    return m;
}

// The QT of each beat under a T-end rule (beats whose T end is not after
// their onset left out).
QVector<int> beatQts(const Window &w, TEndRule rule)
{
    const QVector<double> leadAmp = leadAmplitudes(w);
    QVector<QVector<int>> rel(12);   // per lead, its T ends from the beats' onsets
    for (const Beat &b : w.beats)
        for (const LeadEnd &e : b.ends)
            rel[e.lead] << e.te - b.on;
    QVector<int> leadMedian(12, 0);
    for (int l = 0; l < 12; ++l)
        if (!rel[l].isEmpty())
            leadMedian[l] = medianOf(rel[l]);
    const TRule kind = rule.kind;
    QVector<int> qts;
    for (const Beat &b : w.beats) {
        QVector<int> standing, all;   // T ends of the leads that count, of every lead
        float latestAmp = 0;          // |T| of the lead with the latest end, mV
        int latest = INT_MIN;
        for (const LeadEnd &e : b.ends) {
            int te = e.te;
            if (kind == TRule::Neighbours && std::abs(te - b.on - leadMedian[e.lead]) > kNeighbours)
                te = b.on + leadMedian[e.lead];
            if (kind == TRule::Clamp)
                te = std::min(te, b.on + leadMedian[e.lead] + rule.width);
            all << te;
            if (te > latest) {
                latest = te;
                latestAmp = std::fabs(e.amp);
            }
            const bool flat = std::fabs(e.amp) * 1000.0f < 30.0f;
            if ((kind == TRule::Cut30 || kind == TRule::Cut30Cap) && flat)
                continue;
            if (kind == TRule::Lead30 && leadAmp[e.lead] < 30.0)
                continue;
            standing << te;
        }
        QVector<int> &e = standing.isEmpty() ? all : standing;
        if (e.isEmpty())
            continue;
        std::sort(e.begin(), e.end());
        int te = e.last();
        if (kind == TRule::Second && e.size() > 1)
            te = e[e.size() - 2];
        if ((kind == TRule::Cap || kind == TRule::Cut30Cap) && e.size() > 1)
            te = std::min(te, e[e.size() - 2] + rule.width);
        if (kind == TRule::CapLow && e.size() > 1 && latestAmp * 1000.0f < rule.lowUv)
            te = std::min(te, e[e.size() - 2] + rule.width);
        if (kind == TRule::CapMedian)
            te = std::min(te, medianOf(e) + rule.width);
        if (te > b.on)
            qts << te - b.on;
    }
    return qts;
}

int combineMedian(const QVector<int> &v) { return medianOf(v); }

// The mean less the lowest and highest fifth (the median of three or fewer).
int combineTrimmed(QVector<int> v)
{
    std::sort(v.begin(), v.end());
    const int n = v.size(), d = n <= 3 ? (n - 1) / 2 : n / 5;
    int sum = 0;
    for (int i = d; i < n - d; ++i)
        sum += v[i];
    return sum / (n - 2 * d);
}

// The mean of the beats within `margin` of their median (the median when
// none is: an even count's middle two far apart).
int combineAgreeing(const QVector<int> &v, int margin)
{
    const int med = medianOf(v);
    int sum = 0, n = 0;
    for (int x : v) {
        if (std::abs(x - med) <= margin) {
            sum += x;
            ++n;
        }
    }
    return n ? sum / n : med;
}

// Among the beats within `margin` (kOutlier) of the median, the mean of
// the middle half, each beat weighted by its rank r from the nearer end (of
// m) as 4r - m within 0..4: the beats at the quartiles by the share of them
// inside.
int combineQuartiles(const QVector<int> &v, int margin = kOutlier)
{
    const int med = medianOf(v);
    QVector<int> kept;
    for (int x : v)
        if (std::abs(x - med) <= margin)
            kept << x;
    std::sort(kept.begin(), kept.end());
    const int m = kept.size();
    long sum = 0, weights = 0;
    for (int i = 0; i < m; ++i) {
        const int w = qBound(0, 4 * std::min(i + 1, m - i) - m, 4);
        sum += long(w) * kept[i];
        weights += w;
    }
    return weights ? int(sum / weights) : med;
}

// The mean of the beats weighted by how near they lie to a centre, each
// as `margin` less its distance, none beyond: the centre first the median,
// then `steps` - 1 times the weighted mean found.
int combineTriangular(const QVector<int> &v, int margin, int steps)
{
    double centre = medianOf(v);
    for (int s = 0; s < steps; ++s) {
        double sum = 0, weights = 0;
        for (int x : v) {
            const double w = std::max(0.0, margin - std::fabs(x - centre));
            sum += w * x;
            weights += w;
        }
        if (weights == 0)
            break;
        centre = sum / weights;
    }
    return int(centre);
}

// The mean less the lowest and the highest `share` of the beats within
// kOutlier of their median, a beat at the edge counted by its part inside:
// a trimmed mean that one beat more or less moves by a fraction of a beat.
int combineFractionalTrim(const QVector<int> &v, double share)
{
    const int med = medianOf(v);
    QVector<int> kept;
    for (int x : v)
        if (std::abs(x - med) <= kOutlier)
            kept << x;
    std::sort(kept.begin(), kept.end());
    const int m = kept.size();
    const double lo = share * m, hi = m - share * m;
    double sum = 0, weights = 0;
    for (int i = 0; i < m; ++i) {
        const double w = std::max(0.0, std::min<double>(i + 1, hi) - std::max<double>(i, lo));
        sum += w * kept[i];
        weights += w;
    }
    return weights > 0 ? int(sum / weights) : med;
}

// The mean of the beats within `margin` of the weighted middle half
// (combineQuartiles) rather than of the median, which two groups of beats
// move from one group to the other.
// Rounded to the nearest ms when `rounded`, else truncated.
int combineAgreeingQuartiles(const QVector<int> &v, int margin, bool rounded = false)
{
    const int centre = combineQuartiles(v);
    int sum = 0, n = 0;
    for (int x : v) {
        if (std::abs(x - centre) <= margin) {
            sum += x;
            ++n;
        }
    }
    return n ? (rounded ? (2 * sum + n) / (2 * n) : sum / n) : centre;
}

// As combineAgreeingQuartiles with a soft margin: a beat within `inner`
// of the weighted middle half counts whole, one beyond `outer` not at all,
// one between by how near it lies (so that a beat crossing the margin as a
// window gains or loses a beat does not move the QT by a step). Rounded.
int combineSoftAgreeing(const QVector<int> &v, int inner, int outer)
{
    const int centre = combineQuartiles(v);
    double sum = 0, weights = 0;
    for (int x : v) {
        const double w = qBound(0.0, double(outer - std::abs(x - centre)) / (outer - inner), 1.0);
        sum += w * x;
        weights += w;
    }
    return weights > 0 ? int(std::lround(sum / weights)) : centre;
}

// Hodges-Lehmann: the median of the means of every pair of beats (each beat
// with itself too), among the beats within `margin` of their median.
int combineHodgesLehmann(const QVector<int> &v, int margin)
{
    const int med = medianOf(v);
    QVector<int> kept;
    for (int x : v)
        if (std::abs(x - med) <= margin)
            kept << x;
    if (kept.isEmpty())
        return med;
    QVector<int> pairs;   // twice the pair's mean
    for (int i = 0; i < kept.size(); ++i)
        for (int j = i; j < kept.size(); ++j)
            pairs << kept[i] + kept[j];
    return medianOf(pairs) / 2;
}

// The largest over the leads whose T is not flat (median |T| 30 uV or more;
// all leads when none) of the lead's median T end less the beat's onset:
// the largest lead value, each lead read robustly.
int largestLeadMedian(const Window &w)
{
    const QVector<double> leadAmp = leadAmplitudes(w);
    bool anyStanding = false;
    for (double a : leadAmp)
        anyStanding = anyStanding || a >= 30.0;
    QVector<QVector<int>> perLead(12);
    for (const Beat &b : w.beats)
        for (const LeadEnd &e : b.ends)
            if (e.te > b.on && (!anyStanding || leadAmp[e.lead] >= 30.0))
                perLead[e.lead] << e.te - b.on;
    int best = 0;
    for (const QVector<int> &v : perLead)
        if (!v.isEmpty())
            best = std::max(best, medianOf(v));
    return best;
}

struct Way
{
    QByteArray name;
    std::function<int(const Window &)> qt;   // 0: no value (the analysis' fallback stands)
};

const char *const kChosen = "cap45/soft30_70";   // what the analysis does
const char *const kShown[] = { "all/median", "cut30/trim5", "cap/quartiles", kChosen };   // per record by default

using Combiner = std::function<int(const QVector<int> &)>;

// Every T-end rule and every way over the beats the bench knows, by name.
const QVector<std::pair<QByteArray, TEndRule>> &tEndRules()
{
    static const QVector<std::pair<QByteArray, TEndRule>> rules = {
        { "all", { TRule::All } }, { "cut30", { TRule::Cut30 } }, { "lead30", { TRule::Lead30 } },
        { "neighbours", { TRule::Neighbours } }, { "second", { TRule::Second } }, { "cap", { TRule::Cap, 30 } },
        { "cut30cap", { TRule::Cut30Cap, 30 } }, { "cap20", { TRule::Cap, 20 } }, { "cap40", { TRule::Cap, 40 } },
        { "cap45", { TRule::Cap, 45 } }, { "cap50", { TRule::Cap, 50 } }, { "cap55", { TRule::Cap, 55 } },
        { "cap60", { TRule::Cap, 60 } }, { "cap80", { TRule::Cap, 80 } },
        { "capmed40", { TRule::CapMedian, 40 } }, { "capmed60", { TRule::CapMedian, 60 } },
        { "capmed80", { TRule::CapMedian, 80 } }, { "caplow50", { TRule::CapLow, 30, 50 } },
        { "caplow100", { TRule::CapLow, 30, 100 } }, { "cap40low100", { TRule::CapLow, 40, 100 } },
        { "cap45low100", { TRule::CapLow, 45, 100 } }, { "cap50low100", { TRule::CapLow, 50, 100 } },
        { "clamp20", { TRule::Clamp, 20 } }, { "clamp40", { TRule::Clamp, 40 } }, { "clamp60", { TRule::Clamp, 60 } } };
    return rules;
}

const QVector<std::pair<QByteArray, Combiner>> &combiners()
{
    static const QVector<std::pair<QByteArray, Combiner>> all = [] {
        QVector<std::pair<QByteArray, Combiner>> c = { { "median", combineMedian }, { "trim5", combineTrimmed } };
        for (int m : { 15, 25, 40, 50, 60, 80, 100 })
            c.append({ "agree" + QByteArray::number(m), [m](const QVector<int> &v) { return combineAgreeing(v, m); } });
        c.append({ "quartiles", [](const QVector<int> &v) { return combineQuartiles(v); } });
        c.append({ "quartiles50", [](const QVector<int> &v) { return combineQuartiles(v, 50); } });
        for (int f : { 10, 15, 20, 30 })
            c.append({ "ftrim" + QByteArray::number(f),
                       [f](const QVector<int> &v) { return combineFractionalTrim(v, f / 100.0); } });
        c.append({ "hl", [](const QVector<int> &v) { return combineHodgesLehmann(v, INT_MAX / 2); } });
        c.append({ "hl100", [](const QVector<int> &v) { return combineHodgesLehmann(v, kOutlier); } });
        for (int m : { 60, 100 })
            for (int steps : { 1, 3 })
                c.append({ "tri" + QByteArray::number(m) + (steps > 1 ? "x3" : ""),
                           [m, steps](const QVector<int> &v) { return combineTriangular(v, m, steps); } });
        for (int m : { 40, 50, 60 }) {
            c.append({ "agreeq" + QByteArray::number(m),
                       [m](const QVector<int> &v) { return combineAgreeingQuartiles(v, m); } });
            c.append({ "agreeq" + QByteArray::number(m) + 'r',
                       [m](const QVector<int> &v) { return combineAgreeingQuartiles(v, m, true); } });
        }
        for (const std::pair<int, int> &m : { std::make_pair(20, 50), std::make_pair(30, 50), std::make_pair(20, 60),
                                             std::make_pair(30, 60), std::make_pair(40, 60), std::make_pair(35, 65),
                                             std::make_pair(10, 70), std::make_pair(30, 70), std::make_pair(40, 70),
                                             std::make_pair(25, 75), std::make_pair(20, 80) })
            c.append({ "soft" + QByteArray::number(m.first) + '_' + QByteArray::number(m.second),
                       [m](const QVector<int> &v) { return combineSoftAgreeing(v, m.first, m.second); } });
        return c;
    }();
    return all;
}

Way wayOf(const std::pair<QByteArray, TEndRule> &r, const std::pair<QByteArray, Combiner> &c)
{
    const TEndRule rule = r.second;
    const Combiner f = c.second;
    return Way{ r.first + '/' + c.first, [rule, f](const Window &w) {
                   const QVector<int> q = beatQts(w, rule);
                   return q.isEmpty() ? 0 : f(q);
               } };
}

// The ways of the table: every T-end rule of the first ones with every way
// over the beats of the first ones, then the chosen way, its neighbours
// (other widths, margins, caps) and the other ideas measured; with `grid`
// every pair of the lists above.
QVector<Way> ways(bool grid)
{
    const QVector<QByteArray> baseRules = { "all", "cut30", "lead30", "neighbours", "second", "cap", "cut30cap" };
    const QVector<QByteArray> baseCombiners = { "median", "trim5", "agree25", "agree40", "quartiles" };
    const QVector<QByteArray> more = {
        // the cap's width past the second latest, with the chosen way over the beats
        "all/soft30_70", "cap20/soft30_70", "cap/soft30_70", "cap40/soft30_70", "cap45/soft30_70", "cap50/soft30_70",
        "cap55/soft30_70", "cap60/soft30_70", "cap80/soft30_70",
        // a cap past the median of the leads' ends, only where the latest lead's T stands low,
        // each lead's end clamped past its median over the beats (the beat's neighbours)
        "capmed60/soft30_70", "capmed80/soft30_70", "caplow100/soft30_70", "cap45low100/soft30_70",
        "clamp40/soft30_70", "clamp60/soft30_70",
        // ways over the beats with the chosen T end
        "cap45/median", "cap45/trim5", "cap45/agree40", "cap45/agree60", "cap45/agree100", "cap45/quartiles",
        "cap45/ftrim15", "cap45/hl", "cap45/hl100", "cap45/tri100", "cap45/tri100x3", "cap45/agreeq50",
        "cap45/agreeq50r", "cap45/soft30_50", "cap45/soft30_60", "cap45/soft40_60", "cap45/soft35_65",
        "cap45/soft40_70", "cap45/soft25_75", "cap45/soft20_80", "cap45/soft10_70",
        // near misses
        "cap50/agree60", "cap40/agreeq50r", "cap50/soft40_60", "cap40/soft20_80" };
    QVector<Way> out;
    for (const auto &r : tEndRules())
        for (const auto &c : combiners())
            if (grid || (baseRules.contains(r.first) && baseCombiners.contains(c.first)))
                out << wayOf(r, c);
    if (!grid) {
        for (const QByteArray &name : more) {
            const QList<QByteArray> parts = name.split('/');
            const auto r = std::find_if(tEndRules().begin(), tEndRules().end(),
                                        [&](const auto &x) { return x.first == parts[0]; });
            const auto c = std::find_if(combiners().begin(), combiners().end(),
                                        [&](const auto &x) { return x.first == parts[1]; });
            if (r == tEndRules().end() || c == combiners().end())
                qFatal("no way %s", name.constData());
            out << wayOf(*r, *c);
        }
    }
    out << Way{ "lead30/leadmax", largestLeadMedian };
    out << Way{ "representative", [](const Window &w) { return w.repQt; } };
    return out;
}

int qtOf(const Way &way, const Window &w)
{
    const int qt = way.qt(w);
    return qt ? qt : w.qt;
}

// As the analysis: QTc = QT + 154 (1 - RR/1000), truncated.
int qtcOf(int qt, int rrAverage)
{
    return qt ? int(std::trunc(qt + (1.0 - rrAverage / 1000.0) * 154)) : 0;
}

// ---------------------------------------------------------------- (a) accuracy

// The annotated QT of a LUDB record: per lead-II beat the latest T end less
// the earliest QRS onset over the 12 leads, the median over the beats.
double annotatedQt(int r)
{
    QVector<QVector<Wave>> qrs(12), t(12);
    for (int l = 0; l < 12; ++l) {
        qrs[l] = ludbLeadWaves(r, l, CodeNormal);
        t[l] = ludbLeadWaves(r, l, CodeT);
    }
    QVector<double> ref;
    for (const Wave &anchor : qrs[1]) {
        int qOn = INT_MAX, tOff = -1;
        for (int l = 0; l < 12; ++l) {
            const Wave *aq = waveNear(qrs[l], anchor.peak, -101, 101);
            const Wave *at = waveNear(t[l], anchor.peak, 80, 700);
            if (aq && aq->on >= 0)
                qOn = qMin(qOn, aq->on);
            if (at)
                tOff = qMax(tOff, at->off);
        }
        if (qOn != INT_MAX && tOff >= 0)
            ref << tOff - qOn;
    }
    return median(ref);
}

struct Accuracy
{
    Stats d;
    int off50 = 0;
    QVector<int> qt;   // per record
};

// ---------------------------------------------------------------- (b) spread

struct RecordSpread
{
    QString name;
    bool fibrillation = false;
    int sameHeart = -1;   // a second device path: the index of the first one's entry
    int prolonged = 0;    // windows whose analysis states "Prolonged QT interval"
    int windows = 0;
    QVector<int> qtLo, qtHi, qtcLo, qtcHi;   // per way
    QVector<int> flips;                      // per way: bit k for kThresholds[k] crossed by start alone
};

RecordSpread spreadOf(const QString &name, const EcgSourceSignal &source, Device device, bool fibrillation,
                      const QVector<Way> &w)
{
    const int pass = source.sampleCount();
    const QVector<QVector<qint16>> rec = deviceRecording(
        [&source, device](int c, qint64 i) { return sentMicrovolts(source, device, c, i); }, pass + ECG_ANA_SAMPLES);
    RecordSpread r;
    r.name = name;
    r.fibrillation = fibrillation;
    const int n = w.size();
    r.qtLo.fill(INT_MAX, n);
    r.qtHi.fill(INT_MIN, n);
    r.qtcLo.fill(INT_MAX, n);
    r.qtcHi.fill(INT_MIN, n);
    r.flips.fill(0, n);
    QVector<int> above(n * 3, 0);
    for (int start = 0; start < pass; start += kWindowStep) {
        const ecg_dia_t dia = analyseWindow(rec, start);
        const Window win = readWindow(dia);
        ++r.windows;
        for (int i = 0; i < ECG_DIA_LIST_SIZE && dia.statements[i]; ++i)
            r.prolonged += dia.statements[i] == kProlongedQt;
        if (qEnvironmentVariable("QTOVERBEATS_DETAIL") == name) {
            QStringList all, cap;
            for (int q : beatQts(win, { TRule::All }))
                all << QString::number(q);
            for (int q : beatQts(win, { TRule::Cap }))
                cap << QString::number(q);
            QStringList onsets;
            for (const Beat &b : win.beats)
                onsets << QString::number(b.on);
            fprintf(g_out, "%s @%5d: hr %3d rr %4d qt %3d | beats, latest T end %s | capped %s | onsets %s\n",
                    qPrintable(name), start, dia.hr, win.rrAverage, dia.qt, qPrintable(all.join(' ')),
                    qPrintable(cap.join(' ')), qPrintable(onsets.join(' ')));
        }
        if (qEnvironmentVariable("QTOVERBEATS_LEADS") == name) {
            for (int l = 0; l < 12; ++l) {
                fprintf(g_out, "%s @%5d lead %2d peaks:", qPrintable(name), start, l);
                for (int k = 0; k < ECG_ANA_BEATS && g_ana.r_peak[l][k]; ++k)
                    fprintf(g_out, " %d", (g_ana.r_peak[l][k] + start) % pass);
                fprintf(g_out, "\n");
            }
            for (int b = 0; b < measuredBeats(ANA_LEAD_II); ++b) {
                const int R = g_ana.r_peak[ANA_LEAD_II][b];
                fprintf(g_out, "%s @%5d hr%3d beat R%5d(at %4d):", qPrintable(name), start, dia.hr, (R + start) % pass, R);
                for (int l = 0; l < 12; ++l) {
                    const int k = matchingBeat(l, R);
                    if (k < 0) { fprintf(g_out, " [-]"); continue; }
                    fprintf(g_out, " [%d R%+d on%+d J%+d T%+d te%+d %.0f]", l, int(g_ana.r_peak[l][k]) - R,
                            int(g_ana.qrs_onset[l][k]) - R, int(g_ana.qrs_offset[l][k]) - R,
                            int(g_ana.t_peak[l][k]) - R, int(g_ana.t_offset[l][k]) - R, g_ana.t_amp[l][k] * 1000);
                }
                fprintf(g_out, "\n");
            }
        }
        for (int k = 0; k < n; ++k) {
            const int qt = qtOf(w[k], win), qtc = qtcOf(qt, win.rrAverage);
            r.qtLo[k] = std::min(r.qtLo[k], qt);
            r.qtHi[k] = std::max(r.qtHi[k], qt);
            r.qtcLo[k] = std::min(r.qtcLo[k], qtc);
            r.qtcHi[k] = std::max(r.qtcHi[k], qtc);
            for (int t = 0; t < 3; ++t)
                above[k * 3 + t] += qtc > kThresholds[t];
        }
    }
    for (int k = 0; k < n; ++k)
        for (int t = 0; t < 3; ++t)
            if (above[k * 3 + t] > 0 && above[k * 3 + t] < r.windows)
                r.flips[k] |= 1 << t;
    return r;
}

QVector<QVector<int>> sentLeadsOfLudb(int r)
{
    const QVector<QVector<qint16>> &leads = ludbLeads(r, Feed::Unfiltered);
    QVector<QVector<int>> sent;
    for (int l : { 0, 1, 6, 7, 8, 9, 10, 11 })
        sent << QVector<int>(leads[l].begin(), leads[l].end());
    return sent;
}

QString flipText(int bits)
{
    QStringList s;
    for (int t = 0; t < 3; ++t)
        if (bits & (1 << t))
            s << QString::number(kThresholds[t]);
    return s.isEmpty() ? QStringLiteral("-") : s.join('/');
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool perRecord = argc > 1 && QByteArray(argv[1]) == "records";
    QSet<QByteArray> shown;   // the ways of the per-record table
    for (int i = 2; i < argc; ++i)
        shown << QByteArray(argv[i]);
    if (shown.isEmpty())
        for (const char *name : kShown)
            shown << name;
    const int keep = dup(1);
    g_out = fdopen(keep, "w");
    if (!freopen("/dev/null", "w", stdout))
        return 1;

    const QVector<Way> w = ways(qEnvironmentVariableIsSet("QTOVERBEATS_GRID"));
    const int n = w.size();

    // (a) accuracy against the annotations, both feeds.
    QVector<double> ref;
    for (int r = 1; r <= 30; ++r)
        ref << annotatedQt(r);
    QVector<Accuracy> acc[2];
    int mismatch = 0;   // the current way against the analysis' own QT
    for (int f = 0; f < 2; ++f) {
        acc[f].resize(n);
        for (int r = 1; r <= 30; ++r) {
            const ecg_dia_t dia = analyseWindow(ludbLeads(r, f == 0 ? Feed::LiveChain : Feed::Unfiltered), 0);
            const Window win = readWindow(dia);
            for (int k = 0; k < n; ++k) {
                const int qt = qtOf(w[k], win);
                acc[f][k].d.add(qt - ref[r - 1]);
                acc[f][k].off50 += std::abs(qt - ref[r - 1]) > 50;
                acc[f][k].qt << qt;
                if (w[k].name == kChosen && qt != dia.qt)
                    ++mismatch;
            }
        }
    }

    // (b) spread over starts.
    QVector<RecordSpread> spreads;
    for (const char *name : { "s0010_re", "s0014lre", "s0015lre" }) {
        EcgSourceSignal source;
        QString error;
        if (!source.load(testDataPath(QStringLiteral("ptbdb/%1.hea").arg(QLatin1String(name))),
                         EcgSourceSignal::standardLeads(), &error))
            qFatal("%s", qPrintable(error));
        spreads << spreadOf(QString::fromLatin1(name), source, Device::Direct, false, w);
    }
    // The same hearts as a Zel series device sends them (500 Hz, 3.125 uV steps).
    for (int i = 0; i < 3; ++i) {
        EcgSourceSignal source;
        if (!source.load(testDataPath(QStringLiteral("ptbdb/%1.hea").arg(spreads[i].name)),
                         EcgSourceSignal::standardLeads()))
            qFatal("%s", qPrintable(spreads[i].name));
        spreads << spreadOf(spreads[i].name + QStringLiteral(" Zel"), source, Device::ZelSeries, false, w);
        spreads.last().sameHeart = i;
    }
    for (int r = 1; r <= 30; ++r) {
        EcgSourceSignal source;
        if (!source.setLeads(sentLeadsOfLudb(r), 1))
            qFatal("LUDB %d: no signal", r);
        spreads << spreadOf(QStringLiteral("LUDB %1").arg(r), source, Device::Direct, r == kFibrillation, w);
    }

    fprintf(g_out, "QT over the beats: accuracy on LUDB 1-30 (QT - annotated, ms) and spread over starts "
                   "(%d loops, windows every %d ms)\n",
            int(spreads.size()) - 3, kWindowStep);
    fprintf(g_out, "(the analysis' own QT and the way %s differ in %d of 60 records)\n\n", kChosen, mismatch);
    fprintf(g_out, "%-24s | %-19s | %-19s | %-39s | %s\n", "", "live chain", "unfiltered",
            "QT range over starts, non-fibrillation", "fibr. | QTc flips by start        | PTB paths");
    fprintf(g_out, "%-24s | %5s %5s %6s | %5s %5s %6s | %6s %6s %6s %6s %9s | %5s | %4s %4s %4s %7s | %5s %5s\n", "way",
            "mean", "SD", ">50ms", "mean", "SD", ">50ms", "median", "mean", "worst", ">10ms", "records", "range",
            ">450", ">470", ">500", "records", "worst", "s0010");
    for (int k = 0; k < n; ++k) {
        QVector<double> range;
        int over10 = 0, af = 0, flip[3] = { 0, 0, 0 }, flipped = 0, paths = 0, s0010 = 0;
        for (const RecordSpread &s : spreads) {
            const int q = s.qtHi[k] - s.qtLo[k];
            if (s.sameHeart >= 0) {   // both paths of one heart together
                const RecordSpread &f = spreads[s.sameHeart];
                paths = std::max(paths, std::max(s.qtHi[k], f.qtHi[k]) - std::min(s.qtLo[k], f.qtLo[k]));
                if (s.sameHeart == 0)
                    s0010 = std::max(std::max(s.qtHi[k], f.qtHi[k]) - std::min(s.qtLo[k], f.qtLo[k]),
                                     std::max(s.qtcHi[k], f.qtcHi[k]) - std::min(s.qtcLo[k], f.qtcLo[k]));
                continue;
            }
            if (s.fibrillation) {
                af = q;
            } else {
                range << q;
                over10 += q > 10;
            }
            for (int t = 0; t < 3; ++t)
                flip[t] += (s.flips[k] >> t) & 1;
            flipped += s.flips[k] != 0;
        }
        Stats rs;
        rs.d = range;
        fprintf(g_out, "%-24s | %5.1f %5.1f %6d | %5.1f %5.1f %6d | %6.1f %6.1f %6.0f %6d %9d | %5d | %4d %4d %4d %7d | %5d %5d\n",
                w[k].name.constData(), acc[0][k].d.mean(), acc[0][k].d.sd(), acc[0][k].off50, acc[1][k].d.mean(),
                acc[1][k].d.sd(), acc[1][k].off50, median(range), rs.mean(),
                *std::max_element(range.begin(), range.end()), over10, int(range.size()), af, flip[0], flip[1],
                flip[2], flipped, paths, s0010);
    }

    QStringList flipping;
    for (const RecordSpread &s : spreads)
        if (s.prolonged > 0 && s.prolonged < s.windows)
            flipping << QStringLiteral("%1 (%2 of %3)").arg(s.name).arg(s.prolonged).arg(s.windows);
    fprintf(g_out, "\nThe analysis states \"Prolonged QT interval\" by the start alone in: %s\n",
            flipping.isEmpty() ? "no record" : qPrintable(flipping.join(QStringLiteral(", "))));

    if (perRecord) {
        fprintf(g_out, "\nPer record: QT range over starts (QTc range, thresholds crossed) and the QT of the whole "
                       "record through the live chain and unfiltered against the annotated one\n");
        for (int k = 0; k < n; ++k) {
            if (!shown.contains(w[k].name))
                continue;
            fprintf(g_out, "\n%s\n", w[k].name.constData());
            for (int i = 0; i < spreads.size(); ++i) {
                const RecordSpread &s = spreads[i];
                QString a;
                if (i >= 6)
                    a = QStringLiteral("QT %1, unfiltered %2 (annotated %3)")
                            .arg(acc[0][k].qt[i - 6]).arg(acc[1][k].qt[i - 6]).arg(ref[i - 6], 0, 'f', 0);
                fprintf(g_out, "  %-9s %3d windows  QT %3d-%3d (%2d)  QTc %3d-%3d  flips %-11s %s%s\n",
                        qPrintable(s.name), s.windows, s.qtLo[k], s.qtHi[k], s.qtHi[k] - s.qtLo[k], s.qtcLo[k],
                        s.qtcHi[k], qPrintable(flipText(s.flips[k])), qPrintable(a),
                        s.fibrillation ? "  atrial fibrillation" : "");
            }
        }
    }
    fflush(g_out);
    return 0;
}
