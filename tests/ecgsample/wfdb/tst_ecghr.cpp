/*
 * Feeds EcgHR one sample per process() call through a beat source that hands out intervals the
 * test queued, then checks getHeartRate() and rrList(). With init(1000, 12) the rows show the rate
 * as 60000 over the mean of twelve intervals with the lowest and highest left out, truncated and
 * capped at 65535, plus a separate rule for long last intervals. Other slots check when the first
 * value appears, the reset after a long beat-free stretch, clearing, and init().
 */
#include "ecghr.h"

#include <QtTest>
#include "veltrintest.h"

// EcgHR over a beat source of the test's own: each fed interval is one beat
// on one sample, a 0 in the stream is a sample without a beat.
class TstEcgHR : public QObject
{
    Q_OBJECT

private slots:
    void rate_data();
    void rate();
    void twelfthBeatGivesTheFirstValue();
    void resetAfter5001BeatFreeSamples();
    void clearKeepsTheIntervals();
    void initRefusesFewerThanFour();
};

namespace {

struct Fed
{
    QVector<int> pending;
    EcgHR hr;
    Fed()
    {
        // Takes the oldest queued value. An empty queue or a negative value means no beat on this
        // sample. Any other value, 0 included, is reported as a beat with that interval.
        hr.setBeatSource([this](int, int *rr) {
            if (pending.isEmpty())
                return false;
            const int v = pending.takeFirst();
            if (v < 0)
                return false;
            *rr = v;
            return true;
        });
    }
    // Queues each interval and processes one sample right after it, so each value is one beat on
    // its own sample.
    void beats(const QVector<int> &rr)
    {
        for (int v : rr) {
            pending << v;
            hr.process(0);
        }
    }
    // Processes samples with an empty queue, so the source reports no beat on any of them.
    void silence(int samples)
    {
        for (int i = 0; i < samples; ++i)
            hr.process(0);
    }
};

QVector<int> times(int n, int v)
{
    return QVector<int>(n, v);
}

} // namespace

void TstEcgHR::rate_data()
{
    QTest::addColumn<QVector<int>>("rr");
    QTest::addColumn<int>("rate");

    QTest::newRow("12 x 1000") << times(12, 1000) << 60;
    // The 500 is the lowest interval and is trimmed, so only 1000s are left in the mean.
    QTest::newRow("a 13th of 500 is trimmed away") << times(12, 1000) + QVector<int>{500} << 60;
    QTest::newRow("long-RR rule: 1000 1300 1300 1300 -> 49")
        << times(8, 1000) + QVector<int>{1000, 1300, 1300, 1300} << 49;
    // 1000 and 1300 are dropped: (8 x 1000 + 1200 + 1300) / 10 = 1050, and 60000 / 1050 = 57.1,
    // giving 57. A third-last interval of 1200 does not trigger the long-RR rule of the row above.
    QTest::newRow("third-last exactly 1200: trimmed mean")
        << times(9, 1000) + QVector<int>{1200, 1300, 1300} << 57;
    QTest::newRow("trimmed mean 857.1 -> 70")
        << QVector<int>{800, 900, 858} + times(9, 857) << 70;
    // (846 + 9 x 845) / 10 = 845.1 gives 70.998, which truncates to 70.
    QTest::newRow("trimmed mean 845.1 -> 70, not 71")
        << QVector<int>{800, 900, 846} + times(9, 845) << 70;
    QTest::newRow("first interval 0 is the dropped minimum") << QVector<int>{0} + times(11, 1000) << 60;
    QTest::newRow("all zero: 0, no division") << times(12, 0) << 0;
    QTest::newRow("12 x 1: 60000 fits") << times(12, 1) << 60000;
    // One 0 and one 1 are dropped: (0 + 9 x 1) / 10 = 0.9, and 60000 / 0.9 = 66666, which is above
    // 65535, so the result saturates.
    QTest::newRow("trimmed mean 0.9: beyond 16 bits, saturates")
        << QVector<int>{0, 0} + times(10, 1) << 65535;
}

void TstEcgHR::rate()
{
    QFETCH(QVector<int>, rr);
    QFETCH(int, rate);
    Fed f;
    f.hr.init(1000, 12);
    f.beats(rr);
    QCOMPARE(int(f.hr.getHeartRate()), rate);
    // The list holds one fewer than the configured count of twelve, whether twelve or thirteen
    // beats were fed.
    QCOMPARE(f.hr.rrList().size(), 11);
}

void TstEcgHR::twelfthBeatGivesTheFirstValue()
{
    Fed f;
    f.beats(times(11, 1000));
    // Eleven beats are not enough, so the rate stays 0.
    QCOMPARE(int(f.hr.getHeartRate()), 0);
    f.beats({1000});
    QCOMPARE(int(f.hr.getHeartRate()), 60);
}

void TstEcgHR::resetAfter5001BeatFreeSamples()
{
    Fed f;
    f.beats(times(12, 1000));
    f.silence(5001);
    QCOMPARE(int(f.hr.getHeartRate()), 60);   // the rule looks before the next sample
    QCOMPARE(f.hr.rrList().size(), 11);
    f.beats({750});                           // a beat on that very sample counts
    QCOMPARE(int(f.hr.getHeartRate()), 0);
    QCOMPARE(f.hr.rrList(), QVector<int>{750});
    f.beats(times(10, 750));
    QCOMPARE(int(f.hr.getHeartRate()), 0);    // eleven beats after the reset
    f.beats({750});
    // 60000 / 750 = 80, on the twelfth beat after the reset.
    QCOMPARE(int(f.hr.getHeartRate()), 80);

    Fed g;
    g.beats(times(12, 1000));
    g.silence(5000);
    g.beats({1000});                          // 5000 without a beat is not yet a gap
    QCOMPARE(int(g.hr.getHeartRate()), 60);
    QCOMPARE(g.hr.rrList().size(), 11);
}

void TstEcgHR::clearKeepsTheIntervals()
{
    Fed f;
    f.beats(times(12, 1000));
    // Only the rate is zeroed; the kept intervals let the very next beat give 60 again.
    f.hr.clearHeartRate();
    QCOMPARE(int(f.hr.getHeartRate()), 0);
    f.beats({1000});
    QCOMPARE(int(f.hr.getHeartRate()), 60);
}

void TstEcgHR::initRefusesFewerThanFour()
{
    Fed f;
    f.hr.init(500, 3);
    // The count of 3 is refused and 12 stays, but the sample rate of 500 is still taken.
    QCOMPARE(f.hr.rrCount(), 12);
    QCOMPARE(f.hr.sampleRate(), 500);
    f.hr.init(1000, 4);
    f.beats(times(4, 1000));
    QCOMPARE(int(f.hr.getHeartRate()), 60);
    // A count of four is accepted: four beats give a value, and the list holds three.
    QCOMPARE(f.hr.rrList().size(), 3);
}

VELTRIN_TEST_APPLESS_MAIN(TstEcgHR)
#include "tst_ecghr.moc"
