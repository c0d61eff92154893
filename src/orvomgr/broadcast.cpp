#include "broadcast.h"

#include "uxdiag.h"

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

void Broadcast::receiveData()
{
    while (m_socket->hasPendingDatagrams()) {
        QByteArray datagram = m_socket->receiveDatagram().data();
        emit sigBroadcastDataProcess(datagram);
    }
}
