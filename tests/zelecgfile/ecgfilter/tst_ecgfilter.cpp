// EcgFilter: the start of an acquisition and the forwarding operations.
#include <QtTest>
#include "veltrintest.h"

#include "ecgfilter.h"
#include "zel_ecg_filter.h"

#include "stdoutcapture.h"

class TstEcgFilter : public QObject
{
    Q_OBJECT

private slots:
    void startAcquisition_data();
    void startAcquisition();
    void forwards();
    void unsettledSamples_data();
    void unsettledSamples();
};

void TstEcgFilter::startAcquisition_data()
{
    QTest::addColumn<int>("mains");
    QTest::addColumn<int>("baseline");
    QTest::addColumn<int>("myoelectric");
    QTest::addColumn<QStringList>("stages");   // "" for a stage that is off
    QTest::addColumn<int>("delay");

    QTest::newRow("defaults") << 50 << 600 << 25 << QStringList{ "hpass 0.6", "lpass 25", "comb 50 0.6" } << 1933;
    // A baseline value of 0 is the slowest high-pass, not none.
    QTest::newRow("all 0") << 0 << 0 << 0 << QStringList{ "hpass 0.01", "", "" } << 0;
    QTest::newRow("60 Hz mains") << 60 << 300 << 150 << QStringList{ "hpass 0.3", "lpass 150", "trap 60" } << 1920 + 56 + 1;
    // Unknown values switch their stage off; init itself still succeeds.
    QTest::newRow("unknown values") << 55 << 5 << 30 << QStringList{ "", "", "" } << 0;
    // The muscle value comes last, so crying mode overrides the other two.
    QTest::newRow("crying mode") << 60 << 300 << 1000 << QStringList{ "hpass cry", "lpass cry", "trap cry" } << 854 + 62 + 1;
}

void TstEcgFilter::startAcquisition()
{
    QFETCH(int, mains);
    QFETCH(int, baseline);
    QFETCH(int, myoelectric);
    QFETCH(QStringList, stages);
    QFETCH(int, delay);

    // Start from a different selection, as a second acquisition would.
    captureStdout([] { ZEL_ECG_FILTER_set_filter(ZEL_ECG_FILTER_KIND_LPASS, 350); });
    int rc = -2;
    captureStdout([&] { rc = EcgFilter::init(qint16(mains), qint16(baseline), qint16(myoelectric)); });
    QCOMPARE(rc, 0);
    QStringList names;
    for (int stage = 0; stage < ZEL_ECG_FILTER_STAGES; ++stage) {
        const char *z = ZEL_ECG_FILTER_get_stage_name(stage);
        names << (z ? QString::fromLatin1(z) : QString());
    }
    QCOMPARE(names, stages);
    // The status word pushed first comes back on call delay + 1.
    for (int i = 1; i <= delay; ++i)
        QCOMPARE(EcgFilter::delayStatus(i), 0);
    QCOMPARE(EcgFilter::delayStatus(delay + 1), 1);
}

void TstEcgFilter::forwards()
{
    QCOMPARE(EcgFilter::version(), QStringLiteral("v2.0"));
    captureStdout([] { EcgFilter::init(0, 5, 0); });   // every stage off
    QCOMPARE(EcgFilter::clearLead(13), 0);
    QCOMPARE(EcgFilter::filter(-4321, 13), -4321);
    QCOMPARE(EcgFilter::filter(-4321, 14), -1);
    int rc = 0;
    QCOMPARE(captureStdout([&] { rc = EcgFilter::clearLead(14); }), QByteArray("lead_num out of range!:14\n"));
    QCOMPARE(rc, -1);
    captureStdout([&] { rc = EcgFilter::setFilter(2, 100); });
    QCOMPARE(rc, 0);
    QCOMPARE(QByteArray(ZEL_ECG_FILTER_get_stage_name(1)), QByteArray("lpass 100"));
    captureStdout([&] { rc = EcgFilter::setFilter(2, 101); });
    QCOMPARE(rc, -1);
    QCOMPARE(ZEL_ECG_FILTER_get_stage_name(1), nullptr);
}

void TstEcgFilter::unsettledSamples_data()
{
    // Leads 0 and 1 are fed `fed` samples from the start of an acquisition;
    // lead 1 is cleared (an electrode back on) before sample `clearAt`
    // (-1: never). How many of the last `batch` samples are unsettled, over
    // the leads of `mask`. The default filters settle in 5734 samples.
    QTest::addColumn<int>("fed");
    QTest::addColumn<int>("clearAt");
    QTest::addColumn<int>("batch");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("unsettled");
    QTest::newRow("just started") << 40 << -1 << 40 << 0x3 << 40;
    QTest::newRow("settling within the batch") << 5734 + 20 << -1 << 40 << 0x3 << 20;
    QTest::newRow("settled") << 5734 + 40 << -1 << 40 << 0x3 << 0;
    QTest::newRow("a lead of the mask never fed") << 5734 + 40 << -1 << 40 << 0x23 << 0;
    QTest::newRow("lead cleared within the batch") << 10000 << 9980 << 40 << 0x3 << 40;
    QTest::newRow("lead cleared long before") << 20000 << 10000 << 40 << 0x3 << 0;
    QTest::newRow("other lead cleared") << 10000 << 9980 << 40 << 0x1 << 0;
    QTest::newRow("cleared after the last sample") << 10000 << 10000 << 40 << 0x3 << 0;
    QTest::newRow("no samples") << 40 << -1 << 0 << 0x3 << 0;
}

void TstEcgFilter::unsettledSamples()
{
    QFETCH(int, fed);
    QFETCH(int, clearAt);
    QFETCH(int, batch);
    QFETCH(int, mask);
    QFETCH(int, unsettled);

    captureStdout([] {
        for (qint16 lead = 0; lead < 14; ++lead)
            EcgFilter::clearLead(lead);
        EcgFilter::init(50, 300, 35);
    });
    QCOMPARE(EcgFilter::settleSamples(), 5734);
    for (int n = 0; n < fed; ++n) {
        if (n == clearAt)
            EcgFilter::clearLead(1);
        EcgFilter::filter(n % 1000, 0);
        EcgFilter::filter(n % 1000, 1);
    }
    if (clearAt == fed)
        EcgFilter::clearLead(1);
    QCOMPARE(EcgFilter::unsettledSamples(batch, quint32(mask)), unsettled);
}

VELTRIN_TEST_APPLESS_MAIN(TstEcgFilter)
#include "tst_ecgfilter.moc"
