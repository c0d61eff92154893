#ifndef PRIVATEIPCDIR_H
#define PRIVATEIPCDIR_H

#include <QByteArray>
#include <QTemporaryDir>

// Qt's named shared-memory and semaphore keys are made from files in the
// temporary directory. While this lives the process (and every program it
// starts) uses a directory of its own, so tests running side by side never
// share such a key (the print channel's key files lie in the program
// directory, which TempAppDir makes private).
class PrivateIpcDir
{
public:
    PrivateIpcDir()
        : m_previous(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", m_dir.path().toLocal8Bit());
    }
    ~PrivateIpcDir() { qputenv("TMPDIR", m_previous); }
    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};

#endif // PRIVATEIPCDIR_H
