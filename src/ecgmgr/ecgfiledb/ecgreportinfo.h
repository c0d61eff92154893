#ifndef ECGREPORTINFO_H
#define ECGREPORTINFO_H

#include <QList>
#include <QString>
#include <QStringList>

// One row of the table ecgreport, with the doctor and time of the report's
// valid diagnosis. A plain value; the defaults are the table's column
// defaults where it has one.
struct EcgReportInfo
{
    // Report status (checkStatus).
    enum CheckStatus { Registered = 0, Examined = 1, Diagnosed = 2, Reviewed = 3 };

    qint32 id = 0;
    QString pid;
    QString name;
    char gender = 'U';            // 'M', 'F', 'U' not given
    qint32 age = -1;              // in ageUnit; -1 not given
    char ageUnit = 'U';           // 'Y', 'M', 'D', 'U' not given
    qint32 examinationCategory = 0; // examination type 0-7 as the record file keeps it
    qint32 examinationItem = 1;   // lead set: 0 six, 1 twelve, 2 fifteen, 3 eighteen leads
    QString examinationDoctor;
    QString examinationTime;      // "yyyy-MM-dd HH:mm:ss"
    QString diagnosticDoctor;     // of the valid diagnosis row, not an ecgreport column
    QString diagnosticTime;       // of the valid diagnosis row, not an ecgreport column
    QString hospitalSection;
    QString ward;                 // also the record file's department tag
    QString bedNo;
    QString birthdate;            // "yyyy-MM-dd"
    QString patientSource;
    QString applicationNo;
    QString applicationDept;
    QString applicationDoctor;
    QString applicationTime;
    qint32 height = -1;           // cm; -1 not given
    double weight = -1.0;         // kg; -1.0 not given
    QString bloodPressure;
    QString hospitalNo;
    QString examinationDept;
    QString examinationRoom;
    QString examinationPurpose;
    QString clinicalDiagnosis;
    char race = 'U';
    QString drug = QStringLiteral("0,255");
    QString prevDiag = QStringLiteral("0,255");
    QString fileName;             // record file name, without directory
    QString filePath;             // absolute directory, without a trailing "/"
    qint32 checkStatus = Registered;

    // Gives every field its default.
    void init() { *this = EcgReportInfo(); }

    // Number of leads of an examinationItem (6, 12, 15, 18); 0 for any other.
    static int leadCount(int examinationItem);

    // Reads a page: the flat row-major values of a select of the 33 ecgreport
    // columns in table order followed by the joined diagnosis columns rid,
    // diagnosticDoctor, diagnosticTime and diagnosticResult. One record per
    // row, in select order. A number that does not read (an empty joined
    // column included) gives 0; a character field takes the first character
    // when its code is below 256, else the character 0 (also for an empty text).
    static QList<EcgReportInfo> fromPage(int columnCount, const QStringList &values);

    // The character a stored one-letter text stands for, as above.
    static char charOf(const QString &text);
};

#endif // ECGREPORTINFO_H
