#include "uxtcpclient.h"

#include "uxdiag.h"

#include <QNetworkProxy>
#include <QTcpSocket>

namespace {
int g_connectWaitMs = UxTcpClient::kDefaultConnectWaitMs;
}

UxTcpClient::UxTcpClient(const QString &ip, int port, QObject *parent)
    : EcgTransport(parent)
    , m_ip(ip)
    , m_port(port)
    , m_connectWaitMs(g_connectWaitMs)
{
}

UxTcpClient::~UxTcpClient()
{
    close();
}

void UxTcpClient::setDefaultConnectWait(int ms)
{
    g_connectWaitMs = qMax(1, ms);
}

int UxTcpClient::defaultConnectWait()
{
    return g_connectWaitMs;
}

bool UxTcpClient::open()
{
    if (m_socket)
        return true;
    UX_DIAG() << QStringLiteral("%1,%2").arg(m_ip).arg(m_port);
    m_linkBroken = false;
    m_socket = new QTcpSocket(this);
    m_socket->setProxy(QNetworkProxy::NoProxy);
    connect(m_socket, &QIODevice::readyRead, this, &UxTcpClient::receiveData);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &UxTcpClient::errorInfo);
    m_socket->connectToHost(m_ip, quint16(m_port), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    if (m_socket->waitForConnected(m_connectWaitMs))
        return true;
    UX_DIAG() << "connect fail!";
    close();
    return false;
}

void UxTcpClient::close()
{
    if (!m_socket)
        return;
    QTcpSocket *socket = m_socket;
    m_socket = nullptr;
    socket->disconnect(this);
    socket->abort();
    socket->close();
    delete socket;
}

bool UxTcpClient::isOpen() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

int UxTcpClient::write(const char *data, int length)
{
    if (length <= 0)
        return 0;
    if (!isOpen())
        return -1;
    const qint64 written = m_socket->write(data, length);
    m_socket->flush();
    return int(written);
}

int UxTcpClient::readData(char *buffer, int maxLength)
{
    if (!isOpen())
        return -1;
    if (m_reading)
        return -2;
    return int(qMax<qint64>(0, m_socket->read(buffer, maxLength)));
}

void UxTcpClient::startRead()
{
    m_reading = true;
    // What came while nobody read (the answer to the start command, frames
    // already on the way) must not wait for the next packet.
    QMetaObject::invokeMethod(this, &UxTcpClient::receiveData, Qt::QueuedConnection);
}

void UxTcpClient::setReadEnabled(bool enabled)
{
    m_readEnabled = enabled;
    if (enabled && m_reading)
        QMetaObject::invokeMethod(this, &UxTcpClient::receiveData, Qt::QueuedConnection);
}

void UxTcpClient::receiveData()
{
    if (!m_socket || !m_reading || !m_readEnabled || m_socket->bytesAvailable() <= 0)
        return;
    emit sigReadData(m_socket->readAll());
}

// The device hung up or the connection broke: the machine was switched off
// or unplugged. Say so once, so that a recording stops now instead of after
// the long silence, and drop the dead connection.
void UxTcpClient::errorInfo()
{
    if (!m_socket || m_linkBroken)
        return;
    // A synchronous read that found nothing is no broken link.
    if (m_socket->error() == QAbstractSocket::SocketTimeoutError)
        return;
    m_linkBroken = true;
    const QString text = m_socket->errorString();
    UX_DIAG() << text;
    emit sigErrorInfo(text);
    QMetaObject::invokeMethod(this, [this] {
        if (m_linkBroken)
            close();
    }, Qt::QueuedConnection);
}

qint64 UxTcpClient::bytesWaiting() const
{
    return m_socket ? m_socket->bytesAvailable() : 0;
}
