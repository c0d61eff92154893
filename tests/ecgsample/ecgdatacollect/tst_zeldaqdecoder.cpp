/*
 * Feeds hand-built frames to ZelDaqDecoder and checks the records it appends to the output buffer.
 * Each frame is two header bytes AA BB, a 24-bit box status, eight 24-bit big-endian channel
 * values, a zero byte and a trailer, 31 bytes in all. decode removes whole frames from the input
 * buffer, appends one record for each, and returns how many it wrote.
 */
#include "decodertestutil.h"
#include "zeldaqdecoder.h"

#include <QtTest>
#include "veltrintest.h"

namespace {

// A frame of the box: status, eight raw 24-bit values, the unused byte, the trailer.
QByteArray frame(quint32 status, const QVector<int> &values, char trailer = '\x07')
{
    QByteArray f("\xAA\xBB", 2);
    f.append(char(status >> 16)).append(char(status >> 8)).append(char(status));
    for (int v : values)
        f.append(char(v >> 16)).append(char(v >> 8)).append(char(v));
    f.append('\0').append(trailer);
    return f;
}

} // namespace

class TstZelDaqDecoder : public QObject
{
    Q_OBJECT

private slots:
    void init() { passFiltersThrough(); }
    void channelValues_data();
    void channelValues();
    void boxStatusNeverReachesTheRecord();
    void trailerOfAnyValueIsConsumed();
};

void TstZelDaqDecoder::channelValues_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("microvolts");
    QTest::newRow("positive") << 12500 << 1000;
    QTest::newRow("negative is two's complement") << -12500 << -1000;
    // The rows fix a scale of 12.5 raw units per microvolt, truncated toward zero: -13 / 12.5 =
    // -1.04 gives -1, and 12 / 12.5 = 0.96 gives 0.
    QTest::newRow("truncates toward zero") << -13 << -1;
    QTest::newRow("small") << 12 << 0;
}

void TstZelDaqDecoder::channelValues()
{
    QFETCH(int, raw);
    QFETCH(int, microvolts);
    ZelDaqDecoder decoder;
    QByteArray buffer = frame(0, QVector<int>(8, raw));
    QByteArray out;
    QCOMPARE(decoder.decode(&buffer, &out), 1);
    const EcgSamplePoint r = recordsOf(out).first();
    QCOMPARE(int(r.value[EcgSamplePoint::I]), microvolts);
    QCOMPARE(int(r.value[EcgSamplePoint::V6]), microvolts);
    // Lead III stays 0 even when all eight channels carry the same nonzero value.
    QCOMPARE(int(r.value[EcgSamplePoint::III]), 0);
}

void TstZelDaqDecoder::boxStatusNeverReachesTheRecord()
{
    ZelDaqDecoder decoder;
    QByteArray buffer = frame(0xFFFFFF, QVector<int>(8, 100)) + frame(0x010203, QVector<int>(8, 100));
    QByteArray out;
    QCOMPARE(decoder.decode(&buffer, &out), 2);
    for (const EcgSamplePoint &r : recordsOf(out))
        QCOMPARE(int(r.value[EcgSamplePoint::Status]), 0);
}

void TstZelDaqDecoder::trailerOfAnyValueIsConsumed()
{
    ZelDaqDecoder decoder;
    // The first trailer equals the header's first byte, so it must still be taken as a trailer and
    // not as the start of the next frame.
    QByteArray buffer = frame(0, QVector<int>(8, 1), '\xAA') + frame(0, QVector<int>(8, 2), '\x00');
    QByteArray out;
    QCOMPARE(decoder.decode(&buffer, &out), 2);
    QVERIFY(buffer.isEmpty());

    // Without its trailer a frame waits.
    buffer = frame(0, QVector<int>(8, 3)).chopped(1);
    QCOMPARE(decoder.decode(&buffer, &out), 0);
    // A frame without its trailer is 30 bytes, and none of them may be consumed. That makes
    // kBodyLength 28 here: 3 status bytes, 24 value bytes and 1 zero byte.
    QCOMPARE(buffer.size(), 2 + ZelDaqDecoder::kBodyLength);
}

VELTRIN_TEST_APPLESS_MAIN(TstZelDaqDecoder)
#include "tst_zeldaqdecoder.moc"
