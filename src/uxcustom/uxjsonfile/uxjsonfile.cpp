#include "uxjsonfile.h"

#include "uxdiag.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonParseError>
#include <QSaveFile>

bool UxJsonFile::read(const QString &path, QJsonDocument *document)
{
    const QString fileName = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.exists()) {
        // Normal on a first start: the file is written when its settings are saved.
        UX_NOTE() << QStringLiteral("配置文件“%1”尚不存在，使用默认设置。").arg(fileName);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        UX_DIAG() << QStringLiteral("配置文件“%1”打开失败！").arg(fileName);
        return false;
    }
    // Read as UTF-8 text first: a stray byte that is not UTF-8 becomes a
    // replacement character instead of failing the whole file.
    const QString text = QString::fromUtf8(file.readAll());
    file.close();

    QJsonParseError error;
    *document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        UX_DIAG() << error.errorString();
        return false;
    }
    return true;
}

bool UxJsonFile::write(const QString &path, const QJsonDocument &document, Access access)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    const QByteArray text = document.toJson(QJsonDocument::Indented);
    // The mode is set on the temporary file before the text goes in, so the
    // secret is never readable by others, not even until the rename.
    const bool opened = file.open(QIODevice::WriteOnly | QIODevice::Text)
                        && (access != OwnerOnly || file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // A full disk cuts the buffered write short when it is flushed, and
    // commit() would not notice: flush first, so that only the whole text
    // ever replaces the old file.
    if (!opened || file.write(text) != text.size() || !file.flush() || !file.commit()) {
        UX_DIAG() << QStringLiteral("写入配置异常！");
        return false;
    }
    return true;
}
