#ifndef UDPFLOODER_H
#define UDPFLOODER_H

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QThread>
#include <QUdpSocket>

#include <atomic>
#include <utility>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

// Sends one datagram again and again from an address of its own to a port
// on 127.0.0.1, from its own thread, as fast as the socket takes it (or
// pausing pauseUs after each), until count datagrams are sent (count < 0:
// until stopped). A flooding or hostile peer for the network links' tests
// and benchmarks.
//
// The thread runs at the lowest priority (nice 19): it takes what the machine
// has spare and leaves the receiver its share, as a flood from the network
// does (there the sending costs this machine nothing). On loopback the
// sender also does the kernel's receive work; at normal priority it would
// take one of two cores from the event loop it floods.
class UdpFlooder : public QThread
{
public:
    UdpFlooder(const QString &from, int port, QByteArray datagram, int count = -1, int pauseUs = 0)
        : m_from(from), m_port(port), m_datagram(std::move(datagram)), m_count(count), m_pauseUs(pauseUs)
    {
    }
    ~UdpFlooder() override
    {
        stop = true;
        wait();
    }

    std::atomic<bool> stop{false};
    std::atomic<qint64> sent{0};   // datagrams

protected:
    void run() override
    {
        ::setpriority(PRIO_PROCESS, pid_t(::syscall(SYS_gettid)), 19);
        QUdpSocket socket;
        if (!socket.bind(QHostAddress(m_from), 0))
            return;
        for (int i = 0; !stop.load() && (m_count < 0 || i < m_count);) {
            if (socket.writeDatagram(m_datagram, QHostAddress(QStringLiteral("127.0.0.1")), quint16(m_port)) > 0) {
                ++sent;
                ++i;
                if (m_pauseUs > 0)
                    QThread::usleep(m_pauseUs);
            } else {
                QThread::usleep(50);
            }
        }
    }

private:
    QString m_from;
    int m_port;
    QByteArray m_datagram;
    int m_count;
    int m_pauseUs;
};

#endif // UDPFLOODER_H
