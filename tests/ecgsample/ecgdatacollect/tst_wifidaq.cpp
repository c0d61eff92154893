#include "debugcapture.h"
#include "decodertestutil.h"
#include "eventloopholdprobe.h"
#include "floodwait.h"
#include "ecgdatacollect.h"
#include "ecgdevicekind.h"
#include "ecgmemorytransport.h"
#include "ecgnetsettings.h"
#include "ecgsourcesignal.h"
#include "tempappdir.h"
#include "simulatorprocess.h"
#include "testdata.h"
#include "wifiboxsimulator.h"
#include "wifidaq.h"
#include "wifidaqdecoder.h"
#include "wifidaqmgr.h"
#include "netapi/netapi.h"
#include "netapi/uxudpserver.h"
#include "ecgtransportprovider.h"
#include "udpflooder.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>
#include <QNetworkInterface>
#include <QtTest>
#include "veltrintest.h"

#include <atomic>
#include <memory>

// The Wi-Fi box: its records, its driver with the start request and the
// box-only datagram check, its status server, and the driver streaming from
// the box simulator. Every socket is on 127.0.0.0/8, and every test writes
// loopback values into the network settings first.
namespace {

const QString kWorkstation = QStringLiteral("127.0.0.1");

void append24(QByteArray *f, qint32 v)
{
    f->append(char((v >> 16) & 0xFF)).append(char((v >> 8) & 0xFF)).append(char(v & 0xFF));
}

// A box record: status bytes, I, II, V1..V6 raw, six unused bytes.
QByteArray boxRecord(const QByteArray &status, const QVector<qint32> &raw)
{
    QByteArray r = status;
    for (qint32 v : raw)
        append24(&r, v);
    return r.append(QByteArray(6, '\x5A'));
}

QByteArray boxRecord(const QByteArray &status, qint32 raw)
{
    return boxRecord(status, QVector<qint32>(8, raw));
}

const QByteArray kConnected = QByteArray::fromHex("C00000");

// Raw value for microvolts through 157/1000, exact for multiples of 157.
qint32 rawFor(qint32 microvolts)
{
    return microvolts * 1000 / 157;
}

void writeBox(const QString &address, int port)
{
    EcgNetSettings settings;
    settings.probeAddress = QStringLiteral("127.0.0.1");
    settings.probePort = 1;
    settings.probeLocalPort = 1;
    settings.boxAddress = address;
    settings.boxPort = port;
    QVERIFY(EcgNetSettings::save(settings));
}

NetApiConfig boxLink(int port)
{
    NetApiConfig net;
    net.type = NetApiConfig::UdpServer;
    net.ip = kWorkstation;
    net.port = port;
    return net;
}

} // namespace

class TstWifiDaq : public QObject
{
    Q_OBJECT

private slots:
    void init() { passFiltersThrough(); }

    void decodeRecords_data();
    void decodeRecords();
    void chestLeadsOffAndPaceMark();
    void glitchGuard();
    void firstRecordIsNeverReplaced();

    void startRequestIsByteExact_data();
    void startRequestIsByteExact();
    void noBoxAddressSendsNothing();
    void datagramsOnlyFromTheBox();

    void statusServerKeepsTenConnections();
    void statusServerInitTwiceAndOwnAddressOnly();
    void statusServerLogsAtMost64Bytes();
    void statusPortTakenFailsOpen();
    void dataPortIsBoundExclusively();
    void floodFromTheBoxAddressHoldsNoLoop_data();
    void floodFromTheBoxAddressHoldsNoLoop();
    void strayDatagramsShiftNoRecord();
    void malformedDatagramsAreReportedOnce();
    void overflowDropsWholeRecords();

    void streamsFromTheBoxSimulator_data();
    void streamsFromTheBoxSimulator();
    void simulatorProgramsStayOnLoopback_data();
    void simulatorProgramsStayOnLoopback();

private:
    TempAppDir m_app;
};

// One record each, filters off: the lead status, the record's values and
// what stays in the buffer.
void TstWifiDaq::decodeRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("leadStatus");
    QTest::addColumn<int>("leadI");     // of the first record
    QTest::addColumn<int>("leadV1");
    const QByteArray plain = boxRecord(kConnected, rawFor(1570));
    QTest::newRow("65 bytes: one record, 32 left") << plain + plain.left(32) << 1 << 32 << 0x3F00 << 1570 << 1570;
    QTest::newRow("32 bytes: none") << plain.left(32) << 0 << 32 << -1 << 0 << 0;
    QTest::newRow("0F F0 00: nothing connected") << boxRecord(QByteArray::fromHex("0FF000"), rawFor(1570)) << 1 << 0
                                                 << 0x3F03 << 0 << 0;
    QTest::newRow("C0 00 30: all off") << boxRecord(QByteArray::fromHex("C00030"), rawFor(1570)) << 1 << 0 << 0x3FFF
                                       << 0 << 0;
    QTest::newRow("C0 04 00: all on") << boxRecord(QByteArray::fromHex("C00400"), rawFor(1570)) << 1 << 0 << 0x3F00
                                      << 1570 << 1570;
    QTest::newRow("C0 10 00: left arm") << boxRecord(QByteArray::fromHex("C01000"), rawFor(1570)) << 1 << 0 << 0x3F03
                                        << 0 << 0;
    QTest::newRow("C0 20 00: left leg") << boxRecord(QByteArray::fromHex("C02000"), rawFor(1570)) << 1 << 0 << 0x3F02
                                        << 0 << 0;
    QTest::newRow("FF FF F9 is -1 uV") << boxRecord(kConnected, -7) << 1 << 0 << 0x3F00 << -1 << -1;
    QTest::newRow("00 00 07 is 1 uV") << boxRecord(kConnected, 7) << 1 << 0 << 0x3F00 << 1 << 1;
    QTest::newRow("largest negative") << boxRecord(kConnected, -0x800000) << 1 << 0 << 0x3F00
                                      << int(qint16(-0x800000 * 157 / 1000)) << int(qint16(-0x800000 * 157 / 1000));
}

void TstWifiDaq::decodeRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, records);
    QFETCH(int, left);
    QFETCH(int, leadStatus);
    QFETCH(int, leadI);
    QFETCH(int, leadV1);
    WifiDaqDecoder decoder;
    QByteArray out;
    QCOMPARE(decoder.decode(&bytes, &out), records);
    QCOMPARE(bytes.size(), left);
    QCOMPARE(out.size(), records * kEcgSamplePointSize);
    QCOMPARE(decoder.leadStatus(), leadStatus);
    if (records == 0)
        return;
    const EcgSamplePoint r = recordsOf(out).first();
    QCOMPARE(int(r.value[EcgSamplePoint::I]), leadI);
    QCOMPARE(int(r.value[EcgSamplePoint::II]), leadI);
    QCOMPARE(int(r.value[EcgSamplePoint::III]), 0);
    QCOMPARE(int(r.value[EcgSamplePoint::V1]), leadV1);
    QCOMPARE(int(r.value[EcgSamplePoint::V6]), leadV1);
    QCOMPARE(int(r.value[EcgSamplePoint::V7]), 0);
    QCOMPARE(int(r.value[EcgSamplePoint::Status]), 0);
    if (leadI == 0) {
        for (qint16 v : r.value)
            QCOMPARE(int(v), 0);
    }
}

void TstWifiDaq::chestLeadsOffAndPaceMark()
{
    // P = 0x24: V1 (bit 2) and V4 (bit 5) off; b2 bit 0: pacemaker pulse.
    const QByteArray status = QByteArray::fromHex("C24001");
    QVector<qint32> raw;
    for (int c = 0; c < 8; ++c)
        raw << rawFor(157 * (c + 1));
    WifiDaqDecoder decoder;
    QByteArray bytes = boxRecord(status, raw);
    QByteArray out;
    QCOMPARE(decoder.decode(&bytes, &out), 1);
    QCOMPARE(decoder.leadStatus(), 0x3F24);
    const EcgSamplePoint r = recordsOf(out).first();
    const QVector<QPair<int, int>> expected{{EcgSamplePoint::I, 157},  {EcgSamplePoint::II, 314},
                                            {EcgSamplePoint::III, 157}, {EcgSamplePoint::V1, 0},
                                            {EcgSamplePoint::V2, 628}, {EcgSamplePoint::V3, 785},
                                            {EcgSamplePoint::V4, 0},   {EcgSamplePoint::V5, 1099},
                                            {EcgSamplePoint::V6, 1256}};
    for (const auto &lead : expected)
        QCOMPARE(int(r.value[lead.first]), lead.second);
    // Filters off: no delay, the mark is bit 14 and nothing else.
    QCOMPARE(quint16(r.value[EcgSamplePoint::Status]), quint16(EcgSamplePoint::PaceMark));
}

// A jump of I and II by more than 10 uV with one beyond 9600 uV repeats the
// last accepted record; the lead status follows the new bytes; a jump that
// misses one of the conditions is taken.
void TstWifiDaq::glitchGuard()
{
    WifiDaqDecoder decoder;
    QByteArray bytes;
    QVector<qint32> start(8, rawFor(1570));
    QVector<qint32> spike(8, rawFor(9734));             // both jump, beyond 9600
    QVector<qint32> onlyI = start;
    onlyI[0] = rawFor(9734);                            // II does not jump
    QVector<qint32> small(8, rawFor(1570 + 157 * 50));  // both jump, below 9600
    bytes += boxRecord(kConnected, start);
    bytes += boxRecord(QByteArray::fromHex("C10000"), spike);   // V3 off with the glitch
    bytes += boxRecord(kConnected, onlyI);
    bytes += boxRecord(kConnected, spike);   // now I did not jump by much: taken
    bytes += boxRecord(kConnected, small);
    QByteArray out;
    QCOMPARE(decoder.decode(&bytes, &out), 5);
    const QVector<EcgSamplePoint> r = recordsOf(out);
    QCOMPARE(int(r[1].value[EcgSamplePoint::I]), 1570);
    QCOMPARE(int(r[1].value[EcgSamplePoint::II]), 1570);
    QCOMPARE(int(r[1].value[EcgSamplePoint::V2]), 1570);
    QCOMPARE(int(r[1].value[EcgSamplePoint::V3]), 0);   // lead-off of the new bytes
    QCOMPARE(int(r[2].value[EcgSamplePoint::I]), 9734);
    QCOMPARE(int(r[2].value[EcgSamplePoint::II]), 1570);
    QCOMPARE(int(r[3].value[EcgSamplePoint::I]), 9734);
    QCOMPARE(int(r[3].value[EcgSamplePoint::II]), 9734);
    QCOMPARE(int(r[4].value[EcgSamplePoint::I]), 1570 + 157 * 50);
    QCOMPARE(decoder.leadStatus(), 0x3F00);
}

void TstWifiDaq::firstRecordIsNeverReplaced()
{
    WifiDaqDecoder decoder;
    QByteArray bytes = boxRecord(kConnected, rawFor(-15700)) + boxRecord(kConnected, rawFor(15700));
    QByteArray out;
    QCOMPARE(decoder.decode(&bytes, &out), 2);
    QCOMPARE(int(recordsOf(out)[0].value[EcgSamplePoint::II]), -15700);
    QCOMPARE(int(recordsOf(out)[1].value[EcgSamplePoint::II]), -15700);   // the second is a glitch
    // The guard's memory outlives a clear of the receive buffer: a
    // continuing stream is not "first" again.
    bytes = boxRecord(kConnected, rawFor(1570));
    out.clear();
    decoder.decode(&bytes, &out);
    QCOMPARE(int(recordsOf(out)[0].value[EcgSamplePoint::II]), 1570);
}

void TstWifiDaq::startRequestIsByteExact_data()
{
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("before any init") << false
        << QByteArray("{    \"request\":\"play_ecg\",    \"sample_rate\":1000,    \"ip\":\"\",    "
                      "\"status_port\":8082,    \"data_port\":8082}");
    QTest::newRow("after init") << true << QByteArray();   // filled with the port below
}

void TstWifiDaq::startRequestIsByteExact()
{
    QFETCH(bool, opened);
    QFETCH(QByteArray, expected);
    // 103 characters with %1, %2 and %3 in place.
    QCOMPARE(WifiDaq::startRequest(QString(), 0).size(), 103 - 6 + 2);
    QUdpSocket box;
    QVERIFY(box.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0));
    writeBox(QStringLiteral("127.0.0.2"), box.localPort());
    WifiDaq driver;
    const int port = freeDataPort();
    if (opened) {
        QVERIFY(port > 0);
        QVERIFY(driver.init(boxLink(port), SerialApiConfig()));
        expected = QStringLiteral("{    \"request\":\"play_ecg\",    \"sample_rate\":1000,    \"ip\":\"127.0.0.1\",    "
                                  "\"status_port\":%1,    \"data_port\":%1}").arg(port).toUtf8();
    }
    QVERIFY(driver.daqConnect());
    QTRY_VERIFY(box.hasPendingDatagrams());
    QCOMPARE(box.receiveDatagram().data(), expected);
    QVERIFY(!box.hasPendingDatagrams());
}

void TstWifiDaq::noBoxAddressSendsNothing()
{
    QFile::remove(EcgNetSettings::filePath());
    DebugCapture capture;
    WifiDaq driver;
    QVERIFY(!driver.daqConnect());
    QCOMPARE(DebugCapture::linesWith(QStringLiteral("start request not sent")).size(), 1);
    writeBox(QStringLiteral("localhost"), 7777);   // not an address: the same
    QVERIFY(!driver.daqConnect());
}

// The dispatcher's connect step reaches the box only for kind 4; the box's
// datagrams come in, another loopback sender's are dropped.
void TstWifiDaq::datagramsOnlyFromTheBox()
{
    QUdpSocket box;
    QVERIFY(box.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0));
    QUdpSocket stranger;
    QVERIFY(stranger.bind(QHostAddress(QStringLiteral("127.0.0.3")), 0));
    writeBox(QStringLiteral("127.0.0.2"), box.localPort());
    const int port = freeDataPort();
    QVERIFY(port > 0);

    EcgDataCollect dispatcher;
    dispatcher.setNetConfig(boxLink(port));
    QVERIFY(!dispatcher.init(KindOrvoNet));   // kind 1 (nobody listens): no request
    dispatcher.daqConnect();
    QVERIFY(dispatcher.init(KindWifiDaq));
    QTest::qWait(50);
    QVERIFY(!box.hasPendingDatagrams());
    dispatcher.daqConnect();
    QTRY_VERIFY(box.hasPendingDatagrams());

    const QByteArray record = boxRecord(kConnected, rawFor(1570));
    stranger.writeDatagram(record + record, QHostAddress(kWorkstation), quint16(port));
    box.writeDatagram(record, QHostAddress(kWorkstation), quint16(port));
    stranger.writeDatagram(record, QHostAddress(kWorkstation), quint16(port));
    QByteArray out;
    QTRY_VERIFY(dispatcher.getData(&out) > 0);
    QTest::qWait(100);
    dispatcher.getData(&out);
    QCOMPARE(out.size(), kEcgSamplePointSize);
    QCOMPARE(int(recordsOf(out).first().value[EcgSamplePoint::I]), 1570);
    dispatcher.release();
}

void TstWifiDaq::statusServerKeepsTenConnections()
{
    WifiDaqMgr server;
    const int port = freeDataPort() - 1;
    QVERIFY(server.init(kWorkstation, port));
    DebugCapture capture;
    std::vector<std::unique_ptr<QTcpSocket>> boxes;
    for (int i = 0; i < 10; ++i) {
        boxes.push_back(std::make_unique<QTcpSocket>());
        boxes.back()->connectToHost(QHostAddress(kWorkstation), quint16(port));
        QVERIFY(boxes.back()->waitForConnected(2000));
    }
    QTRY_COMPARE(server.connectionCount(), 10);

    QTcpSocket eleventh;
    QSignalSpy closed(&eleventh, &QTcpSocket::disconnected);
    eleventh.connectToHost(QHostAddress(kWorkstation), quint16(port));
    QVERIFY(eleventh.waitForConnected(2000));
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(server.connectionCount(), 10);
    QStringList lines = DebugCapture::lines();
    const int at = lines.lastIndexOf(QRegularExpression(QStringLiteral(".*新连接： 127\\.0\\.0\\.1$")));
    QVERIFY(at >= 0 && at + 2 < lines.size());
    QVERIFY(lines[at + 1].endsWith(QStringLiteral("最大连接数：10")));
    QVERIFY2(lines[at + 2].endsWith(QStringLiteral("当前连接数：10")), qPrintable(lines[at + 2]));

    boxes.front()->disconnectFromHost();
    QTRY_COMPARE(server.connectionCount(), 9);
    QVERIFY(!DebugCapture::linesWith(QStringLiteral("断开连接：127.0.0.1")).isEmpty());
    QTcpSocket next;
    QSignalSpy nextClosed(&next, &QTcpSocket::disconnected);
    next.connectToHost(QHostAddress(kWorkstation), quint16(port));
    QVERIFY(next.waitForConnected(2000));
    QTRY_COMPARE(server.connectionCount(), 10);
    QTest::qWait(50);
    QCOMPARE(nextClosed.count(), 0);
}

void TstWifiDaq::statusServerInitTwiceAndOwnAddressOnly()
{
    const int port = freeDataPort() - 1;
    WifiDaqMgr server;
    QVERIFY(server.init(kWorkstation, port));
    QVERIFY(server.init(kWorkstation, port + 7));
    QCOMPARE(server.port(), port);
    QTcpSocket own;
    own.connectToHost(QHostAddress(kWorkstation), quint16(port));
    QVERIFY(own.waitForConnected(2000));
    // Another loopback address of the same machine finds nobody listening.
    QTcpSocket other;
    other.connectToHost(QHostAddress(QStringLiteral("127.0.0.2")), quint16(port));
    QVERIFY(!other.waitForConnected(2000));
    QCOMPARE(other.error(), QAbstractSocket::ConnectionRefusedError);

    WifiDaqMgr noAddress;
    DebugCapture capture;
    QVERIFY(!noAddress.init(QString(), port + 3));
    QVERIFY(!noAddress.isListening());
    QCOMPARE(DebugCapture::linesWith(QStringLiteral("listen fail!")).size(), 1);
}

void TstWifiDaq::statusServerLogsAtMost64Bytes()
{
    const int port = freeDataPort() - 1;
    WifiDaqMgr server;
    QVERIFY(server.init(kWorkstation, port));
    QTcpSocket box;
    box.connectToHost(QHostAddress(kWorkstation), quint16(port));
    QVERIFY(box.waitForConnected(2000));
    QTRY_COMPARE(server.connectionCount(), 1);
    DebugCapture capture;
    QByteArray bytes;
    for (int i = 0; i < 200; ++i)
        bytes.append(char(i));
    box.write(bytes);
    box.flush();
    // Every byte counted, in as many reads as the bytes came in.
    const auto counted = [] {
        int total = 0;
        for (const QString &line : DebugCapture::linesWith(QStringLiteral("Ip(127.0.0.1) ")))
            total += line.section(QLatin1Char(' '), -1).toInt();
        return total;
    };
    QTRY_VERIFY(counted() >= 200);
    QTest::qWait(50);
    QCOMPARE(counted(), 200);
    const QStringList hex = DebugCapture::linesWith(bytes.left(8).toHex());
    QCOMPARE(hex.size(), 1);
    QVERIFY(hex.first().contains(bytes.left(64).toHex()));
    QVERIFY(!hex.first().contains(bytes.left(65).toHex()));
}

void TstWifiDaq::statusPortTakenFailsOpen()
{
    writeBox(QStringLiteral("127.0.0.2"), 9);
    const int port = freeDataPort();
    QTcpServer squatter;
    QVERIFY(squatter.listen(QHostAddress(kWorkstation), quint16(port - 1)));
    WifiDaq driver;
    QVERIFY(!driver.init(boxLink(port), SerialApiConfig()));
    QVERIFY(!driver.isOpened());
    QVERIFY(!driver.statusServer());
    QCOMPARE(driver.portInUse(), port - 1);
    squatter.close();
    QVERIFY(driver.init(boxLink(port), SerialApiConfig()));
    QVERIFY(driver.statusServer() && driver.statusServer()->isListening());
    driver.release();
    QVERIFY(!driver.statusServer());
}

// The data port is the box's alone: while the driver holds it no other
// socket can bind it, shared or not, on any address (another local user
// would otherwise receive the patient's signal), and a port another socket
// holds stops the start and is named.
void TstWifiDaq::dataPortIsBoundExclusively()
{
    writeBox(QStringLiteral("127.0.0.2"), 9);
    const int port = freeDataPort();
    QVERIFY(port > 0);
    EcgDataCollect dispatcher;
    dispatcher.setNetConfig(boxLink(port));
    QVERIFY(dispatcher.init(KindWifiDaq));
    QCOMPARE(dispatcher.portInUse(), 0);
    for (const QString &address : {QStringLiteral("0.0.0.0"), kWorkstation}) {
        for (auto mode : {QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint,
                          QAbstractSocket::BindMode(QAbstractSocket::DefaultForPlatform)}) {
            QUdpSocket thief;
            QVERIFY2(!thief.bind(QHostAddress(address), quint16(port), mode), qPrintable(address));
        }
    }
    dispatcher.release();

    // Taken first, by a socket that shares: the box does not start.
    QUdpSocket squatter;
    QVERIFY(squatter.bind(QHostAddress(kWorkstation), quint16(port),
                          QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint));
    QVERIFY(!dispatcher.init(KindWifiDaq));
    QCOMPARE(dispatcher.portInUse(), port);
    QVERIFY(!dispatcher.driver(KindWifiDaq)->isOpened());
    squatter.close();
    QVERIFY(dispatcher.init(KindWifiDaq));
    QCOMPARE(dispatcher.portInUse(), 0);
    dispatcher.release();
}

namespace {

// Record k of a test stream: every lead at 157 * (k + 1) uV (below the glitch
// guard's level up to k = 60), so that each record tells which one it is.
QByteArray numberedRecord(int k)
{
    return boxRecord(kConnected, rawFor(157 * (k + 1)));
}

int numberOf(const EcgSamplePoint &record)
{
    return record.value[EcgSamplePoint::II] / 157 - 1;
}

// The numbers of the records, in order; -1 for a record whose leads are not
// all one record's value (a record read from two records' bytes).
QList<int> numbersOf(const QByteArray &out)
{
    QList<int> numbers;
    for (const EcgSamplePoint &r : recordsOf(out)) {
        const int k = numberOf(r);
        bool whole = r.value[EcgSamplePoint::II] == 157 * (k + 1);
        for (int lead : {EcgSamplePoint::I, EcgSamplePoint::V1, EcgSamplePoint::V6})
            whole = whole && r.value[lead] == r.value[EcgSamplePoint::II];
        numbers << (whole ? k : -1);
    }
    return numbers;
}

QList<int> range(int first, int last)
{
    QList<int> numbers;
    for (int k = first; k <= last; ++k)
        numbers << k;
    return numbers;
}

// The Wi-Fi box driver on a memory link, each feed one datagram.
struct MemoryBox
{
    MemoryBox()
    {
        EcgTransportProvider::setInstance(&provider);
        port = freeDataPort();
        opened = port > 0 && driver.init(boxLink(port), SerialApiConfig());
    }
    ~MemoryBox()
    {
        driver.release();
        EcgTransportProvider::setInstance(nullptr);
    }
    void send(const QByteArray &datagram) { provider.last()->feed(datagram); }

    EcgMemoryTransportProvider provider;
    WifiDaq driver;
    int port = 0;
    bool opened = false;
};

} // namespace

namespace {

// Hands out the real network links and keeps the last one, so that a test
// can look at the UDP receiver under a driver.
class KeepingProvider : public EcgTransportProvider
{
public:
    EcgTransport *netTransport(const NetApiConfig &config) override
    {
        auto *link = static_cast<NetApi *>(EcgTransportProvider::netTransport(config));
        last = link;
        return link;
    }
    QPointer<NetApi> last;
};

} // namespace

void TstWifiDaq::floodFromTheBoxAddressHoldsNoLoop_data()
{
    QTest::addColumn<bool>("pageReads");
    QTest::addColumn<bool>("wholeRecords");
    QTest::newRow("the page reads every 40 ms") << true << true;
    QTest::newRow("nobody reads") << false << true;
    QTest::newRow("datagrams that are not whole records") << true << false;
}

// A flood on the data port from the box's own (spoofable) address. Every
// turn of the event loop takes a bounded share (at most kMaxDatagramsPerPass
// datagrams from the link; the page's read decodes at most kMaxDecodeBytes),
// so the loop keeps turning; the receive buffer keeps its limit and holds
// whole records only, whether or not the page reads; datagrams that are not
// whole records never enter it, and the link is reported as failed, once.
// What is asserted is the work per turn and that the loop turned, which a
// busy machine cannot change (a loop that took the whole flood in one pass
// turned once); the longest hold is reported, not asserted. The flood runs
// until the link has taken the amount needed, however long the machine takes
// to send it.
void TstWifiDaq::floodFromTheBoxAddressHoldsNoLoop()
{
    QFETCH(bool, pageReads);
    QFETCH(bool, wholeRecords);
    writeBox(QStringLiteral("127.0.0.2"), 9);
    const int port = freeDataPort();
    QVERIFY(port > 0);
    KeepingProvider provider;
    EcgTransportProvider::setInstance(&provider);
    EcgDataCollect dispatcher;
    dispatcher.setNetConfig(boxLink(port));
    const bool opened = dispatcher.init(KindWifiDaq);
    EcgTransportProvider::setInstance(nullptr);
    QVERIFY(opened);
    auto *driver = static_cast<WifiDaq *>(dispatcher.driver(KindWifiDaq));
    QVERIFY(provider.last && provider.last->udpServer());
    QSignalSpy errors(&dispatcher, &EcgDataCollect::sigReadDataError);
    QTimer sweep;
    QByteArray out;
    int largestRead = 0;
    connect(&sweep, &QTimer::timeout, this, [&] {
        out.clear();
        dispatcher.getData(&out);
        largestRead = qMax(largestRead, out.size());
    });
    if (pageReads)
        sweep.start(40);

    QByteArray datagram;
    for (int k = 0; k < 42; ++k)
        datagram += numberedRecord(k % 50);
    if (!wholeRecords)
        datagram += QByteArray(14, '\x55');   // 1400 bytes: 42 records and a rest
    const UxUdpServer *link = provider.last->udpServer();
    qint64 taken = 0;
    connect(link, &EcgTransport::sigReadData, this, [&](const QByteArray &) { ++taken; });
    // Enough for many full passes and, while nobody reads, for the buffer to
    // reach its limit (and drop records beyond it).
    const qint64 needed = qMax<qint64>(10 * UxUdpServer::kMaxDatagramsPerPass,
                                       EcgStreamDriver::kDefaultReceiveLimit / datagram.size() + 100);
    UdpFlooder flooder(QStringLiteral("127.0.0.2"), port, datagram);
    EventLoopHoldProbe probe;
    probe.start();
    flooder.start();
    int largest = 0;
    bool whole = true;
    const bool reached = waitForFlood([&] {
        largest = qMax(largest, driver->receiveBuffer().size());
        whole = whole && driver->receiveBuffer().size() % WifiDaqDecoder::kRecordLength == 0;
        return taken >= needed;
    });
    flooder.stop.store(true);
    flooder.wait();
    probe.stop();
    sweep.stop();
    const QString figures = QStringLiteral("%1 of %2 datagrams taken (%3 MB sent), at most %4 datagrams a pass, "
                                           "%5 bytes a read; %6 turns, held %7 ms; buffer at most %8 bytes, "
                                           "%9 bytes dropped")
                                .arg(taken).arg(needed).arg(flooder.sent.load() * datagram.size() / 1000000)
                                .arg(link->largestPass()).arg(largestRead).arg(probe.ticks())
                                .arg(probe.longestHoldMs()).arg(largest).arg(driver->overflowBytes());
    qInfo("%s", qPrintable(figures));
    QVERIFY2(reached, qPrintable(floodNotReached(figures)));
    QVERIFY2(link->largestPass() <= UxUdpServer::kMaxDatagramsPerPass, qPrintable(figures));
    QVERIFY2(largestRead <= EcgStreamDriver::kMaxDecodeBytes / WifiDaqDecoder::kRecordLength * kEcgSamplePointSize,
             qPrintable(figures));
    QVERIFY2(probe.ticks() > 10, qPrintable(figures));
    QVERIFY2(largest <= EcgStreamDriver::kDefaultReceiveLimit, qPrintable(figures));
    if (wholeRecords && !pageReads)
        QVERIFY2(driver->overflowBytes() > 0, qPrintable(figures));   // the limit was reached and kept
    QVERIFY(whole);
    QCOMPARE(driver->overflowBytes() % WifiDaqDecoder::kRecordLength, 0);
    if (wholeRecords) {
        QCOMPARE(errors.count(), 0);
    } else {
        QCOMPARE(largest, 0);
        QCOMPARE(errors.count(), 1);
    }
    dispatcher.release();
}


// The probe's case: a 1-byte and a 34-byte datagram from the box's address
// amid whole records (the box's records carry no sync bytes). Each is dropped
// and logged; every record after them reads exactly as sent, and the link
// is not reported for two strays.
void TstWifiDaq::strayDatagramsShiftNoRecord()
{
    QUdpSocket box;
    QVERIFY(box.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0));
    writeBox(QStringLiteral("127.0.0.2"), box.localPort());
    const int port = freeDataPort();
    QVERIFY(port > 0);
    EcgDataCollect dispatcher;
    dispatcher.setNetConfig(boxLink(port));
    QVERIFY(dispatcher.init(KindWifiDaq));
    auto *driver = static_cast<WifiDaq *>(dispatcher.driver(KindWifiDaq));
    QSignalSpy errors(&dispatcher, &EcgDataCollect::sigReadDataError);
    DebugCapture capture;
    const QList<QByteArray> datagrams{numberedRecord(0),
                                      QByteArray(1, '\x01'),
                                      numberedRecord(1) + numberedRecord(2),
                                      numberedRecord(3) + QByteArray(1, '\x01'),   // 34 bytes
                                      numberedRecord(4),
                                      numberedRecord(5) + numberedRecord(6) + numberedRecord(7)};
    for (const QByteArray &d : datagrams)
        QCOMPARE(box.writeDatagram(d, QHostAddress(kWorkstation), quint16(port)), qint64(d.size()));
    QByteArray out;
    QTRY_VERIFY((dispatcher.getData(&out), out.size() >= 7 * kEcgSamplePointSize));
    QCOMPARE(numbersOf(out), (QList<int>{0, 1, 2, 4, 5, 6, 7}));
    QCOMPARE(driver->malformedDeliveries(), 2);
    QCOMPARE(DebugCapture::linesWith(QStringLiteral("delivery of 1 bytes is no whole number of 33-byte records")).size(), 1);
    QCOMPARE(DebugCapture::linesWith(QStringLiteral("delivery of 34 bytes is no whole number of 33-byte records")).size(), 1);
    QCOMPARE(errors.count(), 0);
    QVERIFY(!driver->isLinkLost());
    dispatcher.release();
}

// A box whose datagrams keep not being whole records is a failed link: once
// the malformed ones outnumber the whole ones by the lead, the driver reports
// it as a broken link, once; stray ones among whole records never are. The
// whole records keep coming through, and a flood of malformed ones writes a
// few lines, not one per datagram.
void TstWifiDaq::malformedDatagramsAreReportedOnce()
{
    MemoryBox box;
    QVERIFY(box.opened);
    QSignalSpy errors(&box.driver, &EcgDeviceDriver::sigReadDataError);
    DebugCapture capture;
    // One stray after every whole record, for long: never reported.
    for (int k = 0; k < 3 * EcgStreamDriver::kMalformedLead; ++k) {
        box.send(numberedRecord(k % 50));
        box.send(QByteArray(34, '\x02'));
    }
    box.send(numberedRecord(0));
    QCOMPARE(errors.count(), 0);
    QByteArray out;
    for (int read = 0; read < 100 && !box.driver.receiveBuffer().isEmpty(); ++read)
        box.driver.getData(&out);
    QCOMPARE(out.size(), (3 * EcgStreamDriver::kMalformedLead + 1) * kEcgSamplePointSize);
    // Then only malformed ones: reported when they lead by kMalformedLead.
    for (int k = 0; k < EcgStreamDriver::kMalformedLead - 1; ++k)
        box.send(QByteArray(32, '\x03'));
    QCOMPARE(errors.count(), 0);
    box.send(QByteArray(1, '\x03'));
    QCOMPARE(errors.count(), 1);
    QVERIFY(box.driver.isLinkLost());
    for (int k = 0; k < 10 * EcgStreamDriver::kMalformedLead; ++k)
        box.send(QByteArray(1, '\x03'));
    QCOMPARE(errors.count(), 1);
    const int malformed = 3 * EcgStreamDriver::kMalformedLead + 11 * EcgStreamDriver::kMalformedLead;
    QCOMPARE(box.driver.malformedDeliveries(), malformed);
    QVERIFY(DebugCapture::linesWith(QStringLiteral("no whole number of 33-byte records")).size() <= 16);
    out.clear();
    box.send(numberedRecord(7));
    box.driver.getData(&out);
    QCOMPARE(numbersOf(out), QList<int>{7});
    // A new init starts the count afresh.
    box.driver.release();
    QVERIFY(box.driver.init(boxLink(box.port), SerialApiConfig()));
    QCOMPARE(box.driver.malformedDeliveries(), 0);
    QVERIFY(!box.driver.isLinkLost());
}

// The page stops reading while the box streams: past the limit the oldest
// records go, whole ones only (an odd limit, not a multiple of the record),
// and every record kept reads exactly as sent, the newest last.
void TstWifiDaq::overflowDropsWholeRecords()
{
    MemoryBox box;
    QVERIFY(box.opened);
    const int limit = 10 * WifiDaqDecoder::kRecordLength + 17;
    box.driver.setReceiveLimit(limit);
    DebugCapture capture;
    for (int k = 0; k < 60; k += 3)
        box.send(numberedRecord(k) + numberedRecord(k + 1) + numberedRecord(k + 2));
    QVERIFY(box.driver.receiveBuffer().size() <= limit);
    QCOMPARE(box.driver.receiveBuffer().size() % WifiDaqDecoder::kRecordLength, 0);
    QVERIFY(box.driver.overflowBytes() > 0);
    QCOMPARE(box.driver.overflowBytes() % WifiDaqDecoder::kRecordLength, 0);
    QByteArray out;
    box.driver.getData(&out);
    const int kept = out.size() / kEcgSamplePointSize;
    QVERIFY(kept >= 3);
    QCOMPARE(numbersOf(out), range(60 - kept, 59));
    QCOMPARE(DebugCapture::linesWith(QStringLiteral("receive buffer full")).size(), 1);
    // Records sent after the overflow read as sent too.
    out.clear();
    box.send(numberedRecord(33));
    box.driver.getData(&out);
    QCOMPARE(numbersOf(out), QList<int>{33});
}

void TstWifiDaq::streamsFromTheBoxSimulator_data()
{
    QTest::addColumn<int>("perDatagram");
    QTest::newRow("1 record a datagram") << 1;
    QTest::newRow("32 records a datagram") << 32;
}

// The connect step starts the simulated box, which streams its records from
// its own address and opens its status connections; a second of records
// arrives and decodes to the source's values.
void TstWifiDaq::streamsFromTheBoxSimulator()
{
    QFETCH(int, perDatagram);
    EcgSourceSignal source;
    QString error;
    QVERIFY2(source.load(testDataPath("ptbdb/s0010_re.hea"), EcgSourceSignal::standardLeads(), &error),
             qPrintable(error));
    WifiBoxSimulator::Options options;
    options.address = QHostAddress(QStringLiteral("127.0.0.4"));
    options.requestPort = 0;
    options.recordsPerDatagram = perDatagram;
    options.statusConnections = 2;
    options.statusIntervalMs = 50;
    WifiBoxSimulator box(&source, options);
    QVERIFY2(box.start(&error), qPrintable(error));
    writeBox(QStringLiteral("127.0.0.4"), box.requestPort());

    const int port = freeDataPort();
    EcgDataCollect dispatcher;
    dispatcher.setNetConfig(boxLink(port));
    QVERIFY(dispatcher.init(KindWifiDaq));
    auto *driver = static_cast<WifiDaq *>(dispatcher.driver(KindWifiDaq));
    DebugCapture capture;
    dispatcher.daqConnect();
    QTRY_VERIFY(box.isStreaming());
    QTRY_COMPARE(driver->statusServer()->connectionCount(), 2);
    QByteArray out;
    // A second of the box's real-time stream; a busy machine may take far longer.
    QTRY_VERIFY_WITH_TIMEOUT((dispatcher.getData(&out), out.size() >= 1000 * kEcgSamplePointSize), 60000);
    const QVector<EcgSamplePoint> records = recordsOf(out);
    for (int n = 0; n < 1000; ++n) {
        // The box sends microvolts * 1000 / 157 rounded; 157/1000 truncates.
        QVERIFY(qAbs(records[n].value[EcgSamplePoint::II] - source.microvolts(1, n)) <= 1);
        QVERIFY(qAbs(records[n].value[EcgSamplePoint::V6] - source.microvolts(7, n)) <= 1);
    }
    QCOMPARE(dispatcher.getLeadStatus(), 0x3F00);
    QTRY_VERIFY(!DebugCapture::linesWith(QStringLiteral("Ip(127.0.0.4) 4")).isEmpty());
    dispatcher.release();
}

void TstWifiDaq::simulatorProgramsStayOnLoopback_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine");   // empty: the program refuses and ends
    QTest::newRow("box at a private address") << "veltrin-wifidaq-sim" << QStringList{"--address", "192.168.4.1"}
                                              << QString();
    QTest::newRow("box on loopback") << "veltrin-wifidaq-sim" << QStringList{"--address", "127.0.0.5", "--port", "0"}
                                     << "LISTEN 127.0.0.5 ";
    QTest::newRow("Orvo at a private address") << "veltrin-orvonet-sim" << QStringList{"--address", "10.0.0.7"}
                                               << QString();
    QTest::newRow("Orvo on loopback") << "veltrin-orvonet-sim"
                                      << QStringList{"--address", "127.0.0.5", "--port", "0", "--discovery", "0"}
                                      << "TCP 127.0.0.5 ";
}

// The simulator programs stand only at addresses of 127.0.0.0/8, and the box
// streams only to an address of this machine: loopback or one that an
// interface of it holds (what the pairing dialog offers), never another.
void TstWifiDaq::simulatorProgramsStayOnLoopback()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);
    QProcess simulator;
    simulator.start(QStringLiteral(VELTRIN_TOOLS_DIR "/") + program,
                    QStringList{"--record", testDataPath("ptbdb/s0010_re.hea")} + arguments);
    QVERIFY(simulator.waitForStarted());
    if (firstLine.isEmpty()) {
        QVERIFY(simulator.waitForFinished(20000));
        QCOMPARE(simulator.exitCode(), 1);
        QVERIFY(simulator.readAllStandardError().contains("127.0.0.0/8"));
        return;
    }
    QString failure;
    const QString line = simulatorFirstLine(simulator, &failure);
    QVERIFY2(!line.isEmpty(), qPrintable(failure));
    QVERIFY2(line.startsWith(firstLine), qPrintable(line));
    if (program == QLatin1String("veltrin-wifidaq-sim")) {
        // A request that names a workstation off this machine starts nothing.
        QUdpSocket data;
        QVERIFY(data.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0));
        QUdpSocket request;
        const QByteArray text = WifiDaq::startRequest(QStringLiteral("10.0.0.9"), data.localPort());
        request.writeDatagram(text, QHostAddress(QStringLiteral("127.0.0.5")), quint16(line.section(' ', 2).toInt()));
        QByteArray errors;
        QTRY_VERIFY((errors += simulator.readAllStandardError()).contains("start request refused"));
        // One naming an address of this machine's own interfaces streams.
        QHostAddress own(QStringLiteral("127.0.0.1"));
        for (const QHostAddress &a : QNetworkInterface::allAddresses())
            if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback())
                own = a;
        QUdpSocket ownData;
        QVERIFY(ownData.bind(own, 0));
        request.writeDatagram(WifiDaq::startRequest(own.toString(), ownData.localPort()),
                              QHostAddress(QStringLiteral("127.0.0.5")), quint16(line.section(' ', 2).toInt()));
        QTRY_VERIFY(ownData.hasPendingDatagrams());
        QCOMPARE(ownData.receiveDatagram().senderAddress(), QHostAddress(QStringLiteral("127.0.0.5")));
    }
    simulator.kill();
    simulator.waitForFinished();
}

VELTRIN_TEST_GUILESS_MAIN(TstWifiDaq)
#include "tst_wifidaq.moc"
