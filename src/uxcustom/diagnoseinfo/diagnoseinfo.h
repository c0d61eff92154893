#ifndef DIAGNOSEINFO_H
#define DIAGNOSEINFO_H

#include "uxecgfile.h"

#include <QJsonObject>
#include <QString>
#include <QtGlobal>

// One report's additions to its record file: the patient block, the global
// measurements, the diagnosis with doctor, time and signature, and the display
// state of the review. A plain value: every owner keeps its own copy.
//
// Codes (gender, age unit, race) are 8-bit character codes, 0 = not given.
// Gender: 'M', 'F'; age unit: 'Y', 'M', 'D'.
struct diagnoseInfo_t
{
    // "PatientInfo"
    QString Pid;
    QString Name;
    char Gender = 0;
    qint32 Age = 0;
    char AgeUnit = 0;
    char Race = 0;
    qint32 Height = 0;
    double Weight = 0.0;
    QString Ward;           // key "Dept"; the record file's department
    QString BedNo;

    // "DiagnosisInfo"
    qint32 HR = 0;          // beats per minute
    qint32 P = 0;           // ms
    qint32 RR = 0;          // ms
    qint32 PR = 0;          // ms
    qint32 QRS = 0;         // ms
    qint32 QT = 0;          // ms
    qint32 QTc = 0;         // ms
    qint32 PAxis = 0;       // degrees
    qint32 QRSAxis = 0;     // degrees
    qint32 TAxis = 0;       // degrees
    double RV5 = 0.0;       // mV
    double SV1 = 0.0;       // mV
    QString MinnesotaCode;
    QString DiagnosticResult;   // one statement per line
    QString DiagnosticDoctor;   // display name
    QString DiagnosticTime;     // "yyyy-MM-dd HH:mm:ss"
    QString Sign;               // signature image file name
    qint32 StartMs = 0;     // start of the shown waveform, ms from the recording's start
    qint32 Lead = 0;        // 6, 12, 15 or 18
    double Speed = 0.0;     // mm/s
    double LimbGain = 0.0;  // mm/mV
    double ChestGain = 0.0; // mm/mV
    qint32 AutoGainFlag = 0;
    QString Layout;         // layout name
    double TemplateSpeed = 0.0; // mm/s
    double TemplateGain = 0.0;  // mm/mV
    QString TemplateIndex;
    QString TemplatePos;

    bool operator==(const diagnoseInfo_t &other) const;
    bool operator!=(const diagnoseInfo_t &other) const { return !(*this == other); }
};

// The JSON text of a diagnoseInfo_t ("diagnoseInfo") and its readers. The text
// is an indented object {"CreateTime", "PatientInfo", "DiagnosisInfo"}; the
// diagnosis block also carries "Verify" = 1, which no reader takes. Reals
// travel as fixed-point texts ("Weight", "Speed", the gains and the template
// speed and gain with 2 decimals, "RV5" and "SV1" with 3), codes as texts of
// one character (code 0 as U+0000), integers as JSON numbers.
//
// Readers look keys up by name and accept a JSON number or a numeric text for
// every number; a missing key or a value of another kind gives 0, an empty
// text or code 0. Only text that is not JSON at all is refused, and then the
// record is left as it was.
//
// Stateless; any thread.
class DiagnoseInfo
{
public:
    // The full report text, "CreateTime" the current local time.
    static QString diagnoseInfoToJson(const diagnoseInfo_t &info);
    // The text the report list makes of a stored report: the same shape
    // without "CreateTime", "Race" and "Verify".
    static QString reportListJson(const diagnoseInfo_t &info);

    // What a reader gives for a missing key: 0 (an empty text, code 0), or
    // the value that stands for "not given" where a field has one: -1 for
    // age, height and weight, 'U' for gender, age unit and race (the report
    // database keeps a patient that way).
    enum Missing { MissingAsZero, MissingAsNotGiven };

    // Parses text into every member of info; false, with a diagnostic line
    // and info untouched, only when text is not valid JSON.
    static bool getDiagnoseInfoJson(diagnoseInfo_t &info, const QString &text, Missing missing = MissingAsZero);
    // The same for a parsed document: a block that is missing or no object
    // counts as empty.
    static void readDiagnoseInfo(diagnoseInfo_t &info, const QJsonObject &root, Missing missing);

    // Takes the fifteen results of a re-analysis text ({"ReanalysisInfo":
    // {...}}): the ten intervals and axes, RV5, SV1, the Minnesota code, the
    // diagnosis text and its time. A key missing from the object clears its
    // member; every other member keeps its value. False, with a diagnostic
    // line and info untouched, only when text is not valid JSON.
    static bool updateDiagnoseInfoJson(diagnoseInfo_t &info, const QString &text);
    // Whether a re-analysis merged into report (updateDiagnoseInfoJson)
    // found what the report already says: the same intervals, axes, RV5 and
    // SV1 (to the text's 3 decimals), Minnesota code and diagnosis text. The
    // analysis time is no result, nor are P and RR, which a re-analysis
    // always gives as 0 (it measures neither).
    static bool sameReanalysisResults(const diagnoseInfo_t &report, const diagnoseInfo_t &merged);

    // The patient fields of a record file from the report's patient block
    // (id, name, department, bed, age, age unit, gender, race, height and the
    // weight in whole kilograms; the birthday is left as it is), and back.
    static void toRecordPatient(const diagnoseInfo_t &info, uxecgst::patientInfo_t &patient);
    static void fromRecordPatient(const uxecgst::patientInfo_t &patient, diagnoseInfo_t &info);
    // The record's global measurements, Minnesota code and diagnosis into
    // the report (the start position and the signing fields stay).
    static void fromRecordMeasure(const uxecgst::measureInfo_t &m, diagnoseInfo_t &info);

    // Which of the report's measurements are measurements: the rule of every
    // export and of the printed page (uxecgst::statedValues), with "Lead" as
    // the record's lead count and "P" as the P duration.
    static uxecgst::statedValues_t statedValues(const diagnoseInfo_t &info);
    // The report's measurements as a screen shows them: rate, durations and
    // axes as decimal integers, RV5, SV1 and their sum with 3 decimals, and
    // an empty text for a value that is no measurement (statedValues), never
    // 0. A measured axis of 0 degrees shows "0".
    struct MeasureTexts
    {
        QString hr, pr, qrs, qt, qtc, pAxis, qrsAxis, tAxis, rv5, sv1, rv5PlusSv1;
    };
    static MeasureTexts measureTexts(const diagnoseInfo_t &info);
    // A duration in ms measured by hand (the average template's markers):
    // its decimal text, empty for 0 or less, as measureTexts has it.
    static QString durationText(qint32 ms);

    // Writes the report into the record kept by file, in memory (the file on
    // disk is not touched): the patient block, the global measurements with
    // the Minnesota code and diagnosis, and the drawing state (speed, gains,
    // auto gain, layout and template position, each text cut to the record's
    // 127 bytes at a character boundary); then refills the facade's records.
    // Holds the facade's lock throughout. False when a field could not be
    // stored (the facade keeps no record, or the record refused it).
    static bool applyToRecord(UxEcgFile *file, const diagnoseInfo_t &info);

    // What applyReportText did.
    enum ApplyResult {
        Applied,    // the report's values are in the facade
        NoReport,   // an empty text: the record keeps its own values
        NotJson,    // the text is not JSON; the facade is untouched
        NoRecord,   // no facade to write into
        Refused     // the facade refused a value (applyToRecord)
    };
    // The report job's step for the export and the print: the signing
    // fields of *info (doctor, time, signature) are cleared, then a report
    // text, read with MissingAsZero, replaces *info and is written into the
    // facade (may be null) with applyToRecord.
    static ApplyResult applyReportText(UxEcgFile *file, const QString &text, diagnoseInfo_t *info);
    // A text as the record's drawing fields hold it: UTF-8, at most 127
    // bytes, never ending inside a character.
    static QByteArray drawFieldText(const QString &text);

    // The "CreateTime" format, also that of "DiagnosticTime".
    static const char *timeFormat() { return "yyyy-MM-dd HH:mm:ss"; }
};

#endif // DIAGNOSEINFO_H
