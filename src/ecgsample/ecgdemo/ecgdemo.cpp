/*
 * Plays back a stored ECG record as a demo stream. loadFile must succeed before getStdEcgData can
 * hand out records. loadFile keeps the type-0 header values and the raw waveform as 16-bit values.
 * getStdEcgData then copies consecutive samples into EcgSamplePoint records. When too few values
 * remain, it rewinds to the start.
 */
#include "ecgdemo.h"

#include "ecgsamplepoint.h"
#include "uxdiag.h"

#include "ecgfile.h"
#include "ecgtags.h"

#include <QFile>

#include <cstring>

namespace {

// Values per played sample: the leads and the status word.
int valuesPerSample(int leadCount)
{
    // One value per lead plus the status word; any other lead count gives 0, which getStdEcgData
    // rejects.
    switch (leadCount) {
    case 6: return 7;
    case 12: return 13;
    case 15: return 16;
    case 18: return 19;
    default: return 0;
    }
}

} // namespace

EcgDemo::EcgDemo(QObject *parent)
    : QObject(parent)
{
}

EcgDemo::~EcgDemo() = default;

void EcgDemo::loadFile(const QString &path, int expectedType)
{
    // State is cleared first, so a load that fails leaves nothing to play.
    m_loaded = false;
    m_waveform.clear();
    m_readPosition = 0;
    m_heartRate = 0;
    if (path.isEmpty()) {
        m_errorText = tr("心电文件名不能为空！");
        return;
    }
    if (!QFile::exists(path)) {
        m_errorText = QStringLiteral("%1%2").arg(tr("心电文件不存在！-- "), path);
        return;
    }
    ecg_head_t *head = ecg_load(QFile::encodeName(path).constData());
    if (!head) {
        m_errorText = QStringLiteral("%1%2").arg(tr("心电文件加载失败！-- "), path);
        return;
    }
    // A record without its type tag is no standard record: refused like an
    // unreadable one.
    int type = 0;
    if (ecg_get_int(head, ECG_NO_BASE_TYPE, &type) != 1) {
        ecg_free(head);
        m_errorText = QStringLiteral("%1%2").arg(tr("心电文件加载失败！-- "), path);
        return;
    }
    m_type = type;
    // A type that differs from the one the caller expects is refused, and the header is freed
    // first.
    if (type != expectedType) {
        ecg_free(head);
        m_errorText = QStringLiteral("%1%2,%3").arg(tr("传入心电类型与文件中心电类型不一致！-- "))
                          .arg(expectedType).arg(type);
        return;
    }
    // Only type 0 records read header values and a waveform; other matching types count as loaded
    // with no samples.
    if (type == 0) {
        ecg_get_int(head, ECG_NO_BASE_LEAD, &m_leadCount);
        ecg_get_int(head, ECG_NO_BASE_SAMPLE_RATE, &m_sampleRate);
        ecg_get_int(head, ECG_NO_BASE_SECOND, &m_duration);
        ecg_get_int(head, ECG_NO_MEASURE_HR, &m_heartRate);
        int size = 0;
        int blockSize = 0;
        const void *wave = ecg_getopt_sized(head, ECG_NO_WAVEFORM_DATA, &blockSize);
        if (wave && ecg_get_int(head, ECG_NO_WAVEFORM_SIZE, &size) == 1 && size > 0) {
            // Never more than the block holds, whatever the size tag says.
            const int bytes = qMin(size, blockSize);
            m_waveform.resize(bytes / 2);
            std::memcpy(m_waveform.data(), wave, size_t(m_waveform.size()) * 2);
        }
    }
    ecg_free(head);
    m_errorText.clear();
    m_loaded = true;
}

int EcgDemo::getStdEcgData(EcgSamplePoint *records, int count)
{
    if (!records || count < 0) {
        UX_DIAG() << "传入参数异常！";
        return BadArgumentOrWrap;
    }
    if (!m_loaded) {
        UX_DIAG() << "DEMO文件正在加载，请等待……";
        return NotLoaded;
    }
    // A failed load also leaves m_loaded false, so the check above returns first in that case.
    if (!m_errorText.isEmpty()) {
        UX_DIAG() << m_errorText;
        return LoadFailed;
    }
    const int perSample = valuesPerSample(m_leadCount);
    if (perSample == 0)
        return BadArgumentOrWrap;
    // Computed in 64 bits so that a large count cannot overflow. With 12 leads, 100 records need
    // 1300 values. When fewer remain, nothing is filled and the next call reads from the start.
    if (qint64(m_waveform.size()) - m_readPosition < qint64(count) * perSample) {
        m_readPosition = 0;
        return BadArgumentOrWrap;
    }
    readSamples(records, count, perSample);
    return count;
}

void EcgDemo::readSamples(EcgSamplePoint *records, int count, int valuesPerSample)
{
    for (int i = 0; i < count; ++i) {
        EcgSamplePoint &point = records[i];
        // Zeroing first leaves the leads the file lacks at 0.
        std::memset(point.value, 0, sizeof point.value);
        const qint16 *in = m_waveform.constData() + m_readPosition;
        // The leads in the record's order; 15 leads land their V3R-V5R in
        // values 12-14, where the sweep draws them from.
        std::memcpy(point.value, in, size_t(valuesPerSample - 1) * sizeof(qint16));
        // The last value of each sample always goes to the status word, whatever the lead count.
        point.value[EcgSamplePoint::Status] = in[valuesPerSample - 1];
        m_readPosition += valuesPerSample;
    }
}
