#include "eventloopholdprobe.h"
#include "floodwait.h"
#include "netapi/netapi.h"
#include "netapi/uxtcpclient.h"
#include "netapi/uxudpserver.h"
#include "perturncount.h"
#include "tcpflooder.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QUdpSocket>
#include <QtTest>
#include "veltrintest.h"

#include <atomic>
#include <memory>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

// The network links on loopback only: every socket here binds or connects to
// 127.0.0.0/8.
namespace {

const QHostAddress kLoopback(QStringLiteral("127.0.0.1"));

// A UDP receiver on a free loopback port, reading.
std::unique_ptr<UxUdpServer> openReceiver()
{
    auto receiver = std::make_unique<UxUdpServer>(QStringLiteral("127.0.0.1"), 0);
    if (!receiver->open())
        return nullptr;
    receiver->startRead();
    return receiver;
}

// A port on 127.0.0.1 with nobody listening.
quint16 closedTcpPort()
{
    QTcpServer probe;
    probe.listen(kLoopback, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// A loopback port that takes no connection, as a machine that is switched
// off: a listener whose accept queue (backlog 0: one connection) is filled
// and never drained, so the system drops every further SYN and a connect
// stays pending. acceptOne() frees the place: a pending connect then gets in
// with its next SYN (about a second later).
class BlackholePort
{
public:
    BlackholePort()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) != 0 || ::listen(m_listener, 0) != 0
            || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        const int filler = connectTo(m_port);
        m_sockets.push_back(filler);
        if (!writable(filler, 1000))
            return;
        // A further connect must hang.
        const int check = connectTo(m_port);
        m_sockets.push_back(check);
        m_blackholed = !writable(check, 100);
    }
    ~BlackholePort()
    {
        for (int fd : m_sockets)
            ::close(fd);
        ::close(m_listener);
    }
    bool isBlackholed() const { return m_blackholed; }
    quint16 port() const { return m_port; }
    // Accepts one queued connection; returns its descriptor (owned), -1 for none.
    int acceptOne(int waitMs)
    {
        pollfd watched{m_listener, POLLIN, 0};
        if (::poll(&watched, 1, waitMs) <= 0)
            return -1;
        const int fd = ::accept(m_listener, nullptr, nullptr);
        if (fd >= 0)
            m_sockets.push_back(fd);
        return fd;
    }
    // Drops the check connect that waits, so that the next free place is not
    // taken by it.
    void dropCheck()
    {
        ::close(m_sockets.back());
        m_sockets.pop_back();
    }

private:
    static int connectTo(quint16 port)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
        return fd;
    }
    static bool writable(int fd, int waitMs)
    {
        pollfd watched{fd, POLLOUT, 0};
        return ::poll(&watched, 1, waitMs) > 0 && !(watched.revents & (POLLERR | POLLHUP));
    }

    int m_listener = -1;
    quint16 m_port = 0;
    bool m_blackholed = false;
    std::vector<int> m_sockets;
};

// Sends count datagrams "0", "1", ... from its own thread, as fast as the
// socket takes them, at the lowest priority (as UdpFlooder). Given a count of
// datagrams taken (by the receiver), it never runs more than kWindow ahead of
// it, so that a burst stays within the receive buffer however slowly the
// receiver gets its turns.
class Flooder : public QThread
{
public:
    static constexpr int kWindow = 200;
    Flooder(quint16 port, int count, const std::atomic<int> *taken = nullptr)
        : m_port(port), m_count(count), m_taken(taken)
    {
    }
    ~Flooder() override
    {
        stop = true;
        wait();
    }
    std::atomic<bool> stop{false};

protected:
    void run() override
    {
        ::setpriority(PRIO_PROCESS, pid_t(::syscall(SYS_gettid)), 19);
        QUdpSocket socket;
        socket.bind(kLoopback, 0);
        for (int i = 0; (m_count < 0 || i < m_count) && !stop.load(); ++i) {
            while (m_taken && i - m_taken->load() >= kWindow && !stop.load())
                QThread::usleep(200);
            socket.writeDatagram(QByteArray::number(i), kLoopback, m_port);
        }
    }

private:
    quint16 m_port;
    int m_count;
    const std::atomic<int> *m_taken;
};

} // namespace

class TstNetApi : public QObject
{
    Q_OBJECT

private slots:
    void unknownLinkTypeMakesNoLink_data();
    void unknownLinkTypeMakesNoLink();
    void tcpDeliversWritesAndReportsHangUpOnce();
    void tcpOpenTwiceKeepsTheConnection();
    void tcpRefusedConnectFailsWithinTheWait();
    void tcpUnreachableDeviceHoldsNoLoop();
    void tcpCommandsWaitForALateConnect();
    void udpAnswersTheLastSendersPortAtTheConfiguredAddress();
    void udpZeroLengthDatagramIsConsumedSilently();
    void udpClosedGateKeepsDatagramsInOrder();
    void udpOtherAddressesAreDropped_data();
    void udpOtherAddressesAreDropped();
    void udpBurstArrivesWholeAndInOrder();
    void udpDeletingTheReceiverDuringAFloodIsClean();
    void udpFloodIsReadInBoundedPasses_data();
    void udpFloodIsReadInBoundedPasses();
    void tcpFloodIsReadInBoundedShares();
};

void TstNetApi::unknownLinkTypeMakesNoLink_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("type 2") << 2;
    QTest::newRow("type 0") << 0;
}

void TstNetApi::unknownLinkTypeMakesNoLink()
{
    QFETCH(int, type);
    NetApiConfig config;
    config.type = type;
    NetApi api(config);
    QVERIFY(!api.open());
    QCOMPARE(api.linkType(), 0);
    QVERIFY(!api.tcpClient());
    QVERIFY(!api.udpServer());
    QVERIFY(!api.isOpen());
    QCOMPARE(api.write("\xFE\x54", 2), -1);
    QCOMPARE(api.readData(nullptr, 0), -1);
}

void TstNetApi::tcpDeliversWritesAndReportsHangUpOnce()
{
    QTcpServer device;
    QVERIFY(device.listen(kLoopback, 0));
    NetApiConfig config;
    config.type = NetApiConfig::TcpClient;
    config.port = device.serverPort();
    NetApi api(config);
    QSignalSpy data(&api, &EcgTransport::sigReadData);
    QSignalSpy errors(&api, &EcgTransport::sigErrorInfo);
    QVERIFY(api.open());
    QCOMPARE(api.linkType(), int(NetApiConfig::TcpClient));
    QVERIFY(device.waitForNewConnection(1000));
    std::unique_ptr<QTcpSocket> peer(device.nextPendingConnection());

    const QByteArray start = QByteArray::fromHex("FE875D0201F2");
    QCOMPARE(api.write(start.constData(), start.size()), 6);
    QTRY_COMPARE(peer->bytesAvailable(), qint64(6));
    QCOMPARE(peer->readAll(), start);

    // Before startRead the answer waits for a synchronous read.
    QCOMPARE(peer->write("ok"), qint64(2));
    QVERIFY(peer->waitForBytesWritten(1000));
    char answer[8] = {};
    QTRY_COMPARE(api.tcpClient()->bytesWaiting(), qint64(2));
    QCOMPARE(api.readData(answer, 8), 2);
    QCOMPARE(QByteArray(answer, 2), QByteArray("ok"));

    api.startRead();
    QCOMPARE(api.readData(answer, 8), -2);
    api.setReadEnabled(false);
    peer->write("\xAA\xBB");
    peer->flush();
    QTest::qWait(50);
    QCOMPARE(data.count(), 0);
    api.setReadEnabled(true);
    QTRY_COMPARE(data.count(), 1);
    QCOMPARE(data.at(0).at(0).toByteArray(), QByteArray("\xAA\xBB"));

    peer->disconnectFromHost();
    QTRY_COMPARE(errors.count(), 1);
    QTRY_VERIFY(!api.isOpen());
    QTest::qWait(50);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(api.write(start.constData(), start.size()), -1);
}

void TstNetApi::tcpOpenTwiceKeepsTheConnection()
{
    QTcpServer device;
    QVERIFY(device.listen(kLoopback, 0));
    UxTcpClient client(QStringLiteral("127.0.0.1"), device.serverPort());
    QVERIFY(client.open());
    QVERIFY(device.waitForNewConnection(1000));
    std::unique_ptr<QTcpSocket> first(device.nextPendingConnection());
    QVERIFY(client.open());
    QVERIFY(client.isOpen());
    QTest::qWait(50);
    QVERIFY(!device.hasPendingConnections());
}

void TstNetApi::tcpRefusedConnectFailsWithinTheWait()
{
    const int defaultWait = UxTcpClient::defaultConnectWait();
    QCOMPARE(defaultWait, UxTcpClient::kDefaultConnectWaitMs);
    // A long wait: a refusal that waited it out would show as seconds, far
    // beyond anything a busy machine adds.
    UxTcpClient::setDefaultConnectWait(5000);
    UxTcpClient client(QStringLiteral("127.0.0.1"), closedTcpPort());
    UxTcpClient::setDefaultConnectWait(defaultWait);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!client.open());
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!client.isOpen());
    QCOMPARE(client.write("x", 1), -1);
}

// A device that does not answer (switched off, out of reach; here a loopback
// port that drops every SYN) never makes the window wait: open() comes back
// at once with the connect pending, and its failure is reported as a broken
// link once the connect wait is over. Opening it again, as the acquisition
// page does every 2 s, holds no turn of the loop for anything like the wait
// (a blocking connect held it for the whole wait; the bound leaves a busy
// machine hundreds of milliseconds).
void TstNetApi::tcpUnreachableDeviceHoldsNoLoop()
{
    BlackholePort device;
    QVERIFY(device.isBlackholed());
    const int defaultWait = UxTcpClient::defaultConnectWait();
    constexpr int kWaitMs = 1500;
    constexpr int kBoundMs = 800;
    UxTcpClient::setDefaultConnectWait(kWaitMs);
    NetApiConfig config;
    config.type = NetApiConfig::TcpClient;
    config.port = device.port();
    EventLoopHoldProbe probe;
    probe.start();
    qint64 longestOpen = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        NetApi api(config);
        QSignalSpy errors(&api, &EcgTransport::sigErrorInfo);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(api.open());
        longestOpen = qMax(longestOpen, clock.elapsed());
        QVERIFY(api.isOpen());
        QVERIFY(!api.tcpClient()->isConnected());
        const QByteArray start = QByteArray::fromHex("FE875D0201F2");
        QCOMPARE(api.write(start.constData(), start.size()), 6);
        QCOMPARE(api.readData(nullptr, 0), 0);
        QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, kWaitMs + 10000);
        QVERIFY(clock.elapsed() >= kWaitMs - kWaitMs / 20);   // a coarse timer may fire 5 % early
        QVERIFY(!api.isOpen());
        QCOMPARE(api.write(start.constData(), start.size()), -1);
        QTest::qWait(50);
        QCOMPARE(errors.count(), 1);
    }
    probe.stop();
    UxTcpClient::setDefaultConnectWait(defaultWait);
    const QString figures = QStringLiteral("open() at most %1 ms, held %2 ms").arg(longestOpen).arg(probe.longestHoldMs());
    qInfo("unreachable device: %s", qPrintable(figures));
    QVERIFY2(longestOpen < kBoundMs, qPrintable(figures));
    QVERIFY2(probe.longestHoldMs() < kBoundMs, qPrintable(figures));
}

// A device that answers late (within the connect wait) still gets the
// command written while the connect was pending, and its bytes are read.
void TstNetApi::tcpCommandsWaitForALateConnect()
{
    BlackholePort device;
    QVERIFY(device.isBlackholed());
    device.dropCheck();
    const int defaultWait = UxTcpClient::defaultConnectWait();
    UxTcpClient::setDefaultConnectWait(5000);
    UxTcpClient client(QStringLiteral("127.0.0.1"), device.port());
    UxTcpClient::setDefaultConnectWait(defaultWait);
    QSignalSpy errors(&client, &EcgTransport::sigErrorInfo);
    QSignalSpy data(&client, &EcgTransport::sigReadData);
    QVERIFY(client.open());
    QVERIFY(!client.isConnected());
    const QByteArray start = QByteArray::fromHex("FE875D0201F2");
    QCOMPARE(client.write(start.constData(), start.size()), 6);
    client.startRead();
    QVERIFY(device.acceptOne(100) >= 0);   // the filler: the place is free again
    QTRY_VERIFY_WITH_TIMEOUT(client.isConnected(), 4000);
    const int peer = device.acceptOne(1000);
    QVERIFY(peer >= 0);
    char received[16] = {};
    pollfd watched{peer, POLLIN, 0};
    QVERIFY(::poll(&watched, 1, 1000) > 0);
    QCOMPARE(QByteArray(received, int(::read(peer, received, sizeof received))), start);
    QCOMPARE(::write(peer, "\xAA\xBB", 2), ssize_t(2));
    QTRY_COMPARE(data.count(), 1);
    QCOMPARE(data.at(0).at(0).toByteArray(), QByteArray("\xAA\xBB"));
    QCOMPARE(errors.count(), 0);
}

void TstNetApi::udpAnswersTheLastSendersPortAtTheConfiguredAddress()
{
    auto receiver = openReceiver();
    QVERIFY(receiver);
    QVERIFY(receiver->open());   // a second open changes nothing
    QSignalSpy data(receiver.get(), &EcgTransport::sigReadData);

    QUdpSocket first;
    QUdpSocket second;
    QVERIFY(first.bind(kLoopback, 0));
    QVERIFY(second.bind(kLoopback, 0));
    const quint16 port = quint16(receiver->localPort());
    first.writeDatagram("a", kLoopback, port);
    QTRY_COMPARE(data.count(), 1);
    second.writeDatagram("b", kLoopback, port);
    QTRY_COMPARE(data.count(), 2);
    QCOMPARE(receiver->peerPort(), int(second.localPort()));

    QCOMPARE(receiver->write("stop", 4), 4);
    QTRY_VERIFY(second.hasPendingDatagrams());
    QCOMPARE(second.receiveDatagram().data(), QByteArray("stop"));
    QVERIFY(!first.hasPendingDatagrams());
}

void TstNetApi::udpZeroLengthDatagramIsConsumedSilently()
{
    auto receiver = openReceiver();
    QVERIFY(receiver);
    QSignalSpy data(receiver.get(), &EcgTransport::sigReadData);
    QUdpSocket sender;
    QVERIFY(sender.bind(kLoopback, 0));
    const quint16 port = quint16(receiver->localPort());
    sender.writeDatagram(QByteArray(), kLoopback, port);
    sender.writeDatagram("after", kLoopback, port);
    QTRY_COMPARE(data.count(), 1);
    QCOMPARE(data.at(0).at(0).toByteArray(), QByteArray("after"));
    QTest::qWait(50);
    QCOMPARE(data.count(), 1);
}

void TstNetApi::udpClosedGateKeepsDatagramsInOrder()
{
    auto receiver = openReceiver();
    QVERIFY(receiver);
    QSignalSpy data(receiver.get(), &EcgTransport::sigReadData);
    receiver->setReadEnabled(false);
    QUdpSocket sender;
    QVERIFY(sender.bind(kLoopback, 0));
    for (int i = 0; i < 5; ++i)
        sender.writeDatagram(QByteArray::number(i), kLoopback, quint16(receiver->localPort()));
    QTest::qWait(100);
    QCOMPARE(data.count(), 0);
    receiver->setReadEnabled(true);
    QTRY_COMPARE(data.count(), 5);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(data.at(i).at(0).toByteArray(), QByteArray::number(i));
}

void TstNetApi::udpOtherAddressesAreDropped_data()
{
    QTest::addColumn<QString>("peer");   // set with setPeerAddress, or empty
    QTest::addColumn<QString>("firstSender");
    QTest::addColumn<QString>("secondSender");
    QTest::addColumn<int>("delivered");
    QTest::newRow("first sender kept") << QString() << "127.0.0.1" << "127.0.0.2" << 1;
    QTest::newRow("first sender kept, other first") << QString() << "127.0.0.2" << "127.0.0.1" << 1;
    QTest::newRow("peer set") << "127.0.0.1" << "127.0.0.2" << "127.0.0.1" << 1;
    QTest::newRow("both from the peer") << "127.0.0.2" << "127.0.0.2" << "127.0.0.2" << 2;
}

void TstNetApi::udpOtherAddressesAreDropped()
{
    QFETCH(QString, peer);
    QFETCH(QString, firstSender);
    QFETCH(QString, secondSender);
    QFETCH(int, delivered);
    UxUdpServer receiver(QStringLiteral("127.0.0.1"), 0);
    if (!peer.isEmpty())
        receiver.setPeerAddress(QHostAddress(peer));
    QVERIFY(receiver.open());
    receiver.startRead();
    QSignalSpy data(&receiver, &EcgTransport::sigReadData);
    QUdpSocket first;
    QUdpSocket second;
    QVERIFY(first.bind(QHostAddress(firstSender), 0));
    QVERIFY(second.bind(QHostAddress(secondSender), 0));
    const quint16 port = quint16(receiver.localPort());
    first.writeDatagram("1", kLoopback, port);
    QTRY_COMPARE(data.count() + receiver.droppedDatagrams(), 1);
    second.writeDatagram("2", kLoopback, port);
    QTRY_COMPARE(data.count() + receiver.droppedDatagrams(), 2);
    QTest::qWait(20);
    QCOMPARE(data.count(), delivered);
    QCOMPARE(receiver.droppedDatagrams(), 2 - delivered);
    QCOMPARE(receiver.peerAddress(), peer.isEmpty() ? QHostAddress(firstSender) : QHostAddress(peer));
}

void TstNetApi::udpBurstArrivesWholeAndInOrder()
{
    auto receiver = openReceiver();
    QVERIFY(receiver);
    QList<QByteArray> received;
    std::atomic<int> taken{0};
    connect(receiver.get(), &EcgTransport::sigReadData, this, [&](const QByteArray &d) {
        received << d;
        taken.store(received.size());
    });
    constexpr int kCount = 2000;
    Flooder flooder(quint16(receiver->localPort()), kCount, &taken);
    flooder.start();
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), kCount, kFloodLimitMs);
    flooder.wait();
    for (int i = 0; i < kCount; ++i)
        QCOMPARE(received.at(i), QByteArray::number(i));
}

void TstNetApi::udpDeletingTheReceiverDuringAFloodIsClean()
{
    auto receiver = openReceiver();
    QVERIFY(receiver);
    int received = 0;
    connect(receiver.get(), &EcgTransport::sigReadData, this, [&](const QByteArray &) { ++received; });
    Flooder flooder(quint16(receiver->localPort()), -1);
    flooder.start();
    QVERIFY2(waitForFlood([&] { return received > 100; }, 0),
             qPrintable(floodNotReached(QStringLiteral("%1 taken").arg(received))));
    QElapsedTimer clock;
    clock.start();
    receiver.reset();   // joins the polling thread, which sleeps no 400 ms
    QVERIFY2(clock.elapsed() < 300, qPrintable(QString::number(clock.elapsed())));
    // Signals queued before the delete must not reach the dead receiver.
    QTest::qWait(50);
    flooder.stop.store(true);
    flooder.wait();
}

void TstNetApi::udpFloodIsReadInBoundedPasses_data()
{
    QTest::addColumn<QString>("peer");
    QTest::newRow("from the peer's address") << "127.0.0.1";
    QTest::newRow("from another address") << "127.0.0.9";
}

// A flood, taken or dropped, is read a bounded share per turn of the event
// loop (at most kMaxDatagramsPerPass datagrams a pass, however fast or slow
// the machine), and the loop keeps turning while it lasts; a pass that read
// on while datagrams waited would take the whole flood in one turn. The
// flood runs until the receiver has read many passes' worth.
void TstNetApi::udpFloodIsReadInBoundedPasses()
{
    QFETCH(QString, peer);
    UxUdpServer receiver(QStringLiteral("127.0.0.1"), 0);
    receiver.setPeerAddress(QHostAddress(peer));
    QVERIFY(receiver.open());
    receiver.startRead();
    qint64 received = 0;
    connect(&receiver, &EcgTransport::sigReadData, this, [&](const QByteArray &) { ++received; });
    Flooder flooder(quint16(receiver.localPort()), -1);
    EventLoopHoldProbe probe;
    probe.start();
    flooder.start();
    const bool reached = waitForFlood(
        [&] { return received + receiver.droppedDatagrams() > 10 * UxUdpServer::kMaxDatagramsPerPass; });
    flooder.stop.store(true);
    flooder.wait();
    QTest::qWait(100);
    probe.stop();
    const QString figures = QStringLiteral("%1 taken, %2 dropped, at most %3 a pass; %4 turns, held %5 ms")
                                .arg(received).arg(receiver.droppedDatagrams()).arg(receiver.largestPass())
                                .arg(probe.ticks()).arg(probe.longestHoldMs());
    qInfo("flood: %s", qPrintable(figures));
    QVERIFY2(reached, qPrintable(floodNotReached(figures)));
    QVERIFY2(receiver.largestPass() <= UxUdpServer::kMaxDatagramsPerPass, qPrintable(figures));
    QVERIFY2(probe.ticks() > 10, qPrintable(figures));
}

// A peer that sends far faster than a machine does (the Orvo machine sends
// 32 kB a second): the link hands over at most kMaxReadBytes per turn of the
// event loop, the rest on later turns, and the loop keeps turning; the
// socket buffers no more than its limit (the peer waits). A read of all that
// waits would take megabytes in one turn.
void TstNetApi::tcpFloodIsReadInBoundedShares()
{
    TcpFlooder peer;
    QVERIFY(peer.port() > 0);
    UxTcpClient client(QStringLiteral("127.0.0.1"), peer.port());
    PerTurnCount perTurn;   // bytes
    qint64 received = 0;
    connect(&client, &EcgTransport::sigReadData, this, [&](const QByteArray &d) {
        received += d.size();
        perTurn.note(d.size());
    });
    peer.start();
    QVERIFY(client.open());
    client.startRead();
    EventLoopHoldProbe probe;
    probe.start();
    const bool reached = waitForFlood([&] { return received > 10 * UxTcpClient::kMaxReadBytes; });
    probe.stop();
    peer.stop.store(true);
    peer.wait();
    const QString figures = QStringLiteral("%1 bytes taken, at most %2 a turn in %3 turns; %4 probe ticks, held %5 ms")
                                .arg(received).arg(perTurn.largest()).arg(perTurn.turns())
                                .arg(probe.ticks()).arg(probe.longestHoldMs());
    qInfo("flood: %s", qPrintable(figures));
    QVERIFY2(reached, qPrintable(floodNotReached(figures)));
    QVERIFY2(perTurn.largest() <= UxTcpClient::kMaxReadBytes, qPrintable(figures));
    QVERIFY2(client.bytesWaiting() <= UxTcpClient::kReadBufferBytes, qPrintable(figures));
    QVERIFY2(probe.ticks() > 10, qPrintable(figures));
}

VELTRIN_TEST_GUILESS_MAIN(TstNetApi)
#include "tst_netapi.moc"
