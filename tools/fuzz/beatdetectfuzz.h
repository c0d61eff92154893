#ifndef BEATDETECTFUZZ_H
#define BEATDETECTFUZZ_H

#include <QString>

#include <cstddef>
#include <cstdint>

// The body shared by the beat-detector libFuzzer target, its corpus replay
// and the degenerate-input table: a fresh detector and EcgHR fed a stream of
// 16-bit samples, every answer checked.
namespace BeatDetectFuzz {

struct Summary
{
    int beats = 0;          // beats reported (result non-zero)
    int rejected = 0;       // detections the classifier called no beat
    QString violation;      // the first broken rule, empty when none
};

// Checks: a result is 0 or at least 520; a reported beat's class is 1, 5 or
// 13; a match number is 0..8; EcgHR is 0 once more than 5000 samples have
// passed without a beat.
Summary runSamples(const std::int16_t *samples, std::size_t count);

// Bytes as little-endian 16-bit samples (a trailing odd byte is dropped).
// Aborts on a violation, which the fuzzer reports as a crash.
void runOne(const std::uint8_t *data, std::size_t size);

} // namespace BeatDetectFuzz

#endif // BEATDETECTFUZZ_H
