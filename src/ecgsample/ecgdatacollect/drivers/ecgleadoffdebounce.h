#ifndef ECGLEADOFFDEBOUNCE_H
#define ECGLEADOFFDEBOUNCE_H

#include "ecgsamplepoint.h"

#include <QtGlobal>

// Lead-off state of the devices that report a 24-bit status s per frame
// (three bytes, high byte first, two's complement):
//
//   bit 0  left arm off      bits 2..7   V1..V6 off
//   bit 1  left leg off      bits 8..13  V7, V8, V9, V3R, V4R, V5R off (18-lead card)
//   bits 16, 17  all electrodes off        bit 18  pacemaker pulse
//
// A status settles on the 31st consecutive record with the same s (debounce);
// a settled status sets the lead-off flags of its groups, and a group whose
// electrode has come back has its flags cleared and its filter channels reset,
// so the filter does not carry the off-electrode's step into the new signal.
// The whole state lives as long as the object: the drivers keep one per device
// for the run of the program and never reset it.
class EcgLeadOffDebounce
{
public:
    // Records with the same status before it settles: it settles on the
    // (kSettleRepeats + 1)-th.
    static constexpr int kSettleRepeats = 30;
    static constexpr int kRepeatCeiling = 90;   // above it the count falls back to kRepeatFloor
    static constexpr int kRepeatFloor = 60;

    static constexpr qint32 kAllOffBits = (1 << 16) | (1 << 17);
    static constexpr qint32 kPaceBit = 1 << 18;

    // leadCount 12 (leads I..V6, filter channels 0..7) or 18 (all leads,
    // channels 0..13).
    explicit EcgLeadOffDebounce(int leadCount);

    // Runs the debounce for one record's s and returns the record's status
    // word: bits 0..13 of s, bits 0 and 1 also when s has bit 16 or 17, and
    // bit 14 from bit 18 of the status EcgFilter::delayStatus hands back (the
    // status of the instant the filtered samples show). Bit 15 is 0.
    quint16 statusWord(qint32 s);

    // The debounce alone (statusWord runs it).
    void update(qint32 s);

    // The last settled status, -1 until the first settlement.
    qint32 leadStatus() const { return m_settled; }

    // True when the lead (EcgSamplePoint index) is flagged off.
    bool isLeadOff(int lead) const;

    // Stores 0 for every flagged lead of point (its filter keeps running on
    // the real values).
    void zeroOffLeads(EcgSamplePoint *point) const;

private:
    void settle(qint32 s);
    void setGroup(int bit, bool off);
    void resetGroupChannels(int bit);

    int m_leadCount;
    int m_channelCount;
    qint32 m_lastStatus = 0;
    int m_repeat = 0;
    qint32 m_settled = -1;
    bool m_leadOff[EcgSamplePoint::LeadCount] = {};
};

#endif // ECGLEADOFFDEBOUNCE_H
