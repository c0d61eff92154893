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

// One line on standard error: rounds, minimum, median and maximum.
inline void reportMs(const char *what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::fprintf(stderr, "%-32s rounds %zu  min %.1f ms  median %.1f ms  max %.1f ms\n", what, ms.size(),
                 ms.front(), ms[ms.size() / 2], ms.back());
}

#endif // BENCHSTATS_H
