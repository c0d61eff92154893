#ifndef ECGFILTER_ECGFILTER_H
#define ECGFILTER_ECGFILTER_H

#include <QString>
#include <QtGlobal>

// The live filter library as the acquisition code uses it. The class has no
// data: every operation is static and forwards to the library, whose state
// is process-wide (see zel_ecg_filter.h).
//
// At the start of an acquisition call init() with the user's settings, then
// clearLead() for every lead that will be filtered. filter() and setFilter()
// may run on different threads; init(), clearLead() and delayStatus() must
// not overlap sample processing.
class EcgFilter
{
public:
    virtual ~EcgFilter();

    // Resets the library, then selects the mains filter (kind 3), the
    // baseline filter (kind 1) and the muscle filter (kind 2), in that order.
    // Values are those of setFilter(); an unknown value switches its stage
    // off. Returns the library's init result, 0.
    static int init(qint16 mains, qint16 baseline, qint16 myoelectric);

    // "v2.0".
    static QString version();

    // Zeroes the histories of one lead: 0, or -1 for a lead outside 0-13.
    static int clearLead(qint16 lead);

    // Selects the filter of one stage: 0, or -1 for an unknown kind or value.
    static int setFilter(qint16 kind, qint16 value);

    // One sample of one lead through the active filters: the filtered
    // sample, or -1 for a lead outside 0-13.
    static qint32 filter(qint32 sample, qint16 lead);

    // Samples a lead takes after a clear (or a filter change, or init) until
    // its output no longer holds the chain's start-up: the flat start and
    // the step where the signal comes in. 5734 for the default chain.
    static int settleSamples();

    // Of the last `samples` samples that each lead of leadMask (bit n: lead
    // n) passed, how many of the first ones some lead gave before it had
    // settled since its last clear; 0 to `samples`. A lead that has passed
    // nothing since its clear is not fed (or was cleared after the last
    // sample) and does not count. Callers look right after the samples were
    // filtered, on the thread that filters them.
    static int unsettledSamples(int samples, quint32 leadMask);

    // The status word pushed as many frames earlier as the filters delay
    // the samples.
    static qint32 delayStatus(qint32 status);
};

#endif // ECGFILTER_ECGFILTER_H
