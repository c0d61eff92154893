#ifndef EXPORTTEST_H
#define EXPORTTEST_H

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// One element of the naming rule.
inline QJsonObject nameModeItem(int mode, const QString &delimit)
{
    return QJsonObject{{QStringLiteral("Mode"), mode}, {QStringLiteral("Delimit"), delimit}};
}

// The usual rule: patient id, "_", record time.
inline QJsonArray idTimeRule()
{
    return QJsonArray{nameModeItem(1, QStringLiteral("_")), nameModeItem(2, QString())};
}

// An export settings text as the main window builds it.
inline QString exportInfoText(const QString &exportPath, const QString &format,
                              const QJsonArray &nameMode = idTimeRule(), double scaling = 100.0)
{
    QJsonObject base{{QStringLiteral("ExportPath"), exportPath},
                     {QStringLiteral("NameMode"), nameMode},
                     {QStringLiteral("InstitutionName"), QStringLiteral("Northfield Clinic")},
                     {QStringLiteral("Format"), format},
                     {QStringLiteral("Scaling"), scaling},
                     {QStringLiteral("Grid"), QStringLiteral("on")},
                     {QStringLiteral("Dpi"), QStringLiteral("300")},
                     {QStringLiteral("Direction"), QStringLiteral("landscape")},
                     {QStringLiteral("PageSize"), QStringLiteral("A4")}};
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("BaseSetting"), base}}).toJson(QJsonDocument::Compact));
}

// Every file below dir, as paths relative to it, sorted.
inline QStringList filesBelow(const QString &dir)
{
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(dir).relativeFilePath(it.next()));
    files.sort();
    return files;
}

#endif // EXPORTTEST_H
