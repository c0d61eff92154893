#ifndef ECGDAQDECODER_H
#define ECGDAQDECODER_H

#include "ecgframedecoder.h"
#include "ecgleadoffdebounce.h"

#include <QByteArray>
#include <QtGlobal>

// Frames of the Brantal acquisition card, one record each, 1000 per second:
//
//   AA BB | status | I | II | V1..V6 | V7 V8 V9 V3R V4R V5R | unused | 55
//           3 B      14 channels of 3 bytes, each byte XOR kDataMask,      6 B
//                    then 24-bit two's complement, high byte first
//   body 51 bytes, then the end byte 0x55 (a frame with another is dropped)
//
// microvolts = value * 2 / 25 (truncating toward zero). The status bytes come
// unmasked and go through the lead-off debounce (18 leads); a settled lead-off
// state stores 0 for the flagged leads.
class EcgDaqDecoder : public EcgFrameDecoder
{
public:
    static constexpr int kBodyLength = 51;
    static constexpr uchar kEndByte = 0x55;
    static constexpr int kChannels = 14;
    static constexpr int kFirstChannelByte = 3;
    // The card scrambles every channel byte with this value; the card's
    // firmware and this driver must agree (the simulator uses it too).
    static constexpr uchar kDataMask = 0xA5;

    EcgDaqDecoder();

    // As ZelSeriesDecoder::decode: returns the records added.
    int decode(QByteArray *buffer, QByteArray *out);

    // The settled lead-off status, -1 until one has settled.
    int leadStatus() const { return m_debounce.leadStatus(); }

    // A channel's three bytes as they come from the card, in microvolts.
    static qint32 channelMicrovolts(const uchar *masked);

private:
    void parseFrame(const uchar *body, QByteArray *out);

    EcgLeadOffDebounce m_debounce{EcgSamplePoint::LeadCount};
};

#endif // ECGDAQDECODER_H
