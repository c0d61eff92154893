#ifndef ECGDIAGNOSISINFO_H
#define ECGDIAGNOSISINFO_H

#include <QString>
#include <QStringList>

// One row of the table ecgdiagnosis without its id and rid: the
// measurements, the diagnosis texts and the review display's settings at the
// time of the save. A plain value.
struct EcgDiagnosisInfo
{
    qint32 hr = 0;      // beats per minute
    qint32 p = 0;       // P duration, ms
    qint32 rr = 0;      // ms
    qint32 pr = 0;      // ms
    qint32 qrs = 0;     // ms
    qint32 qt = 0;      // ms
    qint32 qtc = 0;     // ms
    qint32 pAxis = 0;   // degrees
    qint32 qrsAxis = 0; // degrees
    qint32 tAxis = 0;   // degrees
    double rv5 = 0.0;   // mV
    double sv1 = 0.0;   // mV
    QString minnesotaCode;
    QString diagnosticResult;
    QString diagnosticDoctor;
    QString diagnosticTime;
    QString loginUser;  // login name of the user who saved the diagnosis
    qint32 startMs = 0; // display start in the record, ms
    // Display settings, which every fill of a record writes.
    qint32 lead = 0;
    double speed = 0.0;     // mm/s
    double limbGain = 0.0;  // mm/mV
    double chestGain = 0.0; // mm/mV
    qint32 autoGainFlag = 0;
    QString layout;
    double templateSpeed = 0.0;
    double templateGain = 0.0;
    QString templateIndex;
    QString templatePos;
    qint32 verify = 0;  // 1 for the report's valid diagnosis

    // Resets the measurements, texts, start position and verify; the display
    // settings from lead to templatePos keep what they hold.
    void init();

    // Fills the first 28 fields from one row of selectRecordEcgDiagnosis
    // (hr ... templatePos in column order); verify is not read. A number that
    // does not read gives 0. False, with nothing changed, when fewer than 28
    // values are given.
    bool fromRow(const QStringList &values);

    // Number of columns fromRow reads.
    static const int rowColumnCount = 28;
};

#endif // ECGDIAGNOSISINFO_H
