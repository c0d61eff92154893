#ifndef TIEDPROCESS_H
#define TIEDPROCESS_H

#include <QProcess>

#include <csignal>

#include <sys/prctl.h>
#include <unistd.h>

// A QProcess whose program the kernel kills (SIGKILL) when the thread that
// started it ends, however that thread ends: a test killed by a time-out or
// by hand leaves no server or helper of its own running.
//
// The kernel ties the signal to the starting thread, not to the process:
// start() it from a thread that lives as long as the program may run (a
// test's main thread). The signal is set in the child before the program
// is executed and stays with it, as the program sets no user or group.
class TiedProcess : public QProcess
{
public:
    using QProcess::QProcess;

protected:
    // Runs in the child between fork and exec: only calls that are safe
    // there.
    void setupChildProcess() override
    {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The starter ended before the signal was set: nobody would send it.
        if (::getppid() != m_starter)
            ::_exit(127);
    }

private:
    const pid_t m_starter = ::getpid();
};

#endif // TIEDPROCESS_H
