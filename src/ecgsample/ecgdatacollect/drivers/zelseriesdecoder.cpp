/*
 * Decodes Zel series frames through EcgFrameDecoder with 16-byte bodies and no trailer, doubling
 * the rate. For each frame it first appends a record interpolated from the previous body and this
 * one, then this body's own record, and keeps a copy of the body for the next frame.
 * clearPreviousFrame() makes the next frame ignore that copy, so its halfway record equals the
 * frame itself.
 */
#include "zelseriesdecoder.h"

#include "ecgsamplebuilder.h"

#include <cstring>

ZelSeriesDecoder::ZelSeriesDecoder()
    : EcgFrameDecoder(kBodyLength, EcgFrameScanner::NoTrailer)
{
}

qint32 ZelSeriesDecoder::toMicrovolts(qint32 value)
{
    // Truncates toward zero: 5 units give 15 (from 15.625), and -5 units give -15.
    return qint32(value * kMicrovoltsPerUnit);
}

void ZelSeriesDecoder::interpolate(const uchar *previous, const uchar *current, uchar *halfway)
{
    for (int c = 0; c < kChannels; ++c) {
        // Summed in 32 bits so that two extreme values cannot overflow: 32767 + 32767 = 65534,
        // which halves back to 32767, and -3 with 0 gives -1.
        const qint32 sum = EcgSampleBuilder::readInt16BE(previous + 2 * c)
            + EcgSampleBuilder::readInt16BE(current + 2 * c);
        const quint16 mid = quint16(qint16(sum / 2));
        halfway[2 * c] = uchar(mid >> 8);
        halfway[2 * c + 1] = uchar(mid & 0xFF);
    }
}

int ZelSeriesDecoder::decode(QByteArray *buffer, QByteArray *out)
{
    return decodeFrames(buffer, out, [this, out](const uchar *body, int) {
        uchar halfway[kBodyLength];
        // With no previous frame the body is averaged with itself, which leaves it unchanged.
        interpolate(m_hasPrevious ? m_previous : body, body, halfway);
        appendRecord(halfway, out);
        appendRecord(body, out);
        // Saved only after both records are appended, so the halfway record uses the frame before
        // this one.
        std::memcpy(m_previous, body, kBodyLength);
        m_hasPrevious = true;
    });
}

void ZelSeriesDecoder::clearPreviousFrame()
{
    m_hasPrevious = false;
}

void ZelSeriesDecoder::appendRecord(const uchar *body, QByteArray *out)
{
    qint32 microvolts[kChannels];
    for (int c = 0; c < kChannels; ++c)
        microvolts[c] = toMicrovolts(EcgSampleBuilder::readInt16BE(body + 2 * c));
    appendEightChannels(microvolts, out);
}
