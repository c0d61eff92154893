#include "uxworkerpriority.h"

#include <cerrno>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The scheduler weighs a thread by its nice value (1024 at 0, 820 at 1, 110
// at 10). Ten steps below normal: about a tenth of a normal thread's share
// when both want the same core. One step: 820 / (1024 + 820) of a core
// against one busy normal thread, 1.12 times as long as at normal priority,
// and never more than 1024 / 820 = 1.25 times however many normal threads
// share the core; the window's thread still weighs more and runs first
// when it wakes.
constexpr int backgroundNice = 10;
constexpr int userJobNice = 1;

id_t currentThreadId()
{
    return id_t(syscall(SYS_gettid));
}

} // namespace

namespace UxWorkerPriority {

// Linux keeps a nice value per thread: PRIO_PROCESS with a thread id sets
// that thread only.
bool lowerCurrentThread(Work work)
{
    const int nice = work == Work::UserJob ? userJobNice : backgroundNice;
    const id_t tid = currentThreadId();
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, tid);
    if (errno != 0)
        return false;
    if (now >= nice)
        return true;
    return setpriority(PRIO_PROCESS, tid, nice) == 0;
}

int currentThreadNice()
{
    errno = 0;
    const int now = getpriority(PRIO_PROCESS, currentThreadId());
    return errno == 0 ? now : 0;
}

} // namespace UxWorkerPriority
