#include "ecgsamplebuilder.h"
#include "ecghr.h"

#include <QtTest>
#include "veltrintest.h"

class TstEcgSampleBuilder : public QObject
{
    Q_OBJECT

private slots:
    void deriveLimbLeads_data();
    void deriveLimbLeads();
    void readValues_data();
    void readValues();
    void appendWritesLittleEndianRecord();
    void liveHeartRateHooks();
};

void TstEcgSampleBuilder::deriveLimbLeads_data()
{
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("ii");
    QTest::addColumn<QVector<int>>("derived");   // III, aVR, aVL, aVF

    QTest::newRow("divisions truncate toward zero") << 3 << -3 << QVector<int>{-6, 0, 4, -4};
    QTest::newRow("odd sum") << 1 << 2 << QVector<int>{1, -1, 0, 2};
    QTest::newRow("negative odd") << -5 << -2 << QVector<int>{3, 3, -4, 0};
    // III here is II minus I: 32767 - (-32768) = 65535, which wraps to -1 in 16 bits; the other
    // rows fit the same rule, e.g. -2 - (-5) = 3.
    QTest::newRow("16-bit wrap of III") << -32768 << 32767 << QVector<int>{-1, 0, 16385, -16385};
}

void TstEcgSampleBuilder::deriveLimbLeads()
{
    QFETCH(int, i);
    QFETCH(int, ii);
    QFETCH(QVector<int>, derived);
    EcgSamplePoint p;
    p.value[EcgSamplePoint::I] = qint16(i);
    p.value[EcgSamplePoint::II] = qint16(ii);
    EcgSampleBuilder::deriveLimbLeads(&p);
    QCOMPARE(int(p.value[EcgSamplePoint::III]), derived[0]);
    QCOMPARE(int(p.value[EcgSamplePoint::aVR]), derived[1]);
    QCOMPARE(int(p.value[EcgSamplePoint::aVL]), derived[2]);
    QCOMPARE(int(p.value[EcgSamplePoint::aVF]), derived[3]);
}

void TstEcgSampleBuilder::readValues_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("int16");
    QTest::addColumn<int>("int24");

    QTest::newRow("zero") << QByteArray("000000") << 0 << 0;
    // The same three bytes are read both ways, the 16-bit read using only the first two: 012345
    // gives 0x0123 and 0x012345, and 800000 gives each type's minimum.
    QTest::newRow("positive") << QByteArray("012345") << 0x0123 << 0x012345;
    QTest::newRow("minus one") << QByteArray("ffffff") << -1 << -1;
    QTest::newRow("most negative") << QByteArray("800000") << -32768 << -8388608;
    QTest::newRow("most positive") << QByteArray("7fffff") << 32767 << 8388607;
}

void TstEcgSampleBuilder::readValues()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, int16);
    QFETCH(int, int24);
    const QByteArray raw = QByteArray::fromHex(bytes);
    const auto *p = reinterpret_cast<const uchar *>(raw.constData());
    QCOMPARE(EcgSampleBuilder::readInt16BE(p), int16);
    QCOMPARE(EcgSampleBuilder::readInt24BE(p), int24);
}

void TstEcgSampleBuilder::appendWritesLittleEndianRecord()
{
    EcgSamplePoint p;
    p.value[EcgSamplePoint::I] = 0x0102;
    p.value[EcgSamplePoint::Status] = qint16(0x8001);
    // The "xy" prefix shows that append adds after existing content instead of replacing it.
    QByteArray out("xy");
    EcgSampleBuilder::append(&out, p);
    QCOMPARE(out.size(), 2 + 38);
    QCOMPARE(out.mid(2, 2), QByteArray::fromHex("0201"));
    QCOMPARE(out.right(2), QByteArray::fromHex("0180"));
}

// The hooks of kinds 1, 2 and 6 drive the process-wide EcgHR: lead II of
// each record reaches its beat source, the rate comes back, a clear keeps the
// intervals.
void TstEcgSampleBuilder::liveHeartRateHooks()
{
    EcgHR &hr = EcgHR::instance();
    QVector<int> seen;
    // The stub reports a beat on every sample with an interval of 750; at the 1000 Hz that is
    // checked below, that is 60000 / 750 = 80 per minute.
    hr.setBeatSource([&seen](int sample, int *rr) {
        seen << sample;
        *rr = 750;
        return true;
    });
    // The hook's own setup must override these values, as the next two checks show.
    hr.init(500, 4);
    EcgSampleBuilder::initLiveHeartRate();
    QCOMPARE(hr.sampleRate(), 1000);
    QCOMPARE(hr.rrCount(), 12);
    quint16 rate = 0;
    for (int i = 0; i < 12; ++i)
        rate = EcgSampleBuilder::liveHeartRate(qint16(-1200 + i));
    QCOMPARE(seen.size(), 12);
    QCOMPARE(seen.first(), -1200);
    QCOMPARE(int(rate), 80);
    QCOMPARE(int(EcgSampleBuilder::currentLiveHeartRate()), 80);
    // A clear zeroes the shown rate but keeps the intervals, so the next sample gives 80 again at
    // once.
    EcgSampleBuilder::clearLiveHeartRate();
    QCOMPARE(int(EcgSampleBuilder::currentLiveHeartRate()), 0);
    QCOMPARE(hr.rrList().size(), 11);
    QCOMPARE(int(EcgSampleBuilder::liveHeartRate(0)), 80);
    // The stub captures a local by reference, so it is removed before it outlives this test.
    hr.setBeatSource({});
}

VELTRIN_TEST_APPLESS_MAIN(TstEcgSampleBuilder)
#include "tst_ecgsamplebuilder.moc"
