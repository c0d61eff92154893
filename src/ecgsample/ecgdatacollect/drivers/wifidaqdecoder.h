#ifndef WIFIDAQDECODER_H
#define WIFIDAQDECODER_H

#include "ecgsamplepoint.h"

#include <QByteArray>
#include <QtGlobal>

// Records of the Wi-Fi acquisition box, 1000 per second, back to back in its
// UDP datagrams, without sync bytes:
//
//   b0 b1 b2 | I | II | V1 | V2 | V3 | V4 | V5 | V6 | 6 bytes unused |
//   status     eight 24-bit two's complement values, high byte first
//   33 bytes; microvolts = value * 157 / 1000 (truncating toward zero)
//
// Lead status from the status bytes: P = (b0 << 4 | b1 >> 4) & 0xFF (bits
// 0..7: left arm, left leg, V1..V6 off), N = (b1 << 4 | b2 >> 4) & 0xFF.
// P = 0xFF with N = 0 (nothing connected) and bit 4 of b1 (left arm) give
// 0x3F03, N = 3 gives 0x3FFF; otherwise P with the leads the box lacks (bits
// 8..13) set. A limb electrode off zeroes the whole record, a chest one its
// lead. Bit 0 of b2 is the pacemaker mark, bit 14 of the status word, delayed
// by the filters like the samples; bits 0..13 of the word stay 0.
//
// Glitch guard: a record whose I and II both jump by more than 10 uV from the
// last accepted record while one of them exceeds 9600 uV in magnitude is a
// transmission glitch; the last accepted record's leads stand in for it. The
// first record the decoder sees is always accepted. The guard's memory lives
// as long as the decoder (across connections).
//
// Heart rate: the core library's streaming detector, fed lead II of each
// record before the leads of an electrode that is off are zeroed.
class WifiDaqDecoder
{
public:
    static constexpr int kRecordLength = 33;
    static constexpr int kChannels = 8;
    static constexpr int kFirstChannelByte = 3;
    static constexpr qint32 kGlitchStep = 10;
    static constexpr qint32 kGlitchLevel = 9600;

    // Decodes every complete record of *buffer into records appended to *out
    // and removes them; a shorter rest stays. Returns the records added.
    int decode(QByteArray *buffer, QByteArray *out);

    // The last record's lead status, -1 before the first.
    int leadStatus() const { return m_leadStatus; }
    quint16 heartRate() const { return m_heartRate; }
    void clearHeartRate() { m_heartRate = 0; }
    // A new stream: the streaming detector starts again.
    void restartHeartRate();

    // A channel value in microvolts.
    static qint32 toMicrovolts(qint32 value);
    // The lead status of three status bytes.
    static int decodeLeadStatus(uchar b0, uchar b1, uchar b2);

private:
    void parseRecord(const uchar *record, QByteArray *out);
    void suppressGlitch(EcgSamplePoint *point);

    EcgSamplePoint m_previous;
    bool m_firstRecord = true;
    int m_leadStatus = -1;
    quint16 m_heartRate = 0;
};

#endif // WIFIDAQDECODER_H
