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
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How often create() makes its key file anew when another user's segment
// holds the system key made from it.
const int keyFileTries = 8;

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

// Replaces the key file with a new one. The new file is made while the old
// one still exists, so it has another inode, and so another system key.
bool renewKeyFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const QByteArray fresh = name + ".new";
    ::unlink(fresh.constData());
    const int fd = ::open(fresh.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    if (::rename(fresh.constData(), name.constData()) != 0) {
        ::unlink(fresh.constData());
        return false;
    }
    return true;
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

void UxSharedMemory::replaceSegment(const QString &key)
{
    detach();
    const QString path = keyFile(key);
    dropForeignFile(path);
    const QString lockPath = path + QStringLiteral("-lock");
    if (dropForeignFile(lockPath))
        m_lockFd = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    m_memory = new QSharedMemory;
    m_memory->setNativeKey(path);
}

bool UxSharedMemory::create(const QString &key, int size, QSharedMemory::AccessMode mode)
{
    replaceSegment(key);
    const QString path = keyFile(key);
    bool created = m_memory->create(size, mode);
    for (int tries = 0; !created && m_memory->error() == QSharedMemory::AlreadyExists && tries < keyFileTries;
         ++tries) {
        // A segment outlives a program that crashed while attached. Attaching
        // and detaching again removes it (and its key file) when no one else
        // is attached; a segment still in use (a print program at work)
        // stays. A segment this user may not attach to belongs to another
        // user: the key file is made anew, and with it the system key.
        QSharedMemory stale;
        stale.setNativeKey(path);
        if (stale.attach(QSharedMemory::ReadOnly)) {
            stale.detach();
            UX_DIAG() << QStringLiteral("stale segment removed: ") << key;
        } else if (stale.error() == QSharedMemory::PermissionDenied) {
            UX_DIAG() << QStringLiteral("segment of another user on the key of ") << path;
            if (!renewKeyFile(path))
                break;
        } else {
            break;
        }
        // A new object: one with a native key takes a single create().
        delete m_memory;
        m_memory = new QSharedMemory;
        m_memory->setNativeKey(path);
        created = m_memory->create(size, mode);
    }
    if (!created) {
        UX_DIAG() << QStringLiteral("create error. ") << m_memory->errorString();
        return false;
    }
    if (!m_memory->isAttached()) {
        UX_DIAG() << QStringLiteral("attach fail.");
        return false;
    }
    return true;
}

bool UxSharedMemory::open(const QString &key, QSharedMemory::AccessMode mode)
{
    replaceSegment(key);
    if (!m_memory->attach(mode)) {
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
    if (!m_memory)
        return;
    if (m_memory->isAttached())
        m_memory->detach();
    delete m_memory;
    m_memory = nullptr;
}

int UxSharedMemory::write(QBuffer *buffer)
{
    if (!m_memory)
        return -1;
    const QByteArray &data = buffer->data();
    // An unattached segment has no room at all.
    const int room = m_memory->isAttached() ? m_memory->size() : 0;
    if (room < data.size()) {
        UX_DIAG() << QStringLiteral("Write size is too large. -- ") << room << QLatin1Char(' ') << data.size();
        return -2;
    }
    const bool locked = lock();
    // Zero the whole segment first, so that nothing of a longer earlier record
    // is left after this one; both happen under one lock.
    char *to = static_cast<char *>(m_memory->data());
    std::memset(to, 0, size_t(room));
    std::memcpy(to, data.constData(), size_t(data.size()));
    if (locked)
        unlock();
    UX_DIAG() << QStringLiteral("write size: ") << data.size();
    return data.size();
}

int UxSharedMemory::read(QBuffer *buffer)
{
    if (!m_memory)
        return -1;
    if (!m_memory->isAttached()) {
        buffer->setData(QByteArray());
        return 0;
    }
    const bool locked = lock();
    const QByteArray bytes(static_cast<const char *>(m_memory->constData()), m_memory->size());
    if (locked)
        unlock();
    buffer->setData(bytes);
    return bytes.size();
}

bool UxSharedMemory::isAttached() const
{
    return m_memory && m_memory->isAttached();
}

int UxSharedMemory::size() const
{
    return isAttached() ? m_memory->size() : 0;
}
