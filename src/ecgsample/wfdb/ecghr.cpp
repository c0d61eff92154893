/*
 * Turns reported beats into a heart rate. process feeds one sample to the beat source and appends
 * the RR interval of each beat. Once rrCount intervals are held it computes the rate and drops the
 * oldest interval, so each later beat gives a new rate over a sliding window. After more than 5000
 * samples without a beat, the intervals and the rate are cleared.
 */
#include "ecghr.h"

#include "bdac.h"

#include <algorithm>

namespace {

bool detectBeatRR(int sample, int *rr)
{
    int type = 0, match = 0;
    // A nonzero result marks a beat, and its interval is taken as the first entry of
    // getRecentRRs().
    if (BeatDetectAndClassify(sample, &type, &match) == 0)
        return false;
    *rr = getRecentRRs()[0];
    return true;
}

quint16 toRate(long double v)
{
    // Zero, negative and NaN values all give 0.
    if (!(v > 0))
        return 0;
    if (v >= 65535)
        return 65535;
    return quint16(qint32(v));
}

} // namespace

EcgHR::EcgHR() = default;

EcgHR::~EcgHR()
{
    m_rrList.clear();
    m_sinceLastBeat = 0;
    m_heartRate = 0;
}

EcgHR &EcgHR::instance()
{
    static EcgHR hr;
    return hr;
}

void EcgHR::init(int sampleRate, int rrCount)
{
    m_sampleRate = sampleRate;
    if (rrCount >= 4)
        m_rrCount = rrCount;
}

void EcgHR::restart()
{
    m_rrList.clear();
    m_sinceLastBeat = 0;
    m_heartRate = 0;
    if (!m_source)
        BeatDetector::processWide().reset();
}

quint16 EcgHR::calcHeartRate(const QVector<int> &rr, int sampleRate)
{
    const int n = rr.size();
    if (n < 4)
        return 0;
    const long double perMinute = 60.0L * sampleRate;
    // Three intervals over 1200 samples in a row use the rounded mean of the last four: 4 × 1300
    // at 1000 Hz gives 60000 / 1300 + 0.5, so 46. Otherwise the largest and smallest intervals are
    // dropped and the mean is not rounded: sum 9600 over 12 with max 900 and min 700 gives 8000 /
    // 10 = 800, so 75.
    if (rr[n - 1] > 1200 && rr[n - 2] > 1200 && rr[n - 3] > 1200) {
        const qint64 s4 = qint64(rr[n - 4]) + rr[n - 3] + rr[n - 2] + rr[n - 1];
        if (s4 <= 0)
            return 0;
        return toRate(perMinute / (s4 * 0.25L) + 0.5L);
    }
    qint64 sum = 0;
    for (int v : rr)
        sum += v;
    const int maxV = *std::max_element(rr.begin(), rr.end());
    const int minV = *std::min_element(rr.begin(), rr.end());
    const long double trimmed = (long double)(sum - maxV - minV) / (n - 2);
    if (!(trimmed > 0))
        return 0;
    return toRate(perMinute / trimmed);
}

void EcgHR::process(qint16 sample)
{
    if (m_sinceLastBeat > 5000) {
        m_sinceLastBeat = 0;
        m_rrList.clear();
        m_heartRate = 0;
    }
    int rr = 0;
    const bool beat = m_source ? m_source(sample, &rr) : detectBeatRR(sample, &rr);
    if (!beat) {
        ++m_sinceLastBeat;
        return;
    }
    m_sinceLastBeat = 0;
    m_rrList.append(rr);
    // A smaller count set while intervals were kept: the oldest go first.
    while (m_rrList.size() > m_rrCount)
        m_rrList.removeFirst();
    if (m_rrList.size() < m_rrCount)
        return;
    m_heartRate = calcHeartRate(m_rrList, m_sampleRate);
    // Keeps rrCount - 1 intervals, so the very next beat yields a new rate.
    m_rrList.removeFirst();
}
