#ifndef HOLDPROBE_H
#define HOLDPROBE_H

#include "eventloopholdprobe.h"

#include <QEventLoop>
#include <QTimer>

#include <cstdio>

// The benchmarks' face of the tests' EventLoopHoldProbe: start() before a
// scenario, stop() after it gives the longest time the calling thread's
// event loop was held, in ms (a hold still going on at stop() included).
// Create it on the GUI thread; the loop must run (QEventLoop::exec, a
// QTest::qWait) while it measures.
class HoldProbe
{
public:
    explicit HoldProbe(int tickMs = 1) : m_probe(tickMs) {}

    void start() { m_probe.start(); }
    double stop()
    {
        m_probe.stop();
        return longestMs();
    }
    double longestMs() const { return double(m_probe.longestHoldMs()); }

private:
    EventLoopHoldProbe m_probe;
};

// Runs the calling thread's event loop for ms milliseconds.
inline void runEventLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Keeps the program's diagnostic lines off the report: only critical and
// fatal messages are printed (to standard error).
inline void showOnlyCriticalMessages()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type > QtWarningMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
}

#endif // HOLDPROBE_H
