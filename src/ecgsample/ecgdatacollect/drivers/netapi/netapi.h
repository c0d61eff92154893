#ifndef NETAPI_H
#define NETAPI_H

#include "ecgtransport.h"
#include "netapiconfig.h"

class UxTcpClient;
class UxUdpServer;

// The network transport of the network device kinds: makes the link of its
// config's type on open() (1 a TCP client, 4 a UDP receiver, anything else
// none and open() fails) and relays it, so that a driver sees one transport
// whatever the link. Drivers release the link by deleting the NetApi.
//
// GUI thread only.
class NetApi : public EcgTransport
{
    Q_OBJECT

public:
    explicit NetApi(const NetApiConfig &config, QObject *parent = nullptr);
    ~NetApi() override;

    bool open() override;
    void close() override;
    bool isOpen() const override;
    // Writes the bytes (also to the diagnostic output, in hexadecimal): the
    // link's count, -1 without a link.
    int write(const char *data, int length) override;
    int readData(char *buffer, int maxLength) override;
    void startRead() override;
    void stopRead() override;
    void setReadEnabled(bool enabled) override;
    int portInUse() const override { return m_portInUse; }

    // The link type of the open link (0 before open or for an unknown type).
    int linkType() const { return m_linkType; }
    UxTcpClient *tcpClient() const { return m_tcpClient; }
    UxUdpServer *udpServer() const { return m_udpServer; }

private:
    EcgTransport *link() const;

    NetApiConfig m_config;
    int m_linkType = 0;
    int m_portInUse = 0;
    UxTcpClient *m_tcpClient = nullptr;
    UxUdpServer *m_udpServer = nullptr;
};

#endif // NETAPI_H
