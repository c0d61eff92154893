/*
 * Decodes Zel box frames through EcgFrameDecoder, which finds 28-byte bodies with any trailer.
 * Each body's eight channels become microvolts and go to appendEightChannels().
 */
#include "zeldaqdecoder.h"

#include "ecgsamplebuilder.h"

ZelDaqDecoder::ZelDaqDecoder()
    : EcgFrameDecoder(kBodyLength, EcgFrameScanner::AnyTrailer)
{
}

qint32 ZelDaqDecoder::toMicrovolts(qint32 value)
{
    // Truncates toward zero: 100 gives 8, and -13 gives -1.
    return value * 2 / 25;
}

int ZelDaqDecoder::decode(QByteArray *buffer, QByteArray *out)
{
    return decodeFrames(buffer, out, [this, out](const uchar *body, int) {
        qint32 microvolts[kChannels];
        for (int c = 0; c < kChannels; ++c)
            microvolts[c] = toMicrovolts(EcgSampleBuilder::readInt24BE(body + kFirstChannelByte + 3 * c));
        appendEightChannels(microvolts, out);
    });
}
