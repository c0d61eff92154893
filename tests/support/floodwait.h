#ifndef FLOODWAIT_H
#define FLOODWAIT_H

#include <QElapsedTimer>
#include <QString>
#include <QtTest>

// A flood test needs an amount of work (datagrams or bytes sent and taken),
// enough that a read taking the whole flood in one pass would show, not a
// span of time: its flooder runs at the lowest priority and on a busy machine
// gets only what is spare, which may be a small share. waitForFlood() turns
// the event loop while the flood runs, for at least minMs (so that the loop
// has had time for many turns, which the test counts) and until reached()
// holds, calling it every few milliseconds (it may look at the state under
// test as it goes). It waits as long as that takes, up to kFloodLimitMs: far
// beyond what a loaded machine needs, so that only a link that stops taking
// the flood (a read never signalled again, a loop that no longer turns) runs
// into it.
//
//   const bool reached = waitForFlood([&] { return taken > 10 * kMaxDatagramsPerPass; });
//   flooder.stop.store(true);
//   ... figures ...
//   QVERIFY2(reached, qPrintable(floodNotReached(figures)));
//   QVERIFY2(largestPass <= kMaxDatagramsPerPass, qPrintable(figures));
constexpr int kFloodMinMs = 1000;
constexpr int kFloodLimitMs = 60000;

template <typename Reached>
bool waitForFlood(Reached reached, int minMs = kFloodMinMs, int limitMs = kFloodLimitMs)
{
    // QTest::qWait, not qWaitFor: it keeps handling events for its whole
    // span, where qWaitFor sleeps between rounds and holds the loop itself.
    QElapsedTimer clock;
    clock.start();
    while (!reached() || clock.elapsed() < minMs) {
        if (clock.elapsed() >= limitMs)
            return false;
        QTest::qWait(10);
    }
    return true;
}

// The failure of a flood that never reached its amount.
inline QString floodNotReached(const QString &figures, int limitMs = kFloodLimitMs)
{
    return QStringLiteral("the link stopped taking the flood: its amount was not reached in %1 s (%2)")
        .arg(limitMs / 1000)
        .arg(figures);
}

#endif // FLOODWAIT_H
