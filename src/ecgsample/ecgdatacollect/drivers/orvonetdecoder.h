#ifndef ORVONETDECODER_H
#define ORVONETDECODER_H

#include "ecgframedecoder.h"

#include <QByteArray>
#include <QtGlobal>

// Frames of the Orvo network machine, one record each, 1000 per second:
//
//   AA BB | I | II | V1 .. V6 | V7 V8 V9 V3R V4R V5R | status |
//           15 signed 16-bit values, low byte first (already microvolts)
//   body 30 bytes, nothing after it
//
// Status bits 0 and 1: a limb electrode (left arm, left leg) is off. While one
// is, the chest leads enter their filters as 0. The record's status word is
// the machine's word delayed by the filter, so it lines up with the samples;
// leadStatus() is the word of the last frame at once, sign-extended.
class OrvoNetDecoder : public EcgFrameDecoder
{
public:
    static constexpr int kBodyLength = 30;
    static constexpr int kValues = 15;
    static constexpr int kStatusValue = 14;
    static constexpr qint32 kLimbOffBits = 0x3;

    OrvoNetDecoder();

    // As ZelSeriesDecoder::decode: returns the records added.
    int decode(QByteArray *buffer, QByteArray *out);

    // The last frame's status word, sign-extended; -1 before the first frame.
    int leadStatus() const { return m_leadStatus; }

private:
    void parseFrame(const uchar *body, QByteArray *out);

    int m_leadStatus = -1;
};

#endif // ORVONETDECODER_H
