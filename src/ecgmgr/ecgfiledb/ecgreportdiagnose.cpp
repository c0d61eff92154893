/*
 * Copies fields between a report row or diagnosis row and the report text's record
 * (diagnoseInfo_t) through tables of member-pointer pairs. toInfo walks a table from row to record
 * and fromInfo walks the same table back, so one entry added to a table is carried both ways. The
 * tables are split by field type because a Pair holds a single T. The three public functions run
 * those tables in fixed groups: all of them for a record, only the patient tables or only the
 * diagnosis tables for the reverse.
 */
#include "ecgreportdiagnose.h"

#include <cstddef>

namespace {

// One field of a row and the record field it matches; both members must have the same type T.
template <class Row, class T>
struct Pair
{
    T Row::*row;
    T diagnoseInfo_t::*info;
};

// N is deduced from the array, so the loop covers exactly the table's entries, in table order.
template <class Row, class T, std::size_t N>
void toInfo(const Pair<Row, T> (&pairs)[N], const Row &row, diagnoseInfo_t &info)
{
    for (const Pair<Row, T> &p : pairs)
        info.*p.info = row.*p.row;
}

template <class Row, class T, std::size_t N>
void fromInfo(const Pair<Row, T> (&pairs)[N], const diagnoseInfo_t &info, Row &row)
{
    for (const Pair<Row, T> &p : pairs)
        row.*p.row = info.*p.info;
}

using R = EcgReportInfo;
using D = EcgDiagnosisInfo;
using I = diagnoseInfo_t;

// The row's ward is paired with the record's Ward; patient fields not listed here never reach the
// record.
const Pair<R, QString> kPatientTexts[] = {
    {&R::pid, &I::Pid}, {&R::name, &I::Name}, {&R::ward, &I::Ward}, {&R::bedNo, &I::BedNo},
};
const Pair<R, qint32> kPatientNumbers[] = {{&R::age, &I::Age}, {&R::height, &I::Height}};
const Pair<R, double> kPatientReals[] = {{&R::weight, &I::Weight}};
const Pair<R, char> kPatientCodes[] = {{&R::gender, &I::Gender}, {&R::ageUnit, &I::AgeUnit}, {&R::race, &I::Race}};

// Each diagnosis table holds only fields of EcgDiagnosisInfo; a field of a type with no table here
// cannot be added without a new table of that type.
const Pair<D, qint32> kDiagnosisNumbers[] = {
    {&D::hr, &I::HR},           {&D::p, &I::P},         {&D::rr, &I::RR},
    {&D::pr, &I::PR},           {&D::qrs, &I::QRS},     {&D::qt, &I::QT},
    {&D::qtc, &I::QTc},         {&D::pAxis, &I::PAxis}, {&D::qrsAxis, &I::QRSAxis},
    {&D::tAxis, &I::TAxis},     {&D::startMs, &I::StartMs}, {&D::lead, &I::Lead},
    {&D::autoGainFlag, &I::AutoGainFlag},
};
const Pair<D, double> kDiagnosisReals[] = {
    {&D::rv5, &I::RV5},           {&D::sv1, &I::SV1},
    {&D::speed, &I::Speed},       {&D::limbGain, &I::LimbGain},
    {&D::chestGain, &I::ChestGain}, {&D::templateSpeed, &I::TemplateSpeed},
    {&D::templateGain, &I::TemplateGain},
};
const Pair<D, QString> kDiagnosisTexts[] = {
    {&D::minnesotaCode, &I::MinnesotaCode},       {&D::diagnosticResult, &I::DiagnosticResult},
    {&D::diagnosticDoctor, &I::DiagnosticDoctor}, {&D::diagnosticTime, &I::DiagnosticTime},
    {&D::layout, &I::Layout},                     {&D::templateIndex, &I::TemplateIndex},
    {&D::templatePos, &I::TemplatePos},
};

} // namespace

namespace EcgReportDiagnose {

// Record fields that no table names (Sign among them) keep the value a default-constructed
// diagnoseInfo_t gives them.
diagnoseInfo_t toDiagnoseInfo(const EcgReportInfo &report, const EcgDiagnosisInfo &diagnosis)
{
    diagnoseInfo_t info;
    toInfo(kPatientTexts, report, info);
    toInfo(kPatientNumbers, report, info);
    toInfo(kPatientReals, report, info);
    toInfo(kPatientCodes, report, info);
    toInfo(kDiagnosisNumbers, diagnosis, info);
    toInfo(kDiagnosisReals, diagnosis, info);
    toInfo(kDiagnosisTexts, diagnosis, info);
    return info;
}

// Only the four patient tables run, so every other report field, id and file path included, keeps
// its value.
void patientFrom(const diagnoseInfo_t &info, EcgReportInfo &report)
{
    fromInfo(kPatientTexts, info, report);
    fromInfo(kPatientNumbers, info, report);
    fromInfo(kPatientReals, info, report);
    fromInfo(kPatientCodes, info, report);
}

// Fields of the diagnosis that no table lists are left unchanged.
void diagnosisFrom(const diagnoseInfo_t &info, EcgDiagnosisInfo &diagnosis)
{
    fromInfo(kDiagnosisNumbers, info, diagnosis);
    fromInfo(kDiagnosisReals, info, diagnosis);
    fromInfo(kDiagnosisTexts, info, diagnosis);
}

} // namespace EcgReportDiagnose
