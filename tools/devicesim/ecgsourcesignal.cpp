#include "ecgsourcesignal.h"

#include "wfdbrecord.h"

QStringList EcgSourceSignal::standardLeads()
{
    return {QStringLiteral("i"), QStringLiteral("ii"), QStringLiteral("v1"), QStringLiteral("v2"),
            QStringLiteral("v3"), QStringLiteral("v4"), QStringLiteral("v5"), QStringLiteral("v6")};
}

bool EcgSourceSignal::load(const QString &headerPath, const QStringList &leads, QString *error)
{
    WfdbRecord record;
    if (!record.load(headerPath, error))
        return false;
    if (qRound(record.rate) != 1000) {
        if (error)
            *error = QStringLiteral("%1: %2 samples per second, 1000 needed").arg(headerPath).arg(record.rate);
        return false;
    }
    m_leads.clear();
    for (const QString &name : leads) {
        const int signal = record.signalIndex(name);
        if (signal < 0) {
            if (error)
                *error = QStringLiteral("%1: no lead %2").arg(headerPath, name);
            return false;
        }
        QVector<int> values(record.sampleCount);
        for (int i = 0; i < record.sampleCount; ++i)
            values[i] = record.microvolts(signal, i);
        m_leads << values;
    }
    m_sampleCount = record.sampleCount;
    return m_sampleCount > 0;
}

int EcgSourceSignal::microvolts(int lead, qint64 sample) const
{
    return m_leads[lead][int(sample % m_sampleCount)];
}
