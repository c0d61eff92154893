// The workstation in a clinic's day: quick ECGs recorded from a simulated
// Zel DAQ card in real time (a looped PTB excerpt), each exported at once to
// four formats (PDF, PNG, HL7 aECG, DICOM), and while those exports run the
// report page opened on a large report database and searched by name three
// times. For each round the longest event-loop hold (HoldProbe) of the
// recording (start to saved record) and of the report page with its searches
// (to the end of the exports), the GUI thread's own processor time within
// its longest gap (work on it, as against waiting for a core), and the
// events that held the loop longest (receiver and event type, each delivery
// over a threshold). Run it on two cores
// (taskset -c 2,3).
//
//   bench_corvaneholds [rounds] [report database to copy (ecgmgr.db)] [ms]
//
// ms: the shortest delivery listed (30 ms by default); below 30 each
// phase's longest gap is printed too, with how long the GUI thread ran,
// waited on a run queue and lost to the host within it, and the deliveries
// (1 ms or more) within it. Compare rare long holds with bench_idleholds on
// the same cores: a virtual machine's stalls show there too.
//
// Without a database the page reads one of 20,000 reports made here; the
// kept database of bench_ecgmgrholds gives a million.
#include "corvane.h"
#include "devicesimulator.h"
#include "ecgdatacollect.h"
#include "ecgdevicedriver.h"
#include "ecgexport.h"
#include "ecgfilelist.h"
#include "ecgmgr.h"
#include "ecgsample.h"
#include "ecgstdsample.h"
#include "ecgtoolbar.h"
#include "usermgrtestenv.h"
#include "uxhintwindow.h"
#include "uxlog4qt.h"
#include "uxmessagebox.h"

#include "../ecgmgr/reportdatabase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QToolButton>

#include "benchstats.h"
#include "holdprobe.h"
#include "uxheap.h"
#include "timedapplication.h"
#include "widgettest.h"

#include <cstdio>
#include <ctime>
#include <sched.h>
#include <unistd.h>
#include <functional>
#include <vector>

namespace {

qint64 threadCpuNs()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// The GUI thread's time waiting on a run queue (runnable, not running), ns,
// from the kernel's scheduler statistics.
qint64 threadQueuedNs()
{
    static QFile file(QStringLiteral("/proc/thread-self/schedstat"));
    if (!file.isOpen() && !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return 0;
    file.seek(0);
    const QList<QByteArray> fields = file.readAll().simplified().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() : 0;
}

// The time the host took from the virtual processors this program may run
// on (steal time), ns, in the kernel's 10 ms ticks.
qint64 stolenNs()
{
    static QFile file(QStringLiteral("/proc/stat"));
    static const QSet<int> allowed = [] {
        QSet<int> cpus;
        cpu_set_t set;
        CPU_ZERO(&set);
        if (sched_getaffinity(0, sizeof set, &set) == 0) {
            for (int c = 0; c < CPU_SETSIZE; ++c) {
                if (CPU_ISSET(c, &set))
                    cpus.insert(c);
            }
        }
        return cpus;
    }();
    if (!file.isOpen() && !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return 0;
    file.seek(0);
    qint64 ticks = 0;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (!line.startsWith("cpu") || line.size() < 4 || line.at(3) == ' ')
            continue;
        const QList<QByteArray> fields = line.simplified().split(' ');
        bool ok = false;
        const int cpu = fields.at(0).mid(3).toInt(&ok);
        if (ok && allowed.contains(cpu) && fields.size() > 8)
            ticks += fields.at(8).toLongLong();
    }
    return ticks * (1000000000 / sysconf(_SC_CLK_TCK));
}

// Beside the hold probe, during the longest gap between two ticks: the GUI
// thread's own processor time (work on it), its time on a run queue
// (runnable, waiting for a core) and the steal time of the processors it may
// run on (the host running something else on them). What is left it spent
// blocked or waiting outside the scheduler's view.
class GapCpu
{
public:
    // breakdown: also the run-queue and steal times (two files read a tick,
    // so only when they are printed).
    GapCpu(const QElapsedTimer &clock, bool breakdown) : m_clock(clock), m_breakdown(breakdown)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            const qint64 cpu = threadCpuNs();
            const qint64 queued = m_breakdown ? threadQueuedNs() : 0;
            const qint64 stolen = m_breakdown ? stolenNs() : 0;
            if (now - m_last > m_longest) {
                m_longest = now - m_last;
                m_longestCpu = cpu - m_lastCpu;
                m_longestQueued = queued - m_lastQueued;
                m_longestStolen = stolen - m_lastStolen;
                m_gapStart = m_last;
            }
            m_last = now;
            m_lastCpu = cpu;
            m_lastQueued = queued;
            m_lastStolen = stolen;
        });
    }
    void start()
    {
        m_last = m_clock.nsecsElapsed();
        m_lastCpu = threadCpuNs();
        m_lastQueued = m_breakdown ? threadQueuedNs() : 0;
        m_lastStolen = m_breakdown ? stolenNs() : 0;
        m_longest = 0;
        m_longestCpu = 0;
        m_longestQueued = 0;
        m_longestStolen = 0;
        m_timer.start();
    }
    // The GUI thread's processor time in the longest gap, ms.
    double stop()
    {
        m_timer.stop();
        return m_longestCpu / 1e6;
    }
    double gapCpuMs() const { return m_longestCpu / 1e6; }
    double gapQueuedMs() const { return m_longestQueued / 1e6; }
    double gapStolenMs() const { return m_longestStolen / 1e6; }
    // The longest gap, on the clock.
    qint64 gapStart() const { return m_gapStart; }
    qint64 gapEnd() const { return m_gapStart + m_longest; }

private:
    QTimer m_timer;
    const QElapsedTimer &m_clock;
    const bool m_breakdown;
    qint64 m_gapStart = 0;
    qint64 m_last = 0;
    qint64 m_lastCpu = 0;
    qint64 m_lastQueued = 0;
    qint64 m_lastStolen = 0;
    qint64 m_longest = 0;
    qint64 m_longestCpu = 0;
    qint64 m_longestQueued = 0;
    qint64 m_longestStolen = 0;
};

bool spinUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        runEventLoopFor(5);
    }
    return true;
}

// With a listing threshold below 30 ms: the deliveries that overlap the
// longest gap of a phase, with their share of it.
void printGap(const char *phase, double hold, const GapCpu &gap, const TimedApplication &app)
{
    std::fprintf(stderr,
                 "%s: hold %.1f ms, longest gap %.1f ms (GUI thread running %.1f ms, runnable %.1f ms; "
                 "steal on its processors %.0f ms):\n",
                 phase, hold, (gap.gapEnd() - gap.gapStart()) / 1e6, gap.gapCpuMs(), gap.gapQueuedMs(),
                 gap.gapStolenMs());
    for (const TimedApplication::Delivery &d : app.deliveries) {
        if (d.end <= gap.gapStart() || d.start >= gap.gapEnd())
            continue;
        std::fprintf(stderr, "    at %+6.1f ms  %5.1f ms  %s\n", (d.start - gap.gapStart()) / 1e6,
                     (d.end - d.start) / 1e6, d.name.constData());
    }
}

int fail(const char *what)
{
    std::fprintf(stderr, "bench_corvaneholds: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    UxHeap::keepLargeBlocks(); // as the program: its heap, warmed while its login window waits
    TimedApplication app(argc, argv);
    UxHeap::warmUp();
    app.clock.start();
    showOnlyCriticalMessages();
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    const QString database = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (argc > 3)
        app.threshold = atof(argv[3]);

    UserMgrTestEnv env;
    QDir().mkpath(env.filePath(QStringLiteral("data")));
    QFile::copy(QStringLiteral(VELTRIN_BIN_DIR "/data/casedict.db"), env.filePath(QStringLiteral("data/casedict.db")));
    UxLog4Qt::instance()->init(QStringLiteral(VELTRIN_BIN_DIR "/logconfig/log4qt.conf"));
    UxLog4Qt::instance()->reopen();
    UxHintWindow::instance()->setTestMode(true);
    EcgStdSample::setStorageQuery([](const QString &, qint64 *available, qint64 *total) {
        *available = 50;
        *total = 100;
        return true;
    });

    EcgSourceSignal source;
    if (!source.load(QStringLiteral(VELTRIN_TEST_DATA_DIR "/ptbdb/s0010_re.hea"), EcgSourceSignal::standardLeads()))
        return fail("recording not loaded");
    SimulatorOptions options;
    options.passes = 0; // real time, looping
    DeviceSimulator device(DeviceSimulator::ZelDaqDevice, &source, options);
    if (!device.start())
        return fail("simulator not started");

    const QString records = env.filePath(QStringLiteral("records"));
    QDir().mkpath(records);
    if (!database.isEmpty()) {
        if (!QFile::copy(database, records + QStringLiteral("/ecgmgr.db")))
            return fail("database not copied");
    }
    const QJsonArray names{ QJsonObject{ { "Mode", 1 }, { "Delimit", "_" } },
                            QJsonObject{ { "Mode", 2 }, { "Delimit", "" } } };
    const QJsonObject root{
        { "CorvaneSettingSample",
          QJsonObject{ { "ReportSetting", QJsonObject{ { "SavePath", records } } },
                       { "SampleSetting", QJsonObject{ { "DeviceType", 4 },
                                                       { "SerialPort", device.portPath() },
                                                       { "SerialPortConf", "921600,8,1,None,None" } } } } },
        { "CorvaneSettingExport",
          QJsonObject{ { "BaseExport", QJsonObject{ { "ExportMode", 1 }, { "NameMode", names } } },
                       { "StdEcgExport", QJsonObject{ { "ExportPath", env.filePath(QStringLiteral("export")) },
                                                      { "Format", 0x001 | 0x002 | 0x010 | 0x020 } } } } },
    };
    {
        QFile file(env.filePath(QStringLiteral("config/corvane.json")));
        if (!file.open(QIODevice::WriteOnly))
            return fail("settings not written");
        file.write(QJsonDocument(root).toJson());
    }

    QPointer<Corvane> w = new Corvane;
    w->resize(1280, 800);
    w->show();
    if (!spinUntil([&] { return w->isEnabled(); }, 10000))
        return fail("the main window stays disabled");
    w->startPage();
    if (database.isEmpty()) {
        // The report database is open once the main window is.
        if (!fillReports(20000))
            return fail("reports not made");
    }

    auto tool = [&](const char *name) {
        return w->toolBar()->findChild<QToolButton *>(QLatin1String(name));
    };
    auto streaming = [&] {
        EcgDataCollect *collect = EcgDataCollect::instance();
        return w->samplePage() && w->samplePage()->stdSample() && collect->driver(collect->kind())
               && collect->driver(collect->kind())->isOpened() && device.isStreaming();
    };
    const QStringList searches = { QStringLiteral("张王"), QStringLiteral("李明"), QStringLiteral("赵华") };
    std::vector<double> recordHold, reportHold, roundHold, recordCpu, reportCpu, openClick, startClick;
    for (int r = 0; r < rounds; ++r) {
        if (!spinUntil(streaming, 60000))
            return fail("the device does not stream");
        runEventLoopFor(1500); // the sweep runs
        app.recording = true; // every round counts, the first after the start included
        HoldProbe probe;
        GapCpu gapCpu(app.clock, app.threshold < 30);
        probe.start();
        gapCpu.start();
        EcgSample *page = w->samplePage();
        QElapsedTimer starting;
        starting.start();
        page->stdSample()->findChild<QAbstractButton *>(QStringLiteral("ptbtn_sample"))->click();
        const double startMs = starting.nsecsElapsed() / 1e6;
        if (!spinUntil([&] { return w->samplePage() != page; }, 60000))
            return fail("the record was not saved");
        const double recording = probe.stop();
        const double recordingCpu = gapCpu.stop();
        if (app.threshold < 30)
            printGap("recording", recording, gapCpu, app);

        probe.start();
        gapCpu.start();
        QElapsedTimer opening;
        opening.start();
        tool("ptbtn_ecgmgr")->click();
        const double openMs = opening.nsecsElapsed() / 1e6;
        EcgMgr *mgr = w->reportPage();
        if (!mgr)
            return fail("no report page");
        EcgFileList *list = mgr->fileList();
        QLineEdit *search = mgr->findChild<QLineEdit *>(QStringLiteral("pledit_search"));
        for (const QString &name : searches) {
            // A search while the list reads is refused: each follows the last.
            if (!spinUntil([&] { return !list->isProcessRunning(); }, 30000))
                return fail("the list stays busy");
            bool finished = false;
            const auto done = QObject::connect(list, &EcgFileList::sigEcgRecordProcessFinished,
                                               [&finished] { finished = true; });
            search->setText(name);
            emit search->returnPressed();
            spinUntil([&] { return finished; }, 30000);
            QObject::disconnect(done);
        }
        if (!spinUntil(
                [] {
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    return topLevelWindows<EcgExport>().isEmpty();
                },
                120000))
            return fail("the exports do not end");
        runEventLoopFor(300);
        const double report = probe.stop();
        const double reportGapCpu = gapCpu.stop();
        if (app.threshold < 30)
            printGap("report page", report, gapCpu, app);
        app.recording = false;
        recordHold.push_back(recording);
        reportHold.push_back(report);
        recordCpu.push_back(recordingCpu);
        reportCpu.push_back(reportGapCpu);
        openClick.push_back(openMs);
        startClick.push_back(startMs);
        roundHold.push_back(qMax(recording, report));
        search->clear();
        emit search->returnPressed();
        runEventLoopFor(300);
        tool("ptbtn_emergency")->click();
    }
    std::fprintf(stderr, "%s report database; %d files exported\n",
                 database.isEmpty() ? "20,000-report" : "copied",
                 int(QDir(env.filePath(QStringLiteral("export"))).entryList(QDir::Files).size()));
    reportMs("recording: longest hold", recordHold);
    reportMs("report page, 3 searches, exports: longest hold", reportHold);
    reportMs("round: longest hold", roundHold);
    reportMs("recording: GUI thread running in its longest gap", recordCpu);
    reportMs("report page: GUI thread running in its longest gap", reportCpu);
    reportMs("recording: the click that starts it", startClick);
    reportMs("report page: the click that opens it", openClick);
    for (auto it = app.longest.cbegin(); it != app.longest.cend(); ++it)
        std::fprintf(stderr, "  held %.1f ms: %s\n", it.value(), it.key().constData());
    UxHintWindow::instance()->setTestAnswer(UxMessageBox::Cancel);
    delete w;
    EcgDataCollect::instance()->release();
    return 0;
}
