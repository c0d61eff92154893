#include "stdprint.h"

#include "stdecgexport.h"
#include "uxdiag.h"
#include "uxecgfile.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>

namespace {

// A Dpi of the settings: a numeric text or a number, inside the printable
// range; anything else the default.
int dpiValue(const QJsonValue &value)
{
    bool ok = false;
    int dpi = 0;
    if (value.isString()) {
        dpi = value.toString().trimmed().toInt(&ok);
    } else if (value.isDouble()) {
        const double d = value.toDouble();
        ok = d >= StdPrint::kMinDpi && d <= StdPrint::kMaxDpi;
        dpi = ok ? int(d) : 0;
    }
    if (!ok || dpi < StdPrint::kMinDpi || dpi > StdPrint::kMaxDpi)
        return StdPrint::kDefaultDpi;
    return dpi;
}

} // namespace

StdPrint::StdPrint(QObject *parent) : QObject(parent) {}

StdPrint::~StdPrint()
{
    UX_DIAG() << "~StdPrint";
}

int StdPrint::switchIndex(const QString &value)
{
    return listIndex(QStringLiteral("off,on"), value);
}

int StdPrint::listIndex(const QString &list, const QString &value)
{
    static const int table[] = {0, 1};
    const int n = list.split(QLatin1Char(','), Qt::KeepEmptyParts).indexOf(value);
    return n >= 0 && n < 2 ? table[n] : 0;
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
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(printInfo.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        UX_DIAG() << error.errorString();
        m_error = error.errorString();
        return false;
    }
    const QJsonObject run = doc.object().value(QStringLiteral("RunSetting")).toObject();
    const QJsonObject base = doc.object().value(QStringLiteral("BaseSetting")).toObject();
    Settings s;
    s.preview = switchIndex(run.value(QStringLiteral("Preview")).toString());
    s.institutionName = base.value(QStringLiteral("InstitutionName")).toString();
    s.grid = switchIndex(base.value(QStringLiteral("Grid")).toString());
    s.dpi = dpiValue(base.value(QStringLiteral("Dpi")));
    s.direction = listIndex(QStringLiteral("landscape,portrait"), base.value(QStringLiteral("Direction")).toString());
    s.pageSize = StdEcgExport::pageSizeIndex(base.value(QStringLiteral("PageSize")).toString());
    m_settings = s;
    return true;
}

bool StdPrint::setDiagnoseArg(const QString &diagnoseInfo)
{
    m_info.DiagnosticDoctor.clear();
    m_info.DiagnosticTime.clear();
    m_info.Sign.clear();
    if (diagnoseInfo.isEmpty())
        return true;

    diagnoseInfo_t info;
    if (!DiagnoseInfo::getDiagnoseInfoJson(info, diagnoseInfo, DiagnoseInfo::MissingAsZero)) {
        UX_DIAG() << "诊断数据格式异常";
        m_error = QStringLiteral("report text is not JSON");
        return false;
    }
    m_info = info;
    if (!m_file) {
        m_error = QStringLiteral("no record");
        return false;
    }
    DiagnoseInfo::applyToRecord(m_file, m_info);
    return true;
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
    m_progressBase = progress + 5;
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
    emit sigPrintProgress(m_progressBase + (100 - m_progressBase) * progress / 100);
}
