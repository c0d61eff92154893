#ifndef AVERAGEFUZZ_H
#define AVERAGEFUZZ_H

#include <QString>

#include <cstddef>
#include <cstdint>

// The body shared by the median-beat libFuzzer target and its corpus
// replay: one lead of 1-12,000 samples and an R-wave answer (positions,
// complex count, mean RR, success) made from the input, run through the
// median-beat algorithm and the beat averaging by way of the replaceable
// R-wave source.
//
// Input layout (little-endian; missing bytes read as 0):
//   0-1  lead length - 1 (mod 12,000)
//   2-3  mean RR in samples (0 fails the run like a detector without rate)
//   4    number of positions (mod 32)
//   5    bits 0-2: complexes beyond the positions; bit 7: the detector fails
//   6..  positions, 2 bytes each (mod length + 200, minus 100: some fall
//        outside the lead), then the samples, repeated to the length
namespace AverageFuzz {

struct Summary
{
    bool analysed = false;  // the algorithm's run succeeded
    bool averaged = false;  // the averaging produced a beat
    QString violation;      // the first broken rule, empty when none
};

// Checks: a successful run has hr = 60000 / RR and its R wave inside the
// lead; an averaged beat has RR + RR / 10 samples, no more than the lead,
// each the mean of values of the lead (between its minimum and maximum).
Summary run(const std::uint8_t *data, std::size_t size);

// Aborts on a violation, which the fuzzer reports as a crash.
void runOne(const std::uint8_t *data, std::size_t size);

} // namespace AverageFuzz

#endif // AVERAGEFUZZ_H
