#ifndef UXTCPCLIENT_H
#define UXTCPCLIENT_H

#include "ecgtransport.h"

#include <QString>

class QTcpSocket;
class QSocketNotifier;
class QTimer;

// A TCP connection to a device on the local network (link type 1): delivers
// what arrives as sigReadData, at most kMaxReadBytes per turn of the event
// loop, and writes command bytes. The socket buffers at most
// kReadBufferBytes: past that the peer waits (TCP flow control), so a peer
// that floods holds neither the event loop nor memory; the rest is read on
// later turns. A connection the device closes or breaks is reported once as
// sigErrorInfo and the link closes itself; it does not reconnect. Silence is
// the driver's business.
//
// open() never makes the event loop wait for the network: it starts the
// connect and waits at most kQuickAnswerMs for an answer, so that a device
// that accepts or refuses at once is known at once. A device that has not
// answered by then (switched off, unreachable) leaves the connect pending:
// open() says true, commands written meanwhile are sent once connected, and
// a connect that fails or has not succeeded within the connect wait is
// reported as sigErrorInfo, like a broken link.
//
// GUI thread only.
class UxTcpClient : public EcgTransport
{
    Q_OBJECT

public:
    static constexpr int kDefaultConnectWaitMs = 1000;
    static constexpr int kQuickAnswerMs = 10;
    // Half a second of the Orvo machine's frames per turn; four times that
    // waiting in the socket.
    static constexpr int kMaxReadBytes = 16 * 1024;
    static constexpr int kReadBufferBytes = 4 * kMaxReadBytes;

    UxTcpClient(const QString &ip, int port, QObject *parent = nullptr);
    ~UxTcpClient() override;

    // The connect wait of clients constructed from now on (ms, at least 1):
    // how long a pending connect may take before it is reported as failed.
    // Tests shorten it; the program keeps 1000.
    static void setDefaultConnectWait(int ms);
    static int defaultConnectWait();

    // Connects to ip:port: false when the connect failed at once (refused,
    // no such address), true when connected or still connecting. An open
    // client answers true at once and changes nothing.
    bool open() override;
    void close() override;
    // Connected, or connecting with the outcome still to come.
    bool isOpen() const override;
    bool isConnected() const;
    int write(const char *data, int length) override;
    int readData(char *buffer, int maxLength) override;
    void startRead() override;
    void stopRead() override { m_reading = false; }
    void setReadEnabled(bool enabled) override;

    // Bytes received and not yet read.
    qint64 bytesWaiting() const;
    QString ip() const { return m_ip; }
    int port() const { return m_port; }

private slots:
    void scheduleRead();
    void receiveData();
    void errorInfo();
    void connectTimedOut();

private:
    bool finishConnect(int fd);
    void connected();
    void dropPendingConnect(bool closeDescriptor);
    void reportConnectFailure(const QString &text);

    QString m_ip;
    int m_port;
    int m_connectWaitMs;
    bool m_readEnabled = true;
    bool m_reading = false;
    bool m_linkBroken = false;
    QTcpSocket *m_socket = nullptr;
    QByteArray m_unsent;   // written while connecting
    int m_connecting = -1;   // the descriptor of a pending connect
    QSocketNotifier *m_connectNotifier = nullptr;
    bool m_passQueued = false;   // a read pass waits in the event queue
    QTimer *m_connectTimer = nullptr;
};

#endif // UXTCPCLIENT_H
