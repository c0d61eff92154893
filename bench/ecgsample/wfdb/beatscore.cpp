// Measures the live beat detector, its classifier and EcgHR on an MIT-BIH
// record: MLII resampled to 1000 Hz, in microvolts, fed sample by sample
// from the initial state, once as it is and once through EcgFilter at the
// acquisition screen's default filters (50 Hz, 0.6 s baseline, 25 Hz).
//
//   beatscore <record .hea>
//
// Beat time = sample index minus the returned delay; detections are matched
// one to one with the reference beats within 150 ms; the first 10 s are left
// out. Not run by CI: these are measurements, not targets.
#include "bdac.h"
#include "ecgfilter.h"
#include "ecghr.h"
#include "mitscore.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>

namespace {

constexpr int kSkip = 10000;   // the first 10 s

enum RefClass { RefNormal, RefVentricular, RefOther };

RefClass refClass(const QString &s)
{
    static const QStringList normal{"N", "L", "R", "e", "j", "A", "a", "J", "S"};
    if (normal.contains(s))
        return RefNormal;
    if (s == QLatin1String("V") || s == QLatin1String("E"))
        return RefVentricular;
    return RefOther;
}

int outColumn(int cls)
{
    return cls == 1 ? 0 : cls == 5 ? 1 : 2;   // 13 (and anything else) in the third
}

void run(const MitRecord &rec, bool filtered, const char *label)
{
    auto det = std::make_unique<BeatDetector>();
    EcgHR hr;
    QVector<int> times, classes;
    int sample = 0;
    int filterDelay = 0;
    hr.setBeatSource([&](int x, int *rr) {
        int type = 0, match = 0;
        const int r = det->process(x, &type, &match);
        if (r == 0)
            return false;
        times << sample - r - filterDelay;
        classes << type;
        *rr = det->recentRRs()[0];
        return true;
    });
    // The filters delay the signal: their delay (from the library's status
    // delay line, which follows it exactly) is taken off the beat times.
    if (filtered) {
        EcgFilter::init(50, 600, 25);
        int back = 0;
        for (int i = 1; i <= 5000; ++i)
            back = EcgFilter::delayStatus(i);
        filterDelay = 5000 - back;
        EcgFilter::init(50, 600, 25);
        EcgFilter::clearLead(1);
        std::printf("  (filter delay %d samples, taken off the beat times)\n", filterDelay);
    }

    // Heart-rate agreement, checked at the end of every second from 10 s on.
    int seconds = 0, agree = 0;
    int refNext = 0;
    QVector<int> lastRef;
    for (sample = 0; sample < rec.lead.size(); ++sample) {
        int x = rec.lead[sample];
        if (filtered)
            x = qint16(EcgFilter::filter(x, 1));
        hr.process(qint16(x));
        while (refNext < rec.beats.size() && rec.beats[refNext] <= sample)
            lastRef << rec.beats[refNext++];
        if (sample >= kSkip && sample % 1000 == 999 && lastRef.size() >= 5) {
            const int n = lastRef.size();
            const double mean = (lastRef[n - 1] - lastRef[n - 5]) / 4.0;
            const double ref = 60000.0 / mean;
            ++seconds;
            if (std::abs(hr.getHeartRate() - ref) <= 5)
                ++agree;
        }
    }

    QVector<int> refTimes;
    QVector<QString> refSymbols;
    for (int i = 0; i < rec.beats.size(); ++i)
        if (rec.beats[i] >= kSkip) {
            refTimes << rec.beats[i];
            refSymbols << rec.symbols[i];
        }
    // Detections sorted by time with their classes.
    QVector<QPair<int, int>> det2;
    for (int i = 0; i < times.size(); ++i)
        if (times[i] >= kSkip - 150)
            det2 << qMakePair(times[i], classes[i]);
    std::sort(det2.begin(), det2.end());
    QVector<int> detTimes;
    for (const auto &d : det2)
        detTimes << d.first;
    // Detections before the first counted beat's reach are not counted.
    QVector<int> pairs;
    Score s = match(refTimes, detTimes, 150, &pairs);
    int early = 0;
    QVector<bool> used(detTimes.size(), false);
    for (int p : pairs)
        if (p >= 0)
            used[p] = true;
    for (int i = 0; i < detTimes.size(); ++i)
        if (!used[i] && detTimes[i] < kSkip)
            ++early;
    s.detected -= early;

    int confusion[3][4] = {};
    for (int k = 0; k < refTimes.size(); ++k) {
        const int col = pairs[k] < 0 ? 3 : outColumn(det2[pairs[k]].second);
        ++confusion[refClass(refSymbols[k])][col];
    }
    int falsePvc = 0;
    for (int i = 0; i < detTimes.size(); ++i)
        if (!used[i] && detTimes[i] >= kSkip && det2[i].second == 5)
            ++falsePvc;
    const int vRef = confusion[RefVentricular][0] + confusion[RefVentricular][1]
                     + confusion[RefVentricular][2] + confusion[RefVentricular][3];
    const int vTrue = confusion[RefVentricular][1];
    const int out5 = confusion[RefNormal][1] + vTrue + confusion[RefOther][1] + falsePvc;

    std::printf("%s\n", label);
    std::printf("  reference %d  detected %d  matched %d  Se %.2f %%  +P %.2f %%\n", s.reference,
                s.detected, s.matched, s.sensitivity(), 100.0 * s.matched / qMax(1, s.detected));
    std::printf("  reference \\ output      1       5      13  missed\n");
    const char *rows[] = {"normal-like", "ventricular", "other"};
    for (int r = 0; r < 3; ++r)
        std::printf("  %-12s %9d %7d %7d %7d\n", rows[r], confusion[r][0], confusion[r][1],
                    confusion[r][2], confusion[r][3]);
    std::printf("  unmatched detections classed 5: %d\n", falsePvc);
    std::printf("  ventricular Se %s  +P %s\n",
                vRef ? qPrintable(QString::asprintf("%.2f %%", 100.0 * vTrue / vRef)) : "n/a (no V)",
                out5 ? qPrintable(QString::asprintf("%.2f %%", 100.0 * vTrue / out5)) : "n/a (no 5)");
    std::printf("  EcgHR within 5/min of the reference: %d of %d s (%.1f %%)\n", agree, seconds,
                seconds ? 100.0 * agree / seconds : 0.0);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: beatscore <record .hea>\n");
        return 2;
    }
    MitRecord rec;
    QString error;
    if (!loadMitHeader(QString::fromLocal8Bit(argv[1]), &rec, &error)) {
        std::fprintf(stderr, "beatscore: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("record %s: %d samples at 1000 Hz (%.1f min), %d reference beats\n", argv[1],
                rec.lead.size(), rec.lead.size() / 60000.0, rec.beats.size());
    run(rec, false, "as is");
    run(rec, true, "through EcgFilter (50 Hz, 0.6 s, 25 Hz)");
    return 0;
}
