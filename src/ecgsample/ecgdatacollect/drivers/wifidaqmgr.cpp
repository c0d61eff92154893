/*
 * Keeps a QTcpServer, parented to this object, that accepts the box's status connections up to a
 * limit and only logs what they do. init() checks the address and port, listens, and on failure
 * records whether the port was taken before closing again. close() drops the client list and
 * deletes the server, and with it the sockets it still parents. Each accepted socket's readyRead,
 * errorOccurred and disconnected signals reach slots that first use client() to check that the
 * sender is still a tracked connection.
 */
#include "wifidaqmgr.h"

#include "ecgnetsettings.h"
#include "uxdiag.h"

#include <QTcpServer>
#include <QTcpSocket>

WifiDaqMgr::WifiDaqMgr()
    : QObject(nullptr)
{
}

WifiDaqMgr::~WifiDaqMgr()
{
    if (m_server)
        close();
}

bool WifiDaqMgr::init(const QString &address, int port, int maxConnections)
{
    // A second init() keeps the first address, port and limit, even when the new arguments differ.
    if (m_server)
        return true;
    m_port = port;
    m_maxConnections = maxConnections;
    UX_DIAG() << address << ", " << port << ", " << maxConnections;
    m_server = new QTcpServer(this);
    const bool valid = isDottedIPv4(address) && port > 0 && port <= 65535;
    m_portInUse = false;
    if (!valid || !m_server->listen(QHostAddress(address), quint16(port))) {
        // Only an address-in-use error from a valid listen counts; a bad address or any other
        // error leaves false.
        m_portInUse = valid && m_server->serverError() == QAbstractSocket::AddressInUseError;
        UX_DIAG() << "listen fail! " << (valid ? m_server->errorString() : QStringLiteral("no address"));
        // Deletes the server that failed to listen, so isListening() stays false.
        close();
        return false;
    }
    m_server->setMaxPendingConnections(maxConnections + 1);
    connect(m_server, &QTcpServer::newConnection, this, &WifiDaqMgr::newConnection);
    connect(m_server, &QTcpServer::acceptError, this, &WifiDaqMgr::acceptError);
    return true;
}

void WifiDaqMgr::close()
{
    // Emptied before the server goes, so any slot reached during teardown gets null from client().
    m_clients.clear();
    if (!m_server)
        return;
    m_server->close();
    delete m_server;   // with it every connection it still parents
    m_server = nullptr;
}

QTcpSocket *WifiDaqMgr::client(QObject *sender) const
{
    auto *socket = qobject_cast<QTcpSocket *>(sender);
    // qobject_cast gives null for a sender that is not a socket, and a socket no longer in the
    // list also yields null.
    return m_clients.contains(socket) ? socket : nullptr;
}

void WifiDaqMgr::newConnection()
{
    // Drains every pending connection in one pass.
    while (m_server && m_server->hasPendingConnections()) {
        QTcpSocket *socket = m_server->nextPendingConnection();
        UX_DIAG() << "新连接： " << socket->peerAddress().toString();
        UX_DIAG() << "最大连接数：" << m_maxConnections;
        UX_DIAG() << "当前连接数：" << m_clients.size();
        // With a limit of 10, the eleventh concurrent connection is aborted and deleted later. It
        // is never listed and none of its signals are connected.
        if (m_clients.size() < m_maxConnections) {
            m_clients.append(socket);
            connect(socket, &QTcpSocket::readyRead, this, &WifiDaqMgr::readData);
            connect(socket, &QAbstractSocket::errorOccurred, this, &WifiDaqMgr::errorInfo);
            connect(socket, &QTcpSocket::disconnected, this, &WifiDaqMgr::disconnected);
        } else {
            socket->abort();
            socket->close();
            socket->deleteLater();
        }
    }
}

void WifiDaqMgr::acceptError()
{
    if (m_server)
        UX_DIAG() << m_server->errorString();
}

void WifiDaqMgr::readData()
{
    QTcpSocket *socket = client(sender());
    if (!socket)
        return;
    // readAll() empties the socket's buffer even though the bytes are only logged.
    const QByteArray bytes = socket->readAll();
    // The box's status bytes are few; a peer that floods the port must not
    // flood the log as well.
    UX_DIAG() << bytes.left(kLogBytes).toHex() << (bytes.size() > kLogBytes ? " ..." : "");
    UX_DIAG() << "Ip(" << socket->peerAddress().toString() << ") " << bytes.size();
}

void WifiDaqMgr::errorInfo()
{
    QTcpSocket *socket = client(sender());
    if (!socket)
        return;
    UX_DIAG() << socket->errorString() << " ==> " << socket->peerAddress().toString();
}

void WifiDaqMgr::disconnected()
{
    QTcpSocket *socket = client(sender());
    if (!socket)
        return;
    UX_DIAG() << "断开连接：" << socket->peerAddress().toString();
    // Removed from the list before deleteLater(), so client() ignores any later signal from it.
    m_clients.removeOne(socket);
    socket->deleteLater();
}
