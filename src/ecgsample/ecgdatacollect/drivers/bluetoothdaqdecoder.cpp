/*
 * Turns Bluetooth card frames into records. Each frame first checks its counter against
 * program-wide state. It then yields an averaged in-between record and its own record. Both
 * records are scaled, filtered, completed with limb leads and cleared of off leads before
 * appendRecord adds them.
 */
#include "bluetoothdaqdecoder.h"

#include "ecgsamplebuilder.h"
#include "uxapppath.h"
#include "uxdiag.h"

#include <QFile>

namespace {
// The card's state, kept for the run of the program (see the class comment).
int g_lastPacket = 0;
// Counts scaleChannel calls, 16 per frame (8 channels, two records), so the marker file is looked
// at about every 62.5 frames.
int g_conversionCount = 0;
// Stays false until the first check, so the first 999 conversions use the plain factor.
bool g_gainSwitch = false;

// Writes only the low 24 bits; the mean of two 24-bit values stays within 24-bit range.
void writeInt24BE(qint32 value, uchar *p)
{
    p[0] = uchar((value >> 16) & 0xFF);
    p[1] = uchar((value >> 8) & 0xFF);
    p[2] = uchar(value & 0xFF);
}
} // namespace

BluetoothDaqDecoder::BluetoothDaqDecoder()
    : EcgFrameDecoder(kBodyLength, EcgFrameScanner::AnyTrailer, 0, RateSource::Live)
{
}

int BluetoothDaqDecoder::lastPacket()
{
    return g_lastPacket;
}

bool BluetoothDaqDecoder::gainSwitch()
{
    return g_gainSwitch;
}

void BluetoothDaqDecoder::resetCardState()
{
    g_lastPacket = 0;
    g_conversionCount = 0;
    g_gainSwitch = false;
}

qint32 BluetoothDaqDecoder::scaleChannel(qint32 value)
{
    // The count is incremented first, so the 1000th call checks the marker, and the count then
    // starts at 0 again.
    if (++g_conversionCount >= kConversionsPerGainCheck) {
        g_gainSwitch = QFile::exists(UxAppPath::filePath(QLatin1String(kGainMarkerFile)));
        g_conversionCount = 0;
    }
    // The product is 64-bit so value * 157 cannot overflow. For example, 1000 gives 157 µV, or 146
    // with the marker (146.01 truncated).
    const qint64 product = qint64(value) * 157;
    if (!g_gainSwitch)
        return qint32(product / 1000);
    return qint32(double(product) * 0.93 / 1000.0);
}

int BluetoothDaqDecoder::decode(QByteArray *buffer, QByteArray *out)
{
    return decodeFrames(buffer, out, [this, out](const uchar *body, int counter) {
        checkPacketNumber(counter);
        const QByteArray current(reinterpret_cast<const char *>(body), kBodyLength);
        // On the first frame after clearFrames, the in-between record equals this frame's record.
        if (m_previousFrame.size() != kBodyLength)
            m_previousFrame = current;
        uchar middle[kBodyLength];
        // The status bytes of this frame go into the in-between record unchanged.
        memcpy(middle, body, kFirstChannelByte);
        const auto *previous = reinterpret_cast<const uchar *>(m_previousFrame.constData());
        for (int c = 0; c < kChannels; ++c) {
            const int at = kFirstChannelByte + 3 * c;
            // Integer division truncates toward zero: 100 and 201 give 150, and -3 and 0 give -1.
            const qint32 mean = (EcgSampleBuilder::readInt24BE(previous + at) + EcgSampleBuilder::readInt24BE(body + at)) / 2;
            writeInt24BE(mean, middle + at);
        }
        // The in-between record is appended before this frame's record, which keeps the records in
        // time order in out.
        parseFrame(middle, out);
        parseFrame(body, out);
        m_previousFrame = current;
    });
}

void BluetoothDaqDecoder::checkPacketNumber(int counter)
{
    // After restartPacketCount the counter is only stored, so a jump across a closed port is not a
    // loss.
    if (m_countRestarts) {
        m_countRestarts = false;
        g_lastPacket = counter;
        return;
    }
    // For example, last 10 and current 12 reports a loss with (10, 12). After 255, any counter
    // passes, not only 0. The stored counter is updated before the handler runs.
    if (counter != g_lastPacket + 1 && g_lastPacket != 255) {
        UX_DIAG() << "上一包编号：" << g_lastPacket << "，当前包编号：" << counter;
        const int last = g_lastPacket;
        g_lastPacket = counter;
        if (m_onLoss)
            m_onLoss(last, counter);
        return;
    }
    g_lastPacket = counter;
}

void BluetoothDaqDecoder::parseFrame(const uchar *body, QByteArray *out)
{
    EcgSamplePoint point;
    // The status word comes from the first 24-bit value, passed through the debounce that tracks
    // lead-off across records.
    point.value[EcgSamplePoint::Status] = qint16(m_debounce.statusWord(EcgSampleBuilder::readInt24BE(body)));
    for (int c = 0; c < kChannels; ++c) {
        const qint32 microvolts = scaleChannel(EcgSampleBuilder::readInt24BE(body + kFirstChannelByte + 3 * c));
        point.value[EcgSampleBuilder::leadOfChannel(c)] = EcgSampleBuilder::filtered(microvolts, c);
    }
    // Limb leads are derived from the filtered channel leads; then the leads the debounce counts
    // as off are zeroed.
    EcgSampleBuilder::deriveLimbLeads(&point);
    m_debounce.zeroOffLeads(&point);
    appendRecord(point, out);
}
