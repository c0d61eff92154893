#ifndef ZELSERIESDECODER_H
#define ZELSERIESDECODER_H

#include "ecgframedecoder.h"

#include <QByteArray>
#include <QtGlobal>

// Frames of the Zel series electrocardiograph, two records each:
//
//   AA BB | I | II | V1 | V2 | V3 | V4 | V5 | V6 |     body 16 bytes
//           eight signed 16-bit values, high byte first, 3.125 uV per unit
//
// The machine sends 500 frames per second; the record halfway between the
// previous frame and this one comes first, then this frame's, so the records
// run at 1000 per second. Each channel is filtered (channels 0..7), the limb
// leads are derived, V7..V5R and the status word are 0, and lead II feeds the
// core library's streaming heart rate.
class ZelSeriesDecoder : public EcgFrameDecoder
{
public:
    static constexpr int kBodyLength = 16;
    static constexpr int kChannels = 8;
    static constexpr double kMicrovoltsPerUnit = 3.125;

    ZelSeriesDecoder();

    // Decodes the complete frames of *buffer, appends their records to *out
    // and removes the consumed bytes from *buffer. Returns the records added.
    int decode(QByteArray *buffer, QByteArray *out);

    // Forget the previous frame: the next frame's halfway record equals its own.
    void clearPreviousFrame();

    // A channel value in microvolts (truncated toward zero).
    static qint32 toMicrovolts(qint32 value);

    // The frame halfway between two bodies: (previous + current) / 2 per value,
    // truncating toward zero.
    static void interpolate(const uchar *previous, const uchar *current, uchar *halfway);

private:
    void appendRecord(const uchar *body, QByteArray *out);

    uchar m_previous[kBodyLength] = {};
    bool m_hasPrevious = false;
};

#endif // ZELSERIESDECODER_H
