#include "appstartup.h"

#include "uxclock.h"
#include "uxdiag.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// One pass of a wait: wait this long for the process, then handle events for
// at most the second value, in ms.
static const int waitStep = 300;
static const int eventSlice = 100;
// A watched child must be running within this many ms.
static const int startWait = 5000;

AppStartUp *AppStartUp::instance()
{
    static AppStartUp startUp;
    return &startUp;
}

AppStartUp::~AppStartUp() = default;

bool AppStartUp::executeCheck(const QString &program)
{
    if (program.isEmpty()) {
        UX_DIAG() << QStringLiteral("Executable program name is empty!");
        return false;
    }
    if (!QFile::exists(program)) {
        UX_DIAG() << QStringLiteral("Executable program does not exist! -- ") << program;
        return false;
    }
    if (!QFileInfo(program).isExecutable()) {
        UX_DIAG() << QStringLiteral("Executable program does not have run permission! -- ") << program;
        return false;
    }
    return true;
}

bool AppStartUp::startDetached(const QString &command)
{
    QStringList words = QProcess::splitCommand(command);
    if (words.isEmpty()) {
        UX_DIAG() << QStringLiteral("Input parameter exception!");
        return false;
    }
    const QString program = words.takeFirst();
    return QProcess::startDetached(program, words);
}

bool AppStartUp::startDetached(const QString &program, const QStringList &arguments,
                               const QString &workingDirectory, qint64 *pid)
{
    if (!workingDirectory.isEmpty() && !QDir(workingDirectory).exists()) {
        UX_DIAG() << QStringLiteral("Working directory does not exist! -- ") << workingDirectory;
        return false;
    }
    if (!executeCheck(program))
        return false;
    return QProcess::startDetached(program, arguments, workingDirectory, pid);
}

void AppStartUp::startProcess(QProcess *process, QObject *receiver, const char *slot)
{
    UX_DIAG() << QStringLiteral("receiver: ") << receiver->objectName();
    connect(process, &QProcess::errorOccurred, this, &AppStartUp::error);
    connect(process, SIGNAL(finished(int,QProcess::ExitStatus)), receiver, slot);
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
            process, &QObject::deleteLater);
    // A child that cannot start never finishes: it removes itself on the error.
    connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            process->deleteLater();
    });
    process->start(QIODevice::ReadWrite);
    process->waitForStarted(startWait);
}

void AppStartUp::start(const QString &command, QObject *receiver, const char *slot)
{
    QStringList words = QProcess::splitCommand(command);
    if (words.isEmpty() || !receiver || !slot) {
        UX_DIAG() << QStringLiteral("Input parameter exception!");
        return;
    }
    auto *process = new QProcess;
    process->setProgram(words.takeFirst());
    process->setArguments(words);
    startProcess(process, receiver, slot);
}

void AppStartUp::start(const QString &program, const QStringList &arguments, QObject *receiver,
                       const char *slot)
{
    if (!executeCheck(program))
        return;
    if (!receiver || !slot) {
        UX_DIAG() << QStringLiteral("Input parameter exception!");
        return;
    }
    auto *process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    startProcess(process, receiver, slot);
}

// Milliseconds since start on the clock's monotonic time.
static qint64 elapsedSince(qint64 start)
{
    return UxClock::instance()->monotonicMs() - start;
}

void AppStartUp::waitFinished(int msecs, QProcess *process)
{
    const QDateTime startTime = UxClock::currentDateTime();
    const qint64 start = UxClock::instance()->monotonicMs();
    while (process->state() != QProcess::NotRunning && elapsedSince(start) < msecs) {
        const int left = int(msecs - elapsedSince(start));
        if (process->waitForFinished(qBound(1, left, waitStep)))
            break;
        QCoreApplication::processEvents(QEventLoop::AllEvents, eventSlice);
    }
    UX_DIAG() << QStringLiteral("Start Time: %1").arg(startTime.toString(QStringLiteral("hh:mm:ss")));
    UX_DIAG() << QStringLiteral("  End Time: %1").arg(UxClock::currentDateTime().toString(QStringLiteral("hh:mm:ss")));
}

// The executable of a process, as the kernel names it; a file replaced or
// removed since the start still counts as the same path. Empty when the
// process is gone, a zombie, or not ours to inspect.
static QString executableOf(qint64 pid)
{
    const QByteArray link = "/proc/" + QByteArray::number(pid) + "/exe";
    char target[4096];
    const ssize_t n = ::readlink(link.constData(), target, sizeof target - 1);
    if (n <= 0)
        return QString();
    QString path = QFile::decodeName(QByteArray(target, int(n)));
    static const QString deleted = QStringLiteral(" (deleted)");
    if (path.endsWith(deleted))
        path.chop(deleted.size());
    return path;
}

// The path the kernel reports for an executable started from programPath.
static QString kernelPath(const QString &programPath)
{
    const QFileInfo info(programPath);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

QList<qint64> AppStartUp::runningProcesses(const QString &programPath)
{
    QList<qint64> pids;
    if (programPath.isEmpty())
        return pids;
    const QString wanted = kernelPath(programPath);
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (numeric && pid != QCoreApplication::applicationPid() && executableOf(pid) == wanted)
            pids.append(pid);
    }
    return pids;
}

bool AppStartUp::executeRunCheck(const QString &programPath)
{
    const QList<qint64> pids = runningProcesses(programPath);
    UX_DIAG() << programPath << QStringLiteral(" running: ") << pids.size();
    return !pids.isEmpty();
}

static bool ownedByUs(qint64 pid)
{
    struct stat st;
    const QByteArray dir = "/proc/" + QByteArray::number(pid);
    return ::stat(dir.constData(), &st) == 0 && st.st_uid == ::geteuid();
}

// Sends SIGKILL to pid if it still runs wanted and belongs to this user.
// Returns a descriptor that becomes readable when the process has ended
// (-1 when there is none to wait on), or -2 when nothing was sent.
static int endProcess(qint64 pid, const QString &wanted)
{
#if defined(SYS_pidfd_open) && defined(SYS_pidfd_send_signal)
    // The descriptor pins the process: once it is open the id cannot be
    // reused by another program between the check and the signal.
    const int fd = int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
    if (fd >= 0) {
        if (executableOf(pid) != wanted || !ownedByUs(pid)
            || ::syscall(SYS_pidfd_send_signal, fd, SIGKILL, nullptr, 0) != 0) {
            ::close(fd);
            return -2;
        }
        return fd;
    }
    if (errno != ENOSYS)
        return -2; // gone already
#endif
    if (executableOf(pid) != wanted || !ownedByUs(pid) || ::kill(pid_t(pid), SIGKILL) != 0)
        return -2;
    return -1;
}

bool AppStartUp::executeKill(const QString &programPath)
{
    const QString wanted = kernelPath(programPath);
    QList<int> fds;
    for (const qint64 pid : runningProcesses(programPath)) {
        const int fd = endProcess(pid, wanted);
        UX_DIAG() << QStringLiteral("end ") << programPath << QStringLiteral(" pid ") << pid
                  << (fd == -2 ? QStringLiteral(": not ended") : QString());
        if (fd >= 0)
            fds.append(fd);
    }

    const qint64 start = UxClock::instance()->monotonicMs();
    const int endWait = UxClock::delay(UxClock::ProcessEndWait);
    while (!fds.isEmpty() && elapsedSince(start) < endWait) {
        struct pollfd p = { fds.first(), POLLIN, 0 };
        if (::poll(&p, 1, eventSlice) > 0) {
            ::close(fds.takeFirst());
            continue;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, eventSlice);
    }
    for (const int fd : fds)
        ::close(fd);

    // Without descriptors (old kernels), or when one would not end in time,
    // the process table has the last word.
    while (!runningProcesses(programPath).isEmpty() && elapsedSince(start) < endWait) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, eventSlice);
        ::poll(nullptr, 0, 20);
    }
    return runningProcesses(programPath).isEmpty();
}

QString AppStartUp::errorName(int error)
{
    switch (error) {
    case QProcess::FailedToStart: return QStringLiteral("QProcess::FailedToStart");
    case QProcess::Crashed: return QStringLiteral("QProcess::Crashed");
    case QProcess::Timedout: return QStringLiteral("QProcess::Timedout");
    case QProcess::ReadError: return QStringLiteral("QProcess::ReadError");
    case QProcess::WriteError: return QStringLiteral("QProcess::WriteError");
    case QProcess::UnknownError: return QStringLiteral("QProcess::UnknownError");
    default: return QString();
    }
}

void AppStartUp::error(QProcess::ProcessError error)
{
    const QString name = errorName(error);
    if (!name.isEmpty())
        UX_DIAG() << name;
}
