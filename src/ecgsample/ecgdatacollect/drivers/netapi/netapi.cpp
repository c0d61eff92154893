/*
 * Builds a TCP client or UDP receiver on open(), chosen by the config type, and relays its signals
 * as its own. link() picks the inner transport by the stored type, so calls before a link is
 * built, or after close(), find none and return -1 or do nothing.
 */
#include "netapi.h"

#include "uxdiag.h"
#include "uxtcpclient.h"
#include "uxudpserver.h"

NetApi::NetApi(const NetApiConfig &config, QObject *parent)
    : EcgTransport(parent)
    , m_config(config)
{
}

NetApi::~NetApi()
{
    close();
}

bool NetApi::open()
{
    m_portInUse = 0;
    // A link already built is reopened rather than rebuilt, so its relay connections are made only
    // once.
    if (link())
        return link()->open();
    EcgTransport *made = nullptr;
    if (m_config.type == NetApiConfig::TcpClient) {
        m_tcpClient = new UxTcpClient(m_config.ip, m_config.port);
        made = m_tcpClient;
    } else if (m_config.type == NetApiConfig::UdpServer) {
        m_udpServer = new UxUdpServer(m_config.ip, m_config.port);
        if (!m_config.peer.isEmpty())
            m_udpServer->setPeerAddress(QHostAddress(m_config.peer));
        made = m_udpServer;
    } else {
        UX_DIAG() << "unknown link type" << m_config.type;
        return false;
    }
    // The type is stored before the inner open, so a link whose open fails stays in place and the
    // next open() retries it.
    m_linkType = m_config.type;
    connect(made, &EcgTransport::sigReadData, this, &EcgTransport::sigReadData);
    connect(made, &EcgTransport::sigErrorInfo, this, &EcgTransport::sigErrorInfo);
    const bool opened = made->open();
    // The busy port is recorded only for a failed open; a success leaves it at zero.
    m_portInUse = opened ? 0 : made->portInUse();
    return opened;
}

void NetApi::close()
{
    // Resetting the type below makes link() null, so the next open() builds a fresh link from the
    // config.
    delete m_tcpClient;
    m_tcpClient = nullptr;
    delete m_udpServer;
    m_udpServer = nullptr;
    m_linkType = 0;
}

bool NetApi::isOpen() const
{
    return link() && link()->isOpen();
}

int NetApi::write(const char *data, int length)
{
    // The hex dump is logged even when there is no link; qMax keeps a negative length from
    // reaching the byte-array constructor.
    UX_DIAG() << QByteArray(data, qMax(0, length)).toHex(' ');
    return link() ? link()->write(data, length) : -1;
}

int NetApi::readData(char *buffer, int maxLength)
{
    return link() ? link()->readData(buffer, maxLength) : -1;
}

void NetApi::startRead()
{
    if (link())
        link()->startRead();
}

void NetApi::stopRead()
{
    if (link())
        link()->stopRead();
}

void NetApi::setReadEnabled(bool enabled)
{
    if (link())
        link()->setReadEnabled(enabled);
}

EcgTransport *NetApi::link() const
{
    if (m_linkType == NetApiConfig::TcpClient)
        return m_tcpClient;
    if (m_linkType == NetApiConfig::UdpServer)
        return m_udpServer;
    return nullptr;
}
