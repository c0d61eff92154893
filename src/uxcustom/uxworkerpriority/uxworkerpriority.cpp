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

// Linux keeps a nice value per thread: PRIO_PROCESS with a thread id sets
// that thread only.
bool lowerCurrentThread()
{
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
