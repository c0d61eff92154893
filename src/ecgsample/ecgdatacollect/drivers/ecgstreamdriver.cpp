#include "ecgstreamdriver.h"

#include "ecgtransport.h"
#include "uxdiag.h"

#include <QElapsedTimer>

EcgStreamDriver::EcgStreamDriver(QObject *parent)
    : EcgDeviceDriver(parent)
{
    connect(&m_watchdog, &EcgSilenceWatchdog::sigReadDataTimeoutShort, this, &EcgStreamDriver::readDataTimeoutShort);
    connect(&m_watchdog, &EcgSilenceWatchdog::sigReadDataTimeout, this, &EcgStreamDriver::readDataTimeout);
    // A tick hears the device when frames were decoded since the last one,
    // or when bytes came and no decoding pass has looked at them yet (the
    // reader is busy: nothing to judge by). Bytes that decoding passes found
    // no frame in are silence.
    m_watchdog.setHeardCheck([this] {
        const bool heard = m_framesSinceTick || (m_bytesSinceTick && !m_passSinceTick);
        m_framesSinceTick = m_bytesSinceTick = m_passSinceTick = false;
        return heard;
    });
}

// A subclass's release() hooks are gone by the time this destructor runs:
// each concrete driver calls release() in its own destructor. This one only
// frees a link that is somehow still there.
EcgStreamDriver::~EcgStreamDriver()
{
    delete m_link;
}

bool EcgStreamDriver::init(const NetApiConfig &net, const SerialApiConfig &serial)
{
    if (m_opened && !m_linkLost)
        return true;
    // A link that broke (the machine hung up, the card vanished) has closed
    // itself: the driver is open in name only. Opening it again is what the
    // caller asks for, not a no-op that leaves it deaf.
    if (m_opened)
        release();
    m_linkLost = false;
    m_portInUse = 0;
    m_malformedDeliveries = 0;
    m_malformedLead = 0;
    m_overflowBytes = 0;
    m_overflowReported = false;
    m_link = createTransport(net, serial);
    if (!m_link || !m_link->open()) {
        m_portInUse = m_link ? m_link->portInUse() : 0;
        UX_DIAG() << openFailureLine();
        release();
        return false;
    }
    if (!dataOutProcess(0)) {
        release();
        return false;
    }
    onStreamStart();
    m_link->startRead();
    m_watchdog.stop();
    m_watchdog.start();
    connect(m_link, &EcgTransport::sigReadData, this, &EcgStreamDriver::readLinkData);
    connect(m_link, &EcgTransport::sigErrorInfo, this, &EcgStreamDriver::linkError);
    m_opened = true;
    return true;
}

void EcgStreamDriver::release()
{
    m_watchdog.stop();
    if (m_opened) {
        m_link->stopRead();
        if (stopsOnRelease() && !dataOutProcess(1))
            UX_DIAG() << "stop step failed";
    }
    m_opened = false;
    m_receiveBuffer.clear();
    clearFrames();
    if (m_link) {
        m_link->close();
        delete m_link;
        m_link = nullptr;
    }
    UX_DIAG() << releaseLine();
}

int EcgStreamDriver::getData(QByteArray *out)
{
    Q_ASSERT(out);
    if (!m_opened)
        return -1;
    m_link->setReadEnabled(false);
    if (!m_receiveBuffer.isEmpty())
        m_passSinceTick = true;
    const int before = out->size();
    if (m_receiveBuffer.size() <= kDecodeSliceBytes) {
        decode(&m_receiveBuffer, out);
    } else {
        // A backlog goes in slices, within a byte and a time budget; the
        // decoders consume a prefix and leave the unconsumed tail.
        QElapsedTimer pass;
        pass.start();
        int offset = 0;
        while (offset < m_receiveBuffer.size() && offset < kMaxDecodeBytes) {
            const int take = qMin(kDecodeSliceBytes, kMaxDecodeBytes - offset);
            QByteArray slice = m_receiveBuffer.mid(offset, take);
            const int sliceSize = slice.size();
            decode(&slice, out);
            const int consumed = sliceSize - slice.size();
            offset += consumed;
            if (consumed == 0 || sliceSize < take || pass.elapsed() >= kMaxDecodeMs)
                break;
        }
        m_receiveBuffer.remove(0, offset);
    }
    if (out->size() > before) {
        m_framesSinceTick = true;
        m_watchdog.noteDelivery();
    }
    // A buffer drained to a quarter of its limit may overflow again, and is
    // told again; a reader that cannot keep up is told once.
    if (m_receiveBuffer.size() <= m_receiveLimit / 4)
        m_overflowReported = false;
    m_link->setReadEnabled(true);
    return out->size();
}

void EcgStreamDriver::cleanData()
{
    m_receiveBuffer.clear();
    clearFrames();
}

void EcgStreamDriver::setReadEnabled(bool enabled)
{
    m_readEnabled = enabled;
}

// A closed driver or a broken link will send nothing: say so now, from the
// event loop like any link report, instead of waiting out the silence.
void EcgStreamDriver::watchSilence()
{
    if (!m_opened || m_linkLost) {
        QMetaObject::invokeMethod(this, &EcgDeviceDriver::sigReadDataError, Qt::QueuedConnection);
        return;
    }
    m_watchdog.start();
}

void EcgStreamDriver::readLinkData(const QByteArray &data)
{
    m_watchdog.start();
    if (!m_readEnabled) {
        // Nobody reads: whether the bytes make frames is not known, and the
        // device is not to be reported while nobody needs it.
        m_watchdog.noteDelivery();
        return;
    }
    const int recordLength = wholeRecordLength();
    if (recordLength > 0) {
        if (data.size() % recordLength != 0) {
            dropMalformed(data.size());
            return;
        }
        m_malformedLead = qMax(0, m_malformedLead - 1);
    }
    m_bytesSinceTick = true;
    received(data);
    m_receiveBuffer.append(data);
    if (m_receiveBuffer.size() > m_receiveLimit)
        dropOldest();
}

int EcgStreamDriver::recordBoundary(const QByteArray &buffer, int from) const
{
    Q_UNUSED(buffer)
    const int recordLength = wholeRecordLength();
    if (recordLength <= 0)
        return from;
    return (from + recordLength - 1) / recordLength * recordLength;
}

// A delivery that is not whole records (a stray or forged datagram, a box
// that sends something else): taken, it would shift every record after it.
// It is dropped and counted; the first and every power-of-two count are
// logged, so a flood of them writes a few lines, not one per datagram.
void EcgStreamDriver::dropMalformed(int size)
{
    ++m_malformedDeliveries;
    ++m_malformedLead;
    if ((m_malformedDeliveries & (m_malformedDeliveries - 1)) == 0)
        UX_DIAG() << QStringLiteral("delivery of %1 bytes is no whole number of %2-byte records: dropped (%3 so far)")
                         .arg(size)
                         .arg(wholeRecordLength())
                         .arg(m_malformedDeliveries);
    if (m_malformedLead >= kMalformedLead && !m_linkLost)
        linkError(QStringLiteral("the link keeps delivering what is not whole records (%1 dropped)")
                      .arg(m_malformedDeliveries));
}

// Nobody has read for a long time (a stalled screen) or a flood came: keep
// the newest bytes rather than grow without bound, and cut on a record
// boundary so that the records kept read as sent.
void EcgStreamDriver::dropOldest()
{
    const int keep = m_receiveLimit - m_receiveLimit / 4;
    const int cut = qBound(0, recordBoundary(m_receiveBuffer, m_receiveBuffer.size() - keep), m_receiveBuffer.size());
    m_receiveBuffer.remove(0, cut);
    m_overflowBytes += cut;
    if (!m_overflowReported)
        UX_DIAG() << QStringLiteral("receive buffer full: %1 oldest bytes dropped").arg(cut);
    m_overflowReported = true;
}

void EcgStreamDriver::linkError(const QString &text)
{
    UX_DIAG() << text;
    if (m_linkLost)
        return;
    m_linkLost = true;
    // A broken link (unplugged cable, device switched off) would otherwise
    // only show as silence: the screen must say so and end a recording.
    emit sigReadDataError();
}

void EcgStreamDriver::readDataTimeoutShort()
{
    onShortTimeout();
}

// Every kind reports a long silence: a device that has stopped sending must
// end a recording rather than leave it waiting for ever. After a broken link
// the silence is no news: the failure has been reported.
void EcgStreamDriver::readDataTimeout()
{
    if (!m_linkLost)
        emit sigReadDataTimeout();
}
