#ifndef OPERATIONLOG_H
#define OPERATIONLOG_H

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>

// The lines of one text-log file, each without its date-time and level
// fields; only those at level (e.g. "ERROR") when one is given.
inline QStringList operationLogFileLines(const QString &path, const QString &level = QString())
{
    QFile file(path);
    QStringList lines;
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (level.isEmpty() || line.section(QLatin1Char('|'), 1, 1) == level)
            lines.append(line.section(QLatin1Char('|'), 2));
    return lines;
}

// The operation-log lines written so far below a program directory, each
// without its date-time and level fields: those the log import has moved
// aside (log/ecg-log.txt-yyyyMMddHHmmss[-n], oldest first), then those of
// log/ecg-log.txt. Only those at level when one is given.
inline QStringList operationLogLines(const QString &appDir, const QString &level = QString())
{
    const QDir dir(appDir + QStringLiteral("/log"));
    const QRegularExpression archived(QStringLiteral("^ecg-log\\.txt-(\\d{14})(?:-(\\d+))?$"));
    QStringList names = dir.entryList(QStringList(QStringLiteral("ecg-log.txt-*")), QDir::Files);
    names.erase(std::remove_if(names.begin(), names.end(),
                               [&](const QString &n) { return !archived.match(n).hasMatch(); }),
                names.end());
    std::sort(names.begin(), names.end(), [&](const QString &a, const QString &b) {
        const QRegularExpressionMatch ma = archived.match(a);
        const QRegularExpressionMatch mb = archived.match(b);
        if (ma.captured(1) != mb.captured(1))
            return ma.captured(1) < mb.captured(1);
        return (ma.captured(2).isEmpty() ? 1 : ma.captured(2).toInt())
               < (mb.captured(2).isEmpty() ? 1 : mb.captured(2).toInt());
    });
    QStringList lines;
    for (const QString &n : names)
        lines += operationLogFileLines(dir.filePath(n), level);
    lines += operationLogFileLines(dir.filePath(QStringLiteral("ecg-log.txt")), level);
    return lines;
}

#endif // OPERATIONLOG_H
