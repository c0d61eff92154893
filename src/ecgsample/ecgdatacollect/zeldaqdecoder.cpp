/*
 * Decodes bodies with a fixed body length and any trailer into eight-channel records of 24-bit
 * big-endian samples, and keeps the filtered heart rate.
 */
#include "zeldaqdecoder.h"

#include "ecgsamplebuilder.h"

ZelDaqDecoder::ZelDaqDecoder()
    : m_scanner(kBodyLength, EcgFrameScanner::AnyTrailer)
{
}

qint32 ZelDaqDecoder::toMicrovolts(qint32 value)
{
    // The multiplication comes before the division to keep precision: 1000 gives 80, and 12 gives
    // 0 because of integer truncation.
    return value * 2 / 25;
}

int ZelDaqDecoder::decode(QByteArray *buffer, QByteArray *out)
{
    Q_ASSERT(buffer && out);
    const int before = out->size();
    m_scanner.scanAndConsume(buffer, [this, out](const uchar *body, int) {
        qint32 microvolts[kChannels];
        for (int c = 0; c < kChannels; ++c)
            microvolts[c] = toMicrovolts(EcgSampleBuilder::readInt24BE(body + kFirstChannelByte + 3 * c));
        m_heartRate = EcgSampleBuilder::appendFilteredRecord(microvolts, kChannels, out);
    });
    // Returns the records added, counted from the bytes out gained.
    return (out->size() - before) / kEcgSamplePointSize;
}
