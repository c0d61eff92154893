/*
 * Checks ZelSeriesDecoder's static interpolate and toMicrovolts helpers, and its decode, which
 * turns each 18-byte frame (header AA BB and eight big-endian 16-bit values) into two records. The
 * first record of a frame is the halfway point between the previous frame and this one, and the
 * second is the frame itself. With no previous frame, as at the start or after clearPreviousFrame,
 * both records equal the frame.
 */
#include "decodertestutil.h"
#include "zelseriesdecoder.h"

#include <QtTest>
#include "veltrintest.h"

namespace {

// A frame of eight raw 16-bit values.
QByteArray frame(const QVector<int> &values)
{
    QByteArray f("\xAA\xBB", 2);
    for (int v : values)
        f.append(char(quint16(v) >> 8)).append(char(v & 0xFF));
    return f;
}

} // namespace

class TstZelSeriesDecoder : public QObject
{
    Q_OBJECT

private slots:
    void init() { passFiltersThrough(); }
    void interpolate_data();
    void interpolate();
    void toMicrovolts_data();
    void toMicrovolts();
    void firstFrameGivesTwoEqualRecords();
    void halfwayRecordThenFrameRecord();
    void clearPreviousFrameRestartsInterpolation();
    void splitFrameComesOutInTheSecondCall();
};

void TstZelSeriesDecoder::interpolate_data()
{
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("halfway");
    // (-3 + 0) / 2 = -1.5 becomes -1, and 32767 + 32767 = 65534 halves back to 32767, so the sum
    // has to be formed wider than 16 bits.
    QTest::newRow("truncates toward zero") << -3 << 0 << -1;
    QTest::newRow("no 16-bit overflow") << 32767 << 32767 << 32767;
    QTest::newRow("extremes") << -32768 << 32767 << 0;
    QTest::newRow("both negative") << -32768 << -32768 << -32768;
}

void TstZelSeriesDecoder::interpolate()
{
    QFETCH(int, previous);
    QFETCH(int, current);
    QFETCH(int, halfway);
    // mid(2) drops the header so the helper sees only the 16-byte body.
    const QByteArray a = frame(QVector<int>(8, previous)).mid(2);
    const QByteArray b = frame(QVector<int>(8, current)).mid(2);
    uchar out[ZelSeriesDecoder::kBodyLength];
    ZelSeriesDecoder::interpolate(reinterpret_cast<const uchar *>(a.constData()),
                                  reinterpret_cast<const uchar *>(b.constData()), out);
    const QByteArray expected = frame(QVector<int>(8, halfway)).mid(2);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(out), ZelSeriesDecoder::kBodyLength), expected);
}

void TstZelSeriesDecoder::toMicrovolts_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("microvolts");
    // The rows fix 3.125 microvolts per raw unit (320 gives 1000), truncated toward zero: -32768 ×
    // 3.125 = -102400, and 1 × 3.125 gives 3.
    QTest::newRow("most negative") << -32768 << -102400;
    QTest::newRow("truncates toward zero, positive") << 1 << 3;
    QTest::newRow("truncates toward zero, negative") << -1 << -3;
    QTest::newRow("exact") << 320 << 1000;
}

void TstZelSeriesDecoder::toMicrovolts()
{
    QFETCH(int, raw);
    QFETCH(int, microvolts);
    QCOMPARE(ZelSeriesDecoder::toMicrovolts(raw), microvolts);
}

void TstZelSeriesDecoder::firstFrameGivesTwoEqualRecords()
{
    ZelSeriesDecoder decoder;
    QByteArray buffer = frame({320, 640, 1, 2, 3, 4, 5, 6});
    QByteArray out;
    QCOMPARE(decoder.decode(&buffer, &out), 2);
    const auto records = recordsOf(out);
    // Both records are compared byte for byte, so every field must match, not only the values.
    QCOMPARE(std::memcmp(&records[0], &records[1], sizeof(EcgSamplePoint)), 0);
    const EcgSamplePoint &r = records[1];
    QCOMPARE(int(r.value[EcgSamplePoint::I]), 1000);
    QCOMPARE(int(r.value[EcgSamplePoint::II]), 2000);
    // Lead III is derived as II - I = 1000 and aVR as -(I + II) / 2 = -1500; raw 6 in V6 gives
    // 18.75, truncated to 18.
    QCOMPARE(int(r.value[EcgSamplePoint::III]), 1000);
    QCOMPARE(int(r.value[EcgSamplePoint::aVR]), -1500);
    QCOMPARE(int(r.value[EcgSamplePoint::V1]), 3);
    QCOMPARE(int(r.value[EcgSamplePoint::V6]), 18);
    for (int lead = EcgSamplePoint::V7; lead <= EcgSamplePoint::Status; ++lead)
        QCOMPARE(int(r.value[lead]), 0);
    QVERIFY(buffer.isEmpty());
}

void TstZelSeriesDecoder::halfwayRecordThenFrameRecord()
{
    ZelSeriesDecoder decoder;
    QByteArray buffer = frame(QVector<int>(8, 0)) + frame(QVector<int>(8, 64));
    QByteArray out;
    QCOMPARE(decoder.decode(&buffer, &out), 4);
    const auto records = recordsOf(out);
    QCOMPARE(int(records[2].value[EcgSamplePoint::V3]), 100);   // (0 + 64) / 2 = 32 units
    QCOMPARE(int(records[3].value[EcgSamplePoint::V3]), 200);
}

void TstZelSeriesDecoder::clearPreviousFrameRestartsInterpolation()
{
    ZelSeriesDecoder decoder;
    QByteArray buffer = frame(QVector<int>(8, 0));
    QByteArray out;
    decoder.decode(&buffer, &out);
    decoder.clearPreviousFrame();
    out.clear();
    buffer = frame(QVector<int>(8, 64));
    decoder.decode(&buffer, &out);
    const auto records = recordsOf(out);
    // 200 microvolts is the frame's own value of 64. A decoder that had not been reset would have
    // led with the halfway value of 32, which is 100 microvolts.
    QCOMPARE(int(records[0].value[EcgSamplePoint::V3]), 200);
}

void TstZelSeriesDecoder::splitFrameComesOutInTheSecondCall()
{
    ZelSeriesDecoder decoder;
    const QByteArray whole = frame({1, 2, 3, 4, 5, 6, 7, 8});
    QByteArray buffer = whole.left(7);
    QByteArray out;
    // Seven bytes hold no whole frame, so nothing is written and the bytes stay in the buffer for
    // the next call.
    QCOMPARE(decoder.decode(&buffer, &out), 0);
    QCOMPARE(buffer, whole.left(7));
    buffer += whole.mid(7);
    QCOMPARE(decoder.decode(&buffer, &out), 2);
    QVERIFY(buffer.isEmpty());
}

VELTRIN_TEST_APPLESS_MAIN(TstZelSeriesDecoder)
#include "tst_zelseriesdecoder.moc"
