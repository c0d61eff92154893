/*
 * Drives EcgDataCollect against a simulated Brantal or Bluetooth card that plays the loaded
 * record, and checks what comes back: records equal to the source's microvolts, the commands the
 * card receives, reports of an unplugged card and of lost packets, and the Bluetooth version
 * query. Each test starts a DeviceSimulator, points the dispatcher at its port with portConfig,
 * calls init with the kind, then pulls records with collect. Before every test, init switches the
 * filters off and resets the Bluetooth decoder's card state, so records carry the raw values and
 * no test starts from another's card state.
 */
#include "bluetoothdaq.h"
#include "bluetoothdaqdecoder.h"
#include "decodertestutil.h"
#include "devicesimulator.h"
#include "ecgdatacollect.h"
#include "ecgdevicekind.h"
#include "ecgsilencewatchdog.h"
#include "uxclock.h"
#include "testdata.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>
#include "veltrintest.h"

// The Brantal and the Bluetooth card's drivers against their simulators on a
// pseudo-terminal pair, through the real serial transport.
namespace {

const char *const kRecord = "ptbdb/s0010_re.hea";

SerialApiConfig portConfig(const QString &port)
{
    SerialApiConfig config;
    config.portName = port;
    config.baudRate = 115200;
    return config;
}

// Calls getData until out holds count whole records; a partial record does not count. It fails
// when getData reports an error or after 60 seconds. Between reads it waits up to 50 ms for
// events, so the serial transport can deliver more bytes.
bool collect(EcgDataCollect *dispatcher, int count, QByteArray *out)
{
    QElapsedTimer clock;
    clock.start();
    while (out->size() / kEcgSamplePointSize < count) {
        if (dispatcher->getData(out) < 0 || clock.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

} // namespace

class TstCardSimulators : public QObject
{
    Q_OBJECT

private slots:
    // Loads the source once for all tests, with three leads beyond the standard set, and sets the
    // serial check delay to 5 ms.
    void initTestCase();
    void init()
    {
        passFiltersThrough();
        BluetoothDaqDecoder::resetCardState();
    }
    void recordsMatchTheSource_data();
    void recordsMatchTheSource();
    void unpluggedCardIsReported_data();
    void unpluggedCardIsReported();
    void brantalBadEndBytesCostOnlyTheirFrames();
    void bluetoothSkippedPacketsAreDataLoss();
    void versionQuery_data();
    void versionQuery();

private:
    EcgSourceSignal m_source;
    UxTestClock m_clock;
};

void TstCardSimulators::initTestCase()
{
    QString error;
    QStringList leads = EcgSourceSignal::standardLeads();
    leads << QStringLiteral("vx") << QStringLiteral("vy") << QStringLiteral("vz");
    QVERIFY2(m_source.load(testDataPath(kRecord), leads, &error), qPrintable(error));
    m_clock.setDelay(UxClock::SerialCheck, 5);
}

void TstCardSimulators::recordsMatchTheSource_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("Brantal") << int(KindEcgDaq);
    QTest::newRow("Bluetooth") << int(KindBluetoothDaq);
}

// With the filters off the records carry the source's microvolts exactly
// (Bluetooth: every second sample, with the halfway record between).
void TstCardSimulators::recordsMatchTheSource()
{
    QFETCH(int, kind);
    const bool brantal = kind == KindEcgDaq;
    SimulatorOptions options;
    options.fast = true;
    DeviceSimulator card(brantal ? DeviceSimulator::EcgDaqDevice : DeviceSimulator::BluetoothDaqDevice, &m_source, options);
    QVERIFY(card.start());
    EcgDataCollect dispatcher;
    dispatcher.setSerialConfig(portConfig(card.portPath()));
    QVERIFY(dispatcher.init(kind));
    QTRY_VERIFY(card.isStreaming());
    // When the card starts streaming it has received exactly one command, the same for both kinds.
    QCOMPARE(card.received(), QByteArray::fromHex("FE5400000000"));
    QByteArray out;
    QVERIFY(collect(&dispatcher, 4000, &out));
    const QVector<EcgSamplePoint> records = recordsOf(out);
    for (int i = 0; i < 4000; ++i) {
        const EcgSamplePoint &r = records.at(i);
        // On the Bluetooth card, odd records carry source samples and even records after the first
        // are the halfway records; record 0 carries sample 1. For example, record 3 is compared
        // with sample 3, and record 4 with the mean of samples 3 and 5.
        if (!brantal && i % 2 == 0 && i > 0) {
            // The halfway record: the mean of its neighbours' raw values, so
            // within a microvolt of theirs.
            QVERIFY(qAbs(int(r.value[EcgSamplePoint::II]) - (m_source.microvolts(1, i - 1) + m_source.microvolts(1, i + 1)) / 2) <= 1);
            continue;
        }
        const int sample = brantal ? i : (i == 0 ? 1 : i);
        QCOMPARE(int(r.value[EcgSamplePoint::I]), m_source.microvolts(0, sample));
        QCOMPARE(int(r.value[EcgSamplePoint::V6]), m_source.microvolts(7, sample));
        // The Bluetooth card has no V7 or V5R, so both stay 0.
        QCOMPARE(int(r.value[EcgSamplePoint::V7]), brantal ? m_source.microvolts(8, sample) : 0);
        QCOMPARE(int(r.value[EcgSamplePoint::V5R]), brantal ? m_source.microvolts(10, sample) : 0);
    }
    dispatcher.release();
    // After release, the Brantal card has received a second command, while the Bluetooth card has
    // received nothing more.
    QTRY_COMPARE(card.received(), brantal ? QByteArray::fromHex("FE5400000000FE5300000000")
                                          : QByteArray::fromHex("FE5400000000"));
}

void TstCardSimulators::unpluggedCardIsReported_data()
{
    recordsMatchTheSource_data();
}

void TstCardSimulators::unpluggedCardIsReported()
{
    QFETCH(int, kind);
    SimulatorOptions options;
    options.fast = true;
    DeviceSimulator card(kind == KindEcgDaq ? DeviceSimulator::EcgDaqDevice : DeviceSimulator::BluetoothDaqDevice,
                         &m_source, options);
    QVERIFY(card.start());
    EcgDataCollect dispatcher;
    QSignalSpy errors(&dispatcher, &EcgDataCollect::sigReadDataError);
    dispatcher.setSerialConfig(portConfig(card.portPath()));
    QVERIFY(dispatcher.init(kind));
    QByteArray out;
    QVERIFY(collect(&dispatcher, 100, &out));
    card.unplug();
    // Unplugging must raise exactly one read error, not one per failed read.
    QTRY_COMPARE(errors.count(), 1);
}

void TstCardSimulators::brantalBadEndBytesCostOnlyTheirFrames()
{
    SimulatorOptions options;
    options.fast = true;
    // One pass with a bad end byte on every tenth frame, so the lost samples can be counted
    // against the source.
    options.passes = 1;
    options.badEndByteEvery = 10;
    DeviceSimulator card(DeviceSimulator::EcgDaqDevice, &m_source, options);
    QVERIFY(card.start());
    EcgDataCollect dispatcher;
    dispatcher.setSerialConfig(portConfig(card.portPath()));
    QVERIFY(dispatcher.init(KindEcgDaq));
    QByteArray out;
    QVERIFY(collect(&dispatcher, 900, &out));
    const QVector<EcgSamplePoint> records = recordsOf(out);
    // Frames 10, 20, ... (samples 9, 19, ...) are gone; the others follow.
    for (int i = 0; i < 900; ++i) {
        // Every tenth sample is lost, so record i holds sample i + i/9. Records 0..8 hold samples
        // 0..8, record 9 holds sample 10, and record 18 holds sample 20.
        const int sample = i + i / 9;
        QCOMPARE(int(records.at(i).value[EcgSamplePoint::I]), m_source.microvolts(0, sample));
    }
}

void TstCardSimulators::bluetoothSkippedPacketsAreDataLoss()
{
    SimulatorOptions options;
    options.fast = true;
    options.skipPacketsEvery = 100;
    DeviceSimulator card(DeviceSimulator::BluetoothDaqDevice, &m_source, options);
    QVERIFY(card.start());
    EcgDataCollect dispatcher;
    QSignalSpy losses(&dispatcher, &EcgDataCollect::sigDataLoss);
    dispatcher.setSerialConfig(portConfig(card.portPath()));
    QVERIFY(dispatcher.init(KindBluetoothDaq));
    QByteArray out;
    QVERIFY(collect(&dispatcher, 2 * 1000, &out));
    // One packet lost after every 100 received (the fast card may have sent
    // more than asked for by the time the records are counted).
    const int packets = out.size() / kEcgSamplePointSize / 2;
    // Each packet gives two records, so 2000 records are 1000 packets and about 10 losses; a
    // margin of one allows for packets sent while counting.
    QVERIFY2(qAbs(losses.count() - packets / 100) <= 1,
             qPrintable(QStringLiteral("%1 losses in %2 packets").arg(losses.count()).arg(packets)));
}

void TstCardSimulators::versionQuery_data()
{
    QTest::addColumn<QByteArray>("reply");   // empty: the card stays silent
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("version");
    QTest::newRow("VER1.2.3.4") << QByteArray("VER1.2.3.4\r\n") << 0 << "VER1.2.3.4";
    QTest::newRow("silent") << QByteArray() << -2 << QString();
}

void TstCardSimulators::versionQuery()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, result);
    QFETCH(QString, version);
    SimulatorOptions options;
    options.versionReply = reply;
    DeviceSimulator card(DeviceSimulator::BluetoothDaqDevice, &m_source, options);
    QVERIFY(card.start());
    // The reply wait is shortened so that the silent case fails after 200 ms. It is restored
    // before the comparisons, so a failing check cannot leave it changed for later tests.
    const int wait = BluetoothDaq::replyWait();
    BluetoothDaq::setReplyWait(200);
    QString got;
    const int answer = EcgDataCollect::getDaqVersion(portConfig(card.portPath()), &got);
    BluetoothDaq::setReplyWait(wait);
    QCOMPARE(answer, result);
    QCOMPARE(got, version);
    // The query sends "AT" first and "AT+SOFTWARE" after it, whether or not the card answers.
    QVERIFY(card.received().startsWith("AT\r\n"));
    QVERIFY(card.received().contains("AT+SOFTWARE\r\n"));
    // A port that cannot be opened gives -1, distinct from the -2 of a silent card.
    QCOMPARE(EcgDataCollect::getDaqVersion(portConfig(QStringLiteral("/nonexistent/tty")), &got), -1);
}

VELTRIN_TEST_GUILESS_MAIN(TstCardSimulators)
#include "tst_cardsimulators.moc"
