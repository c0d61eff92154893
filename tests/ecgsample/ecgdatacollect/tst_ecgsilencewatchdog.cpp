#include "ecgsilencewatchdog.h"

#include <QSignalSpy>
#include <QtTest>
#include "veltrintest.h"

namespace {

// One tick of the watchdog, as its timer gives it.
void tick(EcgSilenceWatchdog *watchdog, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QVERIFY(QMetaObject::invokeMethod(watchdog, "readDataCheck"));
}

} // namespace

class TstEcgSilenceWatchdog : public QObject
{
    Q_OBJECT

private slots:
    void watchdogSequence();
    void deliveryRestartsTheSilenceCount();
    void watchdogRunsOnItsTimer();
    void startKeepsTheCountStopForgetsIt();
};

void TstEcgSilenceWatchdog::watchdogSequence()
{
    EcgSilenceWatchdog watchdog;
    QSignalSpy shortSpy(&watchdog, &EcgSilenceWatchdog::sigReadDataTimeoutShort);
    QSignalSpy longSpy(&watchdog, &EcgSilenceWatchdog::sigReadDataTimeout);
    watchdog.start();
    tick(&watchdog, 2);
    QCOMPARE(shortSpy.count(), 0);
    tick(&watchdog);                     // third silent second
    QCOMPARE(shortSpy.count(), 1);
    tick(&watchdog, 27);                 // up to the thirtieth
    QCOMPARE(shortSpy.count(), 28);
    QCOMPARE(longSpy.count(), 0);
    tick(&watchdog);                     // the thirty-first
    QCOMPARE(shortSpy.count(), 28);
    QCOMPARE(longSpy.count(), 1);
    QVERIFY(!watchdog.isWatching());     // nothing follows until started again
}

void TstEcgSilenceWatchdog::deliveryRestartsTheSilenceCount()
{
    EcgSilenceWatchdog watchdog;
    QSignalSpy shortSpy(&watchdog, &EcgSilenceWatchdog::sigReadDataTimeoutShort);
    QSignalSpy longSpy(&watchdog, &EcgSilenceWatchdog::sigReadDataTimeout);
    watchdog.start();
    tick(&watchdog, 20);
    QCOMPARE(shortSpy.count(), 18);
    watchdog.noteDelivery();
    tick(&watchdog, 2);
    QCOMPARE(shortSpy.count(), 18);
    tick(&watchdog);
    QCOMPARE(shortSpy.count(), 19);
    tick(&watchdog, 11);                 // 31 ticks since the start, 14 since the data
    QCOMPARE(longSpy.count(), 0);
}

void TstEcgSilenceWatchdog::watchdogRunsOnItsTimer()
{
    EcgSilenceWatchdog watchdog;
    watchdog.setCheckInterval(1);
    QSignalSpy shortSpy(&watchdog, &EcgSilenceWatchdog::sigReadDataTimeoutShort);
    QSignalSpy longSpy(&watchdog, &EcgSilenceWatchdog::sigReadDataTimeout);
    watchdog.start();
    QVERIFY(longSpy.wait(5000));
    QCOMPARE(shortSpy.count(), 28);
    QVERIFY(!watchdog.isWatching());
}

// A recording asks for the watchdog while it may already run: the silence
// counted so far still counts. A stop forgets it.
void TstEcgSilenceWatchdog::startKeepsTheCountStopForgetsIt()
{
    EcgSilenceWatchdog watchdog;
    QSignalSpy longSpy(&watchdog, &EcgSilenceWatchdog::sigReadDataTimeout);
    watchdog.start();
    tick(&watchdog, 25);
    watchdog.start();
    QCOMPARE(watchdog.silentTicks(), 25);
    tick(&watchdog, 6);
    QCOMPARE(longSpy.count(), 1);

    watchdog.start();
    tick(&watchdog, 10);
    watchdog.stop();
    QCOMPARE(watchdog.silentTicks(), 0);
    QVERIFY(!watchdog.isWatching());
}

VELTRIN_TEST_GUILESS_MAIN(TstEcgSilenceWatchdog)
#include "tst_ecgsilencewatchdog.moc"
