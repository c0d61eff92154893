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
// between passes (the socket signals again while datagrams wait).
void Broadcast::receiveData()
{
    QElapsedTimer pass;
    pass.start();
    for (int taken = 0; m_socket && m_socket->hasPendingDatagrams(); ++taken) {
        if (taken >= kMaxDatagramsPerPass || pass.elapsed() >= kMaxPassMs) {
            if (!m_continueQueued) {
                m_continueQueued = true;
                QMetaObject::invokeMethod(this, [this] {
                    m_continueQueued = false;
                    receiveData();
                }, Qt::QueuedConnection);
            }
            return;
        }
        QByteArray datagram = m_socket->receiveDatagram().data();
        emit sigBroadcastDataProcess(datagram);
    }
}
