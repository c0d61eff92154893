/*
 * Builds paths from the program directory, which is an environment override when set or else the
 * executable's directory. It creates owner-only folders with POSIX mkdir, stat and chmod.
 * makeOwnerOnlyDir first runs makeOwnerOnlyPath, then tightens an existing final folder this user
 * owns. safeFileName builds on replaceReservedCharacters.
 */
#include "uxapppath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

QString UxAppPath::appDir()
{
    const QString overridden = QString::fromLocal8Bit(qgetenv("VELTRIN_APP_DIR"));
    QString dir = overridden.isEmpty() ? QCoreApplication::applicationDirPath() : overridden;
    // Trailing slashes are chopped but a lone "/" is kept; for example, "/opt/app//" becomes
    // "/opt/app".
    while (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    return dir;
}

QString UxAppPath::filePath(const QString &relative)
{
    QString rel = relative;
    // Leading slashes are dropped so the path is always joined below appDir; for example,
    // "/config" gives "<appDir>/config".
    while (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    return QStringLiteral("%1/%2").arg(appDir(), rel);
}

QString UxAppPath::configDir()
{
    return QStringLiteral("%1/%2").arg(appDir(), QStringLiteral("config"));
}

QString UxAppPath::configFile(const QString &name)
{
    return QStringLiteral("%1/%2").arg(configDir(), name);
}

bool UxAppPath::enterAppDir()
{
    return QDir::setCurrent(appDir());
}

bool UxAppPath::makeOwnerOnlyDir(const QString &path)
{
    if (!makeOwnerOnlyPath(path))
        return false;
    const QByteArray name = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    struct stat info;
    if (::stat(name.constData(), &info) != 0)
        return false;
    // Only the owner bits are kept, so mode 0755 becomes 0700; folders of other users are left as
    // they are.
    if (info.st_uid == ::geteuid() && (info.st_mode & 077) != 0)
        return ::chmod(name.constData(), info.st_mode & 0700) == 0;
    return true;
}

QString UxAppPath::replaceReservedCharacters(const QString &name)
{
    static const QString reserved = QStringLiteral("/\\:*?\"<>|");
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || reserved.contains(c))
            out.append(QLatin1Char('_'));
        else
            out.append(c);
    }
    return out;
}

QString UxAppPath::safeFileName(const QString &name)
{
    QString out = replaceReservedCharacters(name).trimmed();
    // Names made only of dots ("." and "..") would name a directory.
    while (out.startsWith(QLatin1Char('.')))
        out.remove(0, 1);
    if (out.isEmpty())
        out = QStringLiteral("_");
    return out;
}

bool UxAppPath::makeOwnerOnlyPath(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList missing; // outermost first
    // Walks upward until an existing ancestor is found; the root is its own parent, which stops
    // the walk.
    for (QString dir = clean; !QFileInfo(dir).exists(); dir = QFileInfo(dir).path()) {
        if (dir == QFileInfo(dir).path())
            break; // the root
        missing.prepend(dir);
    }
    for (const QString &dir : missing) {
        // mkdir applies the umask, which can only take rights away from 0700.
        if (::mkdir(QFile::encodeName(dir).constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    // Success is judged by the final state, so a path that exists as a file yields false.
    return QFileInfo(clean).isDir();
}
