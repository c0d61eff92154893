// scripts/install-deps on machines in every state it meets, played by stub
// commands (stubs/: id, sudo, dpkg-query, apt-get, systemctl, update-rc.d,
// start-stop-daemon) over a stand-in for / (VELTRIN_SYSTEM_ROOT): it
// installs only what is missing, switches Debian's system-wide Orthanc
// service off whenever any of it is on, asks for sudo only then and only
// when not root, and never touches an Orthanc that is not the service.
#include <QtTest>
#include "veltrintest.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>

namespace {

// The stubs note their calls in $W/calls, a call that runs as root ending
// in "#"; those that change the machine refuse unless they run as root, as
// the real ones do. $W/state holds the machine they play.

// The real programs the script and the stubs use; nothing else is in PATH,
// so a command a row leaves out (systemctl) is missing indeed.
const char *const kTools[] = { "bash", "cat", "dirname", "basename", "tr", "grep", "rm", "mv", "ln", "sleep" };

// A process whose command line is Orthanc's (the service's, or a test's
// private server); its process id, 0 when it did not start.
qint64 startLookalike(QProcess &p)
{
    p.start(QStringLiteral("/bin/bash"),
            { QStringLiteral("-c"), QStringLiteral("exec -a /usr/sbin/Orthanc sleep 120") });
    return p.waitForStarted(10000) ? p.processId() : 0;
}

// Whether a process has ended (a zombie that nobody reaps has).
bool gone(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    return !status.open(QIODevice::ReadOnly)
        || status.readAll().contains(QByteArrayLiteral("\nState:\tZ"));
}

} // namespace

class TstInstallDeps : public QObject
{
    Q_OBJECT

private slots:
    void machines_data();
    void machines();
};

void TstInstallDeps::machines_data()
{
    QTest::addColumn<bool>("asRoot");
    QTest::addColumn<bool>("orthancMissing");
    QTest::addColumn<bool>("withSystemctl");
    QTest::addColumn<bool>("systemdRunning");
    QTest::addColumn<QString>("enabled");          // systemd's word for the service
    QTest::addColumn<bool>("active");               // running under systemd
    QTest::addColumn<bool>("startLinks");           // SysV start links
    QTest::addColumn<bool>("daemon");               // started by its init script (pid file)
    QTest::addColumn<bool>("privateServer");        // a test's own Orthanc runs
    QTest::addColumn<bool>("stuck");                // the service will not go off
    QTest::addColumn<bool>("acts");                 // the script changes the machine

    QTest::newRow("all done") << false << false << true << false << "disabled" << false << false << false << false
                              << false << false;
    QTest::newRow("all done, a test's private server runs")
        << false << false << true << true << "disabled" << false << false << false << true << false << false;
    QTest::newRow("set up by an earlier script: enabled, start links")
        << false << false << true << false << "enabled" << false << true << false << false << false << true;
    QTest::newRow("set up by an earlier script, as root")
        << true << false << true << false << "enabled" << false << true << false << false << false << true;
    QTest::newRow("running under systemd, not enabled")
        << false << false << true << true << "disabled" << true << false << false << true << false << true;
    QTest::newRow("start links only, no systemctl")
        << false << false << false << false << "" << false << true << false << false << false << true;
    QTest::newRow("started by its init script beside a test's server")
        << false << false << false << false << "" << false << false << true << true << false << true;
    QTest::newRow("new machine under systemd") << false << true << true << true << "disabled" << false << false
                                               << false << false << false << true;
    QTest::newRow("new machine without systemd")
        << false << true << true << false << "disabled" << false << false << false << false << false << true;
    QTest::newRow("will not go off") << false << false << true << false << "enabled" << false << false << false
                                     << false << true << true;
}

void TstInstallDeps::machines()
{
    QFETCH(bool, asRoot);
    QFETCH(bool, orthancMissing);
    QFETCH(bool, withSystemctl);
    QFETCH(bool, systemdRunning);
    QFETCH(QString, enabled);
    QFETCH(bool, active);
    QFETCH(bool, startLinks);
    QFETCH(bool, daemon);
    QFETCH(bool, privateServer);
    QFETCH(bool, stuck);
    QFETCH(bool, acts);

    QTemporaryDir w;
    QVERIFY(w.isValid());
    const QString root = w.filePath(QStringLiteral("root"));
    const QString bin = w.filePath(QStringLiteral("bin"));
    const QString state = w.filePath(QStringLiteral("state"));
    for (const QString &dir : { bin, state, root + "/run", root + "/etc/init.d",
                                root + "/etc/systemd/system/multi-user.target.wants" })
        QVERIFY(QDir().mkpath(dir));
    for (const char *rc : { "0", "1", "2", "3", "4", "5", "6", "S" })
        QVERIFY(QDir().mkpath(root + "/etc/rc" + rc + ".d"));
    const QDir stubs(QStringLiteral(INSTALL_DEPS_STUBS));
    const QStringList stubNames = stubs.entryList(QDir::Files);
    QVERIFY(stubNames.contains(QLatin1String("systemctl")));
    for (const QString &stub : stubNames)
        if (withSystemctl || stub != QLatin1String("systemctl"))
            QVERIFY(QFile::link(stubs.filePath(stub), bin + '/' + stub));
    for (const char *tool : kTools) {
        const QString real = QStandardPaths::findExecutable(QLatin1String(tool), { "/usr/bin", "/bin" });
        QVERIFY2(!real.isEmpty(), tool);
        QVERIFY(QFile::link(real, bin + '/' + tool));
    }
    auto writeState = [&](const char *name, const QByteArray &text) {
        QFile f(state + '/' + name);
        return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
    };
    auto readState = [&](const char *name) {
        QFile f(state + '/' + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
    };
    QVERIFY(writeState("missing", orthancMissing ? "orthanc\ncmake\n" : ""));
    QVERIFY(writeState("../calls", ""));
    if (!enabled.isEmpty())
        QVERIFY(writeState("enabled", enabled.toLatin1() + '\n'));
    if (active)
        QVERIFY(writeState("active", "active\n"));
    if (systemdRunning)
        QVERIFY(writeState("systemd-running", ""));
    if (stuck)
        QVERIFY(writeState("stuck", ""));
    QFile initScript(root + "/etc/init.d/orthanc");
    QVERIFY(initScript.open(QIODevice::WriteOnly) && initScript.write("#!/bin/sh\n") > 0);
    initScript.close();
    for (const QString rc : { "0", "1", "2", "3", "4", "5", "6" }) {
        const bool start = startLinks && rc >= QLatin1String("2") && rc <= QLatin1String("5");
        const QString link = (start ? QStringLiteral("S") : QStringLiteral("K")) + QStringLiteral("01orthanc");
        QVERIFY(QFile::link(QStringLiteral("../init.d/orthanc"), root + "/etc/rc" + rc + ".d/" + link));
    }
    if (enabled == QLatin1String("enabled"))
        QVERIFY(QFile::link(QStringLiteral("/lib/systemd/system/orthanc.service"),
                            root + "/etc/systemd/system/multi-user.target.wants/orthanc.service"));
    // The service's stand-in that the install starts, ended whatever the
    // row's outcome.
    struct EndStarted
    {
        QString pidFile;
        ~EndStarted()
        {
            QFile f(pidFile);
            const qint64 pid = f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toLongLong() : 0;
            if (pid > 0)
                ::kill(pid_t(pid), SIGKILL);
        }
    } endStarted{ state + QStringLiteral("/daemon-pid") };
    QProcess service, privateOne;
    qint64 servicePid = 0, privatePid = 0;
    if (daemon) {
        servicePid = startLookalike(service);
        QVERIFY(servicePid > 0);
        QFile pidFile(root + "/run/orthanc.pid");
        QVERIFY(pidFile.open(QIODevice::WriteOnly) && pidFile.write(QByteArray::number(servicePid) + '\n') > 0);
    }
    if (privateServer) {
        privatePid = startLookalike(privateOne);
        QVERIFY(privatePid > 0);
    }

    QProcess script;
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), bin);
    env.insert(QStringLiteral("W"), w.path());
    env.insert(QStringLiteral("FAKE_UID"), asRoot ? QStringLiteral("0") : QStringLiteral("1000"));
    env.insert(QStringLiteral("VELTRIN_SYSTEM_ROOT"), root);
    script.setProcessEnvironment(env);
    script.start(bin + QStringLiteral("/bash"), { QStringLiteral(INSTALL_DEPS) });
    QVERIFY(script.waitForFinished(60000));
    const QString said = QString::fromUtf8(script.readAllStandardOutput() + script.readAllStandardError());
    QFile callFile(w.filePath(QStringLiteral("calls")));
    QVERIFY(callFile.open(QIODevice::ReadOnly));
    const QString calls = QString::fromUtf8(callFile.readAll());
    const QString why = said + QStringLiteral("\ncalls:\n") + calls;

    // Off, whatever it was; or, when it will not go off, said so and failed.
    QCOMPARE(script.exitStatus(), QProcess::NormalExit);
    QVERIFY2(script.exitCode() == (stuck ? 1 : 0), qPrintable(why));
    if (stuck) {
        QVERIFY2(said.contains(QLatin1String("still on (enabled)")), qPrintable(why));
    } else {
        QVERIFY2(readState("enabled") != "enabled", qPrintable(why));
        QVERIFY2(readState("active") != "active", qPrintable(why));
        QStringList startLinksLeft;
        for (const char *rc : { "0", "1", "2", "3", "4", "5", "6", "S" })
            startLinksLeft += QDir(root + "/etc/rc" + rc + ".d").entryList({ QStringLiteral("S*") }, QDir::System);
        QCOMPARE(startLinksLeft, QStringList());
        QVERIFY(!QFileInfo::exists(root + "/etc/systemd/system/multi-user.target.wants/orthanc.service"));
        if (daemon)
            QVERIFY2(service.waitForFinished(10000), qPrintable(why));
        const QByteArray started = readState("daemon-pid");
        if (!started.isEmpty())
            QVERIFY2(gone(started.toLongLong()), qPrintable(why));
        QVERIFY(!QFileInfo::exists(root + "/run/orthanc.pid"));
    }
    // A test's private server is not the service.
    if (privateServer) {
        QCOMPARE(privateOne.state(), QProcess::Running);
        privateOne.kill();
        privateOne.waitForFinished(10000);
    }
    // Only what was missing is installed; sudo only when there is work,
    // and never for root; nothing at all on a machine where all is done.
    const QStringList lines = calls.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const bool installs = calls.contains(QLatin1String("apt-get install"));
    QCOMPARE(installs, orthancMissing);
    if (installs)
        QVERIFY2(calls.contains(QRegularExpression(QStringLiteral("apt-get install -y -qq --no-install-recommends "
                                                                  "(orthanc cmake|cmake orthanc) #"))),
                 qPrintable(why));
    QCOMPARE(lines.isEmpty(), !acts);
    QCOMPARE(calls.contains(QLatin1String("sudo ")), acts && !asRoot);
    for (const QString &line : lines)
        QVERIFY2(line.startsWith(QLatin1String("sudo ")) || line.endsWith(QLatin1Char('#')), qPrintable(why));
}

VELTRIN_TEST_GUILESS_MAIN(TstInstallDeps)
#include "tst_installdeps.moc"
