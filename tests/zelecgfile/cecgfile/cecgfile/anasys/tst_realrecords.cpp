// The detectors on real recordings: PTB excerpts at the system's own rate
// and MIT-BIH records 100 and 105 resampled to 1000 Hz, against reference
// beats. The figures are measurements of the algorithm as it is built; the
// checks below only guard them against regressions.
#include <QtTest>

#include "anasystest.h"
#include "resample.h"
#include "testdata.h"
#include "wfdbrecord.h"
#include "mitscore.h"

extern "C" {
#include "realtime_hr.h"
}

#include <algorithm>
#include <cmath>

using namespace anatest;

namespace {

const int kEdge = 250;          // ms at each end of a PTB record left out of comparisons

QVector<int> within(const QVector<int> &v, int from, int to, int shift = 0)
{
    QVector<int> out;
    for (int x : v)
        if (x >= from && x < to)
            out << x + shift;
    return out;
}

QVector<int> rwave(const QVector<qint16> &lead)
{
    int *pos = nullptr, count = 0, mean = 0;
    QVector<int> out;
    if (get_rwave_position(lead.constData(), lead.size(), &pos, nullptr, &count, &mean)) {
        for (int i = 0; i < count && pos[i]; ++i)
            out << pos[i];
        free(pos);
    }
    return out;
}


QVector<qint16> leadMicrovolts(const WfdbRecord &rec, int signal)
{
    QVector<qint16> out(rec.sampleCount);
    for (int i = 0; i < rec.sampleCount; ++i)
        out[i] = qint16(rec.microvolts(signal, i));
    return out;
}

// Reference R positions of a PTB record from an independent method on
// independent leads: the spatial magnitude of the Frank X, Y and Z leads
// (each less its 300 ms centred moving mean), and in it every sample that is
// the largest within +-250 ms and above 40 % of the record's largest value.
// At the ends of a record the method sees only part of a beat (the tail of
// one just before sample 0 looks like a peak there), so comparisons with it
// leave out the first and last kEdge samples, of detections and reference alike.
QVector<int> frankReference(const WfdbRecord &rec)
{
    const int n = rec.sampleCount;
    QVector<double> mag(n, 0);
    for (const char *name : { "vx", "vy", "vz" }) {
        const int s = rec.signalIndex(QString::fromLatin1(name));
        QVector<double> prefix(n + 1, 0);
        for (int i = 0; i < n; ++i)
            prefix[i + 1] = prefix[i] + rec.microvolts(s, i);
        for (int i = 0; i < n; ++i) {
            const int lo = qMax(0, i - 150), hi = qMin(n, i + 151);
            const double v = rec.microvolts(s, i) - (prefix[hi] - prefix[lo]) / (hi - lo);
            mag[i] += v * v;
        }
    }
    const double top = *std::max_element(mag.begin(), mag.end());
    QVector<int> peaks;
    for (int i = 0; i < n; ++i) {
        if (mag[i] < 0.16 * top)   // 40 % of the magnitude
            continue;
        bool largest = true;
        for (int k = qMax(0, i - 250); k <= qMin(n - 1, i + 250) && largest; ++k)
            largest = mag[k] < mag[i] || (mag[k] == mag[i] && k >= i);
        if (largest)
            peaks << i;
    }
    return peaks;
}

} // namespace

class TstRealRecords : public QObject
{
    Q_OBJECT

private slots:
    void wfdbFormats();
    void resamplerKeepsTiming();
    void ptbRwave_data();
    void ptbRwave();
    void ptbAnalysis();
    void mitRwave_data();
    void mitRwave();
    void streamingRate_data();
    void streamingRate();
};

void TstRealRecords::wfdbFormats()
{
    // Format 212: the first values of the header, and the 16-bit checksums
    // (sum of all samples) recomputed when the excerpt was cut.
    WfdbRecord rec;
    QString error;
    QVERIFY2(rec.load(testDataPath(QStringLiteral("mitdb/100.hea")), &error), qPrintable(error));
    QCOMPARE(rec.sampleCount, 108000);
    QCOMPARE(rec.rate, 360.0);
    QCOMPARE(rec.signalInfo[0].format, 212);
    const int checksum[2] = { -20101, -20894 };
    for (int s = 0; s < 2; ++s) {
        QCOMPARE(rec.samples[s][0], rec.signalInfo[s].firstValue);
        qint64 sum = 0;
        for (int v : rec.samples[s])
            sum += v;
        QCOMPARE(qint16(sum & 0xFFFF), qint16(checksum[s]));
    }
    QCOMPARE(rec.microvolts(0, 0), (995 - 1024) * 5);

    QVector<WfdbAnnotation> ann;
    QVERIFY2(readWfdbAnnotations(testDataPath(QStringLiteral("mitdb/100.atr")), &ann, &error),
             qPrintable(error));
    QCOMPARE(ann.size(), 372);
    QCOMPARE(ann.first().symbol(), QStringLiteral("+"));   // rhythm change
    QCOMPARE(ann.first().aux, QStringLiteral("(N"));
    QCOMPARE(std::count_if(ann.begin(), ann.end(), [](const WfdbAnnotation &a) { return a.isBeat(); }), 371);
    QCOMPARE(ann.last().sample, 107750);
    QVERIFY(!readWfdbAnnotations(testDataPath(QStringLiteral("mitdb/100.hea")), &ann));
}

void TstRealRecords::resamplerKeepsTiming()
{
    // A narrow pulse at 1 s stays at 1 s.
    QVector<int> in(720, 0);
    for (int d = -3; d <= 3; ++d)
        in[360 + d] = int(1000 * std::exp(-d * d / 4.0));
    const QVector<int> out = resampleSignal(in, 360, 1000);
    QVERIFY(std::abs(out.size() - 2000) <= 1);
    const int peak = int(std::max_element(out.begin(), out.end()) - out.begin());
    QVERIFY2(std::abs(peak - 1000) <= 1, qPrintable(QString::number(peak)));
}

void TstRealRecords::ptbRwave_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("minSensitivity");   // per cent, a floor below the measured figure
    QTest::addColumn<int>("minPredictivity");
    QTest::newRow("s0010_re") << "s0010_re" << 90 << 90;
    QTest::newRow("s0014lre") << "s0014lre" << 90 << 90;
    QTest::newRow("s0015lre") << "s0015lre" << 90 << 90;
}

void TstRealRecords::ptbRwave()
{
    QFETCH(QString, record);
    QFETCH(int, minSensitivity);
    QFETCH(int, minPredictivity);
    WfdbRecord rec;
    QVERIFY(rec.load(testDataPath(QStringLiteral("ptbdb/%1.hea").arg(record))));
    const QVector<int> reference = frankReference(rec);
    const QVector<int> found = rwave(leadMicrovolts(rec, rec.signalIndex(QStringLiteral("ii"))));
    const Score s = match(within(reference, kEdge, rec.sampleCount - kEdge),
                          within(found, kEdge, rec.sampleCount - kEdge));
    qInfo("PTB %s lead II: %d reference beats (Frank XYZ), %d detected, %d matched: "
          "Se %.1f %%, +P %.1f %%", qPrintable(record), s.reference, s.detected, s.matched,
          s.sensitivity(), s.predictivity());
    QVERIFY(s.reference >= 8);   // the reference itself is plausible (>= 48/min)
    QVERIFY(s.sensitivity() >= minSensitivity);
    QVERIFY(s.predictivity() >= minPredictivity);
}

void TstRealRecords::ptbAnalysis()
{
    // The 12-lead entry on a real record: the rate of the rhythm leads and
    // the R positions of lead II agree with the independent reference.
    WfdbRecord rec;
    QVERIFY(rec.load(testDataPath(QStringLiteral("ptbdb/s0010_re.hea"))));
    QVector<QVector<qint16>> leads;
    for (int j = 0; j < 12; ++j)
        leads << leadMicrovolts(rec, j);
    const QVector<qint16> f = frames12(leads);
    ecg_dia_t dia;
    zel_ecg_analysis_data(f.constData(), f.size(), &dia);
    const QVector<int> reference = frankReference(rec);
    double rr = 0;
    for (int i = 1; i < reference.size(); ++i)
        rr += reference[i] - reference[i - 1];
    rr /= reference.size() - 1;
    qInfo("PTB s0010_re 12-lead analysis: hr %d, rr %d, R count %d; reference mean RR %.0f ms (%.1f/min)",
          dia.hr, int(dia.rr), dia.r_count, rr, 60000 / rr);
    QVERIFY(std::abs(dia.hr - 60000 / rr) <= 5);
    const Score s = match(within(reference, kEdge, rec.sampleCount - kEdge),
                          within(rPeaks(dia, 1), kEdge, rec.sampleCount - kEdge));
    QCOMPARE(s.matched, s.detected);
    QCOMPARE(s.matched, s.reference);
}

void TstRealRecords::mitRwave_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("minSensitivity");
    QTest::addColumn<int>("minPredictivity");
    QTest::newRow("100") << "100" << 95 << 98;   // measured 98.1 % and 100 %
    QTest::newRow("105") << "105" << 95 << 98;   // measured 98.6 % and 100 %
}

void TstRealRecords::mitRwave()
{
    QFETCH(QString, record);
    QFETCH(int, minSensitivity);
    QFETCH(int, minPredictivity);
    const MitRecord m = loadMit(record);

    // As the system uses it: one call per 10 s record.
    Score windows;
    for (int from = 0; from + ECG_ANA_SAMPLES <= m.lead.size(); from += ECG_ANA_SAMPLES) {
        const QVector<int> found = rwave(m.lead.mid(from, ECG_ANA_SAMPLES));
        windows += match(within(m.beats, from, from + ECG_ANA_SAMPLES, -from), found);
    }
    // The whole five minutes in one call.
    const Score whole = match(m.beats, rwave(m.lead));
    qInfo("MIT-BIH %s MLII at 1000 Hz, 10 s windows: %d reference beats, %d detected, %d matched: "
          "Se %.1f %%, +P %.1f %%", qPrintable(record), windows.reference, windows.detected,
          windows.matched, windows.sensitivity(), windows.predictivity());
    qInfo("MIT-BIH %s MLII at 1000 Hz, one call on 5 min: %d reference beats, %d detected, %d matched: "
          "Se %.1f %%, +P %.1f %%", qPrintable(record), whole.reference, whole.detected,
          whole.matched, whole.sensitivity(), whole.predictivity());
    QVERIFY(windows.sensitivity() >= minSensitivity);
    QVERIFY(windows.predictivity() >= minPredictivity);
}

void TstRealRecords::streamingRate_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("minSecondsWithin5");   // per cent of the seconds compared
    QTest::newRow("100") << "100" << 90;   // measured 278 of 280
    QTest::newRow("105") << "105" << 80;   // measured 256 of 280
}

void TstRealRecords::streamingRate()
{
    // Lead II fed one sample at a time from the process-start state, as a
    // device driver does. Compared each second (after the first 20 s) with
    // the reference rate: 60,000 / the mean of the last four reference RR.
    QFETCH(QString, record);
    QFETCH(int, minSecondsWithin5);
    const MitRecord m = loadMit(record);
    rt_hr_reset_all();
    QVector<int> beatsFlagged;
    int seconds = 0, within5 = 0;
    double absError = 0;
    int ref = 0;   // reference beats up to now
    for (int i = 0; i < m.lead.size(); ++i) {
        int beat = 0;
        const int hr = zel_ecg_realtime_hr(m.lead[i], &beat);
        if (beat == 1)
            beatsFlagged << i;
        while (ref < m.beats.size() && m.beats[ref] <= i)
            ++ref;
        if (i % 1000 == 999 && i >= 20000 && ref >= 5) {
            const double refRate = 60000.0 * 4 / (m.beats[ref - 1] - m.beats[ref - 5]);
            ++seconds;
            absError += std::abs(hr - refRate);
            within5 += std::abs(hr - refRate) <= 5;
        }
    }
    const Score s = match(m.beats, beatsFlagged);
    qInfo("MIT-BIH %s streaming rate: mean |error| %.1f /min, within 5/min in %d of %d s; "
          "beat flags Se %.1f %%, +P %.1f %%", qPrintable(record), absError / seconds, within5,
          seconds, s.sensitivity(), s.predictivity());
    QVERIFY(seconds > 250);
    QVERIFY(100 * within5 >= minSecondsWithin5 * seconds);
    QVERIFY(s.sensitivity() >= 97 && s.predictivity() >= 97);   // measured >= 99 % each
}

QObject *newTestRealRecords() { return new TstRealRecords; }

#include "tst_realrecords.moc"
