#include "uxtcpclient.h"

#include "uxdiag.h"

#include <QNetworkProxy>
#include <QHostAddress>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <QTimer>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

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
    if (m_socket || m_connecting >= 0)
        return true;
    UX_DIAG() << QStringLiteral("%1,%2").arg(m_ip).arg(m_port);
    m_linkBroken = false;
    m_unsent.clear();
    // The connect is made on a descriptor of our own, so that its outcome
    // can be looked at without the socket object (which hides its
    // descriptor until connected) and without waiting in the event loop.
    const QHostAddress address(m_ip);
    sockaddr_storage peer{};
    socklen_t peerLength = 0;
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        auto *in = reinterpret_cast<sockaddr_in *>(&peer);
        in->sin_family = AF_INET;
        in->sin_port = htons(quint16(m_port));
        in->sin_addr.s_addr = htonl(address.toIPv4Address());
        peerLength = sizeof(sockaddr_in);
    } else if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        auto *in6 = reinterpret_cast<sockaddr_in6 *>(&peer);
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(quint16(m_port));
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        memcpy(&in6->sin6_addr, bytes.c, sizeof bytes.c);
        peerLength = sizeof(sockaddr_in6);
    } else {
        UX_DIAG() << "connect fail! not an address";
        return false;
    }
    const int fd = ::socket(peer.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        UX_DIAG() << "connect fail!" << strerror(errno);
        return false;
    }
    if (::connect(fd, reinterpret_cast<sockaddr *>(&peer), peerLength) != 0 && errno != EINPROGRESS) {
        UX_DIAG() << "connect fail!" << strerror(errno);
        ::close(fd);
        return false;
    }
    // A short look for an answer that is already there: a device on this
    // network accepts or refuses within it.
    pollfd watched{fd, POLLOUT, 0};
    if (::poll(&watched, 1, qMin(kQuickAnswerMs, m_connectWaitMs)) > 0)
        return finishConnect(fd);
    // No answer yet: the connect goes on without the event loop waiting.
    UX_DIAG() << "connect pending";
    m_connecting = fd;
    m_connectNotifier = new QSocketNotifier(fd, QSocketNotifier::Write, this);
    connect(m_connectNotifier, &QSocketNotifier::activated, this, [this] {
        const int pending = m_connecting;
        dropPendingConnect(false);
        if (!finishConnect(pending))
            reportConnectFailure(QStringLiteral("connect to %1:%2 failed").arg(m_ip).arg(m_port));
    });
    m_connectTimer = new QTimer(this);
    m_connectTimer->setSingleShot(true);
    connect(m_connectTimer, &QTimer::timeout, this, &UxTcpClient::connectTimedOut);
    m_connectTimer->start(m_connectWaitMs);
    return true;
}

// The connect on fd has an outcome: hands a connected descriptor to the
// socket object (true), or closes it (false).
bool UxTcpClient::finishConnect(int fd)
{
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        error = errno;
    if (error != 0) {
        UX_DIAG() << "connect fail!" << strerror(error);
        ::close(fd);
        return false;
    }
    m_socket = new QTcpSocket(this);
    m_socket->setProxy(QNetworkProxy::NoProxy);
    m_socket->setReadBufferSize(kReadBufferBytes);
    if (!m_socket->setSocketDescriptor(fd, QAbstractSocket::ConnectedState, QIODevice::ReadWrite)) {
        UX_DIAG() << "connect fail!" << m_socket->errorString();
        ::close(fd);
        delete m_socket;
        m_socket = nullptr;
        return false;
    }
    connect(m_socket, &QIODevice::readyRead, this, &UxTcpClient::scheduleRead);
    connect(m_socket, &QAbstractSocket::errorOccurred, this, &UxTcpClient::errorInfo);
    connected();
    return true;
}

void UxTcpClient::dropPendingConnect(bool closeDescriptor)
{
    // The notifier may be the one whose signal runs now: it goes later.
    if (m_connectNotifier) {
        m_connectNotifier->setEnabled(false);
        m_connectNotifier->deleteLater();
        m_connectNotifier = nullptr;
    }
    delete m_connectTimer;
    m_connectTimer = nullptr;
    if (closeDescriptor && m_connecting >= 0)
        ::close(m_connecting);
    m_connecting = -1;
}

void UxTcpClient::reportConnectFailure(const QString &text)
{
    if (m_linkBroken)
        return;
    m_linkBroken = true;
    m_unsent.clear();
    UX_DIAG() << text;
    emit sigErrorInfo(text);
}

void UxTcpClient::connected()
{
    if (!m_unsent.isEmpty()) {
        m_socket->write(m_unsent);
        m_socket->flush();
        m_unsent.clear();
    }
    if (m_reading)
        scheduleRead();
}

// The device has not answered within the connect wait: it is switched off
// or out of reach. Reported like a broken link.
void UxTcpClient::connectTimedOut()
{
    if (m_connecting < 0)
        return;
    dropPendingConnect(true);
    reportConnectFailure(QStringLiteral("connect to %1:%2 timed out").arg(m_ip).arg(m_port));
}

void UxTcpClient::close()
{
    dropPendingConnect(true);
    m_unsent.clear();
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
    return isConnected() || m_connecting >= 0;
}

bool UxTcpClient::isConnected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

int UxTcpClient::write(const char *data, int length)
{
    if (length <= 0)
        return 0;
    if (!isOpen())
        return -1;
    if (!isConnected()) {
        m_unsent.append(data, length);
        return length;
    }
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
    if (!isConnected())
        return 0;
    return int(qMax<qint64>(0, m_socket->read(buffer, maxLength)));
}

void UxTcpClient::startRead()
{
    m_reading = true;
    // What came while nobody read (the answer to the start command, frames
    // already on the way) must not wait for the next packet.
    scheduleRead();
}

void UxTcpClient::setReadEnabled(bool enabled)
{
    m_readEnabled = enabled;
    if (enabled && m_reading)
        scheduleRead();
}

// Reading goes in passes queued behind the other events, one at a time: a
// ready-read, the gate opening or a pass that left bytes behind asks for one,
// and asking while one waits changes nothing. One pass takes a bounded share
// of what waits, so that a peer sending faster than the machine does never
// holds a turn of the event loop.
void UxTcpClient::scheduleRead()
{
    if (m_passQueued)
        return;
    m_passQueued = true;
    QMetaObject::invokeMethod(this, [this] {
        m_passQueued = false;
        receiveData();
    }, Qt::QueuedConnection);
}

void UxTcpClient::receiveData()
{
    if (!isConnected() || !m_reading || !m_readEnabled || m_socket->bytesAvailable() <= 0)
        return;
    emit sigReadData(m_socket->read(kMaxReadBytes));
    if (isConnected() && m_reading && m_readEnabled && m_socket->bytesAvailable() > 0)
        scheduleRead();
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
