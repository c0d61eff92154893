#ifndef UXSHAREDMEMORY_H
#define UXSHAREDMEMORY_H

#include <QObject>
#include <QSharedMemory>

class QBuffer;

// One named shared-memory segment, as both programs use it: the workstation
// creates it, the print program attaches to it.
//
// The segment is a private System V segment (IPC_PRIVATE: it has no system
// key at all, so no other local user can make it first or squat the key it
// would be made on), readable and writable by its owner only. Its id is
// handed over in a key file in the program directory, where only the
// installation's user writes: ".<key>.segment", mode 0600, replaced whole
// at every create. A key file of another user is removed, and a segment that
// is not this user's own (an id reused by another user's segment) is never
// attached. Every write and read holds an advisory lock on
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
    void openLock(const QString &key);
    bool attachSegment(int id, bool writable);
    bool lock();
    void unlock();

    int m_id = -1;             // the attached segment's id
    char *m_data = nullptr;    // its bytes while attached
    int m_size = 0;            // its size in bytes
    bool m_created = false;    // made by this object
    bool m_set = false;        // create() or open() called since the last detach()
    int m_lockFd = -1;         // the open lock file while a segment is set
};

#endif // UXSHAREDMEMORY_H
