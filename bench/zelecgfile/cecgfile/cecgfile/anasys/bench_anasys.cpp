// Speed of the analysis library, as multiples of real time:
// - the 12-lead analysis of a 10 s record (PTB excerpt s0010_re): detection,
//   wave measurement of every beat, the global measurements, the
//   interpretation statements and the Minnesota codes; the median of 20
//   rounds, and the shares of the wave measurement and of the interpretation
//   with the code classification in it;
// - the streaming heart-rate detector, one lead-II sample per call.
// The library's own diagnostics go to /dev/null while it is timed; the
// figures are printed on standard error.
#include "ecg_anasys.h"
#include "benchstats.h"
#include "testdata.h"
#include "wfdbrecord.h"

extern "C" {
#include "anasys_stages.h"
#include "anasys_store.h"
#include "qrs_detect.h"
}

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

    const int analyses = 50;
    ecg_dia_t dia;
    std::vector<double> roundMs;
    for (int round = 0; round < 20; ++round) {
        auto t0 = Clock::now();
        for (int k = 0; k < analyses; ++k)
            zel_ecg_analysis_data(frames.data(), int(frames.size()), &dia);
        roundMs.push_back(secondsSince(t0) * 1e3 / analyses);
    }
    const double perAnalysis = medianMs(roundMs) / 1e3;

    // The wave measurement alone: the stages run by hand on the lead table
    // the last analysis left, with detection timed apart.
    double detect = 0, measure = 0;
    for (int k = 0; k < analyses; ++k) {
        for (int j = 0; j < 12; ++j) {
            auto t1 = Clock::now();
            get_qrs_position(0, ECG_ANA_SAMPLES, uint8_t(j));
            auto t2 = Clock::now();
            measure_lead(j);
            detect += std::chrono::duration<double>(t2 - t1).count();
            measure += secondsSince(t2);
        }
    }

    // Interpretation and codes alone, on the measurements the last lead left.
    double interpret = 0;
    for (int k = 0; k < analyses; ++k) {
        g_ana.stmt_count = 0;
        g_ana.code_count = 0;
        auto t1 = Clock::now();
        ana_interpret(1);
        ana_classify_codes();
        interpret += secondsSince(t1);
    }

    const long samples = 50L * 1000 * 1000;   // 50,000 s of signal
    int hr = 0;
    auto t0 = Clock::now();
    for (long n = 0; n < samples; ++n) {
        int beat = 0;
        hr = zel_ecg_realtime_hr(leadII[size_t(n % ECG_ANA_SAMPLES)], &beat);
    }
    const double perSample = secondsSince(t0) / double(samples);

    fprintf(stderr, "12-lead analysis of 10 s: %.3f ms each (median of 20 rounds; hr %d, QRS %d ms), "
            "%.0f x real time\n", perAnalysis * 1e3, dia.hr, dia.qrs, 10.0 / perAnalysis);
    fprintf(stderr, "  of which detection %.3f ms, wave measurement %.3f ms, "
            "interpretation and codes %.3f ms\n",
            detect * 1e3 / analyses, measure * 1e3 / analyses, interpret * 1e3 / analyses);
    fprintf(stderr, "zel_ecg_realtime_hr: %.1f ns per sample (last rate %d), %.0f x real time\n",
            perSample * 1e9, hr, 1e-3 / perSample);
    return 0;
}
