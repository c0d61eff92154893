/*
 * Reads the flat values of a page select into EcgReportInfo records by column position, and maps
 * an examination item to its lead count and a stored text to its one-letter code. fromPage cuts
 * the value list into rows of columnCount values and reads each field at its PageColumn index.
 * Numbers that fail to parse become 0, and character fields go through charOf.
 */
#include "ecgreportinfo.h"

namespace {

// Columns of a page row: the 33 ecgreport columns, then the joined
// diagnosis columns.
enum PageColumn {
    // The order must match the select's column order: ColId is 0, ColCheckStatus 32, ColRid 33 and
    // PageColumnCount 37. fromPage does not read ColRid or ColDiagnosticResult.
    ColId, ColPid, ColName, ColGender, ColAge, ColAgeUnit, ColExaminationCategory, ColExaminationItem,
    ColExaminationDoctor, ColExaminationTime, ColHospitalSection, ColWard, ColBedNo, ColBirthdate,
    ColPatientSource, ColApplicationNo, ColApplicationDept, ColApplicationDoctor, ColApplicationTime,
    ColHeight, ColWeight, ColBloodPressure, ColHospitalNo, ColExaminationDept, ColExaminationRoom,
    ColExaminationPurpose, ColClinicalDiagnosis, ColRace, ColDrug, ColPrevDiag, ColFileName, ColFilePath,
    ColCheckStatus,
    ColRid, ColDiagnosticDoctor, ColDiagnosticTime, ColDiagnosticResult,
    PageColumnCount
};

} // namespace

int EcgReportInfo::leadCount(int examinationItem)
{
    // examinationItem 1 gives counts[1] = 12; -1 or 4 fails the range check and gives 0.
    static const int counts[] = {6, 12, 15, 18};
    return examinationItem >= 0 && examinationItem < 4 ? counts[examinationItem] : 0;
}

char EcgReportInfo::charOf(const QString &text)
{
    // "M" gives 'M'; an empty text or a first character with code 256 or above gives 0.
    if (text.isEmpty() || text.at(0).unicode() >= 256)
        return 0;
    return char(text.at(0).unicode());
}

QList<EcgReportInfo> EcgReportInfo::fromPage(int columnCount, const QStringList &values)
{
    QList<EcgReportInfo> page;
    // A select with fewer than 37 columns cannot hold every indexed column, so the page is empty.
    if (columnCount < PageColumnCount)
        return page; // not a page select: nothing can be read from it
    // A row starts every columnCount values, so columns past the 37th are skipped. With 37 columns
    // and 80 values, rows start at 0 and 37; at 74, 74 + 37 > 80, so the last 6 values are
    // dropped.
    for (int r = 0; r + columnCount <= values.size(); r += columnCount) {
        auto text = [&](int column) { return values.at(r + column); };
        auto number = [&](int column) { return text(column).toInt(); }; // 0 when it does not read
        EcgReportInfo info;
        info.id = number(ColId);
        info.pid = text(ColPid);
        info.name = text(ColName);
        info.gender = charOf(text(ColGender));
        info.age = number(ColAge);
        info.ageUnit = charOf(text(ColAgeUnit));
        info.examinationCategory = number(ColExaminationCategory);
        info.examinationItem = number(ColExaminationItem);
        info.examinationDoctor = text(ColExaminationDoctor);
        info.examinationTime = text(ColExaminationTime);
        // Taken from the joined diagnosis columns; these are empty when a left join found no valid
        // diagnosis.
        info.diagnosticDoctor = text(ColDiagnosticDoctor);
        info.diagnosticTime = text(ColDiagnosticTime);
        info.hospitalSection = text(ColHospitalSection);
        info.ward = text(ColWard);
        info.bedNo = text(ColBedNo);
        info.birthdate = text(ColBirthdate);
        info.patientSource = text(ColPatientSource);
        info.applicationNo = text(ColApplicationNo);
        info.applicationDept = text(ColApplicationDept);
        info.applicationDoctor = text(ColApplicationDoctor);
        info.applicationTime = text(ColApplicationTime);
        info.height = number(ColHeight);
        // A text that does not parse as a number gives 0.0 rather than the default -1.0.
        info.weight = text(ColWeight).toDouble();
        info.bloodPressure = text(ColBloodPressure);
        info.hospitalNo = text(ColHospitalNo);
        info.examinationDept = text(ColExaminationDept);
        info.examinationRoom = text(ColExaminationRoom);
        info.examinationPurpose = text(ColExaminationPurpose);
        info.clinicalDiagnosis = text(ColClinicalDiagnosis);
        info.race = charOf(text(ColRace));
        info.drug = text(ColDrug);
        info.prevDiag = text(ColPrevDiag);
        info.fileName = text(ColFileName);
        info.filePath = text(ColFilePath);
        info.checkStatus = number(ColCheckStatus);
        page.append(info);
    }
    return page;
}
