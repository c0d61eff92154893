#ifndef UXTCPCLIENT_H
#define UXTCPCLIENT_H

#include "ecgtransport.h"

#include <QString>

class QTcpSocket;

// A TCP connection to a device on the local network (link type 1): connects
// in open() with a bounded wait, delivers what arrives as one sigReadData per
// ready-read notification, writes command bytes. A connection the device
// closes or breaks is reported once as sigErrorInfo and the link closes
// itself; it does not reconnect. Silence is the driver's business.
//
// GUI thread only.
class UxTcpClient : public EcgTransport
{
    Q_OBJECT

public:
    static constexpr int kDefaultConnectWaitMs = 1000;

    UxTcpClient(const QString &ip, int port, QObject *parent = nullptr);
    ~UxTcpClient() override;

    // The connect wait of clients constructed from now on (ms, at least 1):
    // init must answer, so the wait is synchronous and bounded. Tests shorten
    // it; the program keeps 1000.
    static void setDefaultConnectWait(int ms);
    static int defaultConnectWait();

    // Connects to ip:port. An open client answers true at once and changes
    // nothing.
    bool open() override;
    void close() override;
    bool isOpen() const override;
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
    void receiveData();
    void errorInfo();

private:
    QString m_ip;
    int m_port;
    int m_connectWaitMs;
    bool m_readEnabled = true;
    bool m_reading = false;
    bool m_linkBroken = false;
    QTcpSocket *m_socket = nullptr;
};

#endif // UXTCPCLIENT_H
