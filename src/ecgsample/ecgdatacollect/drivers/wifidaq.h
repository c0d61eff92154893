#ifndef WIFIDAQ_H
#define WIFIDAQ_H

#include "netapi/ecgnetdriver.h"
#include "wifidaqdecoder.h"

class WifiDaqMgr;

// Driver of device kind 4, the Wi-Fi acquisition box (records:
// WifiDaqDecoder). The box streams by UDP to the workstation address and data
// port of the link settings, once daqConnect() has sent it the start request;
// while the driver is open the box's status connections are taken by a
// WifiDaqMgr on the data port minus one. The box has no stop command: the
// workstation just closes its sockets.
//
// Only the box's datagrams are taken: those from the box address of the
// network settings (EcgNetSettings), where the start request goes too. The
// box sends whole records in every datagram, and its records carry no sync
// bytes: each datagram is taken as whole records or dropped (counted and
// logged), so that a stray datagram never shifts the records after it, and a
// box that keeps sending malformed datagrams is reported as a broken link
// (EcgStreamDriver::wholeRecordLength).
//
// A datagram link has no connection to break: a box switched off, out of
// range or unplugged only falls silent. So the silence is the loss, and it is
// reported (sigReadDataTimeout) after kLossTicks silent watchdog ticks, a few
// seconds, as soon as the other kinds report a broken link, not after the
// long silence they wait for.
class WifiDaq : public EcgNetDriver
{
    Q_OBJECT

public:
    static constexpr int kDefaultPort = 8082;
    static constexpr int kMaxStatusConnections = 10;
    // Silent watchdog ticks (UxClock::SerialCheck each) after which the box
    // counts as lost.
    static constexpr int kLossTicks = 3;

    explicit WifiDaq(QObject *parent = nullptr);
    ~WifiDaq() override;

    bool init(const NetApiConfig &net, const SerialApiConfig &serial) override;
    void release() override;
    // Commands only reach the debug output: the box is started by
    // daqConnect() and stops when its sockets close.
    bool dataOutProcess(int command) override;
    int getLeadStatus() const override { return m_decoder.leadStatus(); }
    int getHeartRate() const override { return m_decoder.heartRate(); }
    // The data port, or the status port below it, when another program
    // holds it.
    int portInUse() const override;

    // Sends the start request to the box, from a fresh socket, without
    // waiting for an answer. Nothing is sent when the network settings name
    // no box address (one diagnostic line says so). Returns whether the
    // datagram went out.
    bool daqConnect();
    // The start request for the workstation address and data port.
    static QByteArray startRequest(const QString &ip, int port);

    // The address and data port of the last successful init (the box
    // streams there).
    int linkType() const { return m_linkType; }
    QString ip() const { return m_ip; }
    int port() const { return m_port; }
    WifiDaqMgr *statusServer() const { return m_statusServer; }

protected:
    EcgTransport *createTransport(const NetApiConfig &net, const SerialApiConfig &serial) override;
    void decode(QByteArray *buffer, QByteArray *out) override;
    int wholeRecordLength() const override { return WifiDaqDecoder::kRecordLength; }
    QString releaseLine() const override;
    void onShortTimeout() override;
    void onStreamStart() override;

private:
    WifiDaqDecoder m_decoder;
    int m_statusPortInUse = 0;
    int m_linkType = NetApiConfig::UdpServer;
    QString m_ip;
    int m_port = kDefaultPort;
    WifiDaqMgr *m_statusServer = nullptr;
};

#endif // WIFIDAQ_H
