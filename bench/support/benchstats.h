#ifndef BENCHSTATS_H
#define BENCHSTATS_H

#include <algorithm>
#include <cstdio>
#include <vector>

// Timings of repeated rounds, in milliseconds.

inline double medianMs(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// One line on standard error: rounds, the first round apart (cold caches,
// first loads: what a clinic meets after every start), then minimum,
// median and maximum of all rounds, the first included. ms holds the
// rounds in the order they ran.
inline void reportMs(const char *what, std::vector<double> ms)
{
    if (ms.empty())
        return;
    const double first = ms.front();
    std::sort(ms.begin(), ms.end());
    std::fprintf(stderr, "%-32s rounds %zu  first %.1f ms  min %.1f ms  median %.1f ms  max %.1f ms\n", what,
                 ms.size(), first, ms.front(), ms[ms.size() / 2], ms.back());
}

#endif // BENCHSTATS_H
