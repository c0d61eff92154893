/*
 * Keeps up to eight averaged beat templates and matches each new beat against them. findBestMatch
 * scores a beat against every template with the amplitude-scaled index. When the two best scores
 * are both close, it rechecks them unscaled and may merge the two templates, shifting the later
 * types down one slot. newBeatType appends a template or replaces the least used one, and
 * updateBeatType blends a matched beat into its template and records its unscaled index for the
 * variation tests. Each merge, move and replacement is passed to the attached DominantMonitor
 * through relabel, so its per-type counts stay on the same indices.
 */
#include "beattemplates.h"
#include "beatclassifier.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kCompareFirst = 125;
constexpr int kCompareLength = 150;
constexpr int kMaxShift = 20;

// Peak-to-peak amplitude over the compared points 125..274 only.
int windowRange(const int *w)
{
    int hi = w[kCompareFirst], lo = hi;
    for (int i = kCompareFirst; i < kCompareFirst + kCompareLength; ++i) {
        if (w[i] > hi)
            hi = w[i];
        if (w[i] < lo)
            lo = w[i];
    }
    return hi - lo;
}

// The summed absolute difference scaled by 30/150 = 0.2 over the two ranges: diff 1500 with s 1000
// gives 1.5 * 0.2 = 0.3.
double indexOf(long long diff, long long s)
{
    // Two flat windows: nothing to normalise by, the difference stands alone.
    if (s <= 0)
        s = 1;
    return double(diff) / double(s) * 30.0 / kCompareLength;
}

// Normal outranks PVC, which outranks a's own class: (13, 5) gives 5 and (5, 1) gives 1.
int combinedClass(int a, int b)
{
    if (a == NormalBeat || b == NormalBeat)
        return NormalBeat;
    if (a == PvcBeat || b == PvcBeat)
        return PvcBeat;
    return a;
}

} // namespace

BeatTemplates::BeatTemplates()
{
    reset();
}

void BeatTemplates::reset()
{
    for (BeatType &t : m_types)
        t = BeatType();
    m_count = 0;
}

// For each shift of b, the integer mean offset between the windows is removed before the absolute
// residuals are summed, so a baseline offset alone does not raise the index. The strict comparison
// keeps the earliest shift on ties. b is read at indices 105..294.
double BeatTemplates::compareBeats(const int *a, const int *b, int *shift)
{
    const long long s = (long long)windowRange(a) + windowRange(b);
    long long best = -1;
    int bestShift = 0;
    for (int sh = -kMaxShift; sh <= kMaxShift; ++sh) {
        long long sum = 0;
        for (int i = kCompareFirst; i < kCompareFirst + kCompareLength; ++i)
            sum += (long long)a[i] - b[i + sh];
        const long long mean = sum / kCompareLength;
        long long diff = 0;
        for (int i = kCompareFirst; i < kCompareFirst + kCompareLength; ++i)
            diff += std::llabs(a[i] - mean - b[i + sh]);
        if (best < 0 || diff < best) {
            best = diff;
            bestShift = sh;
        }
    }
    if (shift)
        *shift = bestShift;
    return indexOf(best, s);
}

double BeatTemplates::compareBeatsScaled(const int *a, const int *b, int *shift)
{
    const int ra = windowRange(a);
    const int rb = windowRange(b);
    // b is stretched to a's range, so both windows span about ra and the normaliser is 2 * ra; a
    // flat b keeps scale 1.
    const double scale = rb != 0 ? double(ra) / rb : 1.0;
    const long long s = 2LL * ra;
    long long best = -1;
    int bestShift = 0;
    for (int sh = -kMaxShift; sh <= kMaxShift; ++sh) {
        long long sum = 0;
        for (int i = kCompareFirst; i < kCompareFirst + kCompareLength; ++i)
            sum += a[i] - (long long)std::trunc(b[i + sh] * scale);
        const long long mean = sum / kCompareLength;
        long long diff = 0;
        for (int i = kCompareFirst; i < kCompareFirst + kCompareLength; ++i)
            diff += std::llabs((long long)std::trunc(double(a[i] - mean) - b[i + sh] * scale));
        if (best < 0 || diff < best) {
            best = diff;
            bestShift = sh;
        }
    }
    if (shift)
        *shift = bestShift;
    return indexOf(best, s);
}

void BeatTemplates::findBestMatch(const int *beat, int *type, double *scaled, double *unscaled,
                                  int *shift)
{
    if (m_count == 0) {
        *type = 0;
        *scaled = 1000;
        *unscaled = 0;
        *shift = 0;
        return;
    }
    // Tracks the best and second-best types by scaled index; second stays -1 while only one type
    // exists.
    int best = 0, second = -1, bestShift = 0;
    double bestDiff = 0, nextDiff = 10000;
    for (int t = 0; t < m_count; ++t) {
        int sh = 0;
        const double d = compareBeatsScaled(m_types[t].beat, beat, &sh);
        if (t == 0) {
            best = 0;
            bestDiff = d;
            bestShift = sh;
        } else if (d < bestDiff) {
            second = best;
            nextDiff = bestDiff;
            best = t;
            bestDiff = d;
            bestShift = sh;
        } else if (t == 1) {
            second = 1;
            nextDiff = d;
        } else if (d < nextDiff) {
            second = t;
            nextDiff = d;
        }
    }

    // Two close candidates are re-ranked by the unscaled index, and noted keeps the loser's
    // unscaled index against this beat.
    if (bestDiff < 1.2 && nextDiff < 1.2 && m_count >= 2 && second >= 0) {
        int sh1 = 0, sh2 = 0;
        const double d1 = compareBeats(m_types[best].beat, beat, &sh1);
        const double d2 = compareBeats(m_types[second].beat, beat, &sh2);
        double noted;
        if (d2 < d1) {
            std::swap(best, second);
            std::swap(bestDiff, nextDiff);
            bestShift = sh2;
            noted = d1;
        } else {
            noted = d2;
        }
        int tshift = 0;
        const double dt = compareBeatsScaled(m_types[best].beat, m_types[second].beat, &tshift);
        // The two templates merge only when they are alike to each other and the loser either also
        // fits this beat unscaled or does not have low variation.
        if (dt < 0.8 && (noted < 1.0 || !isLowVariation(second))) {
            BeatType &b = m_types[best];
            BeatType &s = m_types[second];
            // The merged template always lands at the lower index, so slots above it keep their
            // order when the rest shift down.
            if (best < second) {
                for (int i = 0; i < kBeatLength; ++i)
                    if (0 < i + tshift && i + tshift < kBeatLength)
                        b.beat[i] = (b.beat[i] + s.beat[i + tshift]) >> 1;
                b.beatClass = combinedClass(b.beatClass, s.beatClass);
                b.count += s.count;
                if (m_monitor)
                    m_monitor->relabel(second, best, true);
                for (int t = second + 1; t < m_count; ++t)
                    copyBeatType(t, t - 1);
            } else {
                for (int i = 0; i < kBeatLength; ++i)
                    s.beat[i] = (s.beat[i] + b.beat[i]) >> 1;
                s.beatClass = combinedClass(s.beatClass, b.beatClass);
                s.count += b.count;
                if (m_monitor)
                    m_monitor->relabel(best, second, true);
                for (int t = best + 1; t < m_count; ++t)
                    copyBeatType(t, t - 1);
                best = second;
            }
            // After the shift the top slot repeats its neighbour, so it leaves the count and its
            // class returns to 13.
            --m_count;
            m_types[m_count].beatClass = UnknownBeat;
        }
    }

    *type = best;
    *scaled = bestDiff;
    *unscaled = compareBeats(m_types[best].beat, beat, nullptr);
    *shift = bestShift;
}

void BeatTemplates::analyze(int t)
{
    BeatType &b = m_types[t];
    const BeatShape shape = analyzeBeatShape(b.beat);
    b.width = shape.offset - shape.onset;
    // onset 230 and offset 270 give width 40 and centre 250.
    b.centre = (shape.offset + shape.onset) / 2;
    b.beatBegin = shape.beatBegin;
    b.beatEnd = shape.beatEnd;
    b.amplitude = shape.amplitude;
}

int BeatTemplates::newBeatType(const int *beat)
{
    // Every existing type ages by one, and the new one starts again at 0 below.
    for (int t = 0; t < m_count; ++t)
        ++m_types[t].sinceLastMatch;
    int index;
    if (m_count < kMaxTypes) {
        index = m_count;
    } else {
        index = 0;
        // A full table evicts the type with the fewest beats; on equal counts the one unmatched
        // longest goes, and otherwise the lowest index goes. The monitor then clears that type's
        // counts.
        for (int t = 1; t < kMaxTypes; ++t) {
            if (m_types[t].count < m_types[index].count)
                index = t;
            else if (m_types[t].count == m_types[index].count
                     && m_types[t].sinceLastMatch > m_types[index].sinceLastMatch)
                index = t;
        }
        if (m_monitor)
            m_monitor->relabel(index, kNoType, false);
    }
    BeatType &b = m_types[index];
    std::memcpy(b.beat, beat, sizeof b.beat);
    b.count = 1;
    b.beatClass = UnknownBeat;
    analyze(index);
    b.sinceLastMatch = 0;
    if (index == m_count)
        ++m_count;
    return index;
}

void BeatTemplates::updateBeatType(int type, const int *beat, double unscaled, int shift)
{
    for (int t = 0; t < m_count; ++t)
        m_types[t].sinceLastMatch = t == type ? 0 : m_types[t].sinceLastMatch + 1;
    BeatType &b = m_types[type];
    for (int i = 0; i < kBeatLength; ++i) {
        if (i + shift < 0 || i + shift >= kBeatLength)
            continue;
        // The second beat of a type is averaged 1:1, and later beats are weighted 1/8: template
        // 800 and beat 880 give (5600 + 880) >> 3 = 810. Points whose shifted index falls outside
        // the beat keep their old value.
        if (b.count == 1)
            b.beat[i] = (b.beat[i] + beat[i + shift]) >> 1;
        else
            b.beat[i] = (7 * b.beat[i] + beat[i + shift]) >> 3;
    }
    analyze(type);
    ++b.count;
    // The unscaled index history holds the newest at 0 and drops the eighth oldest.
    std::memmove(b.matchIndex + 1, b.matchIndex, 7 * sizeof(double));
    b.matchIndex[0] = unscaled;
}

int BeatTemplates::getDominantType() const
{
    // The most counted normal-class type wins, with the lowest index on ties. Without one, the
    // most counted type of any class is used, but only once the types hold more than 300 beats;
    // otherwise the result is -1.
    int dom = -1;
    for (int t = 0; t < m_count; ++t)
        if (m_types[t].beatClass == NormalBeat && (dom < 0 || m_types[t].count > m_types[dom].count))
            dom = t;
    if (dom >= 0)
        return dom;
    int total = 0;
    for (int t = 0; t < m_count; ++t)
        total += m_types[t].count;
    if (total > 300) {
        dom = 0;
        for (int t = 1; t < m_count; ++t)
            if (m_types[t].count > m_types[dom].count)
                dom = t;
    }
    return dom;
}

void BeatTemplates::copyBeatType(int src, int dst)
{
    BeatType &s = m_types[src];
    BeatType &d = m_types[dst];
    std::memcpy(d.beat, s.beat, sizeof d.beat);
    d.count = s.count;
    d.width = s.width;
    d.centre = s.centre;
    std::memcpy(d.postClass, s.postClass, sizeof d.postClass);
    std::memcpy(d.postRhythm, s.postRhythm, sizeof d.postRhythm);
    d.beatClass = s.beatClass;
    d.beatBegin = s.beatBegin;
    d.beatEnd = s.beatEnd;
    d.sinceLastMatch = s.sinceLastMatch;
    d.amplitude = s.amplitude;
    if (m_monitor)
        m_monitor->relabel(src, dst, false);
}

void BeatTemplates::clearLastNewType()
{
    // This only lowers the count: the slot's contents stay and the monitor is not told.
    if (m_count > 0)
        --m_count;
}

bool BeatTemplates::isLowVariation(int type) const
{
    if (!valid(type))
        return false;
    // Each unrecorded entry is 0, so a type with few matches passes as long as its recorded
    // indices stay at or under 0.5.
    for (double m : m_types[type].matchIndex)
        if (m > 0.5)
            return false;
    return true;
}

bool BeatTemplates::isHighVariation(int type) const
{
    if (!valid(type))
        return false;
    // Averages only as many entries as the type has beats, up to eight. For example, count 3 with
    // 0.4, 0.7 and 0.6 gives 0.57, which counts as high.
    const int n = m_types[type].count < 8 ? m_types[type].count : 8;
    if (n <= 0)
        return false;
    double sum = 0;
    for (int i = 0; i < n; ++i)
        sum += m_types[type].matchIndex[i];
    return sum / n > 0.5;
}
