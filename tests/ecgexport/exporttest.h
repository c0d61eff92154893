#ifndef EXPORTTEST_H
#define EXPORTTEST_H

#include "diagnoseinfo.h"
#include "stdexport.h"
#include "uxecgfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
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

// Exports a record's DICOM file into folder as <name>.dcm, as the report
// page does after a save: the report of the record's patient and
// measurements with this statement, signed by Ilse Varga at signedAt (not
// signed when it is invalid). False when the export fails.
inline bool exportReportDicom(const QString &record, const QString &checkTime, const QString &folder,
                              const QString &name, const QString &statement, const QDateTime &signedAt)
{
    UxEcgFile file;
    if (!file.open(QFile::encodeName(record).constData()))
        return false;
    file.readAll();
    diagnoseInfo_t info;
    DiagnoseInfo::fromRecordPatient(file.patientInfo(), info);
    DiagnoseInfo::fromRecordMeasure(file.measureInfo(), info);
    info.DiagnosticResult = statement;
    if (signedAt.isValid()) {
        info.DiagnosticDoctor = QStringLiteral("Ilse Varga");
        info.DiagnosticTime = signedAt.toString(QLatin1String(DiagnoseInfo::timeFormat()));
    }
    StdExport e;
    e.setEcgFile(&file);
    e.setEcgPath(record);
    return e.setExportArg(checkTime, name, exportInfoText(folder, QStringLiteral("dicom"), { nameModeItem(1, QString()) }))
        && e.setDiagnoseArg(DiagnoseInfo::diagnoseInfoToJson(info)) && e.exec();
}

#endif // EXPORTTEST_H
