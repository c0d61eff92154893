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
    connect(m_socket, &QUdpSocket::readyRead, this, &Broadcast::receiveData);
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

// A bounded share per pass: under a flood on the port the event loop turns
// between passes. The rest is read by a pass queued behind the other events;
// while it waits, a ready-read adds no pass of its own.
void Broadcast::receiveData()
{
    if (m_continueQueued)
        return;
    QElapsedTimer pass;
    pass.start();
    // Every pass reads, without asking first whether a datagram waits: the
    // socket signals ready-read once and waits for a read before it signals
    // again, and under a flood the question can say no while it said yes,
    // which left the socket deaf for good. A read that finds nothing ends
    // the pass.
    for (int taken = 0; m_socket; ++taken) {
        if (taken >= kMaxDatagramsPerPass || pass.elapsed() >= kMaxPassMs) {
            m_continueQueued = true;
            QMetaObject::invokeMethod(this, [this] {
                m_continueQueued = false;
                receiveData();
            }, Qt::QueuedConnection);
            return;
        }
        const QNetworkDatagram received = m_socket->receiveDatagram(kMaxDatagramBytes);
        if (!received.isValid())
            return;   // nothing waits after all
        QByteArray datagram = received.data();
        emit sigBroadcastDataProcess(datagram, received.senderAddress());
    }
}
