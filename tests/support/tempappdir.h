#ifndef TEMPAPPDIR_H
#define TEMPAPPDIR_H

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A temporary program directory for one test: while it lives, VELTRIN_APP_DIR
// points at it, so nothing the code under test writes lands beside the test
// binary. The previous value of the variable comes back on destruction.
class TempAppDir
{
public:
    TempAppDir();
    ~TempAppDir();

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    // path() and a relative path; missing parent directories are created.
    QString filePath(const QString &relative) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious;
};

#endif // TEMPAPPDIR_H
