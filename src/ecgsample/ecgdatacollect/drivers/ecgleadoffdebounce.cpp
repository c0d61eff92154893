/*
 * Turns each record's 24-bit status into a status word and debounces it into per-lead off flags.
 * statusWord runs update first. After 30 repeats of the same status, settle compares it with the
 * previous settlement. Groups that are no longer off have their flags cleared and filter channels
 * reset, then every off group is flagged. zeroOffLeads applies the flags to each record
 * afterwards.
 */
#include "ecgleadoffdebounce.h"

#include "ecgfilter.h"
#include "ecgsamplebuilder.h"

namespace {

// The order in which a settlement looks at the groups.
constexpr int kGroupBits[] = {16, 17, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

bool hasBit(qint32 value, int bit)
{
    // The unsigned cast makes the shift logical, so a negative status does not drag in sign bits.
    return (quint32(value) >> bit) & 1u;
}

} // namespace

EcgLeadOffDebounce::EcgLeadOffDebounce(int leadCount)
    : m_leadCount(leadCount)
    , m_channelCount(leadCount == EcgSamplePoint::LeadCount ? EcgSampleBuilder::kChannelCount : 8)
{
    Q_ASSERT(leadCount == 12 || leadCount == EcgSamplePoint::LeadCount);
}

quint16 EcgLeadOffDebounce::statusWord(qint32 s)
{
    update(s);
    quint16 word = quint16(s & EcgSamplePoint::LeadOffMask);
    // Any all-off bit also sets the bits of both limb electrodes in the word.
    if (s & kAllOffBits)
        word |= 0x0003;
    if (EcgFilter::delayStatus(s) & kPaceBit)
        word |= EcgSamplePoint::PaceMark;
    return word;
}

void EcgLeadOffDebounce::update(qint32 s)
{
    // A changed status restarts the count at 0, so the status settles on its 31st consecutive
    // record.
    if (s != m_lastStatus) {
        m_lastStatus = s;
        m_repeat = 0;
        return;
    }
    ++m_repeat;
    // Equality lets a run settle only once.
    if (m_repeat == kSettleRepeats)
        settle(s);
    // Past 90 the count drops to 60, never back to 30. A long run therefore cannot settle again,
    // and the counter cannot overflow.
    if (m_repeat > kRepeatCeiling)
        m_repeat = kRepeatFloor;
}

bool EcgLeadOffDebounce::isLeadOff(int lead) const
{
    return lead >= 0 && lead < m_leadCount && m_leadOff[lead];
}

void EcgLeadOffDebounce::zeroOffLeads(EcgSamplePoint *point) const
{
    Q_ASSERT(point);
    for (int lead = 0; lead < m_leadCount; ++lead) {
        if (m_leadOff[lead])
            point->value[lead] = 0;
    }
}

void EcgLeadOffDebounce::settle(qint32 s)
{
    // Repeating the current settlement changes nothing and resets no filters.
    if (s == m_settled)
        return;
    // Electrodes that have come back: flags off, filter histories cleared.
    for (int bit : kGroupBits) {
        if (hasBit(m_settled, bit) && !hasBit(s, bit)) {
            // A 12-lead device has none of the leads or filter channels of bits 8..13.
            if (bit >= 8 && bit <= 13 && m_leadCount < EcgSamplePoint::LeadCount)
                continue;
            setGroup(bit, false);
            resetGroupChannels(bit);
        }
    }
    // All set groups are flagged after the clearing. For example, a change from bit 16 to bit 0
    // clears every lead and then flags all but II.
    m_settled = s;
    for (int bit : kGroupBits) {
        if (hasBit(s, bit))
            setGroup(bit, true);
    }
}

// The leads of one group: 16 and 17 all, 0 all but II, 1 all but I, 2..13 the
// chest lead of that electrode.
void EcgLeadOffDebounce::setGroup(int bit, bool off)
{
    if (bit >= 2 && bit <= 13) {
        // A chest electrode's bit maps to its chest lead in order from V1. The lead < m_leadCount
        // check drops leads the device does not keep.
        const int lead = EcgSamplePoint::V1 + (bit - 2);
        if (lead < m_leadCount)
            m_leadOff[lead] = off;
        return;
    }
    for (int lead = 0; lead < m_leadCount; ++lead) {
        if ((bit == 0 && lead == EcgSamplePoint::II) || (bit == 1 && lead == EcgSamplePoint::I))
            continue;
        m_leadOff[lead] = off;
    }
}

void EcgLeadOffDebounce::resetGroupChannels(int bit)
{
    if (bit >= 2 && bit <= 13) {
        EcgFilter::clearLead(qint16(bit));   // channel 2..13 belongs to bit 2..13
        return;
    }
    for (int channel = 0; channel < m_channelCount; ++channel) {
        if ((bit == 0 && channel == 1) || (bit == 1 && channel == 0))
            continue;
        EcgFilter::clearLead(qint16(channel));
    }
}
