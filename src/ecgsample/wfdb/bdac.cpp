/*
 * Finds beats in a stream of samples one sample per call and, a fixed delay after each detection,
 * classifies it and reports its interval and position. Each sample goes into a 1000-entry ring and
 * ages every queued detection by one. A detection is handed on once the oldest has aged
 * kReadyDelay samples. The beat is then cut from the ring at half rate and classified. The free
 * functions share one process-wide detector.
 */
#include "bdac.h"

#include "uxdiag.h"

#include <climits>
#include <cstring>

BeatDetector::BeatDetector()
{
    reset();
}

void BeatDetector::reset()
{
    m_qrs.reset();
    m_noise.reset();
    m_classifier.reset();
    std::memset(m_ring, 0, sizeof m_ring);
    m_ringIndex = 0;
    m_rrCount = 0;
    std::memset(m_queue, 0, sizeof m_queue);
    m_queueCount = 0;
    std::memset(m_beat, 0, sizeof m_beat);
    m_firstBeat = true;
}

BeatDetector &BeatDetector::processWide()
{
    static BeatDetector detector;
    return detector;
}

// The noise check still sees every sample, with zero delay, interval and window.
int BeatDetector::noBeat(int sample)
{
    m_noise.check(sample, 0, 0, 0, 0);
    return 0;
}

int BeatDetector::process(int sample, int *type, int *match, int *rr)
{
    m_ring[m_ringIndex] = sample;
    m_ringIndex = (m_ringIndex + 1) % 1000;
    // Saturates: weeks without a beat must not wrap the interval round.
    if (m_rrCount < INT_MAX)
        ++m_rrCount;
    for (int i = 0; i < m_queueCount; ++i)
        if (m_queue[i] < INT_MAX)
            ++m_queue[i];

    const int detected = m_stages.detect ? m_stages.detect(sample) : m_qrs.qrsDetect(sample);
    if (detected != 0) {
        m_queue[m_queueCount++] = detected;
        // A full queue discards every pending detection.
        if (m_queueCount == kQueueSize) {
            UX_DIAG() << QStringLiteral("BeatQueCount = %1").arg(m_queueCount);
            m_queueCount = 0;
            return noBeat(sample);
        }
    }
    if (m_queueCount == 0 || m_queue[0] < kReadyDelay)
        return noBeat(sample);

    const int delay = m_queue[0];
    // The interval runs from the previous beat to this one, so the count restarts at this beat's
    // age.
    const int interval = m_rrCount - delay;
    m_rrCount = delay;
    if (rr)
        *rr = interval;

    // The noise window is twice the dominant template's extent, because templates are at half
    // rate; 250/300 apply until a dominant type exists.
    int begin = 250, end = 300;
    const int dom = m_classifier.dominantType();
    if (dom >= 0) {
        begin = 2 * (kFiducialPoint - m_classifier.templates().beatBegin(dom));
        end = 2 * (m_classifier.templates().beatEnd(dom) - kFiducialPoint);
    }
    const int noise = m_noise.check(sample, delay, interval, begin, end);

    // Example: ring index 100 and delay 300 give -600, wrapped to 400.
    long long j = (long long)m_ringIndex - delay - 400;
    if (j < 0)
        j += 1000;
    if (j < 0 || j > 999) {
        UX_DIAG() << QStringLiteral("===>j = %1").arg(j);
        j = 0;
    }
    for (int i = 0; i < kBeatLength; ++i) {
        const int a = m_ring[(j + 2 * i) % 1000];
        const int b = m_ring[(j + 2 * i + 1) % 1000];
        // Averaging sample pairs halves the rate for the classifier.
        m_beat[i] = int(((long long)a + b) >> 1);
    }

    std::memmove(m_queue, m_queue + 1, (kQueueSize - 1) * sizeof(int));
    --m_queueCount;

    // The first beat is reported unclassified.
    if (m_firstBeat) {
        m_firstBeat = false;
        *type = UnknownBeat;
        *match = 0;
        return delay;
    }

    int fid = 0, m = 0;
    const int cls = m_stages.classify ? m_stages.classify(m_beat, interval, noise, &m, &fid)
                                      : m_classifier.classifyBeat(m_beat, interval, noise, &m, &fid);
    *type = cls;
    *match = m;
    if (cls == NoBeat) {
        // The rejected detection's interval joins the next one.
        const long long joined = (long long)m_rrCount + interval;
        m_rrCount = joined > INT_MAX ? INT_MAX : int(joined);
        return 0;
    }
    // fid is in half-rate samples; doubled, it is clamped to ±kMaxAdjust.
    const int adjust = 2 * fid;
    if (adjust > kMaxAdjust)
        return delay - kMaxAdjust;
    if (adjust < -kMaxAdjust)
        return delay + kMaxAdjust;
    return delay - adjust;
}

int BeatDetectAndClassify(int sample, int *beatType, int *beatMatch, int *rr)
{
    return BeatDetector::processWide().process(sample, beatType, beatMatch, rr);
}

const int *getRecentRRs()
{
    return BeatDetector::processWide().recentRRs();
}
