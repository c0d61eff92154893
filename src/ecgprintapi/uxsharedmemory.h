#ifndef UXSHAREDMEMORY_H
#define UXSHAREDMEMORY_H

#include <QObject>
#include <QSharedMemory>

class QBuffer;

// One named shared-memory segment, as both programs use it: the workstation
// creates it, the print program attaches to it.
//
// The segment is found through a key file in the program directory, where
// only the installation's user writes (never through a name in the shared
// temporary folder, where any local user could make the segment first and
// keep every print out): the key names ".<key>.segment" there, whose inode
// the system key is made from, and the segment is readable and writable by
// its owner only. A key file of another user is removed; when the system key
// is held by a segment of another user, the key file is made anew (a new
// inode, a new system key). Every write and read holds an advisory lock on
// ".<key>.segment-lock" beside it, so a reader never sees half a record.
class UxSharedMemory : public QObject
{
    Q_OBJECT

public:
    explicit UxSharedMemory(QObject *parent = nullptr);
    ~UxSharedMemory() override;

    // Creates and attaches a new segment of size bytes. A segment with the same
    // key that nobody is attached to any more (left by a program that crashed)
    // is removed first. Writes "create error." or "attach fail." and returns
    // false when no segment could be made; the object then stays unattached.
    bool create(const QString &key, int size,
                QSharedMemory::AccessMode mode = QSharedMemory::ReadWrite);
    // Attaches to an existing segment; writes "attach fail." and returns false
    // when there is none.
    bool open(const QString &key, QSharedMemory::AccessMode mode = QSharedMemory::ReadWrite);
    // Detaches and forgets the segment; the system removes it when the last
    // program has detached.
    void detach();

    // Zero-fills the segment and copies the buffer's bytes to its start.
    // Returns the bytes written, -1 without create() or open(), -2 when the
    // data do not fit (nothing is written).
    int write(QBuffer *buffer);
    // Replaces the (closed) buffer's data with a copy of the whole segment.
    // Returns the segment size (0 when unattached), -1 without create() or open().
    int read(QBuffer *buffer);

    bool isAttached() const;
    int size() const;

    // The key file of a key, in the program directory.
    static QString keyFile(const QString &key);

private:
    void replaceSegment(const QString &key);
    bool lock();
    void unlock();

    QSharedMemory *m_memory = nullptr;
    int m_lockFd = -1; // the open lock file while a segment is set
};

#endif // UXSHAREDMEMORY_H
