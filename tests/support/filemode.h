#ifndef FILEMODE_H
#define FILEMODE_H

#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

// The permission bits of a file as chmod takes them (0600, 0644, ...), or -1
// when it does not exist.
inline int fileMode(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

// Sets the process's file-creation mask while it lives: a test of the modes
// that code gives its files runs under the usual 022, whatever the runner's.
class ScopedUmask
{
public:
    explicit ScopedUmask(mode_t mask) : m_saved(::umask(mask)) {}
    ~ScopedUmask() { ::umask(m_saved); }
    ScopedUmask(const ScopedUmask &) = delete;
    ScopedUmask &operator=(const ScopedUmask &) = delete;

private:
    mode_t m_saved;
};

#endif // FILEMODE_H
