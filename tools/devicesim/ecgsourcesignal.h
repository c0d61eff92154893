#ifndef ECGSOURCESIGNAL_H
#define ECGSOURCESIGNAL_H

#include <QString>
#include <QStringList>
#include <QVector>

// The leads a simulated device sends, in microvolts at 1000 samples per
// second, taken from a real WFDB recording (the PTB excerpts: I, II, V1..V6,
// and the Frank leads vx, vy, vz where a lead system needs more).
class EcgSourceSignal
{
public:
    // Loads the record and picks the named leads (case-insensitive). False
    // with *error set when the record cannot be read, a lead is missing or the
    // rate is not 1000 samples per second.
    bool load(const QString &headerPath, const QStringList &leads, QString *error = nullptr);

    int leadCount() const { return m_leads.size(); }
    int sampleCount() const { return m_sampleCount; }
    // Lead index of the picked leads, sample wrapped around the record's end.
    int microvolts(int lead, qint64 sample) const;
    const QVector<int> &lead(int index) const { return m_leads[index]; }

    static QStringList standardLeads();   // i, ii, v1..v6

private:
    QVector<QVector<int>> m_leads;
    int m_sampleCount = 0;
};

#endif // ECGSOURCESIGNAL_H
