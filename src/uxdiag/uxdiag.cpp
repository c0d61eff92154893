/*
 * Builds the bracketed diagnostic prefix from the path's base name; "src/a/b.cpp", 12, read gives
 * "[b.cpp,12,read] ".
 */
#include "uxdiag.h"

QString uxDiagPrefix(const char *file, int line, const char *function)
{
    QString name = QString::fromUtf8(file);
    const int slash = name.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        name = name.mid(slash + 1);
    return QStringLiteral("[%1,%2,%3] ").arg(name).arg(line).arg(QString::fromUtf8(function));
}
