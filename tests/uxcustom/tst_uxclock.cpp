// UxClock: the one clock and its waits, installed and handed back.
#include <QtTest>
#include "veltrintest.h"

#include "uxclock.h"

#include <QThread>

class TstUxClock : public QObject
{
    Q_OBJECT

private slots:
    void systemClock();
    void fixedTime();
    void followsSystemUntilFixed();
    void delays();
    void installation();
    void readFromAnotherThread();
};

void TstUxClock::systemClock()
{
    QVERIFY(UxClock::instance());
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime now = UxClock::currentDateTime();
    QVERIFY(now >= before && now <= QDateTime::currentDateTime());
    const qint64 first = UxClock::instance()->monotonicMs();
    QThread::msleep(20);
    QVERIFY(UxClock::instance()->monotonicMs() >= first + 20);
    for (int d = 0; d < UxClock::DelayCount; ++d) {
        const auto delay = UxClock::Delay(d);
        QCOMPARE(UxClock::delay(delay), UxClock::defaultDelayMs(delay));
    }
    QCOMPARE(UxClock::delay(UxClock::ZelSeriesPreSample), 3000);
}

// A fixed time stands still however long the test takes, and advance()
// moves the time of day and the monotonic time together.
void TstUxClock::fixedTime()
{
    const QDateTime start(QDate(2026, 12, 31), QTime(23, 59, 59, 500));
    UxTestClock clock(start);
    QCOMPARE(UxClock::currentDateTime(), start);
    const qint64 monotonic = UxClock::instance()->monotonicMs();
    QThread::msleep(20);
    QCOMPARE(UxClock::currentDateTime(), start);
    QCOMPARE(UxClock::instance()->monotonicMs(), monotonic);
    clock.advance(700);
    QCOMPARE(UxClock::currentDateTime(), QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0, 200)));
    QCOMPARE(UxClock::instance()->monotonicMs(), monotonic + 700);
    clock.setNow(start);
    QCOMPARE(UxClock::currentDateTime(), start);
    QCOMPARE(UxClock::instance()->monotonicMs(), monotonic + 700); // never goes back
}

void TstUxClock::followsSystemUntilFixed()
{
    UxTestClock clock;
    const QDateTime before = QDateTime::currentDateTime();
    QThread::msleep(5);
    QVERIFY(UxClock::currentDateTime() > before);
    clock.advance(3600 * 1000);
    const QDateTime fixed = UxClock::currentDateTime();
    QVERIFY(fixed >= before.addSecs(3600));
    QThread::msleep(5);
    QCOMPARE(UxClock::currentDateTime(), fixed);
}

void TstUxClock::delays()
{
    UxTestClock clock;
    QCOMPARE(UxClock::delay(UxClock::ReportListRefresh), UxClock::defaultDelayMs(UxClock::ReportListRefresh));
    clock.setDelay(UxClock::ReportListRefresh, 7);
    QCOMPARE(UxClock::delay(UxClock::ReportListRefresh), 7);
    QCOMPARE(UxClock::delay(UxClock::UserListReload), UxClock::defaultDelayMs(UxClock::UserListReload));
    clock.setAllDelays(0);
    for (int d = 0; d < UxClock::DelayCount; ++d)
        QCOMPARE(UxClock::delay(UxClock::Delay(d)), 0);
    clock.setDelay(UxClock::SerialCheck, -5);   // a wait is never negative
    QCOMPARE(UxClock::delay(UxClock::SerialCheck), 0);
}

// A test clock hands back the clock it found; a clock that goes away while
// installed never leaves a dangling instance behind.
void TstUxClock::installation()
{
    const QDateTime outerTime(QDate(2020, 1, 1), QTime(8, 0));
    const QDateTime innerTime(QDate(2021, 1, 1), QTime(9, 0));
    {
        UxTestClock outer(outerTime);
        {
            UxTestClock inner(innerTime);
            QCOMPARE(UxClock::instance(), &inner);
            QCOMPARE(UxClock::currentDateTime(), innerTime);
        }
        QCOMPARE(UxClock::instance(), &outer);
        QCOMPARE(UxClock::currentDateTime(), outerTime);

        // An inner clock that sets nothing answers as the outer one does.
        outer.setDelay(UxClock::SerialCheck, 3);
        {
            UxTestClock inner;
            QCOMPARE(UxClock::currentDateTime(), outerTime);
            QCOMPARE(UxClock::delay(UxClock::SerialCheck), 3);
            inner.setDelay(UxClock::SerialCheck, 4);
            QCOMPARE(UxClock::delay(UxClock::SerialCheck), 4);
            inner.advance(1000);
            QCOMPARE(UxClock::currentDateTime(), outerTime.addSecs(1));
        }
        QCOMPARE(UxClock::currentDateTime(), outerTime);
        QCOMPARE(UxClock::delay(UxClock::SerialCheck), 3);
    }
    UxClock *system = UxClock::instance();
    QVERIFY(qAbs(system->now().secsTo(QDateTime::currentDateTime())) <= 1);

    auto *first = new UxTestClock(outerTime);
    auto *second = new UxTestClock(innerTime);
    delete first;   // out of turn: the second now hands back the system clock
    QCOMPARE(UxClock::instance(), second);
    delete second;
    QCOMPARE(UxClock::instance(), system);

    auto *plain = new UxClock;
    UxClock::setInstance(plain);
    QCOMPARE(UxClock::instance(), plain);
    delete plain;
    QCOMPARE(UxClock::instance(), system);
    UxClock::setInstance(nullptr);
    QCOMPARE(UxClock::instance(), system);
}

// Worker threads read the time and the waits while the test moves them.
void TstUxClock::readFromAnotherThread()
{
    UxTestClock clock(QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    clock.setDelay(UxClock::ReportThreadFinish, 0);
    QDateTime seen;
    int pause = -1;
    QThread *worker = QThread::create([&] {
        seen = UxClock::currentDateTime();
        pause = UxClock::delay(UxClock::ReportThreadFinish);
    });
    worker->start();
    QVERIFY(worker->wait(5000));
    delete worker;
    QCOMPARE(seen, QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    QCOMPARE(pause, 0);
}

VELTRIN_TEST_GUILESS_MAIN(TstUxClock)
#include "tst_uxclock.moc"
