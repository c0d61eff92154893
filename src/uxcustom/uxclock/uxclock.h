#ifndef UXCLOCK_H
#define UXCLOCK_H

#include <QDateTime>
#include <QMutex>

#include <array>
#include <atomic>

// The one clock of the program: every module reads the wall-clock time, the
// monotonic time and its test-shortened waits through the current clock. The
// default one reads the system; tests install a UxTestClock, which stands
// still until they move it and answers each wait with the value they gave.
//
// instance() and the reads may be called from any thread; install a clock
// before the threads that read it start, and uninstall it after they end.
class UxClock
{
public:
    // The waits that the program makes for its own pace (not a protocol's
    // time-out): each has its default in one table (uxclock.cpp), and a test
    // clock can shorten each.
    enum Delay {
        UserListReload,        // user window: after a change, before the list reloads
        UserThreadFinish,      // user worker: pause after a successful job
        WaitAnimationFrame,    // wait box: one frame of the animation
        ZelSeriesPreSample,    // acquisition: pre-sample wait of a Zel series device
        WifiDaqPreSample,      // acquisition: connect wait of a Wi-Fi box
        SerialCheck,           // serial transport: one tick of the read watchdog
        DeviceReconnect,       // acquisition: between two attempts to open a lost device
        ReportThreadFinish,    // report worker: pause after a successful job
        ReportListRefresh,     // report list: after a change, before the list refreshes
        PrintStatusPoll,       // print overlay: between two reads of the print status
        PrintTimeout,          // print overlay: longest wait for a final print status
        PrintClose,            // print overlay: from the final status to the close
        PrintPreviewWait,      // print overlay: status 0 while the print program runs (a preview is open)
        OrvoSearchTick,        // Orvo search window: one second of its countdown
        ProcessEndWait,        // program helper: longest wait for killed processes to end
        DelayCount
    };

    virtual ~UxClock();

    // The clock in force: the installed one, else the system clock.
    static UxClock *instance();
    // Installs a clock (not owned); null returns to the system clock.
    static void setInstance(UxClock *clock);

    // Shorthands for instance()->now() and instance()->delayMs(delay).
    static QDateTime currentDateTime() { return instance()->now(); }
    static int delay(Delay delay) { return instance()->delayMs(delay); }

    // The local date and time.
    virtual QDateTime now() const;
    // Milliseconds on a clock that never goes back (not the time of day).
    virtual qint64 monotonicMs() const;
    // The wait in milliseconds, 0 or more.
    virtual int delayMs(Delay delay) const;

    // The program's own value of a wait.
    static int defaultDelayMs(Delay delay);
};

// A clock for tests, installed for its lifetime (the clock in force before
// returns after it). Until setNow() fixes it, its time is that of the clock
// in force before; a fixed time (and the monotonic time with it) stands still
// and moves only by advance(). Each wait answers the value set for it, else
// that of the clock before: test clocks nest, a fixture's shortened waits
// stay in force under a test's fixed time.
class UxTestClock : public UxClock
{
public:
    UxTestClock();                                 // the system's time
    explicit UxTestClock(const QDateTime &now);    // fixed at now
    ~UxTestClock() override;

    void setNow(const QDateTime &now);
    // Moves the time of day and the monotonic time forward (fixing the time
    // first where it still follows the system).
    void advance(qint64 ms);
    void setDelay(Delay delay, int ms);
    // Every wait at ms (0: the program never waits on its own pace).
    void setAllDelays(int ms);

    QDateTime now() const override;
    qint64 monotonicMs() const override;
    int delayMs(Delay delay) const override;

private:
    void fixLocked();

    std::atomic<UxClock *> m_previous;
    mutable QMutex m_mutex;
    bool m_fixed = false;
    QDateTime m_now;
    qint64 m_monotonic = 0;
    std::array<std::atomic<int>, DelayCount> m_delays;
};

#endif // UXCLOCK_H
