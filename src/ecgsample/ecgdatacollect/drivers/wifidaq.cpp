/*
 * Runs the Wi-Fi box driver on top of EcgNetDriver. init() first opens a WifiDaqMgr status server
 * on the data port minus one, then the base network link, and keeps the link's address and port
 * for the start request. daqConnect() builds that request with startRequest() and sends it once by
 * UDP to the box address read from EcgNetSettings, and createTransport() takes only datagrams from
 * that same address. Decoding, lead status and heart rate all go to one WifiDaqDecoder, whose
 * heart rate is cleared on a short silence and restarted when a stream starts.
 */
#include "wifidaq.h"

#include "ecgnetsettings.h"
#include "ecgtransportprovider.h"
#include "uxdiag.h"
#include "wifidaqmgr.h"

#include <QHostAddress>
#include <QUdpSocket>

WifiDaq::WifiDaq(QObject *parent)
    : EcgNetDriver(parent)
{
    watchdog()->setLongTimeoutTicks(kLossTicks);
}

WifiDaq::~WifiDaq()
{
    release();
}

bool WifiDaq::init(const NetApiConfig &net, const SerialApiConfig &serial)
{
    // An open driver keeps its status server and stored link, so a second init() with other
    // settings changes nothing.
    if (isOpened())
        return true;
    // Reset on each attempt so that an earlier failure's port does not stick to portInUse().
    m_statusPortInUse = 0;
    m_statusServer = new WifiDaqMgr;
    if (!m_statusServer->init(net.ip, net.port - 1, kMaxStatusConnections)) {
        // Only a port held by another socket is kept: for data port 8082 a taken 8081 is
        // remembered, and any other failure leaves 0 so that portInUse() asks the base.
        m_statusPortInUse = m_statusServer->isPortInUse() ? net.port - 1 : 0;
        delete m_statusServer;
        m_statusServer = nullptr;
        return false;
    }
    // On failure the base releases, which takes the status server too.
    if (!EcgNetDriver::init(net, serial))
        return false;
    m_linkType = net.type;
    m_ip = net.ip;
    m_port = net.port;
    return true;
}

int WifiDaq::portInUse() const
{
    // The status port comes first because init() stops there before the base ever tries the data
    // port.
    return m_statusPortInUse ? m_statusPortInUse : EcgNetDriver::portInUse();
}

void WifiDaq::release()
{
    // The base link closes first, then the status server goes. Resetting the pointer turns the
    // second delete into a no-op when release() runs again, as it does from the destructor.
    EcgNetDriver::release();
    delete m_statusServer;
    m_statusServer = nullptr;
}

bool WifiDaq::dataOutProcess(int command)
{
    UX_DIAG() << command;
    return true;
}

QByteArray WifiDaq::startRequest(const QString &ip, int port)
{
    // status_port and data_port both receive the same data port value, and the sample rate is
    // fixed at 1000.
    return QStringLiteral("{    \"request\":\"play_ecg\",    \"sample_rate\":1000,    \"ip\":\"%1\",    "
                          "\"status_port\":%2,    \"data_port\":%3}")
        .arg(ip)
        .arg(port)
        .arg(port)
        .toUtf8();
}

bool WifiDaq::daqConnect()
{
    const QByteArray request = startRequest(m_ip, m_port);
    UX_DIAG() << QString::fromUtf8(request);
    // Settings are read afresh on each call, so a changed box address applies to the next start
    // request.
    const EcgNetSettings settings = EcgNetSettings::load();
    if (!settings.hasBox()) {
        UX_DIAG() << "no Wi-Fi box address in the network settings: start request not sent";
        return false;
    }
    QUdpSocket socket;
    // Counts as sent only when the whole request left in one datagram; an error (-1) or a short
    // write gives false.
    return socket.writeDatagram(request, QHostAddress(settings.boxAddress), quint16(settings.boxPort))
           == request.size();
}

EcgTransport *WifiDaq::createTransport(const NetApiConfig &net, const SerialApiConfig &serial)
{
    NetApiConfig config = net;
    // Loaded again for every transport, so the accepted sender follows the current settings.
    const EcgNetSettings settings = EcgNetSettings::load();
    // Without a box address nothing can be asked to stream, and no other
    // sender is taken in its place.
    config.peer = settings.hasBox() ? settings.boxAddress : QStringLiteral("0.0.0.0");
    return EcgNetDriver::createTransport(config, serial);
}

void WifiDaq::decode(QByteArray *buffer, QByteArray *out)
{
    m_decoder.decode(buffer, out);
}

QString WifiDaq::releaseLine() const
{
    return QStringLiteral("WIFI采集卡资源释放!");
}

void WifiDaq::onShortTimeout()
{
    m_decoder.clearHeartRate();
}

void WifiDaq::onStreamStart()
{
    m_decoder.restartHeartRate();
}
