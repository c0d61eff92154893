#ifndef ECGSAMPLEPATIENTINFO_H
#define ECGSAMPLEPATIENTINFO_H

#include <QString>

// The patient of one acquisition, as the main window's patient list hands it
// to the acquisition page (nine entries, in this order).
struct EcgSamplePatientInfo
{
    QString id;
    QString name;
    QString gender;
    int age = 0;
    QString ageUnit;
    QString birthday;
    QString department;
    QString bedNumber;
    QString race;       // the record keeps its first character
};

#endif // ECGSAMPLEPATIENTINFO_H
