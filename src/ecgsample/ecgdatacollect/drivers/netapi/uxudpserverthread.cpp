#include "uxudpserverthread.h"

#include <poll.h>

UxUdpServerThread::UxUdpServerThread(qintptr descriptor, QObject *parent)
    : QThread(parent)
    , m_descriptor(descriptor)
{
}

UxUdpServerThread::~UxUdpServerThread()
{
    stop();
}

void UxUdpServerThread::stop()
{
    m_stop.store(true);
    wait();
}

void UxUdpServerThread::run()
{
    while (!m_stop.load()) {
        if (m_signalled.load()) {
            // The owner has not run yet, or keeps its gate shut: wait for it
            // without spinning.
            QThread::msleep(1);
            continue;
        }
        pollfd watched{};
        watched.fd = int(m_descriptor);
        watched.events = POLLIN;
        const int ready = ::poll(&watched, 1, kPollMs);
        if (ready > 0 && (watched.revents & (POLLIN | POLLERR)) && !m_stop.load()) {
            m_signalled.store(true);
            emit sigReadyRead();
        } else if (ready > 0 && (watched.revents & POLLNVAL)) {
            // The descriptor went away under us: the owner is closing.
            QThread::msleep(kPollMs);
        }
    }
}
