#ifndef UXDIAG_H
#define UXDIAG_H

#include <QDebug>
#include <QString>

// Diagnostic lines: one line on the Qt debug stream, prefixed with the source
// file name, the line number and the function name in square brackets. They
// are for developers only; never shown to the user, never in the operation log.
inline QString uxDiagPrefix(const char *file, int line, const char *function)
{
    QString name = QString::fromUtf8(file);
    const int slash = name.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        name = name.mid(slash + 1);
    return QStringLiteral("[%1,%2,%3] ").arg(name).arg(line).arg(QString::fromUtf8(function));
}

#define UX_DIAG() (qDebug().noquote().nospace() << uxDiagPrefix(__FILE__, __LINE__, __func__))

#endif // UXDIAG_H
