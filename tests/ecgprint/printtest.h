/*
 * Shared helpers for the print tests. One points CUPS at a dead socket so that printing always
 * falls back to PDF. The other two build the compact JSON texts that EcgPrint::exec and
 * EcgPrintThread take as print settings and as report.
 */
#ifndef PRINTTEST_H
#define PRINTTEST_H

#include "recordbuilder.h"
#include "tempappdir.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// Points CUPS at a socket nobody listens on, so that Qt lists no printer
// queue and the print flow takes its PDF printer, whatever the machine has.
inline void withoutPrinterQueue(const QString &dir)
{
    // Both test classes call this in initTestCase, before any EcgPrint or QPrinter exists, so the
    // first printer lookup already sees the dead socket.
    qputenv("CUPS_SERVER", (dir + QStringLiteral("/no-cupsd.sock")).toLocal8Bit());
}

// A print settings text as the workstation builds it.
inline QString printInfoText(const QString &preview = QStringLiteral("off"), const QString &dpi = QStringLiteral("300"),
                             const QString &direction = QStringLiteral("landscape"),
                             const QString &pageSize = QStringLiteral("A4"), const QString &grid = QStringLiteral("on"))
{
    // Only Preview is set under RunSetting; the flow tests pass "off" and choose preview through
    // exec's own argument instead.
    QJsonObject run{{QStringLiteral("Preview"), preview}};
    // Every setting goes in as a string, the dpi too: printInfoText("off", "150") gives
    // "Dpi":"150".
    QJsonObject base{{QStringLiteral("InstitutionName"), QStringLiteral("Northfield Clinic")},
                     {QStringLiteral("Grid"), grid},
                     {QStringLiteral("Dpi"), dpi},
                     {QStringLiteral("Direction"), direction},
                     {QStringLiteral("PageSize"), pageSize}};
    // Compact output keeps the text on one line, and QJsonObject orders keys by name, not in the
    // order written here.
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("RunSetting"), run},
                                                       {QStringLiteral("BaseSetting"), base}})
                                 .toJson(QJsonDocument::Compact));
}

// A report text with a patient and a diagnosis of its own.
inline QString diagnoseInfoText(const QString &pid = QStringLiteral("P-2024-0042"),
                                const QString &name = QStringLiteral("Ada Lindqvist"),
                                const QString &diagnosis = QStringLiteral("Sinus rhythm"))
{
    // Age goes in as the integer 64, while every other patient field is a string.
    QJsonObject patient{{QStringLiteral("Pid"), pid},           {QStringLiteral("Name"), name},
                        {QStringLiteral("Gender"), QStringLiteral("F")}, {QStringLiteral("Age"), 64},
                        {QStringLiteral("AgeUnit"), QStringLiteral("Y")}, {QStringLiteral("Dept"), QStringLiteral("Ward 3")}};
    // Named with a trailing underscore because the parameter diagnosis already holds the result
    // text. HR is an integer, while Speed and both gains are written as doubles.
    QJsonObject diagnosis_{{QStringLiteral("HR"), 72},
                           {QStringLiteral("DiagnosticResult"), diagnosis},
                           {QStringLiteral("Speed"), 25.0},
                           {QStringLiteral("LimbGain"), 10.0},
                           {QStringLiteral("ChestGain"), 10.0},
                           {QStringLiteral("Layout"), QStringLiteral("3x4+1")}};
    // The two objects are nested under PatientInfo and DiagnosisInfo in one compact JSON text.
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("PatientInfo"), patient},
                                                       {QStringLiteral("DiagnosisInfo"), diagnosis_}})
                                 .toJson(QJsonDocument::Compact));
}

#endif // PRINTTEST_H
