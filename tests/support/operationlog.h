#ifndef OPERATIONLOG_H
#define OPERATIONLOG_H

#include <QFile>
#include <QString>
#include <QStringList>

// The operation-log lines written so far below a program directory
// (log/ecg-log.txt), each without its date-time and level fields.
inline QStringList operationLogLines(const QString &appDir)
{
    QFile file(appDir + QStringLiteral("/log/ecg-log.txt"));
    QStringList lines;
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lines.append(line.section(QLatin1Char('|'), 2));
    return lines;
}

#endif // OPERATIONLOG_H
