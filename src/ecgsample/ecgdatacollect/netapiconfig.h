#ifndef NETAPICONFIG_H
#define NETAPICONFIG_H

#include <QString>

// Network link settings of the device kinds 1 and 4.
struct NetApiConfig
{
    enum LinkType : int {
        TcpClient = 1,   // UxTcpClient to the device
        UdpServer = 4    // UxUdpServer bound to the local port
    };

    int type = TcpClient;                          // any other value fails to open
    QString ip = QStringLiteral("127.0.0.1");      // the device, or where UDP answers go
    int port = 9998;                               // device TCP port or local UDP port
    // UDP only: the one address datagrams are taken from; empty: the first
    // sender's (see UxUdpServer).
    QString peer;
};

#endif // NETAPICONFIG_H
