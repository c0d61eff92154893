#ifndef ECGSILENCEWATCHDOG_H
#define ECGSILENCEWATCHDOG_H

#include <QObject>
#include <QTimer>

#include <functional>

// Watches a device link for silence, whatever the link is made of.
//
// Every check tick (UxClock::SerialCheck, 1000 ms; tests shorten it through a
// UxTestClock) counts one silent tick. From
// the third silent tick on each tick brings sigReadDataTimeoutShort(); the
// thirty-first (or the one after longTimeoutTicks()) brings
// sigReadDataTimeout() once and stops the watchdog until start() is called
// again. noteDelivery() (bytes arrived) restarts the count.
//
// GUI thread only.
class EcgSilenceWatchdog : public QObject
{
    Q_OBJECT

public:
    static constexpr int kShortTimeoutTicks = 2;   // short time-out after more ticks than this
    static constexpr int kLongTimeoutTicks = 30;   // long time-out after more ticks than this

    explicit EcgSilenceWatchdog(QObject *parent = nullptr);

    // Starts ticking; a running watchdog keeps its count.
    void start();
    // Stops ticking and forgets the count.
    void stop();
    // Bytes arrived: the silence starts again from nothing.
    void noteDelivery() { m_silentTicks = 0; }
    // Asked at every tick, before it counts: true when the link was heard
    // since the last tick (the tick then restarts the count instead). Unset,
    // only noteDelivery() restarts it.
    void setHeardCheck(std::function<bool()> heard) { m_heard = std::move(heard); }

    bool isWatching() const { return m_timer.isActive(); }
    int silentTicks() const { return m_silentTicks; }
    // The check interval of this watchdog (ms, at least 1).
    void setCheckInterval(int ms);
    // The silent ticks after which the long time-out comes (at least 1).
    // A link that cannot tell its own break (a datagram socket) has only its
    // silence to go by, and shortens it.
    void setLongTimeoutTicks(int ticks) { m_longTimeoutTicks = qMax(1, ticks); }
    int longTimeoutTicks() const { return m_longTimeoutTicks; }

signals:
    void sigReadDataTimeoutShort();
    void sigReadDataTimeout();

private slots:
    void readDataCheck();

private:
    QTimer m_timer;
    int m_silentTicks = 0;
    int m_longTimeoutTicks = kLongTimeoutTicks;
    std::function<bool()> m_heard;
};

#endif // ECGSILENCEWATCHDOG_H
