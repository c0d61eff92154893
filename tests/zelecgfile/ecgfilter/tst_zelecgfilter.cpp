// The live filter library: filter selection and delays, measured responses,
// long runs against a naive reference, and a real lead through the default chain.
#include <QtTest>
#include "veltrintest.h"

#include "zel_ecg_filter.h"
#include "zel_ecg_filter_taps.h"

#include "resample.h"
#include "stdoutcapture.h"
#include "testdata.h"
#include "wfdbrecord.h"

#include <cmath>
#include <vector>

namespace {

// Value of kind 1 that no filter has: the only way to switch stage 0 off.
const int kHighPassOff = -1;

// Reset the library, make the set_filter calls (kind, value pairs) and clear
// every lead. The library's chatter is swallowed.
void configure(const QVector<int> &calls)
{
    captureStdout([&] {
        ZEL_ECG_FILTER_init();
        for (int i = 0; i + 1 < calls.size(); i += 2)
            ZEL_ECG_FILTER_set_filter(qint16(calls[i]), qint16(calls[i + 1]));
        for (int lead = 0; lead < ZEL_ECG_FILTER_LEADS; ++lead)
            ZEL_ECG_FILTER_clear_lead(qint16(lead));
    });
}

// The three stages set to kind 1, 2 and 3 values (kHighPassOff: no high-pass).
void configure(int highPass, int lowPass, int mains)
{
    configure({ 1, highPass, 2, lowPass, 3, mains });
}

// Calls that leave one filter alone in its stage.
QVector<int> alone(int kind, int value)
{
    return { 1, kHighPassOff, 2, 0, 3, 0, kind, value };
}

QString stageName(int stage)
{
    const char *z = ZEL_ECG_FILTER_get_stage_name(stage);
    return z ? QString::fromLatin1(z) : QString();
}

// Gain in dB of the filter at f Hz (0: a constant), measured on lead 0 after
// `settle` samples over 2 s of a sine (or constant) of the given amplitude.
double measuredGainDb(double f, double amplitude, int settle)
{
    const int window = 2 * ZEL_ECG_FILTER_RATE;   // whole periods of every integer frequency
    auto input = [&](int n) {
        return f == 0 ? amplitude : amplitude * std::sin(2 * M_PI * f * n / ZEL_ECG_FILTER_RATE);
    };
    for (int n = 0; n < settle; ++n)
        ZEL_ECG_FILTER_process(qint32(std::lround(input(n))), 0);
    double sum = 0, s = 0, c = 0;
    std::vector<double> out(window);
    for (int i = 0; i < window; ++i) {
        out[i] = ZEL_ECG_FILTER_process(qint32(std::lround(input(settle + i))), 0);
        sum += out[i];
    }
    if (f == 0)
        return 20 * std::log10(std::max(std::fabs(sum / window), 1e-9) / amplitude);
    // Least-squares fit of a sine and a cosine at f over whole periods.
    const double mean = sum / window;
    for (int i = 0; i < window; ++i) {
        const double w = 2 * M_PI * f * (settle + i) / ZEL_ECG_FILTER_RATE;
        s += (out[i] - mean) * std::sin(w);
        c += (out[i] - mean) * std::cos(w);
    }
    const double fitted = 2.0 / window * std::hypot(s, c);
    return 20 * std::log10(std::max(fitted, 1e-9) / amplitude);
}

// ---- a naive reference: every filter written straight from its definition,
// over the complete history of its inputs and outputs.

struct RefFilter
{
    enum Kind { Off, Recursive, Fir, MovingMean, Resonator } kind = Off;
    std::vector<std::pair<int, double>> b, a;   // (lag, value); a starts at lag 0
    std::vector<double> taps;
    double scale = 1;
    int length = 0;                             // moving mean
    double c = 0;                               // resonator: 2 cos(2 pi f / 1000)

    // Input smoothed twice by N samples spaced P apart, subtracted from the
    // input delayed by (N-1)P.
    static RefFilter doubleAverageHighPass(int n, int p)
    {
        RefFilter r;
        r.kind = Recursive;
        const double n2 = double(n) * n;
        r.b = { { 0, -1 }, { (n - 1) * p, n2 }, { n * p, -(2 * n2 - 2) }, { (n + 1) * p, n2 }, { 2 * n * p, -1 } };
        r.a = { { 0, n2 }, { p, -2 * n2 }, { 2 * p, n2 } };
        return r;
    }
    static RefFilter doubleSumLowPass(int n, double k)
    {
        RefFilter r;
        r.kind = Recursive;
        r.b = { { 0, 1 }, { n, -2 }, { 2 * n, 1 } };
        r.a = { { 0, k }, { 1, -2 * k }, { 2, k } };
        return r;
    }
    static RefFilter notch50()
    {
        RefFilter r;
        r.kind = Recursive;
        r.b = { { 0, 0.9953097096346 }, { 1, -1.89319157016 }, { 2, 0.9953097096346 } };
        r.a = { { 0, 1 }, { 1, -1.89319157016 }, { 2, 0.9906194192693 } };
        return r;
    }
    static RefFilter fir(const double *taps, int n, double scale = 1)
    {
        RefFilter r;
        r.kind = Fir;
        r.taps.assign(taps, taps + n);
        r.scale = scale;
        return r;
    }
    static RefFilter movingMean(int length)
    {
        RefFilter r;
        r.kind = MovingMean;
        r.length = length;
        return r;
    }
    static RefFilter resonator(double f)
    {
        RefFilter r;
        r.kind = Resonator;
        r.c = 2 * std::cos(2 * M_PI * f / 1000);
        return r;
    }
};

// One stage of one lead of the reference.
struct RefStage
{
    RefFilter filter;
    std::vector<double> x, y, prefix{ 0 };   // prefix: sums of the inputs, for the moving mean
    double e1 = 0, e2 = 0;

    double past(const std::vector<double> &v, int k) const
    {
        return k < int(v.size()) ? v[v.size() - 1 - k] : 0.0;
    }

    double step(double v)
    {
        const RefFilter &f = filter;
        x.push_back(v);
        double out = 0;
        switch (f.kind) {
        case RefFilter::Off:
            return v;
        case RefFilter::Recursive: {
            double acc = 0;
            for (const auto &t : f.b)
                acc += t.second * past(x, t.first);
            for (size_t i = 1; i < f.a.size(); ++i)
                acc -= f.a[i].second * past(y, f.a[i].first - 1);   // y holds outputs before this one
            out = acc / f.a[0].second;
            break;
        }
        case RefFilter::Fir:
            for (size_t k = 0; k < f.taps.size(); ++k)
                out += f.taps[k] * past(x, int(k));
            break;
        case RefFilter::MovingMean: {
            prefix.push_back(prefix.back() + v);
            const size_t n = prefix.size() - 1;
            const size_t from = n >= size_t(f.length) ? n - f.length : 0;
            out = v - (prefix[n] - prefix[from]) / f.length;
            break;
        }
        case RefFilter::Resonator: {
            double e = f.c * e1 - e2;
            e += (v - e) - (past(x, 1) - e1) < 0 ? -0.02 : 0.02;
            out = v - e;
            e2 = e1;
            e1 = e;
            break;
        }
        }
        y.push_back(out);
        return out * f.scale;
    }
};

} // namespace

Q_DECLARE_METATYPE(RefFilter)

class TstZelEcgFilter : public QObject
{
    Q_OBJECT

private slots:
    void setFilter_data();
    void setFilter();
    void outOfRangeLead_data();
    void outOfRangeLead();
    void historiesKeptOrCleared_data();
    void historiesKeptOrCleared();
    void allStagesOff_data();
    void allStagesOff();
    void response_data();
    void response();
    void longRunMatchesReference_data();
    void longRunMatchesReference();
    void realLeadRPeaks_data();
    void realLeadRPeaks();
    void settleIsTheChainsMemory_data();
    void settleIsTheChainsMemory();
    void ageCountsFromTheLastClear();
};

void TstZelEcgFilter::setFilter_data()
{
    // Calls made after init (kind, value pairs); the last one's result, the
    // stages and D that follow, and a line the library prints for the last call.
    QTest::addColumn<QVector<int>>("calls");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("stages");
    QTest::addColumn<int>("delay");
    QTest::addColumn<QString>("message");

    const QString hp = "hpass 0.6", lp = "lpass 25", comb = "comb 50 0.6";
    QTest::newRow("init defaults") << QVector<int>{} << 0 << QStringList{ hp, lp, comb } << 1933 << QString();
    QTest::newRow("hp 0") << QVector<int>{ 1, 0 } << 0 << QStringList{ "hpass 0.01", lp, comb } << 973 << "ZEL_ECG_FILTER_set_filter:1,0";
    QTest::newRow("hp 10") << QVector<int>{ 1, 10 } << 0 << QStringList{ "hpass 0.01", lp, comb } << 973 << "do_set_hpass_filter clear buffer!";
    QTest::newRow("hp 50") << QVector<int>{ 1, 50 } << 0 << QStringList{ "hpass 0.05", lp, comb } << 973 << QString();
    QTest::newRow("hp 300") << QVector<int>{ 1, 300 } << 0 << QStringList{ "hpass 0.3", lp, comb } << 2893 << QString();
    QTest::newRow("hp 600") << QVector<int>{ 1, 600 } << 0 << QStringList{ hp, lp, comb } << 1933 << "current_filt_array done!, delay:1933";
    QTest::newRow("hp 5 unknown") << QVector<int>{ 1, 5 } << -1 << QStringList{ "", lp, comb } << 973 << "do_set_hpass_filter enter_default!";
    QTest::newRow("hp -600 unknown") << QVector<int>{ 1, -600 } << -1 << QStringList{ "", lp, comb } << 973 << QString();
    QTest::newRow("lp 0") << QVector<int>{ 2, 0 } << 0 << QStringList{ hp, "", comb } << 1920 << QString();
    const int lowPass[] = { 25, 35, 45, 75, 100, 150, 250, 350 };
    const int lowDelay[] = { 13, 9, 7, 4, 56, 56, 56, 56 };
    for (int i = 0; i < 8; ++i) {
        const QString name = QStringLiteral("lpass %1").arg(lowPass[i]);
        QTest::newRow(qPrintable("lp " + QString::number(lowPass[i]))) << QVector<int>{ 2, lowPass[i] } << 0
            << QStringList{ hp, name, comb } << 1920 + lowDelay[i] << QString();
    }
    QTest::newRow("lp 30 unknown") << QVector<int>{ 2, 30 } << -1 << QStringList{ hp, "", comb } << 1920 << "do_set_lpass_filter enter_default!";
    QTest::newRow("lp 32767 unknown") << QVector<int>{ 2, 32767 } << -1 << QStringList{ hp, "", comb } << 1920 << QString();
    QTest::newRow("cry mode") << QVector<int>{ 2, 1000 } << 0 << QStringList{ "hpass cry", "lpass cry", "trap cry" } << 917 << "set cry mode filter!";
    QTest::newRow("no cry mode") << QVector<int>{ 2, 1001 } << 0 << QStringList{ hp, lp, comb } << 1933 << "set no cry mode filter!";
    QTest::newRow("cry mode stays until each kind is set") << QVector<int>{ 2, 1000, 1, 300, 3, 50 } << 0
        << QStringList{ "hpass 0.3", "lpass cry", comb } << 1920 + 62 + 960 << QString();
    QTest::newRow("mains 0") << QVector<int>{ 3, 0 } << 0 << QStringList{ hp, lp, "" } << 973 << QString();
    QTest::newRow("mains 50") << QVector<int>{ 3, 50 } << 0 << QStringList{ hp, lp, comb } << 1933 << QString();
    QTest::newRow("mains 60") << QVector<int>{ 3, 60 } << 0 << QStringList{ hp, lp, "trap 60" } << 974 << QString();
    QTest::newRow("mains 55 unknown") << QVector<int>{ 3, 55 } << -1 << QStringList{ hp, lp, "" } << 973 << "do_set_trap_filter enter_default!";
    QTest::newRow("kind 0") << QVector<int>{ 0, 600 } << -1 << QStringList{ hp, lp, comb } << 1933 << "ZEL_ECG_FILTER_set_filter enter_default!";
    QTest::newRow("kind 4") << QVector<int>{ 4, 50 } << -1 << QStringList{ hp, lp, comb } << 1933 << "ZEL_ECG_FILTER_set_filter enter_default!";
    QTest::newRow("kind -1") << QVector<int>{ -1, 0 } << -1 << QStringList{ hp, lp, comb } << 1933 << QString();
    QTest::newRow("all off") << QVector<int>{ 1, 1, 2, 0, 3, 0 } << 0 << QStringList{ "", "", "" } << 0 << QString();
}

void TstZelEcgFilter::setFilter()
{
    QFETCH(QVector<int>, calls);
    QFETCH(int, result);
    QFETCH(QStringList, stages);
    QFETCH(int, delay);
    QFETCH(QString, message);

    int initRc = -2, rc = 0;
    const int last = calls.size() - 2;   // index of the last call's kind
    const QByteArray before = captureStdout([&] {
        initRc = ZEL_ECG_FILTER_init();
        for (int i = 0; i < last; i += 2)
            ZEL_ECG_FILTER_set_filter(qint16(calls[i]), qint16(calls[i + 1]));
    });
    const QByteArray printed = last < 0 ? before : captureStdout([&] {
        rc = ZEL_ECG_FILTER_set_filter(qint16(calls[last]), qint16(calls[last + 1]));
    });
    QCOMPARE(initRc, 0);
    QCOMPARE(rc, result);
    QCOMPARE((QStringList{ stageName(0), stageName(1), stageName(2) }), stages);
    QCOMPARE(ZEL_ECG_FILTER_get_delay(), delay);
    if (!message.isEmpty())
        QVERIFY2(printed.contains(message.toLatin1()), printed.constData());

    // The status words come back exactly D calls later, across the wrap of
    // the delay line; until then the line, cleared by init, gives 0.
    for (int i = 1; i <= 7000; ++i) {
        const int expected = i > delay ? i - delay : 0;
        const int got = ZEL_ECG_FILTER_delay_status(i);
        if (got != expected)
            QFAIL(qPrintable(QStringLiteral("call %1 gave %2, expected %3").arg(i).arg(got).arg(expected)));
    }
}

void TstZelEcgFilter::outOfRangeLead_data()
{
    QTest::addColumn<int>("lead");
    QTest::newRow("14") << 14;
    QTest::newRow("-1") << -1;
    QTest::newRow("-32768") << -32768;
    QTest::newRow("32767") << 32767;
}

void TstZelEcgFilter::outOfRangeLead()
{
    QFETCH(int, lead);
    // Leads 0 and 13 filtered with and without calls for the bad lead in
    // between: the calls are refused and touch no lead's history.
    qint32 processed = 0;
    int cleared = 0;
    QByteArray printed;
    auto run = [&](bool withBadLead) {
        configure(600, 25, 50);
        std::vector<qint32> out;
        for (int n = 0; n < 3000; ++n) {
            if (withBadLead && n == 1500) {
                processed = ZEL_ECG_FILTER_process(5000, qint16(lead));
                printed = captureStdout([&] { cleared = ZEL_ECG_FILTER_clear_lead(qint16(lead)); });
            }
            const qint32 v = qint32(1000 * std::sin(n * 0.05)) + n;
            out.push_back(ZEL_ECG_FILTER_process(v, 0));
            out.push_back(ZEL_ECG_FILTER_process(-v, 13));
        }
        return out;
    };
    const std::vector<qint32> plain = run(false);
    const std::vector<qint32> withBad = run(true);
    QCOMPARE(processed, -1);
    QCOMPARE(cleared, -1);
    QCOMPARE(printed, "lead_num out of range!:" + QByteArray::number(lead) + "\n");
    QVERIFY(plain == withBad);
}

void TstZelEcgFilter::historiesKeptOrCleared_data()
{
    // What happens between two stretches of a constant 1000 on leads 0 and 1
    // through "lpass 25" alone; a lead whose history was cleared starts again
    // from zero (its next output is 1000 / K, far below 1000).
    QTest::addColumn<int>("kind");    // set_filter kind, or 0 for clear_lead
    QTest::addColumn<int>("value");   // value, or the lead to clear
    QTest::addColumn<bool>("lead0Restarts");
    QTest::addColumn<bool>("lead1Restarts");
    QTest::newRow("same filter again") << 2 << 25 << false << false;
    QTest::newRow("no cry mode") << 2 << 1001 << false << false;
    QTest::newRow("another filter") << 2 << 35 << true << true;
    QTest::newRow("clear lead 1") << 0 << 1 << false << true;
}

void TstZelEcgFilter::historiesKeptOrCleared()
{
    QFETCH(int, kind);
    QFETCH(int, value);
    QFETCH(bool, lead0Restarts);
    QFETCH(bool, lead1Restarts);

    configure(kHighPassOff, 25, 0);
    for (int n = 0; n < 100; ++n) {
        ZEL_ECG_FILTER_process(1000, 0);
        ZEL_ECG_FILTER_process(1000, 1);
    }
    QCOMPARE(ZEL_ECG_FILTER_process(1000, 0), 1000);
    QCOMPARE(ZEL_ECG_FILTER_process(1000, 1), 1000);
    captureStdout([&] {
        if (kind == 0)
            ZEL_ECG_FILTER_clear_lead(qint16(value));
        else
            ZEL_ECG_FILTER_set_filter(qint16(kind), qint16(value));
    });
    const qint32 lead0 = ZEL_ECG_FILTER_process(1000, 0);
    const qint32 lead1 = ZEL_ECG_FILTER_process(1000, 1);
    QCOMPARE(lead0 < 100, lead0Restarts);
    QCOMPARE(lead1 < 100, lead1Restarts);
    if (!lead0Restarts)
        QCOMPARE(lead0, 1000);
}

void TstZelEcgFilter::allStagesOff_data()
{
    QTest::addColumn<qint32>("sample");
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
    QTest::newRow("123456") << 123456;
    QTest::newRow("int32 max") << std::numeric_limits<qint32>::max();
    QTest::newRow("int32 min") << std::numeric_limits<qint32>::min();
}

void TstZelEcgFilter::allStagesOff()
{
    QFETCH(qint32, sample);
    configure(kHighPassOff, 0, 0);
    QCOMPARE(ZEL_ECG_FILTER_get_delay(), 0);
    for (int n = 0; n < 3; ++n)
        QCOMPARE(ZEL_ECG_FILTER_process(sample, 7), sample);
}

void TstZelEcgFilter::response_data()
{
    // The filters that the calls select; their gain at f Hz (0: a constant)
    // must lie between minDb and maxDb.
    QTest::addColumn<QVector<int>>("calls");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("amplitude");
    QTest::addColumn<int>("settle");   // samples before the measurement
    QTest::addColumn<double>("minDb");
    QTest::addColumn<double>("maxDb");

    const double kNoLimit = -1000;
    const double big = 10000;   // 10 mV: leaves the output's truncation 80 dB below
    // Mains filters: 50 or 60 Hz (and the comb's harmonics and DC) 40 dB
    // down, 10 Hz (and the comb's 49 Hz) within 0.5 dB.
    const QVector<int> comb = alone(3, 50), trap60 = alone(3, 60);
    const QVector<int> trapCry = { 2, 1000, 1, kHighPassOff, 2, 0 };
    QTest::newRow("comb 50 at 50 Hz") << comb << 50.0 << big << 4000 << kNoLimit << -40.0;
    QTest::newRow("comb 50 at 150 Hz") << comb << 150.0 << big << 4000 << kNoLimit << -40.0;
    QTest::newRow("comb 50 at 0 Hz") << comb << 0.0 << big << 4000 << kNoLimit << -40.0;
    QTest::newRow("comb 50 at 10 Hz") << comb << 10.0 << big << 4000 << -0.5 << 0.5;
    QTest::newRow("comb 50 at 49 Hz") << comb << 49.0 << big << 4000 << -0.5 << 0.5;
    // The resonator tracks the interference in steps of 0.02 per sample:
    // 0.5 mV of 60 Hz is matched within about 15 s.
    QTest::newRow("trap 60 at 60 Hz") << trap60 << 60.0 << 500.0 << 30000 << kNoLimit << -40.0;
    QTest::newRow("trap 60 at 10 Hz") << trap60 << 10.0 << big << 4000 << -0.5 << 0.5;
    QTest::newRow("trap cry at 50 Hz") << trapCry << 50.0 << big << 5000 << kNoLimit << -40.0;
    QTest::newRow("trap cry at 10 Hz") << trapCry << 10.0 << big << 5000 << -0.5 << 0.5;
    // Baseline filters: a constant removed, 5 Hz passed.
    const int highPass[] = { 600, 300, 50, 10 };
    const int highSettle[] = { 4000, 8000, 6000, 26000 };
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = "hp " + QByteArray::number(highPass[i]);
        const QVector<int> calls = alone(1, highPass[i]);
        QTest::newRow(name + " at 0 Hz") << calls << 0.0 << big << highSettle[i] << kNoLimit << -60.0;
        QTest::newRow(name + " at 5 Hz") << calls << 5.0 << big << highSettle[i] << -0.5 << 0.5;
    }
    const QVector<int> hpCry = { 2, 1000, 2, 0, 3, 0 };
    QTest::newRow("hp cry at 0 Hz") << hpCry << 0.0 << big << 4000 << kNoLimit << -60.0;
    QTest::newRow("hp cry at 5 Hz") << hpCry << 5.0 << big << 4000 << -0.5 << 0.5;
    // Low-passes: a constant passes unchanged, 10 Hz passes, the cut-off is
    // about 3 dB down, and above it the moving sums cut by their
    // sinc-squared roll-off, the FIRs by 50 dB 40 Hz above the cut-off.
    const int lowPass[] = { 25, 35, 45, 75, 100, 150, 250, 350 };
    for (int lp : lowPass) {
        const QByteArray name = "lp " + QByteArray::number(lp);
        const QVector<int> calls = alone(2, lp);
        QTest::newRow(name + " at 0 Hz") << calls << 0.0 << big << 1000 << -0.01 << 0.01;
        QTest::newRow(name + " at 10 Hz") << calls << 10.0 << big << 1000 << -0.5 << 0.1;
        QTest::newRow(name + " at cut-off") << calls << double(lp) << big << 1000 << -3.5 << -2.4;
        if (lp >= 100)
            QTest::newRow(name + " 40 Hz above") << calls << double(lp + 40) << big << 1000 << kNoLimit << -50.0;
        else
            QTest::newRow(name + " at twice the cut-off") << calls << double(2 * lp) << big << 1000 << kNoLimit << -10.0;
    }
    const QVector<int> lpCry = { 2, 1000, 1, kHighPassOff, 3, 0 };
    QTest::newRow("lp cry at 0 Hz") << lpCry << 0.0 << big << 1000 << -0.01 << 0.01;
    QTest::newRow("lp cry at 10 Hz") << lpCry << 10.0 << big << 1000 << -0.5 << 0.1;
    QTest::newRow("lp cry at cut-off") << lpCry << 40.0 << big << 1000 << -3.5 << -2.5;
    QTest::newRow("lp cry 40 Hz above") << lpCry << 80.0 << big << 1000 << kNoLimit << -50.0;
}

void TstZelEcgFilter::response()
{
    QFETCH(QVector<int>, calls);
    QFETCH(double, f);
    QFETCH(double, amplitude);
    QFETCH(int, settle);
    QFETCH(double, minDb);
    QFETCH(double, maxDb);

    configure(calls);
    const double gain = measuredGainDb(f, amplitude, settle);
    QVERIFY2(gain >= minDb && gain <= maxDb, qPrintable(QStringLiteral("gain %1 dB").arg(gain, 0, 'f', 3)));
}

void TstZelEcgFilter::longRunMatchesReference_data()
{
    // Chains of every filter, each against the reference's three stages.
    QTest::addColumn<QVector<int>>("calls");
    QTest::addColumn<RefFilter>("stage0");
    QTest::addColumn<RefFilter>("stage1");
    QTest::addColumn<RefFilter>("stage2");
    QTest::addColumn<QVector<int>>("leads");

    const RefFilter none, comb = RefFilter::doubleAverageHighPass(48, 20);
    const QVector<int> leads = { 3, 11 };
    QTest::newRow("default") << QVector<int>{ 1, 600, 2, 25, 3, 50 } << RefFilter::doubleAverageHighPass(960, 1)
                             << RefFilter::doubleSumLowPass(13, 169) << comb << leads;
    QTest::newRow("hp 0.3, lp 35, comb") << QVector<int>{ 1, 300, 2, 35, 3, 50 }
        << RefFilter::doubleAverageHighPass(1920, 1) << RefFilter::doubleSumLowPass(9, 81) << comb << leads;
    QTest::newRow("hp 0.05, lp 45") << QVector<int>{ 1, 50, 2, 45, 3, 0 } << RefFilter::movingMean(4805)
                                    << RefFilter::doubleSumLowPass(7, 49) << none << leads;
    QTest::newRow("hp 0.01, lp 75, comb") << QVector<int>{ 1, 10, 2, 75, 3, 50 } << RefFilter::movingMean(24525)
                                          << RefFilter::doubleSumLowPass(4, 16) << comb << leads;
    // The resonator's estimates start at zero only once per process and are
    // never cleared: this row uses leads that no other test filters with it.
    QTest::newRow("hp 0.6, lp 100, trap 60") << QVector<int>{ 1, 600, 2, 100, 3, 60 }
        << RefFilter::doubleAverageHighPass(960, 1) << RefFilter::fir(zel_ecg_fir_lpass100, ZEL_ECG_FIR_TAPS)
        << RefFilter::resonator(60) << QVector<int>{ 5, 9 };
    QTest::newRow("hp 0.01, lp 150") << QVector<int>{ 1, 0, 2, 150, 3, 0 } << RefFilter::movingMean(24525)
                                     << RefFilter::fir(zel_ecg_fir_lpass150, ZEL_ECG_FIR_TAPS) << none << leads;
    QTest::newRow("lp 250, comb") << QVector<int>{ 1, kHighPassOff, 2, 250, 3, 50 } << none
                                  << RefFilter::fir(zel_ecg_fir_lpass250, ZEL_ECG_FIR_TAPS) << comb << leads;
    QTest::newRow("hp 0.3, lp 350") << QVector<int>{ 1, 300, 2, 350, 3, 0 } << RefFilter::doubleAverageHighPass(1920, 1)
                                    << RefFilter::fir(zel_ecg_fir_lpass350, ZEL_ECG_FIR_TAPS) << none << leads;
    QTest::newRow("cry mode") << QVector<int>{ 2, 1000 } << RefFilter::doubleAverageHighPass(854, 1)
                              << RefFilter::fir(zel_ecg_fir_lpasscry, ZEL_ECG_FIR_CRY_TAPS, -2.02321733634629)
                              << RefFilter::notch50() << leads;
}

void TstZelEcgFilter::longRunMatchesReference()
{
    QFETCH(QVector<int>, calls);
    QFETCH(RefFilter, stage0);
    QFETCH(RefFilter, stage1);
    QFETCH(RefFilter, stage2);
    QFETCH(QVector<int>, leads);

    // 60 s on two leads, interleaved as frames arrive: more than two block
    // moves of the longest input history (one per 24529 samples) and
    // hundreds of the shorter ones.
    const int samples = 60000;
    configure(calls);
    std::vector<RefStage> ref[2];
    for (auto &r : ref) {
        r.resize(3);
        r[0].filter = stage0;
        r[1].filter = stage1;
        r[2].filter = stage2;
    }
    quint32 random = 12345;
    for (int n = 0; n < samples; ++n) {
        for (int l = 0; l < 2; ++l) {
            // Baseline drift, a 7 Hz wave, 50 Hz interference and noise.
            random = random * 1664525u + 1013904223u;
            const double t = double(n) / ZEL_ECG_FILTER_RATE;
            const qint32 v = qint32(800 * std::sin(2 * M_PI * 0.3 * t + l) + 1500 * std::sin(2 * M_PI * 7 * t)
                                    + 300 * std::sin(2 * M_PI * 50 * t) + int(random >> 24) - 128);
            double r = v;
            for (RefStage &stage : ref[l])
                r = stage.step(r);
            const qint32 got = ZEL_ECG_FILTER_process(v, qint16(leads[l]));
            // The reference sums in its own order: a result within 1e-6 of
            // an integer may truncate to either side.
            const bool nearInteger = std::fabs(r - std::round(r)) < 1e-6;
            if (got != qint32(r) && !(nearInteger && std::abs(got - qint32(r)) <= 1))
                QFAIL(qPrintable(QStringLiteral("lead %1, sample %2: %3, reference %4")
                                     .arg(leads[l]).arg(n).arg(got).arg(r, 0, 'f', 6)));
        }
    }
}

void TstZelEcgFilter::realLeadRPeaks_data()
{
    // A chain, the waveform's group delay through it (N - 1 of the moving
    // averages and sums, (M - 1) P of the comb, (taps - 1) / 2 of the FIRs)
    // and the range every beat's R height must keep, as a part of the input's.
    QTest::addColumn<QVector<int>>("calls");
    QTest::addColumn<int>("groupDelay");
    QTest::addColumn<double>("minRatio");
    QTest::addColumn<double>("maxRatio");

    const int hp = 959, comb = 47 * 20;
    // The default muscle filter, 3 dB down at 25 Hz, flattens the narrow R
    // waves of this record to about four fifths of their height (measured:
    // 0.76 to 0.90, median 0.80); the diagnostic bandwidths keep them.
    QTest::newRow("default chain") << QVector<int>{ 1, 600, 2, 25, 3, 50 } << hp + 12 + comb << 0.72 << 0.93;
    QTest::newRow("baseline and mains only") << QVector<int>{ 1, 600, 2, 0, 3, 50 } << hp + comb << 0.95 << 1.05;
    QTest::newRow("lp 150") << QVector<int>{ 1, 600, 2, 150, 3, 50 } << hp + 56 + comb << 0.95 << 1.05;
    QTest::newRow("lp 100") << QVector<int>{ 1, 600, 2, 100, 3, 50 } << hp + 56 + comb << 0.95 << 1.05;
    QTest::newRow("lp 75") << QVector<int>{ 1, 600, 2, 75, 3, 50 } << hp + 3 + comb << 0.95 << 1.05;
}

void TstZelEcgFilter::realLeadRPeaks()
{
    QFETCH(QVector<int>, calls);
    QFETCH(int, groupDelay);
    QFETCH(double, minRatio);
    QFETCH(double, maxRatio);

    // MIT-BIH record 100, lead MLII, 5 minutes resampled from 360 to 1000
    // samples per second. Each annotated beat's R wave is measured from the
    // PR segment to its peak, in the input and, one group delay later, in
    // the output.
    static WfdbRecord record;
    static QVector<WfdbAnnotation> annotations;
    static QVector<int> in;
    if (in.isEmpty()) {
        QString error;
        QVERIFY2(record.load(testDataPath("mitdb/100.hea"), &error), qPrintable(error));
        QVERIFY2(readWfdbAnnotations(testDataPath("mitdb/100.atr"), &annotations, &error), qPrintable(error));
        const int signal = record.signalIndex("MLII");
        QVERIFY(signal >= 0);
        QVector<int> raw(record.sampleCount);
        for (int i = 0; i < record.sampleCount; ++i)
            raw[i] = record.microvolts(signal, i);
        in = resampleSignal(raw, record.rate, ZEL_ECG_FILTER_RATE);
        QVERIFY(!in.isEmpty());
    }

    configure(calls);
    QVector<int> out(in.size());
    for (int i = 0; i < in.size(); ++i)
        out[i] = ZEL_ECG_FILTER_process(in[i], 0);

    auto peakAt = [](const QVector<int> &v, int from, int to) {
        int best = from;
        for (int i = from; i <= to; ++i)
            if (v[i] > v[best])
                best = i;
        return best;
    };
    // Height of the peak above the mean of 60-100 ms before it (the PR segment).
    auto height = [](const QVector<int> &v, int peak) {
        double base = 0;
        for (int i = peak - 100; i < peak - 60; ++i)
            base += v[i];
        return v[peak] - base / 40;
    };
    std::vector<double> ratios;
    for (const WfdbAnnotation &a : annotations) {
        if (!a.isBeat())
            continue;
        const int r = resampledIndex(a.sample, record.rate, ZEL_ECG_FILTER_RATE);
        // Skip the settling of the chain (two lengths of its longest filter).
        if (r < 4000 || r + groupDelay + 100 >= out.size())
            continue;
        const int inPeak = peakAt(in, r - 50, r + 50);
        const int outPeak = peakAt(out, inPeak + groupDelay - 20, inPeak + groupDelay + 20);
        QVERIFY2(std::abs(outPeak - inPeak - groupDelay) <= 4,
                 qPrintable(QStringLiteral("beat at %1: peak moved by %2").arg(r).arg(outPeak - inPeak - groupDelay)));
        const double ratio = height(out, outPeak) / height(in, inPeak);
        QVERIFY2(ratio >= minRatio && ratio <= maxRatio,
                 qPrintable(QStringLiteral("beat at %1: R height %2 of the input").arg(r).arg(ratio, 0, 'f', 3)));
        ratios.push_back(ratio);
    }
    QVERIFY(ratios.size() > 300);   // 5 minutes at about 75 beats per minute
    std::sort(ratios.begin(), ratios.end());
    qDebug("%zu beats, R height %.3f to %.3f of the input, median %.3f", ratios.size(), ratios.front(),
           ratios.back(), ratios[ratios.size() / 2]);
}

void TstZelEcgFilter::settleIsTheChainsMemory_data()
{
    QTest::addColumn<int>("highPass");
    QTest::addColumn<int>("lowPass");
    QTest::addColumn<int>("mains");
    QTest::addColumn<int>("settle");
    QTest::newRow("acquisition default") << 300 << 35 << 50 << 3838 + 16 + 1880;
    QTest::newRow("library default") << 600 << 25 << 50 << 1918 + 24 + 1880;
    QTest::newRow("moving mean, FIR") << 50 << 150 << 0 << 4804 + 112;
    QTest::newRow("slowest high-pass alone") << 10 << 0 << 0 << 24524;
    QTest::newRow("low-pass alone") << kHighPassOff << 75 << 0 << 6;
    QTest::newRow("every stage off") << kHighPassOff << 0 << 0 << 0;
}

void TstZelEcgFilter::settleIsTheChainsMemory()
{
    QFETCH(int, highPass);
    QFETCH(int, lowPass);
    QFETCH(int, mains);
    QFETCH(int, settle);

    configure(highPass, lowPass, mains);
    QCOMPARE(ZEL_ECG_FILTER_get_settle(), settle);

    // Lead 0 has run for a long time on another signal (far off in level,
    // as an electrode's offset is); lead 1 is cleared, as an acquisition
    // starts. From the clear on both get the same signal. The cleared lead
    // is exact from sample `settle` on; before it the two differ, up to the
    // last few percent, where the old inputs meet the responses' thin
    // tails and vanish in the whole microvolts of the output.
    auto signal = [](int n) {
        return 20000 + qint32(3000 * std::sin(2 * M_PI * 1.3 * n / ZEL_ECG_FILTER_RATE));
    };
    for (int n = 0; n < 30000; ++n)
        ZEL_ECG_FILTER_process(-20000 + (n % 700 < 80 ? 2500 : 0), 0);
    int lastDiffering = -1;
    for (int n = 0; n < settle + 3000; ++n) {
        const qint32 v = signal(n);
        const qint32 running = ZEL_ECG_FILTER_process(v, 0);
        const qint32 cleared = ZEL_ECG_FILTER_process(v, 1);
        if (running != cleared)
            lastDiffering = n;
    }
    QVERIFY2(lastDiffering < settle && lastDiffering + 1 >= settle * 0.95,
             qPrintable(QStringLiteral("last differing sample %1 of %2").arg(lastDiffering).arg(settle)));
}

void TstZelEcgFilter::ageCountsFromTheLastClear()
{
    configure(300, 35, 50);
    QCOMPARE(ZEL_ECG_FILTER_get_age(0), 0);
    for (int n = 0; n < 100; ++n) {
        ZEL_ECG_FILTER_process(n, 0);
        ZEL_ECG_FILTER_process(n, 1);
    }
    QCOMPARE(ZEL_ECG_FILTER_get_age(0), 100);
    QCOMPARE(ZEL_ECG_FILTER_get_age(2), 0);   // never fed
    ZEL_ECG_FILTER_clear_lead(1);
    QCOMPARE(ZEL_ECG_FILTER_get_age(0), 100);
    QCOMPARE(ZEL_ECG_FILTER_get_age(1), 0);
    ZEL_ECG_FILTER_process(0, 1);
    QCOMPARE(ZEL_ECG_FILTER_get_age(1), 1);

    // The filter already selected keeps the histories, and the ages; another
    // one clears its stage on every lead; init starts every lead anew.
    captureStdout([] { ZEL_ECG_FILTER_set_filter(ZEL_ECG_FILTER_KIND_LPASS, 35); });
    QCOMPARE(ZEL_ECG_FILTER_get_age(0), 100);
    captureStdout([] { ZEL_ECG_FILTER_set_filter(ZEL_ECG_FILTER_KIND_LPASS, 45); });
    QCOMPARE(ZEL_ECG_FILTER_get_age(0), 0);
    QCOMPARE(ZEL_ECG_FILTER_get_settle(), 3838 + 12 + 1880);
    ZEL_ECG_FILTER_process(0, 0);
    captureStdout([] { ZEL_ECG_FILTER_init(); });
    QCOMPARE(ZEL_ECG_FILTER_get_age(0), 0);

    QCOMPARE(ZEL_ECG_FILTER_get_age(-1), -1);
    QCOMPARE(ZEL_ECG_FILTER_get_age(ZEL_ECG_FILTER_LEADS), -1);
}

VELTRIN_TEST_APPLESS_MAIN(TstZelEcgFilter)
#include "tst_zelecgfilter.moc"
