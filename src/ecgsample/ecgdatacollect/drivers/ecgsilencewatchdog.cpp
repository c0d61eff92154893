/*
 * Counts check-timer ticks on which nothing was heard, and emits the short time-out signal on each
 * tick past two and the long one once past the limit.
 */
#include "ecgsilencewatchdog.h"

#include "uxclock.h"

EcgSilenceWatchdog::EcgSilenceWatchdog(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(qMax(1, UxClock::delay(UxClock::SerialCheck)));
    connect(&m_timer, &QTimer::timeout, this, &EcgSilenceWatchdog::readDataCheck);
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
    // An unset heard check never resets the count here; only noteDelivery() does.
    if (m_heard && m_heard()) {
        m_silentTicks = 0;
        return;
    }
    ++m_silentTicks;
    // With the default limit of 30, tick 31 stops the watchdog first, so listeners see it idle
    // with a zero count, then emits the long signal.
    if (m_silentTicks > m_longTimeoutTicks) {
        stop();
        emit sigReadDataTimeout();
        return;
    }
    if (m_silentTicks > kShortTimeoutTicks)
        emit sigReadDataTimeoutShort();
}
