#include "ecgfilter.h"

#include "zel_ecg_filter.h"

EcgFilter::~EcgFilter() = default;

int EcgFilter::init(qint16 mains, qint16 baseline, qint16 myoelectric)
{
    const int rc = ZEL_ECG_FILTER_init();
    ZEL_ECG_FILTER_set_filter(ZEL_ECG_FILTER_KIND_TRAP, mains);
    ZEL_ECG_FILTER_set_filter(ZEL_ECG_FILTER_KIND_HPASS, baseline);
    ZEL_ECG_FILTER_set_filter(ZEL_ECG_FILTER_KIND_LPASS, myoelectric);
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

qint32 EcgFilter::delayStatus(qint32 status)
{
    return ZEL_ECG_FILTER_delay_status(status);
}
