#ifndef ECGFRAMEDECODER_H
#define ECGFRAMEDECODER_H

#include "ecgframescanner.h"
#include "ecgsamplepoint.h"

#include <QByteArray>
#include <QtGlobal>

// What the frame decoders share: the frame scanner over the receive buffer
// and the heart rate of the record's lead II, from one of two sources: the
// core library's streaming detector (a rate per decoder), or the live rate
// EcgHR, one process-wide estimate that the decoders of the kinds that use
// it share.
//
// EcgHR gives its first rate only after its detector's eight seconds of
// learning and twelve intervals, some 17 s into a new signal, where the core
// library's detector has one after some 7 s. The live kinds feed the core
// library's detector as well and show its rate while EcgHR has none (a new
// signal, or five seconds without a beat); EcgHR's rate once it has one.
class EcgFrameDecoder
{
public:
    enum class RateSource { CoreLibrary, Live };

    // Last rate of the source (of the live kinds: EcgHR's, or while it has
    // none the core library's), 0 when none is known.
    quint16 heartRate() const;
    // The drivers clear it when the link falls silent.
    void clearHeartRate();
    // A new signal: no rate, and either source's detector learns again;
    // nothing of the previous device's signal counts into the next rate.
    void restartHeartRate();
    // Frames dropped for a wrong end byte.
    quint64 droppedFrames() const { return m_scanner.droppedFrames(); }
    // Where *buffer can be cut at or after from without cutting a frame
    // (EcgFrameScanner::frameStart).
    int frameStart(const QByteArray &buffer, int from) const { return m_scanner.frameStart(buffer, from); }

protected:
    EcgFrameDecoder(int bodyLength, EcgFrameScanner::Trailer trailer, uchar expectedTrailer = 0,
                    RateSource rateSource = RateSource::CoreLibrary);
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
    RateSource m_rateSource;
    quint16 m_heartRate = 0;   // the core library's rate
};

#endif // ECGFRAMEDECODER_H
