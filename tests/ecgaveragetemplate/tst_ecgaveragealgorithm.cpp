#include "ecgaveragealgorithm.h"

#include "chosenrwaves.h"
#include "debugcapture.h"
#include "recordbuilder.h"
#include "wfdbrecord.h"

#include <QtTest>
#include <climits>
#include "veltrintest.h"

// The median-beat algorithm: the R-wave step and its rules on the detector's
// answer, the search helpers and the fallbacks, the beat averaging, and one
// run with the real detector on a real recording.
class TstEcgAverageAlgorithm : public QObject
{
    Q_OBJECT

private slots:
    void rWaveStep_data();
    void rWaveStep();
    void extremeIndex_data();
    void extremeIndex();
    void energyOnset_data();
    void energyOnset();
    void qrsOnsetFallback_data();
    void qrsOnsetFallback();
    void qrsOffsetWithoutSWave();
    void tSearchWindow_data();
    void tSearchWindow();
    void tFallbacks_data();
    void tFallbacks();
    void earlyPSearchPointFallsBack();
    void noHeartRateKeepsToTheLead();
    void averagedBeat_data();
    void averagedBeat();
    void averageBeatAt_data();
    void averageBeatAt();
    void realDetectorOnPtbExcerpt();

private:
    static QVector<qint16> flat(int n, qint16 value = 0) { return QVector<qint16>(n, value); }
};

// Six valid R waves are the fewest a lead may have; the detector's count of
// complexes does not make up for positions it could not place.
void TstEcgAverageAlgorithm::rWaveStep_data()
{
    QTest::addColumn<QVector<int>>("positions");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("succeed");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("line");

    const QVector<int> six = { 400, 1200, 2000, 2800, 3600, 4400 };
    QTest::newRow("five R waves") << six.mid(0, 5) << -1 << true << false
                                  << EcgAverageAlgorithm::tooFewText(5);
    QTest::newRow("six R waves") << six << -1 << true << true << QString();
    QTest::newRow("seven complexes, five placed") << (six.mid(0, 5) + QVector<int>{ 0, 0 }) << 7 << true << false
                                                  << EcgAverageAlgorithm::tooFewText(5);
    QTest::newRow("count below the array") << six << 4 << true << false << EcgAverageAlgorithm::tooFewText(4);
    QTest::newRow("position past the lead") << (six.mid(0, 5) + QVector<int>{ 99999 }) << -1 << true << false
                                            << EcgAverageAlgorithm::tooFewText(5);
    QTest::newRow("detector fails") << six << -1 << false << false << EcgAverageAlgorithm::detectorFailedText();
}

void TstEcgAverageAlgorithm::rWaveStep()
{
    QFETCH(QVector<int>, positions);
    QFETCH(int, count);
    QFETCH(bool, succeed);
    QFETCH(bool, ok);
    QFETCH(QString, line);

    ChosenRWaves source;
    source.positions = positions;
    source.count = count;
    source.succeed = succeed;
    source.rr = 800;
    DebugCapture capture;
    DebugCapture::clear();
    EcgAverageAlgorithm algorithm;
    QCOMPARE(algorithm.process(flat(5000), 1000), ok);
    QCOMPARE(source.calls, 1);
    if (!ok) {
        QCOMPARE(capture.linesWith(line).size(), 1);
        QCOMPARE(algorithm.result().qrsOn, 0);    // later steps did not run
        return;
    }
    const EcgAverageAlgorithm::Result &r = algorithm.result();
    QCOMPARE(r.rPosition, 1200);
    QCOMPARE(r.rr, 800);
    QCOMPARE(r.hr, 75);
    QCOMPARE(r.windowStart, 1200 - 320);
    QCOMPARE(r.windowEnd, 1200 + 480);
    EcgTemplatePos pos;
    algorithm.getTemplatePos(&pos);
    QCOMPARE(pos.start, r.windowStart);
    QCOMPARE(pos.end, r.windowEnd);
    QCOMPARE(pos.qrsOff, r.qrsOff);
    QCOMPARE(pos.tOff, r.tOff);
}

void TstEcgAverageAlgorithm::extremeIndex_data()
{
    QTest::addColumn<QVector<qint16>>("lead");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("maxIndex");
    QTest::addColumn<int>("minIndex");

    QTest::newRow("all negative") << QVector<qint16>{ -5, -3, -9, -1, -7 } << 1 << 4 << 1 << 2;
    QTest::newRow("all positive") << QVector<qint16>{ 5, 3, 9, 1, 7 } << 1 << 4 << 2 << 1;
    QTest::newRow("equal extremes: the last") << QVector<qint16>{ 4, -2, 4, -2, 0 } << 0 << 4 << 2 << 3;
    QTest::newRow("range backwards") << QVector<qint16>{ 1, 2, 3 } << 2 << 1 << 2 << 2;
    QTest::newRow("range past the end") << QVector<qint16>{ 1, -8, 6 } << 1 << 40 << 2 << 1;
    QTest::newRow("range before the start") << QVector<qint16>{ 7, -8, 6 } << -30 << 1 << 0 << 1;
}

void TstEcgAverageAlgorithm::extremeIndex()
{
    QFETCH(QVector<qint16>, lead);
    QFETCH(int, a);
    QFETCH(int, b);
    EcgAverageAlgorithm algorithm;
    algorithm.setLead(lead, 1000);
    QTEST(algorithm.maxIndex(a, b), "maxIndex");
    QTEST(algorithm.minIndex(a, b), "minIndex");
}

// A lead of 5050 samples or more takes the threshold from the energy of
// sample 0 (0.6 x 100^2 here), which a step at 3000 passes at its third
// sample; a shorter lead takes it from the energy peak of a spike at 4000,
// which nothing else reaches three times.
void TstEcgAverageAlgorithm::energyOnset_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("onset");

    QTest::newRow("10000 samples") << 10000 << 2999;
    QTest::newRow("5050 samples") << 5050 << 2999;
    QTest::newRow("5049 samples") << 5049 << 0;
    QTest::newRow("5000 samples") << 5000 << 0;
}

void TstEcgAverageAlgorithm::energyOnset()
{
    QFETCH(int, n);
    QVector<qint16> lead = flat(n);
    lead[0] = 400;      // slope 100, energy 10000
    for (int k = 3000; k < n; ++k)
        lead[k] = 1000;
    lead[4000] = 21000;
    EcgAverageAlgorithm algorithm;
    algorithm.setLead(lead, 1000);
    algorithm.mutableResult() = EcgAverageAlgorithm::Result();
    QVERIFY(algorithm.qrsShapeType() > 0);
    QTEST(algorithm.result().energyOnset, "onset");
}

// Only flag 101 set and nothing qualifying in its block: the onset falls
// back to R - 100, or below R 100 to 0 and then to R - RR(0.03).
void TstEcgAverageAlgorithm::qrsOnsetFallback_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("hr");
    QTest::addColumn<int>("onset");

    QTest::newRow("R 50 at 75/min") << 50 << 75 << 26;
    QTest::newRow("R 50 at 60/min") << 50 << 60 << 20;
    QTest::newRow("R 20 at 75/min") << 20 << 75 << 0;
    QTest::newRow("R 200 at 75/min") << 200 << 75 << 100;
}

void TstEcgAverageAlgorithm::qrsOnsetFallback()
{
    QFETCH(int, r);
    QFETCH(int, hr);
    EcgAverageAlgorithm algorithm;
    algorithm.setLead(flat(1000), 1000);
    algorithm.mutableResult() = EcgAverageAlgorithm::Result();
    algorithm.mutableResult().flag101 = 1;
    QTEST(algorithm.qrsOnset(r, hr), "onset");
}

// A beat of the negated lead with no S wave after its R (as LUDB 12 has):
// the fall after R ends at a trough 30 ms on, then the ST segment drifts
// below the baseline within 0.15 RR. The lowest sample of that window lies
// in the drift, already above the level before the QRS (its onset on the
// fall into the negated R); the QRS end is the trough that ends the fall
// after R, not the first sample after the drift's lowest one, 126 ms on.
void TstEcgAverageAlgorithm::qrsOffsetWithoutSWave()
{
    const QVector<QPoint> knots = { { 0, 20 }, { 960, 20 }, { 978, -240 }, { 1000, 160 }, { 1030, 5 },
                                    { 1045, 25 }, { 1120, -10 }, { 1150, -5 }, { 2000, -5 } };
    QVector<qint16> lead(2000);
    for (int k = 0; k + 1 < knots.size(); ++k) {
        const QPoint a = knots[k], b = knots[k + 1];
        for (int i = a.x(); i < b.x(); ++i)
            lead[i] = qint16(a.y() + (b.y() - a.y()) * (i - a.x()) / (b.x() - a.x()));
    }
    EcgAverageAlgorithm algorithm;
    algorithm.setLead(lead, 1000);
    algorithm.mutableResult() = EcgAverageAlgorithm::Result();
    algorithm.mutableResult().flag103 = 1;
    QCOMPARE(algorithm.firstTrough(1000, 1150), 1030);
    QCOMPARE(algorithm.qrsOffset(1000, 970, 60), 1030);
    // With an S wave below that level, its return to the level ends the QRS.
    for (int i = 1030; i < 1060; ++i)
        lead[i] = qint16(-300 + (i - 1030) * 15);
    algorithm.setLead(lead, 1000);
    const int end = algorithm.qrsOffset(1000, 970, 60);
    QVERIFY2(end > 1030 && end < 1060, qPrintable(QString::number(end)));
}

// Two equal peaks, 150 and 320 samples after the QRS offset: the window
// reaches the later one only at a slow rate, where RR(0.35) exceeds 150.
void TstEcgAverageAlgorithm::tSearchWindow_data()
{
    QTest::addColumn<int>("hr");
    QTest::addColumn<int>("search");

    QTest::newRow("75/min: to +320") << 75 << 300 + 320;
    QTest::newRow("150/min: to +150") << 150 << 300 + 150;
    QTest::newRow("no rate") << 0 << -1;
}

void TstEcgAverageAlgorithm::tSearchWindow()
{
    QFETCH(int, hr);
    QVector<qint16> lead = flat(2000);
    lead[300 + 150] = 1000;
    lead[300 + 320] = 1000;
    EcgAverageAlgorithm algorithm;
    algorithm.setLead(lead, 1000);
    QTEST(algorithm.tWaveSearch(300, hr), "search");
}

void TstEcgAverageAlgorithm::tFallbacks_data()
{
    QTest::addColumn<int>("t");
    QTest::addColumn<int>("onset");
    QTest::addColumn<int>("offset");

    QTest::newRow("T 500") << 500 << 500 - 76 << 500 + 76;
    QTest::newRow("T 77") << 77 << 1 << 77 + 76;
    QTest::newRow("T 76") << 76 << 0 << 76 + 76;
    QTest::newRow("T -1 (no rate)") << -1 << 0 << 75;
}

void TstEcgAverageAlgorithm::tFallbacks()
{
    QFETCH(int, t);
    EcgAverageAlgorithm algorithm;
    algorithm.setLead(flat(2000), 1000);
    algorithm.mutableResult() = EcgAverageAlgorithm::Result();
    QTEST(algorithm.tWaveOnset(t, 100), "onset");
    QTEST(algorithm.tWaveOffset(t, 100), "offset");
}

// R at 80 on a flat lead: the QRS onset lands at 50, the P search point at
// 0, which is 39 or less, so no P type is set and both P ends fall back.
void TstEcgAverageAlgorithm::earlyPSearchPointFallsBack()
{
    ChosenRWaves source;
    source.positions = { 10, 80, 1000, 2000, 3000, 4000 };
    source.rr = 900;                            // 66/min: RR(0.06) = 54.5
    QVector<qint16> lead = flat(5000);
    lead[60] = 40;                              // a P-like bump the type test would see
    EcgAverageAlgorithm algorithm;
    QVERIFY(algorithm.process(lead, 1000));
    const EcgAverageAlgorithm::Result &r = algorithm.result();
    QCOMPARE(r.hr, 66);
    QCOMPARE(r.qrsOn, 50);
    QVERIFY(r.pSearch <= 39);
    QCOMPARE(r.pPositive + r.pNegative + r.pBiphasic, 0);
    QCOMPARE(r.pOn, 0);
    QCOMPARE(r.pOff, r.pSearch + int(0.06 * 60000 / 66.0));
}

// An RR beyond a minute gives heart rate 0: the fractions of RR are
// infinite and must not reach an integer; the T wave takes its fallbacks.
void TstEcgAverageAlgorithm::noHeartRateKeepsToTheLead()
{
    ChosenRWaves source;
    source.positions = { 400, 1200, 2000, 2800, 3600, 4400 };
    source.rr = 70000;
    EcgAverageAlgorithm algorithm;
    QVector<qint16> lead = flat(5000);
    for (int r : source.positions)
        lead[r] = 1500;
    QVERIFY(algorithm.process(lead, 1000));
    const EcgAverageAlgorithm::Result &r = algorithm.result();
    QCOMPARE(r.hr, 0);
    QCOMPARE(r.tSearch, -1);
    QCOMPARE(r.tOn, 0);
    QCOMPARE(r.tOff, 75);
    QCOMPARE(r.tPositive + r.tNegative + r.tBiphasic, 0);
}

// Beat k of the strip holds the value 10 k in its window (and 999 between
// windows); RR 800 gives windows of 880 samples starting 352 before R.
void TstEcgAverageAlgorithm::averagedBeat_data()
{
    QTest::addColumn<QVector<int>>("positions");
    QTest::addColumn<int>("stripLength");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("beats");
    QTest::addColumn<int>("value");     // every sample of the mean

    // Beats 2..5 of six: (20 + 30 + 40 + 50) / 4.
    QTest::newRow("six beats") << QVector<int>{ 400, 1300, 2200, 3100, 4000, 4900 } << 6000 << true << 4 << 35;
    // The second beat starts before sample 0 and is left out: (30 + 40 + 50) / 3.
    QTest::newRow("edge beat left out") << QVector<int>{ 100, 300, 1300, 2200, 3100, 4000 } << 5000 << true << 3
                                        << 40;
    // Every inner window crosses an end of a short strip.
    QTest::newRow("no beat left") << QVector<int>{ 200, 340, 480, 620, 760, 900 } << 1000 << false << 0 << 0;
    QTest::newRow("five R waves") << QVector<int>{ 400, 1300, 2200, 3100, 4000 } << 6000 << false << 0 << 0;
}

void TstEcgAverageAlgorithm::averagedBeat()
{
    QFETCH(QVector<int>, positions);
    QFETCH(int, stripLength);
    QFETCH(bool, ok);

    ChosenRWaves source;
    source.positions = positions;
    source.rr = 800;
    QVector<qint16> strip = flat(stripLength, 999);
    for (int k = 0; k < positions.size(); ++k) {
        for (int i = positions[k] - 352; i < positions[k] - 352 + 880; ++i) {
            if (i >= 0 && i < stripLength)
                strip[i] = qint16(10 * (k + 1));
        }
    }
    DebugCapture capture;
    DebugCapture::clear();
    EcgAveragedBeat beat;
    QCOMPARE(EcgAverageAlgorithm::averageBeat(strip, &beat), ok);
    if (!ok) {
        QVERIFY(beat.samples.isEmpty());
        QCOMPARE(capture.linesWith(QStringLiteral("太少")).size(), 1);
        return;
    }
    QCOMPARE(beat.window, 880);
    QCOMPARE(beat.leadIn, 352);
    QTEST(beat.beats, "beats");
    QCOMPARE(beat.samples.size(), 880);
    QCOMPARE(beat.rPositions, positions);
    QFETCH(int, value);
    QCOMPARE(beat.samples.first(), qint16(value));
    QCOMPARE(beat.samples.last(), qint16(value));
    QCOMPARE(std::count(beat.samples.begin(), beat.samples.end(), qint16(value)), 880);
}

void TstEcgAverageAlgorithm::averageBeatAt_data()
{
    QTest::addColumn<QVector<int>>("positions");
    QTest::addColumn<int>("meanRr");
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("windowLength");
    QTest::addColumn<QVector<int>>("averaged"); // the R waves expected in the average
    // Mean RR 800: windows of 880 that start 352 before each R wave.
    QTest::newRow("six R waves, R[1] to R[4]") << QVector<int>{ 400, 1200, 2000, 2800, 3600, 4400 } << 800 << 5000 << 880
                                               << QVector<int>{ 1200, 2000, 2800, 3600 };
    QTest::newRow("window before the start left out") << QVector<int>{ 10, 300, 1200, 2000, 2800, 3600, 4400 } << 800
                                                      << 5000 << 880 << QVector<int>{ 1200, 2000, 2800, 3600 };
    QTest::newRow("window past the end left out") << QVector<int>{ 400, 1200, 2000, 2800, 3600, 4400, 4990 } << 800
                                                  << 4700 << 880 << QVector<int>{ 1200, 2000, 2800, 3600 };
    QTest::newRow("window ending on the last sample") << QVector<int>{ 400, 1200, 2000, 2800, 3600, 4400 } << 800
                                                      << 3600 - 352 + 880 << 880
                                                      << QVector<int>{ 1200, 2000, 2800, 3600 };
    QTest::newRow("window starting on the first sample") << QVector<int>{ 0, 352, 1200, 2000, 2800, 4400 } << 800
                                                         << 5000 << 880 << QVector<int>{ 352, 1200, 2000, 2800 };
    QTest::newRow("no window fits") << QVector<int>{ 0, 100, 200, 300, 400, 500 } << 800 << 600 << 880 << QVector<int>{};
    QTest::newRow("five R waves") << QVector<int>{ 400, 1200, 2000, 2800, 3600 } << 800 << 5000 << 880 << QVector<int>{};
    QTest::newRow("mean RR 9") << QVector<int>{ 20, 30, 40, 50, 60, 70 } << 9 << 100 << 9
                               << QVector<int>{ 30, 40, 50, 60 };
}

// The representative beat: which windows take part, their length and offset,
// and the truncating division by the windows used.
void TstEcgAverageAlgorithm::averageBeatAt()
{
    QFETCH(QVector<int>, positions);
    QFETCH(int, meanRr);
    QFETCH(int, samples);
    QFETCH(int, windowLength);
    QFETCH(QVector<int>, averaged);
    // Each sample holds a value that tells its position, negative for odd
    // positions, so that a wrong offset or window shows and the average
    // truncates toward zero.
    QVector<qint16> x(samples);
    for (int i = 0; i < samples; ++i)
        x[i] = qint16((i % 2 ? -1 : 1) * (i % 7919));
    EcgAveragedBeat averagedBeat;
    const bool ok = EcgAverageAlgorithm::averageBeatAt(x.constData(), x.size(), positions, meanRr, &averagedBeat);
    const QVector<qint16> &beat = averagedBeat.samples;
    QCOMPARE(ok, !averaged.isEmpty());
    QCOMPARE(averagedBeat.beats, averaged.size());
    if (!ok) {
        QVERIFY(beat.isEmpty());
        return;
    }
    QCOMPARE(beat.size(), windowLength);
    const int offset = 2 * windowLength / 5;
    for (int i = 0; i < windowLength; ++i) {
        long sum = 0;
        for (int r : averaged)
            sum += x[r - offset + i];
        QCOMPARE(int(beat[i]), int(sum / averaged.size()));
    }
}

// The real detector on lead II of the PTB excerpt, negated as the template
// window hands it in. The run must succeed and agree with the detection on
// the recorded sign (the beats the window averages): the same rhythm, the R
// wave on one of its beats, the QRS around it. Where the P and T searches
// land on a whole 10 s lead is printed for review, not held to a figure.
void TstEcgAverageAlgorithm::realDetectorOnPtbExcerpt()
{
    const WfdbRecord &record = RecordBuilder::ptbExcerpt();
    const int lead = record.signalIndex(QStringLiteral("ii"));
    QVERIFY(lead >= 0);
    QVector<qint16> recorded(record.sampleCount), negated(record.sampleCount);
    for (int i = 0; i < record.sampleCount; ++i) {
        recorded[i] = qint16(record.microvolts(lead, i));
        negated[i] = qint16(-recorded[i]);
    }
    EcgAveragedBeat beat;
    QVERIFY(EcgAverageAlgorithm::averageBeat(recorded, &beat));

    EcgAverageAlgorithm algorithm;
    QVERIFY(algorithm.process(negated, 1000));
    const EcgAverageAlgorithm::Result &r = algorithm.result();
    qInfo("PTB s0010_re lead II: R %d RR %d hr %d P %d (%d-%d) QRS %d-%d T %d (%d-%d)", r.rPosition, r.rr, r.hr,
          r.pSearch, r.pOn, r.pOff, r.qrsOn, r.qrsOff, r.tSearch, r.tOn, r.tOff);
    QCOMPARE(r.hr, 60000 / r.rr);
    QVERIFY(r.hr >= 60 && r.hr <= 100);
    const int recordedRr = beat.window * 10 / 11;
    QVERIFY2(std::abs(r.rr - recordedRr) < 30, qPrintable(QString::number(recordedRr)));
    int nearest = INT_MAX;
    for (int p : beat.rPositions)
        nearest = std::min(nearest, std::abs(p - r.rPosition));
    QVERIFY(nearest < 100);
    QVERIFY(r.qrsOn < r.rPosition && r.rPosition <= r.qrsOff);
    QVERIFY(r.qrsOff - r.qrsOn >= 20 && r.qrsOff - r.qrsOn <= 200);
    QVERIFY(r.tOff > r.qrsOff);
}

VELTRIN_TEST_GUILESS_MAIN(TstEcgAverageAlgorithm)

#include "tst_ecgaveragealgorithm.moc"
