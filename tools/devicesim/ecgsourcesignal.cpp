#include "ecgsourcesignal.h"

#include "wfdbrecord.h"

#include "ecg_anasys.h"

#include <cstdlib>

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
    if (m_sampleCount <= 0)
        return false;
    const int ii = record.signalIndex(QStringLiteral("ii"));
    QVector<int> loopLead = m_leads[0];
    if (ii >= 0) {
        for (int i = 0; i < m_sampleCount; ++i)
            loopLead[i] = record.microvolts(ii, i);
    }
    findLoop(loopLead);
    return true;
}

bool EcgSourceSignal::setLeads(const QVector<QVector<int>> &leads, int loopLead)
{
    if (leads.isEmpty() || leads[0].isEmpty() || loopLead < 0 || loopLead >= leads.size())
        return false;
    for (const QVector<int> &lead : leads)
        if (lead.size() != leads[0].size())
            return false;
    m_leads = leads;
    m_sampleCount = leads[0].size();
    findLoop(leads[loopLead]);
    return true;
}

// The loop between the first and the last R wave of the lead given (lead II,
// or the first lead picked), both shifted back by 30 % of the mean RR interval: a point of
// the diastole, before the P wave, where the two ends meet at the same
// phase of the beat.
void EcgSourceSignal::findLoop(const QVector<int> &loopLead)
{
    m_loopStart = 0;
    m_loopLength = m_sampleCount;
    m_beats.clear();
    m_seamSteps.clear();
    QVector<qint16> lead(m_sampleCount);
    for (int i = 0; i < m_sampleCount; ++i)
        lead[i] = qint16(qBound(-32768, loopLead[i], 32767));
    int *positions = nullptr;
    int count = 0;
    int rrAverage = 0;
    if (!get_rwave_position(lead.constData(), lead.size(), &positions, nullptr, &count, &rrAverage))
        return;
    QVector<int> r;
    for (int i = 0; i < count; ++i)
        if (positions[i] > 0 || i == 0)
            r << positions[i];
    std::free(positions);
    const int before = rrAverage * 3 / 10;
    while (!r.isEmpty() && r.first() < before)
        r.removeFirst();
    if (r.size() < 3 || rrAverage <= 0)
        return;
    m_loopStart = r.first() - before;
    m_loopLength = r.last() - r.first();
    for (int i = 0; i + 1 < r.size(); ++i)
        m_beats << r.at(i) - m_loopStart;
    // The baseline at the two ends differs a little; a step there looks like
    // a QRS slope to a beat detector. Each lead's difference is spread over
    // the pass as a slow ramp, so that the pass ends where it starts.
    m_seamSteps.clear();
    for (const QVector<int> &values : qAsConst(m_leads))
        m_seamSteps << values[m_loopStart] - values[m_loopStart + m_loopLength];
}

void EcgSourceSignal::loopWholeRecording()
{
    for (int &beat : m_beats)
        beat += m_loopStart;
    m_loopStart = 0;
    m_loopLength = m_sampleCount;
    m_seamSteps.clear();
}

int EcgSourceSignal::microvolts(int lead, qint64 sample) const
{
    const int k = int(sample % m_loopLength);
    const int value = m_leads[lead][m_loopStart + k];
    if (m_seamSteps.isEmpty())
        return value;
    return value + int(qint64(m_seamSteps[lead]) * k / m_loopLength);
}
