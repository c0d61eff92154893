#include "uxclock.h"

#include <QElapsedTimer>
#include <QList>
#include <QMutexLocker>

namespace {

std::atomic<UxClock *> g_installed{nullptr};

// The program's waits, by UxClock::Delay. A pause after a worker's job lets
// the wait box show at least briefly; the pre-sample waits give a device time
// to settle before the first frames count.
const int defaultDelays[UxClock::DelayCount] = {
    300,    // UserListReload
    100,    // UserThreadFinish
    200,    // WaitAnimationFrame
    3000,   // ZelSeriesPreSample
    1000,   // WifiDaqPreSample
    1000,   // SerialCheck
    2000,   // DeviceReconnect
    100,    // ReportThreadFinish
    200,    // ReportListRefresh
    1000,   // PrintStatusPoll
    60000,  // PrintTimeout: 60 polls
    300,    // PrintClose
    1800000, // PrintPreviewWait: 30 minutes
    1000,   // OrvoSearchTick
    3000,   // ProcessEndWait
};

const int unset = -1;

// The living test clocks, so that one that goes out of turn never leaves
// another pointing back at it.
QMutex g_testClocksMutex;
QList<UxTestClock *> g_testClocks;

} // namespace

UxClock::~UxClock()
{
    UxClock *self = this;
    g_installed.compare_exchange_strong(self, nullptr);
}

UxClock *UxClock::instance()
{
    static UxClock system;
    UxClock *installed = g_installed.load();
    return installed ? installed : &system;
}

void UxClock::setInstance(UxClock *clock)
{
    g_installed = clock;
}

QDateTime UxClock::now() const
{
    return QDateTime::currentDateTime();
}

qint64 UxClock::monotonicMs() const
{
    static QElapsedTimer timer;
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

int UxClock::delayMs(Delay delay) const
{
    return defaultDelayMs(delay);
}

int UxClock::defaultDelayMs(Delay delay)
{
    Q_ASSERT(delay >= 0 && delay < DelayCount);
    return defaultDelays[delay];
}

UxTestClock::UxTestClock()
    : m_previous(g_installed.load())
{
    for (auto &value : m_delays)
        value = unset;
    QMutexLocker lock(&g_testClocksMutex);
    g_testClocks.append(this);
    setInstance(this);
}

UxTestClock::UxTestClock(const QDateTime &now)
    : UxTestClock()
{
    setNow(now);
}

UxTestClock::~UxTestClock()
{
    // Hands the program back to the clock that was in force before.
    QMutexLocker lock(&g_testClocksMutex);
    g_testClocks.removeOne(this);
    for (UxTestClock *other : qAsConst(g_testClocks)) {
        if (other->m_previous.load() == this)
            other->m_previous = m_previous.load();
    }
    UxClock *self = this;
    g_installed.compare_exchange_strong(self, m_previous.load());
}

// Stops the clock where the system's time stands.
void UxTestClock::fixLocked()
{
    if (m_fixed)
        return;
    m_fixed = true;
    UxClock *previous = m_previous.load();
    m_now = previous ? previous->now() : UxClock::now();
    m_monotonic = previous ? previous->monotonicMs() : UxClock::monotonicMs();
}

void UxTestClock::setNow(const QDateTime &now)
{
    QMutexLocker lock(&m_mutex);
    fixLocked();
    m_now = now;
}

void UxTestClock::advance(qint64 ms)
{
    QMutexLocker lock(&m_mutex);
    fixLocked();
    m_now = m_now.addMSecs(ms);
    m_monotonic += ms;
}

void UxTestClock::setDelay(Delay delay, int ms)
{
    Q_ASSERT(delay >= 0 && delay < DelayCount);
    m_delays[delay] = qMax(0, ms);
}

void UxTestClock::setAllDelays(int ms)
{
    for (auto &value : m_delays)
        value = qMax(0, ms);
}

QDateTime UxTestClock::now() const
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_fixed)
            return m_now;
    }
    UxClock *previous = m_previous.load();
    return previous ? previous->now() : UxClock::now();
}

qint64 UxTestClock::monotonicMs() const
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_fixed)
            return m_monotonic;
    }
    UxClock *previous = m_previous.load();
    return previous ? previous->monotonicMs() : UxClock::monotonicMs();
}

int UxTestClock::delayMs(Delay delay) const
{
    Q_ASSERT(delay >= 0 && delay < DelayCount);
    const int value = m_delays[delay];
    if (value != unset)
        return value;
    UxClock *previous = m_previous.load();
    return previous ? previous->delayMs(delay) : defaultDelayMs(delay);
}
