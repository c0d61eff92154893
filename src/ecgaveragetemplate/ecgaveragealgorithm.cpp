/*
 * Finds the fiducial points of one beat in a lead and builds averaged beats. process runs five
 * stages in order, and each stage reads what the one before left in m_r. First the detector's R
 * waves give the reference R (the second valid one), RR, heart rate and a window. Next an energy
 * filter sorts the QRS into a shape flag. Then scans chosen by the shape flag and by the P and T
 * type flags place the QRS onset, P wave, QRS offset and T wave. averageBeat and averageLeadsAt
 * instead average fixed windows cut around the R waves, and setInstance can swap the detector.
 */
#include "ecgaveragealgorithm.h"

#include "uxdiag.h"

extern "C" {
#include "ecg_anasys.h"
}

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

// Positions made from real numbers saturate here. No lead comes near 2^28
// samples (three days at 1000 Hz), and a saturated position plus any offset
// or a second position still fits in 32 bits, so no later sum overflows.
const double kPositionLimit = double(1 << 28);

// Truncation toward zero of a position, saturated; NaN gives 0.
int toPosition(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= kPositionLimit)
        return 1 << 28;
    if (v <= -kPositionLimit)
        return -(1 << 28);
    return int(v);
}

// x >> 3 rounding toward minus infinity, spelt out: shifting a negative
// value is only implementation-defined before C++20.
int floorDiv8(int x)
{
    // Examples: x = -9 gives -((9 + 7) / 8) = -2, which is floor(-1.125); x = -8 gives -1.
    return x >= 0 ? x / 8 : -((-x + 7) / 8);
}

// Energy-plateau length before the QRS, in samples.
const int kPlateau = 12;

// uV the signal rises above a trough before the trough counts as passed.
const int kTroughRise = 10;

// The built-in source, wrapping the C detector. It copies the detector's array into positions and
// then releases the array with free().
class DetectorSource : public EcgRWaveSource
{
public:
    bool detect(const qint16 *samples, int count, QVector<int> &positions, int &complexCount,
                int &rrAverage) override
    {
        int *found = nullptr;
        complexCount = 0;
        rrAverage = 0;
        positions.clear();
        // On failure the outputs stay cleared: no positions, a count of 0 and an RR of 0.
        if (!get_rwave_position(samples, count, &found, nullptr, &complexCount, &rrAverage))
            return false;
        positions.reserve(complexCount);
        for (int i = 0; i < complexCount; ++i)
            positions << found[i];
        free(found);
        return true;
    }
};

// The source set by setInstance, or null for the built-in detector. It is not owned here, so the
// caller must keep it alive while it is set.
EcgRWaveSource *s_source = nullptr;

} // namespace

EcgRWaveSource::~EcgRWaveSource() = default;

EcgRWaveSource *EcgRWaveSource::instance()
{
    static DetectorSource detector;
    return s_source ? s_source : &detector;
}

void EcgRWaveSource::setInstance(EcgRWaveSource *source)
{
    s_source = source;
}

// Keeps only the leading run of positions that lie strictly inside (0, leadLength), stopping at
// the first one outside rather than skipping it. The count is clamped to the range [0,
// positions.size()]. Example: {120, 900, 5000} with length 1000 gives {120, 900}, and {0, 120}
// gives an empty list.
QVector<int> EcgRWaveSource::validPositions(const QVector<int> &positions, int complexCount, int leadLength)
{
    QVector<int> valid;
    const int n = std::min(int(positions.size()), std::max(complexCount, 0));
    for (int i = 0; i < n && positions[i] > 0 && positions[i] < leadLength; ++i)
        valid << positions[i];
    return valid;
}

EcgAverageAlgorithm::EcgAverageAlgorithm() = default;
EcgAverageAlgorithm::~EcgAverageAlgorithm() = default;

// One shared object, whose m_r and m_rate carry over from one call to the next.
EcgAverageAlgorithm *EcgAverageAlgorithm::instance()
{
    static EcgAverageAlgorithm algorithm;
    return &algorithm;
}

QString EcgAverageAlgorithm::detectorFailedText()
{
    return QStringLiteral("解析单道数据失败，请联系Quendal！");
}

QString EcgAverageAlgorithm::tooFewText(int count)
{
    return QStringLiteral("R波个数（%1）太少，属于异常数据").arg(count);
}

// The baseline is the integer mean of those samples 5..9 that exist. A 7-sample lead averages
// samples 5 and 6, and a lead of 5 or fewer samples gets a baseline of 0.
void EcgAverageAlgorithm::setLead(const QVector<qint16> &lead, int rate)
{
    m_lead = lead;      // shares the samples: they stay alive while searched
    m_p = m_lead.constData();
    m_n = lead.size();
    m_rate = rate;
    int sum = 0;
    int count = 0;
    for (int i = 5; i <= 9 && i < m_n; ++i, ++count)
        sum += m_p[i];
    m_baseline = count ? sum / count : 0;
}

bool EcgAverageAlgorithm::process(const QVector<qint16> &lead, int rate)
{
    // Each run starts from a cleared Result, so shape and type flags from an earlier lead cannot
    // carry over.
    m_r = Result();
    const int keptRate = m_rate;
    setLead(lead, rate);
    // setLead overwrote m_rate. Restoring it means the rate changes only once ecgRWaveInfo
    // succeeds, and a failed run keeps the earlier rate.
    m_rate = keptRate;      // the run's rate is taken once the R waves are found
    // The && chain stops at the first failing stage. Only the R-wave and QRS stages can fail; the
    // other three always return true.
    const bool ok = ecgRWaveInfo(rate) && ecgQrsWaveInfo() && ecgPWaveInfo() && ecgQrsEndInfo() && ecgTWaveInfo();
    // The lead is dropped after the run, so the sample readers may only run inside process. m_r
    // keeps the results for getTemplatePos.
    m_lead = QVector<qint16>();
    m_p = nullptr;
    m_n = 0;
    return ok;
}

void EcgAverageAlgorithm::getTemplatePos(EcgTemplatePos *pos) const
{
    Q_ASSERT(pos);
    pos->hr = m_r.hr;
    pos->rr = m_r.rr;
    pos->start = m_r.windowStart;
    pos->end = m_r.windowEnd;
    pos->pOn = m_r.pOn;
    pos->pOff = m_r.pOff;
    pos->qrsOn = m_r.qrsOn;
    pos->qrsOff = m_r.qrsOff;
    pos->tOn = m_r.tOn;
    pos->tOff = m_r.tOff;
}

// ---- reads ---------------------------------------------------------------

int EcgAverageAlgorithm::at(int i) const
{
    // The index is clamped, so a read before the start returns sample 0 and a read past the end
    // returns the last sample. This lets scans use offsets such as p - 40 without range checks.
    Q_ASSERT(m_n > 0);
    return m_p[qBound(0, i, m_n - 1)];
}

int EcgAverageAlgorithm::mean5(int first) const
{
    // Mean of the five samples starting at first, each read clamped, truncated toward zero.
    int sum = 0;
    for (int i = first; i < first + 5; ++i)
        sum += at(i);
    return sum / 5;
}

// The running maximum starts at 0 and every sample at least as large takes
// it over (the last of equal maxima wins); a range of negative samples keeps
// the start. The range is cut to the lead.
int EcgAverageAlgorithm::maxIndex(int a, int b) const
{
    // After clipping, an empty range returns a clamped to the lead. For example, maxIndex(50, 40)
    // on a 1000-sample lead returns 50.
    const int from = std::max(a, 0);
    const int to = std::min(b, m_n - 1);
    if (to < from)
        return m_n > 0 ? qBound(0, a, m_n - 1) : 0;
    int index = from;
    int best = 0;
    for (int k = from; k <= to; ++k) {
        if (m_p[k] >= best) {
            best = m_p[k];
            index = k;
        }
    }
    return index;
}

int EcgAverageAlgorithm::minIndex(int a, int b) const
{
    // Mirror of maxIndex. best starts at 0, the last of equal minima wins, and a range of only
    // positive samples keeps its start.
    const int from = std::max(a, 0);
    const int to = std::min(b, m_n - 1);
    if (to < from)
        return m_n > 0 ? qBound(0, a, m_n - 1) : 0;
    int index = from;
    int best = 0;
    for (int k = from; k <= to; ++k) {
        if (m_p[k] <= best) {
            best = m_p[k];
            index = k;
        }
    }
    return index;
}

// Level needs the two samples before i; near the start of the lead there
// are none, and that point is not level.
bool EcgAverageAlgorithm::isLevel(int i, int tolerance) const
{
    if (i < 2 || i >= m_n)
        return false;
    return std::abs(m_p[i] - m_p[i - 1]) <= tolerance && std::abs(m_p[i - 1] - m_p[i - 2]) <= tolerance;
}

bool EcgAverageAlgorithm::isForwardLevel(int i) const
{
    // Looks forward instead of back: i, i+1 and i+2 must all lie in the lead and differ step by
    // step by at most 1.
    if (i < 0 || i + 2 >= m_n)
        return false;
    return std::abs(m_p[i] - m_p[i + 1]) <= 1 && std::abs(m_p[i + 1] - m_p[i + 2]) <= 1;
}

// The fraction x of the RR interval of heart rate hr, in samples. Infinite
// for hr 0: callers compare it as a real number and convert it only through
// toPosition.
double EcgAverageAlgorithm::rrFraction(double x, int hr) const
{
    // m_rate is the rate set by ecgRWaveInfo. Example: x 0.15, 500 Hz and hr 75 give 0.15 * 60 *
    // 500 / 75 = 60 samples.
    return x * 60.0 * m_rate / hr;
}

// ---- R waves -------------------------------------------------------------

bool EcgAverageAlgorithm::ecgRWaveInfo(int rate)
{
    QVector<int> positions;
    int count = 0;
    int rr = 0;
    // RR must be positive because the heart rate divides by it.
    if (m_n < 1 || rate <= 0 || !EcgRWaveSource::instance()->detect(m_p, m_n, positions, count, rr) || rr <= 0) {
        UX_DIAG() << detectorFailedText();
        return false;
    }
    const QVector<int> valid = EcgRWaveSource::validPositions(positions, count, m_n);
    // At least six valid R waves are required.
    if (valid.size() <= 5) {
        UX_DIAG() << tooFewText(valid.size());
        return false;
    }
    m_rate = rate;
    // The second valid R wave, not the first, is the reference for every later stage.
    m_r.rPosition = valid[1];
    m_r.rr = rr;
    // The window runs from 0.4 RR before R to 0.6 RR after it. With R at 900 and RR 800, it spans
    // 580..1380.
    m_r.windowStart = toPosition(m_r.rPosition - 0.4 * rr);
    m_r.windowEnd = toPosition(m_r.rPosition + 0.6 * rr);
    // Widening to qint64 keeps rate * 60 in range. At 500 Hz with an RR of 400 samples, hr is 75.
    m_r.hr = int(qint64(rate) * 60 / rr);
    return true;
}

// ---- QRS shape -----------------------------------------------------------

int EcgAverageAlgorithm::qrsShapeType()
{
    Result &r = m_r;
    const int n = m_n;
    std::vector<qint32> energy;
    try {
        // One energy value per sample. An allocation failure returns -1, which fails the run.
        energy.assign(size_t(n), 0);
    } catch (const std::bad_alloc &) {
        return -1;
    }
    int history[4] = { 0, 0, 0, 0 };    // x[k-1] .. x[k-4]
    for (int k = 0; k < n; ++k) {
        const int x = m_p[k];
        // The filter is (2x[k] - x[k-1] + x[k-3] - 2x[k-4]) / 8, floored and then squared. The
        // first four samples see zeros as history.
        const int y = floorDiv8(2 * x - history[0] + history[2] - 2 * history[3]);
        energy[size_t(k)] = y * y;
        history[3] = history[2];
        history[2] = history[1];
        history[1] = history[0];
        history[0] = x;
    }

    // Peak energy; on a long lead (10 s at 1000 Hz) that of sample 0.
    const int a = int(0.2 * n);
    qint32 peak = n > 0 ? energy[0] : 0;
    // The peak search covers 20% of the lead up to 50 samples before its end, and the last of
    // equal maxima wins.
    if (n - 50 >= a && a <= 4999 && n - 50 <= 4999) {
        qint32 best = 0;
        int index = a;
        for (int k = a; k <= n - 50; ++k) {
            if (energy[size_t(k)] >= best) {
                best = energy[size_t(k)];
                index = k;
            }
        }
        peak = energy[size_t(index)];
    }
    // The onset is 3 samples before the third sample above 60% of the peak. Because above is never
    // reset, those samples need not be consecutive. If none qualifies, the onset stays 0.
    const qint64 threshold = qint64(0.6 * peak);
    int c = 0;
    for (int k = a, above = 0; k < n; ++k) {
        if (energy[size_t(k)] > threshold && ++above == 3) {
            c = k - 3;
            break;
        }
    }
    r.energyOnset = c;

    // Reference level: the end of the flat stretch before the onset.
    int d = m_baseline;
    int from = c - 49 > a ? c - 50 : a;
    bool flat = false;
    if (c > 10) {
        // Walks back from the onset to the latest sample l that ends 12 samples of energy at most
        // 1. Sample l becomes the reference d and the window start. Without such a stretch, d
        // stays the baseline and the window starts 50 samples before the onset, but no earlier
        // than a.
        for (int l = c; l >= 11 && !flat; --l) {
            flat = true;
            for (int k = l - kPlateau + 1; k <= l; ++k)
                flat = flat && k >= 0 && k < n && energy[size_t(k)] <= 1;
            if (flat) {
                d = at(l);
                from = l;
            }
        }
    }
    const int e = c + 80;

    int imin = 0, imax = 0, i1 = 0, i2 = 0, i3 = 0, cnt = 0;
    int v = at(0);
    // Extrema are searched in [from, c + 80] only when the bounds pass these checks. Otherwise
    // every index stays 0 and v is sample 0.
    if (!(e > 4999 || e < from || from > 4999)) {
        imin = minIndex(from, e);
        imax = maxIndex(from, e);
        // Peak before trough: i1 is the peak, and i2 is the highest point after the trough. cnt
        // counts the samples from just after i2 up to 19 past the peak that lie below i2.
        if (imax < imin) {
            i1 = i3 = imax;
            v = at(imax);
            i2 = maxIndex(imin, e);
            for (int k = std::max(i2 + 1, 0); k <= imax + 19 && k < n; ++k)
                cnt += m_p[k] < at(i2);
        } else if (imin < imax) {
            i1 = i3 = minIndex(from, imin);
            v = at(i1);
            i2 = imax;
            if (i1 >= 20) {
                for (int k = i1 - 20; k <= i1 - 1 && k < n; ++k)
                    cnt += m_p[k] < at(i1);
            }
        }
    }

    // u and w are the heights of v and of sample i2 above the reference d.
    const int u = v - d;
    const int w = at(i2) - d;
    int step;
    // Both heights at least 30. flag101 also needs i2 to be 30..100 samples after i1, more than 14
    // samples in the count, and a 20-unit drop 20 samples before i3 and 20 after i2.
    if (u >= 30 && w >= 30) {
        if (i1 > 19 && i2 - i1 >= 30 && i2 - i1 <= 100 && cnt > 14 && v - at(i3 - 20) >= 20
            && at(i2) - at(i2 + 20) >= 20)
            r.flag101 = 1;
        step = 8;
    } else if (u >= 30 && i1 == imax) {
        if (at(imin) + at(imax) < 2 * d)
            r.flag103 = 1;
        else
            r.flag102 = 1;
        step = i2 == imax ? 5 : 6;
    } else {
        step = i2 == imax ? 4 : 6;
    }
    // The step codes act as a small state machine. Step 4 splits on w; steps 5 and 6 resolve to 7
    // or 8 by u and w; step 7 adds flag106 when the trough is more than 60 below d; step 8 adds
    // nothing.
    if (step == 4) {
        if (w <= 29) {
            step = 5;
        } else {
            if (at(i2) + at(imin) < 2 * d)
                r.flag105 = 1;
            else
                r.flag104 = 1;
            step = 8;
        }
    }
    if (step == 5)
        step = u > 49 ? 8 : 7;
    else if (step == 6)
        step = u > 49 ? 8 : (w <= 29 ? 7 : 8);
    if (step == 7 && d - at(imin) > 60)
        r.flag106 = 1;

    // Priority is 106, 105, 104, 103, 102, 101. With no flag set, flag103 is set, so a successful
    // call always leaves at least one shape flag. Two flags can both be set, for example 102 with
    // 106.
    if (r.flag106)
        return 106;
    if (r.flag105)
        return 105;
    if (r.flag104)
        return 104;
    if (r.flag103)
        return 103;
    if (r.flag102)
        return 102;
    if (r.flag101)
        return 101;
    r.flag103 = 1;
    return 103;
}

bool EcgAverageAlgorithm::ecgQrsWaveInfo()
{
    if (qrsShapeType() < 0)
        return false;
    // Onset depends on the shape flags just set, so this order matters.
    m_r.qrsOn = qrsOnset(m_r.rPosition, m_r.hr);
    return true;
}

// ---- QRS onset and offset ------------------------------------------------

int EcgAverageAlgorithm::qrsOnset(int r, int hr) const
{
    const Result &f = m_r;
    const int b = m_baseline;
    int s = r;
    if (hr != 0) {
        // The search start s is 0.15 RR before r, clamped at 0. With hr 75 at 500 Hz and r 900, s
        // is 840.
        const int c = toPosition(rrFraction(0.15, hr));
        s = c <= r ? r - c : 0;
    }
    const int lowest = std::max(s + 1, 0);     // scans run down to s + 1, inside the lead
    int res = 0;

    // Goes back from the second trough before r to the first level point more than 59 above it,
    // limited to 100 samples before r.
    if (f.flag101) {
        const int m = (s <= 4999 && s <= r && r <= 4999) ? minIndex(s, r) : 0;
        bool found = false;
        if (s <= 4999 && m <= 4999 && s <= m) {
            const int m2 = minIndex(s, m);
            if (m2 > 1 && s < m2) {
                for (int i = std::min(m2, m_n - 1); i >= lowest; --i) {
                    if (isLevel(i, 2) && at(i) - at(m2) > 59) {
                        res = r - i <= 99 ? i : r - 100;
                        found = true;
                        break;
                    }
                }
            }
        }
        if (!found)
            res = r <= 99 ? 0 : r - 100;
    }

    // Goes back from a deep trough (more than 59 below baseline), or else from r, to the first
    // level point within 20 of baseline. The result is limited to 60 samples before r.
    if (f.flag102 || f.flag104) {
        auto scanToBaseline = [&](int from) {
            for (int i = std::min(from, m_n - 1); i >= lowest; --i) {
                if (isLevel(i, 2) && at(i) - b <= 20) {
                    res = i;
                    return;
                }
            }
        };
        bool deep = false;
        if (s <= 4999 && s <= r && r <= 4999) {
            const int m = minIndex(s, r);
            if (b - at(m) > 59 && m > 1) {
                deep = true;
                scanToBaseline(m);
            }
        }
        if (!deep && r > 1)
            scanToBaseline(r);
        if (r - res > 59)
            res = r - 60;
    }

    // The first level point going back from r that lies more than 49 below sample r, limited to 30
    // samples before r.
    if (f.flag103 && r > 1) {
        for (int i = std::min(r, m_n - 1); i >= lowest; --i) {
            if (isLevel(i, 2) && at(r) - at(i) > 49) {
                res = i;
                break;
            }
        }
        if (r - res > 29)
            res = r - 30;
    }

    // The trough may lie up to 50 past r. Below baseline, the scan looks back for a level point
    // more than 99 above it; otherwise the trough itself is taken. The result is limited to 80
    // before r, and when several flags are set, this later block overrides earlier ones.
    if (f.flag105 || f.flag106) {
        const int m = (s <= 4999 && s <= r + 50 && r + 50 <= 4999) ? minIndex(s, r + 50) : 0;
        const int v = (s <= 4999 && m <= 4999 && s <= m) ? at(m) : at(0);
        if (v < b) {
            if (m > 1 && s < m) {
                for (int i = std::min(m, m_n - 1); i >= lowest; --i) {
                    if (isLevel(i, 2) && at(i) - at(m) > 99) {
                        res = i;
                        break;
                    }
                }
            }
        } else if (s < m) {
            res = m;
        }
        if (r - res > 79)
            res = r - 80;
    }

    // A result of 0 counts as not found. The fallback is 0.03 RR before r, or 0 when that would
    // fall before the start or hr is 0.
    if (res != 0)
        return res;
    const double back = hr != 0 ? rrFraction(0.03, hr) : HUGE_VAL;
    return r >= back ? toPosition(r - back) : 0;
}

// The trough that ends the fall after the R wave at r: the lowest sample
// from r on until the signal has risen kTroughRise above it (or e).
int EcgAverageAlgorithm::firstTrough(int r, int e) const
{
    if (m_n < 1)
        return r;
    const int to = std::min(e, m_n - 1);
    int low = qBound(0, r, m_n - 1);
    // Example: from r the samples run 100, 80, 70, 75, 85. low moves to 70; 75 is only 5 above,
    // but 85 is 15 above, so the result is the index of 70.
    for (int j = low + 1; j <= to; ++j) {
        if (m_p[j] <= m_p[low])
            low = j;
        else if (m_p[j] - m_p[low] > kTroughRise)
            break;
    }
    return low;
}

int EcgAverageAlgorithm::qrsOffset(int r, int qrsOn, int hr) const
{
    const Result &f = m_r;
    // level is the mean of samples qrsOn-4..qrsOn, or the onset sample itself when qrsOn is 3 or
    // less.
    const int level = qrsOn > 3 ? mean5(qrsOn - 4) : at(qrsOn);
    // e is 0.15 RR after r. With hr 75 at 500 Hz and r 900, it is 960.
    const int e = hr != 0 ? toPosition(r + rrFraction(0.15, hr)) : (1 << 28);
    const int end = std::min(e, m_n);          // scans run while j < e, inside the lead
    // m is the lowest sample in [r, e], or 0 when the bounds fail these checks.
    const int m = (r <= e && e <= 4999 && r <= 4999) ? minIndex(r, e) : 0;
    int res = 0;

    // The first j from `from` below the end that is level and meets cond.
    auto scan = [&](int from, auto cond) {
        for (int j = std::max(from, 0); j < end; ++j) {
            if (isLevel(j, 2) && cond(j))
                return j;
        }
        // 0 means not found, and keep leaves res unchanged for it.
        return 0;
    };
    auto keep = [&res](int j) {
        if (j)
            res = j;
    };

    // After the highest point following the trough, the first level point more than 59 below it.
    if (f.flag101) {
        const int peak = e <= 4999 ? maxIndex(m, e) : 0;
        keep(scan(e <= 4999 ? peak + 5 : 5, [&](int j) { return at(peak) - at(j) > 59; }));
    }
    if (f.flag105)
        keep(scan(r + 5, [&](int j) { return at(r) - at(j) > 14; }));
    if (f.flag106 || f.flag103) {
        const int peak = (m <= 4999 && m <= e && e <= 4999) ? maxIndex(m, e) : 0;
        if (at(peak) < level) {
            keep(scan(peak + 2, [&](int j) { return at(j) - at(m) > 49; }));
        } else if (f.flag103 && at(m) >= level && r <= e) {
            // No S wave below the level before the QRS: the lowest sample of
            // the window lies in the drift of the ST segment, up to 0.15 RR
            // after R, and "back at that level" would hold right after it,
            // far past the QRS. The QRS ends where the fall after R does.
            res = firstTrough(r, e);
        } else {
            // The first sample after the trough that is back at or above the onset level.
            for (int j = std::max(m + 1, 0); j < end; ++j) {
                if (at(j) >= level) {
                    res = j;
                    break;
                }
            }
        }
    }
    if (f.flag102 || f.flag104) {
        if (level - at(m) > 99)
            keep(scan(m + 2, [&](int j) { return at(j) - at(m) > 39; }));
        else
            keep(scan(m + 2, [](int) { return true; }));
    }

    if (res != 0)
        return res;
    // Fallbacks: 0.05 RR past r when the R and trough samples sum to zero or more; otherwise the
    // first level point 2 past the trough, which may itself be 0.
    if (at(r) + at(m) >= 0)
        return hr != 0 ? toPosition(r + rrFraction(0.05, hr)) : (1 << 28);
    return scan(m + 2, [](int) { return true; });
}

// ---- P wave --------------------------------------------------------------

int EcgAverageAlgorithm::pWaveSearch(int q) const
{
    if (q == 30)
        return 0;
    int imin = 0, imax = 0;
    // Candidates are searched in [60, q - 30] only for q in 90..5029. Otherwise both indices stay
    // 0.
    if (q >= 90 && q <= 5029) {
        imin = minIndex(60, q - 30);
        imax = maxIndex(60, q - 30);
    }
    // ref is the lower of the baseline and the mean of samples q-9..q-5.
    const int ref = std::min(m_baseline, q > 8 ? mean5(q - 9) : 0);
    // Takes whichever extreme departs further from ref, preferring the maximum on a tie. Example:
    // ref 10, max 40, min -5 gives 30 against 15, so imax.
    const int pick = at(imax) - ref >= ref - at(imin) ? imax : imin;
    return pick != 0 ? pick : imax;
}

void EcgAverageAlgorithm::pWaveType(int p)
{
    const int b = m_baseline;
    // Above baseline: the P wave is positive unless the ±40 samples around p dip more than 19
    // below baseline. In that case it is biphasic only if p is more than 19 above; otherwise no
    // type flag is set.
    if (at(p) > b) {
        const int mn = p >= 4960 ? at(0) : at(minIndex(p - 40, p + 40));
        if (b - mn <= 19)
            m_r.pPositive = 1;
        else if (at(p) - b > 19)
            m_r.pBiphasic = 1;
    } else {
        const int mx = p >= 4960 ? at(0) : at(maxIndex(p - 40, p + 40));
        if (mx - b <= 19)
            m_r.pNegative = 1;
        else if (b - at(p) > 19)
            m_r.pBiphasic = 1;
    }
}

int EcgAverageAlgorithm::pWaveOnset(int p, int hr) const
{
    const int b = m_baseline;
    // Backward scan from `from` down to p - 49 for the first level point (tolerance 1).
    auto scan = [&](int from, auto cond) {
        for (int i = std::min(from, m_n - 1); i >= std::max(p - 49, 0); --i) {
            if (isLevel(i, 1) && cond(i))
                return i;
        }
        return -1;
    };
    int found = -1;
    // Only a candidate past 50 is scanned. Each type goes back from p - 1, or from the opposite
    // extreme when that lies before p, to a level point near baseline or 10 away from the extreme.
    if (p > 50) {
        if (m_r.pPositive) {
            found = scan(p - 1, [&](int i) { return at(i) - b <= 10; });
        } else if (m_r.pNegative) {
            found = scan(p - 1, [&](int i) { return b - at(i) <= 10; });
        } else if (m_r.pBiphasic) {
            const bool extreme = p < 4950;
            if (at(p) > b) {
                const int m = minIndex(p - 50, p + 50);
                if (extreme && m < p && m > 2)
                    found = scan(m - 1, [&](int j) { return at(j) - at(m) > 9; });
                else
                    found = scan(p - 1, [&](int j) { return at(p) - at(j) > 9; });
            } else {
                const int m = maxIndex(p - 50, p + 50);
                if (extreme && m < p && m > 2)
                    found = scan(m - 1, [&](int j) { return at(m) - at(j) > 9; });
                else
                    found = scan(p - 1, [&](int j) { return at(j) - at(p) > 9; });
            }
        }
    }
    if (found >= 0)
        return found;
    // Fallback is 0.06 RR before p. At hr 75 and 500 Hz that is 24 samples, and it gives 0 when p
    // is not past it.
    const double back = hr != 0 ? rrFraction(0.06, hr) : HUGE_VAL;
    return p > back ? toPosition(p - back) : 0;
}

int EcgAverageAlgorithm::pWaveOffset(int p, int hr) const
{
    const int b = m_baseline;
    // Forward scan over [from, from + 48] for the first forward-level point.
    auto scan = [&](int from, auto cond) {
        // At most 49 positions are tried. Unlike the onset, positive and negative types are
        // scanned for any p.
        for (int i = std::max(from, 0); i <= from + 48 && i < m_n; ++i) {
            if (isForwardLevel(i) && cond(i))
                return i;
        }
        return -1;
    };
    int found = -1;
    if (m_r.pPositive) {
        found = scan(p + 1, [&](int i) { return at(i) - b <= 10; });
    } else if (m_r.pNegative) {
        found = scan(p + 1, [&](int i) { return b - at(i) <= 10; });
    } else if (m_r.pBiphasic && p > 49) {
        const bool extreme = p < 4950;
        if (at(p) > b) {
            const int m = minIndex(p - 50, p + 50);
            if (extreme && m >= p)
                found = scan(m + 1, [&](int j) { return at(j) - at(m) > 9; });
            else
                found = scan(p + 1, [&](int j) { return at(p) - at(j) > 9; });
        } else {
            const int m = maxIndex(p - 50, p + 50);
            if (extreme && m >= p)
                found = scan(m + 1, [&](int j) { return at(m) - at(j) > 9; });
            else
                found = scan(p + 1, [&](int j) { return at(j) - at(p) > 9; });
        }
    }
    if (found >= 0)
        return found;
    // Fallback is 0.06 RR after p.
    return hr != 0 ? toPosition(p + rrFraction(0.06, hr)) : (1 << 28);
}

bool EcgAverageAlgorithm::ecgPWaveInfo()
{
    m_r.pSearch = pWaveSearch(m_r.qrsOn);
    // A candidate at 39 or earlier leaves every P type flag clear, so onset and offset both take
    // their fallbacks.
    if (m_r.pSearch > 39)
        pWaveType(m_r.pSearch);
    m_r.pOn = pWaveOnset(m_r.pSearch, m_r.hr);
    m_r.pOff = pWaveOffset(m_r.pSearch, m_r.hr);
    return true;
}

bool EcgAverageAlgorithm::ecgQrsEndInfo()
{
    m_r.qrsOff = qrsOffset(m_r.rPosition, m_r.qrsOn, m_r.hr);
    return true;
}

// ---- T wave --------------------------------------------------------------

int EcgAverageAlgorithm::tWaveSearch(int qOff, int hr) const
{
    if (hr == 0)
        return -1;
    // g is 0.01 RR after the QRS offset.
    const int g = toPosition(qOff + rrFraction(0.01, hr));
    // At hr 75 and 500 Hz, 0.35 RR is 140 samples, which is at most 150, so a is qOff + 150.
    // Otherwise a is 0.4 RR after qOff.
    const int a = rrFraction(0.35, hr) <= 150 ? qOff + 150 : toPosition(qOff + rrFraction(0.4, hr));
    const int f = a >= 4 ? mean5(a - 4) : 0;
    const int fallback = toPosition(qOff + rrFraction(0.2, hr));
    if (m_n <= a || a < g)
        return fallback;
    const int imax = maxIndex(g, a);
    const int imin = minIndex(g, a);
    // Takes the extreme further from the mean f around a, preferring the maximum on a tie; an
    // index of 0 falls back.
    const int pick = f - at(imin) <= at(imax) - f ? imax : imin;
    return pick != 0 ? pick : fallback;
}

void EcgAverageAlgorithm::tWaveType(int t, int r)
{
    const unsigned h = (unsigned(r) + unsigned(t)) / 2;
    // h is the midpoint of r and t, computed unsigned. mid is the sample halfway between t and the
    // lead end.
    const int mid = at(int((qint64(t) + m_n) / 2));
    const bool none = h > unsigned(m_n) || h > 4999 || m_n > 4999;
    if (mid < at(t)) {
        const int mn = none ? at(0) : at(minIndex(int(h), m_n - 1));
        // The T wave uses a 49 threshold where the P wave uses 19. No flag is set when neither
        // test holds.
        if (mid - mn <= 49)
            m_r.tPositive = 1;
        else if (at(t) - mid > 49)
            m_r.tBiphasic = 1;
    } else {
        const int mx = none ? at(0) : at(maxIndex(int(h), m_n - 1));
        if (mx - mid <= 49)
            m_r.tNegative = 1;
        else if (mid - at(t) > 49)
            m_r.tBiphasic = 1;
    }
}

int EcgAverageAlgorithm::tWaveOnset(int t, int r) const
{
    // Backward scan from `from` down to r + 1 (tolerance 1).
    auto scan = [&](int from, auto cond) {
        for (int i = std::min(from, m_n - 1); i >= std::max(r + 1, 0); --i) {
            if (isLevel(i, 1) && cond(i))
                return i;
        }
        return -1;
    };
    // bounded requires a point before t that is still after r, so scans never cross the R wave.
    const bool bounded = t > 2 && t - 1 > r;
    int found = -1;
    if (m_r.tPositive) {
        if (bounded)
            found = scan(t - 1, [&](int i) { return at(t) - at(i) > 39; });
    } else if (m_r.tNegative) {
        if (bounded)
            found = scan(t - 1, [&](int i) { return at(i) - at(t) > 39; });
    } else if (m_r.tBiphasic) {
        const qint64 h = (qint64(unsigned(r) + unsigned(t))) / 2;
        const int mid = at(int((qint64(t) + m_n) / 2));
        const bool none = m_n > 4999 || m_n < h;
        if (mid < at(t)) {
            const int m = none ? 0 : minIndex(int(h), m_n - 1);
            if (!none && m < t && m > 2)
                found = scan(m - 1, [&](int j) { return at(j) - at(m) > 29; });
            else if (bounded)
                found = scan(t - 1, [&](int j) { return at(t) - at(j) > 29; });
        } else {
            const int m = none ? 0 : maxIndex(int(h), m_n - 1);
            if (!none && m < t && m > 2)
                found = scan(m - 1, [&](int j) { return at(m) - at(j) > 29; });
            else if (bounded)
                found = scan(t - 1, [&](int j) { return at(j) - at(t) > 29; });
        }
    }
    if (found >= 0)
        return found;
    // Fallback is m_rate / 13 before t, which is 38 samples at 500 Hz, or 0 when t is not past
    // that step. A t of -1 therefore gives 0.
    const int step = m_rate / 13;
    return step < t ? t - step : 0;
}

int EcgAverageAlgorithm::tWaveOffset(int t, int r) const
{
    // Forward scan from `from` up to the last sample (tolerance 1).
    auto scan = [&](int from, auto cond) {
        for (int i = std::max(from, 0); i < m_n; ++i) {
            if (isLevel(i, 1) && cond(i))
                return i;
        }
        return -1;
    };
    int found = -1;
    if (m_r.tPositive) {
        if (t + 2 < m_n)
            found = scan(t + 2, [&](int i) { return at(t) - at(i) > 39; });
    } else if (m_r.tNegative) {
        if (t + 2 < m_n)
            found = scan(t + 2, [&](int i) { return at(i) - at(t) > 39; });
    } else if (m_r.tBiphasic) {
        const qint64 h = (qint64(unsigned(r) + unsigned(t))) / 2;
        const int mid = at(int((qint64(t) + m_n) / 2));
        const bool none = m_n > 4999 || m_n < h;
        if (mid >= at(t)) {
            const int m = none ? 0 : maxIndex(int(h), m_n - 1);
            if (t <= m)
                found = scan(m + 2, [&](int j) { return at(m) - at(j) > 29; });
            else
                found = scan(t + 2, [&](int j) { return at(j) - at(t) > 29; });
        } else if (none) {
            if (t != 0)
                found = scan(t + 2, [&](int j) { return at(t) - at(j) > 29; });
        } else {
            const int m = minIndex(int(h), m_n - 1);
            if (t <= m) {
                if (m > 2)
                    found = scan(m - 1, [&](int j) { return at(j) - at(m) > 29; });
            } else {
                found = scan(t + 2, [&](int j) { return at(t) - at(j) > 29; });
            }
        }
    }
    if (found >= 0)
        return found;
    // With t of -1 at 500 Hz this gives 37.
    return t + m_rate / 13;
}

// A T search point of -1 (no heart rate) marks no T wave: onset and offset
// take their fallbacks.
bool EcgAverageAlgorithm::ecgTWaveInfo()
{
    m_r.tSearch = m_r.hr != 0 ? tWaveSearch(m_r.qrsOff, m_r.hr) : -1;
    if (m_r.tSearch >= 0)
        tWaveType(m_r.tSearch, m_r.rPosition);
    m_r.tOn = tWaveOnset(m_r.tSearch, m_r.rPosition);
    m_r.tOff = tWaveOffset(m_r.tSearch, m_r.rPosition);
    return true;
}

// ---- averaged beat -------------------------------------------------------

bool EcgAverageAlgorithm::averageBeat(const QVector<qint16> &strip, EcgAveragedBeat *beat)
{
    Q_ASSERT(beat);
    *beat = EcgAveragedBeat();
    QVector<int> positions;
    int count = 0;
    int rr = 0;
    const int n = strip.size();
    // Same acceptance checks as ecgRWaveInfo, applied to the strip.
    if (n < 1 || !EcgRWaveSource::instance()->detect(strip.constData(), n, positions, count, rr) || rr <= 0) {
        UX_DIAG() << detectorFailedText();
        return false;
    }
    const QVector<int> valid = EcgRWaveSource::validPositions(positions, count, n);
    if (valid.size() <= 5) {
        UX_DIAG() << tooFewText(valid.size());
        return false;
    }
    // Here failure means no beat's window fits the strip, and it is reported as a count of 0.
    if (!averageBeatAt(strip.constData(), n, valid, rr, beat)) {
        UX_DIAG() << tooFewText(0);
        return false;
    }
    return true;
}

QVector<QVector<qint16>> EcgAverageAlgorithm::averageLeadsAt(const QVector<QVector<qint16>> &leads, int reference)
{
    EcgAveragedBeat positions;
    // Detection runs only on the reference lead, so every lead is cut at the reference's R
    // positions and RR. An invalid reference returns an empty list.
    if (reference < 0 || reference >= leads.size() || !averageBeat(leads.at(reference), &positions))
        return {};
    QVector<QVector<qint16>> beats(leads.size());
    for (int k = 0; k < leads.size(); ++k) {
        const QVector<qint16> &lead = leads.at(k);
        EcgAveragedBeat beat;
        // An empty or failing lead keeps an empty entry, so beats[k] still matches leads[k].
        if (!lead.isEmpty()
            && averageBeatAt(lead.constData(), lead.size(), positions.rPositions, positions.rr, &beat))
            beats[k] = beat.samples;
    }
    return beats;
}

bool EcgAverageAlgorithm::averageBeatAt(const qint16 *samples, int n, const QVector<int> &rWaves, int rr,
                                        EcgAveragedBeat *beat)
{
    Q_ASSERT(beat);
    *beat = EcgAveragedBeat();
    if (!samples || n < 1 || rWaves.size() <= 5 || rr <= 0)
        return false;
    // window is 1.1 RR and leadIn is 40% of it. With RR 400, window is 440 and leadIn 176, so each
    // beat spans R-176 to R+263.
    const qint64 window = qint64(rr) + rr / 10;
    const qint64 leadIn = 2 * window / 5;

    // Beats 2 .. N-1 whose whole window lies in the samples.
    QVector<int> starts;
    // The first and last R waves are skipped, and any beat whose window crosses either end of the
    // samples is dropped.
    for (int k = 1; k < rWaves.size() - 1; ++k) {
        const qint64 first = qint64(rWaves[k]) - leadIn;
        if (first >= 0 && first + window <= n)
            starts << int(first);
    }
    if (starts.isEmpty())
        return false;

    const int w = int(window);      // at most n: some beat fits
    QVector<qint64> sum(w, 0);
    for (int first : starts) {
        const qint16 *p = samples + first;
        for (int i = 0; i < w; ++i)
            sum[i] += p[i];
    }
    beat->samples.resize(w);
    for (int i = 0; i < w; ++i)
        beat->samples[i] = qint16(sum[i] / starts.size());      // truncates toward zero
    // rPositions keeps every R wave passed in, including skipped ones. beats counts only the
    // windows averaged.
    beat->rPositions = rWaves;
    beat->rr = rr;
    beat->window = w;
    beat->leadIn = int(leadIn);
    beat->beats = starts.size();
    return true;
}
