#include "bdac.h"
#include "bluetoothdaqdecoder.h"
#include "debugcapture.h"
#include "decodertestutil.h"
#include "devicesimulator.h"
#include "ecg_anasys.h"
#include "ecgdatacollect.h"
#include "ecgdevicedriver.h"
#include "ecghr.h"
#include "ecgsamplebuilder.h"
#include "ecgserialdriver.h"
#include "ecgsilencewatchdog.h"
#include "orvonetsimulator.h"
#include "realtime_hr.h"
#include "tempappdir.h"
#include "testdata.h"
#include "uxclock.h"
#include "zeldaq.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>
#include "veltrintest.h"

#include <cmath>
#include <memory>

namespace {

const char *const kRecord = "ptbdb/s0010_re.hea";

// Options of a device that sends as fast as the port takes.
SimulatorOptions fastOptions(int passes = 0)
{
    SimulatorOptions options;
    options.fast = true;
    options.passes = passes;
    return options;
}

// A simulated device of one kind on its own pty, started.
struct Device
{
    Device(int kind, const EcgSourceSignal &source, const SimulatorOptions &options = fastOptions())
        : simulator(kind == KindZelSeries ? DeviceSimulator::ZelSeriesDevice : DeviceSimulator::ZelDaqDevice,
                    &source, options)
    {
        started = simulator.start();
    }

    DeviceSimulator simulator;
    bool started = false;
};

SerialApiConfig portConfig(const QString &port)
{
    SerialApiConfig config;
    config.portName = port;
    config.baudRate = 115200;
    return config;
}

// Points the dispatcher at the device's port and opens the device kind.
bool openDevice(EcgDataCollect *dispatcher, int kind, const Device &device)
{
    dispatcher->setSerialConfig(portConfig(device.simulator.portPath()));
    return dispatcher->init(kind);
}

// How long a test waits for an amount of a simulated device's signal: far
// beyond what the device needs to send it, so that only a link that stopped
// taking it fails, not a busy machine.
constexpr int kSignalWaitMs = 60000;

// Collects records from the dispatcher until it has count of them.
bool collect(EcgDataCollect *dispatcher, int count, QByteArray *out)
{
    QElapsedTimer clock;
    clock.start();
    while (out->size() / kEcgSamplePointSize < count) {
        if (dispatcher->getData(out) < 0 || clock.elapsed() > kSignalWaitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

} // namespace

class TstEcgDataCollect : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void unknownKinds_data();
    void unknownKinds();
    void unknownKindIsNamedOnce_data();
    void unknownKindIsNamedOnce();
    void getDataAppends();
    void initTwiceKeepsTheOpenPort();
    void changeOfKindReleasesTheOldDeviceFirst();
    void portThatCannotOpenFailsAndCanBeRetried();
    void streamsTheRecordingThroughTheFilters_data();
    void streamsTheRecordingThroughTheFilters();
    void closedReadGateDropsBytes();
    void unplugClearsHeartRateAndReconnectWorks();
    void boxRawCopyIsOffByDefaultAndCapped();
    void unreadStreamStaysWithinTheReceiveLimit();
    void switchingDeviceReleasesTheOldLinkAndOpensTheNew_data();
    void switchingDeviceReleasesTheOldLinkAndOpensTheNew();
    void brokenNetworkLinkIsOpenedAgain();
    void deviceChangeStartsTheRateAfresh_data();
    void deviceChangeStartsTheRateAfresh();

private:
    EcgSourceSignal m_source;
    std::unique_ptr<TempAppDir> m_appDir;
    UxTestClock m_clock;
};

void TstEcgDataCollect::initTestCase()
{
    QString error;
    QVERIFY2(m_source.load(testDataPath(kRecord), EcgSourceSignal::standardLeads(), &error), qPrintable(error));
    // Silence ticks of 5 ms keep the time-out tests short.
    m_clock.setDelay(UxClock::SerialCheck, 5);
}

void TstEcgDataCollect::init()
{
    m_appDir = std::make_unique<TempAppDir>();
    QVERIFY(m_appDir->isValid());
}

void TstEcgDataCollect::cleanup()
{
    m_appDir.reset();
}

void TstEcgDataCollect::unknownKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("nothing chosen") << 0;
    QTest::newRow("outside 1..6") << 9;
    QTest::newRow("negative") << -1;
}

void TstEcgDataCollect::unknownKinds()
{
    QFETCH(int, kind);
    EcgDataCollect dispatcher;
    QByteArray out("keep");
    QCOMPARE(dispatcher.getData(&out), -1);   // before any init
    QCOMPARE(out, QByteArray("keep"));
    QCOMPARE(dispatcher.init(kind), false);
    QCOMPARE(dispatcher.kind(), kind);          // stays current
    QCOMPARE(dispatcher.getLeadStatus(), 0);
    QCOMPARE(dispatcher.getHeartRate(), 0);
    QCOMPARE(dispatcher.getData(&out), -1);
    QCOMPARE(out, QByteArray("keep"));
    dispatcher.cleanData();
    dispatcher.setReadEnabled(true);
    dispatcher.release();
    dispatcher.daqConnect();
}

void TstEcgDataCollect::unknownKindIsNamedOnce_data()
{
    QTest::addColumn<bool>("chosen"); // init() was called with the kind
    QTest::addColumn<int>("kind");
    QTest::newRow("nothing chosen") << false << 0;
    QTest::newRow("no device chosen") << true << 0;
    QTest::newRow("outside 1..6") << true << 9;
    QTest::newRow("negative") << true << -1;
}

// A sweep asks for data, lead status and heart rate on every tick: an
// unknown kind is named in one line while it stays current, and again once
// another unknown kind is chosen.
void TstEcgDataCollect::unknownKindIsNamedOnce()
{
    QFETCH(bool, chosen);
    QFETCH(int, kind);
    EcgDataCollect dispatcher;
    DebugCapture capture;
    DebugCapture::clear();
    const QString line = QStringLiteral("心电采集模块未知！");
    auto sweep = [&dispatcher] {
        for (int tick = 0; tick < 200; ++tick) {
            QByteArray out;
            dispatcher.getData(&out);
            dispatcher.getLeadStatus();
            dispatcher.getHeartRate();
        }
        dispatcher.cleanData();
        dispatcher.setReadEnabled(false);
        dispatcher.release();
    };
    if (chosen)
        QVERIFY(!dispatcher.init(kind));
    sweep();
    QCOMPARE(DebugCapture::linesWith(line).size(), 1);
    QVERIFY(!dispatcher.init(kind));
    sweep();
    QCOMPARE(DebugCapture::linesWith(line).size(), 1);
    QVERIFY(!dispatcher.init(kind + 100));
    sweep();
    QCOMPARE(DebugCapture::linesWith(line).size(), 2);
}

void TstEcgDataCollect::getDataAppends()
{
    Device device(KindZelDaq, m_source);
    QVERIFY(device.started);
    EcgDataCollect dispatcher;
    QVERIFY(openDevice(&dispatcher, KindZelDaq, device));
    QCOMPARE(dispatcher.getLeadStatus(), -4096);
    QByteArray out("prefix");
    QVERIFY(collect(&dispatcher, 1, &out));
    QCOMPARE((out.size() - 6) % kEcgSamplePointSize, 0);
    QVERIFY(out.startsWith("prefix"));
    const int before = out.size();
    const int size = dispatcher.getData(&out);
    QCOMPARE(size, out.size());
    QVERIFY(size >= before);
}

void TstEcgDataCollect::initTwiceKeepsTheOpenPort()
{
    Device device(KindZelSeries, m_source);
    QVERIFY(device.started);
    EcgDataCollect dispatcher;
    QVERIFY(openDevice(&dispatcher, KindZelSeries, device));
    QTRY_VERIFY(device.simulator.isStreaming());
    // New settings do not reach an open driver.
    dispatcher.setSerialConfig(portConfig(QStringLiteral("/nonexistent/tty")));
    QVERIFY(dispatcher.init(KindZelSeries));
    QByteArray out;
    QVERIFY(collect(&dispatcher, 100, &out));
    QCOMPARE(device.simulator.received(), QByteArray::fromHex("FE875D0201F2"));   // one start command
}

void TstEcgDataCollect::changeOfKindReleasesTheOldDeviceFirst()
{
    Device series(KindZelSeries, m_source);
    Device box(KindZelDaq, m_source);
    QVERIFY(series.started && box.started);
    EcgDataCollect dispatcher;
    QVERIFY(openDevice(&dispatcher, KindZelSeries, series));
    QTRY_VERIFY(series.simulator.isStreaming());

    QVERIFY(openDevice(&dispatcher, KindZelDaq, box));
    QVERIFY(!dispatcher.driver(KindZelSeries)->isOpened());
    QVERIFY(dispatcher.driver(KindZelDaq)->isOpened());
    QTRY_COMPARE(series.simulator.received(), QByteArray::fromHex("FE875D0201F2FE875D0202F2"));
    QVERIFY(!series.simulator.isStreaming());
    QByteArray out;
    QVERIFY(collect(&dispatcher, 10, &out));
}

void TstEcgDataCollect::portThatCannotOpenFailsAndCanBeRetried()
{
    EcgDataCollect dispatcher;
    dispatcher.setSerialConfig(portConfig(QStringLiteral("/nonexistent/tty")));
    QCOMPARE(dispatcher.init(KindZelSeries), false);
    QCOMPARE(dispatcher.kind(), int(KindZelSeries));
    QByteArray out;
    QCOMPARE(dispatcher.getData(&out), -1);

    Device device(KindZelSeries, m_source);
    QVERIFY(device.started);
    QVERIFY(openDevice(&dispatcher, KindZelSeries, device));
    QVERIFY(collect(&dispatcher, 10, &out));
}

void TstEcgDataCollect::streamsTheRecordingThroughTheFilters_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("maxError");   // largest lead difference allowed, microvolts
    QTest::addColumn<double>("rmsError");
    // The box carries every sample at 0.08 uV: the driver's records are the
    // filtered source exactly. The series machine sends every second sample
    // at 3.125 uV and the driver puts the halfway samples back.
    QTest::newRow("Zel acquisition box") << int(KindZelDaq) << 0 << 0.0;
    QTest::newRow("Zel series machine") << int(KindZelSeries) << 20 << 3.0;
}

void TstEcgDataCollect::streamsTheRecordingThroughTheFilters()
{
    QFETCH(int, kind);
    QFETCH(int, maxError);
    QFETCH(double, rmsError);
    const int passes = 2;
    const int count = passes * m_source.sampleCount();

    // The filtered source: what the driver must deliver, the filters' delay included.
    EcgFilter::init(50, 600, 25);
    for (int c = 0; c < 14; ++c)
        EcgFilter::clearLead(qint16(c));
    QVector<EcgSamplePoint> expected(count);
    for (int n = 0; n < count; ++n) {
        for (int c = 0; c < 8; ++c) {
            expected[n].value[EcgSampleBuilder::leadOfChannel(c)] =
                EcgSampleBuilder::filtered(m_source.microvolts(c, n), c);
        }
        EcgSampleBuilder::deriveLimbLeads(&expected[n]);
    }

    // The source's own heart rate, from its R waves.
    QVector<qint16> leadII(m_source.sampleCount());
    for (int n = 0; n < leadII.size(); ++n)
        leadII[n] = qint16(m_source.microvolts(1, n));
    int beats = 0;
    int rrAverage = 0;
    QCOMPARE(get_rwave_position(leadII.constData(), leadII.size(), nullptr, nullptr, &beats, &rrAverage), 1);
    QVERIFY(rrAverage > 0);
    const double sourceRate = 60000.0 / rrAverage;

    EcgFilter::init(50, 600, 25);
    for (int c = 0; c < 14; ++c)
        EcgFilter::clearLead(qint16(c));
    rt_hr_reset_all();
    Device device(kind, m_source, fastOptions(passes));
    QVERIFY(device.started);
    EcgDataCollect dispatcher;
    QVERIFY(openDevice(&dispatcher, kind, device));
    QByteArray out;
    QVERIFY(collect(&dispatcher, count, &out));
    const QVector<EcgSamplePoint> records = recordsOf(out);
    QCOMPARE(records.size(), count);

    // The series machine's first record stands for sample 0 with sample 1.
    const int first = kind == KindZelSeries ? 2 : 0;
    int worst = 0;
    double sumSquares = 0;
    int values = 0;
    for (int n = first; n < count; ++n) {
        for (int lead = 0; lead <= EcgSamplePoint::V6; ++lead) {
            const int diff = std::abs(records[n].value[lead] - expected[n].value[lead]);
            worst = qMax(worst, diff);
            sumSquares += double(diff) * diff;
            ++values;
        }
        QCOMPARE(int(records[n].value[EcgSamplePoint::V7]), 0);
        QCOMPARE(int(records[n].value[EcgSamplePoint::Status]), 0);
    }
    const double rms = std::sqrt(sumSquares / values);
    qInfo("largest difference %d uV, rms %.2f uV", worst, rms);
    QVERIFY2(worst <= maxError, qPrintable(QString::number(worst)));
    QVERIFY2(rms <= rmsError, qPrintable(QString::number(rms)));

    const int liveRate = dispatcher.getHeartRate();
    qInfo("live heart rate %d bpm, source %.1f bpm", liveRate, sourceRate);
    QVERIFY2(std::abs(liveRate - sourceRate) <= 2.0, qPrintable(QString::number(liveRate)));
    QCOMPARE(dispatcher.getLeadStatus(), -4096);
}

void TstEcgDataCollect::closedReadGateDropsBytes()
{
    Device device(KindZelDaq, m_source);
    QVERIFY(device.started);
    EcgDataCollect dispatcher;
    QVERIFY(openDevice(&dispatcher, KindZelDaq, device));
    QByteArray out;
    QVERIFY(collect(&dispatcher, 10, &out));

    dispatcher.setReadEnabled(false);
    dispatcher.getData(&out);
    dispatcher.cleanData();
    const qint64 sentBefore = device.simulator.samplesSent();
    QTRY_VERIFY_WITH_TIMEOUT(device.simulator.samplesSent() > sentBefore + 2000, kSignalWaitMs);
    QCoreApplication::processEvents();
    out.clear();
    QCOMPARE(dispatcher.getData(&out), 0);

    dispatcher.setReadEnabled(true);
    QVERIFY(collect(&dispatcher, 10, &out));
}

void TstEcgDataCollect::unplugClearsHeartRateAndReconnectWorks()
{
    rt_hr_reset_all();
    auto device = std::make_unique<Device>(KindZelDaq, m_source);
    QVERIFY(device->started);
    EcgDataCollect dispatcher;
    QVERIFY(openDevice(&dispatcher, KindZelDaq, *device));
    QByteArray out;
    QVERIFY(collect(&dispatcher, 8000, &out));
    QVERIFY(dispatcher.getHeartRate() > 0);

    device->simulator.unplug();
    // Silence: the short time-out (three 5 ms ticks here) clears the rate.
    QTRY_COMPARE(dispatcher.getHeartRate(), 0);

    device = std::make_unique<Device>(KindZelDaq, m_source);
    QVERIFY(device->started);
    dispatcher.release();
    QVERIFY(openDevice(&dispatcher, KindZelDaq, *device));
    out.clear();
    QVERIFY(collect(&dispatcher, 100, &out));
}

void TstEcgDataCollect::boxRawCopyIsOffByDefaultAndCapped()
{
    Device device(KindZelDaq, m_source);
    QVERIFY(device.started);
    EcgDataCollect dispatcher;
    auto *box = qobject_cast<ZelDaq *>(dispatcher.driver(KindZelDaq));
    QVERIFY(box);
    QCOMPARE(box->rawCopyLimit(), qint64(0));
    QVERIFY(openDevice(&dispatcher, KindZelDaq, device));
    QByteArray out;
    QVERIFY(collect(&dispatcher, 200, &out));
    QVERIFY(!QFile::exists(ZelDaq::rawCopyPath()));

    const qint64 limit = 10000;
    box->setRawCopyLimit(limit);
    QVERIFY(collect(&dispatcher, 2000, &out));
    QVERIFY(ZelDaq::rawCopyPath().startsWith(m_appDir->path()));
    QTRY_COMPARE(QFileInfo(ZelDaq::rawCopyPath()).size(), limit);
    QVERIFY(collect(&dispatcher, 4000, &out));
    QCOMPARE(QFileInfo(ZelDaq::rawCopyPath()).size(), limit);
}

void TstEcgDataCollect::unreadStreamStaysWithinTheReceiveLimit()
{
    Device device(KindZelSeries, m_source);
    QVERIFY(device.started);
    EcgDataCollect dispatcher;
    auto *serial = qobject_cast<EcgSerialDriver *>(dispatcher.driver(KindZelSeries));
    QVERIFY(serial);
    QCOMPARE(serial->receiveLimit(), int(EcgSerialDriver::kDefaultReceiveLimit));
    // An odd limit, so that a cut at the limit would fall inside a frame.
    const int limit = 4099;
    serial->setReceiveLimit(limit);
    QVERIFY(openDevice(&dispatcher, KindZelSeries, device));

    // Nobody reads while the device sends many times the limit.
    const qint64 sentBefore = device.simulator.samplesSent();
    QTRY_VERIFY_WITH_TIMEOUT(device.simulator.samplesSent() > sentBefore + 5000, kSignalWaitMs);
    QCoreApplication::processEvents();
    QVERIFY(serial->receiveBuffer().size() <= limit);
    QVERIFY(serial->receiveBuffer().size() > limit / 2);
    // The oldest bytes went up to a frame start, never into a frame.
    QVERIFY(serial->receiveBuffer().startsWith("\xAA\xBB"));
    QVERIFY(serial->overflowBytes() > 0);

    // The decoder takes the frames that were kept.
    QByteArray out;
    QVERIFY(collect(&dispatcher, 50, &out));
}

namespace {

// The Orvo machine, the Brantal card and the Bluetooth card streaming in
// real time, each on a link of its own, and the dispatcher's settings for
// them: what an acquisition page meets when the device kind is changed
// between two pages.
struct DeviceSet
{
    explicit DeviceSet(const EcgSourceSignal &source)
        : brantal(DeviceSimulator::EcgDaqDevice, &source, realTime())
        , bluetooth(DeviceSimulator::BluetoothDaqDevice, &source, realTime())
        , machine(&source, machineOptions())
    {
        started = brantal.start() && bluetooth.start() && machine.start();
    }

    static SimulatorOptions realTime()
    {
        SimulatorOptions options;
        options.passes = 0;
        return options;
    }
    static OrvoNetSimulator::Options machineOptions()
    {
        OrvoNetSimulator::Options options;
        options.address = QHostAddress(QStringLiteral("127.0.0.21"));
        options.port = 0;
        return options;
    }

    // What an acquisition page does when it opens: release whatever is
    // open, hand over the settings, open the kind.
    bool open(EcgDataCollect *dispatcher, int kind) const
    {
        dispatcher->release();
        NetApiConfig net;
        net.ip = machine.tcpPort() ? QStringLiteral("127.0.0.21") : QString();
        net.port = machine.tcpPort();
        dispatcher->setNetConfig(net);
        dispatcher->setSerialConfig(portConfig(kind == KindEcgDaq ? brantal.portPath() : bluetooth.portPath()));
        return dispatcher->init(kind);
    }

    // Whether the device of a kind is sending.
    bool streaming(int kind) const
    {
        return kind == KindOrvoNet ? machine.isStreaming()
                                   : (kind == KindEcgDaq ? brantal.isStreaming() : bluetooth.isStreaming());
    }

    DeviceSimulator brantal;
    DeviceSimulator bluetooth;
    OrvoNetSimulator machine;
    bool started = false;
};

} // namespace

void TstEcgDataCollect::switchingDeviceReleasesTheOldLinkAndOpensTheNew_data()
{
    QTest::addColumn<QVector<int>>("kinds");   // the kinds of consecutive pages
    QTest::newRow("network, then serial") << QVector<int>{ KindOrvoNet, KindEcgDaq };
    QTest::newRow("serial, then network") << QVector<int>{ KindBluetoothDaq, KindOrvoNet };
    QTest::newRow("network twice") << QVector<int>{ KindOrvoNet, KindOrvoNet };
    QTest::newRow("Bluetooth card twice") << QVector<int>{ KindBluetoothDaq, KindBluetoothDaq };
    QTest::newRow("network, serial, network, serial")
        << QVector<int>{ KindOrvoNet, KindBluetoothDaq, KindOrvoNet, KindEcgDaq };
}

// Each page's device opens and delivers, the one before it is let go (a
// device with a stop command gets it), and no page inherits the previous
// link's state: no lost packet and no broken link is reported on the way.
// The Bluetooth card has no stop command and counts on while its port is
// closed; its next page starts a new count.
void TstEcgDataCollect::switchingDeviceReleasesTheOldLinkAndOpensTheNew()
{
    QFETCH(QVector<int>, kinds);
    BluetoothDaqDecoder::resetCardState();
    DeviceSet devices(m_source);
    QVERIFY(devices.started);
    EcgDataCollect dispatcher;
    QSignalSpy losses(&dispatcher, &EcgDataCollect::sigDataLoss);
    QSignalSpy errors(&dispatcher, &EcgDataCollect::sigReadDataError);
    int previous = KindNone;
    for (int kind : kinds) {
        QVERIFY2(devices.open(&dispatcher, kind), qPrintable(QStringLiteral("kind %1").arg(kind)));
        QCOMPARE(dispatcher.kind(), kind);
        for (int other : { int(KindOrvoNet), int(KindEcgDaq), int(KindBluetoothDaq) })
            QCOMPARE(dispatcher.driver(other)->isOpened(), other == kind);
        if (previous != KindNone && previous != KindBluetoothDaq && previous != kind)
            QTRY_VERIFY(!devices.streaming(previous));
        QTRY_VERIFY(devices.streaming(kind));
        QByteArray out;
        QVERIFY(collect(&dispatcher, 300, &out));
        previous = kind;
    }
    dispatcher.release();
    QTRY_VERIFY(!devices.machine.isStreaming() && !devices.brantal.isStreaming());
    QCOMPARE(losses.count(), 0);
    QCOMPARE(errors.count(), 0);
    // Every page of the machine started it on a connection of its own and
    // stopped it when it let go.
    QTRY_COMPARE(devices.machine.received(),
                 QByteArray::fromHex(QByteArray("FE875D0201F2FE875D0202F2").repeated(kinds.count(int(KindOrvoNet)))));
}

// The machine hangs up (switched off): the broken link is reported once, and
// the next init of the same kind connects again instead of keeping the dead
// driver "open".
void TstEcgDataCollect::brokenNetworkLinkIsOpenedAgain()
{
    auto machine = std::make_unique<OrvoNetSimulator>(&m_source, DeviceSet::machineOptions());
    QVERIFY(machine->start());
    const int port = machine->tcpPort();
    EcgDataCollect dispatcher;
    NetApiConfig net;
    net.ip = QStringLiteral("127.0.0.21");
    net.port = port;
    dispatcher.setNetConfig(net);
    QSignalSpy errors(&dispatcher, &EcgDataCollect::sigReadDataError);
    QVERIFY(dispatcher.init(KindOrvoNet));
    QByteArray out;
    QVERIFY(collect(&dispatcher, 100, &out));

    machine.reset();
    QTRY_COMPARE(errors.count(), 1);
    OrvoNetSimulator::Options options = DeviceSet::machineOptions();
    options.port = port;
    machine = std::make_unique<OrvoNetSimulator>(&m_source, options);
    QVERIFY(machine->start());
    QVERIFY(dispatcher.init(KindOrvoNet));
    QTRY_VERIFY(machine->isStreaming());
    out.clear();
    QVERIFY(collect(&dispatcher, 100, &out));
    QCOMPARE(errors.count(), 1);
}

void TstEcgDataCollect::deviceChangeStartsTheRateAfresh_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("firstDevice");
    QTest::addColumn<int>("secondDevice");
    QTest::addColumn<bool>("coreLibrary");   // the rate's source: the core library, or EcgHR
    QTest::newRow("Brantal card, then Bluetooth card (EcgHR)")
        << int(KindEcgDaq) << int(KindBluetoothDaq) << int(DeviceSimulator::EcgDaqDevice)
        << int(DeviceSimulator::BluetoothDaqDevice) << false;
    QTest::newRow("Bluetooth card, then Brantal card (EcgHR)")
        << int(KindBluetoothDaq) << int(KindEcgDaq) << int(DeviceSimulator::BluetoothDaqDevice)
        << int(DeviceSimulator::EcgDaqDevice) << false;
    QTest::newRow("Zel box, then Zel series (core library)")
        << int(KindZelDaq) << int(KindZelSeries) << int(DeviceSimulator::ZelDaqDevice)
        << int(DeviceSimulator::ZelSeriesDevice) << true;
}

// A device change starts the live rate afresh: "--" at once, and every rate
// of the new device is the one its own signal gives a detector that has seen
// nothing else (no interval, no learnt threshold, no filter memory of the
// device before).
void TstEcgDataCollect::deviceChangeStartsTheRateAfresh()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, firstDevice);
    QFETCH(int, secondDevice);
    QFETCH(bool, coreLibrary);
    BluetoothDaqDecoder::resetCardState();
    DeviceSimulator before(DeviceSimulator::Kind(firstDevice), &m_source, fastOptions());
    DeviceSimulator after(DeviceSimulator::Kind(secondDevice), &m_source, fastOptions());
    QVERIFY(before.start() && after.start());
    EcgDataCollect dispatcher;
    dispatcher.setSerialConfig(portConfig(before.portPath()));
    QVERIFY(dispatcher.init(first));
    QByteArray out;
    while (dispatcher.getHeartRate() == 0)
        QVERIFY(collect(&dispatcher, out.size() / kEcgSamplePointSize + 1000, &out) && out.size() < 60000 * 38);

    dispatcher.setSerialConfig(portConfig(after.portPath()));
    QVERIFY(dispatcher.init(second));
    QCOMPARE(dispatcher.getHeartRate(), 0);
    // The new device's records and the rate after each read, until some
    // seconds past its first rate.
    out.clear();
    QVector<QPair<int, int>> rates;   // records so far, rate
    int firstRateAt = -1;
    while (firstRateAt < 0 || out.size() / kEcgSamplePointSize < firstRateAt + 5000) {
        QVERIFY(dispatcher.getData(&out) >= 0);
        const int records = out.size() / kEcgSamplePointSize;
        rates.append({ records, dispatcher.getHeartRate() });
        if (firstRateAt < 0 && rates.last().second > 0)
            firstRateAt = records;
        QVERIFY2(records < 60000, "no rate from the new device");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    // The same records through detectors at their program-start state (the
    // EcgHR kinds show the core library's rate until EcgHR has one).
    const QVector<EcgSamplePoint> records = recordsOf(out);
    EcgHR fresh;
    fresh.init(1000, 12);
    rt_hr_reset_all();
    BeatDetector::processWide().reset();
    int fed = 0;
    int expected = 0;
    for (const auto &[count, rate] : rates) {
        for (; fed < count; ++fed) {
            const qint16 leadII = records[fed].value[EcgSamplePoint::II];
            expected = quint16(zel_ecg_realtime_hr(leadII, nullptr));
            if (!coreLibrary) {
                fresh.process(leadII);
                if (fresh.getHeartRate())
                    expected = fresh.getHeartRate();
            }
        }
        QVERIFY2(rate == expected, qPrintable(QStringLiteral("after %1 records: %2, afresh %3")
                                                  .arg(count).arg(rate).arg(expected)));
    }
    dispatcher.release();
}

VELTRIN_TEST_GUILESS_MAIN(TstEcgDataCollect)
#include "tst_ecgdatacollect.moc"
