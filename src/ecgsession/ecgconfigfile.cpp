/*
 * Reads and saves JSON configuration files. read tells apart a missing, an unreadable and an
 * invalid file. save writes through UxJsonFile, puts a "-bak" file back when a failed write left
 * no file at the path, and removes that backup after a successful write. moveAside renames an
 * existing file with a timestamped suffix.
 */
#include "ecgconfigfile.h"

#include "uxclock.h"
#include "uxdiag.h"
#include "uxjsonfile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

EcgConfigFile::ReadState EcgConfigFile::read(const QString &path, QJsonObject *object)
{
    QJsonDocument document;
    if (UxJsonFile::read(path, &document)) {
        *object = document.object();
        return Ok;
    }
    // UxJsonFile folds three failures into one result; a save needs to know
    // whether the file exists, could be read, or held text that is not JSON.
    const QFileInfo info(path);
    // A dangling symlink reports that nothing exists but still counts as present, so it ends up
    // Unreadable.
    if (!info.exists() && !info.isSymLink())
        return Missing;
    QFile file(path);
    // A directory or a file that cannot be opened is Unreadable; a file that opens but failed to
    // read as JSON is Invalid.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return Unreadable;
    return Invalid;
}

bool EcgConfigFile::save(const QString &path, const QJsonObject &object)
{
    const QString backup = backupPath(path);
    if (!UxJsonFile::write(path, QJsonDocument(object))) {
        if (!QFileInfo::exists(path) && QFileInfo(backup).isFile())
            QFile::rename(backup, path);
        UX_DIAG() << path << QStringLiteral(" 文件打开失败！");
        return false;
    }
    if (QFileInfo(backup).isFile())
        QFile::remove(backup);
    return true;
}

bool EcgConfigFile::moveAside(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    if (!info.isFile()) {
        UX_DIAG() << path << QStringLiteral(" 不是文件！");
        return false;
    }
    const QString aside = QStringLiteral("%1-unreadable-%2")
                              .arg(path, UxClock::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")));
    // An existing file with the same name (two calls within one second) is never overwritten; the
    // call fails instead.
    if (QFileInfo::exists(aside) || !QFile::rename(path, aside)) {
        UX_DIAG() << path << QStringLiteral(" 无法移走！");
        return false;
    }
    UX_DIAG() << path << QStringLiteral(" 无法读取，已移至 ") << aside;
    return true;
}

QString EcgConfigFile::backupPath(const QString &path)
{
    return path + QStringLiteral("-bak");
}

QString EcgConfigFile::timeText()
{
    return UxClock::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

