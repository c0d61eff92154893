#ifndef ECGSAMPLEBUILDER_H
#define ECGSAMPLEBUILDER_H

#include "ecgsamplepoint.h"

#include <QByteArray>
#include <QtGlobal>

// The record-building steps every driver shares: reading a device's channel
// values, filtering a channel, deriving the limb leads, the streaming heart
// rate of the core library and appending a record to the caller's array.
class EcgSampleBuilder
{
public:
    // Filter channels of EcgFilter: 0 I, 1 II, 2..7 V1..V6, 8..13 V7, V8, V9,
    // V3R, V4R, V5R. III, aVR, aVL and aVF have none.
    static constexpr int kChannelCount = 14;

    // The EcgSamplePoint index of a filter channel (0..13).
    static int leadOfChannel(int channel);

    // A signed 16-bit value, high byte first.
    static qint32 readInt16BE(const uchar *p);
    // A 24-bit two's complement value, high byte first.
    static qint32 readInt24BE(const uchar *p);

    // One sample of one channel, in microvolts, through EcgFilter; the
    // filtered value's low 16 bits, as the record stores it.
    static qint16 filtered(qint32 microvolts, int channel);

    // III, aVR, aVL and aVF from the stored I and II, with divisions that
    // truncate toward zero; each result kept to 16 bits.
    static void deriveLimbLeads(EcgSamplePoint *point);

    // Lead II (16-bit) to the core library's streaming beat detector; returns
    // its current heart rate as the drivers keep it (unsigned 16-bit, 0 when
    // none is known).
    static quint16 realtimeHeartRate(qint16 leadII);
    // Starts the streaming detector afresh for a new signal.
    static void restartHeartRate();

    // The live heart rate of device kinds 1, 2 and 6: the process-wide EcgHR
    // over the beat detector of ecgsample/wfdb (GUI thread only, no lock).
    // Their constructors call initLiveHeartRate (1000 samples per second, 12
    // intervals); every record's lead II, after lead zeroing, goes to
    // liveHeartRate, which returns the current rate; each short silence
    // calls clearLiveHeartRate (the intervals stay), and connecting a device
    // restartLiveHeartRate (intervals, rate and detector start afresh).
    static void initLiveHeartRate();
    static quint16 liveHeartRate(qint16 leadII);
    static void restartLiveHeartRate();
    static void clearLiveHeartRate();
    static quint16 currentLiveHeartRate();

    // The record of a device without lead-off state: channels 0..count-1
    // filtered from microvolts[], the limb leads derived, the other leads and
    // the status word 0, lead II to the streaming heart rate; the record is
    // appended to out. Returns the heart rate realtimeHeartRate gave.
    static quint16 appendFilteredRecord(const qint32 *microvolts, int count, QByteArray *out);

    // Appends the 38 bytes of the record to out.
    static void append(QByteArray *out, const EcgSamplePoint &point);

private:
    EcgSampleBuilder() = delete;
};

#endif // ECGSAMPLEBUILDER_H
