// An event-loop probe for a running program, loaded with LD_PRELOAD and
// written apart from the program's code:
//
//   HOLDPROBE_OUT=holds.txt LD_PRELOAD=build/tools/libveltrin_holdprobe.so build/bin/Veltrin
//
// Once the program's QCoreApplication exists, a 1 ms timer on its main
// thread notes every gap between two ticks of HOLDPROBE_MS (20 by default)
// or more: when it ended (seconds since the probe started), how long it was,
// and how much processor time the main thread used within it (the program
// working, as against waiting for a core). Beside it a plain thread sleeps
// 1 ms at a time and notes how late it woke, the machine's own floor
// ("floor" lines). Lines go to HOLDPROBE_OUT (standard error without it) as
// they happen; "mark <text>" lines can be added by writing to the FIFO
// named by HOLDPROBE_MARKS, so that a driving script can label its steps.

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Set by load(), which may run before or after this file's dynamic
// initialisation: nothing here needs one.
std::FILE *out = nullptr;
std::mutex outLock;
std::chrono::steady_clock::time_point started;
double thresholdMs = 20;

double nowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

template<class... Values>
void note(const char *format, Values... values)
{
    std::lock_guard<std::mutex> lock(outLock);
    std::FILE *to = out ? out : stderr;
    std::fprintf(to, format, values...);
    std::fflush(to);
}

double threadCpuMs()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

void startTimer()
{
    auto *timer = new QTimer;
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(1);
    auto last = std::make_shared<double>(nowMs());
    auto lastCpu = std::make_shared<double>(threadCpuMs());
    QObject::connect(timer, &QTimer::timeout, [last, lastCpu] {
        const double now = nowMs();
        const double cpu = threadCpuMs();
        if (now - *last >= thresholdMs)
            note("hold at %.3f s: %.1f ms, main thread running %.1f ms\n", now / 1e3, now - *last, cpu - *lastCpu);
        *last = now;
        *lastCpu = cpu;
    });
    timer->start();
}

void floorLoop()
{
    for (;;) {
        const double before = nowMs();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const double late = nowMs() - before - 1;
        if (late >= thresholdMs)
            note("floor at %.3f s: a 1 ms sleep woke %.1f ms late\n", before / 1e3, late);
    }
}

void markLoop(const char *fifo)
{
    for (;;) {
        std::FILE *in = std::fopen(fifo, "r");
        if (!in)
            return;
        char line[256];
        while (std::fgets(line, sizeof line, in)) {
            note("mark at %.3f s: %s", nowMs() / 1e3, line);
        }
        std::fclose(in);
    }
}

void waitForApplication()
{
    // The application object is made by the program's main(); its event
    // loop runs the queued start.
    while (!QCoreApplication::instance())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    QMetaObject::invokeMethod(QCoreApplication::instance(), startTimer, Qt::QueuedConnection);
}

__attribute__((constructor)) void load()
{
    started = std::chrono::steady_clock::now();
    if (const char *file = std::getenv("HOLDPROBE_OUT")) {
        if (std::FILE *f = std::fopen(file, "a"))
            out = f;
    }
    if (const char *ms = std::getenv("HOLDPROBE_MS"))
        thresholdMs = std::atof(ms);
    std::thread(waitForApplication).detach();
    std::thread(floorLoop).detach();
    if (const char *fifo = std::getenv("HOLDPROBE_MARKS"))
        std::thread([path = std::string(fifo)] { markLoop(path.c_str()); }).detach();
}

} // namespace
