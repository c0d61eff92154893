// The live heart rate of one device kind against the source's own RR: the
// kind's simulator plays the recording in real time in this process, the
// dispatcher decodes it while a timer reads the records every 40 ms (as the
// sweep does) and the rate is read every 100 ms (the page reads it every
// second). It prints the source's rate (the mean RR of the looped beats), when
// the first rate came, and how the rates read after it compare with the
// source: smallest, largest, the share within 2/min, and every value off by
// more than 5/min with the seconds it was shown.
//
// --whole-loop loops the recording at its own ends (the seam cuts a beat),
// for the figure before the simulators looped on whole beats. --reconnect S
// takes the device away for 3 s at second S and brings a new simulator up,
// as a pulled and replugged device: the rates after it are listed apart.
//
//   bench_liveheartrate <record .hea> <zelseries|zeldaq|brantal|bluetooth|orvo|wifi>
//                       [seconds, default 60] [--whole-loop] [--reconnect S]
#include "devicesimulator.h"
#include "ecgdatacollect.h"
#include "ecgdevicekind.h"
#include "ecgfilter.h"
#include "ecghr.h"
#include "ecgnetsettings.h"
#include "ecgsourcesignal.h"
#include "orvonetsimulator.h"
#include "wifiboxsimulator.h"
#include "simulatorprocess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMap>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// One simulated device of a kind, started; the dispatcher's link to it set.
struct Device
{
    std::unique_ptr<DeviceSimulator> serial;
    std::unique_ptr<OrvoNetSimulator> orvo;
    std::unique_ptr<WifiBoxSimulator> box;
};

bool startDevice(int kind, const EcgSourceSignal *source, EcgDataCollect *collect, Device *device, int netPort)
{
    QString error;
    if (kind == KindOrvoNet) {
        OrvoNetSimulator::Options options;
        options.address = QHostAddress(QStringLiteral("127.0.0.1"));
        options.port = netPort;
        device->orvo = std::make_unique<OrvoNetSimulator>(source, options);
        if (!device->orvo->start(&error))
            return false;
        NetApiConfig net;
        net.type = NetApiConfig::TcpClient;
        net.ip = QStringLiteral("127.0.0.1");
        net.port = device->orvo->tcpPort();
        collect->setNetConfig(net);
    } else if (kind == KindWifiDaq) {
        WifiBoxSimulator::Options options;
        options.address = QHostAddress(QStringLiteral("127.0.0.2"));
        options.requestPort = 0;
        options.recordsPerDatagram = 4;
        options.statusConnections = 0;
        device->box = std::make_unique<WifiBoxSimulator>(source, options);
        if (!device->box->start(&error))
            return false;
        EcgNetSettings settings;
        settings.boxAddress = options.address.toString();
        settings.boxPort = device->box->requestPort();
        EcgNetSettings::save(settings);
        NetApiConfig net;
        net.type = NetApiConfig::UdpServer;
        net.ip = QStringLiteral("127.0.0.1");
        net.port = netPort;
        collect->setNetConfig(net);
    } else {
        const DeviceSimulator::Kind simKind = kind == KindZelSeries ? DeviceSimulator::ZelSeriesDevice
                                             : kind == KindZelDaq   ? DeviceSimulator::ZelDaqDevice
                                             : kind == KindEcgDaq   ? DeviceSimulator::EcgDaqDevice
                                                                    : DeviceSimulator::BluetoothDaqDevice;
        SimulatorOptions options;
        options.passes = 0;
        device->serial = std::make_unique<DeviceSimulator>(simKind, source, options);
        if (!device->serial->start(&error))
            return false;
        collect->setSerialConfig(SerialApiConfig::of(device->serial->portPath(), 921600, 8, 0, 0, 0));
    }
    if (!collect->init(kind))
        return false;
    if (kind == KindWifiDaq)
        collect->daqConnect();
    return true;
}

int kindOf(const QByteArray &name)
{
    const QMap<QByteArray, int> kinds{ { "orvo", KindOrvoNet },     { "brantal", KindEcgDaq },
                                       { "zelseries", KindZelSeries }, { "wifi", KindWifiDaq },
                                       { "zeldaq", KindZelDaq },    { "bluetooth", KindBluetoothDaq } };
    return kinds.value(name, 0);
}

struct Reading
{
    qint64 ms;
    int rate;
};

// Prints the readings from..to against the source rate.
void summarise(const char *title, const QVector<Reading> &readings, double sourceRate)
{
    int first = -1;
    for (int i = 0; i < readings.size() && first < 0; ++i)
        if (readings[i].rate > 0)
            first = i;
    if (first < 0) {
        std::printf("  %s: no rate in %.1f s\n", title, readings.isEmpty() ? 0.0 : readings.last().ms / 1000.0);
        return;
    }
    int lo = 1 << 30, hi = 0, within = 0, shown = 0;
    QString off;
    for (int i = first; i < readings.size(); ++i) {
        const int r = readings[i].rate;
        ++shown;
        lo = qMin(lo, r);
        hi = qMax(hi, r);
        within += qAbs(r - sourceRate) <= 2.0 ? 1 : 0;
        if (qAbs(r - sourceRate) > 5.0 && (i == first || readings[i - 1].rate != r))
            off += QStringLiteral(" %1@%2s").arg(r).arg(readings[i].ms / 1000.0, 0, 'f', 1);
    }
    std::printf("  %s: first rate %d after %.1f s; then %d readings, %d..%d/min, %.1f %% within 2/min;"
                " off by more than 5/min:%s\n",
                title, readings[first].rate, readings[first].ms / 1000.0, shown, lo, hi, 100.0 * within / shown,
                off.isEmpty() ? " none" : qPrintable(off));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3 || !kindOf(argv[2])) {
        std::fprintf(stderr, "usage: bench_liveheartrate <record .hea> <zelseries|zeldaq|brantal|bluetooth|orvo|wifi>"
                             " [seconds] [--whole-loop] [--reconnect S]\n");
        return 2;
    }
    const int kind = kindOf(argv[2]);
    int seconds = 60;
    bool wholeLoop = false;
    bool trace = false;
    bool clearFilters = false;
    int reconnectAt = -1;
    for (int i = 3; i < argc; ++i) {
        const QByteArray a = argv[i];
        if (a == "--whole-loop")
            wholeLoop = true;
        else if (a == "--clear-filters")
            clearFilters = true;
        else if (a == "--trace")
            trace = true;
        else if (a == "--reconnect" && i + 1 < argc)
            reconnectAt = std::atoi(argv[++i]);
        else
            seconds = std::max(1, std::atoi(argv[i]));
    }
    QTemporaryDir dir;
    qputenv("VELTRIN_APP_DIR", dir.path().toUtf8());
    EcgSourceSignal source;
    QString error;
    if (!source.load(QString::fromLocal8Bit(argv[1]), EcgSourceSignal::standardLeads(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const QVector<int> beats = source.beats();
    double sourceRate = 0;
    if (beats.size() > 1) {
        // Mean RR over the loop, the seam's interval included.
        const double meanRR = double(source.sampleCount()) / beats.size();
        sourceRate = 60000.0 / meanRR;
        int rrLo = 1 << 30, rrHi = 0;
        for (int i = 0; i < beats.size(); ++i) {
            const int rr = (i + 1 < beats.size() ? beats[i + 1] : beats[0] + source.sampleCount()) - beats[i];
            rrLo = qMin(rrLo, rr);
            rrHi = qMax(rrHi, rr);
        }
        std::printf("%s: %d beats in a loop of %d samples, RR %d..%d ms, source rate %.1f/min\n", argv[2],
                    beats.size(), source.sampleCount(), rrLo, rrHi, sourceRate);
    }
    if (wholeLoop) {
        source.loopWholeRecording();
        std::printf("  looped at the recording's ends (%d samples): the seam cuts a beat\n", source.sampleCount());
    }
    // The page's filters: mains 50 Hz, baseline 0.3 Hz, muscle 35 Hz.
    EcgFilter::init(50, 300, 35);

    EcgDataCollect *collect = EcgDataCollect::instance();
    const int netPort = kind == KindWifiDaq ? freeDataPort() : 0;
    auto device = std::make_unique<Device>();
    if (!startDevice(kind, &source, collect, device.get(), netPort)) {
        std::fprintf(stderr, "the device did not start\n");
        return 1;
    }
    QTimer sweep;
    sweep.setInterval(40);
    QObject::connect(&sweep, &QTimer::timeout, [collect] {
        QByteArray out;
        collect->getData(&out);
    });
    sweep.start();
    QVector<Reading> before, after;
    QElapsedTimer clock;
    clock.start();
    qint64 nextRead = 0;
    bool away = false;
    qint64 backAt = -1;
    while (clock.elapsed() < seconds * 1000) {
        app.processEvents(QEventLoop::AllEvents, 5);
        const qint64 now = clock.elapsed();
        if (reconnectAt >= 0 && !away && backAt < 0 && now >= reconnectAt * 1000) {
            // Pulled out: the simulator goes; the page would clear the rate.
            device.reset();
            away = true;
        }
        if (away && now >= reconnectAt * 1000 + 3000) {
            collect->release();
            if (clearFilters) {
                // As the page does when it opens the device again.
                for (qint16 lead = 0; lead < 14; ++lead)
                    EcgFilter::clearLead(lead);
            }
            device = std::make_unique<Device>();
            if (!startDevice(kind, &source, collect, device.get(), netPort)) {
                std::fprintf(stderr, "the device did not come back\n");
                return 1;
            }
            away = false;
            backAt = now;
        }
        if (now >= nextRead) {
            nextRead += 100;
            if (away)
                continue;
            const int rate = collect->getHeartRate();
            static int lastRate = -1;
            if (trace && rate != lastRate) {
                QString rr;
                for (int v : EcgHR::instance().rrList())
                    rr += QString::number(v) + QLatin1Char(' ');
                std::printf("    %.1f s: %d/min (live RR list: %s)\n", now / 1000.0, rate, qPrintable(rr));
            }
            lastRate = rate;
            if (backAt < 0)
                before.append({ now, rate });
            else
                after.append({ now - backAt, rate });
        }
    }
    summarise(reconnectAt >= 0 ? "until the loss" : "from the start", before, sourceRate);
    if (reconnectAt >= 0)
        summarise("after the reconnect", after, sourceRate);
    collect->release();
    return 0;
}
