#include "uxecgfile.h"

#include "ecgfile.h"
#include "get_suggested_gain.h"

#include <QMutexLocker>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

const float kSpeeds[] = { 5.f, 6.25f, 10.f, 12.5f, 25.f, 50.f };      // mm/s
const float kGains[] = { 1.25f, 2.5f, 5.f, 10.f, 20.f, 40.f };        // mm/mV
const char *const kLayouts[ReportLayoutCount] = {
    "3x4", "3x4+1", "3x4+3", "6x2", "6x2+1", "12x1", "6x3", "6x3+1", "9x2", "9x2+1", "5x3", "5x3+1", "6x1"
};
const int kTableSize = 6;
const float kTolerance = 0.00001f;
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

int tableIndex(const float *table, float value)
{
    for (int i = 0; i < kTableSize; ++i) {
        if (std::fabs(table[i] - value) <= kTolerance)
            return i;
    }
    return -1;
}

// The suggested-gain routine keeps its hysteresis and its result text in
// process-wide storage; facades on different threads take turns with it.
QMutex &gainMutex()
{
    static QMutex mutex;
    return mutex;
}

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
    return ecg_exec(m_head, path) == 1;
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
    f.softwareVersion = tagText(head, ECG_NO_MACHINE_VERSION);
    f.serialNumber = tagText(head, ECG_NO_BASE_SN);
    ecg_time_t t;
    if (ecg_get_time(head, ECG_NO_BASE_TIME, &t)) {
        f.recordTime = timeText(t, false);
        m_createTime = timeText(t, true);
    }
    ecg_get_int(head, ECG_NO_BASE_LEAD, &f.leadCount);
    ecg_get_int(head, ECG_NO_BASE_TYPE, &f.fileType);
    ecg_get_int(head, ECG_NO_BASE_LEAD_SYSTEM, &f.leadSystem);
    ecg_get_int(head, ECG_NO_BASE_SECOND, &f.durationMs);
    ecg_get_int(head, ECG_NO_BASE_SAMPLE_RATE, &f.sampleRate);
    ecg_get_int(head, ECG_NO_BASE_SINGLE_RHYTHM, &f.singleRhythm);
    ecg_get_int(head, ECG_NO_BASE_THREE_RHYTHM_1, &f.threeRhythm1);
    ecg_get_int(head, ECG_NO_BASE_THREE_RHYTHM_2, &f.threeRhythm2);
    ecg_get_int(head, ECG_NO_BASE_THREE_RHYTHM_3, &f.threeRhythm3);
    ecg_get_int(head, ECG_NO_3585, &f.tag3585);
    ecg_get_int(head, ECG_NO_BASE_278, &f.tag278);
    ecg_get_int(head, ECG_NO_BASE_PACE, &f.paceSwitch);
    ecg_get_int(head, ECG_NO_FILTER_FREQUENCY, &f.mainsFilter);
    ecg_get_int(head, ECG_NO_FILTER_MYOELECT, &f.myoFilter);
    ecg_get_float(head, ECG_NO_FILTER_BASELINE, &f.baselineFilter);

    uxecgst::patientInfo_t &p = m_patientInfo;
    p.id = tagText(head, ECG_NO_PATIENT_ID);
    p.name = tagText(head, ECG_NO_PATIENT_NAME);
    if (ecg_get_time(head, ECG_NO_PATIENT_BIRTHDAY, &t))
        p.birthday = timeText(t, false);
    p.department = tagText(head, ECG_NO_PATIENT_DEPARTMENTS);
    p.bedNumber = tagText(head, ECG_NO_PATIENT_BED_NUMBER);
    // An age means nothing without its unit, so it is taken only together
    // with one; the unit alone is still the record's.
    const bool hasUnit = ecg_get_char(head, ECG_NO_PATIENT_AGE_UNIT, &p.ageUnit);
    if (hasUnit)
        ecg_get_int(head, ECG_NO_PATIENT_AGE, &p.age);
    ecg_get_char(head, ECG_NO_PATIENT_GENDER, &p.gender);
    ecg_get_char(head, ECG_NO_PATIENT_RACE, &p.race);
    ecg_get_int(head, ECG_NO_PATIENT_HEIGHT, &p.height);
    ecg_get_int(head, ECG_NO_PATIENT_WEIGHT, &p.weight);

    uxecgst::measureInfo_t &m = m_measureInfo;
    ecg_get_int(head, ECG_NO_BASE_POSITION, &m.startMs);
    ecg_get_int(head, ECG_NO_MEASURE_HR, &m.hr);
    ecg_get_int(head, ECG_NO_MEASURE_P_DURATION, &m.pDuration);
    ecg_get_int(head, ECG_NO_MEASURE_PR, &m.pr);
    ecg_get_int(head, ECG_NO_MEASURE_QRS, &m.qrs);
    ecg_get_int(head, ECG_NO_MEASURE_QT, &m.qt);
    ecg_get_int(head, ECG_NO_MEASURE_QTC, &m.qtc);
    ecg_get_int(head, ECG_NO_MEASURE_P_AXIS, &m.pAxis);
    ecg_get_int(head, ECG_NO_MEASURE_QRS_AXIS, &m.qrsAxis);
    ecg_get_int(head, ECG_NO_MEASURE_T_AXIS, &m.tAxis);
    ecg_get_float(head, ECG_NO_MEASURE_R_V5, &m.rv5);
    ecg_get_float(head, ECG_NO_MEASURE_S_V1, &m.sv1);
    m.minnesota = tagText(head, ECG_NO_RESULT_MINNESOTA);
    m.diagnosis = tagText(head, ECG_NO_RESULT_ADVICE);

    uxecgst::drawInfo_t &d = m_drawInfo;
    if (ecg_get_float(head, ECG_NO_BASE_SPEED, &d.speed))
        d.speedIndex = speedIndex(d.speed);
    if (ecg_get_float(head, ECG_NO_BASE_GAIN, &d.limbGain))
        d.limbGainIndex = gainIndex(d.limbGain);
    if (ecg_get_float(head, ECG_NO_BASE_CHEST_GAIN, &d.chestGain))
        d.chestGainIndex = gainIndex(d.chestGain);
    ecg_get_int(head, ECG_NO_BASE_AUTO_GAIN, &d.autoGain);
    if (ecg_getopt(head, ECG_NO_BASE_LAYOUT)) {
        d.layout = tagText(head, ECG_NO_BASE_LAYOUT);
        d.layoutIndex = layoutIndex(d.layout);
    }
    d.templatePos = tagText(head, ECG_NO_MEASURE_1295);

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

void UxEcgFile::updatePatientInfo(const uxecgst::patientInfo_t &info)
{
    QMutexLocker lock(&m_mutex);
    if (!m_head) {
        UX_REPORT("updatePatientInfo", "Ecg file not loaded! -- ");
        return;
    }
    ecg_set_text(m_head, ECG_NO_PATIENT_ID, info.id.constData());
    ecg_set_text(m_head, ECG_NO_PATIENT_NAME, info.name.constData());
    ecg_set_char(m_head, ECG_NO_PATIENT_GENDER, info.gender);
    ecg_set_int(m_head, ECG_NO_PATIENT_AGE, info.age);
    ecg_set_char(m_head, ECG_NO_PATIENT_AGE_UNIT, info.ageUnit);
    ecg_set_char(m_head, ECG_NO_PATIENT_RACE, info.race);
    ecg_set_int(m_head, ECG_NO_PATIENT_HEIGHT, info.height);
    ecg_set_int(m_head, ECG_NO_PATIENT_WEIGHT, info.weight);
    ecg_set_text(m_head, ECG_NO_PATIENT_DEPARTMENTS, info.department.constData());
    ecg_set_text(m_head, ECG_NO_PATIENT_BED_NUMBER, info.bedNumber.constData());
}

void UxEcgFile::updateMeasureInfo(const uxecgst::measureInfo_t &info)
{
    QMutexLocker lock(&m_mutex);
    if (!m_head) {
        UX_REPORT("updateMeasureInfo", "Ecg file not loaded! -- ");
        return;
    }
    ecg_set_int(m_head, ECG_NO_BASE_POSITION, info.startMs);
    ecg_set_int(m_head, ECG_NO_MEASURE_HR, info.hr);
    ecg_set_int(m_head, ECG_NO_MEASURE_P_DURATION, info.pDuration);
    ecg_set_int(m_head, ECG_NO_MEASURE_PR, info.pr);
    ecg_set_int(m_head, ECG_NO_MEASURE_QRS, info.qrs);
    ecg_set_int(m_head, ECG_NO_MEASURE_QT, info.qt);
    ecg_set_int(m_head, ECG_NO_MEASURE_QTC, info.qtc);
    ecg_set_int(m_head, ECG_NO_MEASURE_P_AXIS, info.pAxis);
    ecg_set_int(m_head, ECG_NO_MEASURE_QRS_AXIS, info.qrsAxis);
    ecg_set_int(m_head, ECG_NO_MEASURE_T_AXIS, info.tAxis);
    ecg_set_float(m_head, ECG_NO_MEASURE_R_V5, info.rv5);
    ecg_set_float(m_head, ECG_NO_MEASURE_S_V1, info.sv1);
    ecg_set_text(m_head, ECG_NO_RESULT_MINNESOTA, info.minnesota.constData());
    ecg_set_text(m_head, ECG_NO_RESULT_ADVICE, info.diagnosis.constData());
}

void UxEcgFile::updateDrawInfo(float speed, float limbGain, float chestGain, qint32 autoGain,
                               const char *layout, const char *templatePos)
{
    QMutexLocker lock(&m_mutex);
    if (!m_head) {
        UX_REPORT("updateDrawInfo", "Ecg file not loaded! -- ");
        return;
    }
    ecg_set_float(m_head, ECG_NO_BASE_SPEED, speed);
    ecg_set_float(m_head, ECG_NO_BASE_GAIN, limbGain);
    ecg_set_float(m_head, ECG_NO_BASE_CHEST_GAIN, chestGain);
    ecg_set_int(m_head, ECG_NO_BASE_AUTO_GAIN, autoGain);
    if (layout)
        ecg_set_text(m_head, ECG_NO_BASE_LAYOUT, layout);
    if (templatePos)
        ecg_set_text(m_head, ECG_NO_MEASURE_1295, templatePos);
}

void UxEcgFile::updateEcgCompare(qint32 leadCount, const char *layout, const void *samples, qint32 sizeBytes)
{
    QMutexLocker lock(&m_mutex);
    if (!m_head) {
        UX_REPORT("updateEcgCompare", "Ecg file not loaded! -- ");
        return;
    }
    if (sizeBytes < 0 || (!samples && sizeBytes > 0)) {
        UX_REPORT("updateEcgCompare", QByteArray("Input parameter exception! -- ") + QByteArray::number(sizeBytes));
        return;
    }
    ecg_set_int(m_head, ECG_NO_BASE_LEAD, leadCount);
    ecg_set_text(m_head, ECG_NO_BASE_LAYOUT, layout);
    ecg_set_int(m_head, ECG_NO_BASE_POSITION, 0);
    ecg_setopt(m_head, ECG_NO_WAVEFORM_DATA, samples, sizeBytes);
    ecg_set_int(m_head, ECG_NO_WAVEFORM_SIZE, sizeBytes);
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
        frames.fill(0, samples * ECG_SAMPLE_POINT_VALUES);
        for (int s = 0; s < samples; ++s) {
            const qint16 *in = m_wave.constData() + s * (leads + 1);
            qint16 *out = frames.data() + s * ECG_SAMPLE_POINT_VALUES;
            std::memcpy(out, in, size_t(leads) * 2);
            out[ECG_SAMPLE_POINT_VALUES - 1] = in[leads];
        }
        points = frames.constData();
    }

    QByteArray text;
    {
        QMutexLocker gainLock(&gainMutex());
        text = get_suggested_gain(points, samples, rowMm);
    }
    const int comma = text.indexOf(',');
    if (comma < 0)
        return false;
    limbGain = text.left(comma).toFloat();
    chestGain = text.mid(comma + 1).toFloat();
    return true;
}

int UxEcgFile::speedIndex(float speed)
{
    return tableIndex(kSpeeds, speed);
}

int UxEcgFile::gainIndex(float gain)
{
    return tableIndex(kGains, gain);
}

float UxEcgFile::speedValue(int index)
{
    return (index >= 0 && index < kTableSize) ? kSpeeds[index] : 0.f;
}

float UxEcgFile::gainValue(int index)
{
    return (index >= 0 && index < kTableSize) ? kGains[index] : 0.f;
}

int UxEcgFile::layoutIndex(const QByteArray &name)
{
    for (int i = 0; i < ReportLayoutCount; ++i) {
        if (name == kLayouts[i])
            return i;
    }
    return -1;
}

QByteArray UxEcgFile::layoutName(int index)
{
    return (index >= 0 && index < ReportLayoutCount) ? QByteArray(kLayouts[index]) : QByteArray();
}

int UxEcgFile::layoutIndexByLead(int leadCount, int choice)
{
    switch (leadCount) {
    case 6:
        return choice == 0 ? Layout6x1 : Layout3x4;
    case 12:
        return (choice >= 0 && choice <= 5) ? choice : Layout6x2;
    case 15:
        return (choice >= 0 && choice <= 1) ? Layout5x3 + choice : Layout3x4;
    case 18:
        return (choice >= 0 && choice <= 3) ? Layout6x3 + choice : Layout3x4;
    default:
        return Layout3x4;
    }
}

bool UxEcgFile::isMarkSample(quint16 status)
{
    return (status & 0xC000) == 0x4000;
}
