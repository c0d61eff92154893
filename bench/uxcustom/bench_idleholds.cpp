// The machine's own floor for the event-loop hold benchmarks: a Qt event
// loop with nothing to do but the hold probe's 1 ms tick, for the given
// seconds. Holds seen here (a virtual machine whose processors the host
// takes away now and then, other programs) are not the program's; run it on
// the same two cores as the *holds benchmarks and set its figures beside
// theirs.
//
//   bench_idleholds [seconds per round] [rounds]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "benchstats.h"
#include "holdprobe.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? qMax(1, atoi(argv[1])) : 30;
    const int rounds = argc > 2 ? qMax(1, atoi(argv[2])) : 5;
    std::vector<double> holds;
    int over30 = 0;
    int over50 = 0;
    for (int r = 0; r < rounds; ++r) {
        // Each second's longest hold: a count of the seconds over 30 and
        // 50 ms, and the round's longest.
        double longest = 0;
        for (int s = 0; s < seconds; ++s) {
            HoldProbe probe;
            probe.start();
            runEventLoopFor(1000);
            const double hold = probe.stop();
            over30 += hold > 30;
            over50 += hold > 50;
            longest = qMax(longest, hold);
        }
        holds.push_back(longest);
    }
    std::fprintf(stderr, "%d s idle in %d rounds: seconds with a hold over 30 ms: %d, over 50 ms: %d\n",
                 seconds * rounds, rounds, over30, over50);
    reportMs("idle event loop: longest hold of a round", holds);
    return 0;
}
