#include "debugcapture.h"
#include "decodertestutil.h"
#include "devicesimulator.h"
#include "ecgdevicekind.h"
#include "ecgmemorytransport.h"
#include "ecgsilencewatchdog.h"
#include "ecgtransportprovider.h"
#include "ptypair.h"
#include "zeldaq.h"
#include "zeldaqdecoder.h"
#include "zelseries.h"
#include "zelseriesdecoder.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QRandomGenerator>
#include <QtTest>
#include "veltrintest.h"

#include <cmath>
#include <functional>
#include <memory>

#include <unistd.h>

namespace {

enum Link { SerialLink, MemoryLink, TcpLink };

const QByteArray kSeriesStart = QByteArray::fromHex("FE875D0201F2");
const QByteArray kSeriesStop = QByteArray::fromHex("FE875D0202F2");

// A TCP client link, written for this test only: what a network device's
// transport has to do, and nothing of frames or silence.
class TcpTransport : public EcgTransport
{
public:
    explicit TcpTransport(quint16 port)
        : m_port(port)
    {
        connect(&m_socket, &QIODevice::readyRead, this, &TcpTransport::deliver);
        connect(&m_socket, &QAbstractSocket::disconnected, this, [this] {
            if (m_open)
                emit sigErrorInfo(QStringLiteral("connection closed by the device"));
            m_open = false;
        });
    }

    bool open() override
    {
        m_socket.connectToHost(QHostAddress::LocalHost, m_port);
        m_open = m_socket.waitForConnected(5000);
        return m_open;
    }
    void close() override
    {
        m_open = false;
        m_socket.abort();
    }
    bool isOpen() const override { return m_open; }
    int write(const char *data, int length) override
    {
        if (!m_open)
            return -1;
        const qint64 n = m_socket.write(data, length);
        m_socket.flush();
        return int(n);
    }
    int readData(char *buffer, int maxLength) override
    {
        if (!m_open)
            return -1;
        if (m_reading)
            return -2;
        return int(qMax<qint64>(0, m_socket.read(buffer, maxLength)));
    }
    void startRead() override { m_reading = true; }
    void stopRead() override { m_reading = false; }
    void setReadEnabled(bool enabled) override { m_enabled = enabled; }

private:
    void deliver()
    {
        if (m_reading && m_enabled && m_socket.bytesAvailable() > 0)
            emit sigReadData(m_socket.readAll());
    }

    quint16 m_port;
    QTcpSocket m_socket;
    bool m_open = false;
    bool m_reading = false;
    bool m_enabled = true;
};

// Hands out TCP links to a device listening on 127.0.0.1, whatever port the
// serial settings name.
class TcpProvider : public EcgTransportProvider
{
public:
    explicit TcpProvider(quint16 port) : m_port(port) {}
    EcgTransport *serialTransport(const SerialApiConfig &) override { return new TcpTransport(m_port); }

private:
    quint16 m_port;
};

// The device's side of one link: send() puts bytes on the wire; received()
// is what the driver wrote to the device.
struct DeviceEnd
{
    std::function<bool(const QByteArray &)> send;
    std::function<QByteArray()> received;
};

std::unique_ptr<EcgStreamDriver> makeDriver(int kind)
{
    if (kind == KindZelSeries)
        return std::make_unique<ZelSeries>();
    return std::make_unique<ZelDaq>();
}

// Frames of count time points of a smooth eight-channel signal.
QByteArray framesOf(int kind, int count, int *frameLength, int *recordsPerFrame)
{
    QByteArray bytes;
    for (int n = 0; n < count; ++n) {
        qint32 microvolts[8];
        for (int c = 0; c < 8; ++c)
            microvolts[c] = qint32(std::lround(900.0 * std::sin(0.013 * n + c) + 40 * c));
        bytes += kind == KindZelSeries ? DeviceSimulator::zelSeriesFrame(microvolts)
                                       : DeviceSimulator::zelDaqFrame(microvolts, 0, quint8(n));
    }
    *frameLength = kind == KindZelSeries ? 18 : 31;
    *recordsPerFrame = kind == KindZelSeries ? 2 : 1;
    return bytes;
}

// What the device kind's decoder makes of the bytes, with no link at all.
QByteArray decodedDirectly(int kind, QByteArray bytes)
{
    QByteArray out;
    if (kind == KindZelSeries)
        ZelSeriesDecoder().decode(&bytes, &out);
    else
        ZelDaqDecoder().decode(&bytes, &out);
    return out;
}

// One tick of a driver's silence watchdog.
void tick(EcgStreamDriver *driver, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QVERIFY(QMetaObject::invokeMethod(driver->watchdog(), "readDataCheck"));
}

} // namespace

class TstEcgStreamDriver : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sameFramesGiveTheSameRecordsOverEveryLink_data();
    void sameFramesGiveTheSameRecordsOverEveryLink();
    void commandsAndAnswersGoThroughTheLink();
    void linkThatDoesNotOpenFailsInit();
    void brokenLinkIsReportedOnce_data();
    void brokenLinkIsReportedOnce();
    void longSilenceIsReportedByEveryKind_data();
    void longSilenceIsReportedByEveryKind();
    void watchSilence_data();
    void watchSilence();
    void backlogComesOverSeveralReads_data();
    void backlogComesOverSeveralReads();
    void bytesWithoutFramesAreSilence_data();
    void bytesWithoutFramesAreSilence();

private:
    std::unique_ptr<EcgMemoryTransportProvider> m_memory;
};

void TstEcgStreamDriver::init()
{
    passFiltersThrough();
    m_memory = std::make_unique<EcgMemoryTransportProvider>();
    EcgTransportProvider::setInstance(m_memory.get());
}

void TstEcgStreamDriver::cleanup()
{
    EcgTransportProvider::setInstance(nullptr);
}

void TstEcgStreamDriver::sameFramesGiveTheSameRecordsOverEveryLink_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("link");
    QTest::newRow("Zel box, serial port") << int(KindZelDaq) << int(SerialLink);
    QTest::newRow("Zel box, in memory") << int(KindZelDaq) << int(MemoryLink);
    QTest::newRow("Zel box, TCP on 127.0.0.1") << int(KindZelDaq) << int(TcpLink);
    QTest::newRow("Zel series, serial port") << int(KindZelSeries) << int(SerialLink);
    QTest::newRow("Zel series, in memory") << int(KindZelSeries) << int(MemoryLink);
    QTest::newRow("Zel series, TCP on 127.0.0.1") << int(KindZelSeries) << int(TcpLink);
}

// The driver's records depend on the bytes, never on the link that carried
// them, cut into whatever pieces the link delivers.
void TstEcgStreamDriver::sameFramesGiveTheSameRecordsOverEveryLink()
{
    QFETCH(int, kind);
    QFETCH(int, link);

    int frameLength = 0;
    int perFrame = 0;
    const QByteArray bytes = framesOf(kind, 400, &frameLength, &perFrame);
    const QByteArray expected = decodedDirectly(kind, bytes);
    QCOMPARE(expected.size(), 400 * perFrame * kEcgSamplePointSize);
    passFiltersThrough();

    // The device's end of the link.
    PtyPair pty;
    QTcpServer server;
    std::unique_ptr<TcpProvider> tcp;
    QPointer<QTcpSocket> peer;
    QByteArray atDevice;
    DeviceEnd device;
    SerialApiConfig config;
    config.baudRate = 115200;
    switch (link) {
    case SerialLink: {
        EcgTransportProvider::setInstance(nullptr);
        QString error;
        QVERIFY2(pty.open(&error), qPrintable(error));
        config.portName = pty.slavePath();
        device.send = [&pty](const QByteArray &chunk) {
            return ::write(pty.masterFd(), chunk.constData(), size_t(chunk.size())) == chunk.size();
        };
        device.received = [&pty, &atDevice] {
            char buffer[64];
            ssize_t n;
            while ((n = ::read(pty.masterFd(), buffer, sizeof buffer)) > 0)
                atDevice.append(buffer, int(n));
            return atDevice;
        };
        break;
    }
    case MemoryLink:
        config.portName = QStringLiteral("memory");
        device.send = [this](const QByteArray &chunk) {
            m_memory->last()->feed(chunk);
            return true;
        };
        device.received = [this] { return m_memory->last()->written(); };
        break;
    case TcpLink:
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        tcp = std::make_unique<TcpProvider>(server.serverPort());
        EcgTransportProvider::setInstance(tcp.get());
        connect(&server, &QTcpServer::newConnection, this, [&server, &peer] { peer = server.nextPendingConnection(); });
        device.send = [&peer](const QByteArray &chunk) {
            return peer && peer->write(chunk) == chunk.size() && peer->flush();
        };
        device.received = [&peer, &atDevice] {
            if (peer)
                atDevice += peer->readAll();
            return atDevice;
        };
        break;
    }

    auto driver = makeDriver(kind);
    QVERIFY(driver->init(NetApiConfig(), config));
    if (link == TcpLink)
        QTRY_VERIFY(peer);
    if (kind == KindZelSeries)
        QTRY_COMPARE(device.received(), kSeriesStart);

    // Odd pieces, so that frames and sync bytes are split every way.
    static const int pieces[] = { 1, 7, 2, 64, 31, 500, 3, 1000, 18 };
    QByteArray out;
    int sent = 0;
    for (int i = 0; sent < bytes.size(); ++i) {
        const QByteArray chunk = bytes.mid(sent, pieces[i % 9]);
        QVERIFY(device.send(chunk));
        sent += chunk.size();
        const int due = sent / frameLength * perFrame;
        QElapsedTimer clock;
        clock.start();
        while (driver->getData(&out) / kEcgSamplePointSize < due) {
            QVERIFY2(clock.elapsed() < 10000, qPrintable(QStringLiteral("%1 bytes sent").arg(sent)));
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
    }
    QCOMPARE(out.size(), expected.size());
    QVERIFY(out == expected);
    QVERIFY(driver->receiveBuffer().isEmpty());
    // The driver spoke to the device alike over every link.
    QCOMPARE(device.received(), kind == KindZelSeries ? kSeriesStart : QByteArray());
}

void TstEcgStreamDriver::commandsAndAnswersGoThroughTheLink()
{
    ZelSeries series;
    SerialApiConfig config;
    config.portName = QStringLiteral("/dev/ttyMEM0");
    config.baudRate = 115200;
    QVERIFY(series.init(config));
    QCOMPARE(m_memory->serialRequests().size(), 1);
    QCOMPARE(m_memory->serialRequests().first().portName, config.portName);
    QPointer<EcgMemoryTransport> link = m_memory->last();
    QVERIFY(link);
    QCOMPARE(link->written(), kSeriesStart);
    QVERIFY(link->isReading());
    // An open driver keeps its link.
    QVERIFY(series.init(config));
    QCOMPARE(m_memory->linkCount(), 1);

    // The stop step drains what the machine still sends, then the link goes.
    link->queueAnswer(QByteArray(3000, '\x11'));
    series.release();
    QVERIFY(!link);
    QVERIFY(!series.isOpened());
    QByteArray out;
    QCOMPARE(series.getData(&out), -1);

    // The box takes no commands.
    ZelDaq box;
    QVERIFY(box.init(config));
    QVERIFY(m_memory->last()->written().isEmpty());
}

void TstEcgStreamDriver::linkThatDoesNotOpenFailsInit()
{
    DebugCapture capture;
    DebugCapture::clear();
    m_memory->setOpenFails(true);
    ZelSeries series;
    QSignalSpy errors(&series, &EcgDeviceDriver::sigReadDataError);
    QVERIFY(!series.init(SerialApiConfig()));
    QVERIFY(!series.isOpened());
    QCOMPARE(m_memory->linkCount(), 1);
    QVERIFY(!m_memory->last());                 // released again
    QCOMPARE(DebugCapture::linesWith(QStringLiteral("打开串口失败！")).size(), 1);
    QVERIFY(!series.watchdog()->isWatching());
    QCOMPARE(errors.count(), 0);               // a failed start is the caller's to tell

    m_memory->setOpenFails(false);
    QVERIFY(series.init(SerialApiConfig()));
    QCOMPARE(m_memory->last()->written(), kSeriesStart);
}

void TstEcgStreamDriver::brokenLinkIsReportedOnce_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("Zel series") << int(KindZelSeries);
    QTest::newRow("Zel box") << int(KindZelDaq);
}

void TstEcgStreamDriver::brokenLinkIsReportedOnce()
{
    QFETCH(int, kind);
    auto driver = makeDriver(kind);
    QSignalSpy errors(driver.get(), &EcgDeviceDriver::sigReadDataError);
    QSignalSpy silences(driver.get(), &EcgDeviceDriver::sigReadDataTimeout);
    QVERIFY(driver->init(NetApiConfig(), SerialApiConfig()));
    EcgMemoryTransport *link = m_memory->last();
    QVERIFY(driver->watchdog()->isWatching());

    // A link that repeats its complaint is still one failure.
    emit link->sigErrorInfo(QStringLiteral("resource error"));
    emit link->sigErrorInfo(QStringLiteral("read error"));
    QCOMPARE(errors.count(), 1);
    QVERIFY(driver->isLinkLost());
    QVERIFY(driver->watchdog()->isWatching());
    // The silence after it says nothing new.
    tick(driver.get(), 40);
    QCOMPARE(silences.count(), 0);

    // A new open starts afresh.
    driver->release();
    QVERIFY(driver->init(NetApiConfig(), SerialApiConfig()));
    QVERIFY(!driver->isLinkLost());
    QVERIFY(driver->watchdog()->isWatching());
    m_memory->last()->breakLink();
    QCOMPARE(errors.count(), 2);
}

void TstEcgStreamDriver::longSilenceIsReportedByEveryKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("Zel series") << int(KindZelSeries);
    QTest::newRow("Zel box") << int(KindZelDaq);
}

// Both Zel kinds report a long silence (it ends a recording that receives
// nothing); a short one clears the heart rate; decoded frames restart the
// count, and bytes after a reported silence start the watch again.
void TstEcgStreamDriver::longSilenceIsReportedByEveryKind()
{
    QFETCH(int, kind);
    auto driver = makeDriver(kind);
    QSignalSpy silences(driver.get(), &EcgDeviceDriver::sigReadDataTimeout);
    QVERIFY(driver->init(NetApiConfig(), SerialApiConfig()));
    EcgMemoryTransport *link = m_memory->last();
    int frameLength = 0;
    int perFrame = 0;
    const QByteArray frames = framesOf(kind, 10, &frameLength, &perFrame);

    tick(driver.get(), 20);
    link->feed(frames);
    QByteArray records;
    QVERIFY(driver->getData(&records) > 0);    // frames decoded: the next tick hears the device
    tick(driver.get(), 31);                    // 51 ticks since the start, 30 silent ones since the data
    QCOMPARE(silences.count(), 0);
    tick(driver.get());
    QCOMPARE(silences.count(), 1);
    QVERIFY(!driver->watchdog()->isWatching());

    // The data gate of the driver drops the bytes, but they still prove the device alive.
    driver->setReadEnabled(false);
    const QByteArray kept = driver->receiveBuffer();
    link->feed(frames);
    QVERIFY(driver->watchdog()->isWatching());
    QCOMPARE(driver->watchdog()->silentTicks(), 0);
    QCOMPARE(driver->receiveBuffer(), kept);
    tick(driver.get(), 31);
    QCOMPARE(silences.count(), 2);
}

void TstEcgStreamDriver::watchSilence_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("errorAtOnce");   // a queued device error instead of watching
    QTest::newRow("open, sending") << "sending" << false;
    QTest::newRow("open, silence already reported") << "reported" << false;
    QTest::newRow("link broken") << "broken" << true;
    QTest::newRow("never opened") << "closed" << true;
}

// A recording calls watchSilence: whatever state the driver is in, a device
// that sends nothing is reported.
void TstEcgStreamDriver::watchSilence()
{
    QFETCH(QString, state);
    QFETCH(bool, errorAtOnce);
    ZelDaq box;
    QSignalSpy errors(&box, &EcgDeviceDriver::sigReadDataError);
    QSignalSpy silences(&box, &EcgDeviceDriver::sigReadDataTimeout);
    if (state != QLatin1String("closed")) {
        QVERIFY(box.init(SerialApiConfig()));
        int frameLength = 0;
        int perFrame = 0;
        m_memory->last()->feed(framesOf(KindZelDaq, 3, &frameLength, &perFrame));
        tick(&box);   // hears the bytes (nobody has decoded them yet)
        QCOMPARE(box.watchdog()->silentTicks(), 0);
    }
    if (state == QLatin1String("reported")) {
        tick(&box, 31);
        QCOMPARE(silences.count(), 1);
    } else if (state == QLatin1String("broken")) {
        m_memory->last()->breakLink();
        QCOMPARE(errors.count(), 1);
    }
    const int errorsBefore = errors.count();
    const int silencesBefore = silences.count();

    box.watchSilence();
    // Reported from the event loop, never inside the caller's own step.
    QCOMPARE(errors.count(), errorsBefore);
    if (errorAtOnce) {
        QTRY_COMPARE(errors.count(), errorsBefore + 1);
        QCOMPARE(silences.count(), silencesBefore);
        return;
    }
    QVERIFY(box.watchdog()->isWatching());
    tick(&box, 31);
    QCOMPARE(silences.count(), silencesBefore + 1);
    QCoreApplication::processEvents();
    QCOMPARE(errors.count(), errorsBefore);
}

void TstEcgStreamDriver::backlogComesOverSeveralReads_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("Zel series") << int(KindZelSeries);
    QTest::newRow("Zel box") << int(KindZelDaq);
}

// A backlog larger than one read decodes is handed over in bounded shares,
// read after read, with every record once and in order (frames across the
// slices' edges included).
void TstEcgStreamDriver::backlogComesOverSeveralReads()
{
    QFETCH(int, kind);
    auto driver = makeDriver(kind);
    QVERIFY(driver->init(NetApiConfig(), SerialApiConfig()));
    int frameLength = 0;
    int perFrame = 0;
    const QByteArray frames = framesOf(kind, 20000, &frameLength, &perFrame);
    QVERIFY(frames.size() > 2 * EcgStreamDriver::kMaxDecodeBytes);
    m_memory->last()->feed(frames);
    QByteArray records;
    QVERIFY(driver->getData(&records) > 0);
    QVERIFY(records.size() / kEcgSamplePointSize * frameLength / perFrame <= EcgStreamDriver::kMaxDecodeBytes);
    int reads = 1;
    while (driver->receiveBuffer().size() >= frameLength && reads < 100) {
        driver->getData(&records);
        ++reads;
    }
    QVERIFY(reads >= 3);
    QCOMPARE(records, decodedDirectly(kind, frames));
}

void TstEcgStreamDriver::bytesWithoutFramesAreSilence_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("stream");
    QTest::addColumn<bool>("reported");
    for (int kind : {int(KindZelSeries), int(KindZelDaq)}) {
        const char *name = kind == KindZelSeries ? "Zel series" : "Zel box";
        QTest::addRow("%s, a byte a second", name) << kind << "trickle" << true;
        QTest::addRow("%s, garbage", name) << kind << "garbage" << true;
        QTest::addRow("%s, frames", name) << kind << "frames" << false;
    }
}

// A device that keeps sending bytes that never make a frame (a trickle, line
// garbage) is a failed device: the page reads it
// as it reads every device, and the long time-out reports it as it reports a
// silent one. A device that sends frames is never reported.
void TstEcgStreamDriver::bytesWithoutFramesAreSilence()
{
    QFETCH(int, kind);
    QFETCH(QString, stream);
    QFETCH(bool, reported);
    auto driver = makeDriver(kind);
    QSignalSpy silences(driver.get(), &EcgDeviceDriver::sigReadDataTimeout);
    QVERIFY(driver->init(NetApiConfig(), SerialApiConfig()));
    EcgMemoryTransport *link = m_memory->last();
    QRandomGenerator random(7);
    int frameLength = 0;
    int perFrame = 0;
    const QByteArray frames = framesOf(kind, 40, &frameLength, &perFrame);
    QByteArray records;
    for (int second = 0; second < 40; ++second) {
        QByteArray bytes;
        if (stream == QLatin1String("trickle")) {
            bytes = QByteArray(1, '\xAA');
        } else if (stream == QLatin1String("garbage")) {
            // Line noise without the sync byte, so that no frame can form.
            bytes.resize(1000);
            for (char &b : bytes)
                b = char(random.bounded(0xAA));
        } else {
            bytes = frames;
        }
        // The sweep reads the driver many times a second.
        for (int i = 0; i < 4; ++i) {
            link->feed(bytes.mid(i * bytes.size() / 4, bytes.size() / 4 + (i == 3 ? bytes.size() % 4 : 0)));
            QVERIFY(driver->getData(&records) >= 0);
        }
        tick(driver.get());
        if (second < 30)
            QCOMPARE(silences.count(), 0);
    }
    QCOMPARE(silences.count(), reported ? 1 : 0);
    QCOMPARE(records.isEmpty(), reported);
}

VELTRIN_TEST_GUILESS_MAIN(TstEcgStreamDriver)
#include "tst_ecgstreamdriver.moc"
