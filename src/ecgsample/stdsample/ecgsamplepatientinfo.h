#ifndef ECGSAMPLEPATIENTINFO_H
#define ECGSAMPLEPATIENTINFO_H

#include <QString>

// The patient of one acquisition, as the main window's patient list hands it
// to the acquisition page (nine entries, in this order, then the height and
// the weight when the list has them).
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
    int height = -1;    // cm; 0 or less: not given
    double weight = -1; // kg (the record keeps whole kilograms); 0 or less: not given
};

#endif // ECGSAMPLEPATIENTINFO_H
