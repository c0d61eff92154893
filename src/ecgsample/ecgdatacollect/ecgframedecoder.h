#ifndef ECGFRAMEDECODER_H
#define ECGFRAMEDECODER_H

#include "ecgframescanner.h"
#include "ecgsamplepoint.h"

#include <QByteArray>
#include <QtGlobal>

// What the frame decoders share: the frame scanner over the receive buffer
// and the heart rate that the core library's streaming detector last gave.
class EcgFrameDecoder
{
public:
    // Last rate of the streaming detector, 0 when none is known.
    quint16 heartRate() const { return m_heartRate; }
    // The drivers clear it when the link falls silent.
    void clearHeartRate() { m_heartRate = 0; }
    // A new signal: no rate, and the streaming detector learns again.
    void restartHeartRate();
    // Frames dropped for a wrong end byte.
    quint64 droppedFrames() const { return m_scanner.droppedFrames(); }

protected:
    EcgFrameDecoder(int bodyLength, EcgFrameScanner::Trailer trailer, uchar expectedTrailer = 0);
    ~EcgFrameDecoder() = default;

    // Scans *buffer, calls onFrame per complete frame (which appends to
    // *out), removes the consumed bytes; returns the records out gained.
    int decodeFrames(QByteArray *buffer, QByteArray *out, const EcgFrameScanner::FrameHandler &onFrame);

    // Appends the record of eight channels (I, II, V1..V6) in microvolts
    // and keeps the heart rate it gave.
    void appendEightChannels(const qint32 *microvolts, QByteArray *out);

    // Appends a finished record and feeds its lead II to the heart rate.
    void appendRecord(const EcgSamplePoint &point, QByteArray *out);

private:
    EcgFrameScanner m_scanner;
    quint16 m_heartRate = 0;
};

#endif // ECGFRAMEDECODER_H
