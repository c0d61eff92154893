/*
 * Turns one request's settings and report text into a printed page. setPrintArg parses the
 * settings into m_settings; setDiagnoseArg applies the report text to the facade and to m_info;
 * print merges both through printArg into a StdEcgExport painter's arguments. So both setters must
 * run before print, or print falls back to defaults. The painter's progress is rescaled onto the
 * part of the bar above the base given to print.
 */
#include "stdprint.h"

#include "stdecgexport.h"
#include "uxdiag.h"
#include "uxecgfile.h"
#include "uxreportsettings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>

StdPrint::StdPrint(QObject *parent) : QObject(parent) {}

StdPrint::~StdPrint()
{
    UX_DIAG() << "~StdPrint";
}

bool StdPrint::setPrintArg(const QString &printInfo)
{
    if (printInfo.isEmpty()) {
        UX_DIAG() << "传入参数异常";
        m_error = QStringLiteral("empty print settings");
        return false;
    }
    return updatePrintInfo(printInfo);
}

bool StdPrint::updatePrintInfo(const QString &printInfo)
{
    QJsonObject root;
    if (!UxReportSettings::parse(printInfo, &root, &m_error)) {
        UX_DIAG() << m_error;
        return false;
    }
    // The settings are built in a local and stored only after the parse succeeded, so a failed
    // parse leaves the old values intact.
    Settings s;
    s.preview = UxReportSettings::wordIndex(root, UxReportSettings::Preview);
    s.institutionName = UxReportSettings::text(root, UxReportSettings::InstitutionName);
    s.grid = UxReportSettings::wordIndex(root, UxReportSettings::Grid);
    s.dpi = UxReportSettings::dpi(root, kMinDpi);
    s.direction = UxReportSettings::wordIndex(root, UxReportSettings::Direction);
    s.pageSize = UxReportSettings::wordIndex(root, UxReportSettings::PageSize);
    m_settings = s;
    return true;
}

bool StdPrint::setDiagnoseArg(const QString &diagnoseInfo)
{
    // The print program's failures go to its log, in English.
    static const char *const kErrors[] = { "", "", "report text is not JSON", "no record",
                                           "the record refused a report value" };
    const DiagnoseInfo::ApplyResult result = DiagnoseInfo::applyReportText(m_file, diagnoseInfo, &m_info);
    // kErrors is indexed by the apply result. Results 0 and 1 map to empty messages and count as
    // success; the rest become m_error.
    if (!*kErrors[result])
        return true;
    m_error = QString::fromLatin1(kErrors[result]);
    return false;
}

StdEcgPrintArg StdPrint::printArg() const
{
    StdEcgPrintArg arg;
    arg.preview = m_settings.preview != 0;
    arg.institutionName = m_settings.institutionName;
    arg.grid = m_settings.grid;
    arg.dpi = m_settings.dpi;
    arg.direction = m_settings.direction;
    arg.pageSize = m_settings.pageSize;
    arg.signPath = m_info.Sign;
    arg.signer = m_info.DiagnosticDoctor;
    arg.signTime = m_info.DiagnosticTime;
    return arg;
}

bool StdPrint::print(QPrinter *printer, int progress)
{
    StdEcgExport painter;
    painter.setEcgFile(m_file);
    // With the thread's base of 25, the painter's range starts at 30.
    m_progressBase = progress + 5;
    // Sent before the facade check, so even a call that fails moves the bar.
    emit sigPrintProgress(m_progressBase);
    connect(&painter, &StdEcgExport::sigPrintProgress, this, &StdPrint::updatePrintProgress);
    if (!m_file) {
        m_error = QStringLiteral("no record");
        return false;
    }
    const bool ok = painter.print(printer, printArg()); // the painter holds the facade's lock
    if (!ok)
        m_error = painter.errorString();
    return ok;
}

void StdPrint::updatePrintProgress(int progress)
{
    // With base 30, painter progress 50 gives 30 + 70 * 50 / 100 = 65, and 100 gives 100. The
    // integer division rounds down.
    emit sigPrintProgress(m_progressBase + (100 - m_progressBase) * progress / 100);
}
