/*
 * Turns the acquisition card's frames into 18-lead records. The shared scanner hands each accepted
 * 51-byte body to parseFrame. parseFrame unmasks and scales the 14 channels, filters them and
 * derives the limb leads. It zeroes the leads the debounce flags and appends the record through
 * appendRecord, which also feeds the live heart rate.
 */
#include "ecgdaqdecoder.h"

#include "ecgsamplebuilder.h"

EcgDaqDecoder::EcgDaqDecoder()
    : EcgFrameDecoder(kBodyLength, EcgFrameScanner::FixedTrailer, kEndByte, RateSource::Live)
{
}

int EcgDaqDecoder::decode(QByteArray *buffer, QByteArray *out)
{
    return decodeFrames(buffer, out, [this, out](const uchar *body, int) { parseFrame(body, out); });
}

qint32 EcgDaqDecoder::channelMicrovolts(const uchar *masked)
{
    const uchar plain[3] = {uchar(masked[0] ^ kDataMask), uchar(masked[1] ^ kDataMask), uchar(masked[2] ^ kDataMask)};
    // Scaling truncates toward zero: a decoded 250 gives 500 / 25 = 20 µV, and -13 gives -26 / 25
    // = -1.
    return EcgSampleBuilder::readInt24BE(plain) * 2 / 25;
}

void EcgDaqDecoder::parseFrame(const uchar *body, QByteArray *out)
{
    EcgSamplePoint point;
    // The status is read before the channels so the debounce is updated by this record before
    // zeroOffLeads uses its flags.
    point.value[EcgSamplePoint::Status] = qint16(m_debounce.statusWord(EcgSampleBuilder::readInt24BE(body)));
    for (int c = 0; c < kChannels; ++c) {
        const qint32 microvolts = channelMicrovolts(body + kFirstChannelByte + 3 * c);
        point.value[EcgSampleBuilder::leadOfChannel(c)] = EcgSampleBuilder::filtered(microvolts, c);
    }
    EcgSampleBuilder::deriveLimbLeads(&point);
    // Runs after deriveLimbLeads, so the derived leads that are flagged off are zeroed too.
    m_debounce.zeroOffLeads(&point);
    appendRecord(point, out);
}
