#ifndef UXREGISTRATIONTEXT_H
#define UXREGISTRATIONTEXT_H

#include <QJsonObject>
#include <QString>

#include <cstddef>

// The registration text: the patient of one examination as the registration
// page sends it, the report worker stores it and the report list hands it
// back for an edit.
//
//   { "BaseInfo":    { "Pid", "Name", "Gender", "ExaminationItem", "ExaminationCategory",
//                      "Birthdate", "Age", "AgeUnit", "Height", "Weight", "BloodPressure",
//                      "HospitalNo", "ApplicationNo" },
//     "DetailsInfo": { "ExaminationDept", "ExaminationRoom", "PatientSource", "ApplicationTime",
//                      "ApplicationDoctor", "ApplicationDept", "HospitalSection", "Ward", "BedNo" },
//     "OtherInfo":   { "Race", "Drug", "PrevDiag", "ExaminationPurpose", "ClinicalDiagnosis" } }
//
// Writing: "ExaminationItem", "ExaminationCategory", "Age" and "Height" are
// JSON numbers; codes (gender, age unit, race) one-letter texts, code 0 an
// empty text; "Weight" a number or a text as the caller asks (WeightForm);
// everything else a text. The text is the indented JSON document.
//
// Reading does not look at block names: every member object of the document
// adds its members to one flat key-to-text map (a number as its text with six
// significant digits, a string as it is, other kinds left out; a later key
// replaces an earlier one). Each field then takes its key: integers in base
// 10, reals in the C locale (a text that is no number gives 0), a code the
// first character when its code is below 256 (else, and for an empty text,
// 0). A missing key gives the field's absent value: -1 ("not given") for age,
// height and weight, 'U' for gender, age unit and race, 1 (twelve leads) for
// the examination item, 0 for the category, an empty text for the rest.
//
// One table (key, block, member, absent value) drives the writer and the
// reader for every record type that holds the patient fields under the same
// member names (the registration page's RegistrationInfo, the report
// database's EcgReportInfo), so no key is written under one name and read
// under another. Stateless; any thread.
namespace UxRegistrationText {

enum Block { BaseInfo, DetailsInfo, OtherInfo, BlockCount };

// How "Weight" is written: the page sends the text of its editor, with no
// weight (0) as an empty text; the report list writes the stored number.
enum WeightForm { WeightAsText, WeightAsNumber };

// The flat key-to-text map of a registration text (see above).
class FlatFields
{
public:
    // False when text is not JSON; a document that is an array has no fields.
    bool parse(const QString &text);

    bool has(const char *key) const { return m_fields.contains(QLatin1String(key)); }
    QString text(const char *key) const { return m_fields.value(QLatin1String(key)).toString(); }

private:
    QJsonObject m_fields;
};

// The conversions of a field's text.
qint32 integerOf(const QString &text);
double realOf(const QString &text);
char codeOf(const QString &text);
QString codeText(char code);          // code 0: empty
QString weightText(double weight);    // 0: empty, else the shortest exact text

// The indented text of the three blocks.
QString documentText(const QJsonObject (&blocks)[BlockCount]);

// One field of a record type R: its key, block, member and absent value.
// Exactly one of the member pointers is set.
template <class R>
struct Field
{
    const char *key;
    Block block;
    QString R::*text;
    qint32 R::*integer;
    double R::*real;
    char R::*code;
    double absent; // of a number or a code

    static constexpr Field ofText(const char *k, Block b, QString R::*m) { return {k, b, m, nullptr, nullptr, nullptr, 0}; }
    static constexpr Field ofInteger(const char *k, Block b, qint32 R::*m, qint32 a) { return {k, b, nullptr, m, nullptr, nullptr, double(a)}; }
    static constexpr Field ofReal(const char *k, Block b, double R::*m, double a) { return {k, b, nullptr, nullptr, m, nullptr, a}; }
    static constexpr Field ofCode(const char *k, Block b, char R::*m, char a) { return {k, b, nullptr, nullptr, nullptr, m, double(a)}; }
};

// The 27 fields in the order of the text.
template <class R>
const Field<R> *fields(std::size_t *count)
{
    using F = Field<R>;
    static const F table[] = {
        F::ofText("Pid", BaseInfo, &R::pid),
        F::ofText("Name", BaseInfo, &R::name),
        F::ofCode("Gender", BaseInfo, &R::gender, 'U'),
        F::ofInteger("ExaminationItem", BaseInfo, &R::examinationItem, 1),
        F::ofInteger("ExaminationCategory", BaseInfo, &R::examinationCategory, 0),
        F::ofText("Birthdate", BaseInfo, &R::birthdate),
        F::ofInteger("Age", BaseInfo, &R::age, -1),
        F::ofCode("AgeUnit", BaseInfo, &R::ageUnit, 'U'),
        F::ofInteger("Height", BaseInfo, &R::height, -1),
        F::ofReal("Weight", BaseInfo, &R::weight, -1.0),
        F::ofText("BloodPressure", BaseInfo, &R::bloodPressure),
        F::ofText("HospitalNo", BaseInfo, &R::hospitalNo),
        F::ofText("ApplicationNo", BaseInfo, &R::applicationNo),
        F::ofText("ExaminationDept", DetailsInfo, &R::examinationDept),
        F::ofText("ExaminationRoom", DetailsInfo, &R::examinationRoom),
        F::ofText("PatientSource", DetailsInfo, &R::patientSource),
        F::ofText("ApplicationTime", DetailsInfo, &R::applicationTime),
        F::ofText("ApplicationDoctor", DetailsInfo, &R::applicationDoctor),
        F::ofText("ApplicationDept", DetailsInfo, &R::applicationDept),
        F::ofText("HospitalSection", DetailsInfo, &R::hospitalSection),
        F::ofText("Ward", DetailsInfo, &R::ward),
        F::ofText("BedNo", DetailsInfo, &R::bedNo),
        F::ofCode("Race", OtherInfo, &R::race, 'U'),
        F::ofText("Drug", OtherInfo, &R::drug),
        F::ofText("PrevDiag", OtherInfo, &R::prevDiag),
        F::ofText("ExaminationPurpose", OtherInfo, &R::examinationPurpose),
        F::ofText("ClinicalDiagnosis", OtherInfo, &R::clinicalDiagnosis),
    };
    *count = sizeof table / sizeof *table;
    return table;
}

// The registration text of record.
template <class R>
QString write(const R &record, WeightForm weightForm)
{
    QJsonObject blocks[BlockCount];
    std::size_t count = 0;
    const Field<R> *table = fields<R>(&count);
    for (std::size_t i = 0; i < count; ++i) {
        const Field<R> &f = table[i];
        QJsonObject &block = blocks[f.block];
        const QString key = QLatin1String(f.key);
        if (f.text)
            block.insert(key, record.*f.text);
        else if (f.integer)
            block.insert(key, record.*f.integer);
        else if (f.real && weightForm == WeightAsNumber)
            block.insert(key, record.*f.real);
        else if (f.real)
            block.insert(key, weightText(record.*f.real));
        else
            block.insert(key, codeText(record.*f.code));
    }
    return documentText(blocks);
}

// Fills every field of record from a registration text, missing keys with
// their absent values. False, with record unchanged, when text is not JSON.
template <class R>
bool read(const QString &text, R &record)
{
    FlatFields flat;
    if (!flat.parse(text))
        return false;
    std::size_t count = 0;
    const Field<R> *table = fields<R>(&count);
    for (std::size_t i = 0; i < count; ++i) {
        const Field<R> &f = table[i];
        const bool given = flat.has(f.key);
        const QString value = flat.text(f.key);
        if (f.text)
            record.*f.text = value;
        else if (f.integer)
            record.*f.integer = given ? integerOf(value) : qint32(f.absent);
        else if (f.real)
            record.*f.real = given ? realOf(value) : f.absent;
        else
            record.*f.code = given ? codeOf(value) : char(f.absent);
    }
    return true;
}

} // namespace UxRegistrationText

#endif // UXREGISTRATIONTEXT_H
