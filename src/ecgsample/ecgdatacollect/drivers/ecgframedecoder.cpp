/*
 * Holds what all frame decoders share: the scanner and the heart-rate state. decodeFrames runs the
 * scanner with a subclass's frame handler. That handler builds a record and passes it to
 * appendRecord or appendEightChannels, which append it to out and update m_heartRate. The live
 * kinds read and reset the process-wide EcgHR as well.
 */
#include "ecgframedecoder.h"

#include "ecgsamplebuilder.h"

EcgFrameDecoder::EcgFrameDecoder(int bodyLength, EcgFrameScanner::Trailer trailer, uchar expectedTrailer,
                                 RateSource rateSource)
    : m_scanner(bodyLength, trailer, expectedTrailer)
    , m_rateSource(rateSource)
{
}

quint16 EcgFrameDecoder::heartRate() const
{
    if (m_rateSource == RateSource::Live) {
        const quint16 live = EcgSampleBuilder::currentLiveHeartRate();
        // A live rate of 0 means EcgHR has none yet, so the core library's rate shows instead.
        return live ? live : m_heartRate;
    }
    return m_heartRate;
}

void EcgFrameDecoder::clearHeartRate()
{
    if (m_rateSource == RateSource::Live)
        EcgSampleBuilder::clearLiveHeartRate();
    m_heartRate = 0;
}

int EcgFrameDecoder::decodeFrames(QByteArray *buffer, QByteArray *out, const EcgFrameScanner::FrameHandler &onFrame)
{
    Q_ASSERT(buffer && out);
    const int before = out->size();
    m_scanner.scanAndConsume(buffer, onFrame);
    // Records are counted from the bytes out gained: 76 more bytes at 38 per record give 2.
    return (out->size() - before) / kEcgSamplePointSize;
}

void EcgFrameDecoder::restartHeartRate()
{
    if (m_rateSource == RateSource::Live)
        EcgSampleBuilder::restartLiveHeartRate();
    m_heartRate = 0;
    // The core library's detector is restarted for both sources, since the live kinds feed it too.
    EcgSampleBuilder::restartHeartRate();
}

void EcgFrameDecoder::appendEightChannels(const qint32 *microvolts, QByteArray *out)
{
    // This path feeds only the core library's detector, so a live-rate decoder must not use it.
    Q_ASSERT(m_rateSource == RateSource::CoreLibrary);
    m_heartRate = EcgSampleBuilder::appendFilteredRecord(microvolts, 8, out);
}

void EcgFrameDecoder::appendRecord(const EcgSamplePoint &point, QByteArray *out)
{
    const qint16 leadII = point.value[EcgSamplePoint::II];
    if (m_rateSource == RateSource::Live)
        EcgSampleBuilder::liveHeartRate(leadII);
    // The live kinds keep the core library's rate too: it stands in while
    // EcgHR learns.
    m_heartRate = EcgSampleBuilder::realtimeHeartRate(leadII);
    EcgSampleBuilder::append(out, point);
}
