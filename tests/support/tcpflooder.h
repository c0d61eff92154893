#ifndef TCPFLOODER_H
#define TCPFLOODER_H

#include <QByteArray>
#include <QThread>

#include <atomic>
#include <cerrno>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

// A peer that floods a TCP connection: it listens on 127.0.0.1 (port()) and,
// on its own thread, writes Orvo frames (AA BB and 30 body bytes) to the
// first connection as fast as the connection takes them, until stopped. A
// flooding machine for the network links' tests and benchmarks. Like
// UdpFlooder it runs at the lowest priority, leaving the receiver its share.
class TcpFlooder : public QThread
{
public:
    TcpFlooder()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) == 0 && ::listen(m_listener, 1) == 0
            && ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) == 0)
            m_port = ntohs(address.sin_port);
    }
    ~TcpFlooder() override
    {
        stop = true;
        wait();
        ::close(m_listener);
    }
    quint16 port() const { return m_port; }
    std::atomic<bool> stop{false};
    std::atomic<qint64> sent{0};   // bytes

protected:
    void run() override
    {
        ::setpriority(PRIO_PROCESS, pid_t(::syscall(SYS_gettid)), 19);
        pollfd listening{m_listener, POLLIN, 0};
        while (!stop.load() && ::poll(&listening, 1, 20) <= 0) {
        }
        if (stop.load())
            return;
        const int connection = ::accept(m_listener, nullptr, nullptr);
        QByteArray frames;
        for (int i = 0; i < 256; ++i)
            frames += QByteArray("\xAA\xBB", 2) + QByteArray(30, char(i));
        while (!stop.load()) {
            pollfd writable{connection, POLLOUT, 0};
            if (::poll(&writable, 1, 20) <= 0)
                continue;
            const ssize_t n = ::send(connection, frames.constData(), size_t(frames.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0)
                sent += n;
            else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
                break;
        }
        ::close(connection);
    }

private:
    int m_listener = -1;
    quint16 m_port = 0;
};

#endif // TCPFLOODER_H
