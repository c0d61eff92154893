/*
 * Paces frames: run() emits a signal, then sleeps one interval on the condition unless stop()
 * wakes it.
 */
#include "mythread.h"

#include "uxclock.h"

#include <QMutexLocker>

MyThread::MyThread(QObject *parent)
    : QThread(parent)
    , m_stop(0)
{
}

int MyThread::frameInterval()
{
    return qMax(1, UxClock::delay(UxClock::WaitAnimationFrame));
}

void MyThread::stop()
{
    QMutexLocker locker(&m_mutex);
    m_stop.storeRelease(1);
    m_wake.wakeAll();
}

void MyThread::run()
{
    while (!m_stop.loadAcquire()) {
        emit sigImageChange();
        QMutexLocker locker(&m_mutex);
        // Rechecked under the lock so that a stop() landing just before the wait is not slept
        // through.
        if (m_stop.loadAcquire())
            break;
        m_wake.wait(&m_mutex, static_cast<unsigned long>(frameInterval()));
    }
}
