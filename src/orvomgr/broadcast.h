#ifndef BROADCAST_H
#define BROADCAST_H

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>

class QUdpSocket;

// The discovery socket: bound to the local port the answers come to, it sends
// the probe to the discovery address (the IPv4 broadcast address in a clinic,
// a loopback address in tests) and hands every datagram it receives on, at
// most kMaxDatagramsPerPass or for kMaxPassMs per turn of the event loop.
class Broadcast : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxDatagramsPerPass = 64;
    static constexpr int kMaxPassMs = 10;
    // Longer datagrams are cut to this (the largest a UDP datagram holds).
    static constexpr int kMaxDatagramBytes = 65535;

    explicit Broadcast(QObject *parent = nullptr);

    // Binds the port on every IPv4 address. On failure the socket's error
    // goes to the debug output and the result is false.
    bool bind(quint16 port);
    bool isBound() const;
    QString errorString() const;
    // One datagram to address:port; the bytes written, -1 on failure.
    qint64 send(const char *data, qint64 size, const QString &address, quint16 port);

signals:
    // A datagram and the address it came from.
    void sigBroadcastDataProcess(QByteArray &datagram, const QHostAddress &sender);

private slots:
    void receiveData();

private:
    void scheduleRead();

    QUdpSocket *m_socket = nullptr;
    QString m_error;
    bool m_passQueued = false;   // a read pass waits in the event queue
};

#endif // BROADCAST_H
