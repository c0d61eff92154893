#include "ecgstdfile.h"

#include "ecgstatementtexts.h"
#include "uxapplanguage.h"

#include "uxapppath.h"
#include "uxclock.h"
#include "uxdiag.h"
#include "uxecgvocabulary.h"

#include "common.h"
#include "ecg_anasys.h"
#include "ecgfilter.h"
#include "ecgfile.h"
#include "ecgtags.h"
#include "exportfile.h"
#include "vecg_save_process.h"
#include "uxworkerpriority.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVector>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const int kSampleRate = 1000;           // samples per second of every recording
const int kAnalysisSeconds = 10;        // the analysis always sees 10 s
const int kAnalysisFrameValues = 13;    // 12 standard leads + status word
const int kMachineType = 9;             // this workstation in ECG_NO_MACHINE_TYPE
const char kRecordVersion[] = "0.3";
const char kTempName[] = "tmp.zelecg";
const char kRecordSuffix[] = ".zelecg";
const int kMaxRecordsPerSecond = 99;   // the names a record of one second may take
const int kStarLine = 41;               // asterisks around a hint line

qint64 g_copyByteLimit = -1;            // test seam: bytes the day-folder copy may write
bool g_linkOnly = false;                // test seam: name records by link() alone

QByteArray local8(const QString &path)
{
    return QFile::encodeName(path);
}

bool isLeadCount(int leads)
{
    return leads == 6 || leads == 12 || leads == 15 || leads == 18;
}

// The live filter's channels (0 I, 1 II, 2..7 V1..V6, 8..13 V7, V8, V9,
// V3R, V4R, V5R) whose signal a record of this many leads keeps; III, aVR,
// aVL and aVF come from I and II.
quint32 recordedChannels(int leads)
{
    switch (leads) {
    case 6:
        return 0x0003;
    case 12:
        return 0x00FF;
    case 15:
        return 0x38FF;   // V3R, V4R, V5R after V6
    default:
        return 0x3FFF;
    }
}

// The character a record keeps for a text: its first character when that is
// Latin-1, else 0.
char firstChar(const QString &text)
{
    if (text.isEmpty() || text.at(0).unicode() > 255)
        return 0;
    return char(text.at(0).unicode());
}

// The weight as the record keeps it: whole kilograms, 0 for none (the
// record then has no weight tag).
int recordWeight(double kilograms)
{
    return kilograms > 0 && kilograms < 1e6 ? qRound(kilograms) : 0;
}

// The name of the record of this second that is the n-th to take it (from
// 1): "<second>.zelecg", then "<second>_2.zelecg", "<second>_3.zelecg", ...
// Readers take a record's time and patient from inside it, never from its
// name, and an export is named by the part before the first dot, so the
// suffix goes before it.
QString recordName(const QString &second, int n)
{
    const QString stem = n <= 1 ? second : second + QLatin1Char('_') + QString::number(n);
    return stem + QLatin1String(kRecordSuffix);
}

QString errnoText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Writes data into part (a new file of a name of its own, "." + the
// record's name + ".part-XXXXXX": hidden, and no listing or import takes it
// for a record; locked, so that no sweep of another writer takes it),
// owner-only, synced and read back equal. False with *reason when a step
// fails; the part's owner then removes it.
bool writeStagedCopy(const ExportFile::LockedPart &part, const QByteArray &data, QString *reason)
{
    const int fd = part.handle();
    const QString path = part.fileName();
    // A record is patient data: owner-only, whatever the umask.
    if (::fchmod(fd, S_IRUSR | S_IWUSR) != 0) {
        *reason = QStringLiteral("cannot restrict %1: %2").arg(path, errnoText(errno));
        return false;
    }
    const qint64 allowed = g_copyByteLimit < 0 ? data.size() : qMin<qint64>(g_copyByteLimit, data.size());
    qint64 done = 0;
    while (done < allowed) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(allowed - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    if (done != data.size()) {
        *reason = QStringLiteral("short write of %1").arg(path);
        return false;
    }
    if (::fsync(fd) != 0) {
        *reason = QStringLiteral("cannot flush %1: %2").arg(path, errnoText(errno));
        return false;
    }
    // One byte more than written is asked for: a longer file differs too.
    QByteArray back(data.size() + 1, Qt::Uninitialized);
    qint64 got = 0;
    while (got < back.size()) {
        const ssize_t n = ::pread(fd, back.data() + got, size_t(back.size() - got), off_t(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    if (got != data.size() || std::memcmp(back.constData(), data.constData(), size_t(data.size())) != 0) {
        *reason = QStringLiteral("the copy at %1 differs from the record").arg(path);
        return false;
    }
    return true;
}

// Flushes a folder's entries (a new name in it) to the disk: 0, or the
// errno of the step that failed.
int syncFolder(const QString &dir)
{
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // Some filesystems cannot flush a folder at all.
    const int code = ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS ? 0 : errno;
    ::close(fd);
    return code;
}

} // namespace

EcgStdFile *EcgStdFile::instance()
{
    static EcgStdFile writer;
    return &writer;
}

EcgStdFile::EcgStdFile()
    : m_texts(new EcgStatementTexts)
{
    getDbEcgDiagnosis();
    const QString tmpDir = UxAppPath::filePath(QStringLiteral("tmp"));
    UxAppPath::makeOwnerOnlyPath(tmpDir);
    m_tempPath = tmpDir + QLatin1Char('/') + QLatin1String(kTempName);
}

EcgStdFile::~EcgStdFile()
{
    if (m_writingThread.joinable())
        m_writingThread.join();
}

void EcgStdFile::waitForWriting()
{
    if (m_saveState == Writing)
        writingDone(m_writingId);
}

const EcgStatementTexts &EcgStdFile::statementTexts() const
{
    return *m_texts;
}

void EcgStdFile::setEcgSettingInfo(const QString &savePath, int leadCount, int sampleTime,
                                   int leadSystem, int paceSwitch, int diagnosisSwitch,
                                   int minnesotaSwitch)
{
    // The record being written reads these.
    waitForWriting();
    UX_DIAG() << "ecgstdfile setEcgSettingInfo " << savePath << ' ' << leadCount << ' ' << sampleTime
              << ' ' << leadSystem << ' ' << paceSwitch << ' ' << diagnosisSwitch << ' '
              << minnesotaSwitch;
    m_savePath = savePath;
    m_leadCount = leadCount;
    m_sampleTime = sampleTime;
    m_leadSystem = leadSystem;
    m_paceSwitch = paceSwitch;
    m_diagnosisSwitch = diagnosisSwitch;
    m_minnesotaSwitch = minnesotaSwitch;
}

void EcgStdFile::setEcgBrowseInfo(float speed, float limbGain, float chestGain, const QString &layout,
                                  int singleRhythm, const int *rhythmLeads)
{
    UX_DIAG() << "ecgstdfile setEcgBrowseInfo " << speed << ' ' << limbGain << ' ' << chestGain << ' '
              << layout << ' ' << singleRhythm;
    m_speed = speed;
    m_limbGain = limbGain;
    m_chestGain = chestGain;
    m_layout = layout;
    m_singleRhythm = singleRhythm;
    if (rhythmLeads)
        std::memcpy(m_threeRhythm, rhythmLeads, sizeof m_threeRhythm);
}

void EcgStdFile::setEcgFilterInfo(int frequency, int baseline, int myoelectricity)
{
    UX_DIAG() << "ecgstdfile setEcgFilterInfo " << frequency << ' ' << baseline << ' ' << myoelectricity;
    m_frequency = frequency;
    m_baseline = baseline;
    m_myoelectricity = myoelectricity;
}

void EcgStdFile::setPatientInfo(const QString &id, const QString &name, const QString &gender, int age,
                                const QString &ageUnit, const QString &birthday,
                                const QString &department, const QString &bedNumber,
                                const QString &race, int height, double weight)
{
    UX_DIAG() << "ecgstdfile setPatientInfo " << id << ' ' << gender << ' ' << age << ' ' << ageUnit;
    m_patientId = id;
    m_name = name;
    m_gender = gender;
    m_age = age;
    m_ageUnit = ageUnit;
    m_birthday = birthday;
    m_department = department;
    m_bedNumber = bedNumber;
    m_race = race;
    m_height = height;
    m_weight = weight;
}

void EcgStdFile::setPatientId(const QString &id)
{
    m_patientId = id;
}

void EcgStdFile::setSoftwareInfo(const QString &version, const QString &date)
{
    m_softwareVersion = version;
    m_softwareDate = date;
}

void EcgStdFile::updateEcgGainInfo(float limbGain, float chestGain)
{
    UX_DIAG() << "ecgstdfile updateEcgGainInfo " << limbGain << ' ' << chestGain;
    m_limbGain = limbGain;
    m_chestGain = chestGain;
}

void EcgStdFile::updateAutoGainSign(int autoGain)
{
    UX_DIAG() << "ecgstdfile updateAutoGainSign " << autoGain;
    m_autoGain = autoGain;
    if (autoGain == 0)
        m_chestGain = m_limbGain;
}

bool EcgStdFile::startSave(bool idFromStartTime)
{
    waitForWriting();
    if (!isLeadCount(m_leadCount)) {
        UX_DIAG() << "lead count " << m_leadCount << " cannot be recorded";
        return false;
    }
    releaseBuffer();
    m_bytesPerSample = 2 * (m_leadCount + 1);
    // Seconds x samples per second x bytes per sample (1000 x 1000 / 1000
    // samples per second, in floating point and truncated).
    m_total = int(double(m_sampleTime) * 1000.0 * 1000.0 / 1000.0 * m_bytesPerSample);
    if (m_total <= 0) {
        UX_DIAG() << "sample time " << m_sampleTime << " gives no recording";
        return false;
    }
    m_buffer = QByteArray(m_total, '\0');

    // The program directory may have moved (tests) or tmp been removed since
    // the writer was built.
    const QString tmpDir = UxAppPath::filePath(QStringLiteral("tmp"));
    UxAppPath::makeOwnerOnlyPath(tmpDir);
    m_tempPath = tmpDir + QLatin1Char('/') + QLatin1String(kTempName);
    QFile::remove(m_tempPath);

    // The one reading of the clock for this record: its name, its stored
    // start time and, for a quick ECG, its patient id follow from it and the
    // samples received before the first kept one (stampStartTime).
    m_anchorTime = UxClock::currentDateTime();
    m_anchorSamples = 0;
    m_timeText = m_anchorTime.toString(QStringLiteral("yyyyMMddHHmmss"));
    m_idFromStartTime = idFromStartTime;
    if (idFromStartTime)
        m_patientId = m_timeText;

    m_saveState = Recording;
    m_filled = 0;
    m_lastHint = 0;
    m_dataLoss = false;
    setFilterWait(false);
    if (!createEcgFile() || !writePatientInfo()) {
        failSave(tr("心电文件创建失败！"));
        return false;
    }
    return true;
}

bool EcgStdFile::createEcgFile()
{
    const QByteArray file = local8(m_tempPath);
    if (!c_vecg_process_step_1(file.constData(), m_timeText.toLatin1().constData(), kRecordVersion, 0, m_leadCount,
                               float(m_baseline) / 100.0f, m_myoelectricity, m_frequency)) {
        return false;
    }
    if (!c_vecg_process_step_4(file.constData(), m_speed, m_limbGain, m_chestGain, m_autoGain,
                               m_layout.toUtf8().constData(), 0)) {
        return false;
    }
    if (!c_vecg_process_step_5(file.constData(), 0, m_singleRhythm, m_threeRhythm[0],
                               m_threeRhythm[1], m_threeRhythm[2], 0, m_paceSwitch)) {
        return false;
    }
    return saveDeviceInfo();
}

bool EcgStdFile::saveDeviceInfo()
{
    const QByteArray file = local8(m_tempPath);
    ecg_head_t *head = ecg_load(file.constData());
    if (!head) {
        UX_DIAG() << "心电文件格式异常！";
        return false;
    }
    ecg_set_int(head, ECG_NO_MACHINE_TYPE, kMachineType);
    ecg_set_text(head, ECG_NO_MACHINE_VERSION, m_softwareVersion.toUtf8().constData());
    ecg_set_text(head, ECG_NO_MACHINE_TIME, m_softwareDate.toUtf8().constData());
    const bool ok = ecg_exec(head, file.constData()) == 1;
    ecg_free(head);
    return ok;
}

bool EcgStdFile::writePatientInfo()
{
    const char race = firstChar(m_race);
    // The registration hands over the shown texts; any other text (a letter
    // code) is stored by its first character.
    const int sex = UxEcgVocabulary::sexFromText(m_gender);
    const char gender = sex == SexUnknown ? firstChar(m_gender) : UxEcgVocabulary::sexLetter(sex);
    const int unit = UxEcgVocabulary::ageUnitFromText(m_ageUnit);
    const char ageUnit = unit == AgeUnknown ? firstChar(m_ageUnit) : UxEcgVocabulary::ageUnitLetter(unit);

    ecg_time_t birthday;
    std::memset(&birthday, 0, sizeof birthday);
    bool hasBirthday = false;
    const QString trimmed = m_birthday.trimmed();
    if (!trimmed.isEmpty() && trimmed.count(QLatin1Char('-')) > 1) {
        const QStringList parts = trimmed.split(QLatin1Char('-'));
        birthday.year = parts.at(0).toInt();
        birthday.mon = parts.at(1).toInt() - 1;
        birthday.mday = parts.at(2).toInt();
        hasBirthday = true;
    }

    const QByteArray file = local8(m_tempPath);
    if (!c_vecg_process_step_2(file.constData(), m_patientId.toUtf8().constData(),
                               m_name.toUtf8().constData(), gender, hasBirthday ? &birthday : nullptr,
                               recordWeight(m_weight), m_height > 0 ? m_height : 0, m_age, ageUnit, race, 0, 0, 0,
                               0, nullptr)) {
        return false;
    }
    if (!m_department.isEmpty() || !m_bedNumber.isEmpty()) {
        return c_vecg_process_step_2_1(file.constData(), m_department.toUtf8().constData(),
                                       m_bedNumber.toUtf8().constData()) == 1;
    }
    return true;
}

void EcgStdFile::ecgDataSave(const char *data, int length)
{
    if (m_saveState == Idle || m_saveState == Finished || m_saveState == Writing)
        return;
    if (m_saveState == StopRequested) {
        printHint(tr("ECG文件存储终止！"));
        QFile::remove(m_tempPath);
        m_saveState = Idle;
        releaseBuffer();
        setFilterWait(false);
        return;
    }
    if (!data || length < 0)
        return;

    // Samples that the live filters gave before they had settled since
    // their last clear (the page's start, a pre-sample, a reconnect, a
    // filter change, an electrode back on) show the filters' start-up, a
    // flat stretch and a step where the signal comes in, not the heart:
    // the analysis reads other intervals and amplitudes from them. The
    // record starts after the last of them; the countdown waits meanwhile.
    // They are the first of this batch, filtered just before this call.
    const int samples = length / m_bytesPerSample;
    const int unsettled = EcgFilter::unsettledSamples(samples, recordedChannels(m_leadCount));
    // The batch's first sample that the record may keep, counted from the
    // last reading of the clock.
    const qint64 firstKept = m_anchorSamples + unsettled;
    m_anchorSamples += samples;
    if (unsettled > 0) {
        m_filled = 0;
        data += unsettled * m_bytesPerSample;
        length -= unsettled * m_bytesPerSample;
    }

    const bool restarts = m_filled == 0;
    const int n = m_filled + length >= m_total ? m_total - m_filled : length;
    std::memcpy(m_buffer.data() + m_filled, data, size_t(n));
    m_filled += n;
    // The record's first sample: its time is the record's.
    if (restarts && n > 0 && !stampStartTime(firstKept))
        return;
    setFilterWait(unsettled > 0 && m_filled == 0);

    if (m_dataLoss) {
        m_filled = 0;
        m_dataLoss = false;
        // Samples were lost: the count since the last reading no longer
        // tells the time. The next batch follows this moment.
        m_anchorTime = UxClock::currentDateTime();
        m_anchorSamples = 0;
        UX_DIAG() << "ECG采集模块数据丢包，采集时间重新计时。";
    }

    int remaining = ((m_total - m_filled) / m_bytesPerSample) / kSampleRate;
    // An empty buffer (a restart after a data loss) shows the full length,
    // not one second more: the countdown reads T, T - 1, ... 1 every time.
    if (remaining >= m_sampleTime)
        remaining = m_sampleTime - 1;
    if (remaining != m_lastHint) {
        emit sigSaveFileTimeHint(remaining + 1);
        m_lastHint = remaining;
    }

    if (m_filled >= m_total) {
        // The analysis and the writing take tens of milliseconds, a tenth of
        // a second on a busy machine: off the GUI thread. Nothing changes the
        // buffer, the paths or the settings meanwhile (each setter waits for
        // the thread first).
        m_saveState = Writing;
        setFilterWait(false);
        const int id = ++m_writingId;
        if (m_writingThread.joinable()) // always joined by its outcome
            m_writingThread.join();
        m_writingThread = std::thread([this, id] {
            UxWorkerPriority::lowerCurrentThread();
            m_writingOk = finishSave(&m_writingFailure);
            QMetaObject::invokeMethod(this, [this, id] { writingDone(id); }, Qt::QueuedConnection);
        });
    }
}

// The record starts at the sample-th sample since the last reading of the
// clock: its time, its name and a quick ECG's (or an unnamed patient's) id
// become that sample's second. False, the recording failed, when the
// record cannot take the time.
bool EcgStdFile::stampStartTime(qint64 sample)
{
    const QDateTime first = m_anchorTime.addMSecs(sample * 1000 / kSampleRate);
    const QString text = first.toString(QStringLiteral("yyyyMMddHHmmss"));
    if (text != m_timeText) {
        m_timeText = text;
        if (m_idFromStartTime)
            m_patientId = text;
    }
    const QDate date = first.date();
    const QTime time = first.time();
    ecg_time_t t;
    std::memset(&t, 0, sizeof t);
    t.sec = time.second();
    t.min = time.minute();
    t.hour = time.hour();
    t.mday = date.day();
    t.mon = date.month() - 1;
    t.year = date.year();
    t.wday = date.dayOfWeek() % 7;
    t.yday = date.dayOfYear() - 1;
    t.isdst = first.isDaylightTime() ? 1 : 0;
    const QByteArray file = local8(m_tempPath);
    ecg_head_t *head = ecg_load(file.constData());
    bool ok = head && ecg_set_time(head, ECG_NO_BASE_TIME, &t) == 1;
    // A record without a patient id keeps its start second as the id
    // (step 1 put the press's there).
    if (ok && m_patientId.isEmpty())
        ok = ecg_set_text(head, ECG_NO_PATIENT_ID, text.toLatin1().constData()) == 1;
    else if (ok && m_idFromStartTime)
        ok = ecg_set_text(head, ECG_NO_PATIENT_ID, m_patientId.toUtf8().constData()) == 1;
    ok = ok && ecg_exec(head, file.constData()) == 1;
    if (head)
        ecg_free(head);
    if (!ok) {
        UX_DIAG() << "start time not stored in " << m_tempPath;
        failSave(tr("心电文件创建失败！"));
    }
    return ok;
}

void EcgStdFile::setFilterWait(bool waiting)
{
    if (waiting == m_filterWait)
        return;
    m_filterWait = waiting;
    if (waiting)
        UX_DIAG() << "滤波器尚未稳定，采集时间从稳定后开始计时。";
    emit sigFilterWait(waiting);
}

void EcgStdFile::writingDone(int id)
{
    // A wait has already handled this one.
    if (id != m_writingId || m_saveState != Writing)
        return;
    m_writingThread.join();
    if (!m_writingOk) {
        failSave(m_writingFailure);
        return;
    }
    printHint(tr("ECG文件存储完成！"));
    releaseBuffer();
    m_saveState = Finished;
    emit sigSaveFileFinished(m_finalPath);
}

void EcgStdFile::ecgDataLoss()
{
    m_dataLoss = true;
    UX_DIAG() << "ECG采集模块数据丢包";
}

void EcgStdFile::stopSave()
{
    if (m_saveState != Writing)
        m_saveState = StopRequested;
}

// The last steps of a save, on the writing thread: false with the text for
// the user when one fails.
bool EcgStdFile::finishSave(QString *failure)
{
    const int samples = m_total / m_bytesPerSample;     // ms
    if (!saveDiagnosisInfo()) {
        *failure = tr("心电文件存储失败！");
        return false;
    }
    // The settings hand over the record's own lead-system value (7 Cabrera,
    // 6 Frank); it is stored as it is.
    if (!c_vecg_process_step_end(local8(m_tempPath).constData(), samples, m_buffer.constData(),
                                 m_total, m_leadSystem, nullptr)) {
        *failure = tr("心电文件存储失败！");
        return false;
    }
    if (!moveEcgFile()) {
        *failure = tr("心电文件移入存储目录失败！");
        return false;
    }
    return true;
}

bool EcgStdFile::saveDiagnosisInfo()
{
    const int frameValues = m_leadCount + 1;
    const int totalValues = m_total / 2;
    const int valueCount = qMin(frameValues * kAnalysisSeconds * kSampleRate, totalValues);
    const int first = totalValues - valueCount;
    const qint16 *samples = reinterpret_cast<const qint16 *>(m_buffer.constData()) + first;

    EcgMeasureResult measure;
    QString minnesota;
    QString statements;
    ecgDiagnosis(m_leadCount, samples, valueCount, &measure, &minnesota, &statements);

    if (!saveDisplayPosition(m_tempPath, first / frameValues)) {
        UX_DIAG() << "display position not stored in " << m_tempPath;
        return false;
    }
    if (m_diagnosisSwitch == 0)
        statements.clear();
    if (m_minnesotaSwitch == 0)
        minnesota.clear();
    return c_vecg_process_step_3(local8(m_tempPath).constData(), measure.hr, measure.pr, measure.qrs,
                                 measure.qt, measure.qtc, measure.pAxis, measure.qrsAxis,
                                 measure.tAxis, measure.rv5, measure.sv1,
                                 statements.toUtf8().constData(), minnesota.toUtf8().constData())
        == 1;
}

bool EcgStdFile::saveDisplayPosition(const QString &path, int startMs)
{
    const QByteArray file = local8(path);
    ecg_head_t *head = ecg_load(file.constData());
    if (!head)
        return false;
    const bool ok = ecg_set_int(head, ECG_NO_BASE_POSITION, startMs) == 1
        && ecg_exec(head, file.constData()) == 1;
    ecg_free(head);
    return ok;
}

// The second the record is named by (yyyyMMddhhmmss), from its stored
// recording time.
QString EcgStdFile::getEcgFileName(bool *ok)
{
    *ok = false;
    ecg_head_t *head = ecg_load(local8(m_tempPath).constData());
    if (!head)
        return QString();
    ecg_time_t t;
    const bool hasTime = ecg_get_time(head, ECG_NO_BASE_TIME, &t) == 1;
    ecg_free(head);
    if (!hasTime)
        return QString();
    *ok = true;
    return QString::asprintf("%.4d%.2d%.2d%.2d%.2d%.2d", t.year, t.mon + 1, t.mday, t.hour, t.min, t.sec);
}

// The save folder may be shared by several workstations (or program
// folders), whose recordings can begin in the same second. The record is
// written and checked under a name of its own in the folder, then takes
// the first free name of its second in one step that never replaces a
// file; only then is it this recording's. Nothing of another writer is
// ever removed.
bool EcgStdFile::moveEcgFile()
{
    if (!m_tempPath.contains(QLatin1Char('/') + QLatin1String(kTempName)) || !QFile::exists(m_tempPath))
        return false;
    // A record without its recording time would be named ".zelecg": it is
    // not moved at all.
    bool named = false;
    const QString second = getEcgFileName(&named);
    if (!named) {
        UX_DIAG() << "心电文件格式异常！ " << m_tempPath;
        return false;
    }
    QDir saveDir(m_savePath);
    if (!saveDir.exists() && !UxAppPath::makeOwnerOnlyPath(saveDir.absolutePath())) {
        UX_DIAG() << "cannot create " << saveDir.absolutePath();
        return false;
    }
    QFile source(m_tempPath);
    if (!source.open(QIODevice::ReadOnly)) {
        UX_DIAG() << source.errorString();
        return false;
    }
    const QByteArray bytes = source.readAll();
    source.close();

    const QString dir = saveDir.absolutePath();
    QString reason;
    ExportFile::LockedPart part(dir + QLatin1Char('/') + QLatin1Char('.') + recordName(second, 1));
    if (!part.isValid()) {
        UX_DIAG() << "cannot create a file in " << dir << ": " << part.errorString();
        return false;
    }
    if (!writeStagedCopy(part, bytes, &reason)) {
        UX_DIAG() << reason;
        return false;
    }
    const QString staged = part.fileName();
    const QByteArray stagedName = part.encodedName();
    // A second already taken (another workstation's recording, the clock
    // set back, the hour repeated when summer time ends) keeps its record;
    // this one takes the next name of that second.
    for (int n = 1; n <= kMaxRecordsPerSecond; ++n) {
        const QString target = dir + QLatin1Char('/') + recordName(second, n);
        const int code = ExportFile::takeName(stagedName, QFile::encodeName(target), g_linkOnly);
        if (code == EEXIST) {
            UX_DIAG() << target << " exists already";
            continue;
        }
        if (code != 0) {
            UX_DIAG() << "cannot name " << staged << ' ' << target << ": " << errnoText(code);
            break;
        }
        // The record is complete under its name; only its survival of a
        // power loss depends on the folder's flush.
        const int flushed = syncFolder(dir);
        if (flushed != 0)
            UX_DIAG() << "cannot flush " << dir << ": " << errnoText(flushed);
        part.keep();
        m_finalPath = target;
        // The record is safe in its folder; a temporary file that cannot be
        // removed is replaced by the next recording.
        if (!QFile::remove(m_tempPath))
            UX_DIAG() << "cannot remove " << m_tempPath;
        return true;
    }
    return false;
}

void EcgStdFile::failSave(const QString &text)
{
    printHint(text);
    QFile::remove(m_tempPath);
    releaseBuffer();
    m_saveState = Idle;
    setFilterWait(false);
    emit sigSaveFileFailed(text);
}

void EcgStdFile::releaseBuffer()
{
    m_buffer = QByteArray();
}

void EcgStdFile::printHint(const QString &text)
{
    const QString stars(kStarLine, QLatin1Char('*'));
    UX_DIAG() << stars;
    UX_DIAG() << text;
    UX_DIAG() << stars;
}

void EcgStdFile::ecgDiagnosis(int leadCount, const qint16 *samples, int valueCount,
                              EcgMeasureResult *result, QString *minnesota, QString *statements)
{
    ecg_dia_t dia;
    std::memset(&dia, 0, sizeof dia);
    UX_DIAG() << "analysis start, " << leadCount << " leads";
    if (leadCount == 6) {
        zel_ecg_analysis_data_6_lead(samples, valueCount, &dia);
    } else if (leadCount == 12) {
        zel_ecg_analysis_data(samples, valueCount, &dia);
    } else {
        // 15 and 18 leads: the 12 standard leads and the status word.
        const int frameValues = leadCount + 1;
        const int frames = valueCount / frameValues;
        QVector<qint16> packed(frames * kAnalysisFrameValues);
        for (int f = 0; f < frames; ++f) {
            const qint16 *in = samples + qint64(f) * frameValues;
            qint16 *out = packed.data() + qint64(f) * kAnalysisFrameValues;
            std::memcpy(out, in, 12 * sizeof(qint16));
            out[12] = in[frameValues - 1];
        }
        zel_ecg_analysis_data(packed.constData(), packed.size(), &dia);
    }
    UX_DIAG() << "analysis end";

    for (int i = 0; i < ECG_DIA_LIST_SIZE && dia.codes[i] > 0; ++i)
        *minnesota += QString::number(dia.codes[i]) + QLatin1Char(' ');

    result->hr = dia.hr;
    result->pr = dia.pr;
    result->qrs = dia.qrs;
    result->qt = dia.qt;
    result->qtc = dia.qtc;
    result->pAxis = dia.p_axis;
    result->tAxis = dia.t_axis;
    result->qrsAxis = dia.qrs_axis;
    result->rv5 = dia.rv5;
    result->sv1 = dia.sv1;

    *statements += m_texts->compose(leadCount, dia.statements, ECG_DIA_LIST_SIZE);
}

bool EcgStdFile::ecgAgainDiagnosis(const QString &path, int start, QString *result)
{
    ecg_head_t *head = ecg_load(local8(path).constData());
    if (!head) {
        UX_DIAG() << "心电文件格式异常！";
        return false;
    }
    int waveSize = 0;
    int leadCount = 0;
    int blockSize = 0;
    const void *wave = ecg_getopt_sized(head, ECG_NO_WAVEFORM_DATA, &blockSize);
    if (!wave || ecg_get_int(head, ECG_NO_WAVEFORM_SIZE, &waveSize) != 1
        || ecg_get_int(head, ECG_NO_BASE_LEAD, &leadCount) != 1 || !isLeadCount(leadCount)
        || start < 0) {
        ecg_free(head);
        return false;
    }
    // Never read past the block, whatever the size tag says.
    const qint64 available = qMin(waveSize, blockSize);
    const qint64 window = qint64(leadCount + 1) * 2 * kAnalysisSeconds * kSampleRate;
    const qint64 offset = qint64(start) * (leadCount + 1) * 2;
    if (available < window + offset) {
        UX_DIAG() << "心电数据诊断数据少于10秒！-- " << start;
        ecg_free(head);
        return false;
    }
    QVector<qint16> buffer(int(window / 2));
    std::memcpy(buffer.data(), static_cast<const char *>(wave) + offset, size_t(window));
    ecg_free(head);

    EcgMeasureResult measure;
    QString minnesota;
    QString statements;
    ecgDiagnosis(leadCount, buffer.constData(), buffer.size(), &measure, &minnesota, &statements);
    *result = getReanalysisInfo(measure, minnesota, statements);
    return true;
}

QString EcgStdFile::getReanalysisInfo(const EcgMeasureResult &measure, const QString &minnesota,
                                      const QString &statements)
{
    QJsonObject info;
    info.insert(QStringLiteral("HR"), measure.hr);
    info.insert(QStringLiteral("P"), 0);
    info.insert(QStringLiteral("RR"), 0);
    info.insert(QStringLiteral("PR"), measure.pr);
    info.insert(QStringLiteral("QRS"), measure.qrs);
    info.insert(QStringLiteral("QT"), measure.qt);
    info.insert(QStringLiteral("QTc"), measure.qtc);
    info.insert(QStringLiteral("PAxis"), measure.pAxis);
    info.insert(QStringLiteral("QRSAxis"), measure.qrsAxis);
    info.insert(QStringLiteral("TAxis"), measure.tAxis);
    info.insert(QStringLiteral("RV5"), QString::number(double(measure.rv5), 'f', 3));
    info.insert(QStringLiteral("SV1"), QString::number(double(measure.sv1), 'f', 3));
    info.insert(QStringLiteral("MinnesotaCode"), minnesota);
    info.insert(QStringLiteral("DiagnosticResult"), statements);
    info.insert(QStringLiteral("DiagnosticTime"),
                UxClock::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    QJsonObject outer;
    outer.insert(QStringLiteral("ReanalysisInfo"), info);
    const QByteArray bytes = QJsonDocument(outer).toJson(QJsonDocument::Indented);
    return QString::fromUtf8(bytes.constData(), int(qstrnlen(bytes.constData(), uint(bytes.size()))));
}

QString EcgStdFile::getTableName()
{
    int index = 0;
    if (!UxAppLanguage::readConfig(index))
        index = 0;
    if (index < 0 || index >= EcgStatementTexts::languageCount())
        index = 0;
    m_languageIndex = index;
    return EcgStatementTexts::languageCode(index);
}

void EcgStdFile::getDbEcgDiagnosis()
{
    // The record being written composes its statements from these texts.
    waitForWriting();
    const QString code = getTableName();
    UX_DIAG() << "statement texts in " << code;
    m_texts->load(UxAppPath::filePath(QStringLiteral("data/casedict.db")), code);
}

void EcgStdFile::updateDbEcgDiagnosis()
{
    int index = 0;
    if (!UxAppLanguage::readConfig(index))
        return;
    if (index == m_languageIndex)
        return;
    UX_DIAG() << m_languageIndex << " ==> " << index;
    getDbEcgDiagnosis();
}

void EcgStdFile::setCopyByteLimitForTest(qint64 bytes)
{
    g_copyByteLimit = bytes;
}

void EcgStdFile::setLinkOnlyForTest(bool linkOnly)
{
    g_linkOnly = linkOnly;
}
