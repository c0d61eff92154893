#ifndef ECGMGRQUERYCONDITION_H
#define ECGMGRQUERYCONDITION_H

#include <QString>

#include "uxecgvocabulary.h"

// The saved filter of the report page: the section "EcgMgrQueryCondition" of
// corvane.json, under its key "QueryCondition", one JSON member per field of
// the same name (integers as numbers, texts as strings).
//
// A code one past the last real choice means "no choice" for that member, so
// the defaults below filter nothing. CheckTime, Pid, Name and CheckStatus
// belong to the report page; the extended filter dialog writes them back as
// it read them.
struct EcgMgrQueryCondition
{
    // CheckTime: how far back the report page's check-time choice reaches.
    enum CheckTimeCode { Today = 0, ThreeDays = 1, OneWeek = 2, CustomRange = 3, NoCheckTime = 4 };
    // Gender: the PatientSex code (0 male, 1 female, 2 unknown).
    enum GenderCode { Male = SexMale, Female = SexFemale, UnknownGender = SexUnknown, NoGender = PatientSexCount };
    // AgeUnit: the AgeUnit code (0 years, 1 months, 2 days).
    enum AgeUnitCode { Years = AgeYears, Months = AgeMonths, Days = AgeDays, NoAgeUnit = AgeUnknown };
    // ExaminationItem: the report row's lead-count code; 0 (six leads) is not
    // offered by the dialog.
    enum ExaminationItemCode { Leads6 = 0, Leads12 = 1, Leads15 = 2, Leads18 = 3, NoExaminationItem = 4 };
    // ExaminationCategory: the record's examination type 0-7; 8 no choice.
    enum ExaminationCategoryCode { RestingEcg = 0, NoExaminationCategory = 8 };
    // CheckStatus: one bit per report state.
    enum CheckStatusBit { StatusRegistered = 1, StatusExamined = 2, StatusDiagnosed = 4, StatusReviewed = 8 };

    int CheckTime = NoCheckTime;
    QString Pid;
    QString Name;
    int Gender = NoGender;
    int AgeStart = 0;
    int AgeEnd = 0;
    int AgeUnit = NoAgeUnit;
    int ExaminationItem = NoExaminationItem;
    int ExaminationCategory = NoExaminationCategory;
    QString PatientSource;
    QString ApplicationDept;
    QString Ward;
    QString DiagnosticDoctor;   // "login display", as the doctor list shows it
    QString DiagnosticResult;
    int CheckStatus = 0;

    bool operator==(const EcgMgrQueryCondition &o) const
    {
        return CheckTime == o.CheckTime && Pid == o.Pid && Name == o.Name && Gender == o.Gender
               && AgeStart == o.AgeStart && AgeEnd == o.AgeEnd && AgeUnit == o.AgeUnit
               && ExaminationItem == o.ExaminationItem && ExaminationCategory == o.ExaminationCategory
               && PatientSource == o.PatientSource && ApplicationDept == o.ApplicationDept && Ward == o.Ward
               && DiagnosticDoctor == o.DiagnosticDoctor && DiagnosticResult == o.DiagnosticResult
               && CheckStatus == o.CheckStatus;
    }
    bool operator!=(const EcgMgrQueryCondition &o) const { return !(*this == o); }
};

#endif // ECGMGRQUERYCONDITION_H
