#ifndef ZELDAQDECODER_H
#define ZELDAQDECODER_H

#include "ecgframedecoder.h"

#include <QByteArray>
#include <QtGlobal>

// Frames of the Zel acquisition box, one record each, 1000 per second:
//
//   AA BB | status | I | II | V1 | V2 | V3 | V4 | V5 | V6 | x | t |
//           3 B      eight 24-bit values, high byte first  1 B  trailer, any value
//   body 28 bytes; microvolts = value * 2 / 25 (truncating toward zero)
//
// The channel values are two's complement, as on the other 24-bit cards: a
// negative potential is a negative number, not a value near 2^24. The box's
// status bytes carry no lead-off state the workstation uses. Each channel is
// filtered (channels 0..7), the limb leads are derived, V7..V5R and the status
// word are 0, and lead II feeds the core library's streaming heart rate.
class ZelDaqDecoder : public EcgFrameDecoder
{
public:
    static constexpr int kBodyLength = 28;
    static constexpr int kChannels = 8;
    static constexpr int kFirstChannelByte = 3;

    ZelDaqDecoder();

    // As ZelSeriesDecoder::decode: returns the records added.
    int decode(QByteArray *buffer, QByteArray *out);

    // A channel value in microvolts.
    static qint32 toMicrovolts(qint32 value);
};

#endif // ZELDAQDECODER_H
