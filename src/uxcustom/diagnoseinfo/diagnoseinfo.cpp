/*
 * Converts a report's values between diagnoseInfo_t and JSON text, and between diagnoseInfo_t and
 * the record file's patient, measurement and drawing fields. Four tables of member pointers, one
 * per member kind, give each field's key, its block, its "not given" value and whether a
 * re-analysis replaces it. The writer, the two readers, the re-analysis merger, the re-analysis
 * comparison and operator== all loop over these same tables, so a new member needs only a new row.
 * Record conversion uses its own patient tables plus direct assignments for the measurements.
 * applyReportText reads a report text and then calls applyToRecord, which writes through the file
 * facade under its lock and finally refills the facade.
 */
#include "diagnoseinfo.h"

#include "uxclock.h"
#include "uxdiag.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QLocale>

#include <cmath>
#include <limits>

namespace {

// Indexes the two-element block arrays in toJson and readDiagnoseInfo: Patient (0) is
// "PatientInfo" and Diagnosis (1) is "DiagnosisInfo".
enum Block { Patient, Diagnosis };

// Which members a re-analysis replaces.
enum Merge { Kept, Reanalysed };

// One member of diagnoseInfo_t of each kind, with its key and block. The
// tables below drive the writer, the reader and the merger alike, so a key
// can never be written under one name and read under another.
struct TextField { const char *key; Block block; QString diagnoseInfo_t::*member; Merge merge; };
// A number or code field also has the value that stands for "not given",
// which a reader asked for it gives for a missing key (0 otherwise).
struct IntField { const char *key; Block block; qint32 diagnoseInfo_t::*member; Merge merge; qint32 notGiven; };
// decimals sets both the fixed-point digits the writer emits and the precision at which
// sameReanalysisResults compares.
struct RealField { const char *key; Block block; double diagnoseInfo_t::*member; int decimals; Merge merge; double notGiven; };
// Codes carry no Merge value because the re-analysis merger and the re-analysis comparison loop
// only over texts, integers and reals.
struct CodeField { const char *key; Block block; char diagnoseInfo_t::*member; char notGiven; };

// Every member of diagnoseInfo_t is listed in exactly one of these four tables; a member left out
// of them would be skipped by the writer, the readers and operator== alike.
const TextField kTextFields[] = {
    {"Pid", Patient, &diagnoseInfo_t::Pid, Kept},
    {"Name", Patient, &diagnoseInfo_t::Name, Kept},
    {"Dept", Patient, &diagnoseInfo_t::Ward, Kept},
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

// Only Age and Height have -1 as their "not given" value; every other integer reads a missing key
// as 0 under either Missing mode.
const IntField kIntFields[] = {
    {"Age", Patient, &diagnoseInfo_t::Age, Kept, -1},
    {"Height", Patient, &diagnoseInfo_t::Height, Kept, -1},
    {"HR", Diagnosis, &diagnoseInfo_t::HR, Reanalysed, 0},
    {"P", Diagnosis, &diagnoseInfo_t::P, Reanalysed, 0},
    {"RR", Diagnosis, &diagnoseInfo_t::RR, Reanalysed, 0},
    {"PR", Diagnosis, &diagnoseInfo_t::PR, Reanalysed, 0},
    {"QRS", Diagnosis, &diagnoseInfo_t::QRS, Reanalysed, 0},
    {"QT", Diagnosis, &diagnoseInfo_t::QT, Reanalysed, 0},
    {"QTc", Diagnosis, &diagnoseInfo_t::QTc, Reanalysed, 0},
    {"PAxis", Diagnosis, &diagnoseInfo_t::PAxis, Reanalysed, 0},
    {"QRSAxis", Diagnosis, &diagnoseInfo_t::QRSAxis, Reanalysed, 0},
    {"TAxis", Diagnosis, &diagnoseInfo_t::TAxis, Reanalysed, 0},
    {"StartMs", Diagnosis, &diagnoseInfo_t::StartMs, Kept, 0},
    {"Lead", Diagnosis, &diagnoseInfo_t::Lead, Kept, 0},
    {"AutoGainFlag", Diagnosis, &diagnoseInfo_t::AutoGainFlag, Kept, 0},
};

// Example: RV5 = 1.23456 is written as "1.235", and Weight = 70.456 as "70.46" in the report text.
const RealField kRealFields[] = {
    {"Weight", Patient, &diagnoseInfo_t::Weight, 2, Kept, -1.0},
    {"RV5", Diagnosis, &diagnoseInfo_t::RV5, 3, Reanalysed, 0.0},
    {"SV1", Diagnosis, &diagnoseInfo_t::SV1, 3, Reanalysed, 0.0},
    {"Speed", Diagnosis, &diagnoseInfo_t::Speed, 2, Kept, 0.0},
    {"LimbGain", Diagnosis, &diagnoseInfo_t::LimbGain, 2, Kept, 0.0},
    {"ChestGain", Diagnosis, &diagnoseInfo_t::ChestGain, 2, Kept, 0.0},
    {"TemplateSpeed", Diagnosis, &diagnoseInfo_t::TemplateSpeed, 2, Kept, 0.0},
    {"TemplateGain", Diagnosis, &diagnoseInfo_t::TemplateGain, 2, Kept, 0.0},
};

const CodeField kCodeFields[] = {
    {"Gender", Patient, &diagnoseInfo_t::Gender, 'U'},
    {"AgeUnit", Patient, &diagnoseInfo_t::AgeUnit, 'U'},
    {"Race", Patient, &diagnoseInfo_t::Race, 'U'},
};

// The report-list shape omits this key.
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
    // Uses the shortest exact form, so 72 gives "72" and 0.1 gives "0.1", with no trailing zeros
    // or exponent noise.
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
        // Leading and trailing blanks are dropped first, so " 1.5 " reads as 1.5, while "abc"
        // gives 0.
        real = value.toString().trimmed().toDouble(&ok);
        if (!ok)
            return 0.0;
    }
    // Non-finite results become 0, so every real a reader stores is finite and formats as digits.
    return std::isfinite(real) ? real : 0.0;
}

// A JSON number or a numeric text as a signed 32-bit integer, a fraction cut
// off towards zero; 0 for anything else and for values out of range.
qint32 intOf(const QJsonValue &value)
{
    // Truncation happens before the range test: "12.9" gives 12, "-3.7" gives -3, and 3e9 lies
    // above the qint32 maximum, so it gives 0.
    const double real = std::trunc(realOf(value));
    if (real < double(std::numeric_limits<qint32>::min()) || real > double(std::numeric_limits<qint32>::max()))
        return 0;
    return qint32(real);
}

// The first UTF-16 unit of the value's text when it fits 8 bits, else 0.
char codeOf(const QJsonValue &value)
{
    const QString text = textOf(value);
    // Only the first unit counts, so "Male" gives 'M' and the number 5 gives '5'. A written code 0
    // (the text U+0000) is non-empty and reads back as 0, so the round trip holds.
    if (text.isEmpty() || text.at(0).unicode() > 0xFF)
        return 0;
    return char(uchar(text.at(0).unicode()));
}

// ------------------------------------------------------------------- writer

QString fixed(double value, int decimals)
{
    // QString::number does not follow the locale, so the decimal point is always '.'.
    return QString::number(value, 'f', decimals);
}

QString codeText(char code)
{
    // The uchar step maps codes above 127 to U+0080..U+00FF instead of sign-extending them; codeOf
    // reverses this.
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
        // Only the report-list shape writes the weight as a JSON number; every other real is
        // written as fixed-point text.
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
        // "Verify" and "CreateTime" appear only in the full report text.
        blocks[Diagnosis].insert(QStringLiteral("Verify"), 1);
        root.insert(QStringLiteral("CreateTime"),
                    UxClock::currentDateTime().toString(QLatin1String(DiagnoseInfo::timeFormat())));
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
    // fromJson takes bytes, so the text is first converted to UTF-8.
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

// info is written only after parsing succeeds, so a refused text leaves it as it was.
bool DiagnoseInfo::getDiagnoseInfoJson(diagnoseInfo_t &info, const QString &text, Missing missing)
{
    QJsonObject root;
    if (!parse(text, "getDiagnoseInfoJson", QStringLiteral("诊断数据格式异常："), root))
        return false;
    readDiagnoseInfo(info, root, missing);
    return true;
}

void DiagnoseInfo::readDiagnoseInfo(diagnoseInfo_t &info, const QJsonObject &root, Missing missing)
{
    // A block that is missing or is not an object becomes an empty object, so each of its keys
    // reads as missing.
    const QJsonObject blocks[2] = {root.value(QLatin1String("PatientInfo")).toObject(),
                                   root.value(QLatin1String("DiagnosisInfo")).toObject()};
    const bool notGiven = missing == MissingAsNotGiven;
    auto valueOf = [&blocks](Block block, const char *key) { return blocks[block].value(QLatin1String(key)); };
    for (const TextField &f : kTextFields)
        info.*f.member = textOf(valueOf(f.block, f.key));
    for (const IntField &f : kIntFields) {
        const QJsonValue value = valueOf(f.block, f.key);
        // && binds tighter than ?:, so only an absent key gives notGiven. Example with
        // MissingAsNotGiven: a missing "Age" gives -1, but "Age": null goes through intOf and
        // gives 0.
        info.*f.member = value.isUndefined() && notGiven ? f.notGiven : intOf(value);
    }
    for (const RealField &f : kRealFields) {
        const QJsonValue value = valueOf(f.block, f.key);
        info.*f.member = value.isUndefined() && notGiven ? f.notGiven : realOf(value);
    }
    for (const CodeField &f : kCodeFields) {
        const QJsonValue value = valueOf(f.block, f.key);
        // With MissingAsZero, a missing code goes through codeOf, whose text is empty, so it gives
        // 0 rather than 'U'.
        info.*f.member = value.isUndefined() && notGiven ? f.notGiven : codeOf(value);
    }
}

bool DiagnoseInfo::updateDiagnoseInfoJson(diagnoseInfo_t &info, const QString &text)
{
    QJsonObject root;
    if (!parse(text, "updateDiagnoseInfoJson", QStringLiteral("重分析报告诊断数据格式异常："), root))
        return false;
    // A missing or non-object "ReanalysisInfo" gives an empty object, which clears every
    // Reanalysed member.
    const QJsonObject result = root.value(QLatin1String("ReanalysisInfo")).toObject();
    // The Reanalysed rows are three texts (MinnesotaCode, DiagnosticResult, DiagnosticTime), ten
    // integers (HR through TAxis) and two reals (RV5, SV1), fifteen in all. Codes are never
    // merged.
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

bool DiagnoseInfo::sameReanalysisResults(const diagnoseInfo_t &report, const diagnoseInfo_t &merged)
{
    // Merged by a re-analysis, yet no result of it.
    auto notAResult = [](const char *key) {
        // These keys are excluded by name; none of them is a real, so the real loop below does not
        // consult this list.
        for (const char *name : { "DiagnosticTime", "P", "RR" }) {
            if (qstrcmp(key, name) == 0)
                return true;
        }
        return false;
    };
    for (const TextField &f : kTextFields) {
        if (f.merge == Reanalysed && !notAResult(f.key) && report.*f.member != merged.*f.member)
            return false;
    }
    for (const IntField &f : kIntFields) {
        if (f.merge == Reanalysed && !notAResult(f.key) && report.*f.member != merged.*f.member)
            return false;
    }
    for (const RealField &f : kRealFields) {
        // Compared as fixed-point text: RV5 values 1.2344 and 1.2341 both give "1.234" and count
        // as the same.
        if (f.merge == Reanalysed && fixed(report.*f.member, f.decimals) != fixed(merged.*f.member, f.decimals))
            return false;
    }
    return true;
}

// ------------------------------------------------------ record patient fields

namespace {

// The record file's patient fields beside the report's: one table for both
// directions. The record keeps the weight in whole kilograms and its
// birthday is never written back, so neither is in the tables.
struct PatientText { QByteArray uxecgst::patientInfo_t::*record; QString diagnoseInfo_t::*report; };
struct PatientNumber { qint32 uxecgst::patientInfo_t::*record; qint32 diagnoseInfo_t::*report; };
struct PatientCode { char uxecgst::patientInfo_t::*record; char diagnoseInfo_t::*report; };

// The record's department pairs with Ward, the member written under the key "Dept".
const PatientText kPatientTexts[] = {
    {&uxecgst::patientInfo_t::id, &diagnoseInfo_t::Pid},
    {&uxecgst::patientInfo_t::name, &diagnoseInfo_t::Name},
    {&uxecgst::patientInfo_t::department, &diagnoseInfo_t::Ward},
    {&uxecgst::patientInfo_t::bedNumber, &diagnoseInfo_t::BedNo},
};
const PatientNumber kPatientNumbers[] = {
    {&uxecgst::patientInfo_t::age, &diagnoseInfo_t::Age},
    {&uxecgst::patientInfo_t::height, &diagnoseInfo_t::Height},
};
const PatientCode kPatientCodes[] = {
    {&uxecgst::patientInfo_t::gender, &diagnoseInfo_t::Gender},
    {&uxecgst::patientInfo_t::ageUnit, &diagnoseInfo_t::AgeUnit},
    {&uxecgst::patientInfo_t::race, &diagnoseInfo_t::Race},
};

} // namespace

void DiagnoseInfo::toRecordPatient(const diagnoseInfo_t &info, uxecgst::patientInfo_t &patient)
{
    // Record texts are UTF-8 bytes; fromRecordPatient decodes them with fromUtf8.
    for (const PatientText &f : kPatientTexts)
        patient.*f.record = (info.*f.report).toUtf8();
    for (const PatientNumber &f : kPatientNumbers)
        patient.*f.record = info.*f.report;
    // Codes are copied unchanged, so 'U' and 0 pass through both ways.
    for (const PatientCode &f : kPatientCodes)
        patient.*f.record = info.*f.report;
    // Whole kilograms; "not given" (-1) stays -1.
    patient.weight = qRound(info.Weight);
}

void DiagnoseInfo::fromRecordPatient(const uxecgst::patientInfo_t &patient, diagnoseInfo_t &info)
{
    for (const PatientText &f : kPatientTexts)
        info.*f.report = QString::fromUtf8(patient.*f.record);
    for (const PatientNumber &f : kPatientNumbers)
        info.*f.report = patient.*f.record;
    for (const PatientCode &f : kPatientCodes)
        info.*f.report = patient.*f.record;
    // The record holds whole kilograms, so a report weight of 65.5 stored by toRecordPatient comes
    // back as 66.0.
    info.Weight = patient.weight;
}

QByteArray DiagnoseInfo::drawFieldText(const QString &text)
{
    // The record keeps each drawing text in a 128-byte field with its terminator.
    const int maxBytes = 127;
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= maxBytes)
        return bytes;
    int end = maxBytes;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) so the cut falls before a character's
    // lead byte. Example: a 3-byte character at bytes 125..127 moves end from 127 to 125, keeping
    // 125 bytes. An ASCII or lead byte at 127 keeps all 127 bytes.
    while (end > 0 && (uchar(bytes.at(end)) & 0xC0) == 0x80)
        --end;
    bytes.truncate(end);
    return bytes;
}

void DiagnoseInfo::fromRecordMeasure(const uxecgst::measureInfo_t &m, diagnoseInfo_t &info)
{
    info.HR = m.hr;
    info.P = m.pDuration;
    // RR is taken from the record here, but toRecordValues leaves the record's rr as it finds it.
    info.RR = m.rr;
    info.PR = m.pr;
    info.QRS = m.qrs;
    info.QT = m.qt;
    info.QTc = m.qtc;
    info.PAxis = m.pAxis;
    info.QRSAxis = m.qrsAxis;
    info.TAxis = m.tAxis;
    info.RV5 = m.rv5;
    info.SV1 = m.sv1;
    info.MinnesotaCode = QString::fromUtf8(m.minnesota);
    info.DiagnosticResult = QString::fromUtf8(m.diagnosis);
}

namespace {

// The measured values of a report into a record's measurements (the rest of
// m is left as it is).
void toRecordValues(const diagnoseInfo_t &info, uxecgst::measureInfo_t &m)
{
    m.hr = info.HR;
    m.pDuration = info.P;
    m.pr = info.PR;
    m.qrs = info.QRS;
    m.qt = info.QT;
    m.qtc = info.QTc;
    m.pAxis = info.PAxis;
    m.qrsAxis = info.QRSAxis;
    m.tAxis = info.TAxis;
    // The two reals are narrowed to float when they are stored in the record.
    m.rv5 = float(info.RV5);
    m.sv1 = float(info.SV1);
}

} // namespace

uxecgst::statedValues_t DiagnoseInfo::statedValues(const diagnoseInfo_t &info)
{
    // m starts from its defaults, so every field that toRecordValues does not write (rr, startMs,
    // the texts) keeps its default when uxecgst::statedValues reads it.
    uxecgst::measureInfo_t m;
    toRecordValues(info, m);
    return uxecgst::statedValues(m, info.Lead);
}

DiagnoseInfo::MeasureTexts DiagnoseInfo::measureTexts(const diagnoseInfo_t &info)
{
    const uxecgst::statedValues_t stated = statedValues(info);
    // A value that statedValues does not mark as a measurement shows as empty rather than "0"; a
    // stated value of 0 still shows "0".
    auto integer = [](bool known, qint32 v) { return known ? QString::number(v) : QString(); };
    auto millivolts = [](bool known, double v) { return known ? QString::asprintf("%.3f", v) : QString(); };
    MeasureTexts t;
    t.hr = integer(stated.hr, info.HR);
    t.pr = integer(stated.pr, info.PR);
    t.qrs = integer(stated.qrs, info.QRS);
    t.qt = integer(stated.qt, info.QT);
    t.qtc = integer(stated.qtc, info.QTc);
    t.pAxis = integer(stated.pAxis, info.PAxis);
    t.qrsAxis = integer(stated.qrsAxis, info.QRSAxis);
    t.tAxis = integer(stated.tAxis, info.TAxis);
    t.rv5 = millivolts(stated.rv5, info.RV5);
    t.sv1 = millivolts(stated.sv1, info.SV1);
    // The sum is taken from the unrounded doubles: RV5 = SV1 = 1.2344 shows "1.234" twice but a
    // sum of "2.469".
    t.rv5PlusSv1 = millivolts(stated.rv5PlusSv1, info.RV5 + info.SV1);
    return t;
}

QString DiagnoseInfo::durationText(qint32 ms)
{
    return ms > 0 ? QString::number(ms) : QString();
}

DiagnoseInfo::ApplyResult DiagnoseInfo::applyReportText(UxEcgFile *file, const QString &text,
                                                        diagnoseInfo_t *info)
{
    Q_ASSERT(info);
    // The signing fields are cleared first, so they stay cleared when no report or a non-JSON text
    // follows; a parsed report then brings its own values for them.
    info->DiagnosticDoctor.clear();
    info->DiagnosticTime.clear();
    info->Sign.clear();
    if (text.isEmpty())
        return NoReport;
    diagnoseInfo_t read;
    // The text is read into a local copy, so *info keeps only its cleared state when parsing
    // fails.
    if (!getDiagnoseInfoJson(read, text, MissingAsZero)) {
        UX_DIAG() << "诊断数据格式异常";
        return NotJson;
    }
    *info = read;
    // *info already holds the report when no facade is given.
    if (!file)
        return NoRecord;
    return applyToRecord(file, *info) ? Applied : Refused;
}

bool DiagnoseInfo::applyToRecord(UxEcgFile *file, const diagnoseInfo_t &info)
{
    // The lock is held until return, covering all three updates and the final readAll.
    UxEcgFile::Locker lock(file);

    // Read, modify and write back, so record fields the tables do not map (the birthday) keep
    // their values.
    uxecgst::patientInfo_t p = file->patientInfo();
    toRecordPatient(info, p);
    // Each update call stands on the left of &&, so it runs even after an earlier update has
    // failed; ok gathers the failures.
    bool ok = file->updatePatientInfo(p);

    uxecgst::measureInfo_t m = file->measureInfo();
    // The start position is set here, because toRecordValues does not write it.
    m.startMs = info.StartMs;
    toRecordValues(info, m);
    m.minnesota = info.MinnesotaCode.toUtf8();
    m.diagnosis = info.DiagnosticResult.toUtf8();
    ok = file->updateMeasureInfo(m) && ok;

    // The byte arrays are kept as locals because only their constData pointers are passed to
    // updateDrawInfo.
    const QByteArray layout = drawFieldText(info.Layout);
    const QByteArray templatePos = drawFieldText(info.TemplatePos);
    ok = file->updateDrawInfo(float(info.Speed), float(info.LimbGain), float(info.ChestGain),
                              info.AutoGainFlag, layout.constData(), templatePos.constData())
        && ok;
    file->readAll();
    return ok;
}
