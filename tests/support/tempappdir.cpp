/*
 * Points VELTRIN_APP_DIR at a fresh temporary directory while the object lives; the destructor
 * puts back the earlier value.
 */
#include "tempappdir.h"

#include <QDir>
#include <QFileInfo>

TempAppDir::TempAppDir()
    : m_previous(qgetenv("VELTRIN_APP_DIR")), m_hadPrevious(qEnvironmentVariableIsSet("VELTRIN_APP_DIR"))
{
    qputenv("VELTRIN_APP_DIR", m_dir.path().toLocal8Bit());
}

TempAppDir::~TempAppDir()
{
    // The flag, not an empty m_previous, tells an unset variable from one set to an empty value.
    if (m_hadPrevious)
        qputenv("VELTRIN_APP_DIR", m_previous);
    else
        qunsetenv("VELTRIN_APP_DIR");
}

QString TempAppDir::filePath(const QString &relative) const
{
    const QString path = m_dir.filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}
