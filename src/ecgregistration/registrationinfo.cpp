#include "registrationinfo.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

namespace {

// The flat key-to-text map of a patient text's member objects.
class PatientFields
{
public:
    explicit PatientFields(const QJsonObject &root)
    {
        for (auto section = root.constBegin(); section != root.constEnd(); ++section) {
            if (!section.value().isObject())
                continue;
            const QJsonObject members = section.value().toObject();
            for (auto it = members.constBegin(); it != members.constEnd(); ++it) {
                if (it.value().isDouble())
                    m_map.insert(it.key(), QString::number(it.value().toDouble(), 'g', 6));
                else if (it.value().isString())
                    m_map.insert(it.key(), it.value().toString());
            }
        }
    }

    QString text(const char *key) const { return m_map.value(QLatin1String(key)); }

    // The integer of the key's text (0 when it is no integer), absent when the key is missing.
    qint32 integer(const char *key, qint32 absent) const
    {
        return has(key) ? text(key).toInt() : absent;
    }

    // The number of the key's text (0 when it is no number), absent when the key is missing.
    double real(const char *key, double absent) const
    {
        return has(key) ? text(key).toDouble() : absent;
    }

    // The first character when its code is below 256, else (and for an empty
    // text) the character 0; absent when the key is missing.
    char character(const char *key, char absent) const
    {
        if (!has(key))
            return absent;
        const QString value = text(key);
        if (value.isEmpty() || value.at(0).unicode() > 0xff)
            return '\0';
        return static_cast<char>(value.at(0).unicode());
    }

private:
    bool has(const char *key) const { return m_map.contains(QLatin1String(key)); }

    QMap<QString, QString> m_map;
};

} // namespace

bool RegistrationInfo::readPatientText(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return false;
    const PatientFields fields(document.object());

    pid = fields.text("Pid");
    name = fields.text("Name");
    gender = fields.character("Gender", 'U');
    examinationItem = fields.integer("ExaminationItem", 1);
    examinationCategory = fields.integer("ExaminationCategory", 0);
    birthdate = fields.text("Birthdate");
    age = fields.integer("Age", -1);
    ageUnit = fields.character("AgeUnit", 'U');
    height = fields.integer("Height", -1);
    weight = fields.real("Weight", -1.0);
    bloodPressure = fields.text("BloodPressure");
    hospitalNo = fields.text("HospitalNo");
    applicationNo = fields.text("ApplicationNo");
    examinationDept = fields.text("ExaminationDept");
    examinationRoom = fields.text("ExaminationRoom");
    patientSource = fields.text("PatientSource");
    applicationTime = fields.text("ApplicationTime");
    applicationDoctor = fields.text("ApplicationDoctor");
    applicationDept = fields.text("ApplicationDept");
    hospitalSection = fields.text("HospitalSection");
    ward = fields.text("Ward");
    bedNo = fields.text("BedNo");
    race = fields.character("Race", 'U');
    drug = fields.text("Drug");
    prevDiag = fields.text("PrevDiag");
    examinationPurpose = fields.text("ExaminationPurpose");
    clinicalDiagnosis = fields.text("ClinicalDiagnosis");
    return true;
}
