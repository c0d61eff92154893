#ifndef UXUDPSERVER_H
#define UXUDPSERVER_H

#include "ecgtransport.h"

#include <QHostAddress>
#include <QString>

class QUdpSocket;
class UxUdpServerThread;

// A UDP link (link type 4): binds a local port, receives the device's
// datagrams and sends command datagrams to the configured address at the
// port the device last sent from.
//
// Only the peer's datagrams are taken: the address set with setPeerAddress,
// or, with none set, the address of the first sender, kept until close.
// Datagrams from anywhere else are dropped and counted: on a shared network
// another box or a stray program must not feed a patient's record.
//
// The port is bound exclusively (no address sharing): while it is open no
// other socket, of this or another user, can bind the port and take the
// device's datagrams, and a port another socket holds makes open() fail
// (portInUse() then names the port).
//
// A polling thread (UxUdpServerThread) only watches the socket descriptor and
// signals; every read runs here, on the owner's thread, and one signal reads
// the pending datagrams in order, one sigReadData per datagram, at most
// kMaxDatagramsPerPass of them or for kMaxPassMs: under a flood the event
// loop turns between passes. Zero-length datagrams are consumed without a
// delivery.
//
// GUI thread only (apart from the polling thread inside).
class UxUdpServer : public EcgTransport
{
    Q_OBJECT

public:
    static constexpr int kReceiveBufferBytes = 0xFFFFF;
    static constexpr int kMaxDatagramsPerPass = 256;
    static constexpr int kMaxPassMs = 10;

    UxUdpServer(const QString &ip, int port, QObject *parent = nullptr);
    ~UxUdpServer() override;

    // Binds the port and starts the polling thread. An open receiver answers
    // true at once and changes nothing.
    bool open() override;
    // Joins the polling thread, then closes the socket.
    void close() override;
    bool isOpen() const override { return m_socket != nullptr; }
    int write(const char *data, int length) override;
    // Datagrams are delivered, never read synchronously: 0.
    int readData(char *buffer, int maxLength) override;
    void startRead() override;
    void stopRead() override { m_reading = false; }
    void setReadEnabled(bool enabled) override;

    // The only address datagrams are taken from (null: the first sender's).
    void setPeerAddress(const QHostAddress &address) { m_configuredPeer = address; }
    QHostAddress peerAddress() const { return m_peer; }
    int peerPort() const { return m_peerPort; }
    // The local port bound (useful when port 0 was asked for).
    int localPort() const;
    // Datagrams dropped since open because they came from another address.
    int droppedDatagrams() const { return m_dropped; }
    // The most datagrams one read pass has taken since open, delivered or
    // dropped (at most kMaxDatagramsPerPass).
    int largestPass() const { return m_largestPass; }
    int portInUse() const override { return m_portInUse ? m_port : 0; }

private slots:
    void receiveData();
    void errorInfo();

private:
    QString m_ip;
    int m_port;
    QHostAddress m_configuredPeer;
    QHostAddress m_peer;
    int m_peerPort = 0;
    int m_dropped = 0;
    int m_largestPass = 0;
    bool m_portInUse = false;
    bool m_readEnabled = true;
    bool m_reading = false;
    QUdpSocket *m_socket = nullptr;
    UxUdpServerThread *m_pollThread = nullptr;
};

#endif // UXUDPSERVER_H
