#include "uxsharedmemory.h"

#include "uxapppath.h"
#include "uxdiag.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How many fresh segments create() tries when the system refuses one.
const int createTries = 3;

// Removes a file of another user at path (in the program directory only the
// installation's user should write). False when one is there and stays.
bool dropForeignFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    if (::lstat(name.constData(), &info) != 0 || info.st_uid == ::geteuid())
        return true;
    if (::unlink(name.constData()) != 0) {
        UX_DIAG() << QStringLiteral("file of another user cannot be removed: ") << path;
        return false;
    }
    UX_DIAG() << QStringLiteral("file of another user removed: ") << path;
    return true;
}

// The segment id the key file at path names; -1 when there is none, it is
// not a plain file of this user or it holds no id.
int readKeyFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return -1;
    struct stat info;
    char text[32] = {};
    const bool own = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
    const ssize_t n = own ? ::read(fd, text, sizeof text - 1) : -1;
    ::close(fd);
    if (n <= 0)
        return -1;
    bool ok = false;
    const int id = QByteArray(text, int(n)).trimmed().toInt(&ok);
    return ok && id >= 0 ? id : -1;
}

// Replaces the key file at path with one naming id, readable by its owner
// only. The new file is written beside it and renamed over it, so a reader
// finds the old id or the new one, never half of it.
bool writeKeyFile(const QString &path, int id)
{
    const QByteArray name = QFile::encodeName(path);
    const QByteArray fresh = name + ".new";
    ::unlink(fresh.constData());
    const int fd = ::open(fresh.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray text = QByteArray::number(id) + '\n';
    const bool written = ::fchmod(fd, 0600) == 0 && ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    if (!written || ::rename(fresh.constData(), name.constData()) != 0) {
        ::unlink(fresh.constData());
        return false;
    }
    return true;
}

// True when the segment id exists and is this user's own, readable and
// writable by its owner only; its description is then in info.
bool ownSegment(int id, struct shmid_ds &info)
{
    if (id < 0 || ::shmctl(id, IPC_STAT, &info) != 0)
        return false;
    return info.shm_perm.uid == ::geteuid() && info.shm_perm.cuid == ::geteuid()
           && (info.shm_perm.mode & 0777) == 0600;
}

} // namespace

UxSharedMemory::UxSharedMemory(QObject *parent)
    : QObject(parent)
{
}

UxSharedMemory::~UxSharedMemory()
{
    detach();
}

QString UxSharedMemory::keyFile(const QString &key)
{
    return QDir(UxAppPath::appDir()).absoluteFilePath(QLatin1Char('.') + key + QStringLiteral(".segment"));
}

void UxSharedMemory::openLock(const QString &key)
{
    detach();
    m_set = true;
    const QString path = keyFile(key);
    dropForeignFile(path);
    const QString lockPath = path + QStringLiteral("-lock");
    if (dropForeignFile(lockPath))
        m_lockFd = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

bool UxSharedMemory::attachSegment(int id, bool writable)
{
    struct shmid_ds info;
    if (!ownSegment(id, info))
        return false;
    void *data = ::shmat(id, nullptr, writable ? 0 : SHM_RDONLY);
    if (data == reinterpret_cast<void *>(-1))
        return false;
    m_id = id;
    m_data = static_cast<char *>(data);
    m_size = int(info.shm_segsz);
    return true;
}

bool UxSharedMemory::create(const QString &key, int size, QSharedMemory::AccessMode mode)
{
    openLock(key);
    const QString path = keyFile(key);
    // A segment outlives a program that crashed while attached: one that
    // nobody is attached to any more is removed. A segment still in use (a
    // print program at work) stays, and no new channel is made beside it.
    struct shmid_ds info;
    const int previous = readKeyFile(path);
    if (ownSegment(previous, info)) {
        if (info.shm_nattch > 0) {
            UX_DIAG() << QStringLiteral("create error. ") << QStringLiteral("the segment is in use");
            return false;
        }
        ::shmctl(previous, IPC_RMID, nullptr);
        UX_DIAG() << QStringLiteral("stale segment removed: ") << key;
    }
    int id = -1;
    for (int tries = 0; id < 0 && tries < createTries; ++tries)
        id = ::shmget(IPC_PRIVATE, size_t(qMax(size, 1)), IPC_CREAT | IPC_EXCL | 0600);
    if (id < 0) {
        UX_DIAG() << QStringLiteral("create error. ") << QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (!attachSegment(id, mode == QSharedMemory::ReadWrite)) {
        ::shmctl(id, IPC_RMID, nullptr);
        UX_DIAG() << QStringLiteral("attach fail.");
        return false;
    }
    m_created = true;
    std::memset(m_data, 0, size_t(m_size));
    if (!writeKeyFile(path, id)) {
        UX_DIAG() << QStringLiteral("create error. ") << QStringLiteral("key file not written: ") << path;
        detach();
        return false;
    }
    return true;
}

bool UxSharedMemory::open(const QString &key, QSharedMemory::AccessMode mode)
{
    openLock(key);
    if (!attachSegment(readKeyFile(keyFile(key)), mode == QSharedMemory::ReadWrite)) {
        UX_DIAG() << QStringLiteral("attach fail.");
        return false;
    }
    return true;
}

// The segment's lock: the lock file, held exclusively. Without a lock file
// (it could not be made) the access goes on unlocked.
bool UxSharedMemory::lock()
{
    if (m_lockFd < 0)
        return false;
    while (::flock(m_lockFd, LOCK_EX) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

void UxSharedMemory::unlock()
{
    if (m_lockFd >= 0)
        ::flock(m_lockFd, LOCK_UN);
}

void UxSharedMemory::detach()
{
    if (m_lockFd >= 0) {
        ::close(m_lockFd);
        m_lockFd = -1;
    }
    if (m_data) {
        ::shmdt(m_data);
        // The creator removes its segment when nobody else is attached; one
        // still in use is removed as stale by the next create().
        struct shmid_ds info;
        if (m_created && ownSegment(m_id, info) && info.shm_nattch == 0)
            ::shmctl(m_id, IPC_RMID, nullptr);
    }
    m_data = nullptr;
    m_id = -1;
    m_size = 0;
    m_created = false;
    m_set = false;
}

int UxSharedMemory::write(QBuffer *buffer)
{
    if (!m_set)
        return -1;
    const QByteArray &data = buffer->data();
    // An unattached segment has no room at all.
    const int room = m_data ? m_size : 0;
    if (room < data.size()) {
        UX_DIAG() << QStringLiteral("Write size is too large. -- ") << room << QLatin1Char(' ') << data.size();
        return -2;
    }
    const bool locked = lock();
    // Zero the whole segment first, so that nothing of a longer earlier record
    // is left after this one; both happen under one lock.
    std::memset(m_data, 0, size_t(room));
    std::memcpy(m_data, data.constData(), size_t(data.size()));
    if (locked)
        unlock();
    UX_DIAG() << QStringLiteral("write size: ") << data.size();
    return data.size();
}

int UxSharedMemory::read(QBuffer *buffer)
{
    if (!m_set)
        return -1;
    if (!m_data) {
        buffer->setData(QByteArray());
        return 0;
    }
    const bool locked = lock();
    const QByteArray bytes(m_data, m_size);
    if (locked)
        unlock();
    buffer->setData(bytes);
    return bytes.size();
}

bool UxSharedMemory::isAttached() const
{
    return m_data != nullptr;
}

int UxSharedMemory::size() const
{
    return m_data ? m_size : 0;
}
