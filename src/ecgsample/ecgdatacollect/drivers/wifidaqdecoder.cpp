/*
 * Turns the Wi-Fi box's 33-byte records into sample points. decode() consumes whole records from
 * the buffer. For each record, parseRecord() converts every channel to microvolts, filters it and
 * places it in the point, derives the limb leads and applies the glitch guard. It then reads the
 * lead status and pace bit, feeds lead II to the heart-rate detector, and only after that zeroes
 * the leads of electrodes that are off. The last record's lead status and heart rate stay in
 * members for the driver, and the guard's last accepted point persists across calls.
 */
#include "wifidaqdecoder.h"

#include "ecgfilter.h"
#include "ecgsamplebuilder.h"

#include <cstdlib>

namespace {
constexpr int kLimbOffBits = 0x3;
constexpr int kNothingConnected = 0x3F03;
constexpr int kAllOff = 0x3FFF;
constexpr int kMissingLeads = 0x3F00;
} // namespace

qint32 WifiDaqDecoder::toMicrovolts(qint32 value)
{
    // Truncates toward zero: 1000 gives 157, and -7 gives -1 (-1099 / 1000). A 24-bit value times
    // 157 stays within qint32.
    return value * 157 / 1000;
}

int WifiDaqDecoder::decodeLeadStatus(uchar b0, uchar b1, uchar b2)
{
    // Example: b0=0x0F, b1=0xF0, b2=0x00 gives p=0xFF and n=0x00, the nothing-connected case.
    const int p = ((b0 << 4) | (b1 >> 4)) & 0xFF;
    const int n = ((b1 << 4) | (b2 >> 4)) & 0xFF;
    int status;
    if (p == 0xFF && n == 0)
        status = kNothingConnected;
    else if (n == 3)
        status = kAllOff;
    else
        status = p | kMissingLeads;
    // Checked last, so this bit overrides every case above, including n == 3.
    if (b1 & 0x10)
        status = kNothingConnected;
    return status;
}

void WifiDaqDecoder::restartHeartRate()
{
    // Cleared here as well as in the detector, so getHeartRate() reports 0 until the new stream
    // yields a rate.
    m_heartRate = 0;
    EcgSampleBuilder::restartHeartRate();
}

int WifiDaqDecoder::decode(QByteArray *buffer, QByteArray *out)
{
    Q_ASSERT(buffer && out);
    // Integer division: 70 bytes give 2 records (66 bytes), and the 4-byte rest stays in the
    // buffer for the next call.
    const int records = buffer->size() / kRecordLength;
    const auto *bytes = reinterpret_cast<const uchar *>(buffer->constData());
    for (int r = 0; r < records; ++r)
        parseRecord(bytes + r * kRecordLength, out);
    buffer->remove(0, records * kRecordLength);
    return records;
}

void WifiDaqDecoder::parseRecord(const uchar *record, QByteArray *out)
{
    EcgSamplePoint point;
    for (int c = 0; c < kChannels; ++c) {
        // Channel c starts at byte 3 + 3c, so channel 7 uses bytes 24..26 and bytes 27..32 are
        // never read.
        const qint32 microvolts = toMicrovolts(EcgSampleBuilder::readInt24BE(record + kFirstChannelByte + 3 * c));
        point.value[EcgSampleBuilder::leadOfChannel(c)] = EcgSampleBuilder::filtered(microvolts, c);
    }
    EcgSampleBuilder::deriveLimbLeads(&point);
    suppressGlitch(&point);

    m_leadStatus = decodeLeadStatus(record[0], record[1], record[2]);
    const qint32 pace = (record[2] & 0x1) ? EcgSamplePoint::PaceMark : 0;
    // Only the low 16 bits of the delayed status value are kept in the point.
    point.value[EcgSamplePoint::Status] = qint16(quint16(EcgFilter::delayStatus(pace) & 0xFFFF));
    // Taken before the lead-off zeroing below, so the detector still sees lead II while a limb
    // electrode is off.
    m_heartRate = EcgSampleBuilder::realtimeHeartRate(point.value[EcgSamplePoint::II]);

    // Bits 0 and 1 are the limb electrodes. Either one off replaces the whole point, status word
    // included, with a default point.
    if (m_leadStatus & kLimbOffBits) {
        point = EcgSamplePoint();
    } else {
        for (int v = 0; v < 6; ++v) {
            // Bit 2+v is chest lead V(v+1): status 0x3F08 zeroes only V2.
            if (m_leadStatus & (1 << (2 + v)))
                point.value[EcgSamplePoint::V1 + v] = 0;
        }
    }
    EcgSampleBuilder::append(out, point);
}

void WifiDaqDecoder::suppressGlitch(EcgSamplePoint *point)
{
    // The first record only primes m_previous and is never replaced.
    if (m_firstRecord) {
        m_firstRecord = false;
        m_previous = *point;
        return;
    }
    const qint32 i = point->value[EcgSamplePoint::I];
    const qint32 ii = point->value[EcgSamplePoint::II];
    const bool jump = std::abs(i - qint32(m_previous.value[EcgSamplePoint::I])) > kGlitchStep
                      && std::abs(ii - qint32(m_previous.value[EcgSamplePoint::II])) > kGlitchStep;
    // Example: previous I=100 and II=100, new I=9700 and II=150. Both jump by more than 10 and |I|
    // exceeds 9600, so the previous point is reused and m_previous stays as it was.
    if (jump && (std::abs(i) > kGlitchLevel || std::abs(ii) > kGlitchLevel))
        *point = m_previous;
    else
        m_previous = *point;
}
