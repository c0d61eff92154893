// Datagrams per second that the UDP link delivers on loopback: a sender thread
// sends one 38-byte record per datagram, as fast as its socket takes them
// with a short pause every 100 (so the kernel's buffer, not the sender, sets
// the pace), and the receiver on this thread delivers them through its
// polling thread and sigReadData. The goal is at least 10,000 per second, ten
// times a box that sends one record per datagram.
//
//   bench_udpreceive [datagrams]
#include "netapi/uxudpserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QUdpSocket>

#include <cstdio>
#include <cstdlib>

namespace {

class Sender : public QThread
{
public:
    Sender(quint16 port, int count) : m_port(port), m_count(count) {}

protected:
    void run() override
    {
        QUdpSocket socket;
        socket.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0);
        const QByteArray record(38, '\x11');
        for (int i = 0; i < m_count; ++i) {
            socket.writeDatagram(record, QHostAddress(QStringLiteral("127.0.0.1")), m_port);
            if (i % 100 == 99)
                QThread::usleep(200);
        }
    }

private:
    quint16 m_port;
    int m_count;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1000, std::atoi(argv[1])) : 100000;
    UxUdpServer receiver(QStringLiteral("127.0.0.1"), 0);
    if (!receiver.open()) {
        std::fprintf(stderr, "cannot bind a loopback UDP port\n");
        return 1;
    }
    receiver.startRead();
    int delivered = 0;
    QObject::connect(&receiver, &EcgTransport::sigReadData, [&](const QByteArray &) { ++delivered; });
    Sender sender(quint16(receiver.localPort()), count);
    QElapsedTimer clock;
    clock.start();
    sender.start();
    qint64 lastChange = 0;
    int lastDelivered = -1;
    while (delivered < count) {
        app.processEvents(QEventLoop::AllEvents, 10);
        if (delivered != lastDelivered) {
            lastDelivered = delivered;
            lastChange = clock.elapsed();
        } else if (clock.elapsed() - lastChange > 1000) {
            break;   // the rest was lost
        }
    }
    const double seconds = double(lastChange) / 1000.0;
    sender.wait();
    std::fprintf(stderr, "%d of %d datagrams delivered in %.2f s: %.0f per second (goal 10000)\n", delivered, count,
                 seconds, seconds > 0 ? delivered / seconds : 0.0);
    return 0;
}
