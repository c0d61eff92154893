// The analysis entries: result record layout, de-interleaving of 12- and
// 6-lead frames, input windows, the null-record check and the lock.
#include <QtTest>

#include "anasystest.h"
#include "anasys_lock.h"

#include <atomic>
#include <cstddef>
#include <sys/wait.h>
#include <unistd.h>

using namespace anatest;

namespace {

// Waits until n threads are blocked on the analysis lock (at most 5 s): from
// then on the other thread has certainly tried to take it.
bool waitForLockWaiters(int n)
{
    QDeadlineTimer deadline(5000);
    while (anasys_lock_waiters() < n) {
        if (deadline.hasExpired())
            return false;
        QThread::yieldCurrentThread();
    }
    return true;
}

} // namespace

class TstAnalysisEntries : public QObject
{
    Q_OBJECT

private slots:
    void resultRecordLayout();
    void deinterleave12();
    void shortInput12();
    void sixLeadWindow_data();
    void sixLeadWindow();
    void nullRecordStops();
    void lockExcludesOtherThreads();
    void entriesTakeTheLock_data();
    void entriesTakeTheLock();
};

void TstAnalysisEntries::resultRecordLayout()
{
    QCOMPARE(sizeof(ecg_dia_t), size_t(3652));
    QCOMPARE(offsetof(ecg_dia_t, rv5), size_t(36));
    QCOMPARE(offsetof(ecg_dia_t, codes), size_t(44));
    QCOMPARE(offsetof(ecg_dia_t, statements), size_t(1244));
    QCOMPARE(offsetof(ecg_dia_t, r_count), size_t(2444));
    QCOMPARE(offsetof(ecg_dia_t, rr), size_t(2448));
    QCOMPARE(offsetof(ecg_dia_t, r_peak_table), size_t(2450));
}

// A value that tells lead and sample apart: 1000 x lead + sample mod 997.
static qint16 marker(int lead, int sample)
{
    return qint16((lead + 1) * 1000 + sample % 997 - 16000);
}

void TstAnalysisEntries::deinterleave12()
{
    // 10.5 s of frames: only the first 10,000 are read, and the status word
    // (13th value) reaches no lead.
    const int n = 10500;
    QVector<qint16> f(n * 13);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < 12; ++j)
            f[i * 13 + j] = marker(j, i);
        f[i * 13 + 12] = 0x7FFF;
    }
    ecg_dia_t dia;
    QCOMPARE(zel_ecg_analysis_data(f.constData(), f.size(), &dia), 0);
    for (int j = 0; j < 12; ++j)
        for (int i = 0; i < ECG_ANA_SAMPLES; ++i)
            if (g_ana.lead_signal[j][i] != marker(j, i))
                QFAIL(qPrintable(QStringLiteral("lead %1 sample %2").arg(j).arg(i)));
    QCOMPARE(dia.seconds, n * 13 / 13000);
}

void TstAnalysisEntries::shortInput12()
{
    // Fewer values than 10,000 frames: the entry reads only what the caller
    // has (the tail of a heap block, so a read past it would be caught by a
    // memory checker) and the rest of every lead is zero.
    const int n = 4000;
    qint16 *f = static_cast<qint16 *>(malloc(sizeof(qint16) * n * 13));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < 13; ++j)
            f[i * 13 + j] = j < 12 ? marker(j, i) : 0;
    ecg_dia_t dia;
    zel_ecg_analysis_data(f, n * 13, &dia);
    free(f);
    for (int j = 0; j < 12; ++j) {
        QCOMPARE(g_ana.lead_signal[j][n - 1], int(marker(j, n - 1)));
        for (int i = n; i < ECG_ANA_SAMPLES; ++i)
            QCOMPARE(g_ana.lead_signal[j][i], 0);
    }
    QCOMPARE(dia.seconds, 4);
}

void TstAnalysisEntries::sixLeadWindow_data()
{
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("firstFrame");   // input frame that lands at sample 0
    QTest::addColumn<int>("samples");      // samples filled per lead

    QTest::newRow("exactly 10 s") << 70000 << 0 << 10000;
    QTest::newRow("10.7 s: first 70,000 words") << 75000 << 0 << 10000;
    QTest::newRow("12 s: words 14,000 to 83,999") << 84000 << 2000 << 10000;
    QTest::newRow("5 s: used whole") << 35000 << 0 << 5000;
}

void TstAnalysisEntries::sixLeadWindow()
{
    QFETCH(int, words);
    QFETCH(int, firstFrame);
    QFETCH(int, samples);
    QVector<qint16> f(words);
    for (int w = 0; w < words; ++w)
        f[w] = marker(w % 7, w / 7);

    // Leave something in the rows the 6-lead entry does not fill.
    const QVector<qint16> full = frames12(QVector<QVector<qint16>>(12, QVector<qint16>(ECG_ANA_SAMPLES, 5)));
    ecg_dia_t dia;
    zel_ecg_analysis_data(full.constData(), full.size(), &dia);

    QCOMPARE(zel_ecg_analysis_data_6_lead(f.constData(), words, &dia), 0);
    // Rows 0-5 get the limb leads, row 6 (V1) the status word, 7-11 nothing.
    for (int j = 0; j < 12; ++j) {
        for (int i = 0; i < ECG_ANA_SAMPLES; ++i) {
            const int want = (j < 7 && i < samples) ? marker(j, firstFrame + i) : 0;
            if (g_ana.lead_signal[j][i] != want)
                QFAIL(qPrintable(QStringLiteral("lead %1 sample %2: %3, want %4")
                                     .arg(j).arg(i).arg(g_ana.lead_signal[j][i]).arg(want)));
        }
    }
    QCOMPARE(dia.seconds, words / 7000);
    QCOMPARE(dia.rv5, 0.f);
    QCOMPARE(dia.sv1, 0.f);
}

void TstAnalysisEntries::nullRecordStops()
{
    // A null result record is a programming error: the process stops with
    // an assertion naming "dia", in release builds too.
    int pipeFd[2];
    QVERIFY(pipe(pipeFd) == 0);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFd[1], 2);
        const qint16 f[13] = {};
        zel_ecg_analysis_data(f, 13, nullptr);
        _exit(0);
    }
    close(pipeFd[1]);
    QByteArray err;
    char buf[256];
    ssize_t got;
    while ((got = read(pipeFd[0], buf, sizeof(buf))) > 0)
        err.append(buf, int(got));
    close(pipeFd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGABRT);
    QVERIFY2(err.contains("`dia'") && err.contains("ecg_anasys"), err.constData());
}

void TstAnalysisEntries::lockExcludesOtherThreads()
{
    std::atomic<bool> entered(false);
    anasys_lock();
    anasys_lock();   // nests on the same thread
    QThread *other = QThread::create([&entered] {
        AnasysLocker locker;
        entered = true;
    });
    other->start();
    QVERIFY(waitForLockWaiters(1));
    QVERIFY(!entered);
    anasys_unlock();
    QCOMPARE(anasys_lock_waiters(), 1);
    QVERIFY(!entered);   // still held once
    anasys_unlock();
    QVERIFY(other->wait(5000));
    QVERIFY(entered);
    delete other;
}

void TstAnalysisEntries::entriesTakeTheLock_data()
{
    QTest::addColumn<int>("entry");
    QTest::newRow("zel_ecg_analysis_data") << 0;
    QTest::newRow("zel_ecg_analysis_data_6_lead") << 1;
    QTest::newRow("get_rwave_position") << 2;
    QTest::newRow("zel_ecg_realtime_hr") << 3;
    QTest::newRow("zel_ecg_realtime_hr_restart") << 4;
}

void TstAnalysisEntries::entriesTakeTheLock()
{
    // A caller on another thread that does not take the lock itself still
    // waits while this thread holds it.
    QFETCH(int, entry);
    static const QVector<qint16> f = frames12({});
    static const QVector<qint16> lead = spikes(5000, { 1000, 2000, 3000 });
    std::atomic<bool> done(false);
    anasys_lock();
    QThread *other = QThread::create([&done, entry] {
        ecg_dia_t dia;
        int *pos = nullptr, count = 0, mean = 0, beat = 0;
        switch (entry) {
        case 0: zel_ecg_analysis_data(f.constData(), f.size(), &dia); break;
        case 1: zel_ecg_analysis_data_6_lead(f.constData(), 70000, &dia); break;
        case 2:
            get_rwave_position(lead.constData(), lead.size(), &pos, nullptr, &count, &mean);
            free(pos);
            break;
        case 3: zel_ecg_realtime_hr(0, &beat); break;
        default: zel_ecg_realtime_hr_restart(); break;
        }
        done = true;
    });
    other->start();
    QVERIFY(waitForLockWaiters(1));
    QVERIFY(!done);
    anasys_unlock();
    QVERIFY(other->wait(5000));
    QVERIFY(done);
    delete other;
}

QObject *newTestAnalysisEntries() { return new TstAnalysisEntries; }

#include "tst_analysisentries.moc"
