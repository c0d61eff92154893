#include "uxsingleinstance.h"

#include "uxapppath.h"
#include "uxdiag.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How long a later start waits for the running instance to accept its
// connection, in milliseconds. A socket that does not exist fails at once.
const int answerTimeoutMs = 1000;

} // namespace

UxSingleInstance::UxSingleInstance(const QString &key, QObject *parent)
    : QObject(parent)
    , m_key(key)
{
}

UxSingleInstance::~UxSingleInstance() = default;

QString UxSingleInstance::defaultKey()
{
    return programKey(QStringLiteral("veltrin"));
}

QString UxSingleInstance::programKey(const QString &program)
{
    const QByteArray dir = QDir(UxAppPath::appDir()).canonicalPath().toUtf8();
    return program + QLatin1Char('-')
           + QString::fromLatin1(QCryptographicHash::hash(dir, QCryptographicHash::Sha1).toHex().left(16));
}

QString UxSingleInstance::lockFilePath() const
{
    return QDir(UxAppPath::appDir()).absoluteFilePath(QLatin1Char('.') + m_key + QStringLiteral(".lock"));
}

// A path name: the socket lies beside the lock, not in the temporary folder.
QString UxSingleInstance::serverName() const
{
    QString path = lockFilePath();
    path.chop(int(qstrlen("lock")));
    return path + QStringLiteral("socket");
}

QString UxSingleInstance::blockedText() const
{
    const QString path = QDir::toNativeSeparators(m_blockingPath);
    switch (m_blocker) {
    case BlockedByFolder:
        return tr("Meridel软件未在此运行，但启动锁的位置上有文件夹“%1”，无法取得启动锁。请删除该文件夹后再启动。")
            .arg(path);
    case BlockedByUnwritableDir:
        return tr("Meridel软件无法启动：程序目录“%1”不可写入。请让当前用户可写入该目录后再启动。").arg(path);
    default:
        return tr("Meridel软件未在此运行，但启动锁文件“%1”属于另一个用户，无法取得。请删除该文件后再启动。")
            .arg(path);
    }
}

bool UxSingleInstance::isRunning()
{
    if (m_state >= 0)
        return m_state == 1 || m_state == 2;
    if (!dropForeignLock()) {
        m_state = 2;
        return true;
    }
    m_lock.reset(new QLockFile(lockFilePath()));
    // Never count a held lock as stale by its age: a running workstation
    // holds it for days.
    m_lock->setStaleLockTime(0);
    const bool locked = m_lock->tryLock(0);
    if (!locked && m_lock->error() == QLockFile::PermissionError) {
        // No lock file can be made here: nothing runs, the directory is
        // not this user's to write.
        UX_DIAG() << QStringLiteral("program directory not writable: ") << UxAppPath::appDir();
        m_blocker = BlockedByUnwritableDir;
        m_blockingPath = UxAppPath::appDir();
        m_state = 2;
        return true;
    }
    if (locked || (!runningInstanceAnswers() && !lockHolderMayBeAlive() && takeOver())) {
        m_state = 0;
        m_server = new QLocalServer(this);
        QLocalServer::removeServer(serverName()); // a socket file left by a crash
        if (!m_server->listen(serverName()))
            UX_DIAG() << m_server->errorString();
        return false;
    }
    m_state = 1;
    return true;
}

// Another user's lock file (or socket) in the lock's place is no instance
// of this installation, whatever process it names: removed, so that the lock
// can be taken. False when one is there and cannot be removed.
bool UxSingleInstance::dropForeignLock()
{
    for (const QString &path : { lockFilePath(), serverName() }) {
        struct stat info;
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
            continue;
        // A folder in the lock's place is nobody's lock: it is named, never
        // removed (it may hold anything).
        if (S_ISDIR(info.st_mode)) {
            UX_DIAG() << QStringLiteral("folder in the place of the instance lock: ") << path;
            m_blocker = BlockedByFolder;
            m_blockingPath = path;
            return false;
        }
        if (info.st_uid == ::geteuid())
            continue;
        if (::unlink(QFile::encodeName(path).constData()) != 0) {
            UX_DIAG() << QStringLiteral("instance lock of another user cannot be removed: ") << path;
            m_blocker = BlockedByForeignFile;
            m_blockingPath = path;
            return false;
        }
        UX_DIAG() << QStringLiteral("instance lock of another user removed: ") << path;
    }
    return true;
}

bool UxSingleInstance::runningInstanceAnswers() const
{
    QLocalSocket socket;
    socket.connectToServer(serverName());
    return socket.waitForConnected(answerTimeoutMs);
}

bool UxSingleInstance::lockHolderMayBeAlive() const
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (!m_lock->getLockInfo(&pid, &host, &application))
        return false;
    if (host != QSysInfo::machineHostName())
        return false; // a process of another machine name cannot be checked; the socket has the say
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

// The lock is held in name only (its holder does not answer): drop it and
// take it.
bool UxSingleInstance::takeOver()
{
    UX_DIAG() << QStringLiteral("stale instance lock: ") << lockFilePath();
    return m_lock->removeStaleLockFile() && m_lock->tryLock(0);
}
