// Helpers shared by the analysis tests: crafted leads and frame building.
#ifndef ANASYSTEST_H
#define ANASYSTEST_H

#include <QPoint>
#include <QVector>
#include <QtGlobal>

#include "resample.h"

#include <cstdlib>

extern "C" {
#include "ecg_anasys.h"
#include "anasys_store.h"
#include "qrs_detect.h"
}

namespace anatest {

// Triangular spikes of height amp (uV) and half-width half samples on a
// zero baseline, apex at each position.
inline QVector<qint16> spikes(int n, const QVector<int> &apex, int amp = 1000, int half = 20)
{
    QVector<qint16> v(n, 0);
    for (int a : apex)
        for (int d = -half; d <= half; ++d)
            if (a + d >= 0 && a + d < n)
                v[a + d] = qint16(amp * (half - std::abs(d)) / half);
    return v;
}

// A row of n samples through the knots (sample, microvolts) given in sample
// order: straight lines between them (integer arithmetic, truncated), the
// first and last level held outside them.
inline QVector<int32_t> polyline(const QVector<QPoint> &k, int n = ECG_ANA_SAMPLES)
{
    QVector<int32_t> r(n, k.isEmpty() ? 0 : k.first().y());
    for (int i = 0; i < n && !k.isEmpty(); ++i) {
        if (i >= k.last().x()) {
            r[i] = k.last().y();
            continue;
        }
        for (int s = 0; s + 1 < k.size(); ++s) {
            const QPoint a = k[s], b = k[s + 1];
            if (i >= a.x() && i < b.x()) {
                r[i] = a.y() + (b.y() - a.y()) * (i - a.x()) / (b.x() - a.x());
                break;
            }
        }
    }
    return r;
}

// Positions start, start + step, ... below end.
inline QVector<int> every(int start, int step, int end)
{
    QVector<int> p;
    for (int i = start; i < end; i += step)
        p << i;
    return p;
}

// 13-value frames (12 leads + a status word that must be ignored) from
// per-lead rows; missing leads are flat.
inline QVector<qint16> frames12(const QVector<QVector<qint16>> &leads, int n = ECG_ANA_SAMPLES,
                                qint16 status = 0x7777)
{
    QVector<qint16> f(n * ECG_ANA_FRAME_VALUES, 0);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < leads.size() && j < 12; ++j)
            f[i * ECG_ANA_FRAME_VALUES + j] = i < leads[j].size() ? leads[j][i] : 0;
        f[i * ECG_ANA_FRAME_VALUES + 12] = status;
    }
    return f;
}

// A recorded lead (microvolts at `rate` samples per second) as a 10 s lead
// of the analysis: resampled to 1000 Hz, clipped to 16 bits, cut or padded
// with zeros to 10,000 samples.
inline QVector<qint16> leadAt1000(const QVector<int> &samples, double rate)
{
    const QVector<int> up = resampleSignal(samples, rate, 1000);
    QVector<qint16> lead(ECG_ANA_SAMPLES, 0);
    for (int i = 0; i < ECG_ANA_SAMPLES && i < up.size(); ++i)
        lead[i] = qint16(qBound(-32768, up[i], 32767));
    return lead;
}

// R positions of one lead after an analysis.
inline QVector<int> rPeaks(const ecg_dia_t &dia, int lead)
{
    QVector<int> p;
    for (int k = 0; k < ECG_ANA_BEATS && dia.r_peak_table[lead][k]; ++k)
        p << dia.r_peak_table[lead][k];
    return p;
}

} // namespace anatest

#endif // ANASYSTEST_H
