#include "decodertestutil.h"
#include "devicesimulator.h"
#include "zeldaqdecoder.h"
#include "zelseriesdecoder.h"

#include <QRandomGenerator>
#include <QtTest>
#include "veltrintest.h"

// Random and damaged input through the frame decoders, in random pieces, as a
// port delivers it. Run under the sanitizer build (scripts/test-sanitized)
// this shows that no input makes a decoder read outside its buffer; in every
// build it checks what must hold whatever the bytes are.
class TstFrameDecoderFuzz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { passFiltersThrough(); }
    void randomBytes_data();
    void randomBytes();
    void lostBytesCostOnlyTheirFrames_data();
    void lostBytesCostOnlyTheirFrames();

private:
    template<typename Decoder>
    static void feed(Decoder *decoder, QRandomGenerator *random, const QByteArray &input, int frameSize,
                     int recordsPerFrame, QByteArray *out);
};

namespace {

// Bytes where sync pairs and frame-sized runs are far likelier than chance.
QByteArray hostileBytes(QRandomGenerator *random, int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) {
        const quint32 pick = random->bounded(8);
        bytes[i] = pick == 0 ? '\xAA' : pick == 1 ? '\xBB' : char(random->bounded(256));
    }
    return bytes;
}

} // namespace

template<typename Decoder>
void TstFrameDecoderFuzz::feed(Decoder *decoder, QRandomGenerator *random, const QByteArray &input,
                                int frameSize, int recordsPerFrame, QByteArray *out)
{
    QByteArray buffer;
    int offset = 0;
    while (offset < input.size()) {
        const int piece = qMin(int(random->bounded(1, 200)), input.size() - offset);
        buffer.append(input.constData() + offset, piece);
        offset += piece;
        const QByteArray before = buffer;
        const int added = decoder->decode(&buffer, out);
        QVERIFY(added >= 0);
        QCOMPARE(added % recordsPerFrame, 0);
        QCOMPARE(out->size() % kEcgSamplePointSize, 0);
        // What stays is the unconsumed tail of what was there, and never a
        // whole frame's worth: a complete frame is always taken.
        QVERIFY(before.endsWith(buffer));
        QVERIFY(buffer.size() < frameSize);
        QVERIFY(buffer.isEmpty() || uchar(buffer.at(0)) == 0xAA);
    }
}

void TstFrameDecoderFuzz::randomBytes_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 8; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

void TstFrameDecoderFuzz::randomBytes()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    const QByteArray input = hostileBytes(&random, 200000);
    QByteArray out;
    ZelSeriesDecoder series;
    feed(&series, &random, input, 2 + ZelSeriesDecoder::kBodyLength, 2, &out);
    QVERIFY(out.size() / kEcgSamplePointSize <= 2 * input.size() / (2 + ZelSeriesDecoder::kBodyLength));
    out.clear();
    ZelDaqDecoder box;
    feed(&box, &random, input, 3 + ZelDaqDecoder::kBodyLength, 1, &out);
    QVERIFY(out.size() / kEcgSamplePointSize <= input.size() / (3 + ZelDaqDecoder::kBodyLength));
}

void TstFrameDecoderFuzz::lostBytesCostOnlyTheirFrames_data()
{
    QTest::addColumn<bool>("series");
    QTest::newRow("Zel series machine") << true;
    QTest::newRow("Zel acquisition box") << false;
}

// A byte lost every 997 bytes: each loss costs a frame or two, then the
// scanner finds the sync bytes again.
void TstFrameDecoderFuzz::lostBytesCostOnlyTheirFrames()
{
    QFETCH(bool, series);
    QRandomGenerator random(7);
    const int frames = 20000;
    QByteArray stream;
    for (int f = 0; f < frames; ++f) {
        qint32 microvolts[8];
        for (qint32 &v : microvolts)
            v = qint32(random.bounded(-2000, 2000));
        stream += series ? DeviceSimulator::zelSeriesFrame(microvolts)
                         : DeviceSimulator::zelDaqFrame(microvolts, 0, quint8(f));
    }
    QByteArray damaged;
    for (int i = 0; i < stream.size(); ++i) {
        if (i % 997 != 996)
            damaged.append(stream.at(i));
    }
    const int losses = stream.size() / 997;
    QByteArray out;
    int decodedFrames = 0;
    if (series) {
        ZelSeriesDecoder decoder;
        feed(&decoder, &random, damaged, 18, 2, &out);
        decodedFrames = out.size() / kEcgSamplePointSize / 2;
    } else {
        ZelDaqDecoder decoder;
        feed(&decoder, &random, damaged, 31, 1, &out);
        decodedFrames = out.size() / kEcgSamplePointSize;
    }
    QVERIFY2(decodedFrames >= frames - 2 * losses, qPrintable(QString::number(decodedFrames)));
    QVERIFY(decodedFrames <= frames);
}

VELTRIN_TEST_APPLESS_MAIN(TstFrameDecoderFuzz)
#include "tst_framedecoderfuzz.moc"
