/*
 * Classifies one beat window per call. classifyBeat rejects windows whose QRS width or amplitude
 * is out of range, labels the RR interval with rhythmCheck, removes the baseline and matches the
 * beat against BeatTemplates. It then updates a template, creates one, or leaves the beat without
 * a type. DominantMonitor keeps a ring of recent types to choose the dominant type, and
 * postClassify records per-type marks for the beat before this one. The answer is the template's
 * learned class if it has one, then the marks, then the ruleClassify cascade. The classifier owns
 * both the monitor and the templates, and each holds a pointer to the other.
 */
#include "beatclassifier.h"

#include <cstdlib>
#include <cstring>

namespace {

// a matches b when they differ by less than an eighth of their sum.
inline bool rrMatch(long long a, long long b)
{
    // Example: 800 and 880 differ by 80, which is under 1680 >> 3 = 210, so they match.
    return std::llabs(a - b) < ((a + b) >> 3);
}

// a is short of b when it is more than a quarter shorter.
inline bool rrShort(long long a, long long b)
{
    // Example: against 800 the limit is 600, so 590 is short and 610 is not.
    return a < b - (b >> 2);
}

// Shifts the first seven entries back one place, dropping the eighth, and puts x in front; v must
// hold at least eight entries.
template<typename T>
void push8(T *v, T x)
{
    std::memmove(v + 1, v, 7 * sizeof(T));
    v[0] = x;
}

} // namespace

DominantMonitor::DominantMonitor(BeatTemplates *templates)
    : m_templates(templates)
{
    reset();
}

void DominantMonitor::reset()
{
    for (int i = 0; i < kRing; ++i) {
        m_type[i] = BeatTemplates::kNoType;
        m_normal[i] = 0;
        m_rhythm[i] = 0;
    }
    std::memset(m_beats, 0, sizeof m_beats);
    std::memset(m_normals, 0, sizeof m_normals);
    m_irregular = 0;
    m_index = 0;
}

// Overwrites the oldest ring entry with this beat, first taking the old entry out of the per-type
// counts, then picks the dominant type among types 0 to 7.
int DominantMonitor::monitor(int type, int rhythmClass, int width, int rr)
{
    // The beat before the previous one: m_index is the slot about to be written, so m_index - 1
    // holds the previous beat.
    const int oldType = m_type[(m_index + kRing - 2) % kRing];
    const int was = m_type[m_index];
    // An entry written with no type was never counted, so only typed entries are taken out.
    // Writing no type leaves that slot's rhythm value as it was.
    if (was != BeatTemplates::kNoType) {
        --m_beats[was];
        m_normals[was] -= m_normal[m_index];
        if (m_rhythm[m_index] == UnknownBeat)
            --m_irregular;
    }
    if (type == BeatTemplates::kNoType) {
        m_type[m_index] = BeatTemplates::kNoType;
        m_normal[m_index] = 0;
    } else {
        m_type[m_index] = type;
        m_rhythm[m_index] = rhythmClass;
        ++m_beats[type];
        if (rhythmClass == UnknownBeat)
            ++m_irregular;
        // run counts earlier entries of the same type in a row, up to 6, but the only test on it
        // is run >= 1, meaning the previous beat shares the type.
        int run = 0;
        for (int i = (m_index + kRing - 1) % kRing; run < 6 && m_type[i] == type;
             i = (i + kRing - 1) % kRing)
            ++run;
        int normal = 0;
        // A beat counts as normal in either of two cases. In the first, its rhythm is normal, it
        // is narrower than 65 points and it follows a beat of its type. In the second, its RR is
        // shorter than twice the distance from the type's begin to the R point, and the beat
        // before the previous one had its type.
        if (rhythmClass == NormalBeat && width < 65 && run >= 1)
            normal = 1;
        else if (rr < (kFiducialPoint - m_templates->beatBegin(type)) * 2 && oldType == type)
            normal = 1;
        m_normal[m_index] = normal;
        m_normals[type] += normal;
    }
    m_index = (m_index + 1) % kRing;

    // Ties go to the lower type, since only a strictly larger count replaces the pick.
    int dom = 0, top = 0;
    for (int t = 1; t < 8; ++t) {
        if (m_normals[t] > m_normals[dom])
            dom = t;
        if (m_beats[t] > m_beats[top])
            top = t;
    }
    // Falls back to the templates' own choice when the pick has no normal beats. It also falls
    // back when the most frequent type has at least twice as many beats (integer division: 9
    // against 4 gives 2), or when at most half of the pick's beats are normal (10 beats with 5
    // normal gives 2).
    if (m_normals[dom] == 0 || m_beats[dom] == 0 || m_beats[top] / m_beats[dom] >= 2
        || m_beats[dom] / m_normals[dom] >= 2)
        dom = m_templates->getDominantType();

    // A type with more than 10 ring entries, none of them normal, that is not the dominant one,
    // loses a Normal class.
    for (int t = 0; t < 8; ++t)
        if (m_beats[t] > 10 && m_normals[t] == 0 && t != dom
            && m_templates->beatClass(t) == NormalBeat)
            m_templates->setBeatClass(t, UnknownBeat);
    return dom;
}

// Moves every ring entry of src to dst. With combine, src's counts are added to dst's; otherwise
// dst's are replaced. src's counts always end at 0. Moving to no type only clears the entries'
// flags, since untyped entries are never counted.
void DominantMonitor::relabel(int src, int dst, bool combine)
{
    const bool toNone = dst == BeatTemplates::kNoType;
    for (int i = 0; i < kRing; ++i) {
        if (m_type[i] != src)
            continue;
        m_type[i] = dst;
        if (toNone) {
            // The entry stops counting anywhere, its irregular mark included,
            // or the irregular count would never come down again.
            if (m_rhythm[i] == UnknownBeat)
                --m_irregular;
            m_normal[i] = 0;
        }
    }
    if (!toNone) {
        if (combine) {
            m_beats[dst] += m_beats[src];
            m_normals[dst] += m_normals[src];
        } else {
            m_beats[dst] = m_beats[src];
            m_normals[dst] = m_normals[src];
        }
    }
    m_beats[src] = 0;
    m_normals[src] = 0;
}

BeatClassifier::BeatClassifier()
    : m_monitor(&m_templates)
{
    m_templates.setMonitor(&m_monitor);
    reset();
}

void BeatClassifier::reset()
{
    m_templates.reset();
    m_monitor.reset();
    std::memset(m_recentTypes, 0, sizeof m_recentTypes);
    std::memset(m_recentRR, 0, sizeof m_recentRR);
    m_lastIso = 0;
    m_lastCreated = false;
    m_lastRhythm = UnknownBeat;
    m_dominant = -1;
    std::memset(m_rrHist, 0, sizeof m_rrHist);
    std::memset(m_rrClass, 0, sizeof m_rrClass);
    m_rhythmBeats = 0;
    m_bigeminy = false;
    m_postStart = 0;
    m_postLastRhythm = 0;
    m_postLastIndex = 0;
}

// Takes the first four intervals marked NN among entries 1 to 6 and uses their mean. Every NN
// entry there must lie within sum/64 of it, a sixteenth of the mean. Entry 0 is premature when it
// is shorter than the mean by more than sum/32, an eighth. Example: four NN intervals of 800 give
// mean 800 and tolerance 50, and entry 0 must be under 700. Fewer than four NN entries give false.
bool BeatClassifier::shortAfterNormal(const int *r, const int *c) const
{
    long long sum = 0;
    int n = 0;
    for (int i = 1; i <= 6 && n < 4; ++i)
        if (c[i] == NN) {
            sum += r[i];
            ++n;
        }
    if (n < 4)
        return false;
    const long long mean = sum >> 2;
    for (int i = 1; i <= 6; ++i)
        if (c[i] == NN && std::llabs(r[i] - mean) > (sum >> 6))
            return false;
    return r[0] < mean - (sum >> 5);
}

// Pushes rr into the eight-entry history and sets its class in c[0] from the class of the previous
// interval; c[1] may be rewritten too. The first three calls only learn: the interval is marked QQ
// and the beat is Unknown.
int BeatClassifier::rhythmCheck(int rr)
{
    m_bigeminy = false;
    bool learning = false;
    if (m_rhythmBeats < 4)
        learning = ++m_rhythmBeats < 4;
    std::memmove(m_rrHist + 1, m_rrHist, 7 * sizeof(int));
    std::memmove(m_rrClass + 1, m_rrClass, 7 * sizeof(int));
    m_rrHist[0] = rr;
    int *r = m_rrHist;
    int *c = m_rrClass;
    if (learning) {
        c[0] = QQ;
        return UnknownBeat;
    }

    // Every branch writes c[0]; until it does, c[0] holds a stale copy of c[1] from the shift.
    switch (c[1]) {
    case QQ: {
        if (rrMatch(r[0], r[1]) && rrMatch(r[1], r[2]) && rrMatch(r[2], r[3])) {
            c[0] = NN;
            return NormalBeat;
        }
        // Alternation uses all eight intervals: each must match the one two back and not its
        // neighbour. The current beat is PVC when its interval is the shorter of the pair, and the
        // previous interval is relabelled to match.
        bool alternate = true;
        for (int i = 0; i <= 5 && alternate; ++i)
            if (!rrMatch(r[i], r[i + 2]) || rrMatch(r[i], r[i + 1]))
                alternate = false;
        if (alternate) {
            m_bigeminy = true;
            if (r[0] < r[1]) {
                c[0] = NV;
                c[1] = VN;
                return PvcBeat;
            }
            c[0] = VN;
            c[1] = NV;
            return NormalBeat;
        }
        // A short interval after two matching ones, where the pair three and four back is long
        // then short. That pair's sum must equal two normal intervals, and its short member must
        // match r[0].
        if (rrShort(r[0], r[1]) && rrMatch(r[1], r[2]) && rrMatch(2LL * r[2], (long long)r[3] + r[4])
            && rrMatch(r[4], r[0]) && rrMatch(r[5], r[2])) {
            c[0] = NV;
            c[1] = NN;
            return PvcBeat;
        }
        c[0] = QQ;
        return UnknownBeat;
    }
    case NN: {
        // Example: previous intervals 800 and 800 and a current 580. There is no match, 580 is
        // short of 800 (limit 600) and does not match r[2], so the beat is PVC unless r[1] is 1500
        // or more.
        bool premature = shortAfterNormal(r, c);
        if (!premature) {
            if (rrMatch(r[0], r[1])) {
                c[0] = NN;
                return NormalBeat;
            }
            if (!rrShort(r[0], r[1])) {
                c[0] = QQ;
                return NormalBeat;
            }
            if (rrMatch(r[0], r[2]) && c[2] == NN) {
                c[0] = NN;
                return NormalBeat;
            }
        }
        // Premature beat; a long previous interval (bradycardia) leaves it open.
        if (r[1] >= 1500) {
            c[0] = QQ;
            return UnknownBeat;
        }
        c[0] = NV;
        return PvcBeat;
    }
    case NV: {
        // Asks whether the previous interval was itself premature against the normal ones before
        // it. If it was and this interval matches it, the rate has changed and both become NN. A
        // matching interval without that is a second premature beat (VV). A longer one is the
        // return (VN).
        const bool san = shortAfterNormal(r + 1, c + 1);
        if (san && rrMatch(r[0], r[1])) {
            c[0] = c[1] = NN;
            return NormalBeat;
        }
        if (!san && rrMatch(r[0], r[1])) {
            c[0] = VV;
            return PvcBeat;
        }
        if (r[0] > r[1]) {
            c[0] = VN;
            return NormalBeat;
        }
        c[0] = QQ;
        return UnknownBeat;
    }
    case VN: {
        // With no NN (or NV) interval in the history the estimate is 0.
        int nn = 0, nv = 0;
        for (int i = 2; i < 8; ++i)
            if (c[i] == NN) {
                nn = r[i];
                break;
            }
        if (rrMatch(r[0], nn)) {
            c[0] = NN;
            return NormalBeat;
        }
        for (int i = 2; i < 8; ++i)
            if (c[i] == NV) {
                nv = r[i];
                break;
            }
        // With no NN interval, the mean of the previous interval and the latest NV interval stands
        // in.
        if (nn == 0 && nv != 0)
            nn = int(((long long)r[1] + nv) >> 1);
        if (nv == 0) {
            c[0] = QQ;
            return UnknownBeat;
        }
        // Otherwise the interval takes whichever of the two estimates it is nearer, if it lies
        // within an eighth of their sum.
        const long long dN = std::llabs((long long)nn - r[0]);
        const long long dV = std::llabs((long long)nv - r[0]);
        if (dN < dV && dN < (((long long)nn + r[0]) >> 3)) {
            c[0] = NN;
            return NormalBeat;
        }
        if (dV < dN && dV < (((long long)nv + r[0]) >> 3)) {
            c[0] = NV;
            return PvcBeat;
        }
        c[0] = QQ;
        return UnknownBeat;
    }
    // Any other class: a matching interval continues the run of premature beats, a short one is
    // Unknown, and a longer one ends the run.
    default:
        if (rrMatch(r[0], r[1])) {
            c[0] = VV;
            return PvcBeat;
        }
        if (rrShort(r[0], r[1])) {
            c[0] = QQ;
            return UnknownBeat;
        }
        c[0] = VN;
        return NormalBeat;
    }
}

// An ordered cascade in which the first rule that fires decides. Widths are in window points, so
// 45 is 90 ms at 500 per second. domIndex is the dominant template's comparison with this beat.
int BeatClassifier::ruleClassify(int rhythmClass, int type, int beatWidth, int domWidth,
                                 int domType, int hfNoise, int noiseEstimate, int baselineShift,
                                 double domIndex) const
{
    const bool isRegular = regular();
    if (domType < 0)
        return UnknownBeat;
    bool skipToFive = false;
    // A beat that the rhythm calls PVC, against a low-variation dominant it does not match within
    // 1.0, is settled here when the rhythm is regular or the beat is narrow. Otherwise the
    // narrowness and no-type checks below are skipped.
    if (rhythmClass == PvcBeat && m_templates.isLowVariation(domType) && domIndex > 1.0) {
        if (isRegular)
            return PvcBeat;
        if (beatWidth < 45)
            return NormalBeat;
        skipToFive = true;
    }
    if (!skipToFive) {
        if (beatWidth < 45)
            return NormalBeat;
        if (type == BeatTemplates::kNoType && rhythmClass != PvcBeat)
            return NormalBeat;
    }
    const bool typed = type != BeatTemplates::kNoType;
    // With eight types in use, a type with a single beat and an unclear rhythm is called normal.
    if (m_templates.typeCount() == 8 && typed && m_templates.beatCount(type) == 1
        && rhythmClass == UnknownBeat)
        return NormalBeat;
    if (rhythmClass == NormalBeat && domIndex < 1.2)
        return NormalBeat;
    // Reads the marks that postClassify has just updated.
    if (domIndex < 1.5 && postRhythmCheck(type) == NormalBeat)
        return NormalBeat;
    if (rhythmClass != PvcBeat && domIndex < 2.0 && m_templates.isHighVariation(domType))
        return NormalBeat;
    if (domIndex > 2.5 && typed && m_templates.beatCount(type) > 2
        && postRhythmCheck(type) == PvcBeat && isRegular)
        return PvcBeat;
    // A wide beat: at least 55 points and 20 wider than the dominant (30 when the dominant is 70
    // or wider). The signal must also be quiet, and the type must have been seen more than once.
    if (beatWidth >= 55 && beatWidth - domWidth >= 20
        && (domWidth < 70 || beatWidth - domWidth >= 30) && hfNoise < 45 && noiseEstimate < 14
        && baselineShift < 100 && typed && m_templates.beatCount(type) > 1)
        return PvcBeat;
    if (rhythmClass == PvcBeat && isRegular)
        return PvcBeat;
    if (rhythmClass == NormalBeat && isRegular)
        return NormalBeat;
    if (beatWidth > domWidth && beatWidth >= 50 && domIndex > 3.5)
        return PvcBeat;
    if (beatWidth < 50)
        return NormalBeat;
    if (beatWidth < domWidth + 10)
        return NormalBeat;
    if (domIndex < 1.5)
        return NormalBeat;
    if (hfNoise > 75)
        return NormalBeat;
    return PvcBeat;
}

// Runs for the previous beat, t1, whose following interval r0 is now known, and pushes a new mark
// into both of t1's eight-entry mark histories. The first three calls only count. An untyped
// previous beat only records this call's domIndex and rhythm class for the next call.
void BeatClassifier::postClassify(const int *recentTypes, int domType, const int *recentRRs,
                                  double domIndex, int rhythmClass)
{
    const int t0 = recentTypes[0], t1 = recentTypes[1], t2 = recentTypes[2];
    const int r0 = recentRRs[0], r1 = recentRRs[1];

    // A type seen either side of another one may stand in for the dominant
    // type; never when there is none, or for beats without a type.
    if (domType >= 0 && BeatTemplates::valid(t0) && t0 == t2 && t0 != domType && t0 != t1) {
        int ones = 0;
        for (int v : m_templates.type(t0).postRhythm)
            ones += v == NormalBeat;
        if (BeatTemplates::compareBeats(m_templates.type(domType).beat,
                                        m_templates.type(t0).beat, nullptr) < 2.0
            && ones > 6)
            domType = t0;
    }

    if (m_postStart < 3) {
        ++m_postStart;
        m_postLastRhythm = 0;
        m_postLastIndex = 0;
        return;
    }
    if (!BeatTemplates::valid(t1)) {
        m_postLastIndex = domIndex;
        m_postLastRhythm = rhythmClass;
        return;
    }

    // n is a reference interval: the interval ending the first beat among entries 2 to 6 whose
    // type matches the beat before it, or 0 when there is none.
    int n = 0;
    for (int i = 2; i <= 6; ++i)
        if (recentTypes[i] == recentTypes[i + 1]) {
            n = recentRRs[i];
            break;
        }
    BeatType &b = m_templates.type(t1);
    // Counted before the push, so the mark about to be dropped still counts.
    int fives = 0;
    for (int v : b.postClass)
        fives += v == PvcBeat;
    push8(b.postClass, 0);
    push8(b.postRhythm, 0);

    const bool around = t0 == domType && t2 == domType && t1 != domType;
    // Short then long around a beat between two dominant ones: r1 at most seven eighths of n, and
    // r0 at least n after taking off an eighth. Example: n = 800, r1 = 600 and r0 = 1000 (875 >=
    // 800) give a PVC mark. The second rule uses sixteenths when earlier marks agree. The third
    // relies on a large domIndex from the previous call.
    if (n - (n >> 3) >= r1 && r0 - (r0 >> 3) >= n && around)
        b.postClass[0] = PvcBeat;
    else if (r1 < n - (n >> 4) && n + (n >> 4) < r0
             && ((b.postClass[1] == PvcBeat && b.postClass[2] == PvcBeat) || fives >= 6) && around)
        b.postClass[0] = PvcBeat;
    else if (t0 == domType && t2 == domType && m_postLastIndex > 2.5)
        b.postClass[0] = PvcBeat;
    else
        b.postClass[0] = UnknownBeat;

    // The rhythm mark is PVC on the same short-then-long pattern; otherwise it is the rhythm class
    // from the previous call, which was t1's.
    if (r1 < n - (n >> 3) && r0 - (r0 >> 3) > n)
        b.postRhythm[0] = PvcBeat;
    else
        b.postRhythm[0] = m_postLastRhythm;

    m_postLastIndex = domIndex;
    m_postLastRhythm = rhythmClass;
}

// PVC when at least three of the four newest marks, or six of all eight, are PVC.
int BeatClassifier::postClassCheck(int type) const
{
    if (!BeatTemplates::valid(type))
        return UnknownBeat;
    const BeatType &b = m_templates.type(type);
    int newest = 0, all = 0;
    for (int i = 0; i < 8; ++i)
        if (b.postClass[i] == PvcBeat) {
            ++all;
            if (i < 4)
                ++newest;
        }
    return newest >= 3 || all >= 6 ? PvcBeat : UnknownBeat;
}

// Reads only the newest count - 1 marks, at most 8. More than six normal marks give Normal. Few
// normal marks for the number read give PVC, for example n = 5 with k = 1. A count of 1 or less
// reads no marks and so gives PVC.
int BeatClassifier::postRhythmCheck(int type) const
{
    if (!BeatTemplates::valid(type))
        return UnknownBeat;
    const BeatType &b = m_templates.type(type);
    int n = b.count - 1;
    if (n > 8)
        n = 8;
    int k = 0;
    for (int i = 0; i < n; ++i)
        k += b.postRhythm[i] == NormalBeat;
    if (k > 6)
        return NormalBeat;
    if ((n <= 3 && k == 0) || (n >= 4 && n <= 6 && k <= 1) || (n > 6 && k <= 2))
        return PvcBeat;
    return UnknownBeat;
}

// Returns NoBeat when the QRS width is outside 20..450 points or the amplitude is outside
// 200..5000. In that case match, fidAdjust and every history are left untouched. Otherwise it
// writes both outputs and rebases beat in place to its baseline level.
int BeatClassifier::classifyBeat(int *beat, int rr, int noiseEstimate, int *match, int *fidAdjust)
{
    const BeatShape shape = analyzeBeatShape(beat);
    const int width = shape.offset - shape.onset;
    if (width < 20 || width > 450 || shape.amplitude < 200 || shape.amplitude > 5000)
        return NoBeat;

    // Measured before the baseline is removed below.
    int hfNoise = highFreqNoiseRatio(beat);
    const int rhythmClass = rhythmCheck(rr);

    int baselineShift = std::abs(m_lastIso - shape.isoLevel);
    m_lastIso = shape.isoLevel;
    for (int i = 0; i < kBeatLength; ++i)
        beat[i] -= shape.isoLevel;

    // A baseline jump of more than 100 between two beats of normal rhythm, right after a new type
    // was created, drops that newest type.
    if (baselineShift > 100 && m_lastCreated && m_lastRhythm == NormalBeat
        && rhythmClass == NormalBeat)
        m_templates.clearLastNewType();
    m_lastCreated = false;

    int type = 0, shift = 0;
    double m = 0, m2 = 0;
    m_templates.findBestMatch(beat, &type, &m, &m2, &shift);

    // A close match zeroes the noise measures, so the noise limits in the rules below cannot block
    // or steer this beat.
    if (m < 0.7) {
        hfNoise = 0;
        noiseEstimate = 0;
        baselineShift = 0;
    }

    // A close match that the rhythm calls PVC, against a low-variation type it does not match
    // tightly (m2 > 0.9), starts a new type. A close enough match updates the type. A poor match
    // starts a new type on a quiet signal, or when either of the last two rhythms was not normal.
    // Otherwise the beat gets no type.
    if (m < 1.3 && rhythmClass == PvcBeat && m_templates.isLowVariation(type) && m2 > 0.9) {
        type = m_templates.newBeatType(beat);
        m_lastCreated = true;
    } else if (m < 1.3 && m2 <= 2.5) {
        m_templates.updateBeatType(type, beat, m2, shift);
    } else if (baselineShift < 100 && noiseEstimate < 18 && hfNoise < 75) {
        type = m_templates.newBeatType(beat);
        m_lastCreated = true;
    } else if (m_lastRhythm != NormalBeat || rhythmClass != NormalBeat) {
        type = m_templates.newBeatType(beat);
        m_lastCreated = true;
    } else {
        type = BeatTemplates::kNoType;
    }

    push8(m_recentTypes, type);
    push8(m_recentRR, rr);
    m_lastRhythm = rhythmClass;

    int beatClass, beatWidth, adjust;
    if (type == BeatTemplates::kNoType) {
        beatClass = UnknownBeat;
        beatWidth = width;
        // adjust moves the fiducial to the QRS centre: onset 180 and offset 230 give centre 205
        // and adjust 5.
        adjust = (shape.onset + shape.offset) / 2 - kFiducialPoint;
    } else {
        beatClass = m_templates.beatClass(type);
        beatWidth = m_templates.width(type);
        adjust = m_templates.centre(type) - kFiducialPoint;
        // A type of four beats or fewer that is wider than this beat gives way to this beat's own
        // width and centre.
        if (width < m_templates.width(type) && m_templates.beatCount(type) <= 4) {
            beatWidth = width;
            adjust = (shape.onset + shape.offset) / 2 - kFiducialPoint;
        }
    }

    // The monitor runs before domIndex is computed, so the dominant already counts this beat.
    m_dominant = m_monitor.monitor(type, rhythmClass, beatWidth, rr);
    const int dom = m_dominant;
    const int domWidth = dom >= 0 ? m_templates.width(dom) : 0;

    double domIndex;
    if (dom < 0)
        domIndex = kNoDominantIndex;
    else if (type != dom && type != BeatTemplates::kNoType)
        domIndex = BeatTemplates::compareBeats(m_templates.type(dom).beat,
                                               m_templates.type(type).beat, nullptr);
    else if (type == BeatTemplates::kNoType)
        domIndex = BeatTemplates::compareBeats(m_templates.type(dom).beat, beat, nullptr);
    else
        domIndex = m;

    // postClassify runs first, so the marks that ruleClassify reads through postRhythmCheck
    // include the one for the previous beat.
    postClassify(m_recentTypes, dom, m_recentRR, domIndex, rhythmClass);
    const int ruleClass = ruleClassify(rhythmClass, type, beatWidth, domWidth, dom, hfNoise,
                                       noiseEstimate, baselineShift, domIndex);

    // A type still Unknown can get a class here. After three in a row, this one included, it
    // becomes Normal when a dominant exists and the beat is no more than 9 points wider than it.
    // After six in a row with no dominant, it also becomes Normal. In bigeminy the rhythm decides.
    if (beatClass == UnknownBeat && type != BeatTemplates::kNoType) {
        int run = 1;
        for (int i = 1; i < 8 && m_recentTypes[i] == type; ++i)
            ++run;
        if (run >= 3 && dom >= 0 && beatWidth < domWidth + 10)
            m_templates.setBeatClass(type, NormalBeat);
        else if (run >= 6 && dom < 0)
            m_templates.setBeatClass(type, NormalBeat);
        else if (m_bigeminy) {
            if (rhythmClass == PvcBeat && beatWidth > 50)
                m_templates.setBeatClass(type, PvcBeat);
            else if (rhythmClass == NormalBeat)
                m_templates.setBeatClass(type, NormalBeat);
        }
    }

    *match = type;
    *fidAdjust = adjust;
    // A learned class, including one set just above, takes precedence over the marks and the
    // rules.
    const int typeClass = m_templates.beatClass(type);
    if (typeClass != UnknownBeat)
        return typeClass;
    if (postClassCheck(type) == PvcBeat)
        return PvcBeat;
    return ruleClass;
}
