// scripts/virtual-display, the virtual X server that scripts/run starts the
// workstation in where there is no display. The server shows patient data and
// takes input, so it must admit the user who started it and nobody else: a
// client without its key is refused, another account cannot read the key,
// the picture and live-view commands the script prints work exactly as
// printed for that user (the live view asks for a password and listens on
// loopback only), and whatever way the run ends, the program, the server and
// the key are gone.
//
// A stand-in takes the workstation's place: it reports whether the display
// admits it (with the environment the script gives it), then reads its
// standard input until a line or its end comes, and ends with status 3.

#include <QtTest>
#include "veltrintest.h"

#include "filemode.h"
#include "otheruser.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <functional>

#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/des.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sys/types.h>
#include <unistd.h>

namespace {

// Generous: a busy two-core machine starts an X server slowly; every wait
// ends as soon as its condition holds.
const int waitMs = 60000;

const char standIn[] =
    "if xdpyinfo >/dev/null 2>&1; then echo \"admitted $$\"; else echo \"refused $$\"; fi; read -r line; exit 3";

bool waitFor(const std::function<bool()> &condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > waitMs)
            return false;
        QTest::qWait(20);
    }
    return true;
}

bool processGone(qint64 pid)
{
    return pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

// The child of the process with the given name, or 0.
qint64 childNamed(qint64 parent, const QByteArray &name)
{
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(parent));
    if (!children.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &child : children.readAll().simplified().split(' ')) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(QString::fromLatin1(child)));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            return child.toLongLong();
    }
    return 0;
}

// A command line as the user types it, run by bash in the given folder; its
// exit status (-1 when it did not end in time), with its output in *output.
int shellLine(const QString &line, const QString &folder, QString *output = nullptr)
{
    QProcess shell;
    shell.setWorkingDirectory(folder);
    shell.setProcessChannelMode(QProcess::MergedChannels);
    shell.start(QStringLiteral("bash"), { QStringLiteral("-c"), line });
    if (!shell.waitForFinished(waitMs)) {
        shell.kill();
        shell.waitForFinished();
        return -1;
    }
    if (output)
        *output = QString::fromLocal8Bit(shell.readAll());
    return shell.exitStatus() == QProcess::NormalExit ? shell.exitCode() : -1;
}

// A word of a printed command (as bash's printf %q quotes it) as a path.
QString unquoted(const QString &word)
{
    QString text;
    shellLine(QStringLiteral("printf %s ") + word, QDir::tempPath(), &text);
    return text;
}

// The pid of a listening socket's owner is not in /proc/net; the inodes of the
// sockets a process holds are in /proc/<pid>/fd.
QSet<QString> socketInodes(qint64 pid)
{
    QSet<QString> inodes;
    const QString fdDir = QStringLiteral("/proc/%1/fd").arg(pid);
    static const QRegularExpression socket(QStringLiteral("^socket:\\[(\\d+)\\]$"));
    for (const QString &fd : QDir(fdDir).entryList(QDir::Files | QDir::System)) {
        const QRegularExpressionMatch m = socket.match(QFile::symLinkTarget(fdDir + QLatin1Char('/') + fd).section(QLatin1Char('/'), -1));
        if (m.hasMatch())
            inodes.insert(m.captured(1));
    }
    return inodes;
}

// The local addresses (as /proc/net writes them) of the TCP listening and the
// UDP sockets among the inodes.
QStringList boundAddresses(const QSet<QString> &inodes)
{
    QStringList addresses;
    for (const char *table : { "tcp", "tcp6", "udp", "udp6" }) {
        QFile file(QStringLiteral("/proc/net/") + QLatin1String(table));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const bool tcp = QByteArray(table).startsWith("tcp");
        file.readLine();   // the column names
        while (!file.atEnd()) {
            const QStringList f = QString::fromLatin1(file.readLine()).simplified().split(QLatin1Char(' '));
            if (f.size() > 9 && inodes.contains(f.at(9)) && (!tcp || f.at(3) == QLatin1String("0A")))
                addresses << f.at(1).section(QLatin1Char(':'), 0, 0);
        }
    }
    return addresses;
}

// 127.0.0.0/8 (host byte order in hex, as /proc/net/tcp has it), ::1, or the
// IPv6 form of an IPv4 loopback address.
bool isLoopback(const QString &hex)
{
    if (hex.size() == 8)
        return hex.endsWith(QLatin1String("7F"));
    return hex == QLatin1String("00000000000000000000000001000000")
        || (hex.startsWith(QLatin1String("0000000000000000FFFF0000")) && hex.endsWith(QLatin1String("7F")));
}

// Fewer bytes when the server closes the connection first.
QByteArray readExactly(QTcpSocket &socket, int size)
{
    QElapsedTimer timer;
    timer.start();
    while (socket.bytesAvailable() < size && socket.state() == QAbstractSocket::ConnectedState
           && timer.elapsed() < waitMs)
        socket.waitForReadyRead(100);
    return socket.read(size);
}

// A VNC client up to the server's answer to the password: the security types
// the server offers (in *offered), and whether it took the password ("no
// password" when it offers a way in without one and none is sent).
bool vncLogin(quint16 port, const QByteArray &password, QByteArray *offered)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(waitMs))
        return false;
    const QByteArray version = readExactly(socket, 12);
    if (!version.startsWith("RFB 003."))
        return false;
    socket.write("RFB 003.008\n");
    const QByteArray count = readExactly(socket, 1);
    if (count.isEmpty() || count.at(0) == 0)
        return false;
    *offered = readExactly(socket, quint8(count.at(0)));
    if (!offered->contains(char(2)))
        return false;
    socket.write(QByteArray(1, char(2)));   // VNC authentication
    const QByteArray challenge = readExactly(socket, 16);
    if (challenge.size() != 16)
        return false;
    // The password, at most eight bytes, is the DES key with each byte's bits
    // in reverse order; the answer is the challenge encrypted with it.
    DES_cblock key = {};
    for (int i = 0; i < 8 && i < password.size(); ++i) {
        unsigned char b = quint8(password.at(i)), r = 0;
        for (int bit = 0; bit < 8; ++bit)
            r |= ((b >> bit) & 1) << (7 - bit);
        key[i] = r;
    }
    DES_key_schedule schedule;
    DES_set_key_unchecked(&key, &schedule);
    QByteArray answer;
    for (int half = 0; half < 16; half += 8) {
        DES_cblock in, out;
        std::memcpy(in, challenge.constData() + half, 8);
        DES_ecb_encrypt(&in, &out, &schedule, DES_ENCRYPT);
        answer.append(reinterpret_cast<const char *>(out), 8);
    }
    socket.write(answer);
    const QByteArray result = readExactly(socket, 4);
    return result == QByteArray(4, '\0');
}

// One run of the script with the stand-in, in a temporary folder of its own
// (TMPDIR, with a blank in its name, so that the printed commands must quote).
struct Run
{
    QTemporaryDir base;
    QString tmp;
    QProcess script;
    QString notes;
    QString display;          // ":N"
    QString picture;          // the printed picture command
    QString liveView;         // the printed live-view command
    QString passwordFile;
    qint64 programPid = 0;
    qint64 serverPid = 0;
    QString programSaid;

    QString privateFolder() const
    {
        const QStringList found = QDir(tmp).entryList({ QStringLiteral("veltrin-display.*") }, QDir::Dirs | QDir::Hidden);
        return found.size() == 1 ? tmp + QLatin1Char('/') + found.first() : QString();
    }

    // Starts the script and reads its notes and the stand-in's first word;
    // an empty string when all went well, else what went wrong.
    QString start()
    {
        tmp = base.path() + QStringLiteral("/tmp dir");
        if (!QDir().mkpath(tmp))
            return QStringLiteral("no temporary folder");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), tmp);
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("XAUTHORITY"));
        script.setProcessEnvironment(env);
        script.start(QStringLiteral(VIRTUAL_DISPLAY_SCRIPT),
                     { QStringLiteral("sh"), QStringLiteral("-c"), QLatin1String(standIn) });
        if (!script.waitForStarted(waitMs))
            return QStringLiteral("the script did not start");
        if (!waitFor([this] {
                notes += QString::fromLocal8Bit(script.readAllStandardError());
                programSaid += QString::fromLocal8Bit(script.readAllStandardOutput());
                return programSaid.contains(QLatin1Char('\n')) || script.state() == QProcess::NotRunning;
            }))
            return QStringLiteral("the stand-in said nothing; notes: ") + notes;
        notes += QString::fromLocal8Bit(script.readAllStandardError());
        const QStringList said = programSaid.simplified().split(QLatin1Char(' '));
        if (said.size() != 2)
            return QStringLiteral("the stand-in was not started: ") + programSaid + notes;
        programPid = said.at(1).toLongLong();

        const QRegularExpressionMatch number = QRegularExpression(QStringLiteral("display (:\\d+)")).match(notes);
        if (!number.hasMatch())
            return QStringLiteral("no display named: ") + notes;
        display = number.captured(1);
        serverPid = childNamed(script.processId(), "Xvfb");
        for (const QString &line : notes.split(QLatin1Char('\n'))) {
            const QString command = line.trimmed();
            if (command.startsWith(QLatin1String("XAUTHORITY=")) && command.contains(QLatin1String(" import ")))
                picture = command;
            else if (command.startsWith(QLatin1String("x11vnc ")))
                liveView = command;
        }
        const QRegularExpressionMatch password =
            QRegularExpression(QStringLiteral("with the password in (.+):\\n")).match(notes);
        if (password.hasMatch())
            passwordFile = unquoted(password.captured(1));
        return QString();
    }

    // The key file the picture command names, as the user's shell reads it.
    QString cookie() const
    {
        if (picture.isEmpty())
            return QString();
        QString path;
        shellLine(picture.left(picture.indexOf(QLatin1String(" import "))) + QStringLiteral(" printenv XAUTHORITY"),
                  QDir::tempPath(), &path);
        return path.trimmed();
    }

    ~Run()
    {
        if (script.state() != QProcess::NotRunning) {
            script.terminate();
            if (!script.waitForFinished(waitMs))
                script.kill();
            script.waitForFinished();
        }
    }
};

// xdpyinfo on the display with the given key file, here or as another
// account; "admitted", "refused", or empty when the other account cannot be
// taken (the test is not run as root).
QByteArray connectAs(bool otherAccount, const QString &display, const QString &keyFile)
{
    const QByteArray command = "xdpyinfo -display " + display.toLatin1() + " >/dev/null 2>&1";
    const auto attempt = [&]() -> QByteArray {
        ::setenv("XAUTHORITY", QFile::encodeName(keyFile).constData(), 1);
        ::setenv("HOME", "/nonexistent", 1);
        const int status = std::system(command.constData());
        return status == 0 ? QByteArray("admitted") : QByteArray("refused");
    };
    if (!otherAccount) {
        QProcess client;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XAUTHORITY"), keyFile);
        client.setProcessEnvironment(env);
        client.start(QStringLiteral("xdpyinfo"), { QStringLiteral("-display"), display });
        if (!client.waitForFinished(waitMs))
            return QByteArray();
        return client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0 ? QByteArray("admitted")
                                                                                      : QByteArray("refused");
    }
    // Only root can take another account's rights.
    return ::geteuid() == 0 ? runAsOtherUser(attempt) : QByteArray();
}

} // namespace

class TstVirtualDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void admitsOnlyTheKeyHolder_data();
    void admitsOnlyTheKeyHolder();
    void programHoldsThePrivateKey();
    void pictureAsPrinted();
    void liveViewAsPrinted();
    void runEndsTidy_data();
    void runEndsTidy();

private:
    Run m_run;   // the display of the tests before runEndsTidy
};

void TstVirtualDisplay::initTestCase()
{
    for (const char *tool : { "Xvfb", "xauth", "mcookie", "xdpyinfo", "import", "x11vnc" }) {
        QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(),
                 qPrintable(QStringLiteral("%1 is missing (scripts/install-deps installs it)").arg(QLatin1String(tool))));
    }
    QVERIFY(m_run.base.isValid());
    const QString error = m_run.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TstVirtualDisplay::admitsOnlyTheKeyHolder_data()
{
    QTest::addColumn<bool>("otherAccount");
    QTest::addColumn<bool>("withKeyFile");   // else no key at all
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("the user, with the key") << false << true << QByteArray("admitted");
    QTest::newRow("the user, without the key") << false << false << QByteArray("refused");
    QTest::newRow("another account, without the key") << true << false << QByteArray("refused");
    QTest::newRow("another account, pointed at the key file") << true << true << QByteArray("refused");
}

void TstVirtualDisplay::admitsOnlyTheKeyHolder()
{
    QFETCH(bool, otherAccount);
    QFETCH(bool, withKeyFile);
    QFETCH(QByteArray, expected);

    if (withKeyFile)
        QVERIFY2(!m_run.cookie().isEmpty(), qPrintable(m_run.notes));
    const QByteArray seen = connectAs(otherAccount, m_run.display,
                                      withKeyFile ? m_run.cookie() : QStringLiteral("/dev/null"));
    if (seen.isEmpty() && otherAccount)
        QSKIP("another account needs the test to run as root");
    QCOMPARE(seen, expected);
}

void TstVirtualDisplay::programHoldsThePrivateKey()
{
    QCOMPARE(m_run.programSaid.section(QLatin1Char(' '), 0, 0), QStringLiteral("admitted"));
    const QString folder = m_run.privateFolder();
    QVERIFY2(!folder.isEmpty(), "no private folder in TMPDIR");
    QCOMPARE(fileMode(folder), 0700);
    QCOMPARE(QFileInfo(m_run.cookie()).absolutePath(), folder);
    QCOMPARE(fileMode(m_run.cookie()), 0600);
}

void TstVirtualDisplay::pictureAsPrinted()
{
    QVERIFY2(!m_run.picture.isEmpty(), qPrintable(m_run.notes));
    QTemporaryDir here;
    QString output;
    QCOMPARE(shellLine(m_run.picture, here.path(), &output), 0);
    const QImage shot(here.filePath(QStringLiteral("shot.png")));
    QVERIFY2(!shot.isNull(), qPrintable(QStringLiteral("no picture: ") + output));
    QCOMPARE(shot.size(), QSize(1280, 800));
}

void TstVirtualDisplay::liveViewAsPrinted()
{
    QVERIFY2(!m_run.liveView.isEmpty(), qPrintable(m_run.notes));
    QVERIFY2(!m_run.passwordFile.isEmpty(), qPrintable(m_run.notes));
    QCOMPARE(fileMode(m_run.passwordFile), 0600);
    QCOMPARE(QFileInfo(m_run.passwordFile).absolutePath(), m_run.privateFolder());
    QFile passwordFile(m_run.passwordFile);
    QVERIFY(passwordFile.open(QIODevice::ReadOnly));
    const QByteArray password = passwordFile.readLine().trimmed();
    QVERIFY(password.size() >= 8);

    QProcess server;
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.start(QStringLiteral("bash"), { QStringLiteral("-c"), QStringLiteral("exec ") + m_run.liveView });
    QVERIFY(server.waitForStarted(waitMs));
    QString said;
    const QRegularExpression portLine(QStringLiteral("(?:^|\\n)PORT=(\\d+)"));
    QVERIFY2(waitFor([&] {
                 said += QString::fromLocal8Bit(server.readAll());
                 return portLine.match(said).hasMatch() || server.state() == QProcess::NotRunning;
             }),
             qPrintable(said));
    const QRegularExpressionMatch port = portLine.match(said);
    QVERIFY2(port.hasMatch(), qPrintable(said));

    // Every account of the machine reaches a port on loopback, and no other
    // machine may reach it at all: only loopback, and never without the
    // password (security type 1 is "none").
    const QStringList addresses = boundAddresses(socketInodes(server.processId()));
    QVERIFY2(!addresses.isEmpty(), "the live view holds no listening socket");
    for (const QString &address : addresses)
        QVERIFY2(isLoopback(address), qPrintable(QStringLiteral("the live view listens on %1").arg(address)));
    QByteArray offered;
    const bool taken = vncLogin(quint16(port.captured(1).toUInt()), password, &offered);
    QVERIFY2(!offered.isEmpty() && !offered.contains(char(1)), "the live view lets a client in without a password");
    QVERIFY2(taken, "the password was not taken");
    QVERIFY2(!vncLogin(quint16(port.captured(1).toUInt()), "Wr0ngPw9", &offered), "a wrong password was taken");

    server.kill();
    server.waitForFinished();
}

void TstVirtualDisplay::runEndsTidy_data()
{
    QTest::addColumn<int>("signal");       // sent to the script; 0: the program ends by itself
    QTest::addColumn<int>("exitCode");

    QTest::newRow("the program ends") << 0 << 3;
    QTest::newRow("Ctrl-C") << int(SIGINT) << 130;
    QTest::newRow("terminated") << int(SIGTERM) << 143;
    QTest::newRow("hang-up") << int(SIGHUP) << 129;
}

void TstVirtualDisplay::runEndsTidy()
{
    QFETCH(int, signal);
    QFETCH(int, exitCode);

    Run run;
    QVERIFY(run.base.isValid());
    const QString error = run.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(run.programPid > 0);
    QVERIFY2(run.serverPid > 0, "no X server started by the script");
    QVERIFY(!run.privateFolder().isEmpty());

    if (signal == 0)
        run.script.write("end\n");
    else
        ::kill(pid_t(run.script.processId()), signal);
    QVERIFY(run.script.waitForFinished(waitMs));
    QCOMPARE(run.script.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.script.exitCode(), exitCode);
    QVERIFY2(processGone(run.programPid), "the program outlived the run");
    QVERIFY2(processGone(run.serverPid), "the X server outlived the run");
    QVERIFY2(QDir(run.tmp).entryList({ QStringLiteral("veltrin-display.*") }, QDir::Dirs | QDir::Hidden).isEmpty(),
             "the key's folder outlived the run");
}

VELTRIN_TEST_GUILESS_MAIN(TstVirtualDisplay)
#include "tst_virtualdisplay.moc"
