#ifndef BLUETOOTHDAQDECODER_H
#define BLUETOOTHDAQDECODER_H

#include "ecgframedecoder.h"
#include "ecgleadoffdebounce.h"

#include <QByteArray>
#include <QtGlobal>

#include <functional>

// Frames of the Bluetooth acquisition card, 500 per second, two records each:
//
//   AA BB | status | I | II | V1..V6 | counter |
//           3 B      eight 24-bit two's complement values, high byte first
//   body 27 bytes, then the packet counter (0..255)
//
// Each frame gives the record halfway between the previous frame and this one
// (the channel values averaged, truncating toward zero; the status of this
// frame), then this frame's record; the first frame after a clear serves as
// its own previous frame. microvolts = value * 157 / 1000, or, while the
// screen shows 2.5 mm/mV (the marker file "gain_2.5mv" in the program
// directory), value * 157 * 0.93 / 1000: the card's gain rule. The marker is
// looked at once per 1000 conversions. Lead-off goes through the debounce
// (12 leads), which counts records, so a state settles after 16 frames.
//
// A counter that is not the last one plus 1 is a lost packet, except after
// 255. The last counter, the conversion count and the gain state belong to
// the card, not to one connection: they live for the whole program run. A
// new stream is the exception (restartPacketCount): the card has no stop
// command and goes on counting while its port is closed, so the first
// counter after a reopen is compared with nothing; a jump there is no loss
// in the stream that starts.
class BluetoothDaqDecoder : public EcgFrameDecoder
{
public:
    static constexpr int kBodyLength = 27;
    static constexpr int kChannels = 8;
    static constexpr int kFirstChannelByte = 3;
    static constexpr int kConversionsPerGainCheck = 1000;
    static constexpr const char *kGainMarkerFile = "gain_2.5mv";

    BluetoothDaqDecoder();

    // As ZelSeriesDecoder::decode: returns the records added.
    int decode(QByteArray *buffer, QByteArray *out);
    // Forgets the previous frame (cleanData, release).
    void clearFrames() { m_previousFrame.clear(); }

    // The next frame's counter starts the count again (a new stream).
    void restartPacketCount() { m_countRestarts = true; }

    // Called with the last and the current counter at each lost packet.
    void setDataLossHandler(std::function<void(int last, int current)> handler) { m_onLoss = std::move(handler); }

    int leadStatus() const { return m_debounce.leadStatus(); }

    // A channel value in microvolts, counting the conversion (and testing
    // for the marker file at every 1000th).
    static qint32 scaleChannel(qint32 value);

    // The program-wide card state, for tests.
    static int lastPacket();
    static bool gainSwitch();
    static void resetCardState();

private:
    void parseFrame(const uchar *body, QByteArray *out);
    void checkPacketNumber(int counter);

    QByteArray m_previousFrame;
    bool m_countRestarts = false;
    EcgLeadOffDebounce m_debounce{12};
    std::function<void(int, int)> m_onLoss;
};

#endif // BLUETOOTHDAQDECODER_H
