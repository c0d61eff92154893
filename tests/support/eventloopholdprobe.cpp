/*
 * Measures how long the event loop is held by ticking a precise timer and posting a queued call
 * from each tick; start() clears every figure before the timer runs again.
 */
#include "eventloopholdprobe.h"

EventLoopHoldProbe::EventLoopHoldProbe(int tickMs, QObject *parent)
    : QObject(parent)
    , m_tickMs(qMax(1, tickMs))
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(m_tickMs);
    connect(&m_timer, &QTimer::timeout, this, &EventLoopHoldProbe::tick);
}

void EventLoopHoldProbe::start()
{
    m_clock.start();
    m_lastTickMs = 0;
    m_longestGapMs = 0;
    m_longestPostWaitMs = 0;
    m_ticks = 0;
    m_running = true;
    m_timer.start();
}

void EventLoopHoldProbe::stop()
{
    m_running = false;
    m_timer.stop();
}

void EventLoopHoldProbe::tick()
{
    const qint64 now = m_clock.elapsed();
    m_longestGapMs = qMax(m_longestGapMs, now - m_lastTickMs);
    m_lastTickMs = now;
    ++m_ticks;
    // Queued, so this runs only when the loop next turns, and its wait is the post delay; after
    // stop() clears m_running, late calls add nothing.
    QMetaObject::invokeMethod(this, [this, now] {
        if (m_running)
            m_longestPostWaitMs = qMax(m_longestPostWaitMs, m_clock.elapsed() - now);
    }, Qt::QueuedConnection);
}
