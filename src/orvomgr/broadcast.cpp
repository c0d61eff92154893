#include "broadcast.h"

#include "uxdiag.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkDatagram>
#include <QUdpSocket>

Broadcast::Broadcast(QObject *parent)
    : QObject(parent)
{
}

bool Broadcast::bind(quint16 port)
{
    if (isBound())
        return true;
    delete m_socket;
    m_socket = new QUdpSocket(this);
    if (!m_socket->bind(QHostAddress::AnyIPv4, port)) {
        m_error = m_socket->errorString();
        UX_DIAG() << m_error;
        return false;
    }
    m_error.clear();
    connect(m_socket, &QUdpSocket::readyRead, this, &Broadcast::scheduleRead);
    return true;
}

bool Broadcast::isBound() const
{
    return m_socket && m_socket->state() == QAbstractSocket::BoundState;
}

QString Broadcast::errorString() const
{
    return m_error;
}

qint64 Broadcast::send(const char *data, qint64 size, const QString &address, quint16 port)
{
    if (!isBound()) {
        UX_DIAG() << "socket not bound: " << m_error;
        return -1;
    }
    return m_socket->writeDatagram(data, size, QHostAddress(address), port);
}

// Reading goes in passes queued behind the other events, one at a time: a
// ready-read or a pass that stopped at its bound asks for one, and asking
// while one waits changes nothing. Each pass takes a bounded share, so that
// under a flood on the port the event loop turns between passes.
void Broadcast::scheduleRead()
{
    if (m_passQueued)
        return;
    m_passQueued = true;
    QMetaObject::invokeMethod(this, [this] {
        m_passQueued = false;
        receiveData();
    }, Qt::QueuedConnection);
}

void Broadcast::receiveData()
{
    QElapsedTimer pass;
    pass.start();
    // Every pass reads, without asking first whether a datagram waits: the
    // socket signals ready-read once and waits for a read before it signals
    // again, and under a flood the question can say no while it said yes,
    // which left the socket deaf for good. A read that finds nothing ends
    // the pass.
    for (int taken = 0; m_socket; ++taken) {
        if (taken >= kMaxDatagramsPerPass || pass.elapsed() >= kMaxPassMs) {
            scheduleRead();
            return;
        }
        const QNetworkDatagram received = m_socket->receiveDatagram(kMaxDatagramBytes);
        if (!received.isValid())
            return;   // nothing waits after all
        QByteArray datagram = received.data();
        emit sigBroadcastDataProcess(datagram, received.senderAddress());
    }
}
