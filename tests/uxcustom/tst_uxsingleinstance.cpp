#include "uxsingleinstance.h"

#include "otheruser.h"
#include "tempappdir.h"

#include <QDir>
#include <QLocalServer>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QtTest>
#include "veltrintest.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// One installation runs once; a lock that a crash left behind does not keep
// the next start out.
class TstUxSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void keyFollowsTheInstallation();
    void secondInstanceSeesTheFirst();
    void lockLeftBehind_data();
    void lockLeftBehind();
    void lockOfAnotherUser_data();
    void lockOfAnotherUser();
    void blockedStartNamesWhatIsThere_data();
    void blockedStartNamesWhatIsThere();

private:
    static QString uniqueKey()
    {
        static int serial = 0;
        return QStringLiteral("veltrin-test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++serial);
    }
    // The process id of a process that has ended.
    static qint64 endedPid()
    {
        QProcess process;
        process.start(QStringLiteral("true"), QStringList());
        if (!process.waitForStarted())
            return -1;
        const qint64 pid = process.processId();
        process.waitForFinished();
        return pid;
    }
};

void TstUxSingleInstance::keyFollowsTheInstallation()
{
    QString first;
    {
        TempAppDir dir;
        first = UxSingleInstance::defaultKey();
        QCOMPARE(UxSingleInstance::defaultKey(), first);
    }
    TempAppDir other;
    QVERIFY(UxSingleInstance::defaultKey() != first);
    QVERIFY(first.startsWith(QLatin1String("veltrin-")));
}

void TstUxSingleInstance::secondInstanceSeesTheFirst()
{
    const QString key = uniqueKey();
    auto *first = new UxSingleInstance(key);
    QVERIFY(!first->isRunning());
    QVERIFY(!first->isRunning()); // decided once
    {
        UxSingleInstance second(key);
        QVERIFY(second.isRunning());
        // Another key is another installation.
        UxSingleInstance elsewhere(uniqueKey());
        QVERIFY(!elsewhere.isRunning());
    }
    QVERIFY(QFileInfo::exists(first->lockFilePath()));
    // The first one ends normally: the next start is the first again.
    delete first;
    UxSingleInstance next(key);
    QVERIFY(!next.isRunning());
}

void TstUxSingleInstance::lockLeftBehind_data()
{
    QTest::addColumn<QString>("holder"); // who the lock file names
    QTest::addColumn<bool>("socketLeft"); // a socket file of the crashed instance remains
    QTest::addColumn<bool>("running");

    QTest::newRow("ended process of this machine") << "ended" << false << false;
    QTest::newRow("ended process, socket file left") << "ended" << true << false;
    QTest::newRow("process of another machine name, nobody answers") << "other host" << false << false;
    // A living holder that does not listen yet is still starting.
    QTest::newRow("living process of this machine, starting") << "alive" << false << true;
}

void TstUxSingleInstance::lockLeftBehind()
{
    QFETCH(QString, holder);
    QFETCH(bool, socketLeft);
    QFETCH(bool, running);

    const QString key = uniqueKey();
    UxSingleInstance instance(key);
    qint64 pid = QCoreApplication::applicationPid();
    QString host = QSysInfo::machineHostName();
    QString application = QCoreApplication::applicationName();
    if (holder == QLatin1String("ended")) {
        pid = endedPid();
        QVERIFY(pid > 0);
    } else if (holder == QLatin1String("other host")) {
        host = QStringLiteral("workstation-before-rename");
    }
    {
        QFile lock(instance.lockFilePath());
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(QString::number(pid).toLatin1() + '\n' + application.toUtf8() + '\n' + host.toUtf8() + '\n');
    }
    const QString socketPath = instance.serverName();
    if (socketLeft) {
        // A socket file nobody listens on, as a killed instance leaves it.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, QFile::encodeName(socketPath).constData(), sizeof address.sun_path);
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        ::close(fd);
        QVERIFY(QFileInfo::exists(socketPath));
    }

    QCOMPARE(instance.isRunning(), running);
    if (!running) {
        // The lock is taken over for real: a further start sees this one.
        UxSingleInstance later(key);
        QVERIFY(later.isRunning());
    }
    QFile::remove(instance.lockFilePath());
}

// Another local user leaves a lock file (naming a living process) where the
// lock goes: it is no instance of this installation. Where the installation's
// user can remove it, the start goes on; where not (a sticky folder, as the
// shared temporary folder is), the start is blocked and says why.
void TstUxSingleInstance::lockOfAnotherUser_data()
{
    QTest::addColumn<bool>("sticky");
    QTest::addColumn<bool>("withSocket");

    QTest::newRow("lock file, removed") << false << false;
    QTest::newRow("lock file and socket file, removed") << false << true;
    QTest::newRow("sticky folder, blocked") << true << false;
}

void TstUxSingleInstance::lockOfAnotherUser()
{
    QFETCH(bool, sticky);
    QFETCH(bool, withSocket);
    if (::geteuid() != 0)
        QSKIP("another user's files need root to make");
    TempAppDir dir;
    // The program directory as a folder the other user may write to.
    QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), sticky ? 01777 : 0777), 0);
    const QString key = UxSingleInstance::defaultKey();
    UxSingleInstance instance(key);
    QVERIFY(instance.lockFilePath().startsWith(dir.path() + QLatin1Char('/')));

    const qint64 alivePid = QCoreApplication::applicationPid();
    const QByteArray made = runAsOtherUser([&] {
        QFile file(instance.lockFilePath());
        if (!file.open(QIODevice::WriteOnly))
            return QByteArray("no lock");
        file.write(QByteArray::number(alivePid) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n'
                   + QSysInfo::machineHostName().toUtf8() + '\n');
        file.close();
        if (withSocket) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address = {};
            address.sun_family = AF_UNIX;
            qstrncpy(address.sun_path, QFile::encodeName(instance.serverName()).constData(), sizeof address.sun_path);
            if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
                return QByteArray("no socket");
        }
        return QByteArray("made");
    });
    QCOMPARE(made, QByteArray("made"));
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(instance.lockFilePath()).constData(), &info), 0);
    QCOMPARE(unsigned(info.st_uid), OtherUserId);

    if (!sticky) {
        QVERIFY(!instance.isRunning());
        QVERIFY(!instance.isBlocked());
        QCOMPARE(::stat(QFile::encodeName(instance.lockFilePath()).constData(), &info), 0);
        QCOMPARE(info.st_uid, ::geteuid());
        UxSingleInstance later(key);
        QVERIFY(later.isRunning());
        QVERIFY(!later.isBlocked());
    } else {
        // The installation's user is a third one here: root may remove
        // anything, even in a sticky folder.
        const QByteArray seen = runAsOtherUser(
            [&] {
                UxSingleInstance own(key);
                const bool running = own.isRunning();
                return QByteArray(running ? "running" : "free") + (own.isBlocked() ? " blocked\n" : "\n")
                       + own.blockedText().toUtf8();
            },
            OtherUserId - 1);
        QVERIFY2(seen.startsWith("running blocked\n"), seen.constData());
        QVERIFY(QString::fromUtf8(seen).contains(instance.lockFilePath()));
        QFile::remove(instance.lockFilePath());
    }
}

void TstUxSingleInstance::blockedStartNamesWhatIsThere_data()
{
    QTest::addColumn<QString>("plant");
    QTest::addColumn<QString>("named"); // "lock", "socket" or "dir"
    QTest::addColumn<QString>("says");

    QTest::newRow("folder at the socket path") << "socket folder" << "socket" << QStringLiteral("文件夹");
    QTest::newRow("folder at the lock path") << "lock folder" << "lock" << QStringLiteral("文件夹");
    QTest::newRow("program directory not writable") << "read-only dir" << "dir" << QStringLiteral("不可写入");
}

// Nothing runs, but the lock cannot be had: the start is refused, naming
// what is in the way, never "already running" and never a lock file that is
// not there.
void TstUxSingleInstance::blockedStartNamesWhatIsThere()
{
    QFETCH(QString, plant);
    QFETCH(QString, named);
    QFETCH(QString, says);
    TempAppDir dir;
    const QString key = UxSingleInstance::defaultKey();
    UxSingleInstance probe(key);
    QString expected = dir.path();
    if (plant == QLatin1String("socket folder")) {
        QVERIFY(QDir().mkdir(probe.serverName()));
        expected = probe.serverName();
    } else if (plant == QLatin1String("lock folder")) {
        QVERIFY(QDir().mkdir(probe.lockFilePath()));
        expected = probe.lockFilePath();
    }
    QByteArray seen;
    if (plant == QLatin1String("read-only dir")) {
        // Root writes anywhere: the directory is another user's to be read only.
        if (::geteuid() != 0)
            QSKIP("a directory the user cannot write needs another user to try it");
        QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        seen = runAsOtherUser([&] {
            UxSingleInstance own(key);
            const bool running = own.isRunning();
            return QByteArray(running ? "running" : "free") + (own.isBlocked() ? " blocked\n" : "\n")
                   + own.blockedText().toUtf8();
        });
    } else {
        UxSingleInstance own(key);
        const bool running = own.isRunning();
        seen = QByteArray(running ? "running" : "free") + (own.isBlocked() ? " blocked\n" : "\n")
               + own.blockedText().toUtf8();
    }
    QVERIFY2(seen.startsWith("running blocked\n"), seen.constData());
    const QString text = QString::fromUtf8(seen);
    QVERIFY2(text.contains(QStringLiteral("“") + expected + QStringLiteral("”")), qPrintable(text));
    QVERIFY2(text.contains(says), qPrintable(text));
    if (named != QLatin1String("lock"))
        QVERIFY2(!text.contains(probe.lockFilePath()), qPrintable(text));
}

VELTRIN_TEST_MAIN(TstUxSingleInstance)
#include "tst_uxsingleinstance.moc"
