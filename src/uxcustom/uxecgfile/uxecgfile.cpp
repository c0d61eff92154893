#include "uxecgfile.h"

#include "ecgfile.h"
#include "get_suggested_gain.h"

#include <QList>
#include <QMutexLocker>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

const int kMinAutoGainValues = 100;     // fewer waveform values give no suggestion

// One diagnostic line: "[file,line,operation] text".
void report(int line, const char *operation, const QByteArray &text)
{
    const char *file = std::strrchr(__FILE__, '/');
    std::printf("[%s,%d,%s] %s\n", file ? file + 1 : __FILE__, line, operation, text.constData());
    std::fflush(stdout);
}
#define UX_REPORT(operation, text) report(__LINE__, operation, text)

// The text of a tag: its bytes up to the first NUL, never past the block's
// end, so a text stored without its NUL cannot run into other memory.
QByteArray tagText(ecg_head_t *head, int tag)
{
    int size = 0;
    const char *data = static_cast<const char *>(ecg_getopt_sized(head, tag, &size));
    if (!data || size <= 0)
        return QByteArray();
    return QByteArray(data, int(qstrnlen(data, uint(size))));
}

// "%d%.2d%.2d%.2d%.2d%.2d" or "%d-%.2d-%.2d %.2d:%.2d:%.2d" of a time tag.
QByteArray timeText(const ecg_time_t &t, bool separated)
{
    const char *format = separated ? "%d-%.2d-%.2d %.2d:%.2d:%.2d" : "%d%.2d%.2d%.2d%.2d%.2d";
    return QString::asprintf(format, t.year, t.mon + 1, t.mday, t.hour, t.min, t.sec).toLatin1();
}

// Which way a row of a tag map is used.
enum FieldAccess {
    ReadWrite,
    WriteOnly   // read by hand under a rule of its own
};

// One row of a record's tag map: the tag, the member it fills and (from the
// member's type) how the tag is read and written. A member from which
// another is derived names the deriving step in `derive`.
template <class Record>
struct TagField
{
    enum Kind { Int, Float, Char, Text };
    using Derive = void (*)(Record &);

    TagField(int t, qint32 Record::*m, Derive d = nullptr, FieldAccess a = ReadWrite)
        : tag(t), kind(Int), intMember(m), derive(d), access(a) {}
    TagField(int t, float Record::*m, Derive d = nullptr, FieldAccess a = ReadWrite)
        : tag(t), kind(Float), floatMember(m), derive(d), access(a) {}
    TagField(int t, char Record::*m, Derive d = nullptr, FieldAccess a = ReadWrite)
        : tag(t), kind(Char), charMember(m), derive(d), access(a) {}
    TagField(int t, QByteArray Record::*m, Derive d = nullptr, FieldAccess a = ReadWrite)
        : tag(t), kind(Text), textMember(m), derive(d), access(a) {}

    int tag;
    Kind kind;
    qint32 Record::*intMember = nullptr;
    float Record::*floatMember = nullptr;
    char Record::*charMember = nullptr;
    QByteArray Record::*textMember = nullptr;
    Derive derive;
    FieldAccess access;
};

// Takes each tag of the map that is present with the size of its type; a
// text is taken only when present at all. Absent or damaged tags leave their
// member as it is.
template <class Record, int N>
void readFields(ecg_head_t *head, Record &record, const TagField<Record> (&map)[N])
{
    for (const TagField<Record> &f : map) {
        if (f.access == WriteOnly)
            continue;
        bool read = false;
        switch (f.kind) {
        case TagField<Record>::Int: read = ecg_get_int(head, f.tag, &(record.*f.intMember)); break;
        case TagField<Record>::Float: read = ecg_get_float(head, f.tag, &(record.*f.floatMember)); break;
        case TagField<Record>::Char: read = ecg_get_char(head, f.tag, &(record.*f.charMember)); break;
        case TagField<Record>::Text:
            read = ecg_getopt(head, f.tag) != nullptr;
            if (read)
                record.*f.textMember = tagText(head, f.tag);
            break;
        }
        if (read && f.derive)
            f.derive(record);
    }
}

// Writes every member of the map (texts with their NUL, also when empty);
// with skipNullTexts a null text leaves its tag as it is. True when every
// tag was stored.
template <class Record, int N>
bool writeFields(ecg_head_t *head, const Record &record, const TagField<Record> (&map)[N],
                 bool skipNullTexts = false)
{
    bool ok = true;
    for (const TagField<Record> &f : map) {
        switch (f.kind) {
        case TagField<Record>::Int: ok &= ecg_set_int(head, f.tag, record.*f.intMember) == 1; break;
        case TagField<Record>::Float: ok &= ecg_set_float(head, f.tag, record.*f.floatMember) == 1; break;
        case TagField<Record>::Char: ok &= ecg_set_char(head, f.tag, record.*f.charMember) == 1; break;
        case TagField<Record>::Text:
            if (!(skipNullTexts && (record.*f.textMember).isNull()))
                ok &= ecg_set_text(head, f.tag, (record.*f.textMember).constData()) == 1;
            break;
        }
    }
    return ok;
}

using uxecgst::drawInfo_t;
using uxecgst::fileInfo_t;
using uxecgst::measureInfo_t;
using uxecgst::patientInfo_t;

// The tag maps, used by fillFrom and by the updates. Fields with rules of
// their own (device model, the two times, the age that counts only with its
// unit, the waveform and the lead names) are read by hand in fillFrom. The
// birthday is never written.
const TagField<fileInfo_t> kFileFields[] = {
    { ECG_NO_MACHINE_VERSION, &fileInfo_t::softwareVersion },
    { ECG_NO_BASE_SN, &fileInfo_t::serialNumber },
    { ECG_NO_BASE_LEAD, &fileInfo_t::leadCount },
    { ECG_NO_BASE_TYPE, &fileInfo_t::fileType },
    { ECG_NO_BASE_LEAD_SYSTEM, &fileInfo_t::leadSystem },
    { ECG_NO_BASE_SECOND, &fileInfo_t::durationMs },
    { ECG_NO_BASE_SAMPLE_RATE, &fileInfo_t::sampleRate },
    { ECG_NO_BASE_SINGLE_RHYTHM, &fileInfo_t::singleRhythm },
    { ECG_NO_BASE_THREE_RHYTHM_1, &fileInfo_t::threeRhythm1 },
    { ECG_NO_BASE_THREE_RHYTHM_2, &fileInfo_t::threeRhythm2 },
    { ECG_NO_BASE_THREE_RHYTHM_3, &fileInfo_t::threeRhythm3 },
    { ECG_NO_3585, &fileInfo_t::tag3585 },
    { ECG_NO_BASE_278, &fileInfo_t::tag278 },
    { ECG_NO_BASE_PACE, &fileInfo_t::paceSwitch },
    { ECG_NO_FILTER_FREQUENCY, &fileInfo_t::mainsFilter },
    { ECG_NO_FILTER_MYOELECT, &fileInfo_t::myoFilter },
    { ECG_NO_FILTER_BASELINE, &fileInfo_t::baselineFilter },
};

const TagField<patientInfo_t> kPatientFields[] = {
    { ECG_NO_PATIENT_ID, &patientInfo_t::id },
    { ECG_NO_PATIENT_NAME, &patientInfo_t::name },
    { ECG_NO_PATIENT_GENDER, &patientInfo_t::gender },
    { ECG_NO_PATIENT_AGE, &patientInfo_t::age, nullptr, WriteOnly },   // read only with its unit
    { ECG_NO_PATIENT_AGE_UNIT, &patientInfo_t::ageUnit },
    { ECG_NO_PATIENT_RACE, &patientInfo_t::race },
    { ECG_NO_PATIENT_HEIGHT, &patientInfo_t::height },
    { ECG_NO_PATIENT_WEIGHT, &patientInfo_t::weight },
    { ECG_NO_PATIENT_DEPARTMENTS, &patientInfo_t::department },
    { ECG_NO_PATIENT_BED_NUMBER, &patientInfo_t::bedNumber },
};

const TagField<measureInfo_t> kMeasureFields[] = {
    { ECG_NO_BASE_POSITION, &measureInfo_t::startMs },
    { ECG_NO_MEASURE_HR, &measureInfo_t::hr },
    { ECG_NO_MEASURE_P_DURATION, &measureInfo_t::pDuration },
    { ECG_NO_MEASURE_PR, &measureInfo_t::pr },
    { ECG_NO_MEASURE_QRS, &measureInfo_t::qrs },
    { ECG_NO_MEASURE_QT, &measureInfo_t::qt },
    { ECG_NO_MEASURE_QTC, &measureInfo_t::qtc },
    { ECG_NO_MEASURE_P_AXIS, &measureInfo_t::pAxis },
    { ECG_NO_MEASURE_QRS_AXIS, &measureInfo_t::qrsAxis },
    { ECG_NO_MEASURE_T_AXIS, &measureInfo_t::tAxis },
    { ECG_NO_MEASURE_R_V5, &measureInfo_t::rv5 },
    { ECG_NO_MEASURE_S_V1, &measureInfo_t::sv1 },
    { ECG_NO_RESULT_MINNESOTA, &measureInfo_t::minnesota },
    { ECG_NO_RESULT_ADVICE, &measureInfo_t::diagnosis },
};

const TagField<drawInfo_t> kDrawFields[] = {
    { ECG_NO_BASE_SPEED, &drawInfo_t::speed, [](drawInfo_t &d) { d.speedIndex = UxEcgFile::speedIndex(d.speed); } },
    { ECG_NO_BASE_GAIN, &drawInfo_t::limbGain,
      [](drawInfo_t &d) { d.limbGainIndex = UxEcgFile::gainIndex(d.limbGain); } },
    { ECG_NO_BASE_CHEST_GAIN, &drawInfo_t::chestGain,
      [](drawInfo_t &d) { d.chestGainIndex = UxEcgFile::gainIndex(d.chestGain); } },
    { ECG_NO_BASE_AUTO_GAIN, &drawInfo_t::autoGain },
    { ECG_NO_BASE_LAYOUT, &drawInfo_t::layout, [](drawInfo_t &d) { d.layoutIndex = UxEcgFile::layoutIndex(d.layout); } },
    { ECG_NO_MEASURE_1295, &drawInfo_t::templatePos },
};

} // namespace

UxEcgFile::UxEcgFile() = default;

UxEcgFile::~UxEcgFile()
{
    QMutexLocker lock(&m_mutex);
    clearAll();
    ecg_free(m_head);
    m_head = nullptr;
}

UxEcgFile *UxEcgFile::instance()
{
    static UxEcgFile file;
    return &file;
}

int UxEcgFile::open(const char *path)
{
    QMutexLocker lock(&m_mutex);
    if (!comm_fileExists(path)) {
        UX_REPORT("open", QByteArray("Ecg file does not exist! -- ") + (path ? path : ""));
        return 0;
    }
    ecg_free(m_head);
    m_head = ecg_load(path);
    if (!m_head) {
        UX_REPORT("open", QByteArray("Ecg file failed to load! -- ") + path);
        return 0;
    }
    return 1;
}

void UxEcgFile::readAll()
{
    QMutexLocker lock(&m_mutex);
    if (!m_head) {
        UX_REPORT("readAll", "Ecg file not loaded! -- ");
        return;
    }
    fillFrom(m_head, "readAll");
}

bool UxEcgFile::load(const char *path)
{
    QMutexLocker lock(&m_mutex);
    if (!comm_fileExists(path)) {
        UX_REPORT("load", QByteArray("Ecg file does not exist! -- ") + (path ? path : ""));
        return false;
    }
    ecg_head_t *head = ecg_load(path);
    if (!head) {
        UX_REPORT("load", QByteArray("Ecg file failed to load! -- ") + path);
        return false;
    }
    fillFrom(head, "load");
    ecg_free(head);
    return true;
}

bool UxEcgFile::save(const char *path)
{
    QMutexLocker lock(&m_mutex);
    if (!m_head || !path)
        return false;
    return ecg_exec(m_head, path) == 1;     // refuses a container marked by a failed update
}

void UxEcgFile::close()
{
    QMutexLocker lock(&m_mutex);
    ecg_free(m_head);
    m_head = nullptr;
}

bool UxEcgFile::isOpen() const
{
    QMutexLocker lock(&m_mutex);
    return m_head != nullptr;
}

void UxEcgFile::waveData(const qint16 *&samples, qint32 &length) const
{
    QMutexLocker lock(&m_mutex);
    samples = m_wave.isEmpty() ? nullptr : m_wave.constData();
    length = m_wave.size();
}

void UxEcgFile::clearAll()
{
    m_fileInfo = uxecgst::fileInfo_t();
    m_patientInfo = uxecgst::patientInfo_t();
    m_measureInfo = uxecgst::measureInfo_t();
    m_drawInfo = uxecgst::drawInfo_t();
    m_createTime.clear();
    m_leadNames.clear();
    m_wave = QVector<qint16>();
    m_stMatrix.clear();
}

// Resets everything to the cleared values, then takes each tag that is
// present with the size of its type. The typed readers refuse a block of any
// other size, so a damaged tag leaves its field cleared.
void UxEcgFile::fillFrom(ecg_head_t *head, const char *operation)
{
    clearAll();

    uxecgst::fileInfo_t &f = m_fileInfo;
    qint32 machine = 0;
    if (ecg_get_int(head, ECG_NO_MACHINE_TYPE, &machine)) {
        f.deviceModel = (machine >= 1 && machine <= 8) ? QByteArray("Orvo-K") + QByteArray::number(machine + 1)
                                                       : QByteArray("Veltrin");
    }
    ecg_time_t t;
    if (ecg_get_time(head, ECG_NO_BASE_TIME, &t)) {
        f.recordTime = timeText(t, false);
        m_createTime = timeText(t, true);
    }
    readFields(head, f, kFileFields);

    uxecgst::patientInfo_t &p = m_patientInfo;
    readFields(head, p, kPatientFields);
    if (ecg_get_time(head, ECG_NO_PATIENT_BIRTHDAY, &t))
        p.birthday = timeText(t, false);
    // An age means nothing without its unit, so it is taken only together
    // with one; the unit alone is still the record's.
    if (ecg_get_char(head, ECG_NO_PATIENT_AGE_UNIT, &p.ageUnit))
        ecg_get_int(head, ECG_NO_PATIENT_AGE, &p.age);

    readFields(head, m_measureInfo, kMeasureFields);
    readFields(head, m_drawInfo, kDrawFields);

    m_stMatrix = tagText(head, ECG_NO_MEASURE_ST_MATRIX);

    // The size tag says how much of the data block is waveform; a size that
    // does not fit the block marks a damaged record, whose waveform is left out.
    int dataSize = 0;
    qint32 waveSize = 0;
    const void *wave = ecg_getopt_sized(head, ECG_NO_WAVEFORM_DATA, &dataSize);
    if (wave && ecg_get_int(head, ECG_NO_WAVEFORM_SIZE, &waveSize)) {
        if (waveSize < 0 || waveSize > dataSize) {
            UX_REPORT(operation, QByteArray("Ecg waveform size does not match its data! -- ")
                                     + QByteArray::number(waveSize) + " / " + QByteArray::number(dataSize));
        } else if (waveSize >= 2) {
            m_wave.resize(waveSize / 2);
            std::memcpy(m_wave.data(), wave, size_t(m_wave.size()) * 2);
        }
    }

    int namesSize = 0;
    const char *names = static_cast<const char *>(ecg_getopt_sized(head, ECG_NO_BASE_LEAD_NAME, &namesSize));
    if (f.leadCount == 12 && names && namesSize == ECG_LEAD_NAME_SIZE) {
        QList<QByteArray> labels;
        for (int k = 0; k < ECG_LEAD_NAME_SIZE / ECG_LEAD_LABEL_SIZE; ++k) {
            const char *label = names + k * ECG_LEAD_LABEL_SIZE;
            labels << QByteArray(label, int(qstrnlen(label, ECG_LEAD_LABEL_SIZE)));
        }
        m_leadNames = labels.join(',');
    }
}

bool UxEcgFile::updatePatientInfo(const uxecgst::patientInfo_t &info)
{
    QMutexLocker lock(&m_mutex);
    if (!m_head) {
        UX_REPORT("updatePatientInfo", "Ecg file not loaded! -- ");
        return false;
    }
    return writeFields(m_head, info, kPatientFields);
}

bool UxEcgFile::updateMeasureInfo(const uxecgst::measureInfo_t &info)
{
    QMutexLocker lock(&m_mutex);
    if (!m_head) {
        UX_REPORT("updateMeasureInfo", "Ecg file not loaded! -- ");
        return false;
    }
    return writeFields(m_head, info, kMeasureFields);
}

bool UxEcgFile::updateDrawInfo(float speed, float limbGain, float chestGain, qint32 autoGain,
                               const char *layout, const char *templatePos)
{
    QMutexLocker lock(&m_mutex);
    if (!m_head) {
        UX_REPORT("updateDrawInfo", "Ecg file not loaded! -- ");
        return false;
    }
    uxecgst::drawInfo_t d;
    d.speed = speed;
    d.limbGain = limbGain;
    d.chestGain = chestGain;
    d.autoGain = autoGain;
    d.layout = QByteArray(layout);              // null for a null pointer: tag left alone
    d.templatePos = QByteArray(templatePos);
    return writeFields(m_head, d, kDrawFields, true);
}

bool UxEcgFile::updateEcgCompare(qint32 leadCount, const char *layout, const void *samples, qint32 sizeBytes)
{
    QMutexLocker lock(&m_mutex);
    if (!m_head) {
        UX_REPORT("updateEcgCompare", "Ecg file not loaded! -- ");
        return false;
    }
    if (sizeBytes < 0 || (!samples && sizeBytes > 0)) {
        UX_REPORT("updateEcgCompare", QByteArray("Input parameter exception! -- ") + QByteArray::number(sizeBytes));
        return false;
    }
    bool ok = ecg_set_int(m_head, ECG_NO_BASE_LEAD, leadCount) == 1;
    ok &= ecg_set_text(m_head, ECG_NO_BASE_LAYOUT, layout) == 1;
    ok &= ecg_set_int(m_head, ECG_NO_BASE_POSITION, 0) == 1;
    ok &= ecg_setopt(m_head, ECG_NO_WAVEFORM_DATA, samples, sizeBytes) == 1;
    ok &= ecg_set_int(m_head, ECG_NO_WAVEFORM_SIZE, sizeBytes) == 1;
    return ok;
}

bool UxEcgFile::getAutoGain(float &limbGain, float &chestGain, int rowMm)
{
    QMutexLocker lock(&m_mutex);
    const int leads = m_fileInfo.leadCount;
    if (m_fileInfo.fileType != 0) {
        UX_REPORT("getAutoGain", QByteArray("Automatic gain only supports standard ECG! -- ")
                                     + QByteArray::number(m_fileInfo.fileType));
        return false;
    }
    if (leads != 6 && leads != 12 && leads != 15 && leads != 18) {
        UX_REPORT("getAutoGain", QByteArray("Unknown lead number ECG! -- ") + QByteArray::number(leads));
        return false;
    }
    if (m_wave.size() < kMinAutoGainValues)
        return false;
    if (rowMm < 0) {
        UX_REPORT("getAutoGain", QByteArray("Input parameter exception! -- ") + QByteArray::number(leads));
        return false;
    }

    const int samples = m_wave.size() / (leads + 1);
    QVector<qint16> frames;
    const qint16 *points = m_wave.constData();      // 18 leads are stored as sample points already
    if (leads != 18) {
        frames.resize(samples * ECG_SAMPLE_POINT_VALUES);
        get_gain_spread_frames(m_wave.constData(), samples, leads, frames.data());
        points = frames.constData();
    }

    char gain[GAIN_TEXT_SIZE];
    const QByteArray text(get_suggested_gain_copy(points, samples, rowMm, gain));
    const int comma = text.indexOf(',');
    if (comma < 0)
        return false;
    limbGain = text.left(comma).toFloat();
    chestGain = text.mid(comma + 1).toFloat();
    return true;
}

int UxEcgFile::speedIndex(float speed)
{
    return UxEcgVocabulary::speedIndex(speed);
}

int UxEcgFile::gainIndex(float gain)
{
    return UxEcgVocabulary::gainIndex(gain);
}

float UxEcgFile::speedValue(int index)
{
    return UxEcgVocabulary::speedValue(index);
}

float UxEcgFile::gainValue(int index)
{
    return UxEcgVocabulary::gainValue(index);
}

int UxEcgFile::layoutIndex(const QByteArray &name)
{
    return UxEcgVocabulary::layoutIndex(name);
}

QByteArray UxEcgFile::layoutName(int index)
{
    return UxEcgVocabulary::layoutName(index);
}

int UxEcgFile::layoutIndexByLead(int leadCount, int choice)
{
    return UxEcgVocabulary::layoutByLeadChoice(leadCount, choice);
}

bool UxEcgFile::isMarkSample(quint16 status)
{
    return (status & 0xC000) == 0x4000;
}

namespace {

// The fourth field of the matrix row that starts with label, -1 when there is
// no such row, it is short of fields or the field is not a number of at most
// nine digits.
qint64 stMatrixValue(const QByteArray &matrix, const QByteArray &label)
{
    for (QByteArray line : matrix.split('\n')) {
        line = line.trimmed();
        if (!line.startsWith(label + ' '))
            continue;
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 4)
            return -1;
        const QByteArray &field = fields.at(3);
        if (field.isEmpty() || field.size() > 9)
            return -1;
        qint64 value = 0;
        for (char c : field) {
            if (c < '0' || c > '9')
                return -1;
            value = value * 10 + (c - '0');
        }
        return value;
    }
    return -1;
}

} // namespace

QVector<UxEcgFile::WaveBoundary> UxEcgFile::waveBoundaries(const QByteArray &stMatrix)
{
    static const char *const kRows[WaveCount][2] = {
        { "P Ons", "P Dur" }, { "QRS Ons", "QRS Dur" }, { "T Ons", "T Dur" },
    };
    QVector<WaveBoundary> out(WaveCount);
    if (stMatrix.size() < kMinStMatrixLength)
        return out;
    for (int w = 0; w < WaveCount; ++w) {
        const qint64 onset = stMatrixValue(stMatrix, kRows[w][0]);
        const qint64 duration = stMatrixValue(stMatrix, kRows[w][1]);
        if (onset < 0 || duration < 0)
            continue;
        out[w].given = true;
        out[w].onset = int(onset);
        out[w].offset = int(onset + duration);
    }
    return out;
}
