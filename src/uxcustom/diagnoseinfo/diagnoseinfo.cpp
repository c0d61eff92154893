#include "diagnoseinfo.h"

#include "uxdiag.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLocale>

#include <cmath>
#include <limits>

namespace {

enum Block { Patient, Diagnosis };

// Which members a re-analysis replaces.
enum Merge { Kept, Reanalysed };

// One member of diagnoseInfo_t of each kind, with its key and block. The
// tables below drive the writer, the reader and the merger alike, so a key
// can never be written under one name and read under another.
struct TextField { const char *key; Block block; QString diagnoseInfo_t::*member; Merge merge; };
struct IntField { const char *key; Block block; qint32 diagnoseInfo_t::*member; Merge merge; };
struct RealField { const char *key; Block block; double diagnoseInfo_t::*member; int decimals; Merge merge; };
struct CodeField { const char *key; Block block; char diagnoseInfo_t::*member; };

const TextField kTextFields[] = {
    {"Pid", Patient, &diagnoseInfo_t::Pid, Kept},
    {"Name", Patient, &diagnoseInfo_t::Name, Kept},
    {"Dept", Patient, &diagnoseInfo_t::Dept, Kept},
    {"BedNo", Patient, &diagnoseInfo_t::BedNo, Kept},
    {"MinnesotaCode", Diagnosis, &diagnoseInfo_t::MinnesotaCode, Reanalysed},
    {"DiagnosticResult", Diagnosis, &diagnoseInfo_t::DiagnosticResult, Reanalysed},
    {"DiagnosticDoctor", Diagnosis, &diagnoseInfo_t::DiagnosticDoctor, Kept},
    {"DiagnosticTime", Diagnosis, &diagnoseInfo_t::DiagnosticTime, Reanalysed},
    {"Sign", Diagnosis, &diagnoseInfo_t::Sign, Kept},
    {"Layout", Diagnosis, &diagnoseInfo_t::Layout, Kept},
    {"TemplateIndex", Diagnosis, &diagnoseInfo_t::TemplateIndex, Kept},
    {"TemplatePos", Diagnosis, &diagnoseInfo_t::TemplatePos, Kept},
};

const IntField kIntFields[] = {
    {"Age", Patient, &diagnoseInfo_t::Age, Kept},
    {"Height", Patient, &diagnoseInfo_t::Height, Kept},
    {"HR", Diagnosis, &diagnoseInfo_t::HR, Reanalysed},
    {"P", Diagnosis, &diagnoseInfo_t::P, Reanalysed},
    {"RR", Diagnosis, &diagnoseInfo_t::RR, Reanalysed},
    {"PR", Diagnosis, &diagnoseInfo_t::PR, Reanalysed},
    {"QRS", Diagnosis, &diagnoseInfo_t::QRS, Reanalysed},
    {"QT", Diagnosis, &diagnoseInfo_t::QT, Reanalysed},
    {"QTc", Diagnosis, &diagnoseInfo_t::QTc, Reanalysed},
    {"PAxis", Diagnosis, &diagnoseInfo_t::PAxis, Reanalysed},
    {"QRSAxis", Diagnosis, &diagnoseInfo_t::QRSAxis, Reanalysed},
    {"TAxis", Diagnosis, &diagnoseInfo_t::TAxis, Reanalysed},
    {"StartMs", Diagnosis, &diagnoseInfo_t::StartMs, Kept},
    {"Lead", Diagnosis, &diagnoseInfo_t::Lead, Kept},
    {"AutoGainFlag", Diagnosis, &diagnoseInfo_t::AutoGainFlag, Kept},
};

const RealField kRealFields[] = {
    {"Weight", Patient, &diagnoseInfo_t::Weight, 2, Kept},
    {"RV5", Diagnosis, &diagnoseInfo_t::RV5, 3, Reanalysed},
    {"SV1", Diagnosis, &diagnoseInfo_t::SV1, 3, Reanalysed},
    {"Speed", Diagnosis, &diagnoseInfo_t::Speed, 2, Kept},
    {"LimbGain", Diagnosis, &diagnoseInfo_t::LimbGain, 2, Kept},
    {"ChestGain", Diagnosis, &diagnoseInfo_t::ChestGain, 2, Kept},
    {"TemplateSpeed", Diagnosis, &diagnoseInfo_t::TemplateSpeed, 2, Kept},
    {"TemplateGain", Diagnosis, &diagnoseInfo_t::TemplateGain, 2, Kept},
};

const CodeField kCodeFields[] = {
    {"Gender", Patient, &diagnoseInfo_t::Gender},
    {"AgeUnit", Patient, &diagnoseInfo_t::AgeUnit},
    {"Race", Patient, &diagnoseInfo_t::Race},
};

const char kRaceKey[] = "Race";
// The report list writes the weight as it stands in its database row, a JSON
// number; every reader takes a number or a text.
const char kWeightKey[] = "Weight";

// ------------------------------------------------------------- value readers

// The value as text: a text as it is, a number as its shortest exact decimal text;
// anything else (missing, bool, null, array, object) empty.
QString textOf(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return QString();
}

// A JSON number or a numeric text as a finite real; 0 for anything else.
double realOf(const QJsonValue &value)
{
    double real = 0.0;
    if (value.isDouble()) {
        real = value.toDouble();
    } else if (value.isString()) {
        bool ok = false;
        real = value.toString().trimmed().toDouble(&ok);
        if (!ok)
            return 0.0;
    }
    return std::isfinite(real) ? real : 0.0;
}

// A JSON number or a numeric text as a signed 32-bit integer, a fraction cut
// off towards zero; 0 for anything else and for values out of range.
qint32 intOf(const QJsonValue &value)
{
    const double real = std::trunc(realOf(value));
    if (real < double(std::numeric_limits<qint32>::min()) || real > double(std::numeric_limits<qint32>::max()))
        return 0;
    return qint32(real);
}

// The first UTF-16 unit of the value's text when it fits 8 bits, else 0.
char codeOf(const QJsonValue &value)
{
    const QString text = textOf(value);
    if (text.isEmpty() || text.at(0).unicode() > 0xFF)
        return 0;
    return char(uchar(text.at(0).unicode()));
}

// ------------------------------------------------------------------- writer

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString codeText(char code)
{
    return QString(QChar(ushort(uchar(code))));
}

enum Shape { ReportText, ReportListText };

QString toJson(const diagnoseInfo_t &info, Shape shape)
{
    QJsonObject blocks[2];
    for (const TextField &f : kTextFields)
        blocks[f.block].insert(QLatin1String(f.key), info.*f.member);
    for (const IntField &f : kIntFields)
        blocks[f.block].insert(QLatin1String(f.key), info.*f.member);
    for (const RealField &f : kRealFields) {
        if (shape == ReportListText && qstrcmp(f.key, kWeightKey) == 0)
            blocks[f.block].insert(QLatin1String(f.key), info.*f.member);
        else
            blocks[f.block].insert(QLatin1String(f.key), fixed(info.*f.member, f.decimals));
    }
    for (const CodeField &f : kCodeFields) {
        if (shape == ReportListText && qstrcmp(f.key, kRaceKey) == 0)
            continue;
        blocks[f.block].insert(QLatin1String(f.key), codeText(info.*f.member));
    }

    QJsonObject root;
    if (shape == ReportText) {
        blocks[Diagnosis].insert(QStringLiteral("Verify"), 1);
        root.insert(QStringLiteral("CreateTime"),
                    QDateTime::currentDateTime().toString(QLatin1String(DiagnoseInfo::timeFormat())));
    }
    root.insert(QStringLiteral("PatientInfo"), blocks[Patient]);
    root.insert(QStringLiteral("DiagnosisInfo"), blocks[Diagnosis]);

    // The serialiser escapes U+0000, so the cut at a zero byte only guards
    // readers of the text that stop at the first zero.
    QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromUtf8(bytes);
}

// ------------------------------------------------------------------- reader

// The parsed top-level object of text; false, with a diagnostic line naming
// the caller, when text is not valid JSON. A valid text whose top level is no
// object gives an empty object.
bool parse(const QString &text, const char *operation, const QString &failure, QJsonObject &root)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        UX_DIAG() << failure << QLatin1String(operation) << ": " << error.errorString();
        return false;
    }
    root = doc.object();
    return true;
}

} // namespace

bool diagnoseInfo_t::operator==(const diagnoseInfo_t &other) const
{
    for (const TextField &f : kTextFields) {
        if (this->*f.member != other.*f.member)
            return false;
    }
    for (const IntField &f : kIntFields) {
        if (this->*f.member != other.*f.member)
            return false;
    }
    for (const RealField &f : kRealFields) {
        if (this->*f.member != other.*f.member)
            return false;
    }
    for (const CodeField &f : kCodeFields) {
        if (this->*f.member != other.*f.member)
            return false;
    }
    return true;
}

QString DiagnoseInfo::diagnoseInfoToJson(const diagnoseInfo_t &info)
{
    return toJson(info, ReportText);
}

QString DiagnoseInfo::reportListJson(const diagnoseInfo_t &info)
{
    return toJson(info, ReportListText);
}

bool DiagnoseInfo::getDiagnoseInfoJson(diagnoseInfo_t &info, const QString &text)
{
    QJsonObject root;
    if (!parse(text, "getDiagnoseInfoJson", QStringLiteral("诊断数据格式异常："), root))
        return false;
    const QJsonObject blocks[2] = {root.value(QLatin1String("PatientInfo")).toObject(),
                                   root.value(QLatin1String("DiagnosisInfo")).toObject()};
    for (const TextField &f : kTextFields)
        info.*f.member = textOf(blocks[f.block].value(QLatin1String(f.key)));
    for (const IntField &f : kIntFields)
        info.*f.member = intOf(blocks[f.block].value(QLatin1String(f.key)));
    for (const RealField &f : kRealFields)
        info.*f.member = realOf(blocks[f.block].value(QLatin1String(f.key)));
    for (const CodeField &f : kCodeFields)
        info.*f.member = codeOf(blocks[f.block].value(QLatin1String(f.key)));
    return true;
}

bool DiagnoseInfo::updateDiagnoseInfoJson(diagnoseInfo_t &info, const QString &text)
{
    QJsonObject root;
    if (!parse(text, "updateDiagnoseInfoJson", QStringLiteral("重分析报告诊断数据格式异常："), root))
        return false;
    const QJsonObject result = root.value(QLatin1String("ReanalysisInfo")).toObject();
    for (const TextField &f : kTextFields) {
        if (f.merge == Reanalysed)
            info.*f.member = textOf(result.value(QLatin1String(f.key)));
    }
    for (const IntField &f : kIntFields) {
        if (f.merge == Reanalysed)
            info.*f.member = intOf(result.value(QLatin1String(f.key)));
    }
    for (const RealField &f : kRealFields) {
        if (f.merge == Reanalysed)
            info.*f.member = realOf(result.value(QLatin1String(f.key)));
    }
    return true;
}
