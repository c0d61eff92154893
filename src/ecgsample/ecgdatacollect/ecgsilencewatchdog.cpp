/*
 * Counts check-timer ticks as silence and raises a short time-out on each tick past
 * kShortTimeoutTicks. A single long time-out past kLongTimeoutTicks also stops the timer. In the
 * code shown, only stop() resets the count; start() keeps it.
 */
#include "ecgsilencewatchdog.h"

#include <atomic>

namespace {
// Atomic, so the default can be changed from any thread. It is read only when a watchdog is
// constructed, so existing watchdogs keep their interval.
std::atomic<int> g_defaultCheckIntervalMs{EcgSilenceWatchdog::kDefaultCheckIntervalMs};
}

EcgSilenceWatchdog::EcgSilenceWatchdog(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(g_defaultCheckIntervalMs.load());
    connect(&m_timer, &QTimer::timeout, this, &EcgSilenceWatchdog::readDataCheck);
}

void EcgSilenceWatchdog::setDefaultCheckInterval(int ms)
{
    // Clamped so that a zero or negative interval still gives a timer of at least 1 ms.
    g_defaultCheckIntervalMs = qMax(1, ms);
}

int EcgSilenceWatchdog::defaultCheckInterval()
{
    return g_defaultCheckIntervalMs.load();
}

void EcgSilenceWatchdog::setCheckInterval(int ms)
{
    m_timer.setInterval(qMax(1, ms));
}

void EcgSilenceWatchdog::start()
{
    if (!m_timer.isActive())
        m_timer.start();
}

void EcgSilenceWatchdog::stop()
{
    m_timer.stop();
    m_silentTicks = 0;
}

void EcgSilenceWatchdog::readDataCheck()
{
    ++m_silentTicks;
    if (m_silentTicks > kLongTimeoutTicks) {
        // Stopping here both resets the count and ensures the long time-out fires once until
        // start() is called again.
        stop();
        emit sigReadDataTimeout();
        return;
    }
    // Checked after the long case, so the tick that brings the long time-out brings no short one.
    if (m_silentTicks > kShortTimeoutTicks)
        emit sigReadDataTimeoutShort();
}
