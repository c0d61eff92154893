#include "ecgfilter.h"
#include "ecgsamplebuilder.h"
#include "ecgsourcesignal.h"
#include "testdata.h"

#include <QtTest>
#include "veltrintest.h"

#include <algorithm>

// The live heart rate that the simulators give the screen. A simulator loops
// its recording; where it cut a beat at the seam, each pass faked a short
// RR interval and a steady 82/min read 89-92 for seconds every ten. The loop
// runs on whole beats now: these tests hold the seam to a beat of the
// recording and both live rates (the core library's detector of the Zel
// series, the Zel box and the Wi-Fi box; EcgHR of the Orvo machine, the
// Brantal and the Bluetooth card) to the source's rate over several passes,
// lead II filtered as the drivers filter it (the screen's default filters).
namespace {

const char *const kRecord = "ptbdb/s0010_re.hea";
// Seconds fed: the learning of either detector and more than three seams.
const int kSeconds = 45;
// Coarse floor: once a rate is shown, it stays within this of the source's.
const int kTolerance = 4;

enum RateSource { CoreLibrary, Live };

} // namespace

class TstSimulatorHeartRate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void seamKeepsAWholeBeat();
    void liveRateFollowsTheSource_data();
    void liveRateFollowsTheSource();

private:
    EcgSourceSignal m_source;
    double m_sourceRate = 0;
};

void TstSimulatorHeartRate::initTestCase()
{
    QString error;
    QVERIFY2(m_source.load(testDataPath(kRecord), EcgSourceSignal::standardLeads(), &error), qPrintable(error));
    QVERIFY(m_source.beats().size() > 5);
    m_sourceRate = 60000.0 * m_source.beats().size() / m_source.sampleCount();
    QVERIFY2(m_sourceRate > 75 && m_sourceRate < 90, qPrintable(QString::number(m_sourceRate)));
}

// The interval across the seam is the recording's last one, in the range of
// the others (a cut beat would be far shorter), and the pass ends where it
// starts (no step for a detector to take for a QRS).
void TstSimulatorHeartRate::seamKeepsAWholeBeat()
{
    const QVector<int> &beats = m_source.beats();
    QVector<int> rr;
    for (int i = 1; i < beats.size(); ++i)
        rr << beats[i] - beats[i - 1];
    const int seam = beats.first() + m_source.sampleCount() - beats.last();
    const auto [shortest, longest] = std::minmax_element(rr.begin(), rr.end());
    QVERIFY2(seam >= *shortest * 9 / 10 && seam <= *longest * 11 / 10,
             qPrintable(QStringLiteral("seam %1 ms, RR %2..%3 ms").arg(seam).arg(*shortest).arg(*longest)));
    const qint64 pass = m_source.sampleCount();
    for (int lead = 0; lead < m_source.leadCount(); ++lead) {
        const int jump = qAbs(m_source.microvolts(lead, pass) - m_source.microvolts(lead, pass - 1));
        const int step = qAbs(m_source.microvolts(lead, 1) - m_source.microvolts(lead, 0));
        QVERIFY2(jump <= step + 20, qPrintable(QStringLiteral("lead %1: %2 uV at the seam").arg(lead).arg(jump)));
    }
}

void TstSimulatorHeartRate::liveRateFollowsTheSource_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("firstWithinMs");   // the detector's learning, then its window of beats
    QTest::newRow("core library: Zel series, Zel box, Wi-Fi box") << int(CoreLibrary) << 10000;
    QTest::newRow("EcgHR: Orvo machine, Brantal card, Bluetooth card") << int(Live) << 20000;
}

// "--" while the detector learns, then a rate within kTolerance of the
// source's at every sample, across every seam.
void TstSimulatorHeartRate::liveRateFollowsTheSource()
{
    QFETCH(int, source);
    QFETCH(int, firstWithinMs);

    EcgFilter::init(50, 300, 35);
    EcgFilter::clearLead(1);
    if (source == CoreLibrary)
        EcgSampleBuilder::restartHeartRate();
    else
        EcgSampleBuilder::initLiveHeartRate();
    qint64 firstAt = -1;
    int lowest = 1000;
    int highest = 0;
    QString off;
    for (qint64 n = 0; n < qint64(kSeconds) * 1000; ++n) {
        const qint16 leadII = EcgSampleBuilder::filtered(m_source.microvolts(1, n), 1);
        const int rate = source == CoreLibrary ? EcgSampleBuilder::realtimeHeartRate(leadII)
                                               : EcgSampleBuilder::liveHeartRate(leadII);
        if (firstAt < 0 && rate > 0)
            firstAt = n;
        if (firstAt < 0)
            continue;
        lowest = qMin(lowest, rate);
        highest = qMax(highest, rate);
        if (qAbs(rate - m_sourceRate) > kTolerance && off.size() < 200)
            off += QStringLiteral(" %1 at %2 ms").arg(rate).arg(n);
    }
    QVERIFY2(firstAt >= 0 && firstAt <= firstWithinMs, qPrintable(QString::number(firstAt)));
    QVERIFY2(off.isEmpty(), qPrintable(QStringLiteral("source %1/min, shown %2..%3:%4")
                                           .arg(m_sourceRate, 0, 'f', 1).arg(lowest).arg(highest).arg(off)));
}

VELTRIN_TEST_APPLESS_MAIN(TstSimulatorHeartRate)
#include "tst_simulatorheartrate.moc"
