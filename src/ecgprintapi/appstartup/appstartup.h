#ifndef APPSTARTUP_H
#define APPSTARTUP_H

#include <QList>
#include <QObject>
#include <QProcess>
#include <QStringList>

// What the workstation does with other programs: check that a program can be
// started, start one detached or as a watched child, wait for a child without
// freezing the interface, find the running instances of a program and end
// them.
//
// Programs are known by the absolute path of their executable: the running
// check reads /proc/<pid>/exe of every process, and only processes of this
// user running exactly that executable are ever ended, each by its process id.
// All waits are measured on the monotonic time of the program's clock (UxClock),
// so a test clock decides when a wait is over.
class AppStartUp : public QObject
{
    Q_OBJECT

public:
    static AppStartUp *instance();
    ~AppStartUp() override;

    // True when the name is not empty and names an existing, executable file.
    static bool executeCheck(const QString &program);
    // Starts a command line (split like a shell's words) detached.
    static bool startDetached(const QString &command);
    // Starts a program detached; an empty working directory keeps ours. *pid,
    // when given, receives the new process id.
    static bool startDetached(const QString &program, const QStringList &arguments,
                              const QString &workingDirectory, qint64 *pid = nullptr);
    // Starts a watched child process; its finished(int,QProcess::ExitStatus)
    // reaches the receiver's slot, and the process object deletes itself then.
    void start(const QString &command, QObject *receiver, const char *slot);
    void start(const QString &program, const QStringList &arguments, QObject *receiver, const char *slot);
    // Returns once the process has finished or about msecs have passed,
    // handling the application's events meanwhile.
    static void waitFinished(int msecs, QProcess *process);

    // Process ids of the running instances of an executable.
    static QList<qint64> runningProcesses(const QString &programPath);
    static bool executeRunCheck(const QString &programPath);
    // Ends (SIGKILL) every running instance of the executable that belongs to
    // this user and waits up to the clock's ProcessEndWait for them to go.
    // True when none is left.
    static bool executeKill(const QString &programPath);

    // The enumerator's name of a process error; empty for unknown values.
    static QString errorName(int error);

private slots:
    void error(QProcess::ProcessError error);

private:
    AppStartUp() = default;
    void startProcess(QProcess *process, QObject *receiver, const char *slot);
};

#endif // APPSTARTUP_H
