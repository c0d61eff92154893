// How long a dead or flooding peer holds the event loop (EventLoopHoldProbe),
// on loopback only:
//
//   unreachable  the Orvo machine's port drops every SYN (a listener with a
//                full accept queue); the device is opened again every 2 s,
//                as the acquisition page does
//   wifi-flood   datagrams of 42 records from the Wi-Fi box's own address, as
//                fast as the socket takes them, while the page reads the
//                driver every 40 ms; also the largest receive buffer
//   orvo-flood   a peer at the Orvo machine's address that sends frames as
//                fast as the connection takes them, while the page reads the
//                driver every 40 ms; also the most bytes the link handed
//                over in one turn and the frames taken per second against
//                the machine's 1,000
//   discovery    1,000 datagrams of 60,000 bytes full of discovery messages
//                (0.3 ms apart) into the search's socket and reply parser;
//                also the parser's buffer afterwards
//
//   bench_linkholds [seconds per case, default 6]
#include "ecgdatacollect.h"
#include "ecgdevicekind.h"
#include "ecgsamplepoint.h"
#include "ecgnetsettings.h"
#include "ecgstreamdriver.h"
#include "ecgtransport.h"
#include "ecgtransportprovider.h"
#include "eventloopholdprobe.h"
#include "tempappdir.h"

#include "broadcast.h"
#include "orvoreplyparser.h"
#include "perturncount.h"
#include "tcpflooder.h"
#include "udpflooder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

void runFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

int freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0);
    return probe.localPort();
}

void unreachable(int seconds)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(listener, reinterpret_cast<sockaddr *>(&address), length);
    ::listen(listener, 0);
    ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length);
    const int filler = ::socket(AF_INET, SOCK_STREAM, 0);
    ::connect(filler, reinterpret_cast<sockaddr *>(&address), length);

    EcgDataCollect collect;
    NetApiConfig net;
    net.type = NetApiConfig::TcpClient;
    net.ip = QStringLiteral("127.0.0.1");
    net.port = ntohs(address.sin_port);
    collect.setNetConfig(net);
    EventLoopHoldProbe probe;
    probe.start();
    QTimer reconnect;
    QObject::connect(&reconnect, &QTimer::timeout, [&] {
        collect.release();
        collect.init(KindOrvoNet);
    });
    collect.init(KindOrvoNet);
    reconnect.start(2000);
    runFor(seconds * 1000);
    reconnect.stop();
    probe.stop();
    collect.release();
    std::printf("unreachable Orvo machine, reopened every 2 s for %d s: longest hold %lld ms\n", seconds,
                probe.longestHoldMs());
    ::close(filler);
    ::close(listener);
}

void wifiFlood(int seconds)
{
    EcgNetSettings settings;
    settings.probeAddress = QStringLiteral("127.0.0.1");
    settings.probePort = 1;
    settings.probeLocalPort = 1;
    settings.boxAddress = QStringLiteral("127.0.0.2");
    settings.boxPort = 9;
    EcgNetSettings::save(settings);
    NetApiConfig net;
    net.type = NetApiConfig::UdpServer;
    net.ip = QStringLiteral("127.0.0.1");
    net.port = freeUdpPort();
    EcgDataCollect collect;
    collect.setNetConfig(net);
    if (!collect.init(KindWifiDaq)) {
        std::printf("wi-fi flood: the box does not open\n");
        return;
    }
    auto *driver = static_cast<EcgStreamDriver *>(collect.driver(KindWifiDaq));
    QByteArray out;
    QTimer sweep;
    QObject::connect(&sweep, &QTimer::timeout, [&] {
        out.clear();
        collect.getData(&out);
    });
    sweep.start(40);
    // 42 whole records a datagram (the driver drops any other size).
    QByteArray bytes(42 * 33, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i % 0xA0);
    UdpFlooder flooder(QStringLiteral("127.0.0.2"), net.port, bytes, -1);
    EventLoopHoldProbe probe;
    probe.start();
    flooder.start();
    int largest = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < seconds * 1000) {
        runFor(20);
        largest = qMax(largest, driver->receiveBuffer().size());
    }
    flooder.stop.store(true);
    flooder.wait();
    probe.stop();
    sweep.stop();
    collect.release();
    std::printf("wi-fi data port flood from the box's address, %d s, %lld MB sent: longest hold %lld ms, "
                "largest receive buffer %d bytes\n",
                seconds, flooder.sent.load() * bytes.size() / 1000000, probe.longestHoldMs(), largest);
}

// Hands out the real network links and keeps the last one.
class KeepingProvider : public EcgTransportProvider
{
public:
    EcgTransport *netTransport(const NetApiConfig &config) override
    {
        last = EcgTransportProvider::netTransport(config);
        return last;
    }
    EcgTransport *last = nullptr;
};

void orvoFlood(int seconds)
{
    TcpFlooder peer;
    NetApiConfig net;
    net.type = NetApiConfig::TcpClient;
    net.ip = QStringLiteral("127.0.0.1");
    net.port = peer.port();
    peer.start();
    KeepingProvider provider;
    EcgTransportProvider::setInstance(&provider);
    EcgDataCollect collect;
    collect.setNetConfig(net);
    const bool opened = collect.init(KindOrvoNet);
    EcgTransportProvider::setInstance(nullptr);
    if (!opened || !provider.last) {
        std::printf("orvo flood: the machine does not open\n");
        return;
    }
    PerTurnCount perTurn;
    QObject::connect(provider.last, &EcgTransport::sigReadData, [&](const QByteArray &d) { perTurn.note(d.size()); });
    qint64 records = 0;
    QByteArray out;
    QTimer sweep;
    QObject::connect(&sweep, &QTimer::timeout, [&] {
        out.clear();
        collect.getData(&out);
        records += out.size() / kEcgSamplePointSize;
    });
    sweep.start(40);
    EventLoopHoldProbe probe;
    probe.start();
    runFor(seconds * 1000);
    probe.stop();
    sweep.stop();
    peer.stop.store(true);
    peer.wait();
    collect.release();
    std::printf("orvo machine flood, %d s, %lld MB sent: longest hold %lld ms, at most %lld bytes a turn from the "
                "link, %lld frames a second taken (the machine sends 1000)\n",
                seconds, peer.sent.load() / 1000000, probe.longestHoldMs(), perTurn.largest(), records / seconds);
}

void discoveryFlood()
{
    Broadcast socket;
    const int port = freeUdpPort();
    if (!socket.bind(quint16(port))) {
        std::printf("discovery flood: no port\n");
        return;
    }
    OrvoReplyParser parser;
    QList<QStringList> devices;
    int taken = 0;
    QObject::connect(&socket, &Broadcast::sigBroadcastDataProcess, [&](QByteArray &datagram, const QHostAddress &from) {
        parser.take(datagram, from, &devices);
        ++taken;
    });
    QByteArray crowded;
    while (crowded.size() < 60000)
        crowded += "$0000;7;$FFFF";
    // Paced so that the socket's buffer takes every datagram.
    UdpFlooder flooder(QStringLiteral("127.0.0.6"), port, crowded, 1000, 300);
    EventLoopHoldProbe probe;
    probe.start();
    flooder.start();
    QElapsedTimer clock;
    clock.start();
    int last = -1;
    while ((flooder.isRunning() || taken != last) && clock.elapsed() < 120000) {
        last = taken;
        runFor(300);
    }
    probe.stop();
    flooder.wait();
    std::printf("discovery flood, %d of %lld datagrams taken in %lld ms: longest hold %lld ms, parser buffer "
                "%lld KiB\n",
                taken, flooder.sent.load(), clock.elapsed(), probe.longestHoldMs(),
                qint64(parser.buffer().size()) * 2 / 1024);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const int seconds = argc > 1 ? std::max(2, std::atoi(argv[1])) : 6;
    TempAppDir appDir;
    unreachable(seconds);
    wifiFlood(seconds);
    orvoFlood(seconds);
    discoveryFlood();
    return 0;
}
