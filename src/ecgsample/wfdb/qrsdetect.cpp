/*
 * Detects QRS complexes in a 1000 Hz signal. Each sample passes through a low-pass filter, a
 * high-pass filter, a derivative, an absolute value and an 80-point integrator. peak and holdOff
 * then pick single peaks from the integrator output. detectPeak spends the first eight one-second
 * periods collecting per-second maxima to seed the QRS mean and threshold. After that it sorts
 * each peak into QRS or noise, accepts a missed beat by search-back, and re-seeds after eight
 * quiet seconds.
 */
#include "qrsdetect.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

int mean8(const int *v)
{
    long long sum = 0;
    for (int i = 0; i < 8; ++i)
        sum += v[i];
    // Truncating mean of exactly eight entries.
    return int(sum / 8);
}

void push8(int *v, int x)
{
    // Newest at index 0; the eighth oldest is dropped.
    std::memmove(v + 1, v, 7 * sizeof(int));
    v[0] = x;
}

// Counters that run while nothing is detected saturate instead of wrapping:
// a flat line for weeks must not turn into a detection.
inline void countUp(int &c)
{
    if (c < INT_MAX)
        ++c;
}

} // namespace

QrsDetector::QrsDetector()
{
    reset();
}

void QrsDetector::reset()
{
    std::memset(m_lp, 0, sizeof m_lp);
    m_lpIndex = m_y1 = m_y2 = 0;
    std::memset(m_hp, 0, sizeof m_hp);
    m_hpIndex = m_hpSum = 0;
    std::memset(m_deriv, 0, sizeof m_deriv);
    m_derivIndex = 0;
    std::memset(m_mwi, 0, sizeof m_mwi);
    m_mwiIndex = m_mwiSum = 0;
    std::memset(m_raw, 0, sizeof m_raw);
    m_rawIndex = 0;
    std::memset(m_rawDeriv, 0, sizeof m_rawDeriv);
    m_rawDerivIndex = 0;
    std::memset(m_qrsPeaks, 0, sizeof m_qrsPeaks);
    std::memset(m_noisePeaks, 0, sizeof m_noisePeaks);
    std::fill(m_rr, m_rr + 8, 1000);
    std::memset(m_resetPeaks, 0, sizeof m_resetPeaks);
    m_qrsMean = m_noiseMean = m_threshold = 0;
    m_learnCount = 0;
    m_count = 0;
    m_searchBackLimit = 1500;
    m_searchBackPeak = m_searchBackPos = 0;
    m_largestRawDeriv = 0;
    m_secondCount = m_secondMax = m_resetCount = 0;
    m_holdCount = m_heldPeak = 0;
    m_peakMax = m_sinceMax = m_prevInput = 0;
}

int QrsDetector::lowPass(int x)
{
    const int x25 = m_lp[(m_lpIndex + 25) % 50];
    const int x50 = m_lp[m_lpIndex];
    // Recursive form of a 25-point double moving sum: before the overwrite, m_lp[m_lpIndex] holds
    // x[n-50] and the +25 slot holds x[n-25]. Dividing by 625 = 25 * 25 removes the gain.
    const int y0 = 2 * m_y1 - m_y2 + x - 2 * x25 + x50;
    m_lp[m_lpIndex] = x;
    m_lpIndex = (m_lpIndex + 1) % 50;
    m_y2 = m_y1;
    m_y1 = y0;
    return y0 / 625;
}

int QrsDetector::highPass(int x)
{
    m_hpSum += x - m_hp[m_hpIndex];
    // The sample from 62 points back minus the 125-point moving mean; the (index + 63) slot holds
    // that delayed sample before the overwrite.
    const int out = m_hp[(m_hpIndex + 125 - 62) % 125] - m_hpSum / 125;
    m_hp[m_hpIndex] = x;
    m_hpIndex = (m_hpIndex + 1) % 125;
    return out;
}

int QrsDetector::derivative(int x)
{
    // Ten-point difference x[n] - x[n-10].
    const int out = x - m_deriv[m_derivIndex];
    m_deriv[m_derivIndex] = x;
    m_derivIndex = (m_derivIndex + 1) % 10;
    return out;
}

int QrsDetector::integrate(int x)
{
    m_mwiSum += x - m_mwi[m_mwiIndex];
    m_mwi[m_mwiIndex] = x;
    m_mwiIndex = (m_mwiIndex + 1) % 80;
    // Sums above 2560079 would average past 32000, so the output is clamped there.
    if (m_mwiSum > 2560079)
        return 32000;
    return m_mwiSum / 80;
}

int QrsDetector::qrsFilter(int sample)
{
    return integrate(std::abs(derivative(highPass(lowPass(sample)))));
}

int QrsDetector::peak(int d)
{
    int result = 0;
    if (m_sinceMax > 0)
        ++m_sinceMax;
    // A new maximum starts the 95-sample timeout only when it exceeds 2. The held maximum is
    // emitted once the input falls below half of it or the timeout runs out.
    if (d > m_prevInput && d > m_peakMax) {
        m_peakMax = d;
        if (d > 2)
            m_sinceMax = 1;
    } else if (d < (m_peakMax >> 1) || m_sinceMax > 95) {
        result = m_peakMax;
        m_peakMax = 0;
        m_sinceMax = 0;
    }
    m_prevInput = d;
    return result;
}

int QrsDetector::holdOff(int p)
{
    int newPeak = 0;
    // A peak is held for 160 samples. A larger one within that window replaces it and restarts the
    // wait, and the held peak is passed on only when the window closes.
    if (p != 0 && m_holdCount == 0) {
        m_heldPeak = p;
        m_holdCount = kHoldOff;
    } else if (p == 0 && m_holdCount != 0) {
        if (--m_holdCount == 0)
            newPeak = m_heldPeak;
    } else if (p != 0) {
        if (p > m_heldPeak) {
            m_heldPeak = p;
            m_holdCount = kHoldOff;
        } else if (--m_holdCount == 0) {
            newPeak = m_heldPeak;
        }
    }
    return newPeak;
}

bool QrsDetector::baselineCheck()
{
    int maxV = 0, minV = 0, maxT = 0, minT = 0;
    int idx = m_rawDerivIndex;
    // Starting at the write index scans the oldest 220 of the last 431 raw derivatives.
    for (int i = 0; i < 220; ++i) {
        const int v = m_rawDeriv[idx];
        if (v > maxV) {
            maxV = v;
            maxT = i;
        } else if (v < minV) {
            minV = v;
            minT = i;
        }
        if (++idx == 431)
            idx = 0;
    }
    m_largestRawDeriv = maxV;
    // Both slopes must exist, each above an eighth of the other, with their extremes under 150
    // samples apart: max 400 with min -40 fails because 40 is not over 50.
    return maxV > ((-minV) >> 3) && (-minV) > (maxV >> 3) && std::abs(maxT - minT) < 150;
}

void QrsDetector::updateThreshold()
{
    // The threshold sits 5/16 of the way from the noise mean to the QRS mean: 100 and 900 give
    // 350.
    m_threshold = m_noiseMean + int((m_qrsMean - m_noiseMean) * 0.3125);
}

void QrsDetector::acceptQrs(int peak, int rr)
{
    push8(m_qrsPeaks, peak);
    m_qrsMean = mean8(m_qrsPeaks);
    updateThreshold();
    push8(m_rr, rr);
    long long sum = 0;
    for (int v : m_rr)
        sum += v;
    // One and a half mean RR intervals plus 80 samples: eight intervals of 1000 give 1000 + 500 +
    // 80 = 1580.
    m_searchBackLimit = int(sum / 8 + (sum >> 4) + 80);
}

void QrsDetector::forgetSince()
{
    m_searchBackPeak = 0;
    m_largestRawDeriv = 0;
    m_resetCount = 0;
    m_secondMax = 0;
    m_secondCount = 0;
}

int QrsDetector::qrsDetect(int sample)
{
    return detectPeak(holdOff(peak(qrsFilter(sample))), sample);
}

int QrsDetector::detectPeak(int newPeak, int sample)
{
    const int rawDeriv = sample - m_raw[m_rawIndex];
    m_raw[m_rawIndex] = sample;
    m_rawIndex = (m_rawIndex + 1) % 10;
    m_rawDeriv[m_rawDerivIndex] = rawDeriv;
    m_rawDerivIndex = (m_rawDerivIndex + 1) % 431;

    bool relearn = false;
    // While learning, no detection is reported; the sample that completes the eighth period falls
    // through with relearn set, so it skips detection this once.
    if (m_learnCount < 8) {
        if (newPeak > 0)
            m_count = 80;
        else
            countUp(m_count);
        if (++m_secondCount == 1000) {
            m_qrsPeaks[m_learnCount] = m_secondMax;
            m_secondCount = 0;
            m_secondMax = 0;
            ++m_learnCount;
            if (m_learnCount == 8) {
                m_qrsMean = mean8(m_qrsPeaks);
                m_noiseMean = 0;
                m_searchBackLimit = 1650;
                m_threshold = int(m_qrsMean * 0.3125);
                relearn = true;
            }
        }
        if (newPeak > m_secondMax)
            m_secondMax = newPeak;
        if (!relearn)
            return 0;
    }

    int result = 0;
    if (!relearn) {
        countUp(m_count);
        if (newPeak > 0 && baselineCheck()) {
            // A peak counts as QRS above the threshold if more than 439 counts have passed since
            // the last QRS, or earlier if it beats 0.627 of the latest QRS peak. m_count restarts
            // at 80, so m_count - 80 is the interval.
            if (newPeak > m_threshold && (m_count > 439 || newPeak > 0.627 * m_qrsPeaks[0])) {
                acceptQrs(newPeak, m_count - 80);
                m_count = 80;
                forgetSince();
                result = kDirectDelay;
            } else {
                push8(m_noisePeaks, newPeak);
                m_noiseMean = mean8(m_noisePeaks);
                updateThreshold();
                // Only noise peaks after the 439-count mark are candidates for search-back.
                if (newPeak > m_searchBackPeak && m_count > 439) {
                    m_searchBackPeak = newPeak;
                    m_searchBackPos = m_count - 80;
                }
            }
        }
        // Without a QRS for longer than the limit, the largest candidate above half the threshold
        // is accepted. m_count becomes the samples since it, and the reported delay adds the
        // filter delay.
        if (m_count > m_searchBackLimit && m_searchBackPeak > (m_threshold >> 1)) {
            acceptQrs(m_searchBackPeak, m_searchBackPos);
            m_count -= m_searchBackPos;
            result = m_count + kFilterDelay;
            forgetSince();
        }
    }

    // Re-learning: eight seconds without a QRS re-seed the thresholds from
    // the per-second maxima.
    if (++m_secondCount == 1000) {
        m_resetPeaks[m_resetCount] = m_secondMax;
        m_secondCount = 0;
        m_secondMax = 0;
        if (++m_resetCount == 8) {
            // The noise history is emptied, so the threshold restarts at 5/16 of the new QRS mean;
            // forgetSince zeroes m_resetCount at each accepted QRS.
            std::memcpy(m_qrsPeaks, m_resetPeaks, sizeof m_qrsPeaks);
            std::memset(m_noisePeaks, 0, sizeof m_noisePeaks);
            m_qrsMean = mean8(m_qrsPeaks);
            m_noiseMean = 0;
            m_searchBackLimit = 1650;
            m_threshold = int(m_qrsMean * 0.3125);
            m_resetCount = 0;
        }
    }
    if (newPeak > m_secondMax)
        m_secondMax = newPeak;
    return result;
}
