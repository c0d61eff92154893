#ifndef MYTHREAD_H
#define MYTHREAD_H

#include <QAtomicInt>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

// Paces the wait box's animation: emits sigImageChange() at once and then once per
// frame interval until stopped. It touches no widget; the frame change happens on
// the GUI thread through the queued connection.
class MyThread : public QThread
{
    Q_OBJECT

public:
    explicit MyThread(QObject *parent = nullptr);

    // Ends the loop; a sleeping thread wakes at once instead of finishing its interval.
    void stop();

    // Frame interval of every wait animation, in milliseconds: the wait
    // UxClock::WaitAnimationFrame (200 by default), at least 1.
    static int frameInterval();

signals:
    void sigImageChange();

protected:
    void run() override;

private:
    QAtomicInt m_stop;
    QMutex m_mutex;
    QWaitCondition m_wake;
};

#endif // MYTHREAD_H
