#include "ecgserialdriver.h"

#include "serialapi.h"
#include "uxdiag.h"

EcgSerialDriver::EcgSerialDriver(QObject *parent)
    : EcgDeviceDriver(parent)
{
}

// A subclass's release() hooks are gone by the time this destructor runs:
// each concrete driver calls release() in its own destructor. This one only
// frees a link that is somehow still there.
EcgSerialDriver::~EcgSerialDriver()
{
    delete m_link;
}

bool EcgSerialDriver::init(const NetApiConfig &net, const SerialApiConfig &serial)
{
    Q_UNUSED(net)
    return init(serial);
}

bool EcgSerialDriver::init(const SerialApiConfig &config)
{
    if (m_opened)
        return true;
    m_link = new SerialApi;
    if (!m_link->open(config)) {
        UX_DIAG() << "打开串口失败！";
        release();
        return false;
    }
    if (!dataOutProcess(0)) {
        release();
        return false;
    }
    onStreamStart();
    m_link->startRead();
    m_link->startCheckTimer();
    connect(m_link, &SerialApi::sigReadData, this, &EcgSerialDriver::readSerialPortData);
    connect(m_link, &SerialApi::sigErrorInfo, this, &EcgSerialDriver::serialPortError);
    connect(m_link, &SerialApi::sigReadDataTimeoutShort, this, &EcgSerialDriver::readDataTimeoutShort);
    if (relaysLongTimeout())
        connect(m_link, &SerialApi::sigReadDataTimeout, this, &EcgDeviceDriver::sigReadDataTimeout);
    m_opened = true;
    return true;
}

void EcgSerialDriver::release()
{
    if (m_opened) {
        m_link->stopRead();
        if (!dataOutProcess(1))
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

int EcgSerialDriver::getData(QByteArray *out)
{
    Q_ASSERT(out);
    if (!m_opened)
        return -1;
    m_link->setReadEnabled(false);
    decode(&m_receiveBuffer, out);
    m_overflowReported = false;
    m_link->setReadEnabled(true);
    return out->size();
}

void EcgSerialDriver::cleanData()
{
    m_receiveBuffer.clear();
    clearFrames();
}

void EcgSerialDriver::setReadEnabled(bool enabled)
{
    m_readEnabled = enabled;
}

void EcgSerialDriver::readSerialPortData(const QByteArray &data)
{
    if (!m_readEnabled)
        return;
    received(data);
    m_receiveBuffer.append(data);
    if (m_receiveBuffer.size() > m_receiveLimit) {
        // Nobody has read for a long time (a stalled screen): keep the newest
        // bytes rather than grow without bound.
        m_receiveBuffer.remove(0, m_receiveBuffer.size() - m_receiveLimit);
        if (!m_overflowReported)
            UX_DIAG() << "receive buffer full, oldest bytes dropped";
        m_overflowReported = true;
    }
}

void EcgSerialDriver::serialPortError(const QString &text)
{
    UX_DIAG() << text;
    // A broken link (unplugged cable, device switched off) would otherwise
    // only show as silence: the screen must say so and end a recording.
    emit sigReadDataError();
}

void EcgSerialDriver::readDataTimeoutShort()
{
    onShortTimeout();
}
