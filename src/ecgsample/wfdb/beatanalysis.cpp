/*
 * Measures one beat window for the classifier. analyzeBeatShape finds the QRS onset and offset
 * from the steepest slopes around the R point, snaps them to flat baseline runs, and derives the
 * baseline level, the outer bounds of the beat and the QRS amplitude. highFreqNoiseRatio compares
 * a second difference taken outside the QRS with the QRS height. LowFreqNoise keeps its own ring
 * of raw samples and, when told a beat is being classified, measures the baseline swing in the gap
 * before it. Every window read goes through Window, which clamps indices to the 500 points.
 */
#include "beatanalysis.h"

#include <cstdlib>
#include <cstring>

namespace {

// Read-only view of a beat window whose reads clamp to the first or last point, so searches may
// run past either edge without leaving the array.
class Window
{
public:
    explicit Window(const int *p) : m_p(p) {}
    int pt(int i) const
    {
        if (i < 0)
            return m_p[0];
        if (i >= kBeatLength)
            return m_p[kBeatLength - 1];
        return m_p[i];
    }
    // The step from i-1 to i; at i = 0 both reads clamp to point 0, so the slope there is 0.
    int slope(int i) const { return pt(i) - pt(i - 1); }
    // A run of n points starting at i is flat when it spans less than 20.
    bool flat(int i, int n) const
    {
        int hi = pt(i), lo = hi;
        for (int k = i + 1; k < i + n; ++k) {
            const int v = pt(k);
            if (v > hi)
                hi = v;
            else if (v < lo)
                lo = v;
        }
        return hi - lo < 20;
    }
    int range(int from, int to) const // points from..to-1
    {
        if (to <= from)
            return 0;
        int hi = pt(from), lo = hi;
        for (int k = from + 1; k < to; ++k) {
            const int v = pt(k);
            if (v > hi)
                hi = v;
            if (v < lo)
                lo = v;
        }
        return hi - lo;
    }

private:
    const int *m_p;
};

} // namespace

BeatShape analyzeBeatShape(const int *beat)
{
    const Window w(beat);
    BeatShape r;

    // 1. Isoelectric start.
    int isoStart = 24;
    bool found = false;
    // Searches back from just before the R point for the latest 40-point flat run and takes its
    // last point; from 160 that run covers 160..199. A 25-point run from 175 is the fallback. When
    // neither is found, isoStart stays 24, which step 6 reads as no baseline found.
    for (int i = 160; i >= 1 && !found; --i)
        if (w.flat(i, 40)) {
            isoStart = i + 39;
            found = true;
        }
    for (int i = 175; i >= 1 && !found; --i)
        if (w.flat(i, 25)) {
            isoStart = i + 24;
            found = true;
        }

    // 2. Isoelectric end.
    int isoEnd = kBeatLength;
    // The first 25-point flat run at or after the R point marks the return to baseline; isoEnd is
    // its first point.
    for (int i = 200; i < kBeatLength; ++i)
        if (w.flat(i, 25)) {
            isoEnd = i;
            break;
        }

    // 3. Slopes around the R point.
    int maxSlope = w.slope(125), maxI = 125;
    // maxSlope starts at the slope at 125 but minSlope starts at 0, so a window with no falling
    // step leaves minI at 125.
    int minSlope = 0, minI = 125;
    for (int i = 125; i <= 274; ++i) {
        const int s = w.slope(i);
        if (s > maxSlope) {
            maxSlope = s;
            maxI = i;
        } else if (s < minSlope) {
            minSlope = s;
            minI = i;
        }
    }
    // Both thresholds come from the smaller of the two steepest slopes, so one very steep side
    // cannot put the other side's threshold out of reach. Example: max 80 and min -40 both become
    // 40 and -40, so up is 10 and down is -10.
    if (-minSlope < maxSlope)
        maxSlope = -minSlope;
    else
        minSlope = -maxSlope;
    const int up = maxSlope >> 2;
    const int down = minSlope >> 2;

    int onset, offset, i;
    // Upstroke before downstroke: the onset walks back from the steepest rise and the offset walks
    // forward from the steepest fall. Each edge first clears its steep run. It then looks up to 20
    // points further for another steep run in the same direction, then for one in the opposite
    // direction, and clears those too. Only a run found inside that reach moves the edge.
    if (maxI < minI) {
        i = maxI;
        while (i > 0 && w.slope(i) > up)
            --i;
        onset = i - 1;
        while (i > onset - 20 && w.slope(i) <= up)
            --i;
        if (i > onset - 20) {
            while (i > 0 && w.slope(i) > up)
                --i;
            onset = i - 1;
        }
        i = onset + 1;
        // pt(i-1) - pt(i) is the negated slope, so this looks for a fall of at least up just
        // before the onset, a dip ahead of the rise.
        while (i > onset - 20 && w.pt(i - 1) - w.pt(i) < up)
            --i;
        if (i > onset - 20) {
            while (i > 0 && w.pt(i - 1) - w.pt(i) > up)
                --i;
            onset = i - 1;
        }

        i = minI;
        while (i < kBeatLength && w.slope(i) < down)
            ++i;
        offset = i;
        while (i < offset + 20 && w.slope(i) >= down)
            ++i;
        if (i < offset + 20) {
            while (i < kBeatLength && w.slope(i) < down)
                ++i;
            offset = i;
        }
        i = offset;
        while (i < offset + 20 && w.pt(i - 1) - w.pt(i) > down)
            ++i;
        if (i < offset + 20) {
            while (i < kBeatLength && w.pt(i - 1) - w.pt(i) < down)
                ++i;
            offset = i;
            // Once a rebound after the fall has been cleared, up to 30 more points are searched
            // for a further fall.
            while (i < offset + 30 && w.slope(i) > down)
                ++i;
            if (i < offset + 30) {
                while (i < kBeatLength && w.slope(i) < down)
                    ++i;
                offset = i;
            }
        }
    } else {
        // Downstroke first: the same walk, with the roles of the two thresholds swapped.
        i = minI;
        while (i > 0 && w.slope(i) < down)
            --i;
        onset = i - 1;
        while (i > onset - 20 && w.slope(i) >= down)
            --i;
        if (i > onset - 20) {
            while (i > 0 && w.slope(i) < down)
                --i;
            onset = i - 1;
        }
        i = onset + 1;
        while (i > onset - 20 && w.pt(i - 1) - w.pt(i) > down)
            --i;
        if (i > onset - 20) {
            while (i > 0 && w.pt(i - 1) - w.pt(i) < down)
                --i;
            onset = i - 1;
        }

        i = maxI;
        while (i < kBeatLength && w.slope(i) > up)
            ++i;
        offset = i;
        while (i < offset + 20 && w.slope(i) <= up)
            ++i;
        if (i < offset + 20) {
            while (i < kBeatLength && w.slope(i) > up)
                ++i;
            offset = i;
        }
        i = offset;
        while (i < offset + 20 && w.pt(i - 1) - w.pt(i) < up)
            ++i;
        if (i < offset + 20) {
            while (i < kBeatLength && w.pt(i - 1) - w.pt(i) > up)
                ++i;
            offset = i;
        }
    }

    // 6. Isoelectric adjustment.
    int reference;
    // isoStart still at 24 means no flat run was found, so the onset itself is the reference
    // unless it is at or before 24. Otherwise any onset that lies before isoStart or at most 24
    // points after it is moved onto isoStart.
    if (isoStart == 24 && onset > 24) {
        reference = onset;
    } else {
        if (onset - isoStart <= 24)
            onset = isoStart;
        reference = isoStart;
    }
    // Likewise, an offset within 24 points of the flat run after the R point, or past it, becomes
    // isoEnd.
    if (isoEnd - offset <= 24)
        offset = isoEnd;
    r.isoLevel = w.pt(reference);

    // 7. Offset extension over a slow return to the baseline.
    const int a = w.range(onset, offset);
    // Runs when the offset ends well below the onset, by more than three eighths of the QRS range;
    // a = 800 needs a gap above 300. The offset then moves to the steepest rise in the next 50
    // points and on until the slope drops to half of that rise.
    if (w.pt(onset) - w.pt(offset) > (a >> 3) + (a >> 2)) {
        int best = w.slope(offset), bestI = offset;
        for (int k = offset; k <= offset + 49 && k < kBeatLength; ++k)
            if (w.slope(k) > best) {
                best = w.slope(k);
                bestI = k;
            }
        if (best > 0) {
            int k = bestI;
            while (k < kBeatLength && w.slope(k) > (best >> 1))
                ++k;
            offset = k;
        }
    }

    // 8. Beat begin.
    i = 75;
    // Walks back from 75 to the first point whose preceding 40 points are flat. If that is 75
    // itself, beatBegin moves forward through the flat stretch but stops 25 points before the
    // onset. If no such point is found down to 40, i ends at 39; the code then looks forward for a
    // flat stretch before the onset and takes its end, and otherwise keeps 39.
    while (i >= 40 && !w.flat(i - 40, 40))
        --i;
    int beatBegin = i;
    if (beatBegin == 75) {
        while (i < onset - 25 && w.flat(i - 40, 40))
            ++i;
        beatBegin = i - 1;
    } else if (beatBegin == 39) {
        while (i < onset && !w.flat(i - 40, 40))
            ++i;
        if (i < onset) {
            while (i < onset && w.flat(i - 40, 40))
                ++i;
            if (i < onset)
                beatBegin = i - 1;
        }
    }

    // 9. Beat end.
    i = 350;
    // beatEnd is the first point from 350 on that starts a 40-point flat run.
    while (i < kBeatLength && !w.flat(i, 40))
        ++i;

    r.onset = onset;
    r.offset = offset;
    r.beatBegin = beatBegin;
    r.beatEnd = i;
    // Recomputed over the final onset and offset, because step 7 may have moved the offset.
    r.amplitude = w.range(onset, offset);
    return r;
}

int highFreqNoiseRatio(const int *beat)
{
    // hi and lo start at 0, so the QRS height measured over 165..239 always spans the zero line.
    int hi = 0, lo = 0;
    for (int i = 165; i <= 239; ++i) {
        if (beat[i] > hi)
            hi = beat[i];
        else if (beat[i] < lo)
            lo = beat[i];
    }
    int ring[25] = {};
    int ri = 0;
    int sum = 0, maxSum = 0;
    // Sums a step-5 second difference over a sliding 25-point window. The ring starts at zero, so
    // the first sums cover fewer points. Only windows ending outside 175..255 count toward the
    // maximum, which keeps the QRS itself out.
    for (int i = 60; i <= 339; ++i) {
        const int v = std::abs(beat[i] - 2 * beat[i - 5] + beat[i - 10]);
        sum += v - ring[ri];
        ring[ri] = v;
        ri = (ri + 1) % 25;
        if ((i < 175 || i > 255) && sum > maxSum)
            maxSum = sum;
    }
    // The result is about 8 × maxSum / height: maxSum 100 and height 400 give 200 / 100 = 2.
    if (hi - lo >= 4)
        return (maxSum * 2) / ((hi - lo) >> 2);
    return 0;
}

LowFreqNoise::LowFreqNoise()
{
    reset();
}

void LowFreqNoise::reset()
{
    std::memset(m_ring, 0, sizeof m_ring);
    m_index = 0;
    m_estimate = 0;
}

int LowFreqNoise::check(int sample, int delay, int rr, int beatBegin, int beatEnd)
{
    // After the write, m_index points at the oldest sample, so m_index - k is the sample k steps
    // back, the newest being 1 back.
    m_ring[m_index] = sample;
    m_index = (m_index + 1) % 1500;
    // Both ends of the gap are counted back from the newest sample. The gap is capped at 250
    // samples.
    const int ncEnd = beatBegin + delay;
    int ncStart = delay + rr - beatEnd;
    if (ncStart > ncEnd + 250)
        ncStart = ncEnd + 250;
    // The estimate is 0 when no beat is given, when the gap reaches past the ring, or when the gap
    // is empty or reversed.
    if (delay != 0 && ncStart < 1500 && ncStart > ncEnd) {
        // The double modulo keeps the index non-negative when m_index - ncStart is negative.
        int j = ((m_index - ncStart) % 1500 + 1500) % 1500;
        int hi = m_ring[j], lo = hi;
        for (int k = 0; k < ncStart - ncEnd; ++k) {
            const int v = m_ring[j];
            if (v > hi)
                hi = v;
            if (v < lo)
                lo = v;
            j = (j + 1) % 1500;
        }
        // Swing per sample times 10, truncated: a swing of 60 over 200 samples gives 3.
        m_estimate = int(double(hi - lo) / (ncStart - ncEnd) * 10);
    } else {
        m_estimate = 0;
    }
    return m_estimate;
}
