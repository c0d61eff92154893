#include "serialapi.h"

#include "uxdiag.h"

#include <QSerialPortInfo>

SerialApi::SerialApi(QObject *parent)
    : SerialApi(SerialApiConfig(), parent)
{
}

SerialApi::SerialApi(const SerialApiConfig &config, QObject *parent)
    : EcgTransport(parent)
    , m_config(config)
    , m_port(new QSerialPort(this))
{
    m_readyRead = connect(m_port, &QIODevice::readyRead, this, qOverload<>(&SerialApi::readData), Qt::UniqueConnection);
    connect(m_port, &QSerialPort::errorOccurred, this, &SerialApi::handleError);
}

SerialApi::~SerialApi()
{
    if (m_port && m_port->isOpen())
        m_port->close();
    delete m_port;
    m_port = nullptr;
}

QSerialPort::DataBits SerialApi::dataBitsOf(int code)
{
    switch (code) {
    case 5: return QSerialPort::Data5;
    case 6: return QSerialPort::Data6;
    case 7: return QSerialPort::Data7;
    default: return QSerialPort::Data8;
    }
}

QSerialPort::StopBits SerialApi::stopBitsOf(int code)
{
    switch (code) {
    case SerialApiConfig::OneAndHalfStop: return QSerialPort::OneAndHalfStop;
    case SerialApiConfig::TwoStop: return QSerialPort::TwoStop;
    default: return QSerialPort::OneStop;
    }
}

QSerialPort::Parity SerialApi::parityOf(int code)
{
    switch (code) {
    case SerialApiConfig::OddParity: return QSerialPort::OddParity;
    case SerialApiConfig::EvenParity: return QSerialPort::EvenParity;
    case SerialApiConfig::MarkParity: return QSerialPort::MarkParity;
    case SerialApiConfig::SpaceParity: return QSerialPort::SpaceParity;
    default: return QSerialPort::NoParity;
    }
}

QSerialPort::FlowControl SerialApi::flowControlOf(int code)
{
    switch (code) {
    case SerialApiConfig::HardwareFlowControl: return QSerialPort::HardwareControl;
    case SerialApiConfig::SoftwareFlowControl: return QSerialPort::SoftwareControl;
    default: return QSerialPort::NoFlowControl;
    }
}

bool SerialApi::open(const SerialApiConfig &config)
{
    m_config = config;
    m_port->setPortName(config.portName);
    m_port->setBaudRate(config.baudRate, QSerialPort::AllDirections);
    m_port->setDataBits(dataBitsOf(config.dataBits));
    m_port->setStopBits(stopBitsOf(config.stopBits));
    m_port->setParity(parityOf(config.parity));
    m_port->setFlowControl(flowControlOf(config.flowControl));
    UX_DIAG() << "port " << config.portName << " baud " << config.baudRate << " data bits "
              << m_port->dataBits() << " stop bits " << m_port->stopBits() << " parity "
              << m_port->parity() << " flow control " << m_port->flowControl();
    if (m_port->isOpen())
        m_port->close();
    m_linkBroken = false;
    const bool opened = m_port->open(QIODevice::ReadWrite);
    if (!opened)
        UX_DIAG() << "cannot open " << config.portName << ": " << m_port->errorString();
    return opened;
}

void SerialApi::close()
{
    if (m_port->isOpen())
        m_port->close();
    UX_DIAG() << "Serial port closed";
}

bool SerialApi::isOpen() const
{
    return m_port->isOpen();
}

int SerialApi::write(const char *data, int length)
{
    Q_ASSERT(data || length == 0);
    UX_DIAG() << "write " << QByteArray(data, length).toHex();
    if (!m_port->isOpen())
        return -1;
    const qint64 accepted = m_port->write(data, length);
    // Hand the bytes to the system now: a stop command must leave before the
    // port closes, and a start command before the answer is read.
    m_port->flush();
    return int(accepted);
}

int SerialApi::readData(char *buffer, int maxLength)
{
    Q_ASSERT(buffer || maxLength == 0);
    if (!m_port->isOpen()) {
        UX_DIAG() << "port not open";
        return -1;
    }
    if (m_reading) {
        UX_DIAG() << "signal reading is on";
        return -2;
    }
    // Pull what the system holds into the port's buffer without waiting.
    m_port->waitForReadyRead(0);
    const qint64 n = m_port->read(buffer, maxLength);
    return n < 0 ? 0 : int(n);
}

qint64 SerialApi::bytesAvailable() const
{
    return m_port->bytesAvailable();
}

void SerialApi::setReadEnabled(bool enabled)
{
    m_readEnabled = enabled;
}

void SerialApi::startRead()
{
    m_reading = true;
    if (!m_readyRead)
        m_readyRead = connect(m_port, &QIODevice::readyRead, this, qOverload<>(&SerialApi::readData), Qt::UniqueConnection);
}

void SerialApi::stopRead()
{
    disconnect(m_readyRead);
    m_readyRead = QMetaObject::Connection();
    m_reading = false;
}

void SerialApi::readData()
{
    if (!m_readEnabled || !m_reading)
        return;
    const QByteArray data = m_port->readAll();
    if (!data.isEmpty())
        emit sigReadData(data);
}

// A broken link shows as a resource error (a USB adapter pulled out) or as a
// read error: a tty whose other end hung up reads end-of-file, and the port
// then repeats the read error on every notification. Either is reported once
// per open, and the port is closed (after the port's own handler returns) so
// that the hang-up cannot keep the event loop spinning. Line errors (parity,
// framing) are the port's business.
void SerialApi::handleError(QSerialPort::SerialPortError error)
{
    if (error != QSerialPort::ResourceError && error != QSerialPort::ReadError)
        return;
    if (m_linkBroken)
        return;
    m_linkBroken = true;
    m_errorText = m_port->errorString();
    emit sigErrorInfo(m_errorText);
    QMetaObject::invokeMethod(this, [this] {
        if (m_linkBroken && m_port->isOpen())
            m_port->close();
    }, Qt::QueuedConnection);
}

QStringList SerialApi::serialPortNames()
{
    QStringList names;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports) {
        UX_DIAG() << info.portName() << " " << info.systemLocation() << " " << info.description() << " "
                  << info.manufacturer() << " " << info.serialNumber();
        names << info.portName();
    }
    return names;
}
