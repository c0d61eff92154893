#ifndef RESAMPLE_H
#define RESAMPLE_H

#include <QVector>

// Converts a signal sampled at fromRate to toRate with libsamplerate's best
// band-limited sinc converter (values are rounded to the nearest integer).
// Sample k of the input lies at time k / fromRate, and so does sample
// round(k * toRate / fromRate) of the output: the converter compensates its
// own delay. Returns an empty vector on failure.
QVector<int> resampleSignal(const QVector<int> &in, double fromRate, double toRate);

// The index at toRate of sample index `sample` at fromRate.
inline int resampledIndex(int sample, double fromRate, double toRate)
{
    return int(sample * toRate / fromRate + 0.5);
}

#endif // RESAMPLE_H
