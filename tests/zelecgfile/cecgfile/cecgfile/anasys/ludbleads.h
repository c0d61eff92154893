// Real recordings as the analysis sees them on the workstation: through the
// live filter chain that every acquisition passes, with the acquisition
// screen's default settings (mains 50 Hz, baseline 0.3 Hz, muscle 35 Hz), or
// as recorded; and LUDB records 1 to 30 (tests/data/ludb), their 12 leads
// resampled from 500 to 1000 Hz, fed either way.
#ifndef LUDBLEADS_H
#define LUDBLEADS_H

#include "anasystest.h"
#include "testdata.h"
#include "wfdbrecord.h"

#include <QHash>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <numeric>

extern "C" {
#include "zel_ecg_filter.h"
}

namespace anatest {

const double kLudbRate = 500;   // samples per second of the records

const char *const kLudbLeadFiles[12] = { "i", "ii", "iii", "avr", "avl", "avf",
                                         "v1", "v2", "v3", "v4", "v5", "v6" };

// The default chain as the filter library holds it after the acquisition
// screen's set-up: "hpass 0.3", "lpass 35" and "comb 50 0.6".
const qint16 kChainBaseline = 300, kChainMuscle = 35, kChainMains = 50;

// Group delay of that chain in samples: each stage is linear-phase with a
// delay of N - 1 (its moving averages' length) times its tap spacing:
// 1919 ("hpass 0.3", N = 1920) + 8 ("lpass 35", N = 9) + 940 ("comb 50 0.6",
// 47 periods of 20 samples). The library's nominal D (2889) is the status
// words' delay and 22 samples longer.
const int kChainDelay = 1919 + 8 + 940;

// Samples mirrored ahead of a record so that the chain has settled when the
// record starts (its longest memory is 2 x 1920 + 1920 + 18 samples).
const int kChainLeadIn = 6000;

enum class Feed { LiveChain, Unfiltered };

// The filter library set up as the acquisition screen sets it up. Its state
// is process-wide; this resets it.
inline void startDefaultChain()
{
    ZEL_ECG_FILTER_init();
    ZEL_ECG_FILTER_set_filter(ZEL_ECG_FILTER_KIND_TRAP, kChainMains);
    ZEL_ECG_FILTER_set_filter(ZEL_ECG_FILTER_KIND_HPASS, kChainBaseline);
    ZEL_ECG_FILTER_set_filter(ZEL_ECG_FILTER_KIND_LPASS, kChainMuscle);
}

// Rows of equal length through the default live chain, as an acquisition
// would have recorded them, with the chain's delay removed so that sample i
// lines up with sample i of the input. What came before and after the 10 s
// is unknown: the rows are mirrored at both ends (no step at the joins) to
// stand in for it. The library's state is process-wide; this resets it.
inline QVector<QVector<qint16>> throughLiveChain(const QVector<QVector<qint16>> &leads)
{
    startDefaultChain();
    for (qint16 l = 0; l < ZEL_ECG_FILTER_LEADS; ++l)
        ZEL_ECG_FILTER_clear_lead(l);

    QVector<QVector<qint16>> out;
    for (int l = 0; l < leads.size(); ++l) {
        const QVector<qint16> &x = leads[l];
        const int n = x.size();
        auto mirrored = [&x, n](int i) {   // x extended by reflection about its end samples
            while (i < 0 || i >= n)
                i = i < 0 ? -i : 2 * (n - 1) - i;
            return x[i];
        };
        QVector<qint16> y(n);
        for (int i = -kChainLeadIn; i < n + kChainDelay; ++i) {
            const qint32 v = ZEL_ECG_FILTER_process(mirrored(i), qint16(l));
            if (i - kChainDelay >= 0)
                y[i - kChainDelay] = qint16(qBound(-32768, v, 32767));
        }
        out << y;
    }
    return out;
}

// Rows of one recording played in a loop, as the device simulator plays it,
// through the default live chain from rest (kChainLeadIn samples of the loop
// first), `samples` long per lead, with the chain's delay removed: what an
// acquisition of the simulator records.
inline QVector<QVector<qint16>> loopedThroughLiveChain(const QVector<QVector<qint16>> &leads, int samples)
{
    startDefaultChain();
    QVector<QVector<qint16>> out;
    for (int l = 0; l < leads.size(); ++l) {
        ZEL_ECG_FILTER_clear_lead(qint16(l));
        const QVector<qint16> &x = leads[l];
        const int n = x.size();
        QVector<qint16> y(samples);
        for (int i = -kChainLeadIn; i < samples + kChainDelay; ++i) {
            const qint32 v = ZEL_ECG_FILTER_process(x[((i % n) + n) % n], qint16(l));
            if (i - kChainDelay >= 0)
                y[i - kChainDelay] = qint16(qBound(-32768, v, 32767));
        }
        out << y;
    }
    return out;
}

// The analysis of the 10 s of `leads` (12 rows) from sample `start` on, as
// a recording of them is analysed.
inline ecg_dia_t analyseWindow(const QVector<QVector<qint16>> &leads, int start)
{
    QVector<QVector<qint16>> w;
    for (const QVector<qint16> &lead : leads)
        w << lead.mid(start, ECG_ANA_SAMPLES);
    const QVector<qint16> f = frames12(w);
    ecg_dia_t dia;
    zel_ecg_analysis_data(f.constData(), f.size(), &dia);
    return dia;
}

// How a device sends a signal. A Zel series device sends every second
// sample in units of 3.125 uV, rounded to the nearest unit, and its driver
// fills in the sample between two frames as their truncated mean. `source`
// is anything with microvolts(lead, sample) (the device simulator's source
// signal).
enum class Device { Direct, ZelSeries };

template <class Source>
qint32 zelSeriesUnits(const Source &source, int lead, qint64 sample)
{
    return qint32(std::llround(source.microvolts(lead, sample) / 3.125));
}

template <class Source>
int sentMicrovolts(const Source &source, Device device, int lead, qint64 sample)
{
    if (device == Device::Direct)
        return source.microvolts(lead, sample);
    // A frame carries each odd sample; the even one is the driver's halfway
    // record between the frames before and after it (the first frame stands
    // in for the one before at the start).
    const qint32 next = zelSeriesUnits(source, lead, sample | 1);
    const qint32 units = sample % 2 ? next
                                    : (sample > 0 ? (zelSeriesUnits(source, lead, sample - 1) + next) / 2 : next);
    return qint32(units * 3.125);
}

// What an acquisition records of a device that sends leads I, II and V1-V6
// (sent(c, i): microvolts of sent lead c = 0..7 at sample i of its endless
// signal): `samples` of the 12 leads, the chain run on the signal for
// kChainLeadIn samples first, so that it has settled. The filters are linear
// but round each sample; III, aVR, aVL and aVF are therefore derived after
// them, as the device drivers derive them. The chain's delay is kept, as in
// a recording. The library's state is process-wide; this resets it.
template <class Sent>
QVector<QVector<qint16>> deviceRecording(Sent sent, int samples)
{
    startDefaultChain();
    const int sentLeads[8] = { 0, 1, 6, 7, 8, 9, 10, 11 };   // I, II, V1-V6
    QVector<QVector<qint16>> out(12, QVector<qint16>(samples));
    for (int c = 0; c < 8; ++c) {
        ZEL_ECG_FILTER_clear_lead(qint16(c));
        for (int i = -kChainLeadIn; i < samples; ++i) {
            const qint32 v = ZEL_ECG_FILTER_process(sent(c, i + kChainLeadIn), qint16(c));
            if (i >= 0)
                out[sentLeads[c]][i] = qint16(qBound(-32768, v, 32767));
        }
    }
    for (int i = 0; i < samples; ++i) {
        const qint32 l1 = out[0][i], l2 = out[1][i];
        out[2][i] = qint16(l2 - l1);
        out[3][i] = qint16(-((l1 + l2) / 2));
        out[4][i] = qint16(l1 - l2 / 2);
        out[5][i] = qint16(l2 - l1 / 2);
    }
    return out;
}

// The 12 leads of LUDB record 1..30 at 1000 Hz, fed as asked; read and
// filtered once per test run.
inline const QVector<QVector<qint16>> &ludbLeads(int record, Feed feed)
{
    static QHash<int, QVector<QVector<qint16>>> cache[2];
    QHash<int, QVector<QVector<qint16>>> &c = cache[feed == Feed::LiveChain];
    auto it = c.find(record);
    if (it != c.end())
        return *it;
    QVector<QVector<qint16>> leads;
    if (feed == Feed::LiveChain) {
        leads = throughLiveChain(ludbLeads(record, Feed::Unfiltered));
    } else {
        WfdbRecord rec;
        QString error;
        if (!rec.load(testDataPath(QStringLiteral("ludb/%1.hea").arg(record)), &error))
            qFatal("LUDB %d: %s", record, qPrintable(error));
        if (rec.rate != kLudbRate || rec.signalInfo.size() != 12)
            qFatal("LUDB %d: %g Hz, %d leads", record, rec.rate, int(rec.signalInfo.size()));
        for (int l = 0; l < 12; ++l) {
            if (rec.signalInfo[l].name.toLower() != QLatin1String(kLudbLeadFiles[l]))
                qFatal("LUDB %d: lead %d is %s", record, l, qPrintable(rec.signalInfo[l].name));
            // The raw values are microvolts (the header gains are per-lead normalisations).
            leads << leadAt1000(rec.samples[l], rec.rate);
        }
    }
    return *c.insert(record, leads);
}


// Annotation codes of the LUDB wave files: a wave's peak (N for QRS, p, t)
// stands between its onset "(" and offset ")" marks.
enum { CodeNormal = 1, CodeP = 24, CodeT = 27, CodeOn = 39, CodeOff = 40 };

struct Wave
{
    int on = -1, peak = -1, off = -1;   // at 1000 Hz; -1 when not annotated
};

// The waves of one type in one lead's annotation file: each peak with the
// onset and offset marks around it.
inline QVector<Wave> ludbWaves(const QVector<WfdbAnnotation> &ann, int peakCode)
{
    QVector<Wave> out;
    for (int i = 0; i < ann.size(); ++i) {
        if (ann[i].code != peakCode)
            continue;
        Wave w;
        w.peak = resampledIndex(ann[i].sample, kLudbRate, 1000);
        if (i > 0 && ann[i - 1].code == CodeOn)
            w.on = resampledIndex(ann[i - 1].sample, kLudbRate, 1000);
        if (i + 1 < ann.size() && ann[i + 1].code == CodeOff)
            w.off = resampledIndex(ann[i + 1].sample, kLudbRate, 1000);
        out << w;
    }
    return out;
}

// The waves of one type in lead `lead` (0..11) of LUDB record `record`; an
// annotation file that cannot be read is fatal (the records are part of
// the project).
inline QVector<Wave> ludbLeadWaves(int record, int lead, int peakCode)
{
    QVector<WfdbAnnotation> ann;
    QString error;
    if (!readWfdbAnnotations(testDataPath(QStringLiteral("ludb/%1.%2").arg(record).arg(kLudbLeadFiles[lead])), &ann,
                             &error))
        qFatal("%s", qPrintable(error));
    return ludbWaves(ann, peakCode);
}

// The annotated wave of a list that lies in (anchor + from, anchor + to), or null.
inline const Wave *waveNear(const QVector<Wave> &list, int anchor, int from, int to)
{
    for (const Wave &w : list)
        if (w.peak > anchor + from && w.peak < anchor + to)
            return &w;
    return nullptr;
}

inline double median(QVector<double> v)
{
    if (v.isEmpty())
        return qQNaN();
    std::sort(v.begin(), v.end());
    const int n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Differences of a method from the reference, ms: mean, SD, median, count.
struct Stats
{
    QVector<double> d;
    void add(double x)
    {
        if (!qIsNaN(x))
            d << x;
    }
    // Only where the reference is annotated.
    void add(int method, int reference)
    {
        if (reference >= 0)
            d << method - reference;
    }
    double mean() const { return d.isEmpty() ? 0 : std::accumulate(d.begin(), d.end(), 0.0) / d.size(); }
    double sd() const
    {
        if (d.size() < 2)
            return 0;
        const double m = mean();
        double s = 0;
        for (double x : d)
            s += (x - m) * (x - m);
        return std::sqrt(s / (d.size() - 1));
    }
    QString row(const char *name, const char *tolerance = "") const
    {
        return QStringLiteral("  %1 %2 %3 %4 %5  %6").arg(QLatin1String(name), -40)
            .arg(mean(), 7, 'f', 1).arg(sd(), 6, 'f', 1).arg(median(d), 7, 'f', 1).arg(d.size(), 5)
            .arg(QLatin1String(tolerance));
    }
};

} // namespace anatest

#endif // LUDBLEADS_H
