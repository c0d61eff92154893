#ifndef UXUDPSERVERTHREAD_H
#define UXUDPSERVERTHREAD_H

#include <QThread>

#include <atomic>

// Watches a bound UDP socket for datagrams on a thread of its own and tells
// the socket's owner: it waits on the socket descriptor (never on the socket
// object, which is not made for use from two threads) and on its stop flag,
// 20 ms at a time. After a signal it waits until the owner has taken the
// datagrams (taken()), so it never floods the owner's event queue, whether
// the owner reads or keeps its read gate shut.
class UxUdpServerThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int kPollMs = 20;

    // Watches descriptor (not owned) once started.
    explicit UxUdpServerThread(qintptr descriptor, QObject *parent = nullptr);
    ~UxUdpServerThread() override;

    // Ends the loop and joins the thread.
    void stop();
    // The owner has read what was pending: the next datagram may be signalled.
    void taken() { m_signalled.store(false); }

signals:
    void sigReadyRead();

protected:
    void run() override;

private:
    qintptr m_descriptor;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_signalled{false};
};

#endif // UXUDPSERVERTHREAD_H
