/*
 * Tests the three network and card frame decoders by building raw frames byte by byte, passing
 * them to decode() and reading the resulting sample records through recordsOf. Each helper builds
 * one device's frame layout: the two header bytes, then lead or channel values, then a status
 * word, an end byte or a packet counter. Before each test, init() sets the filters to pass values
 * through and resets the Bluetooth card's static state. That state outlives a decoder: the last
 * packet counter carries over to a new decoder, and the gain check counts conversions across
 * tests.
 */
#include "bluetoothdaqdecoder.h"
#include "decodertestutil.h"
#include "ecgdaqdecoder.h"
#include "ecgfilter.h"
#include "orvonetdecoder.h"
#include "uxapppath.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include "veltrintest.h"

// The frame decoders of the Orvo network machine, the Brantal card and the
// Bluetooth card.
namespace {

// An Orvo frame: 14 lead values and the status word, low byte first.
QByteArray orvoFrame(const QVector<int> &leads, quint16 status)
{
    // Every frame built here starts with the same two header bytes, 0xAA 0xBB.
    QByteArray f("\xAA\xBB", 2);
    // Each lead is written as 16 bits, low byte first, so -600 (0xFDA8) goes out as A8 FD.
    for (int v : leads)
        f.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
    f.append(char(status & 0xFF)).append(char(status >> 8));
    return f;
}

// Writes the low 24 bits, high byte first; higher bits are dropped, so -1 becomes FF FF FF and -13
// becomes FF FF F3.
void append24(QByteArray *f, qint32 v)
{
    f->append(char((v >> 16) & 0xFF)).append(char((v >> 8) & 0xFF)).append(char(v & 0xFF));
}

// A Brantal frame: the status as is, 14 channels masked, end byte.
QByteArray brantalFrame(qint32 status, const QVector<int> &values, char end = 0x55)
{
    QByteArray f("\xAA\xBB", 2);
    append24(&f, status);
    for (int v : values) {
        QByteArray c;
        append24(&c, v);
        // Only the channel bytes are XORed with the decoder's mask, so the test data gives
        // unmasked values; the status stays as given, which brantalStatusIsUnmaskedAndDebounced
        // relies on.
        for (char &b : c)
            b = char(uchar(b) ^ EcgDaqDecoder::kDataMask);
        f.append(c);
    }
    // The default end byte 0x55 is the one the decoder accepts; brantalWrongEndByteIsDropped
    // passes 0x54 to get a frame dropped.
    f.append(QByteArray(6, '\0')).append(end);
    return f;
}

// A Bluetooth frame: status, eight unmasked 24-bit channels, then one counter byte, of which
// char() keeps the low 8 bits.
QByteArray bluetoothFrame(qint32 status, const QVector<int> &values, int counter)
{
    QByteArray f("\xAA\xBB", 2);
    append24(&f, status);
    for (int v : values)
        append24(&f, v);
    f.append(char(counter));
    return f;
}

} // namespace

class TstNetworkCardDecoders : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        passFiltersThrough();
        BluetoothDaqDecoder::resetCardState();
    }

    void orvoValuesAreLittleEndianMicrovolts();
    void orvoLimbOffFeedsChestFiltersZero();
    void orvoStatusWordIsDelayedInTheRecord();

    void brantalChannelConversion_data();
    void brantalChannelConversion();
    void brantalStatusIsUnmaskedAndDebounced();
    void brantalWrongEndByteIsDropped();

    void bluetoothPacketCounter_data();
    void bluetoothPacketCounter();
    void bluetoothFirstFrameGivesTwoEqualRecords();
    void bluetoothLeadOffSettlesAfterSixteenFrames();
    void bluetoothGainMarker();
};

void TstNetworkCardDecoders::orvoValuesAreLittleEndianMicrovolts()
{
    OrvoNetDecoder decoder;
    QCOMPARE(decoder.leadStatus(), -1);
    QVector<int> leads(14);
    for (int i = 0; i < 14; ++i)
        leads[i] = (i + 1) * 100 - 700;   // negative ones too
    QByteArray buffer = orvoFrame(leads, 0);
    QByteArray out;
    // All 32 bytes of the one frame are consumed and give exactly one record.
    QCOMPARE(decoder.decode(&buffer, &out), 1);
    QVERIFY(buffer.isEmpty());
    const EcgSamplePoint r = recordsOf(out).first();
    QCOMPARE(int(r.value[EcgSamplePoint::I]), leads[0]);
    QCOMPARE(int(r.value[EcgSamplePoint::II]), leads[1]);
    // Lead III is not sent; the decoder derives it as II - I, here -500 - (-600) = 100.
    QCOMPARE(int(r.value[EcgSamplePoint::III]), leads[1] - leads[0]);
    QCOMPARE(int(r.value[EcgSamplePoint::V1]), leads[2]);
    QCOMPARE(int(r.value[EcgSamplePoint::V5R]), leads[13]);
    QCOMPARE(decoder.leadStatus(), 0);
}

void TstNetworkCardDecoders::orvoLimbOffFeedsChestFiltersZero()
{
    // With the filters on, a chest lead fed 0 shows the filters' response to
    // 0, which a second filter run on the same input reproduces.
    EcgFilter::init(0, 600, 0);
    // Clearing every lead makes the decoder's filter runs start from a known state.
    for (int c = 0; c < 14; ++c)
        EcgFilter::clearLead(qint16(c));
    OrvoNetDecoder decoder;
    QByteArray buffer;
    const QVector<int> leads{500, 800, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300, 300};
    for (int i = 0; i < 5; ++i)
        buffer += orvoFrame(leads, 0x0002);
    QByteArray out;
    QCOMPARE(decoder.decode(&buffer, &out), 5);
    // Status 0x0002 is reported at once, and the chest leads' 300 µV are replaced by 0 before
    // filtering.
    QCOMPARE(decoder.leadStatus(), 2);

    // Re-initialising and clearing again lets these reference filter calls replay, record by
    // record, the same sequence of filter states the decoder went through.
    EcgFilter::init(0, 600, 0);
    for (int c = 0; c < 14; ++c)
        EcgFilter::clearLead(qint16(c));
    const QVector<EcgSamplePoint> records = recordsOf(out);
    for (const EcgSamplePoint &r : records) {
        QCOMPARE(int(r.value[EcgSamplePoint::I]), int(qint16(EcgFilter::filter(500, 0))));
        QCOMPARE(int(r.value[EcgSamplePoint::II]), int(qint16(EcgFilter::filter(800, 1))));
        // Frame channel c from 2 on lands in record slot c + 4.
        for (int c = 2; c < 14; ++c)
            QCOMPARE(int(r.value[c + 4]), int(qint16(EcgFilter::filter(0, qint16(c)))));
    }
    QCOMPARE(int(records.last().value[EcgSamplePoint::III]),
             int(records.last().value[EcgSamplePoint::II] - records.last().value[EcgSamplePoint::I]));

    buffer = orvoFrame(leads, 0x8001);
    QCOMPARE(decoder.decode(&buffer, &out), 1);
    QVERIFY(decoder.leadStatus() < 0);
    // The status is read as a signed 16-bit word, so 0x8001 gives -32767.
    QCOMPARE(decoder.leadStatus(), int(qint16(0x8001)));
}

void TstNetworkCardDecoders::orvoStatusWordIsDelayedInTheRecord()
{
    EcgFilter::init(0, 600, 0);
    // The delay the filters give, read from the filter library itself.
    int delay = 0;
    // Each call advances the filter library's status delay line; the count of calls until 0x0001
    // comes back out is the delay, capped at 5000.
    while (EcgFilter::delayStatus(0x0001) != 0x0001 && delay < 5000)
        ++delay;
    QVERIFY(delay > 0);
    // The probe above filled the delay line, so it is reset before the decoder uses it.
    EcgFilter::init(0, 600, 0);

    OrvoNetDecoder decoder;
    QByteArray buffer;
    // Two frames beyond the delay make sure the record at index delay exists.
    for (int i = 0; i < delay + 2; ++i)
        buffer += orvoFrame(QVector<int>(14, 100), 0x0001);
    QByteArray out;
    decoder.decode(&buffer, &out);
    QCOMPARE(decoder.leadStatus(), 1);   // at once
    const QVector<EcgSamplePoint> records = recordsOf(out);
    QCOMPARE(int(records.first().value[EcgSamplePoint::Status]), 0);
    QCOMPARE(int(records.at(delay - 1).value[EcgSamplePoint::Status]), 0);
    // The status appears exactly delay records late: record delay - 1 still shows 0.
    QCOMPARE(int(records.at(delay).value[EcgSamplePoint::Status]), 1);
}

void TstNetworkCardDecoders::brantalChannelConversion_data()
{
    QTest::addColumn<int>("raw");   // unmasked 24-bit value
    QTest::addColumn<int>("microvolts");
    // The conversion is raw / 12.5, truncated toward zero: -1 → 0, 13 → 1, -13 → -1, 12500 → 1000.
    QTest::newRow("FF FF FF") << 0xFFFFFF << 0;
    QTest::newRow("00 00 0D") << 0x00000D << 1;
    QTest::newRow("FF FF F3") << 0xFFFFF3 << -1;
    QTest::newRow("12500") << 12500 << 1000;
}

void TstNetworkCardDecoders::brantalChannelConversion()
{
    QFETCH(int, raw);
    QFETCH(int, microvolts);
    EcgDaqDecoder decoder;
    QByteArray buffer = brantalFrame(0, QVector<int>(14, raw));
    QByteArray out;
    QCOMPARE(decoder.decode(&buffer, &out), 1);
    const EcgSamplePoint r = recordsOf(out).first();
    QCOMPARE(int(r.value[EcgSamplePoint::I]), microvolts);
    QCOMPARE(int(r.value[EcgSamplePoint::V1]), microvolts);
    QCOMPARE(int(r.value[EcgSamplePoint::V5R]), microvolts);
}

void TstNetworkCardDecoders::brantalStatusIsUnmaskedAndDebounced()
{
    EcgDaqDecoder decoder;
    QByteArray out;
    // V1 off (bit 2), sent as is: masked it would be another status.
    for (int i = 0; i < 31; ++i) {
        QCOMPARE(decoder.leadStatus(), -1);
        // 1250 raw converts to 100 µV; the status 4 marks V1 off.
        QByteArray buffer = brantalFrame(0x000004, QVector<int>(14, 1250));
        QCOMPARE(decoder.decode(&buffer, &out), 1);
        // For 30 frames the lead-off status is not yet accepted, so leadStatus stays -1 and V1
        // keeps its value; the 31st frame settles it, zeroing only V1.
        if (i < 30)
            QCOMPARE(int(recordsOf(out).last().value[EcgSamplePoint::V1]), 100);
    }
    QCOMPARE(decoder.leadStatus(), 4);
    const EcgSamplePoint settled = recordsOf(out).last();
    QCOMPARE(int(settled.value[EcgSamplePoint::V1]), 0);
    QCOMPARE(int(settled.value[EcgSamplePoint::V2]), 100);
    // The status slot may carry bits above the low 14, so only those 14 are compared.
    QCOMPARE(int(settled.value[EcgSamplePoint::Status]) & 0x3FFF, 4);
}

void TstNetworkCardDecoders::brantalWrongEndByteIsDropped()
{
    EcgDaqDecoder decoder;
    // The first frame's end byte 0x54 gets it dropped and counted; only the second one comes out,
    // with 250 raw converted to 20 µV.
    QByteArray buffer = brantalFrame(0, QVector<int>(14, 125), 0x54) + brantalFrame(0, QVector<int>(14, 250));
    QByteArray out;
    QCOMPARE(decoder.decode(&buffer, &out), 1);
    QCOMPARE(decoder.droppedFrames(), quint64(1));
    QCOMPARE(int(recordsOf(out).first().value[EcgSamplePoint::I]), 20);
}

void TstNetworkCardDecoders::bluetoothPacketCounter_data()
{
    QTest::addColumn<int>("lastBefore");   // the counter of a frame before the run, 0 for none
    QTest::addColumn<QVector<int>>("counters");
    QTest::addColumn<QVector<int>>("lossesAt");
    QTest::newRow("1 2 3 5") << 0 << QVector<int>{1, 2, 3, 5} << QVector<int>{5};
    // After 255 any counter is taken without a loss, while after 254 the wrap row shows that 0 is
    // a loss.
    QTest::newRow("254 255 7") << 253 << QVector<int>{254, 255, 7} << QVector<int>{};
    QTest::newRow("first must be 1") << 0 << QVector<int>{2, 3} << QVector<int>{2};
    QTest::newRow("gap at the wrap") << 253 << QVector<int>{254, 0} << QVector<int>{0};
}

void TstNetworkCardDecoders::bluetoothPacketCounter()
{
    QFETCH(int, lastBefore);
    QFETCH(QVector<int>, counters);
    QFETCH(QVector<int>, lossesAt);
    // A separate decoder sets the card's last counter first, to show that it carries over to the
    // next decoder.
    if (lastBefore) {
        BluetoothDaqDecoder earlier;
        QByteArray buffer = bluetoothFrame(0, QVector<int>(8, 0), lastBefore);
        QByteArray out;
        earlier.decode(&buffer, &out);
        QCOMPARE(BluetoothDaqDecoder::lastPacket(), lastBefore);
    }
    // A new decoder (a new connection) goes on from the card's last counter.
    BluetoothDaqDecoder decoder;
    QVector<int> losses;
    // Only the counter of the frame that revealed the gap is kept.
    decoder.setDataLossHandler([&](int, int current) { losses << current; });
    QByteArray buffer;
    for (int c : counters)
        buffer += bluetoothFrame(0, QVector<int>(8, 0), c);
    QByteArray out;
    // Each Bluetooth frame yields two records, so every frame is decoded even when a loss is
    // reported.
    QCOMPARE(decoder.decode(&buffer, &out), 2 * counters.size());
    QCOMPARE(losses, lossesAt);
}

void TstNetworkCardDecoders::bluetoothFirstFrameGivesTwoEqualRecords()
{
    BluetoothDaqDecoder decoder;
    QByteArray buffer = bluetoothFrame(0, QVector<int>(8, 1000), 1) + bluetoothFrame(0, QVector<int>(8, -2001), 2);
    QByteArray out;
    QCOMPARE(decoder.decode(&buffer, &out), 4);
    const QVector<EcgSamplePoint> r = recordsOf(out);
    // The first frame gives two equal records: 1000 * 157 / 1000 = 157.
    QCOMPARE(int(r[0].value[EcgSamplePoint::I]), 157);
    QCOMPARE(int(r[1].value[EcgSamplePoint::I]), 157);
    // (1000 + -2001) / 2 = -500 (toward zero), then -500 * 157 / 1000.
    QCOMPARE(int(r[2].value[EcgSamplePoint::V6]), -78);
    // -2001 * 157 / 1000 = -314.157, truncated to -314.
    QCOMPARE(int(r[3].value[EcgSamplePoint::V6]), -314);
    QCOMPARE(int(r[3].value[EcgSamplePoint::V7]), 0);

    // After clearFrames the next frame again counts as a first frame: two records, 2000 * 157 /
    // 1000 = 314.
    decoder.clearFrames();
    buffer = bluetoothFrame(0, QVector<int>(8, 2000), 3);
    out.clear();
    QCOMPARE(decoder.decode(&buffer, &out), 2);
    QCOMPARE(int(recordsOf(out)[0].value[EcgSamplePoint::I]), 314);
}

void TstNetworkCardDecoders::bluetoothLeadOffSettlesAfterSixteenFrames()
{
    BluetoothDaqDecoder decoder;
    QByteArray out;
    for (int frame = 1; frame <= 16; ++frame) {
        QByteArray buffer = bluetoothFrame(0x000001, QVector<int>(8, 1000), frame);
        decoder.decode(&buffer, &out);
        // The lead-off status (bit 0) takes 16 frames in a row to settle; until then leadStatus
        // stays -1.
        QCOMPARE(decoder.leadStatus(), frame < 16 ? -1 : 1);
    }
    const EcgSamplePoint last = recordsOf(out).last();
    QCOMPARE(int(last.value[EcgSamplePoint::I]), 0);     // left arm off
    QCOMPARE(int(last.value[EcgSamplePoint::II]), 157);
}

void TstNetworkCardDecoders::bluetoothGainMarker()
{
    QTemporaryDir dir;
    // Points UxAppPath at the temporary directory, so the marker file is created there and is gone
    // afterwards.
    qputenv("VELTRIN_APP_DIR", dir.path().toLocal8Bit());
    QFile marker(UxAppPath::filePath(QLatin1String(BluetoothDaqDecoder::kGainMarkerFile)));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();

    QCOMPARE(BluetoothDaqDecoder::scaleChannel(1000), 157);
    for (int i = 2; i < 1000; ++i)
        QCOMPARE(BluetoothDaqDecoder::scaleChannel(1000), 157);
    // With the marker present, the scale stays at 157 for 999 conversions and turns to 146 on the
    // 1000th.
    QCOMPARE(BluetoothDaqDecoder::scaleChannel(1000), 146);   // the 1000th conversion
    QVERIFY(BluetoothDaqDecoder::gainSwitch());
    QCOMPARE(BluetoothDaqDecoder::scaleChannel(-1000), -146);

    // The conversion at -1000, these 998 and the next one make another 1000; at that point the
    // missing marker switches the scale back to 157, leaving the default for later tests.
    QVERIFY(marker.remove());
    for (int i = 2; i < 1000; ++i)
        QCOMPARE(BluetoothDaqDecoder::scaleChannel(1000), 146);
    QCOMPARE(BluetoothDaqDecoder::scaleChannel(1000), 157);   // the next test
    // The app directory must not leak into other tests.
    qunsetenv("VELTRIN_APP_DIR");
}

VELTRIN_TEST_APPLESS_MAIN(TstNetworkCardDecoders)
#include "tst_networkcarddecoders.moc"
