/*
 * Turns one fuzz input into a run of the average-beat algorithm. The bytes set the lead length,
 * the answers of a scripted R-wave detector and the lead's samples; process() and averageBeat()
 * then run with that detector set as the EcgRWaveSource instance. Their results are checked
 * against invariants (rate from RR, R inside the lead, beat width, means within the lead's range),
 * and runOne() aborts on any violation.
 */
#include "averagefuzz.h"

#include "ecgaveragealgorithm.h"

#include <QVector>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace AverageFuzz {

namespace {

const int kMaxLead = 12000;

class Bytes
{
public:
    Bytes(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}
    // Reads past the end give 0, so a short or empty input still yields a full setup; an empty
    // input gives n = 1, rr 0 and no positions.
    int byte(std::size_t i) const { return i < m_size ? m_data[i] : 0; }
    int word(std::size_t i) const { return byte(i) | (byte(i + 1) << 8); }
    std::size_t size() const { return m_size; }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
};

class FuzzSource : public EcgRWaveSource
{
public:
    // Ignores the signal and returns the scripted positions, count, RR and success flag.
    bool detect(const qint16 *, int, QVector<int> &out, int &complexCount, int &rrAverage) override
    {
        out = positions;
        complexCount = count;
        rrAverage = rr;
        return succeed;
    }

    QVector<int> positions;
    int count = 0;
    int rr = 0;
    bool succeed = true;
};

} // namespace

Summary run(const std::uint8_t *data, std::size_t size)
{
    const Bytes in(data, size);
    // The lead length is always between 1 and 12000.
    const int n = 1 + in.word(0) % kMaxLead;
    FuzzSource source;
    source.rr = in.word(2);
    const int positions = in.byte(4) % 32;
    source.count = positions + (in.byte(5) & 7);
    source.succeed = !(in.byte(5) & 0x80);
    std::size_t at = 6;
    for (int k = 0; k < positions; ++k, at += 2)
        source.positions << in.word(at) % (n + 200) - 100;
    // count can exceed positions by up to 7, and the extra entries are zero-filled.
    source.positions.resize(std::max(source.count, positions));   // the detector zero-fills behind

    QVector<qint16> lead(n, 0);
    const std::size_t sampleBytes = size > at ? (size - at) / 2 : 0;
    for (int i = 0; sampleBytes && i < n; ++i)
        lead[i] = qint16(in.word(at + 2 * (std::size_t(i) % sampleBytes)));

    Summary s;
    EcgRWaveSource::setInstance(&source);
    EcgAverageAlgorithm algorithm;
    s.analysed = algorithm.process(lead, 1000);
    if (s.analysed) {
        const EcgAverageAlgorithm::Result &r = algorithm.result();
        // The heart rate must equal 60000 / rr in integer division, so RR 700 requires hr 85.
        if (r.hr != 60000 / r.rr)
            s.violation = QStringLiteral("hr %1 for RR %2").arg(r.hr).arg(r.rr);
        else if (r.rPosition <= 0 || r.rPosition >= n)
            s.violation = QStringLiteral("R %1 outside %2 samples").arg(r.rPosition).arg(n);
    }
    EcgAveragedBeat beat;
    s.averaged = EcgAverageAlgorithm::averageBeat(lead, &beat);
    EcgRWaveSource::setInstance(nullptr);
    if (s.averaged && s.violation.isEmpty()) {
        const auto range = std::minmax_element(lead.begin(), lead.end());
        const int w = beat.samples.size();
        // The beat must be RR plus a tenth wide (RR 500 gives 550 samples), fit in the lead and
        // average at least one beat.
        if (w != source.rr + source.rr / 10 || w > n || beat.beats < 1)
            s.violation = QStringLiteral("beat of %1 samples (RR %2, %3 samples)").arg(w).arg(source.rr).arg(n);
        for (qint16 v : beat.samples) {
            if (s.violation.isEmpty() && (v < *range.first || v > *range.second))
                s.violation = QStringLiteral("mean %1 outside the lead's range").arg(v);
        }
    }
    return s;
}

void runOne(const std::uint8_t *data, std::size_t size)
{
    const Summary s = run(data, size);
    if (!s.violation.isEmpty()) {
        std::fprintf(stderr, "median beat: %s\n", qPrintable(s.violation));
        std::abort();
    }
}

} // namespace AverageFuzz
