// UxWorkerPriority: a worker lowers itself and nothing else.
#include <QtTest>
#include "veltrintest.h"

#include "uxworkerpriority.h"

#include <QThread>

#include <thread>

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

// A job the user waits for is lowered, but less than background work, so
// that it keeps most of a core beside a busy window; a thread already at
// the background priority is not raised by it.
void TstUxWorkerPriority::userJobsYieldLessThanBackgroundWork()
{
    const int before = UxWorkerPriority::currentThreadNice();
    int userJob = -100, background = -100, backgroundThenUserJob = -100;
    bool lowered = false;
    std::thread job([&] {
        lowered = UxWorkerPriority::lowerCurrentThread(UxWorkerPriority::Work::UserJob);
        userJob = UxWorkerPriority::currentThreadNice();
    });
    job.join();
    std::thread worker([&] {
        UxWorkerPriority::lowerCurrentThread(UxWorkerPriority::Work::Background);
        background = UxWorkerPriority::currentThreadNice();
        UxWorkerPriority::lowerCurrentThread(UxWorkerPriority::Work::UserJob);
        backgroundThenUserJob = UxWorkerPriority::currentThreadNice();
    });
    worker.join();
    if (before > 0)
        QSKIP("the test runs lowered already");
    QVERIFY(lowered);
    QVERIFY2(userJob > before && userJob < background,
             qPrintable(QStringLiteral("%1 < %2 < %3").arg(before).arg(userJob).arg(background)));
    QCOMPARE(backgroundThenUserJob, background);
    QCOMPARE(UxWorkerPriority::currentThreadNice(), before);
}

VELTRIN_TEST_GUILESS_MAIN(TstUxWorkerPriority)
#include "tst_uxworkerpriority.moc"
