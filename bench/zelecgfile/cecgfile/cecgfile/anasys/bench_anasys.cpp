// Speed of the analysis library, as multiples of real time:
// - the 12-lead analysis of a 10 s record (PTB excerpt s0010_re);
// - the streaming heart-rate detector, one lead-II sample per call.
// The library's own diagnostics go to /dev/null while it is timed; the
// figures are printed on standard error.
#include "ecg_anasys.h"
#include "testdata.h"
#include "wfdbrecord.h"

#include <chrono>
#include <cstdio>
#include <vector>

using Clock = std::chrono::steady_clock;

static double secondsSince(Clock::time_point t0)
{
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

int main()
{
    WfdbRecord rec;
    QString error;
    if (!rec.load(testDataPath(QStringLiteral("ptbdb/s0010_re.hea")), &error)) {
        fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::vector<int16_t> frames(size_t(ECG_ANA_SAMPLES) * ECG_ANA_FRAME_VALUES, 0);
    for (int i = 0; i < ECG_ANA_SAMPLES; ++i)
        for (int j = 0; j < 12; ++j)
            frames[size_t(i) * ECG_ANA_FRAME_VALUES + j] = int16_t(rec.microvolts(j, i));
    std::vector<int16_t> leadII(ECG_ANA_SAMPLES);
    for (int i = 0; i < ECG_ANA_SAMPLES; ++i)
        leadII[size_t(i)] = int16_t(rec.microvolts(1, i));

    if (!freopen("/dev/null", "w", stdout))
        return 1;

    const int analyses = 200;
    ecg_dia_t dia;
    auto t0 = Clock::now();
    for (int k = 0; k < analyses; ++k)
        zel_ecg_analysis_data(frames.data(), int(frames.size()), &dia);
    const double perAnalysis = secondsSince(t0) / analyses;

    const long samples = 50L * 1000 * 1000;   // 50,000 s of signal
    int hr = 0;
    t0 = Clock::now();
    for (long n = 0; n < samples; ++n) {
        int beat = 0;
        hr = zel_ecg_realtime_hr(leadII[size_t(n % ECG_ANA_SAMPLES)], &beat);
    }
    const double perSample = secondsSince(t0) / double(samples);

    fprintf(stderr, "12-lead analysis of 10 s: %.3f ms each (hr %d), %.0f x real time\n",
            perAnalysis * 1e3, dia.hr, 10.0 / perAnalysis);
    fprintf(stderr, "zel_ecg_realtime_hr: %.1f ns per sample (last rate %d), %.0f x real time\n",
            perSample * 1e9, hr, 1e-3 / perSample);
    return 0;
}
