#include "ecgsamplebuilder.h"

#include "ecghr.h"

#include "ecg_anasys.h"
#include "ecgfilter.h"

int EcgSampleBuilder::leadOfChannel(int channel)
{
    Q_ASSERT(channel >= 0 && channel < kChannelCount);
    if (channel < 2)
        return EcgSamplePoint::I + channel;
    return EcgSamplePoint::V1 + (channel - 2);
}

qint32 EcgSampleBuilder::readInt16BE(const uchar *p)
{
    // FF FE gives -2: the 16-bit cast supplies the sign.
    return qint16(quint16(p[0]) << 8 | p[1]);
}

qint32 EcgSampleBuilder::readInt24BE(const uchar *p)
{
    // FF FF FE gives -2, 80 00 00 gives -8388608, and 7F FF FF gives 8388607.
    const quint32 raw = quint32(p[0]) << 16 | quint32(p[1]) << 8 | p[2];
    // Sign-extend bit 23.
    return (raw & 0x800000u) ? qint32(raw | 0xFF000000u) : qint32(raw);
}

qint16 EcgSampleBuilder::filtered(qint32 microvolts, int channel)
{
    // The cast keeps the low 16 bits, so a filtered value beyond ±32767 wraps around.
    return qint16(EcgFilter::filter(microvolts, qint16(channel)));
}

void EcgSampleBuilder::deriveLimbLeads(EcgSamplePoint *point)
{
    Q_ASSERT(point);
    const qint32 i = point->value[EcgSamplePoint::I];
    const qint32 ii = point->value[EcgSamplePoint::II];
    point->value[EcgSamplePoint::III] = qint16(ii - i);
    // With I = 100 and II = 301: III = 201, aVR = -(401 / 2) = -200, aVL = 100 - 150 = -50 and aVF
    // = 301 - 50 = 251.
    point->value[EcgSamplePoint::aVR] = qint16(-((i + ii) / 2));
    point->value[EcgSamplePoint::aVL] = qint16(i - ii / 2);
    point->value[EcgSamplePoint::aVF] = qint16(ii - i / 2);
}

quint16 EcgSampleBuilder::realtimeHeartRate(qint16 leadII)
{
    return quint16(zel_ecg_realtime_hr(leadII, nullptr));
}

void EcgSampleBuilder::restartHeartRate()
{
    zel_ecg_realtime_hr_restart();
}

void EcgSampleBuilder::initLiveHeartRate()
{
    EcgHR::instance().init(1000, 12);
}

quint16 EcgSampleBuilder::liveHeartRate(qint16 leadII)
{
    EcgHR &hr = EcgHR::instance();
    hr.process(leadII);
    return hr.getHeartRate();
}

void EcgSampleBuilder::restartLiveHeartRate()
{
    EcgHR::instance().restart();
}

void EcgSampleBuilder::clearLiveHeartRate()
{
    EcgHR::instance().clearHeartRate();
}

quint16 EcgSampleBuilder::currentLiveHeartRate()
{
    return EcgHR::instance().getHeartRate();
}

void EcgSampleBuilder::append(QByteArray *out, const EcgSamplePoint &point)
{
    Q_ASSERT(out);
    // The record's values are copied raw in host byte order.
    out->append(reinterpret_cast<const char *>(point.value), kEcgSamplePointSize);
}

quint16 EcgSampleBuilder::appendFilteredRecord(const qint32 *microvolts, int count, QByteArray *out)
{
    Q_ASSERT(microvolts && count > 1 && count <= kChannelCount);
    EcgSamplePoint point;
    for (int c = 0; c < count; ++c)
        point.value[leadOfChannel(c)] = filtered(microvolts[c], c);
    deriveLimbLeads(&point);
    // The rate comes from the filtered lead II just built, before the record is appended.
    const quint16 rate = realtimeHeartRate(point.value[EcgSamplePoint::II]);
    append(out, point);
    return rate;
}
