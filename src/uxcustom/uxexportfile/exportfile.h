#ifndef EXPORTFILE_H
#define EXPORTFILE_H

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>

// How every export file comes to be, whatever its format and whoever writes
// it (the export's writers, the report painters, the print program's PDF
// files), and how what a killed writer left is found again.
//
// A file is written under a name beside its target that never looks like a
// finished export, "<target>.part-XXXXXX", held under an exclusive lock
// (flock) while it is written, and renamed over the target when complete.
// The part file is locked before it takes its name (it is made unnamed and
// then linked, or where the file system cannot, made as
// "<target>.new-XXXXXX", which no sweep looks at, and renamed), so a sweep
// of another export in the same folder never takes a part file being
// written.
// The finished file takes one mode for every format: a new file 0666 less
// the user's umask, a replaced file the mode it had.
//
// removeExportLeftovers(folder) removes the part files in a folder that no
// live export holds locked: a process that dies releases its locks, so
// exactly the files of killed exports go, never those being written.
// Likewise removeTemporaryLeftovers() removes this program's temporary record
// folders ("veltrin-export-XXXXXX" in the system's temporary folder) whose
// lock no live process holds. A folder's lock file ("lock") takes its name
// only once it is locked (lockFolder), so a sweep that finds it unlocked
// knows its holder is gone, and a sweep's look at a lock never makes its
// holder's locking fail; a folder without its lock is left for ten minutes,
// far longer than its maker takes from making the folder to locking it.
//
// Any thread; the helpers keep no state.
namespace ExportFile {

// The template of the part files of target.
QString partTemplate(const QString &target);

// Gives the file staged the name target in one step that never replaces a
// file: 0 when it took the name (the name staged is gone), EEXIST when
// target exists (nothing changed), another errno when the folder allows
// neither way. A rename with RENAME_NOREPLACE, or a link where the file
// system refuses the flag (NFS; linkOnly forces that way, for tests). A
// check for the name followed by a rename would let two writers sharing a
// folder both pass the check, and the later rename destroy the earlier file.
int takeName(const QByteArray &staged, const QByteArray &target, bool linkOnly = false);

// The mode of a new file: 0666 less the process's umask, read without
// changing it (changing it would race other threads).
unsigned newFileMode();

// A part file of a target, "<target>.part-XXXXXX", new, empty and held under
// an exclusive lock for the life of the object; the lock is taken before the
// file has its part name. The destructor removes it unless keep() was called
// (it was renamed to its target), and lets the lock go.
class LockedPart
{
public:
    explicit LockedPart(const QString &target);
    ~LockedPart();
    LockedPart(const LockedPart &) = delete;
    LockedPart &operator=(const LockedPart &) = delete;

    // False when the file could not be made (errorString() says why).
    bool isValid() const { return m_fd >= 0; }
    QString fileName() const { return QFile::decodeName(m_path); }
    QByteArray encodedName() const { return m_path; }
    // The open descriptor (read and write), -1 when not valid.
    int handle() const { return m_fd; }
    QString errorString() const;
    // The part has taken its target's name: nothing is removed.
    void keep() { m_kept = true; }

private:
    int m_fd = -1;                                  // open and locked while valid
    QByteArray m_path;
    int m_error = 0;                                // errno of a failed make
    bool m_kept = false;
};

// Writes target whole: write() is handed the part path (already created,
// empty, locked) and writes the complete file there; on true the part takes
// the mode rule above and replaces target, on false (or a failed rename) it
// is removed and target stays as it was. error (may be null) receives the
// reason of a failure outside write().
bool writeWhole(const QString &target, const std::function<bool(const QString &partPath)> &write,
                QString *error = nullptr);

// writeWhole with bytes as the whole content, on the disk before the rename.
// error (may be null) receives the reason of a failure.
bool writeBytes(const QString &target, const QByteArray &bytes, QString *error = nullptr);

// Removes the unlocked part files directly in folder; returns how many.
int removeExportLeftovers(const QString &folder);

// The prefix of the temporary record folders and the lock file inside one.
QString temporaryFolderTemplate();
QString temporaryLockName();

// Locks folder (new and empty, made by the caller) for as long as lock stays
// open: makes its lock file locked under a name of its own and only then
// names it temporaryLockName(). lock must not be open; its descriptor does
// not pass to started programs. False when the file cannot be made, locked
// or named; nothing of it is left in folder then.
bool lockFolder(const QString &folder, QFile *lock);

// Removes the folders directly in parent named prefix followed by six
// letters or digits (a QTemporaryDir's "XXXXXX"), this user's own and no
// links, whose lock (lockFolder) no live process holds, or that have no lock
// and are older than ten minutes; returns how many.
int removeUnheldFolders(const QString &parent, const QString &prefix);

// removeUnheldFolders of this program's temporary record folders.
int removeTemporaryLeftovers();

} // namespace ExportFile

#endif // EXPORTFILE_H
