#ifndef DCMTESTSUPPORT_H
#define DCMTESTSUPPORT_H

// Records for the DICOM writer's tests and a reader of what it wrote.
//
// A test record is a real one (RecordBuilder over the PTB excerpt) with the
// tags the writer reads set to known values; a doctor function may change
// the loaded container further before it is saved again.

#include "recordbuilder.h"

#include "ecgfile.h"
#include "ecgtags.h"

#include <dcmtk/config/osconfig.h>
#include <dcmtk/dcmdata/dctk.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTextCodec>

#include <functional>
#include <string>
#include <vector>

// The fixed values every test record carries on top of TestRecordOptions.
struct DcmRecordValues
{
    int year = 2026, month = 3, day = 5, hour = 9, minute = 8, second = 7;
    QByteArray recordTime = "20260305090807";
    QByteArray birthday = "19450615";       // the date part of the stored birthday
    QByteArray serialNumber = "SN-0042";
    float baselineFilter = 0.05f;
    int myoFilter = 150;
    int mainsFilter = 50;
    QByteArray diagnosis = "窦性心律\n正常心电图";
};

inline ecg_time_t ecgTime(int year, int month, int day, int hour, int minute, int second)
{
    ecg_time_t t{};
    t.year = year;
    t.mon = month - 1;
    t.mday = day;
    t.hour = hour;
    t.min = minute;
    t.sec = second;
    return t;
}

// Writes a record to path: RecordBuilder's, then the values above, then
// doctor (may be empty). False when any step fails.
inline bool makeDcmRecord(const QString &path, const TestRecordOptions &options,
                          const std::function<void(ecg_head_t *)> &doctor = {},
                          const DcmRecordValues &values = DcmRecordValues())
{
    if (!RecordBuilder::build(path, options))
        return false;
    const QByteArray file = QFile::encodeName(path);
    ecg_head_t *head = ecg_load(file.constData());
    if (!head)
        return false;
    const ecg_time_t time = ecgTime(values.year, values.month, values.day, values.hour, values.minute, values.second);
    const ecg_time_t birth = ecgTime(1945, 6, 15, 0, 0, 0);
    ecg_set_time(head, ECG_NO_BASE_TIME, &time);
    ecg_set_time(head, ECG_NO_PATIENT_BIRTHDAY, &birth);
    ecg_set_text(head, ECG_NO_BASE_SN, values.serialNumber.constData());
    ecg_set_float(head, ECG_NO_FILTER_BASELINE, values.baselineFilter);
    ecg_set_int(head, ECG_NO_FILTER_MYOELECT, values.myoFilter);
    ecg_set_int(head, ECG_NO_FILTER_FREQUENCY, values.mainsFilter);
    ecg_set_text(head, ECG_NO_RESULT_ADVICE, values.diagnosis.constData());
    if (doctor)
        doctor(head);
    const bool ok = !ecg_failed(head) && ecg_exec(head, file.constData()) == 1;
    ecg_free(head);
    return ok;
}

// Replaces the waveform of a record container by words.
inline void setWaveform(ecg_head_t *head, const std::vector<qint16> &words)
{
    const int bytes = int(words.size() * 2);
    ecg_setopt(head, ECG_NO_WAVEFORM_DATA, words.data(), bytes);
    ecg_set_int(head, ECG_NO_WAVEFORM_SIZE, bytes);
}

// The GB18030 bytes of a UTF-8 text, by Qt's own codec (not the writer's iconv).
inline QByteArray gb18030(const QByteArray &utf8)
{
    return QTextCodec::codecForName("GB18030")->fromUnicode(QString::fromUtf8(utf8));
}

// Explicit VR Little Endian bytes: an element of a VR with a 2-byte
// length, or of one with a 4-byte length (OB, SQ, UN, ...), and the
// headers of items and delimiters.
inline QByteArray le16(quint16 v)
{
    return QByteArray(1, char(v & 0xff)) + char(v >> 8);
}

inline QByteArray le32(quint32 v)
{
    return le16(quint16(v & 0xffff)) + le16(quint16(v >> 16));
}

inline QByteArray element(quint16 group, quint16 number, const char *vr, const QByteArray &value)
{
    const bool longForm = QByteArray("OB OW SQ UN UT").contains(vr);
    return le16(group) + le16(number) + vr + (longForm ? le16(0) + le32(quint32(value.size())) : le16(quint16(value.size())))
        + value;
}

inline QByteArray itemHead(quint32 length)
{
    return le16(0xfffe) + le16(0xe000) + le32(length);
}

// A private sequence nested depth deep, every length undefined.
inline QByteArray nestedSequences(int depth)
{
    QByteArray open = le16(0x7fe1) + le16(0x1010) + "SQ" + le16(0) + le32(0xffffffff) + itemHead(0xffffffff);
    QByteArray close = le16(0xfffe) + le16(0xe00d) + le32(0) + le16(0xfffe) + le16(0xe0dd) + le32(0);
    return open.repeated(depth) + close.repeated(depth);
}

// A DICOM file read back through DCMTK.
class DcmReadBack
{
public:
    bool load(const QString &path)
    {
        return m_file.loadFile(QFile::encodeName(path).constData(), EXS_Unknown, EGL_noChange,
                               DCM_MaxReadLength, ERM_fileOnly).good();
    }
    DcmDataset &set() { return *m_file.getDataset(); }
    DcmMetaInfo &meta() { return *m_file.getMetaInfo(); }

    static bool has(DcmItem &item, const DcmTagKey &tag) { return item.tagExists(tag); }

    // The element's values joined by "\" as stored (trailing blanks of
    // texts removed, as the standard pads them); empty when absent.
    static QByteArray value(DcmItem &item, const DcmTagKey &tag)
    {
        DcmElement *e = nullptr;
        if (item.findAndGetElement(tag, e).bad() || !e)
            return QByteArray();
        OFString v;
        e->getOFStringArray(v, OFTrue);
        return QByteArray(v.c_str(), int(v.length()));
    }
    // The raw bytes of a text element, padding included.
    static QByteArray raw(DcmItem &item, const DcmTagKey &tag)
    {
        const char *s = nullptr;
        Uint32 n = 0;
        if (item.findAndGetString(tag, s, n).bad() || !s)
            return QByteArray();
        return QByteArray(s, int(n));
    }
    static QString vr(DcmItem &item, const DcmTagKey &tag)
    {
        DcmElement *e = nullptr;
        if (item.findAndGetElement(tag, e).bad() || !e)
            return QString();
        return QString::fromLatin1(DcmVR(e->getVR()).getVRName());
    }
    // The items of a sequence.
    static std::vector<DcmItem *> items(DcmItem &item, const DcmTagKey &tag)
    {
        std::vector<DcmItem *> out;
        DcmSequenceOfItems *seq = nullptr;
        if (item.findAndGetSequence(tag, seq).good() && seq)
            for (unsigned long k = 0; k < seq->card(); ++k)
                out.push_back(seq->getItem(k));
        return out;
    }
    // The four texts of the first item of a code sequence, "|"-joined.
    static QByteArray code(DcmItem &item, const DcmTagKey &sequence)
    {
        const std::vector<DcmItem *> list = items(item, sequence);
        if (list.size() != 1)
            return QByteArray("items: ") + QByteArray::number(int(list.size()));
        DcmItem &c = *list.front();
        return value(c, DCM_CodeValue) + '|' + value(c, DCM_CodingSchemeDesignator) + '|'
            + value(c, DCM_CodingSchemeVersion) + '|' + value(c, DCM_CodeMeaning);
    }
    // The multiplex group's Waveform Data as 16-bit words.
    std::vector<qint16> waveformData()
    {
        std::vector<qint16> out;
        const std::vector<DcmItem *> groups = items(set(), DCM_WaveformSequence);
        if (groups.empty())
            return out;
        const Uint16 *words = nullptr;
        unsigned long count = 0;
        if (groups.front()->findAndGetUint16Array(DCM_WaveformData, words, &count).good() && words)
            out.assign(reinterpret_cast<const qint16 *>(words), reinterpret_cast<const qint16 *>(words) + count);
        return out;
    }

private:
    DcmFileFormat m_file;
};

#endif // DCMTESTSUPPORT_H
