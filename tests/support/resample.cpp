/*
 * Converts an integer signal between sample rates with libsamplerate's single-call interface;
 * empty input, a non-positive rate or a converter error gives an empty vector.
 */
#include "resample.h"

#include <samplerate.h>

#include <cmath>

QVector<int> resampleSignal(const QVector<int> &in, double fromRate, double toRate)
{
    if (in.isEmpty() || fromRate <= 0 || toRate <= 0)
        return {};
    const double ratio = toRate / fromRate;
    // The buffer holds the rounded-up expected length plus 16 frames of slack; only
    // output_frames_gen of them are kept.
    const long outFrames = long(std::ceil(in.size() * ratio)) + 16;
    std::vector<float> src(in.begin(), in.end());
    std::vector<float> dst(size_t(outFrames), 0.f);
    SRC_DATA data = {};
    data.data_in = src.data();
    data.input_frames = long(src.size());
    data.data_out = dst.data();
    data.output_frames = outFrames;
    data.src_ratio = ratio;
    if (src_simple(&data, SRC_SINC_BEST_QUALITY, 1) != 0)
        return {};
    QVector<int> out(int(data.output_frames_gen));
    for (int i = 0; i < out.size(); ++i)
        out[i] = int(std::lround(dst[size_t(i)]));
    return out;
}
