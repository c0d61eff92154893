#ifndef ECGCONFIGFILE_H
#define ECGCONFIGFILE_H

#include <QDateTime>
#include <QJsonObject>
#include <QString>

// Reading and replacing one JSON configuration file of the config directory,
// shared by the session file and the personal configuration file.
//
// A save never leaves a half-written file: the new text goes to a temporary
// file that replaces the old one in one rename (UxJsonFile), so a failed save
// keeps the previous file and reports false. "<file>-bak" is the backup name
// older saves used while they rewrote the file in place; a successful save
// removes a stale one, and a failed save puts it back when the file itself is
// missing, so the last good content is never lost.
class EcgConfigFile
{
public:
    enum ReadState {
        Ok,         // read and parsed
        Missing,    // no file at the path
        Unreadable, // something is there but cannot be read as a file
        Invalid     // read, but not valid JSON (an empty file included)
    };

    // Reads the file's top-level object into *object (an array document gives
    // an empty object). On failure *object is untouched; the diagnostic line
    // comes from UxJsonFile.
    static ReadState read(const QString &path, QJsonObject *object);

    // Writes the object as indented JSON, creating missing directories.
    // Returns false, with the old file (or its stale backup) in place, when the
    // text cannot be written.
    static bool save(const QString &path, const QJsonObject &object);

    // Renames a file that cannot be used (unreadable or not JSON) to
    // "<file>-unreadable-yyyyMMddHHmmss", so that a save starting a new file
    // loses nothing. Only regular files are moved. Returns false when the file
    // is still in the way.
    static bool moveAside(const QString &path);

    // The backup name of a configuration file.
    static QString backupPath(const QString &path);

    // Local time "yyyy-MM-dd HH:mm:ss" of the program's clock (UxClock).
    static QString timeText();

private:
    EcgConfigFile() = delete;
};

#endif // ECGCONFIGFILE_H
