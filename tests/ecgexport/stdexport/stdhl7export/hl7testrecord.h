#ifndef HL7TESTRECORD_H
#define HL7TESTRECORD_H

#include "ecgtohl7.h"
#include "recordbuilder.h"

#include "ecgfile.h"

#include <QDir>
#include <QTemporaryDir>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QVector>

#include <tinyxml.h>

#include <functional>
#include <string>
#include <vector>

// The folder of the carried schemas, laid out once per test program (call it
// first before a test changes the temporary folder).
inline QString carriedSchemaFolder()
{
    static QTemporaryDir dir;
    static const QString folder = dir.filePath(QStringLiteral("hl7schema"));
    static const bool laidOut = EcgToHl7::layOutSchemas(folder);
    return laidOut ? folder : QString();
}

// Gives a writer the schemas of folder (the carried ones by default), as the
// export driver gives it the copies beside the program.
inline void giveSchemas(EcgToHl7 &writer, const QString &folder = carriedSchemaFolder())
{
    QByteArrayList paths;
    for (const std::string &name : EcgToHl7::schemaNames())
        paths << QFile::encodeName(QDir(folder).filePath(QString::fromStdString(name)));
    writer.setSchemaPath(paths[0].constData(), paths[1].constData(), paths[2].constData());
}

// Changes made to a built record before it is converted: the tags that the
// acquisition's save steps do not write, or write with other values.
struct Hl7RecordTweaks
{
    int fileType = 0;
    int rhythmLead = -1;                // tag 3585 when not negative
    QVector<qint16> waveform;           // replaces the waveform when not empty
    QByteArray stMatrix;                // written when not empty
    float baselineFilter = 0.05f;       // Hz
    int myoFilter = 150;                // Hz
    int mainsFilter = 50;               // Hz
    bool dropRecordTime = false;
    QByteArray serialNumber = "SN-0042";
    int rr = 0;                         // the report's RR (ms) handed to the writer; 0 none
};

// A full 12-row ST matrix text of the layout the analysis writes: the label's
// two words, a unit, then one value per lead.
inline QByteArray stMatrixText(int pOnset, int pDuration, int qrsOnset, int qrsDuration, int tOnset, int tDuration)
{
    auto row = [](const char *label, int value) {
        QByteArray r = QByteArray(label) + " ms";
        for (int k = 0; k < 12; ++k)
            r += ' ' + QByteArray::number(value + k);
        return r + '\n';
    };
    return row("P Ons", pOnset) + row("P Dur", pDuration) + row("QRS Ons", qrsOnset) + row("QRS Dur", qrsDuration)
        + row("ST80 Amp", 12) + row("T Ons", tOnset) + row("T Dur", tDuration) + row("P+ Dur", 0);
}

// Builds a record through the save steps, then applies the tweaks.
inline bool buildHl7Record(const QString &path, const TestRecordOptions &options, const Hl7RecordTweaks &tweaks)
{
    if (!RecordBuilder::build(path, options))
        return false;
    const QByteArray file = QFile::encodeName(path);
    ecg_head_t *head = ecg_load(file.constData());
    if (!head)
        return false;
    ecg_set_int(head, ECG_NO_BASE_TYPE, tweaks.fileType);
    if (tweaks.rhythmLead >= 0)
        ecg_set_int(head, ECG_NO_3585, tweaks.rhythmLead);
    if (!tweaks.waveform.isEmpty()) {
        const int bytes = tweaks.waveform.size() * 2;
        ecg_setopt(head, ECG_NO_WAVEFORM_DATA, tweaks.waveform.constData(), bytes);
        ecg_set_int(head, ECG_NO_WAVEFORM_SIZE, bytes);
    }
    if (!tweaks.stMatrix.isEmpty())
        ecg_set_text(head, ECG_NO_MEASURE_ST_MATRIX, tweaks.stMatrix.constData());
    ecg_set_float(head, ECG_NO_FILTER_BASELINE, tweaks.baselineFilter);
    ecg_set_int(head, ECG_NO_FILTER_MYOELECT, tweaks.myoFilter);
    ecg_set_int(head, ECG_NO_FILTER_FREQUENCY, tweaks.mainsFilter);
    ecg_set_text(head, ECG_NO_BASE_SN, tweaks.serialNumber.constData());
    if (tweaks.dropRecordTime)
        ecg_delopt(head, ECG_NO_BASE_TIME);
    const bool ok = !ecg_failed(head) && ecg_exec(head, file.constData()) != 0;
    ecg_free(head);
    return ok;
}

// The elements below parent, in document order, whose path of names from
// parent matches path ("component/sequence/code").
inline std::vector<const TiXmlElement *> elementsAt(const TiXmlElement *parent, const std::string &path)
{
    std::vector<const TiXmlElement *> level { parent };
    std::string::size_type start = 0;
    while (start <= path.size()) {
        const std::string::size_type slash = path.find('/', start);
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        std::vector<const TiXmlElement *> next;
        for (const TiXmlElement *e : level) {
            for (const TiXmlElement *c = e->FirstChildElement(name); c; c = c->NextSiblingElement(name))
                next.push_back(c);
        }
        level = next;
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return level;
}

inline QByteArray attributeOf(const TiXmlElement *e, const char *name)
{
    const char *v = e ? e->Attribute(name) : nullptr;
    return v ? QByteArray(v) : QByteArray("<absent>");
}

inline QByteArray textOf(const TiXmlElement *e)
{
    const char *t = e ? e->GetText() : nullptr;
    return t ? QByteArray(t) : QByteArray();
}

// The numbers of a digits text.
inline QVector<int> numbersOf(const QByteArray &digits)
{
    QVector<int> out;
    for (const QByteArray &n : digits.split(' ')) {
        if (!n.isEmpty())
            out << n.toInt();
    }
    return out;
}

#endif // HL7TESTRECORD_H
