#ifndef WIFIDAQMGR_H
#define WIFIDAQMGR_H

#include <QHostAddress>
#include <QList>
#include <QObject>

class QTcpServer;
class QTcpSocket;

// The Wi-Fi box's status server: the box opens TCP connections to the data
// port minus one and sends a few bytes now and then. The server keeps at most
// maxConnections of them, writes what they send to the diagnostic output (at
// most kLogBytes of each read, in hexadecimal, and the count), notes errors and
// disconnections, and does nothing else: it has no effect on acquisition.
//
// It listens on the workstation address of the link settings only, not on
// every interface: the box reaches the workstation there, and nobody else
// needs the port.
//
// GUI thread only.
class WifiDaqMgr : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDefaultPort = 8081;
    static constexpr int kDefaultMaxConnections = 10;
    static constexpr int kLogBytes = 64;

    WifiDaqMgr();
    ~WifiDaqMgr() override;

    // Listens on address:port. A listening server answers true and changes
    // nothing; an address that is not an IPv4 address, or a port that cannot
    // be had, writes "listen fail!" and gives false.
    bool init(const QString &address, int port, int maxConnections = kDefaultMaxConnections);
    void close();

    bool isListening() const { return m_server != nullptr; }
    int port() const { return m_port; }
    int maxConnections() const { return m_maxConnections; }
    // The last init() failed because another socket holds the port.
    bool isPortInUse() const { return m_portInUse; }
    int connectionCount() const { return m_clients.size(); }

private slots:
    void newConnection();
    void acceptError();
    void readData();
    void errorInfo();
    void disconnected();

private:
    QTcpSocket *client(QObject *sender) const;

    int m_port = kDefaultPort;
    int m_maxConnections = kDefaultMaxConnections;
    bool m_portInUse = false;
    QTcpServer *m_server = nullptr;
    QList<QTcpSocket *> m_clients;
};

#endif // WIFIDAQMGR_H
