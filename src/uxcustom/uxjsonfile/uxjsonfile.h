#ifndef UXJSONFILE_H
#define UXJSONFILE_H

#include <QJsonDocument>
#include <QString>

// Configuration files are JSON documents read whole and written back whole.
class UxJsonFile
{
public:
    // Reads and parses the file at path into *document. A missing file writes
    // a note ("说明：配置文件“…”尚不存在，使用默认设置。"), an unreadable or
    // malformed one a diagnostic line ("配置文件“…”打开失败！" or the parser's
    // error); each returns false.
    static bool read(const QString &path, QJsonDocument *document);

    // Who may read a written file: SharedAccess leaves the mode to the umask
    // (an existing file keeps its mode); OwnerOnly makes it 0600, for files
    // that hold a secret (a login token, a key), also over an older file
    // that others could read.
    enum Access { SharedAccess, OwnerOnly };

    // Writes the document as indented JSON, creating missing directories. The
    // text goes to a temporary file that is renamed over the old one, so a
    // failed write never leaves a cut-off file; it writes "写入配置异常！" and
    // returns false.
    static bool write(const QString &path, const QJsonDocument &document, Access access = SharedAccess);

private:
    UxJsonFile() = delete;
};

#endif // UXJSONFILE_H
