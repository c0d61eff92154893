#include "uxworkerpriority.h"

#include <cerrno>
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
// A user's job keeps the normal priority. Any nice value above 0 made a
// print on one core beside a busy window thread take four to five times as
// long (the scheduler, picking by virtual deadline, let the lighter thread
// wait out the window thread's slices); as a batch thread, which never
// preempts on waking, an export took 1.6 times as long: it waits for the
// disk at every file it syncs, and after each wait it waited out a slice of
// the busy thread too.
bool lowerCurrentThread(Work work)
{
    if (work == Work::UserJob)
        return true;
    const id_t tid = currentThreadId();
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
