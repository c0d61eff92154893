// UxWorkerPriority: a worker lowers itself and nothing else.
#include <QtTest>
#include "veltrintest.h"

#include "uxworkerpriority.h"

#include <QThread>

#include <thread>

#include <sched.h>

class TstUxWorkerPriority : public QObject
{
    Q_OBJECT

private slots:
    void lowersOnlyTheCallingThread();
    void userJobsYieldLessThanBackgroundWork();
};

// The window's thread keeps its priority while a worker drops to the
// background one; a second call changes nothing, and a thread the worker
// had not started is not touched.
void TstUxWorkerPriority::lowersOnlyTheCallingThread()
{
    const int before = UxWorkerPriority::currentThreadNice();
    int inWorker = -100;
    int again = -100;
    bool lowered = false;
    std::thread worker([&] {
        lowered = UxWorkerPriority::lowerCurrentThread();
        inWorker = UxWorkerPriority::currentThreadNice();
        UxWorkerPriority::lowerCurrentThread();
        again = UxWorkerPriority::currentThreadNice();
    });
    worker.join();
    QVERIFY(lowered);
    if (before >= 10)
        QSKIP("the test runs at the background priority already");
    QVERIFY2(inWorker > before, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(inWorker)));
    QCOMPARE(again, inWorker);
    QCOMPARE(UxWorkerPriority::currentThreadNice(), before);

    int fresh = -100;
    QThread *other = QThread::create([&] { fresh = UxWorkerPriority::currentThreadNice(); });
    other->start();
    QVERIFY(other->wait(5000));
    delete other;
    QCOMPARE(fresh, before);
}

// A job the user waits for keeps the normal priority (weight and policy),
// so that it does not crawl beside a busy window; background work drops its
// weight. Neither touches the thread that started them.
void TstUxWorkerPriority::userJobsYieldLessThanBackgroundWork()
{
    const int before = UxWorkerPriority::currentThreadNice();
    const int policyBefore = sched_getscheduler(0);
    int userJobNice = -100, userJobPolicy = -1, backgroundNice = -100, backgroundPolicy = -1;
    bool lowered = false;
    std::thread job([&] {
        lowered = UxWorkerPriority::lowerCurrentThread(UxWorkerPriority::Work::UserJob);
        userJobNice = UxWorkerPriority::currentThreadNice();
        userJobPolicy = sched_getscheduler(0);
    });
    job.join();
    std::thread worker([&] {
        UxWorkerPriority::lowerCurrentThread(UxWorkerPriority::Work::Background);
        backgroundNice = UxWorkerPriority::currentThreadNice();
        backgroundPolicy = sched_getscheduler(0);
    });
    worker.join();
    QVERIFY(lowered);
    QCOMPARE(userJobPolicy, policyBefore);
    if (before >= 10)
        QSKIP("the test runs at the background priority already");
    QCOMPARE(userJobNice, before);
    QCOMPARE(backgroundPolicy, policyBefore);
    QVERIFY2(backgroundNice > userJobNice, qPrintable(QStringLiteral("%1 > %2").arg(backgroundNice).arg(userJobNice)));
    QCOMPARE(sched_getscheduler(0), policyBefore);
    QCOMPARE(UxWorkerPriority::currentThreadNice(), before);
}

VELTRIN_TEST_GUILESS_MAIN(TstUxWorkerPriority)
#include "tst_uxworkerpriority.moc"
