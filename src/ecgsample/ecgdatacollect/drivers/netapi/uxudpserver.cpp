#include "uxudpserver.h"

#include "uxdiag.h"
#include "uxudpserverthread.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QUdpSocket>

UxUdpServer::UxUdpServer(const QString &ip, int port, QObject *parent)
    : EcgTransport(parent)
    , m_ip(ip)
    , m_port(port)
{
}

UxUdpServer::~UxUdpServer()
{
    close();
}

bool UxUdpServer::open()
{
    if (m_socket)
        return true;
    UX_DIAG() << QStringLiteral("%1,%2").arg(m_ip).arg(m_port);
    m_socket = new QUdpSocket(this);
    m_peer = m_configuredPeer;
    m_peerPort = 0;
    m_dropped = 0;
    m_largestPass = 0;
    m_portInUse = false;
    // The port is bound exclusively: with a shared bind another program
    // (another local user's too) could bind it as well and take the box's
    // datagrams. A port someone else holds is a failure to open.
    if (!m_socket->bind(QHostAddress::AnyIPv4, quint16(m_port), QAbstractSocket::DontShareAddress)) {
        m_portInUse = m_socket->error() == QAbstractSocket::AddressInUseError;
        UX_DIAG() << "bind error!" << m_socket->errorString();
        close();
        return false;
    }
    m_socket->setSocketOption(QAbstractSocket::MulticastLoopbackOption, 1);
    m_socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, kReceiveBufferBytes);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &UxUdpServer::errorInfo);
    m_pollThread = new UxUdpServerThread(m_socket->socketDescriptor());
    connect(m_pollThread, &UxUdpServerThread::sigReadyRead, this, &UxUdpServer::receiveData);
    m_pollThread->start(QThread::InheritPriority);
    return true;
}

void UxUdpServer::close()
{
    // The thread watches the socket's descriptor: it must be gone before the
    // descriptor is closed (and perhaps reused).
    if (m_pollThread) {
        m_pollThread->stop();
        delete m_pollThread;
        m_pollThread = nullptr;
    }
    if (!m_socket)
        return;
    QUdpSocket *socket = m_socket;
    m_socket = nullptr;
    socket->disconnect(this);
    socket->abort();
    socket->close();
    delete socket;
}

int UxUdpServer::write(const char *data, int length)
{
    if (length <= 0)
        return 0;
    if (!m_socket)
        return -1;
    const qint64 sent = m_socket->writeDatagram(data, length, QHostAddress(m_ip), quint16(m_peerPort));
    return sent < 0 ? -1 : int(sent);
}

int UxUdpServer::readData(char *buffer, int maxLength)
{
    Q_UNUSED(buffer)
    Q_UNUSED(maxLength)
    if (!m_socket)
        return -1;
    return m_reading ? -2 : 0;
}

void UxUdpServer::startRead()
{
    m_reading = true;
    if (m_pollThread)
        m_pollThread->taken();
}

void UxUdpServer::setReadEnabled(bool enabled)
{
    m_readEnabled = enabled;
    // Datagrams kept while the gate was shut are signalled again.
    if (enabled && m_pollThread)
        m_pollThread->taken();
}

int UxUdpServer::localPort() const
{
    return m_socket ? int(m_socket->localPort()) : 0;
}

void UxUdpServer::receiveData()
{
    if (!m_socket || !m_reading || !m_readEnabled)
        return;   // kept in the socket; the thread is told again when the gate opens
    // One pass reads a bounded share of what waits, so that a flood (from
    // the box's address or any other) never holds the event loop: the rest
    // is signalled again and read on a later turn.
    QElapsedTimer pass;
    pass.start();
    int taken = 0;
    while (m_socket && m_socket->hasPendingDatagrams()) {
        if (taken >= kMaxDatagramsPerPass || pass.elapsed() >= kMaxPassMs)
            break;
        ++taken;
        const QNetworkDatagram datagram = m_socket->receiveDatagram();
        const QHostAddress sender = datagram.senderAddress();
        if (m_peer.isNull()) {
            m_peer = sender;
        } else if (!sender.isEqual(m_peer, QHostAddress::TolerantConversion)) {
            ++m_dropped;
            continue;
        }
        const QByteArray data = datagram.data();
        if (data.isEmpty())
            continue;
        m_peerPort = datagram.senderPort();
        emit sigReadData(data);
        if (!m_reading || !m_readEnabled)
            break;   // a receiver shut the gate: the rest waits
    }
    m_largestPass = qMax(m_largestPass, taken);
    if (m_pollThread && m_readEnabled && m_reading)
        m_pollThread->taken();
}

void UxUdpServer::errorInfo()
{
    if (!m_socket)
        return;
    const QString text = m_socket->errorString();
    UX_DIAG() << text;
    emit sigErrorInfo(text);
}
