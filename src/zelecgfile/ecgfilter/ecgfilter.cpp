/*
 * Forwards each static call to the process-wide filter library: init resets it and installs the
 * three stages, and unsettledSamples combines the chain's settle figure with each lead's age to
 * report how many of the latest samples still hold start-up effects.
 */
#include "ecgfilter.h"

#include "zel_ecg_filter.h"

EcgFilter::~EcgFilter() = default;

int EcgFilter::init(qint16 mains, qint16 baseline, qint16 myoelectric)
{
    const int rc = ZEL_ECG_FILTER_init();
    // Runs after init so these choices replace the defaults; each change clears that stage's
    // histories.
    ZEL_ECG_FILTER_set_filter(ZEL_ECG_FILTER_KIND_TRAP, mains);
    ZEL_ECG_FILTER_set_filter(ZEL_ECG_FILTER_KIND_HPASS, baseline);
    ZEL_ECG_FILTER_set_filter(ZEL_ECG_FILTER_KIND_LPASS, myoelectric);
    // The set_filter results are dropped: an unknown value just switches its stage off.
    return rc;
}

QString EcgFilter::version()
{
    return QString::fromLatin1(ZEL_ECG_FILTER_get_version());
}

int EcgFilter::clearLead(qint16 lead)
{
    return ZEL_ECG_FILTER_clear_lead(lead);
}

int EcgFilter::setFilter(qint16 kind, qint16 value)
{
    return ZEL_ECG_FILTER_set_filter(kind, value);
}

qint32 EcgFilter::filter(qint32 sample, qint16 lead)
{
    return ZEL_ECG_FILTER_process(sample, lead);
}

int EcgFilter::settleSamples()
{
    return ZEL_ECG_FILTER_get_settle();
}

int EcgFilter::unsettledSamples(int samples, quint32 leadMask)
{
    if (samples <= 0)
        return 0;
    // Example: settle 5734, samples 100, age 5800 gives 5734 + 100 - 5800 = 34 unsettled.
    const int settle = ZEL_ECG_FILTER_get_settle();
    int unsettled = 0;
    for (int lead = 0; lead < ZEL_ECG_FILTER_LEADS; ++lead) {
        if (!(leadMask & (1u << lead)))
            continue;
        const int age = ZEL_ECG_FILTER_get_age(qint16(lead));
        // Age 0 means no sample since the clear, so the lead is skipped.
        if (age <= 0)
            continue;
        // Sample i of the last `samples` (0 the oldest) came at age
        // age - (samples - 1 - i); it is settled when that exceeds settle.
        unsettled = qMax(unsettled, qBound(0, settle + samples - age, samples));
    }
    return unsettled;
}

qint32 EcgFilter::delayStatus(qint32 status)
{
    return ZEL_ECG_FILTER_delay_status(status);
}
