#include "mythread.h"

#include <QMutexLocker>

namespace {
QAtomicInt g_frameInterval(200);
}

MyThread::MyThread(QObject *parent)
    : QThread(parent)
    , m_stop(0)
{
}

void MyThread::setFrameInterval(int ms)
{
    g_frameInterval.storeRelaxed(qMax(1, ms));
}

int MyThread::frameInterval()
{
    return g_frameInterval.loadRelaxed();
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
        if (m_stop.loadAcquire())
            break;
        m_wake.wait(&m_mutex, static_cast<unsigned long>(frameInterval()));
    }
}
