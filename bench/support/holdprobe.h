#ifndef HOLDPROBE_H
#define HOLDPROBE_H

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// How long the calling thread's event loop is held: a precise timer asks to
// run every tickMs, and the longest gap between two of its runs, less one
// tick, is the longest time the loop could answer nothing (input, paint).
// Create it on the GUI thread; the loop must run (QEventLoop::exec, a
// QTest::qWait) while it measures.
class HoldProbe
{
public:
    explicit HoldProbe(int tickMs = 1) : m_tickMs(tickMs)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(tickMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longestNs = qMax(m_longestNs, now - m_lastNs);
            m_lastNs = now;
        });
    }

    // Starts a new measurement.
    void start()
    {
        m_clock.start();
        m_lastNs = 0;
        m_longestNs = 0;
        m_timer.start();
    }

    // Ends it, counting the time since the last run (a hold that is still
    // going on when the scenario ends); the longest hold in ms.
    double stop()
    {
        m_longestNs = qMax(m_longestNs, m_clock.nsecsElapsed() - m_lastNs);
        m_timer.stop();
        return longestMs();
    }

    double longestMs() const { return qMax(0.0, m_longestNs / 1e6 - m_tickMs); }

private:
    int m_tickMs;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastNs = 0;
    qint64 m_longestNs = 0;
};

#endif // HOLDPROBE_H
