// How long a dead or flooding peer holds the event loop (EventLoopHoldProbe),
// on loopback only:
//
//   unreachable  the Orvo machine's port drops every SYN (a listener with a
//                full accept queue); the device is opened again every 2 s,
//                as the acquisition page does
//   wifi-flood   1400-byte datagrams from the Wi-Fi box's own address, as
//                fast as the socket takes them, while the page reads the
//                driver every 40 ms; also the largest receive buffer
//   discovery    1,000 datagrams of 60,000 bytes full of discovery messages
//                (0.3 ms apart) into the search's socket and reply parser;
//                also the parser's buffer afterwards
//
//   bench_linkholds [seconds per case, default 6]
#include "ecgdatacollect.h"
#include "ecgdevicekind.h"
#include "ecgnetsettings.h"
#include "ecgstreamdriver.h"
#include "eventloopholdprobe.h"
#include "tempappdir.h"

#include "broadcast.h"
#include "orvoreplyparser.h"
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
    QByteArray bytes(1400, '\0');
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
                seconds, flooder.sent.load() * 1400 / 1000000, probe.longestHoldMs(), largest);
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
    QObject::connect(&socket, &Broadcast::sigBroadcastDataProcess, [&](QByteArray &datagram) {
        parser.take(datagram, &devices);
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
    discoveryFlood();
    return 0;
}
