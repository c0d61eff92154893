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
    return m_rateSource == RateSource::Live ? EcgSampleBuilder::currentLiveHeartRate() : m_heartRate;
}

void EcgFrameDecoder::clearHeartRate()
{
    if (m_rateSource == RateSource::Live)
        EcgSampleBuilder::clearLiveHeartRate();
    else
        m_heartRate = 0;
}

int EcgFrameDecoder::decodeFrames(QByteArray *buffer, QByteArray *out, const EcgFrameScanner::FrameHandler &onFrame)
{
    Q_ASSERT(buffer && out);
    const int before = out->size();
    m_scanner.scanAndConsume(buffer, onFrame);
    return (out->size() - before) / kEcgSamplePointSize;
}

void EcgFrameDecoder::restartHeartRate()
{
    if (m_rateSource == RateSource::Live) {
        EcgSampleBuilder::restartLiveHeartRate();
        return;
    }
    m_heartRate = 0;
    EcgSampleBuilder::restartHeartRate();
}

void EcgFrameDecoder::appendEightChannels(const qint32 *microvolts, QByteArray *out)
{
    Q_ASSERT(m_rateSource == RateSource::CoreLibrary);
    m_heartRate = EcgSampleBuilder::appendFilteredRecord(microvolts, 8, out);
}

void EcgFrameDecoder::appendRecord(const EcgSamplePoint &point, QByteArray *out)
{
    if (m_rateSource == RateSource::Live)
        EcgSampleBuilder::liveHeartRate(point.value[EcgSamplePoint::II]);
    else
        m_heartRate = EcgSampleBuilder::realtimeHeartRate(point.value[EcgSamplePoint::II]);
    EcgSampleBuilder::append(out, point);
}
