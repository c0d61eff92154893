#ifndef ECGSOURCESIGNAL_H
#define ECGSOURCESIGNAL_H

#include <QString>
#include <QStringList>
#include <QVector>

// The leads a simulated device sends, in microvolts at 1000 samples per
// second, taken from a real WFDB recording (the PTB excerpts: I, II, V1..V6,
// and the Frank leads vx, vy, vz where a lead system needs more).
//
// A simulator loops the recording. It loops on whole beats, so that the seam
// fakes no arrhythmia: one pass runs from a point a little before the first
// R wave of lead II to the same point before the last one, and the beat
// across the seam has the last RR interval of the excerpt. (Cut at the
// excerpt's own ends, the seam would give a short interval and, at 81/min, a
// live rate of 90 for a few seconds every pass.) The small baseline step
// between the two ends is spread over the pass as a slow ramp, so that no
// detector takes it for a beat. A recording whose R waves cannot be found
// loops whole.
class EcgSourceSignal
{
public:
    // Loads the record and picks the named leads (case-insensitive). False
    // with *error set when the record cannot be read, a lead is missing or the
    // rate is not 1000 samples per second.
    bool load(const QString &headerPath, const QStringList &leads, QString *error = nullptr);
    // Takes the leads given (microvolts at 1000 samples per second, all of
    // one length) as the recording; the loop is cut on the R waves of lead
    // `loopLead`. False when there is no sample or the lengths differ.
    bool setLeads(const QVector<QVector<int>> &leads, int loopLead);

    int leadCount() const { return m_leads.size(); }
    // Samples of one pass of the loop (at most the recording's length).
    int sampleCount() const { return m_loopLength; }
    // Lead index of the picked leads at sample of the endless loop.
    int microvolts(int lead, qint64 sample) const;
    // Loop the recording at its own ends instead (only to measure what a
    // seam that cuts a beat does).
    void loopWholeRecording();
    // Where the loop starts in the recording, in samples.
    int loopStart() const { return m_loopStart; }
    // The R waves of lead II in the loop (sample positions of one pass);
    // empty when none were found.
    const QVector<int> &beats() const { return m_beats; }

    static QStringList standardLeads();   // i, ii, v1..v6

private:
    void findLoop(const QVector<int> &loopLead);

    QVector<QVector<int>> m_leads;
    int m_sampleCount = 0;   // the recording's
    int m_loopStart = 0;
    int m_loopLength = 0;
    QVector<int> m_beats;
    QVector<int> m_seamSteps;   // per lead: first sample minus the one after the pass, in uV
};

#endif // ECGSOURCESIGNAL_H
