// The detector, classifier and EcgHR over the record-100 excerpt (5 min,
// MLII at 1000 Hz): speed as a multiple of real time on one core, and the
// slowest single call (the goal: at least 200 x real time, no call above
// 1 ms, the sample period).
//
// The run is deterministic, so it is repeated and each call's time is the
// least over the rounds: a shared machine preempting the bench in one round
// is not the call's cost. Run it pinned to one core (taskset -c N).
#include "bdac.h"
#include "ecghr.h"
#include "mitscore.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const MitRecord rec = loadMit(QStringLiteral("100"));
    const double seconds = rec.lead.size() / 1000.0;
    const int rounds = 7;
    std::vector<qint64> best(rec.lead.size(), -1);
    double bestElapsed = 1e9;
    for (int round = 0; round < rounds; ++round) {
        auto det = std::make_unique<BeatDetector>();
        EcgHR hr;
        hr.setBeatSource([&](int x, int *rr) {
            int type = 0, match = 0;
            if (!det->process(x, &type, &match))
                return false;
            *rr = det->recentRRs()[0];
            return true;
        });
        QElapsedTimer whole, one;
        whole.start();
        for (int i = 0; i < rec.lead.size(); ++i) {
            one.start();
            hr.process(rec.lead[i]);
            const qint64 ns = one.nsecsElapsed();
            if (best[i] < 0 || ns < best[i])
                best[i] = ns;
        }
        const double elapsed = whole.nsecsElapsed() / 1e9;
        bestElapsed = std::min(bestElapsed, elapsed);
        std::fprintf(stderr, "round %d: %.3f s for %.0f s of signal (%.0f x real time), rate %u/min\n",
                     round, elapsed, seconds, seconds / elapsed, hr.getHeartRate());
    }
    std::vector<qint64> sorted = best;
    std::sort(sorted.begin(), sorted.end());
    std::fprintf(stderr, "best round: %.0f x real time\n", seconds / bestElapsed);
    std::fprintf(stderr, "per call (least over %d rounds): median %.2f us, 99.9 %% %.1f us, slowest %.1f us\n",
                 rounds, sorted[sorted.size() / 2] / 1000.0, sorted[sorted.size() * 999 / 1000] / 1000.0,
                 sorted.back() / 1000.0);
    return 0;
}
