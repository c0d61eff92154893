/*
 * Feeds the samples one at a time to a fresh EcgHR whose beat source is a lambda driving a fresh
 * BeatDetector, so the detector runs only when EcgHR asks for a beat. The lambda and the sample
 * loop share the Summary, which keeps only the first broken rule, and the beat flag; runOne
 * unpacks bytes into samples and aborts when a rule breaks.
 */
#include "beatdetectfuzz.h"

#include "bdac.h"
#include "ecghr.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace BeatDetectFuzz {

Summary runSamples(const std::int16_t *samples, std::size_t count)
{
    Summary s;
    auto det = std::make_unique<BeatDetector>();
    auto hr = std::make_unique<EcgHR>();
    // Set by the lambda during hr->process and cleared before each sample, so after each call it
    // tells whether that sample brought a beat.
    bool beat = false;
    hr->setBeatSource([&](int x, int *rr) {
        int type = -1, match = -1;
        const int r = det->process(x, &type, &match);
        // -1 means no match was given; any other value must lie in 0..8.
        if (match != -1 && (match < 0 || match > 8) && s.violation.isEmpty())
            s.violation = QStringLiteral("match number %1").arg(match);
        // A zero result is no beat: class 100 counts as a rejected detection, -1 passes, and any
        // other class is a violation.
        if (r == 0) {
            if (type == 100)
                ++s.rejected;
            else if (type != -1 && s.violation.isEmpty())
                s.violation = QStringLiteral("class %1 without a beat").arg(type);
            return false;
        }
        if (r < 520 && s.violation.isEmpty())
            s.violation = QStringLiteral("result %1").arg(r);
        if (type != 1 && type != 5 && type != 13 && s.violation.isEmpty())
            s.violation = QStringLiteral("class %1").arg(type);
        ++s.beats;
        beat = true;
        *rr = det->recentRRs()[0];
        return true;
    });
    long long quiet = 0;
    for (std::size_t i = 0; i < count; ++i) {
        beat = false;
        hr->process(samples[i]);
        // Counts consecutive beat-free samples; a beat resets it to 0.
        quiet = beat ? 0 : quiet + 1;
        if (quiet > 5001 && hr->getHeartRate() != 0 && s.violation.isEmpty())
            s.violation = QStringLiteral("heart rate %1 after %2 beat-free samples")
                              .arg(hr->getHeartRate()).arg(quiet);
    }
    return s;
}

void runOne(const std::uint8_t *data, std::size_t size)
{
    std::vector<std::int16_t> samples(size / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::int16_t(data[2 * i] | (data[2 * i + 1] << 8));
    const Summary s = runSamples(samples.data(), samples.size());
    if (!s.violation.isEmpty()) {
        std::fprintf(stderr, "beat detector: %s\n", qPrintable(s.violation));
        std::abort();
    }
}

} // namespace BeatDetectFuzz
