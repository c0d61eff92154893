/*
 * Turns Orvo network frames into sample records: the base class finds each 30-byte body, and
 * parseFrame reads its 15 little-endian values, filters the leads and appends one record, keeping
 * the status word for leadStatus().
 */
#include "orvonetdecoder.h"

#include "ecgfilter.h"
#include "ecgsamplebuilder.h"

namespace {
qint16 readInt16LE(const uchar *p)
{
    // Bytes 0x34 0x12 give 0x1234, and bytes 0xFF 0xFF give -1 through the qint16 cast.
    return qint16(quint16(p[0]) | (quint16(p[1]) << 8));
}
} // namespace

OrvoNetDecoder::OrvoNetDecoder()
    : EcgFrameDecoder(kBodyLength, EcgFrameScanner::NoTrailer, 0, RateSource::Live)
{
}

int OrvoNetDecoder::decode(QByteArray *buffer, QByteArray *out)
{
    return decodeFrames(buffer, out, [this, out](const uchar *body, int) { parseFrame(body, out); });
}

void OrvoNetDecoder::parseFrame(const uchar *body, QByteArray *out)
{
    qint32 values[kValues];
    for (int v = 0; v < kValues; ++v)
        values[v] = readInt16LE(body + 2 * v);
    m_leadStatus = values[kStatusValue];
    // A limb electrode off: the chest leads are referred to a floating
    // terminal and mean nothing, so their filters are fed 0.
    const bool limbOff = (m_leadStatus & kLimbOffBits) != 0;

    EcgSamplePoint point;
    point.value[EcgSamplePoint::I] = EcgSampleBuilder::filtered(values[0], 0);
    point.value[EcgSamplePoint::II] = EcgSampleBuilder::filtered(values[1], 1);
    EcgSampleBuilder::deriveLimbLeads(&point);
    // Channels from 2 on reach their leads through leadOfChannel, and each is filtered under its
    // own index c.
    for (int c = 2; c < EcgSampleBuilder::kChannelCount; ++c)
        point.value[EcgSampleBuilder::leadOfChannel(c)] = EcgSampleBuilder::filtered(limbOff ? 0 : values[c], qint16(c));
    point.value[EcgSamplePoint::Status] = qint16(quint16(EcgFilter::delayStatus(m_leadStatus) & 0xFFFF));
    appendRecord(point, out);
}
