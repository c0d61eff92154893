// The Wi-Fi box's UDP path at its real pace: the box simulator streams 1000
// records per second from its loopback address, 1, 4 or 32 records in each
// datagram, and the driver takes them through the dispatcher while a timer
// reads them every 40 ms, as the live sweep does. For each packing it prints
// the records sent and decoded and the backlog (sent, not yet decoded): its
// largest value during the run and at the end. The goal: no backlog growing
// at one record per datagram (the largest stays near one read period's
// worth, 40 records).
//
//   bench_wifidaqstream <record .hea> [seconds per packing, default 5]
#include "ecgdatacollect.h"
#include "ecgdevicekind.h"
#include "ecgnetsettings.h"
#include "ecgsourcesignal.h"
#include "wifiboxsimulator.h"
#include "simulatorprocess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>

#include <cstdio>
#include <cstdlib>

namespace {

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_wifidaqstream <record .hea> [seconds]\n");
        return 2;
    }
    const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    QTemporaryDir dir;
    qputenv("VELTRIN_APP_DIR", dir.path().toUtf8());
    EcgSourceSignal source;
    QString error;
    if (!source.load(QString::fromLocal8Bit(argv[1]), EcgSourceSignal::standardLeads(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    for (int perDatagram : {1, 4, 32}) {
        WifiBoxSimulator::Options options;
        options.address = QHostAddress(QStringLiteral("127.0.0.2"));
        options.requestPort = 0;
        options.recordsPerDatagram = perDatagram;
        options.statusConnections = 1;
        WifiBoxSimulator box(&source, options);
        if (!box.start(&error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        EcgNetSettings settings;
        settings.boxAddress = options.address.toString();
        settings.boxPort = box.requestPort();
        EcgNetSettings::save(settings);

        EcgDataCollect dispatcher;
        NetApiConfig net;
        net.type = NetApiConfig::UdpServer;
        net.ip = QStringLiteral("127.0.0.1");
        net.port = freeDataPort();
        dispatcher.setNetConfig(net);
        if (!dispatcher.init(KindWifiDaq)) {
            std::fprintf(stderr, "the driver did not open\n");
            return 1;
        }
        qint64 decoded = 0;
        qint64 largestBacklog = 0;
        QTimer sweep;
        sweep.setInterval(40);
        QObject::connect(&sweep, &QTimer::timeout, [&] {
            QByteArray out;
            dispatcher.getData(&out);
            decoded += out.size() / 38;
            largestBacklog = std::max(largestBacklog, box.recordsSent() - decoded);
        });
        sweep.start();
        dispatcher.daqConnect();
        QElapsedTimer clock;
        clock.start();
        while (!box.isStreaming() && clock.elapsed() < 2000)
            app.processEvents(QEventLoop::AllEvents, 5);
        clock.restart();
        while (clock.elapsed() < seconds * 1000)
            app.processEvents(QEventLoop::AllEvents, 5);
        sweep.stop();
        QByteArray out;
        dispatcher.getData(&out);
        decoded += out.size() / 38;
        std::fprintf(stderr,
                     "%2d records/datagram: %lld sent in %lld datagrams, %lld decoded in %d s; "
                     "backlog largest %lld, at the end %lld\n",
                     perDatagram, box.recordsSent(), box.datagramsSent(), decoded, seconds, largestBacklog,
                     box.recordsSent() - decoded);
        dispatcher.release();
    }
    return 0;
}
