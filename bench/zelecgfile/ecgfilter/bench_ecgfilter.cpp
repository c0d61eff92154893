// The live filters' speed as a multiple of real time on one core: 10 s of
// 1000 samples per second on all 14 channels the library keeps, through the
// default chain and through the chains with the longest FIRs. An 18-lead
// acquisition filters 18 samples per frame at most; the multiple for 18
// leads is 1 s divided by the time of 18000 samples.
//
//   bench_ecgfilter [rounds]
#include "zel_ecg_filter.h"

#include "benchstats.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const int kSeconds = 10;
const int kFrames = kSeconds * ZEL_ECG_FILTER_RATE;

struct Chain
{
    const char *name;
    std::vector<int> calls;   // set_filter (kind, value) pairs after init
};

void configure(const Chain &chain)
{
    // The library reports every selection on standard output; keep it off the figures.
    std::FILE *saved = std::freopen("/dev/null", "w", stdout);
    (void)saved;
    ZEL_ECG_FILTER_init();
    for (size_t i = 0; i + 1 < chain.calls.size(); i += 2)
        ZEL_ECG_FILTER_set_filter(int16_t(chain.calls[i]), int16_t(chain.calls[i + 1]));
    for (int lead = 0; lead < ZEL_ECG_FILTER_LEADS; ++lead)
        ZEL_ECG_FILTER_clear_lead(int16_t(lead));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    // 10 s of a plausible lead: 1 mV beats at 72/min on a drifting baseline with 50 Hz hum.
    std::vector<int32_t> signal(kFrames);
    for (int n = 0; n < kFrames; ++n) {
        const double t = double(n) / ZEL_ECG_FILTER_RATE;
        const double phase = std::fmod(t * 1.2, 1.0);
        signal[n] = int32_t(1000 * std::exp(-std::pow((phase - 0.5) / 0.015, 2)) + 300 * std::sin(2 * M_PI * 0.2 * t)
                            + 50 * std::sin(2 * M_PI * 50 * t));
    }
    const std::vector<Chain> chains = {
        { "default chain (hp 0.6, lp 25, comb 50)", { 1, 600, 2, 25, 3, 50 } },
        { "hp 0.6, lp 350 (113 taps), comb 50", { 1, 600, 2, 350, 3, 50 } },
        { "crying mode (lp cry, 131 taps)", { 2, 1000 } },
        { "hp 0.6, lp cry (131 taps), comb 50", { 2, 1000, 1, 600, 3, 50 } },
        { "lp cry (131 taps) alone", { 2, 1000, 1, -1, 3, 0 } },
        { "every stage off (the lock alone)", { 1, -1, 2, 0, 3, 0 } },
    };
    const int samples = kFrames * ZEL_ECG_FILTER_LEADS;
    std::fprintf(stderr, "%d s at %d samples/s on %d channels, %d rounds\n", kSeconds, ZEL_ECG_FILTER_RATE,
                 ZEL_ECG_FILTER_LEADS, rounds);
    long long sink = 0;
    for (const Chain &chain : chains) {
        configure(chain);
        std::vector<double> ms;
        for (int r = 0; r < rounds; ++r) {
            const auto start = std::chrono::steady_clock::now();
            for (int n = 0; n < kFrames; ++n)
                for (int lead = 0; lead < ZEL_ECG_FILTER_LEADS; ++lead)
                    sink += ZEL_ECG_FILTER_process(signal[n] + lead, int16_t(lead));
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            ms.push_back(took.count());
        }
        reportMs(chain.name, ms);
        // On a busy machine the median carries other programs' time; the
        // best round is the closest to the filters' own cost.
        const double nsMedian = medianMs(ms) * 1e6 / samples;
        const double nsBest = *std::min_element(ms.begin(), ms.end()) * 1e6 / samples;
        auto multiple18 = [](double ns) { return 1e9 / (18.0 * ZEL_ECG_FILTER_RATE * ns); };
        std::fprintf(stderr, "    %.1f ns per sample (best round %.1f); 18 leads at %d/s: %.0fx real time (best %.0fx)\n",
                     nsMedian, nsBest, ZEL_ECG_FILTER_RATE, multiple18(nsMedian), multiple18(nsBest));
    }
    std::fprintf(stderr, "(checksum %lld)\n", sink);
    return 0;
}
