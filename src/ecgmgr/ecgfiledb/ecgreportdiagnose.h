#ifndef ECGREPORTDIAGNOSE_H
#define ECGREPORTDIAGNOSE_H

#include "diagnoseinfo.h"
#include "ecgdiagnosisinfo.h"
#include "ecgreportinfo.h"

// A report row and its diagnosis row beside the report text's record
// (diagnoseInfo_t): one table of member pairs drives both directions, so the
// list's text of a stored report and the diagnosis save read and write the
// same fields. The row's ward is the text's "Dept". Stateless; any thread.
namespace EcgReportDiagnose {

// The record of a stored report: the row's patient fields (its race
// included) and the diagnosis row's fields; "Sign" is left empty.
diagnoseInfo_t toDiagnoseInfo(const EcgReportInfo &report, const EcgDiagnosisInfo &diagnosis);

// Only the row's patient fields: pid, name, gender, age, age unit, race,
// height, weight, ward and bed number.
void patientFrom(const diagnoseInfo_t &info, EcgReportInfo &report);

// Only the diagnosis row's fields hr ... templatePos; loginUser and verify
// are left as they are.
void diagnosisFrom(const diagnoseInfo_t &info, EcgDiagnosisInfo &diagnosis);

} // namespace EcgReportDiagnose

#endif // ECGREPORTDIAGNOSE_H
