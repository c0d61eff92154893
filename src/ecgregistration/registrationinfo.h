#ifndef REGISTRATIONINFO_H
#define REGISTRATIONINFO_H

#include <QString>

// The patient record behind the registration form. A plain value: the
// defaults are what a new registration starts from.
//
// Negative numbers (age, height, weight) mean "not given"; a patient text
// that lacks one of them gives -1, which the form keeps unknown on edit.
struct RegistrationInfo
{
    QString pid;
    QString name;
    char gender = 'U';              // 'M', 'F', 'U' not given
    qint32 examinationItem = 1;     // lead set: 0 six, 1 twelve, 2 fifteen, 3 eighteen leads
    qint32 examinationCategory = 0; // examination type 0-7; 0 standard resting ECG
    QString birthdate;              // "yyyy-MM-dd"
    qint32 age = 0;                 // in ageUnit
    char ageUnit = 'U';             // 'Y', 'M', 'D', 'U' not given
    qint32 height = 0;              // cm
    double weight = 0.0;            // kg
    QString bloodPressure;          // "low/high", mmHg
    QString hospitalNo;
    QString applicationNo;
    QString examinationDept;
    QString examinationRoom;
    QString patientSource;
    QString applicationTime;        // "yyyy-MM-dd hh:mm:ss"
    QString applicationDoctor;
    QString applicationDept;
    QString hospitalSection;
    QString ward;
    QString bedNo;
    char race = 'U';                // 'C', 'N', 'M', 'O', 'U' not given
    QString drug;                   // two drug codes joined by ","
    QString prevDiag;               // two previous-diagnosis codes joined by ","
    QString examinationPurpose;
    QString clinicalDiagnosis;

    // Gives every field its default.
    void reset() { *this = RegistrationInfo(); }

    // Fills the record from a registration text with the one reader of that
    // text (uxregistrationtext.h): a missing key gives -1 for age, height and
    // weight, 'U' for the codes. A text holding a JSON array counts as an
    // empty object. Returns false, with the record unchanged, when the text
    // is not JSON.
    bool readPatientText(const QString &text);
};

#endif // REGISTRATIONINFO_H
