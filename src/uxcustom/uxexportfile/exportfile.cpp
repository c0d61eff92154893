#include "exportfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Whether path can be locked exclusively now: no live process holds it.
// Opening never blocks and never follows a symbolic link.
bool unlocked(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

bool isRegularFile(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// Six letters or digits, as mkstemp puts in place of "XXXXXX".
QByteArray randomSuffix()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray suffix(6, Qt::Uninitialized);
    for (char &c : suffix)
        c = letters[QRandomGenerator::system()->bounded(int(sizeof letters) - 1)];
    return suffix;
}

} // namespace

namespace ExportFile {

QString partTemplate(const QString &target)
{
    return target + QStringLiteral(".part-XXXXXX");
}

unsigned newFileMode()
{
    unsigned mask = 022;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const unsigned value = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    mask = value;
                break;
            }
        }
    }
    return 0666u & ~mask;
}

int takeName(const QByteArray &staged, const QByteArray &target, bool linkOnly)
{
    if (!linkOnly) {
        if (::renameat2(AT_FDCWD, staged.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
            return 0;
        const int code = errno;
        // NFS, among others, refuses the flag; a link is just as atomic there.
        if (code != EINVAL && code != ENOSYS && code != EOPNOTSUPP)
            return code;
    }
    if (::link(staged.constData(), target.constData()) != 0) {
        const int code = errno;
        // Over NFS a link whose answer was lost is reported failed although
        // it was made: then the staged file, which no one else knows, has
        // a second name, and that is target.
        struct stat info;
        if (::stat(staged.constData(), &info) != 0 || info.st_nlink != 2)
            return code;
    }
    // The file has its name; a staged name that cannot go is a stray link
    // to it, never a second record.
    ::unlink(staged.constData());
    return 0;
}

LockedPart::LockedPart(const QString &target)
{
    const QByteArray stem = QFile::encodeName(partTemplate(target)).chopped(6);
    // The file is made without a name, locked, and then linked to its part
    // name: a writer killed at any instant leaves nothing, or a part file
    // that the next sweep removes.
    const int unnamed =
        ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (unnamed >= 0) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(unnamed);
        int code = ::flock(unnamed, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
        for (int attempt = 0; code == 0 && attempt < 100; ++attempt) {
            const QByteArray name = stem + randomSuffix();
            // A link never replaces a file.
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
                m_fd = unnamed;
                m_path = name;
                return;
            }
            code = errno == EEXIST ? 0 : errno;     // another part's name: draw again
        }
        ::close(unnamed);
    }
    // A file system without unnamed files (some network ones): the file is
    // made under a name no sweep looks at, locked, and then renamed.
    QByteArray staging = QFile::encodeName(target + QStringLiteral(".new-XXXXXX"));
    const int fd = ::mkostemp(staging.data(), O_CLOEXEC);
    if (fd < 0) {
        m_error = errno;
        return;
    }
    // Nobody else knows the file yet: the lock cannot be refused.
    int code = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
    for (int attempt = 0; code == 0 && attempt < 100; ++attempt) {
        const QByteArray name = stem + randomSuffix();
        code = takeName(staging, name);
        if (code == 0) {
            m_fd = fd;
            m_path = name;
            return;
        }
        if (code == EEXIST)
            code = 0;                                   // another part's name: draw again
        else
            break;
    }
    ::unlink(staging.constData());
    ::close(fd);
    m_error = code != 0 ? code : EEXIST;
}

LockedPart::~LockedPart()
{
    if (m_fd < 0)
        return;
    if (!m_kept)
        ::unlink(m_path.constData());                   // our own, and locked: no sweep took it
    ::close(m_fd);
}

QString LockedPart::errorString() const
{
    return QString::fromLocal8Bit(std::strerror(m_error));
}

bool writeWhole(const QString &target, const std::function<bool(const QString &)> &write, QString *error)
{
    // A unique name beside the target, so the rename stays on one file
    // system, locked until this function returns.
    LockedPart part(target);
    if (!part.isValid()) {
        if (error)
            *error = part.errorString();
        return false;
    }
    if (!write(part.fileName()))
        return false;
    const QByteArray partName = part.encodedName();
    const QByteArray targetName = QFile::encodeName(target);
    struct stat st;
    const mode_t mode = ::stat(targetName.constData(), &st) == 0 ? (st.st_mode & 07777) : mode_t(newFileMode());
    // rename() replaces the target in one step.
    if (::chmod(partName.constData(), mode) != 0 || std::rename(partName.constData(), targetName.constData()) != 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    part.keep();
    return true;
}

bool writeBytes(const QString &target, const QByteArray &bytes, QString *error)
{
    return writeWhole(target, [&](const QString &part) {
        QFile file(part);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()
            || !file.flush() || ::fsync(file.handle()) != 0) {
            if (error)
                *error = file.errorString();
            return false;
        }
        return true;
    }, error);
}

int removeExportLeftovers(const QString &folder)
{
    if (folder.isEmpty())
        return 0;
    static const QRegularExpression part(QStringLiteral("\\.part-[A-Za-z0-9]{6}$"));
    int removed = 0;
    const QFileInfoList entries = QDir(folder).entryInfoList({ QStringLiteral("*.part-*") },
                                                             QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        const QString path = entry.absoluteFilePath();
        if (part.match(entry.fileName()).hasMatch() && isRegularFile(path) && unlocked(path)
            && QFile::remove(path))
            ++removed;
    }
    return removed;
}

QString temporaryFolderTemplate()
{
    return QDir(QDir::tempPath()).filePath(QStringLiteral("veltrin-export-XXXXXX"));
}

QString temporaryLockName()
{
    return QStringLiteral("lock");
}

bool lockFolder(const QString &folder, QFile *lock)
{
    Q_ASSERT(lock && !lock->isOpen());
    QByteArray made = QFile::encodeName(QDir(folder).filePath(QStringLiteral(".lock-XXXXXX")));
    const QByteArray named = QFile::encodeName(QDir(folder).filePath(temporaryLockName()));
    const int fd = ::mkostemp(made.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    // Nobody else knows the file yet, so the lock cannot be refused; from the
    // rename on, the name stands only for a held lock.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !lock->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::unlink(made.constData());
        ::close(fd);
        return false;
    }
    if (::rename(made.constData(), named.constData()) != 0) {
        ::unlink(made.constData());
        lock->close();
        return false;
    }
    return true;
}

int removeUnheldFolders(const QString &parent, const QString &prefix)
{
    const QRegularExpression name(QStringLiteral("^%1[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(prefix)));
    int removed = 0;
    const QFileInfoList entries =
        QDir(parent).entryInfoList({ prefix + QLatin1Char('*') }, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        struct stat st;
        const QByteArray path = QFile::encodeName(entry.absoluteFilePath());
        // Only this user's own folders, never a link.
        if (!name.match(entry.fileName()).hasMatch() || ::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode)
            || st.st_uid != ::getuid())
            continue;
        const QString lock = QDir(entry.absoluteFilePath()).filePath(temporaryLockName());
        // A folder without its lock was left between its making and its
        // lock: gone only once it is older than anyone takes to lock it.
        const bool left = QFileInfo::exists(lock)
            ? unlocked(lock)
            : entry.lastModified().secsTo(QDateTime::currentDateTime()) > 600;
        if (left && QDir(entry.absoluteFilePath()).removeRecursively())
            ++removed;
    }
    return removed;
}

int removeTemporaryLeftovers()
{
    return removeUnheldFolders(QDir::tempPath(), QStringLiteral("veltrin-export-"));
}

} // namespace ExportFile
