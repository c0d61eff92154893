#ifndef EVENTLOOPHOLDPROBE_H
#define EVENTLOOPHOLDPROBE_H

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// Measures how long the event loop of the thread it lives on is held: while
// running it ticks every tickMs (a precise timer) and, at each tick, posts a
// queued call to itself. The longest hold is the larger of the longest gap
// between two ticks beyond the tick interval and the longest a posted call
// waited for its turn. Whatever keeps the loop from turning (a blocking wait,
// a long pass over a burst, a flood of queued events) shows in it.
//
//   EventLoopHoldProbe probe;
//   probe.start();
//   ... run the code under test with QTest::qWait / QTRY_* ...
//   probe.stop();
//   QVERIFY2(probe.ticks() > 10, ...);
//
// Benchmarks report the figures against the program's goal. A test asserts
// only what a busy machine cannot fail and the fault it guards cannot pass:
// that the loop turned, the work per turn where it is done (PerTurnCount, a
// pass's own count), or no hold anywhere near the seconds a blocking call
// held it for (a bound of hundreds of milliseconds, never the goal). One
// thread only.
class EventLoopHoldProbe : public QObject
{
    Q_OBJECT

public:
    explicit EventLoopHoldProbe(int tickMs = 2, QObject *parent = nullptr);

    // Forgets earlier figures and starts ticking.
    void start();
    void stop();

    // The longest hold since start(), in milliseconds.
    qint64 longestHoldMs() const { return qMax(m_longestGapMs - m_tickMs, m_longestPostWaitMs); }
    qint64 longestTickGapMs() const { return m_longestGapMs; }
    qint64 longestPostWaitMs() const { return m_longestPostWaitMs; }
    // Ticks seen since start() (a probe that never ticked measured nothing).
    int ticks() const { return m_ticks; }

private:
    void tick();

    int m_tickMs;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastTickMs = 0;
    qint64 m_longestGapMs = 0;
    qint64 m_longestPostWaitMs = 0;
    int m_ticks = 0;
    bool m_running = false;
};

#endif // EVENTLOOPHOLDPROBE_H
