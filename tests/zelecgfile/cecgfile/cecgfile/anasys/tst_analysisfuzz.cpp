// The whole analysis and each measurement routine on random and degenerate
// inputs. Run under the address and undefined-behaviour sanitizers (CI's
// second build), any read outside an input, a lead row or a table fails the
// run; the checks here hold for every input.
#include <QtTest>

#include "anasystest.h"
#include "anasys_lock.h"

extern "C" {
#include "rhythm_tests.h"
#include "wave_measure.h"
}

#include <QRandomGenerator>

#include <cmath>
#include <memory>

using namespace anatest;

namespace {

// Beats of random shape (P, QRS, T) at a random rate, with noise and drift,
// clipped to 16 bits; amp scales everything.
QVector<qint16> beatTrain(QRandomGenerator &rng, int n, double amp)
{
    QVector<double> v(n, 0);
    const int rr = rng.bounded(240, 2000);
    const double p = rng.bounded(300.0) - 100, r = rng.bounded(3000.0) - 1000,
                 s = -rng.bounded(1500.0), t = rng.bounded(800.0) - 300;
    const double drift = rng.bounded(400.0), noise = rng.bounded(60.0);
    auto bump = [&v, n](int at, double height, double width) {
        for (int i = qMax(0, at - int(4 * width)); i < qMin(n, at + int(4 * width)); ++i)
            v[i] += height * std::exp(-(i - at) * (i - at) / (2 * width * width));
    };
    for (int c = rng.bounded(0, rr); c < n + rr; c += rr + rng.bounded(-rr / 5, rr / 5 + 1)) {
        bump(c - 160, p, 15);
        bump(c, r, 8);
        bump(c + 25, s, 8);
        bump(c + 300, t, 40);
    }
    QVector<qint16> out(n);
    for (int i = 0; i < n; ++i) {
        const double x = amp * (v[i] + drift * std::sin(i / 1500.0) + noise * (rng.generateDouble() - 0.5));
        out[i] = qint16(qBound(-32768.0, x, 32767.0));
    }
    return out;
}

QVector<qint16> noise(QRandomGenerator &rng, int n)
{
    QVector<qint16> out(n);
    for (qint16 &x : out)
        x = qint16(rng.bounded(-32768, 32768));
    return out;
}

// Frames of 13 (or 7) values from per-lead rows of any common length.
QVector<qint16> frames(const QVector<QVector<qint16>> &leads, int perFrame)
{
    const int n = leads.first().size();
    QVector<qint16> f(n * perFrame, 0);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < perFrame - 1 && j < leads.size(); ++j)
            f[i * perFrame + j] = leads[j][i];
    return f;
}

// Properties every result has, whatever the input.
void checkResult(const ecg_dia_t &dia)
{
    for (int axis : { dia.p_axis, dia.t_axis, dia.qrs_axis })
        QVERIFY2(axis >= -180 && axis <= 180, qPrintable(QString::number(axis)));
    QVERIFY(dia.hr >= 0 && dia.hr <= 65535);
    QVERIFY(std::isfinite(dia.rv5) && std::isfinite(dia.sv1));
    if (dia.hr == 0)
        QCOMPARE(dia.statements[0], 103);   // no rhythm
    if (dia.qt == 0)
        QCOMPARE(dia.qtc, 0);
}

// What the lead row of the routine fuzz holds.
enum RowContent { BeatRow, FlatRow, RandomRow };

} // namespace

class TstAnalysisFuzz : public QObject
{
    Q_OBJECT

private slots:
    void wholeAnalysis_data();
    void wholeAnalysis();
    void randomRecordings();
    void routinesStayInsideTheRow_data();
    void routinesStayInsideTheRow();
    void rhythmTestsStayInsideTheirRows_data();
    void rhythmTestsStayInsideTheirRows();
};

void TstAnalysisFuzz::wholeAnalysis_data()
{
    QTest::addColumn<QVector<QVector<qint16>>>("leads");
    QTest::addColumn<bool>("flat");

    QRandomGenerator rng(11);
    const int n = ECG_ANA_SAMPLES;
    QTest::newRow("flat zero") << QVector<QVector<qint16>>(12, QVector<qint16>(n, 0)) << true;
    QTest::newRow("saturated high") << QVector<QVector<qint16>>(12, QVector<qint16>(n, 32767)) << true;
    QTest::newRow("saturated low") << QVector<QVector<qint16>>(12, QVector<qint16>(n, -32768)) << true;
    QVector<qint16> square(n);
    for (int i = 0; i < n; ++i)
        square[i] = (i / 300) % 2 ? 32767 : -32768;
    QTest::newRow("full-scale square wave") << QVector<QVector<qint16>>(12, square) << false;
    QVector<QVector<qint16>> clipped;
    for (int j = 0; j < 12; ++j)
        clipped << beatTrain(rng, n, 40);
    QTest::newRow("clipped beats") << clipped << false;
    QVector<QVector<qint16>> random;
    for (int j = 0; j < 12; ++j)
        random << noise(rng, n);
    QTest::newRow("random values") << random << false;
    QTest::newRow("one beat") << QVector<QVector<qint16>>(12, spikes(n, { 5000 })) << false;
    QTest::newRow("beats at both ends")
        << QVector<QVector<qint16>>(12, spikes(n, { 3, 160, 1000, 2000, 9990, 9999 }, 2000, 3)) << false;
    QTest::newRow("0.5 s") << QVector<QVector<qint16>>(12, spikes(500, { 100, 300 })) << false;
    QVector<QVector<qint16>> minute;
    for (int j = 0; j < 12; ++j)
        minute << beatTrain(rng, 60 * 1000, 1);
    QTest::newRow("60 s") << minute << false;
}

void TstAnalysisFuzz::wholeAnalysis()
{
    // Both entries, each on an input of exactly the caller's length (a heap
    // block, so reading past it is caught).
    QFETCH(QVector<QVector<qint16>>, leads);
    QFETCH(bool, flat);
    for (int perFrame : { ECG_ANA_FRAME_VALUES, ECG_ANA_FRAME_VALUES_6 }) {
        const QVector<qint16> f = frames(leads, perFrame);
        std::unique_ptr<qint16[]> input(new qint16[f.size()]);
        std::copy(f.begin(), f.end(), input.get());
        ecg_dia_t dia;
        if (perFrame == ECG_ANA_FRAME_VALUES)
            QCOMPARE(zel_ecg_analysis_data(input.get(), f.size(), &dia), 0);
        else
            QCOMPARE(zel_ecg_analysis_data_6_lead(input.get(), f.size(), &dia), 0);
        checkResult(dia);
        if (flat) {
            QCOMPARE(dia.hr, 0);
            QCOMPARE(dia.pr + dia.qrs + dia.qt + dia.qtc, 0);
            QCOMPARE(dia.p_axis | dia.t_axis | dia.qrs_axis, 0);
        }
    }
}

void TstAnalysisFuzz::randomRecordings()
{
    // Random rates, shapes, amplitudes and lengths through both entries.
    QRandomGenerator rng(2026);
    for (int round = 0; round < 40; ++round) {
        const int n = rng.bounded(1, 14000);
        const double amp = std::pow(10.0, rng.bounded(3.5) - 2);
        QVector<QVector<qint16>> leads;
        for (int j = 0; j < 12; ++j)
            leads << (rng.bounded(8) ? beatTrain(rng, n, amp) : QVector<qint16>(n, qint16(rng.bounded(-50, 50))));
        for (int perFrame : { ECG_ANA_FRAME_VALUES, ECG_ANA_FRAME_VALUES_6 }) {
            const QVector<qint16> f = frames(leads, perFrame);
            const int words = f.size() - rng.bounded(0, 3);   // not always whole frames
            std::unique_ptr<qint16[]> input(new qint16[f.size()]);
            std::copy(f.begin(), f.end(), input.get());
            ecg_dia_t dia;
            if (perFrame == ECG_ANA_FRAME_VALUES)
                zel_ecg_analysis_data(input.get(), words, &dia);
            else
                zel_ecg_analysis_data_6_lead(input.get(), words, &dia);
            checkResult(dia);
        }
    }
}

void TstAnalysisFuzz::routinesStayInsideTheRow_data()
{
    QTest::addColumn<int>("content");
    QTest::addColumn<int>("rounds");
    QTest::newRow("beat train") << int(BeatRow) << 5000;
    QTest::newRow("flat zero") << int(FlatRow) << 5000;
    QTest::newRow("random values") << int(RandomRow) << 10000;
}

void TstAnalysisFuzz::routinesStayInsideTheRow()
{
    // Every routine with any position and rate on a row of exactly 10,000
    // samples on the heap: positions near the ends, wrapped below 0 or far
    // past the row must not read outside it, and every result keeps to the
    // range its contract gives, whatever the input.
    QFETCH(int, content);
    QFETCH(int, rounds);
    QRandomGenerator rng(7 + content);
    AnasysLocker locker;
    const int n = ECG_ANA_SAMPLES;
    std::unique_ptr<int32_t[]> row(new int32_t[n]);
    const QVector<qint16> beats = beatTrain(rng, n, 1);
    for (int i = 0; i < n; ++i)
        row[i] = content == BeatRow ? beats[i] : content == FlatRow ? 0 : rng.bounded(-32768, 32768);
    const int32_t *v = row.get();
    auto pos = [&rng]() {
        switch (rng.bounded(4)) {
        case 0: return uint16_t(rng.bounded(0, 200));
        case 1: return uint16_t(rng.bounded(9800, 10020));
        case 2: return uint16_t(rng.bounded(65300, 65536));
        default: return uint16_t(rng.bounded(0, 65536));
        }
    };
    for (int round = 0; round < rounds; ++round) {
        const uint16_t hr = uint16_t(rng.bounded(4) ? rng.bounded(1, 300) : rng.bounded(0, 65536));
        const uint16_t a = pos(), b = pos(), c = pos();
        const QByteArray at = QStringLiteral("a %1, b %2, c %3, hr %4").arg(a).arg(b).arg(c).arg(hr).toLatin1();
        const char *where = at.constData();
        const bool noRate = hr == 0;

        // Positions: ANA_NO_POINT exactly when the contract refuses, else
        // on the side of the given point that the wave lies on.
        const uint16_t qrsOnset = find_qrs_onset(v, n, a, hr);
        QVERIFY2(noRate ? qrsOnset == ANA_NO_POINT : qrsOnset <= a, where);
        const uint16_t pPeak = find_p_peak(v, n, a, hr);
        QVERIFY2(noRate ? pPeak == ANA_NO_POINT : pPeak <= a, where);
        const uint16_t pOnset = find_p_onset(v, n, a, hr, b);
        QVERIFY2(pOnset == ANA_NO_POINT ? noRate || a >= 10000 || a < 9000 / hr : pOnset <= a, where);
        const uint16_t qrsOffset = find_qrs_offset(v, n, a, b, hr);
        QVERIFY2(qrsOffset == ANA_NO_POINT ? noRate || a + 9000 / hr > 10000 : qrsOffset < n, where);
        const uint16_t tPeak = find_t_peak(v, n, a, hr);
        QVERIFY2(tPeak == ANA_NO_POINT || (tPeak < n && (tPeak == 0 || tPeak >= a)), where);
        QVERIFY2(!noRate || tPeak == ANA_NO_POINT, where);
        // The T end lies in the search window after the T wave at b, at
        // most 499 ms on; a window of at least 200 ms that passes the row
        // is refused.
        const uint16_t tOffset = find_t_offset(v, n, a, b, hr);
        QVERIFY2(tOffset == ANA_NO_POINT ? noRate || b > 10000 - 500 : tOffset >= b && tOffset <= b + 499, where);

        // Widths, ms: none is wider than the row (the Q wave's search goes
        // 60 ms past its trough); the S wave is never wider than the J point.
        const uint16_t qWidth = q_wave_width(v, n, a, b, c);
        QVERIFY2(qWidth < n + 60, where);
        QVERIFY2(c < n || qWidth == 0, where);
        const uint16_t rWidth = r_wave_width(v, n, a, hr, b, c);
        QVERIFY2(rWidth < n && (!noRate || rWidth == 0), where);
        const uint16_t sWidth = s_wave_width(v, n, a, hr, b);
        QVERIFY2(sWidth <= b && (!noRate || sWidth == 0), where);

        g_ana.hr = hr;
        g_ana.rr_average = uint16_t(rng.bounded(0, 3000));
        const int rhythm = v1_rhythm_test(v, a, n);
        QVERIFY2(rhythm == 0 || rhythm == 1, where);
        const int rPrime = v1_rprime_test(a, v, 12, n);
        QVERIFY2(noRate ? rPrime == 0 : rPrime == 0 || rPrime == 1, where);
    }
}

void TstAnalysisFuzz::rhythmTestsStayInsideTheirRows_data()
{
    QTest::addColumn<bool>("positiveRr");   // the RR table holds positive entries
    QTest::addColumn<bool>("beatsCounted"); // r_count is above 0
    QTest::newRow("random tables") << true << true;
    QTest::newRow("no positive RR interval") << false << true;
    QTest::newRow("no beat counted") << true << false;
}

void TstAnalysisFuzz::rhythmTestsStayInsideTheirRows()
{
    // The RR and PR tests with any counts on tables of exactly 50 entries:
    // each answers 0 or 1, and 0 where its contract has nothing to test.
    QFETCH(bool, positiveRr);
    QFETCH(bool, beatsCounted);
    QRandomGenerator rng(50);
    AnasysLocker locker;
    std::unique_ptr<int32_t[]> rr(new int32_t[ECG_ANA_BEATS]), pr(new int32_t[ECG_ANA_BEATS]);
    for (int round = 0; round < 5000; ++round) {
        for (int i = 0; i < ECG_ANA_BEATS; ++i) {
            rr[i] = !positiveRr ? -rng.bounded(0, 3000) : rng.bounded(3) ? rng.bounded(-100, 3000) : 0;
            pr[i] = rng.bounded(-70000, 70000);
        }
        g_ana.r_count = beatsCounted ? rng.bounded(1, 60) : rng.bounded(-2, 1);
        const uint8_t count = uint8_t(rng.bounded(0, 256));
        const QByteArray at = QStringLiteral("round %1, r_count %2, count %3").arg(round).arg(g_ana.r_count)
                                  .arg(count).toLatin1();
        const char *where = at.constData();

        const int irregular = get_arrhythmia(rr.get());
        QVERIFY2(beatsCounted ? irregular == 0 || irregular == 1 : irregular == 0, where);
        const int sinus = sinus_p_test(float(rng.generateDouble()), 0.f, 0, rr.get(), ECG_ANA_BEATS);
        QVERIFY2(beatsCounted ? sinus == 0 || sinus == 1 : sinus == 0, where);
        const int patternA = pr_pattern_test_a(pr.get(), rr.get(), count, 0, ECG_ANA_BEATS, ECG_ANA_BEATS);
        QVERIFY2(positiveRr ? patternA == 0 || patternA == 1 : patternA == 0, where);
        const int patternB = pr_pattern_test_b(pr.get(), rr.get(), count, 0, ECG_ANA_BEATS, ECG_ANA_BEATS);
        QVERIFY2(positiveRr ? patternB == 0 || patternB == 1 : patternB == 0, where);
    }
}

QObject *newTestAnalysisFuzz() { return new TstAnalysisFuzz; }

#include "tst_analysisfuzz.moc"
