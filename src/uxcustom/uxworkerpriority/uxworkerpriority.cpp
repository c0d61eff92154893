#include "uxworkerpriority.h"

#include <cerrno>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Ten steps below normal: about a tenth of a normal thread's share when both
// want the same core, and the window's thread runs first when it wakes.
constexpr int backgroundNice = 10;

id_t currentThreadId()
{
    return id_t(syscall(SYS_gettid));
}

} // namespace

namespace UxWorkerPriority {

// Linux keeps a nice value and a scheduling policy per thread: PRIO_PROCESS
// and sched_setscheduler with a thread id set that thread only.
//
// A user's job keeps the normal weight: any nice value above 0 made a print
// on one core beside a busy window thread take four to five times as long
// (the scheduler, picking by virtual deadline, let the lighter thread wait
// out the window thread's slices). As a batch thread it still never
// preempts the window's thread when it wakes, while the window's thread
// preempts it.
bool lowerCurrentThread(Work work)
{
    const id_t tid = currentThreadId();
    if (work == Work::UserJob) {
        sched_param param{};
        return sched_setscheduler(pid_t(tid), SCHED_BATCH, &param) == 0;
    }
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, tid);
    if (errno != 0)
        return false;
    if (now >= backgroundNice)
        return true;
    return setpriority(PRIO_PROCESS, tid, backgroundNice) == 0;
}

int currentThreadNice()
{
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, currentThreadId());
    return errno == 0 ? now : 0;
}

} // namespace UxWorkerPriority
