/*
 * Sets up a throwaway CUPS scheduler for a test and shows the jobs it printed as files. The
 * constructor does every step in order: it writes both configuration files and the backend into
 * the temporary directory, starts cupsd in the foreground, waits for its socket, then adds and
 * selects the queue with lpadmin. isReady reports whether all of that worked, and jobs() lists
 * what the backend has copied so far. The destructor stops the server before the QTemporaryDir
 * member removes the directory, since members are destroyed after the destructor body runs.
 */
#ifndef CUPSQUEUE_H
#define CUPSQUEUE_H

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

// A private print server for one test: Debian's cupsd configured in a
// temporary directory, listening only on a Unix socket there, with one raw
// queue "veltrintest" (the default) whose backend copies each job into
// jobs/ of that directory. Programs reach it through CUPS_SERVER = socket().
// The server is ended, by its process id, when this goes.
class CupsQueue
{
public:
    CupsQueue()
    {
        // Without a directory nothing is written or started, and m_ready stays false.
        if (!m_dir.isValid())
            return;
        const QString d = m_dir.path();
        for (const char *sub : {"spool", "cache", "state", "log", "serverbin/backend", "serverbin/filter", "jobs"})
            QDir().mkpath(d + QLatin1Char('/') + QLatin1String(sub));
        write(QStringLiteral("cupsd.conf"),
              QStringLiteral("Listen %1\nLogLevel warn\nErrorPolicy abort-job\nWebInterface No\nBrowsing No\n"
                             "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n  </Limit>\n"
                             "</Policy>\n")
                  .arg(socket()));
        // cupsd refuses to run its helpers as root; as another user it runs
        // them as that user.
        const QString user = geteuid() == 0 ? QStringLiteral("SystemGroup root\n")
                                            : QStringLiteral("User %1\nGroup %2\nSystemGroup %2\n")
                                                  .arg(QString::fromLocal8Bit(qgetenv("USER")),
                                                       run(QStringLiteral("id"), {QStringLiteral("-gn")}).trimmed());
        write(QStringLiteral("cups-files.conf"),
              QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                             "TempDir %1/spool\nServerBin %1/serverbin\nDataDir /usr/share/cups\n"
                             "AccessLog %1/log/access_log\nErrorLog %1/log/error_log\nPageLog %1/log/page_log\n"
                             "FileDevice Yes\nSandboxing Relaxed\n")
                      .arg(d)
                  + user);
        // The five-line backend; mode 0700 keeps it to its owner.
        const QString backend = d + QStringLiteral("/serverbin/backend/copyjob");
        // Run with no arguments, the backend prints its device line so the scheduler can list it.
        // For a job, $1 is the job id and $6 the file, or standard input when $6 is absent, so job
        // 7 lands in jobs/job-7.out.
        write(QStringLiteral("serverbin/backend/copyjob"),
              QStringLiteral("#!/bin/sh\n"
                             "if [ $# -eq 0 ]; then echo 'direct copyjob \"Unknown\" \"Job copy\"'; exit 0; fi\n"
                             "f=\"${6:-/dev/stdin}\"\n"
                             "cat \"$f\" > \"%1/jobs/job-$1.out\"\n"
                             "exit 0\n")
                  .arg(d));
        QFile::setPermissions(backend, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The scheduler starts backends through its own helpers there.
        QFile::link(QStringLiteral("/usr/lib/cups/daemon"), d + QStringLiteral("/serverbin/daemon"));

        m_server.setProgram(QStringLiteral("/usr/sbin/cupsd"));
        m_server.setArguments({QStringLiteral("-f"), QStringLiteral("-c"), d + QStringLiteral("/cupsd.conf"),
                               QStringLiteral("-s"), d + QStringLiteral("/cups-files.conf")});
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.start();
        // If cupsd does not start, the queue is never added and isReady stays false.
        if (!m_server.waitForStarted(10000))
            return;
        QElapsedTimer clock;
        clock.start();
        // The socket file appears once the scheduler listens. The wait still ends after about 10 s
        // without it, and readiness then rests on the lpadmin calls below.
        while (!QFile::exists(socket()) && clock.elapsed() < 10000)
            QThread::msleep(20);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CUPS_SERVER"), socket());
        // -E enables the queue and lets it accept jobs, and -m raw sends job data to the backend
        // unfiltered. Because of &&, the default is set only after the queue exists.
        m_ready = runWith(env, QStringLiteral("lpadmin"),
                          {QStringLiteral("-p"), QStringLiteral("veltrintest"), QStringLiteral("-E"),
                           QStringLiteral("-v"), QStringLiteral("copyjob:/"), QStringLiteral("-m"),
                           QStringLiteral("raw")})
                  && runWith(env, QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("veltrintest")});
    }
    ~CupsQueue()
    {
        // A polite stop gets 5 s before a kill, so a hung server cannot outlive the test's
        // directory.
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(5000)) {
                m_server.kill();
                m_server.waitForFinished();
            }
        }
    }

    bool isReady() const { return m_ready; }
    QString socket() const { return m_dir.path() + QStringLiteral("/cups.sock"); }
    QString jobsDir() const { return m_dir.path() + QStringLiteral("/jobs"); }
    // Names sort as text, so "job-10.out" comes before "job-2.out".
    QStringList jobs() const { return QDir(jobsDir()).entryList(QDir::Files, QDir::Name); }

private:
    void write(const QString &name, const QString &text)
    {
        QFile file(m_dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
    }
    // The output is returned even when the program fails or times out; it is empty when it printed
    // nothing.
    static QString run(const QString &program, const QStringList &args)
    {
        QProcess p;
        p.start(program, args);
        p.waitForFinished(10000);
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    }
    static bool runWith(const QProcessEnvironment &env, const QString &program, const QStringList &args)
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program, args);
        // A run that is still going after 20 s counts as a failure, just like a nonzero exit.
        return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    QTemporaryDir m_dir;
    QProcess m_server;
    bool m_ready = false;
};

#endif // CUPSQUEUE_H
