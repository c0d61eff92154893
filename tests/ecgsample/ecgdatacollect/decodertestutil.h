#ifndef DECODERTESTUTIL_H
#define DECODERTESTUTIL_H

#include "ecgfilter.h"
#include "ecgsamplepoint.h"

#include <QByteArray>
#include <QVector>

#include <cstring>

// The records of a byte array of EcgSamplePoint bytes.
inline QVector<EcgSamplePoint> recordsOf(const QByteArray &bytes)
{
    QVector<EcgSamplePoint> records(bytes.size() / kEcgSamplePointSize);
    std::memcpy(static_cast<void *>(records.data()), bytes.constData(),
                size_t(records.size()) * sizeof(EcgSamplePoint));
    return records;
}

// Filters off (a value outside a stage's choices switches it off), so that a
// record shows exactly the microvolts the driver read; histories empty.
inline void passFiltersThrough()
{
    EcgFilter::init(0, -1, 0);
    for (int c = 0; c < 14; ++c)
        EcgFilter::clearLead(qint16(c));
}

#endif // DECODERTESTUTIL_H
