#include "ecgfilter.h"
#include "ecgleadoffdebounce.h"
#include "zel_ecg_filter.h"

#include <QtTest>
#include "veltrintest.h"

// The debounce drives the process-wide filter library: every test starts it
// afresh.
class TstEcgLeadOffDebounce : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void statusWord_data();
    void statusWord();
    void paceMarkTravelsWithTheFilterDelay();
    void changingStatusNeverSettles();
    void steadyStatusSettlesOnThe31stRecord();
    void returningElectrodeClearsFlagsAndResetsChannels();
    void twelveLeadDeviceIgnoresExtraChestBits();
};

void TstEcgLeadOffDebounce::init()
{
    EcgFilter::init(50, 600, 25);
    for (int c = 0; c < 14; ++c)
        EcgFilter::clearLead(qint16(c));
}

void TstEcgLeadOffDebounce::statusWord_data()
{
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("word");

    QTest::newRow("nothing off") << 0 << 0;
    QTest::newRow("V1 and V6 off") << ((1 << 2) | (1 << 7)) << ((1 << 2) | (1 << 7));
    QTest::newRow("all off bit 16 sets arm and leg") << 65536 << 3;
    QTest::newRow("all off bit 17 sets arm and leg") << (1 << 17) << 3;
    QTest::newRow("bits above 13 are not copied") << ((1 << 14) | (1 << 15) | 0x3FFF) << 0x3FFF;
    QTest::newRow("negative 24-bit status") << -1 << (0x3FFF | 3);
}

void TstEcgLeadOffDebounce::statusWord()
{
    QFETCH(int, s);
    QFETCH(int, word);
    EcgLeadOffDebounce debounce(18);
    const quint16 result = debounce.statusWord(s);
    // Bit 14 comes from a status pushed a filter delay ago (none yet), bit 15 never.
    QCOMPARE(int(result), word);
}

void TstEcgLeadOffDebounce::paceMarkTravelsWithTheFilterDelay()
{
    const int delay = ZEL_ECG_FILTER_get_delay();
    QVERIFY(delay > 0);
    EcgLeadOffDebounce debounce(12);
    QVERIFY(!(debounce.statusWord(EcgLeadOffDebounce::kPaceBit) & EcgSamplePoint::PaceMark));
    int markedAt = -1;
    for (int i = 1; i <= delay + 5; ++i) {
        if (debounce.statusWord(0) & EcgSamplePoint::PaceMark) {
            QCOMPARE(markedAt, -1);
            markedAt = i;
        }
    }
    QCOMPARE(markedAt, delay);
}

void TstEcgLeadOffDebounce::changingStatusNeverSettles()
{
    EcgLeadOffDebounce debounce(18);
    for (int i = 0; i < 200; ++i)
        debounce.update(i % 2);
    QCOMPARE(debounce.leadStatus(), -1);
    for (int lead = 0; lead < EcgSamplePoint::LeadCount; ++lead)
        QVERIFY(!debounce.isLeadOff(lead));
}

void TstEcgLeadOffDebounce::steadyStatusSettlesOnThe31stRecord()
{
    EcgLeadOffDebounce debounce(18);
    debounce.update(1);            // differs from the initial 0: the run starts
    for (int i = 0; i < 29; ++i)
        debounce.update(1);
    QCOMPARE(debounce.leadStatus(), -1);   // 30 records: not yet
    debounce.update(1);
    QCOMPARE(debounce.leadStatus(), 1);    // the 31st settles

    // Left arm off: every lead but II is zeroed.
    EcgSamplePoint p;
    for (int lead = 0; lead < EcgSamplePoint::ValueCount; ++lead)
        p.value[lead] = 100;
    debounce.zeroOffLeads(&p);
    for (int lead = 0; lead < EcgSamplePoint::LeadCount; ++lead)
        QCOMPARE(int(p.value[lead]), lead == EcgSamplePoint::II ? 100 : 0);
    QCOMPARE(int(p.value[EcgSamplePoint::Status]), 100);

    // A long steady run settles once and keeps counting without overflow.
    for (int i = 0; i < 1000; ++i)
        debounce.update(1);
    QCOMPARE(debounce.leadStatus(), 1);
}

void TstEcgLeadOffDebounce::returningElectrodeClearsFlagsAndResetsChannels()
{
    EcgLeadOffDebounce debounce(18);
    for (int i = 0; i < 31; ++i)
        debounce.update(1);
    QCOMPARE(debounce.leadStatus(), 1);

    // Give every channel the same history, far from zero.
    for (int n = 0; n < 3000; ++n) {   // longer than the filters' delay
        for (int c = 0; c < 14; ++c)
            EcgFilter::filter(5000, qint16(c));
    }
    for (int i = 0; i < 31; ++i)
        debounce.update(0);
    QCOMPARE(debounce.leadStatus(), 0);
    for (int lead = 0; lead < EcgSamplePoint::LeadCount; ++lead)
        QVERIFY2(!debounce.isLeadOff(lead), qPrintable(QString::number(lead)));

    // Channels 0 and 2..13 start again from an empty history; channel 1 (II,
    // whose electrode never left) keeps its own: the same next input gives
    // a different output there.
    const int reset0 = EcgFilter::filter(5000, 0);
    const int kept1 = EcgFilter::filter(5000, 1);
    QVERIFY(reset0 != kept1);
    for (int c = 2; c < 14; ++c)
        QCOMPARE(EcgFilter::filter(5000, qint16(c)), reset0);
}

void TstEcgLeadOffDebounce::twelveLeadDeviceIgnoresExtraChestBits()
{
    EcgLeadOffDebounce debounce(12);
    const int s = (1 << 2) | (1 << 8);   // V1 and V7 off
    for (int i = 0; i < 31; ++i)
        debounce.update(s);
    QVERIFY(debounce.isLeadOff(EcgSamplePoint::V1));
    QVERIFY(!debounce.isLeadOff(EcgSamplePoint::V7));
    QVERIFY(!debounce.isLeadOff(EcgSamplePoint::I));
}

VELTRIN_TEST_APPLESS_MAIN(TstEcgLeadOffDebounce)
#include "tst_ecgleadoffdebounce.moc"
