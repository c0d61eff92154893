/*
 * Turns scanned frames into records and keeps the heart rate the core detector last reported. A
 * subclass's frame handler calls appendEightChannels or appendRecord, and decodeFrames counts the
 * records that call added.
 */
#include "ecgframedecoder.h"

#include "ecgsamplebuilder.h"

EcgFrameDecoder::EcgFrameDecoder(int bodyLength, EcgFrameScanner::Trailer trailer, uchar expectedTrailer)
    : m_scanner(bodyLength, trailer, expectedTrailer)
{
}

int EcgFrameDecoder::decodeFrames(QByteArray *buffer, QByteArray *out, const EcgFrameScanner::FrameHandler &onFrame)
{
    Q_ASSERT(buffer && out);
    const int before = out->size();
    m_scanner.scanAndConsume(buffer, onFrame);
    // The count comes from how much out grew, so bytes already in out are not counted: growth of
    // 76 bytes gives 2 records.
    return (out->size() - before) / kEcgSamplePointSize;
}

void EcgFrameDecoder::restartHeartRate()
{
    // Both are reset, so no old rate shows until the detector has learned the new signal.
    m_heartRate = 0;
    EcgSampleBuilder::restartHeartRate();
}

void EcgFrameDecoder::appendEightChannels(const qint32 *microvolts, QByteArray *out)
{
    m_heartRate = EcgSampleBuilder::appendFilteredRecord(microvolts, 8, out);
}

void EcgFrameDecoder::appendRecord(const EcgSamplePoint &point, QByteArray *out)
{
    // The rate is fed only from lead II, before the record is appended.
    m_heartRate = EcgSampleBuilder::realtimeHeartRate(point.value[EcgSamplePoint::II]);
    EcgSampleBuilder::append(out, point);
}
