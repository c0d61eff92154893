// The record facade: reading every record, writing them back, refusing
// damaged files, the lookup tables, the automatic gain and sharing the
// process-wide instance between threads.
#include <QtTest>
#include "veltrintest.h"

#include "uxecgfile.h"

#include "ecgfile.h"
#include "get_suggested_gain.h"

#include "recordbuilder.h"
#include "tempappdir.h"

#include <QThread>

#include <climits>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace uxecgst {

// Compares field by field so that QCOMPARE can check whole records. It is declared in uxecgst so
// that argument-dependent lookup finds it. Any field not listed here is not compared.
bool operator==(const fileInfo_t &a, const fileInfo_t &b)
{
    return a.deviceModel == b.deviceModel && a.softwareVersion == b.softwareVersion && a.recordTime == b.recordTime
        && a.serialNumber == b.serialNumber && a.leadCount == b.leadCount && a.fileType == b.fileType
        && a.leadSystem == b.leadSystem && a.durationMs == b.durationMs && a.sampleRate == b.sampleRate
        && a.singleRhythm == b.singleRhythm && a.threeRhythm1 == b.threeRhythm1 && a.threeRhythm2 == b.threeRhythm2
        && a.threeRhythm3 == b.threeRhythm3 && a.tag3585 == b.tag3585 && a.tag278 == b.tag278
        && a.paceSwitch == b.paceSwitch && a.mainsFilter == b.mainsFilter && a.myoFilter == b.myoFilter
        && a.baselineFilter == b.baselineFilter;
}

// The same rule applies to patient records. changeSaveReopen and secondLoadClearsFirst compare
// whole patientInfo_t values through this operator.
bool operator==(const patientInfo_t &a, const patientInfo_t &b)
{
    return a.id == b.id && a.name == b.name && a.birthday == b.birthday && a.department == b.department
        && a.bedNumber == b.bedNumber && a.age == b.age && a.ageUnit == b.ageUnit && a.gender == b.gender
        && a.race == b.race && a.height == b.height && a.weight == b.weight;
}

// rr is included, so changeSaveReopen has to set rr to 0 in its expected record, because that
// field does not come back.
bool operator==(const measureInfo_t &a, const measureInfo_t &b)
{
    return a.startMs == b.startMs && a.hr == b.hr && a.pDuration == b.pDuration && a.rr == b.rr && a.pr == b.pr
        && a.qrs == b.qrs && a.qt == b.qt && a.qtc == b.qtc && a.pAxis == b.pAxis && a.qrsAxis == b.qrsAxis
        && a.tAxis == b.tAxis && a.rv5 == b.rv5 && a.sv1 == b.sv1 && a.minnesota == b.minnesota
        && a.diagnosis == b.diagnosis;
}

// Compares both the stored values and the indices derived from them, so two drawInfo_t values
// match only if both agree.
bool operator==(const drawInfo_t &a, const drawInfo_t &b)
{
    return a.speed == b.speed && a.limbGain == b.limbGain && a.chestGain == b.chestGain && a.autoGain == b.autoGain
        && a.layout == b.layout && a.speedIndex == b.speedIndex && a.limbGainIndex == b.limbGainIndex
        && a.chestGainIndex == b.chestGainIndex && a.layoutIndex == b.layoutIndex && a.templatePos == b.templatePos;
}

} // namespace uxecgst

namespace {

// Standard output of this process into a temporary file while it lives; the
// facade and the core library write their diagnostics there.
class StdoutCapture
{
public:
    // Flushing first sends output buffered so far to the real standard output, not to the capture.
    // Redirecting descriptor 1 itself, rather than the stdout stream, also catches what C code
    // writes through its own calls. m_saved keeps a copy of the original descriptor for finish.
    StdoutCapture()
    {
        std::fflush(stdout);
        m_file.open();
        m_saved = dup(1);
        dup2(m_file.handle(), 1);
    }
    // Restores standard output even when a failed QVERIFY leaves the test slot early.
    ~StdoutCapture() { finish(); }

    // Can be called more than once. The first call flushes, puts the saved descriptor back on 1
    // and reads the file through a new QFile opened by name. Later calls return the same text.
    QByteArray finish()
    {
        if (m_saved >= 0) {
            std::fflush(stdout);
            dup2(m_saved, 1);
            ::close(m_saved);
            m_saved = -1;
            QFile f(m_file.fileName());
            f.open(QIODevice::ReadOnly);
            m_text = f.readAll();
        }
        return m_text;
    }

private:
    QTemporaryFile m_file;
    // Holds -1 once standard output has been restored, which is what the guard in finish checks.
    int m_saved = -1;
    QByteArray m_text;
};

// The facade's own lines, without the core library's blocks.
QByteArrayList facadeLines(const QByteArray &output)
{
    QByteArrayList lines;
    for (const QByteArray &line : output.split('\n')) {
        // The facade's lines begin with "[uxecgfile.cpp,". Every other line, the core library's
        // included, is dropped.
        if (line.startsWith("[uxecgfile.cpp,"))
            lines << line;
    }
    return lines;
}

QByteArray path8(const QString &path)
{
    // The container functions take a char path, so each QString path goes through the local
    // file-name encoding.
    return QFile::encodeName(path);
}

// Writes a container made by fill to path.
bool writeContainer(const QString &path, const std::function<void(ecg_head_t *)> &fill)
{
    // A fresh container gets only the tags that fill sets. ecg_exec writes it to path and returns
    // 1 on success. The container is freed whether or not the write worked.
    ecg_head_t *head = ecg_init();
    fill(head);
    const bool ok = ecg_exec(head, path8(path).constData()) == 1;
    ecg_free(head);
    return ok;
}

// Adds to a built record the tags the save steps of a resting ECG leave out,
// so that a test sees every field of every record filled.
bool addOptionalTags(const QString &path)
{
    // Loads the built record, adds the tags and writes it back over the same path. A failed load
    // or a failed write gives false.
    ecg_head_t *head = ecg_load(path8(path).constData());
    if (!head)
        return false;
    ecg_time_t birthday = {};
    birthday.year = 1944;
    birthday.mon = 6;   // July
    birthday.mday = 3;
    // Month 6 yields the birthday text "19440703000000" that readsEveryRecord expects.
    ecg_set_time(head, ECG_NO_PATIENT_BIRTHDAY, &birthday);
    ecg_set_text(head, ECG_NO_BASE_SN, "SN-0042");
    ecg_set_int(head, ECG_NO_3585, 3);
    ecg_set_int(head, ECG_NO_PATIENT_HEIGHT, 162);
    ecg_set_int(head, ECG_NO_PATIENT_WEIGHT, 58);
    ecg_set_char(head, ECG_NO_PATIENT_RACE, 'A');
    ecg_set_int(head, ECG_NO_MEASURE_P_DURATION, 98);
    ecg_set_text(head, ECG_NO_MEASURE_ST_MATRIX, "P Ons 0 120\nQRS Dur 0 96");
    ecg_set_text(head, ECG_NO_MEASURE_1295, "140,300,390,700");
    // One zeroed block of ECG_LEAD_NAME_SIZE bytes holds twelve slots of ECG_LEAD_LABEL_SIZE
    // bytes. qstrncpy copies each label into the start of its slot and stays within it, so zeros
    // remain after each label.
    char names[ECG_LEAD_NAME_SIZE] = {};
    const char *labels[12] = { "I", "II", "III", "aVR", "aVL", "aVF", "V1", "V2", "V3", "V4", "V5", "V6R" };
    for (int k = 0; k < 12; ++k)
        qstrncpy(names + k * ECG_LEAD_LABEL_SIZE, labels[k], ECG_LEAD_LABEL_SIZE);
    ecg_setopt(head, ECG_NO_BASE_LEAD_NAME, names, ECG_LEAD_NAME_SIZE);
    // Writing over the source path replaces the built record with the extended one.
    const bool ok = ecg_exec(head, path8(path).constData()) == 1;
    ecg_free(head);
    return ok;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives an empty array, which the callers then compare against.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // Truncate drops any longer earlier content. The result is true only when every byte was
    // written.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

// Slots that change a record first copy it or build their own. m_record12 and m_record18 are built
// once in initTestCase and are only read after that.
class TstUxEcgFile : public QObject
{
    Q_OBJECT

private slots:
    void waveBoundaries_data();
    void waveBoundaries();
    void initTestCase();
    void newFacadeIsCleared();
    void readsEveryRecord();
    void everyFieldFromItsTag();
    void changeSaveReopen();
    void secondLoadClearsFirst();
    void damagedFilesAreRefused_data();
    void damagedFilesAreRefused();
    void tagsOfTheWrongSizeAreIgnored();
    void deviceModel_data();
    void deviceModel();
    void ageNeedsItsUnit();
    void leadNamesOnlyForTwelveLeads();
    void withoutContainer();
    void saveFailures();
    void compareRecord();
    void speedIndex_data();
    void speedIndex();
    void gainIndex_data();
    void gainIndex();
    void layoutTable();
    void layoutIndexByLead_data();
    void layoutIndexByLead();
    void isMarkSample_data();
    void isMarkSample();
    void autoGain_data();
    void autoGain();
    void autoGainOfRealRecords_data();
    void autoGainOfRealRecords();
    void instanceSharedBetweenThreads();
    void failedUpdateFailsTheSave_data();
    void failedUpdateFailsTheSave();
    void hostileFieldsReadAsAbsent_data();
    void hostileFieldsReadAsAbsent();

private:
    QString recordPath(const QString &name) const { return m_dir.filePath(name); }

    // Every record path comes from here, through recordPath.
    TempAppDir m_dir;
    QString m_record12;     // 12-lead, 10 s, every optional tag added
    QString m_record18;     // 18-lead, 10 s
};

void TstUxEcgFile::initTestCase()
{
    QVERIFY(m_dir.isValid());
    comm_setFixedTime(1639478845);  // 2021-12-14, whatever the time zone's day
    m_record12 = recordPath(QStringLiteral("r12.zelecg"));
    m_record18 = recordPath(QStringLiteral("r18.zelecg"));
    // The 12-lead record uses default-constructed options. The 18-lead record reuses the same
    // options with only the lead count, layout and patient id changed.
    TestRecordOptions options;
    QVERIFY(RecordBuilder::build(m_record12, options));
    // Only the 12-lead record gets the optional tags.
    QVERIFY(addOptionalTags(m_record12));
    options.leads = 18;
    options.layout = "6x3";
    options.patientId = "PTB-S0018";
    QVERIFY(RecordBuilder::build(m_record18, options));
}

void TstUxEcgFile::newFacadeIsCleared()
{
    // A facade that has opened nothing.
    UxEcgFile file;
    QVERIFY(!file.isOpen());
    // -1 and 'U' are the cleared values that later tests also expect for tags that are absent or
    // ignored.
    QCOMPARE(file.fileInfo().fileType, -1);
    QCOMPARE(file.patientInfo().gender, 'U');
    QCOMPARE(file.patientInfo().ageUnit, 'U');
    QCOMPARE(file.patientInfo().race, 'U');
    QCOMPARE(file.drawInfo().speed, 25.f);
    QCOMPARE(file.drawInfo().limbGain, 10.f);
    QCOMPARE(file.drawInfo().chestGain, 10.f);
    QCOMPARE(file.drawInfo().autoGain, 0);
    // The cleared speed and gains are entries of their tables, so their indices are set.
    // layoutIndex stays -1 because there is no layout.
    QCOMPARE(file.drawInfo().speedIndex, int(Speed25));
    QCOMPARE(file.drawInfo().limbGainIndex, int(Gain10));
    QCOMPARE(file.drawInfo().chestGainIndex, int(Gain10));
    QCOMPARE(file.drawInfo().layoutIndex, -1);
    // wave starts as a non-null dummy and length as -1, so the checks below show that waveData
    // overwrote both.
    const qint16 *wave = reinterpret_cast<const qint16 *>(1);
    qint32 length = -1;
    file.waveData(wave, length);
    QVERIFY(!wave);
    QCOMPARE(length, 0);
}

void TstUxEcgFile::readsEveryRecord()
{
    UxEcgFile file;
    // open returns 1 on success; the records are filled only by the readAll that follows.
    QCOMPARE(file.open(path8(m_record12).constData()), 1);
    file.readAll();

    const uxecgst::fileInfo_t &f = file.fileInfo();
    QCOMPARE(f.deviceModel, QByteArray("Veltrin"));
    QCOMPARE(f.softwareVersion, QByteArray("1.0.0"));
    // This value comes from addOptionalTags, as do tag3585, race, height, weight, pDuration, the
    // ST matrix, the template positions and the lead names.
    QCOMPARE(f.serialNumber, QByteArray("SN-0042"));
    QCOMPARE(f.leadCount, 12);
    QCOMPARE(f.fileType, 0);
    QCOMPARE(f.leadSystem, 0);
    // A 10 s record at 1000 samples per second.
    QCOMPARE(f.durationMs, 10000);
    QCOMPARE(f.sampleRate, 1000);
    QCOMPARE(f.tag278, 0);
    QCOMPARE(f.singleRhythm, 1);
    QCOMPARE(f.threeRhythm1, 0);
    QCOMPARE(f.threeRhythm2, 1);
    QCOMPARE(f.threeRhythm3, 2);
    QCOMPARE(f.tag3585, 3);
    QCOMPARE(f.paceSwitch, 0);
    QCOMPARE(f.mainsFilter, 50);
    QCOMPARE(f.myoFilter, 35);
    QCOMPARE(f.baselineFilter, 0.5f);

    // Both time texts come from the one time tag written at the fixed clock.
    const QDateTime written = QDateTime::fromSecsSinceEpoch(1639478845);
    // fromSecsSinceEpoch gives local time, so both expected texts are in the machine's time zone.
    QCOMPARE(f.recordTime, written.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1());
    QCOMPARE(file.createTime(), written.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1());

    const uxecgst::patientInfo_t &p = file.patientInfo();
    QCOMPARE(p.id, QByteArray("PTB-S0010"));
    QCOMPARE(p.name, QByteArray("Patient 001"));
    // Birthday month 6 becomes "07" in the text, followed by zeros for the time of day.
    QCOMPARE(p.birthday, QByteArray("19440703000000"));
    QCOMPARE(p.department, QByteArray("Cardiology"));
    QCOMPARE(p.bedNumber, QByteArray("12"));
    QCOMPARE(p.age, 81);
    QCOMPARE(p.ageUnit, 'Y');
    QCOMPARE(p.gender, 'F');
    QCOMPARE(p.race, 'A');
    QCOMPARE(p.height, 162);
    QCOMPARE(p.weight, 58);

    const uxecgst::measureInfo_t &m = file.measureInfo();
    QCOMPARE(m.startMs, 0);
    QCOMPARE(m.hr, 75);
    QCOMPARE(m.pDuration, 98);
    // rr reads as 0 here; changeSaveReopen shows that it is not written back either.
    QCOMPARE(m.rr, 0);
    QCOMPARE(m.pr, 160);
    QCOMPARE(m.qrs, 96);
    QCOMPARE(m.qt, 380);
    QCOMPARE(m.qtc, 410);
    QCOMPARE(m.pAxis, 50);
    QCOMPARE(m.qrsAxis, 30);
    QCOMPARE(m.tAxis, 40);
    QCOMPARE(m.rv5, 1.25f);
    QCOMPARE(m.sv1, 0.75f);
    QCOMPARE(m.minnesota, QByteArray("1-2-1"));
    // The diagnosis is stored as UTF-8 bytes and compared as text.
    QCOMPARE(QString::fromUtf8(m.diagnosis), QStringLiteral("窦性心律"));

    const uxecgst::drawInfo_t &d = file.drawInfo();
    QCOMPARE(d.speed, 25.f);
    QCOMPARE(d.speedIndex, int(Speed25));
    QCOMPARE(d.limbGain, 10.f);
    QCOMPARE(d.limbGainIndex, int(Gain10));
    QCOMPARE(d.chestGainIndex, int(Gain10));
    QCOMPARE(d.autoGain, 0);
    QCOMPARE(d.layout, QByteArray("3x4"));
    QCOMPARE(d.layoutIndex, int(Layout3x4));
    QCOMPARE(d.templatePos, QByteArray("140,300,390,700"));

    QCOMPARE(file.stMatrix(), QByteArray("P Ons 0 120\nQRS Dur 0 96"));
    // The twelve slots are joined with commas in slot order.
    QCOMPARE(file.leadNames(), QByteArray("I,II,III,aVR,aVL,aVF,V1,V2,V3,V4,V5,V6R"));

    // The waveform as the builder packs it for 12 leads and 10 s. length counts 16-bit values, not
    // bytes.
    const QVector<qint16> expected = RecordBuilder::packedWaveform(12, 10);
    const qint16 *wave = nullptr;
    qint32 length = 0;
    file.waveData(wave, length);
    QCOMPARE(length, expected.size());
    QVERIFY(std::equal(wave, wave + length, expected.constBegin()));
}

// Each tag set to a value of its own (its number) must arrive in its own
// field: a field read from a neighbouring tag shows the wrong number.
void TstUxEcgFile::everyFieldFromItsTag()
{
    using F = UxEcgFile;
    // Each getter names the one field its tag must fill. The writer below stores the tag's own
    // number in that tag.
    const struct { int tag; std::function<qint32(const F &)> get; } ints[] = {
        { ECG_NO_BASE_LEAD, [](const F &f) { return f.fileInfo().leadCount; } },
        { ECG_NO_BASE_TYPE, [](const F &f) { return f.fileInfo().fileType; } },
        { ECG_NO_BASE_LEAD_SYSTEM, [](const F &f) { return f.fileInfo().leadSystem; } },
        { ECG_NO_BASE_SECOND, [](const F &f) { return f.fileInfo().durationMs; } },
        { ECG_NO_BASE_SAMPLE_RATE, [](const F &f) { return f.fileInfo().sampleRate; } },
        { ECG_NO_BASE_SINGLE_RHYTHM, [](const F &f) { return f.fileInfo().singleRhythm; } },
        { ECG_NO_BASE_THREE_RHYTHM_1, [](const F &f) { return f.fileInfo().threeRhythm1; } },
        { ECG_NO_BASE_THREE_RHYTHM_2, [](const F &f) { return f.fileInfo().threeRhythm2; } },
        { ECG_NO_BASE_THREE_RHYTHM_3, [](const F &f) { return f.fileInfo().threeRhythm3; } },
        { ECG_NO_3585, [](const F &f) { return f.fileInfo().tag3585; } },
        { ECG_NO_BASE_278, [](const F &f) { return f.fileInfo().tag278; } },
        { ECG_NO_BASE_PACE, [](const F &f) { return f.fileInfo().paceSwitch; } },
        { ECG_NO_FILTER_FREQUENCY, [](const F &f) { return f.fileInfo().mainsFilter; } },
        { ECG_NO_FILTER_MYOELECT, [](const F &f) { return f.fileInfo().myoFilter; } },
        { ECG_NO_PATIENT_AGE, [](const F &f) { return f.patientInfo().age; } },
        { ECG_NO_PATIENT_HEIGHT, [](const F &f) { return f.patientInfo().height; } },
        { ECG_NO_PATIENT_WEIGHT, [](const F &f) { return f.patientInfo().weight; } },
        { ECG_NO_BASE_POSITION, [](const F &f) { return f.measureInfo().startMs; } },
        { ECG_NO_MEASURE_HR, [](const F &f) { return f.measureInfo().hr; } },
        { ECG_NO_MEASURE_P_DURATION, [](const F &f) { return f.measureInfo().pDuration; } },
        { ECG_NO_MEASURE_PR, [](const F &f) { return f.measureInfo().pr; } },
        { ECG_NO_MEASURE_QRS, [](const F &f) { return f.measureInfo().qrs; } },
        { ECG_NO_MEASURE_QT, [](const F &f) { return f.measureInfo().qt; } },
        { ECG_NO_MEASURE_QTC, [](const F &f) { return f.measureInfo().qtc; } },
        { ECG_NO_MEASURE_P_AXIS, [](const F &f) { return f.measureInfo().pAxis; } },
        { ECG_NO_MEASURE_QRS_AXIS, [](const F &f) { return f.measureInfo().qrsAxis; } },
        { ECG_NO_MEASURE_T_AXIS, [](const F &f) { return f.measureInfo().tAxis; } },
        { ECG_NO_BASE_AUTO_GAIN, [](const F &f) { return f.drawInfo().autoGain; } },
    };
    // Float tags get tag + 0.5. The check below computes the same float expression, so == compares
    // like with like.
    const struct { int tag; std::function<float(const F &)> get; } floats[] = {
        { ECG_NO_FILTER_BASELINE, [](const F &f) { return f.fileInfo().baselineFilter; } },
        { ECG_NO_MEASURE_R_V5, [](const F &f) { return f.measureInfo().rv5; } },
        { ECG_NO_MEASURE_S_V1, [](const F &f) { return f.measureInfo().sv1; } },
        { ECG_NO_BASE_SPEED, [](const F &f) { return f.drawInfo().speed; } },
        { ECG_NO_BASE_GAIN, [](const F &f) { return f.drawInfo().limbGain; } },
        { ECG_NO_BASE_CHEST_GAIN, [](const F &f) { return f.drawInfo().chestGain; } },
    };
    // Each text is "t" followed by its tag number.
    const struct { int tag; std::function<QByteArray(const F &)> get; } texts[] = {
        { ECG_NO_MACHINE_VERSION, [](const F &f) { return f.fileInfo().softwareVersion; } },
        { ECG_NO_BASE_SN, [](const F &f) { return f.fileInfo().serialNumber; } },
        { ECG_NO_PATIENT_ID, [](const F &f) { return f.patientInfo().id; } },
        { ECG_NO_PATIENT_NAME, [](const F &f) { return f.patientInfo().name; } },
        { ECG_NO_PATIENT_DEPARTMENTS, [](const F &f) { return f.patientInfo().department; } },
        { ECG_NO_PATIENT_BED_NUMBER, [](const F &f) { return f.patientInfo().bedNumber; } },
        { ECG_NO_RESULT_MINNESOTA, [](const F &f) { return f.measureInfo().minnesota; } },
        { ECG_NO_RESULT_ADVICE, [](const F &f) { return f.measureInfo().diagnosis; } },
        { ECG_NO_BASE_LAYOUT, [](const F &f) { return f.drawInfo().layout; } },
        { ECG_NO_MEASURE_1295, [](const F &f) { return f.drawInfo().templatePos; } },
        { ECG_NO_MEASURE_ST_MATRIX, [](const F &f) { return f.stMatrix(); } },
    };
    // Char tags carry their own letter, because a tag number need not fit in a char.
    const struct { int tag; char value; std::function<char(const F &)> get; } chars[] = {
        { ECG_NO_PATIENT_GENDER, 'g', [](const F &f) { return f.patientInfo().gender; } },
        { ECG_NO_PATIENT_AGE_UNIT, 'u', [](const F &f) { return f.patientInfo().ageUnit; } },
        { ECG_NO_PATIENT_RACE, 'r', [](const F &f) { return f.patientInfo().race; } },
    };

    const QString path = recordPath(QStringLiteral("tagnumbers.zelecg"));
    // All four tables go into one container, so each tag is read among all its neighbours.
    QVERIFY(writeContainer(path, [&](ecg_head_t *h) {
        for (const auto &e : ints)
            ecg_set_int(h, e.tag, e.tag);
        for (const auto &e : floats)
            ecg_set_float(h, e.tag, e.tag + 0.5f);
        for (const auto &e : texts)
            ecg_set_text(h, e.tag, QByteArray("t" + QByteArray::number(e.tag)).constData());
        for (const auto &e : chars)
            ecg_set_char(h, e.tag, e.value);
    }));
    UxEcgFile file;
    // load reads the file and fills the records in one call, without keeping a container.
    QVERIFY(file.load(path8(path).constData()));
    for (const auto &e : ints)
        QVERIFY2(e.get(file) == e.tag, qPrintable(QString::number(e.tag)));
    for (const auto &e : floats)
        QVERIFY2(e.get(file) == e.tag + 0.5f, qPrintable(QString::number(e.tag)));
    for (const auto &e : texts)
        QVERIFY2(e.get(file) == "t" + QByteArray::number(e.tag), qPrintable(QString::number(e.tag)));
    for (const auto &e : chars)
        QVERIFY2(e.get(file) == e.value, qPrintable(QString::number(e.tag)));
    // Values off the tables give no index.
    QCOMPARE(file.drawInfo().speedIndex, -1);
    QCOMPARE(file.drawInfo().limbGainIndex, -1);
    QCOMPARE(file.drawInfo().chestGainIndex, -1);
    // "t" followed by a number is not a layout name, so there is no layout index either.
    QCOMPARE(file.drawInfo().layoutIndex, -1);
}

void TstUxEcgFile::changeSaveReopen()
{
    const QString path = recordPath(QStringLiteral("edit.zelecg"));
    // Works on a copy so that the shared 12-lead record stays as built.
    QVERIFY(QFile::copy(m_record12, path));

    UxEcgFile file;
    QCOMPARE(file.open(path8(path).constData()), 1);
    file.readAll();

    uxecgst::patientInfo_t p;
    p.id = "ID-7";
    p.name = QStringLiteral("王小明").toUtf8();
    p.birthday = "20000101000000";      // never written
    // An empty department is written as empty and reads back equal.
    p.department = "";
    p.bedNumber = "3B";
    p.age = 7;
    p.ageUnit = 'M';
    p.gender = 'M';
    p.race = 'B';
    p.height = 70;
    p.weight = 9;
    // The updates change the open container; nothing reaches the disk before save.
    file.updatePatientInfo(p);

    uxecgst::measureInfo_t m;
    m.startMs = 2500;
    m.hr = 61;
    m.pDuration = 110;
    m.rr = 983;                         // never written
    m.pr = 170;
    m.qrs = 88;
    m.qt = 400;
    m.qtc = 402;
    m.pAxis = 45;
    // A negative axis must survive the round trip.
    m.qrsAxis = -30;
    m.tAxis = 60;
    m.rv5 = 2.5f;
    m.sv1 = 1.125f;
    m.minnesota = "3-1";
    // Two lines of UTF-8 text in one diagnosis.
    m.diagnosis = QStringLiteral("窦性心动过缓\n电轴左偏").toUtf8();
    file.updateMeasureInfo(m);

    // The arguments are speed 50, limb gain 20, chest gain 5, automatic gain 1, then layout and
    // template positions, as the reread checks below confirm.
    file.updateDrawInfo(50.f, 20.f, 5.f, 1, "6x2", "150,310,400,720");
    // Saves over the file the container was opened from.
    QVERIFY(file.save(path8(path).constData()));
    file.close();

    // No temporary file is left beside the record.
    QCOMPARE(QDir(m_dir.path()).entryList({ QStringLiteral("*.tmp") }, QDir::Files), QStringList());

    UxEcgFile reread;
    QVERIFY(reread.load(path8(path).constData()));
    // The birthday comes back as it was in the original record, because updatePatientInfo leaves
    // that tag alone.
    uxecgst::patientInfo_t expectedPatient = p;
    expectedPatient.birthday = "19440703000000";
    QCOMPARE(reread.patientInfo(), expectedPatient);
    uxecgst::measureInfo_t expectedMeasure = m;
    // rr is expected as 0 for the same reason.
    expectedMeasure.rr = 0;
    QCOMPARE(reread.measureInfo(), expectedMeasure);
    const uxecgst::drawInfo_t &d = reread.drawInfo();
    QCOMPARE(d.speed, 50.f);
    QCOMPARE(d.speedIndex, int(Speed50));
    QCOMPARE(d.limbGain, 20.f);
    QCOMPARE(d.limbGainIndex, int(Gain20));
    QCOMPARE(d.chestGain, 5.f);
    QCOMPARE(d.chestGainIndex, int(Gain5));
    QCOMPARE(d.autoGain, 1);
    QCOMPARE(d.layout, QByteArray("6x2"));
    QCOMPARE(d.layoutIndex, int(Layout6x2));
    QCOMPARE(d.templatePos, QByteArray("150,310,400,720"));
    // The rest of the record is as it was.
    UxEcgFile original;
    QVERIFY(original.load(path8(m_record12).constData()));
    // The updates did not touch fileInfo or the ST matrix, so both must match the original record.
    QCOMPARE(reread.fileInfo(), original.fileInfo());
    QCOMPARE(reread.stMatrix(), original.stMatrix());

    // Null texts leave their tags alone; an empty text is stored as empty.
    QCOMPARE(file.open(path8(path).constData()), 1);
    file.updateDrawInfo(25.f, 10.f, 10.f, 0, nullptr, "");
    QVERIFY(file.save(path8(path).constData()));
    QVERIFY(reread.load(path8(path).constData()));
    QCOMPARE(reread.drawInfo().layout, QByteArray("6x2"));
    // The empty template text reads back empty, whereas the null layout kept "6x2".
    QCOMPARE(reread.drawInfo().templatePos, QByteArray());
}

void TstUxEcgFile::secondLoadClearsFirst()
{
    const QString empty = recordPath(QStringLiteral("empty.zelecg"));
    // A container with no tags at all.
    QVERIFY(writeContainer(empty, [](ecg_head_t *) {}));

    UxEcgFile file;
    QVERIFY(file.load(path8(m_record12).constData()));
    // Makes sure the first load left something for the second load to clear.
    QVERIFY(!file.leadNames().isEmpty());
    QVERIFY(file.load(path8(empty).constData()));

    // A new facade supplies the cleared values to compare against.
    const UxEcgFile cleared;
    QCOMPARE(file.fileInfo(), cleared.fileInfo());
    QCOMPARE(file.patientInfo(), cleared.patientInfo());
    QCOMPARE(file.measureInfo(), cleared.measureInfo());
    QCOMPARE(file.drawInfo(), cleared.drawInfo());
    QCOMPARE(file.createTime(), QByteArray());
    QCOMPARE(file.leadNames(), QByteArray());
    QCOMPARE(file.stMatrix(), QByteArray());
    const qint16 *wave = nullptr;
    qint32 length = -1;
    file.waveData(wave, length);
    QVERIFY(!wave);
    // After the empty load there is no waveform: a null pointer and a length of zero.
    QCOMPARE(length, 0);

    // readAll of an open container clears the same way.
    QCOMPARE(file.open(path8(m_record12).constData()), 1);
    file.readAll();
    QCOMPARE(file.open(path8(empty).constData()), 1);
    file.readAll();
    QCOMPARE(file.patientInfo(), cleared.patientInfo());
    QCOMPARE(file.drawInfo(), cleared.drawInfo());

    // load leaves the container kept by open alone.
    QCOMPARE(file.open(path8(m_record12).constData()), 1);
    QVERIFY(file.load(path8(empty).constData()));
    QVERIFY(file.isOpen());
    file.readAll();
    // readAll still reads the 12-lead container kept by open, not the empty file that load read.
    QCOMPARE(file.patientInfo().id, QByteArray("PTB-S0010"));
}

void TstUxEcgFile::damagedFilesAreRefused_data()
{
    // damage names how the 18-lead record's bytes are spoiled. message is the start of the
    // expected facade line, which the path follows.
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("missing") << "missing" << QByteArray("Ecg file does not exist! -- ");
    QTest::newRow("empty file") << "empty" << QByteArray("Ecg file failed to load! -- ");
    QTest::newRow("truncated to half") << "half" << QByteArray("Ecg file failed to load! -- ");
    QTest::newRow("head only") << "head" << QByteArray("Ecg file failed to load! -- ");
    QTest::newRow("one byte flipped") << "flip" << QByteArray("Ecg file failed to load! -- ");
    QTest::newRow("one byte appended") << "append" << QByteArray("Ecg file failed to load! -- ");
}

// A damaged file is refused by open and load alike; the records keep what
// they held, open keeps its container only for a missing file.
void TstUxEcgFile::damagedFilesAreRefused()
{
    QFETCH(QString, damage);
    QFETCH(QByteArray, message);

    const QString path = recordPath(QStringLiteral("damaged.zelecg"));
    // Without this, a file left by the previous row would stand in for "missing".
    QFile::remove(path);
    QByteArray bytes = fileBytes(m_record18);
    // "half" keeps the first half of the bytes and "head" the first 128. "flip" toggles bit 0x10
    // of the fifth byte from the end. "append" adds one NUL, so a file longer than its content is
    // refused as well.
    if (damage == "empty")
        bytes.clear();
    else if (damage == "half")
        bytes.truncate(bytes.size() / 2);
    else if (damage == "head")
        bytes.truncate(128);
    else if (damage == "flip")
        bytes[bytes.size() - 5] = char(bytes[bytes.size() - 5] ^ 0x10);
    else if (damage == "append")
        bytes.append('\0');
    // For "missing" no file is written, and the removal above leaves none.
    if (damage != "missing")
        QVERIFY(writeBytes(path, bytes));

    UxEcgFile file;
    // A good record is read first, so there are records whose survival can be checked.
    QCOMPARE(file.open(path8(m_record12).constData()), 1);
    file.readAll();
    const uxecgst::patientInfo_t before = file.patientInfo();

    StdoutCapture capture;
    const int opened = file.open(path8(path).constData());
    // Read between open and load, because load leaves the open state alone.
    const bool keptContainer = file.isOpen();
    const bool loaded = file.load(path8(path).constData());
    const QByteArrayList lines = facadeLines(capture.finish());

    QCOMPARE(opened, 0);
    QVERIFY(!loaded);
    QCOMPARE(keptContainer, damage == "missing");
    QCOMPARE(file.patientInfo(), before);
    // Exactly one facade line per call, open first and then load, each naming the path.
    QCOMPARE(lines.size(), 2);
    // The two literals join into ",open] ", so the line must name the open call, then give the
    // message, then the path.
    QVERIFY2(lines[0].contains("," "open] " + message + path8(path)), lines[0].constData());
    QVERIFY2(lines[1].contains("," "load] " + message + path8(path)), lines[1].constData());
}

// Tags whose block does not have the size of their type are ignored; texts
// never run past their block.
void TstUxEcgFile::tagsOfTheWrongSizeAreIgnored()
{
    const QString path = recordPath(QStringLiteral("oddsizes.zelecg"));
    QVERIFY(writeContainer(path, [](ecg_head_t *h) {
        const char two[2] = { 12, 0 };
        ecg_setopt(h, ECG_NO_BASE_LEAD, two, 2);                // int in 2 bytes
        ecg_setopt(h, ECG_NO_BASE_TYPE, "\0\0\0\0\0\0\0", 8);   // int in 8 bytes
        ecg_setopt(h, ECG_NO_PATIENT_GENDER, "MMMM", 4);       // char in 4 bytes
        ecg_setopt(h, ECG_NO_BASE_SPEED, "\0\0", 2);            // float in 2 bytes
        ecg_setopt(h, ECG_NO_BASE_TIME, "2021", 4);            // time in 4 bytes
        ecg_setopt(h, ECG_NO_PATIENT_NAME, "ABCDEF", 3);       // text without its NUL
        ecg_setopt(h, ECG_NO_PATIENT_ID, "", 0);               // empty block
        // A size tag larger than the data block.
        const qint16 wave[13] = {};
        // Thirteen values take 26 bytes, while the size tag set next claims 4096. The facade
        // reports "4096 / 26" and keeps no waveform.
        ecg_setopt(h, ECG_NO_WAVEFORM_DATA, wave, sizeof(wave));
        ecg_set_int(h, ECG_NO_WAVEFORM_SIZE, 4096);
        ecg_setopt(h, ECG_NO_BASE_LEAD_NAME, "I\0\0\0\0II", 7); // 7 bytes, not 60
    }));

    UxEcgFile file;
    StdoutCapture capture;
    QVERIFY(file.load(path8(path).constData()));
    const QByteArrayList lines = facadeLines(capture.finish());

    // The 2-byte lead count is ignored, so the cleared 0 stays. fileType keeps -1 because its
    // 8-byte block is ignored too.
    QCOMPARE(file.fileInfo().leadCount, 0);
    QCOMPARE(file.fileInfo().fileType, -1);
    QCOMPARE(file.patientInfo().gender, 'U');
    // Speed keeps 25 and its index, because the 2-byte float is ignored.
    QCOMPARE(file.drawInfo().speed, 25.f);
    QCOMPARE(file.drawInfo().speedIndex, int(Speed25));
    // The 4-byte time block gives neither time text.
    QCOMPARE(file.fileInfo().recordTime, QByteArray());
    QCOMPARE(file.createTime(), QByteArray());
    // Three bytes without a NUL give "ABC": the text stops at the end of its block, not at the
    // letters after it.
    QCOMPARE(file.patientInfo().name, QByteArray("ABC"));
    // A zero-size block reads as an empty id.
    QCOMPARE(file.patientInfo().id, QByteArray());
    QCOMPARE(file.leadNames(), QByteArray());
    const qint16 *wave = nullptr;
    qint32 length = -1;
    file.waveData(wave, length);
    QVERIFY(!wave);
    QCOMPARE(length, 0);
    // Of all these tags, only the waveform mismatch prints a facade line; the others are skipped
    // without one.
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines[0].contains("Ecg waveform size does not match its data! -- 4096 / 26"));
}

void TstUxEcgFile::deviceModel_data()
{
    QTest::addColumn<int>("machine");   // -1: no tag
    QTest::addColumn<QByteArray>("model");
    // Without a machine tag the model stays empty. In the rows below, 9 and -3 give the same model
    // as 0, while 1, 5 and 8 each give a name of their own.
    QTest::newRow("no tag") << -1 << QByteArray();
    QTest::newRow("0") << 0 << QByteArray("Veltrin");
    QTest::newRow("1") << 1 << QByteArray("Orvo-K2");
    QTest::newRow("5") << 5 << QByteArray("Orvo-K6");
    QTest::newRow("8") << 8 << QByteArray("Orvo-K9");
    QTest::newRow("9") << 9 << QByteArray("Veltrin");
    QTest::newRow("-3") << -3 << QByteArray("Veltrin");
}

void TstUxEcgFile::deviceModel()
{
    QFETCH(int, machine);
    QFETCH(QByteArray, model);
    const QString path = recordPath(QStringLiteral("machine.zelecg"));
    // A container that holds only the machine tag, or nothing at all for -1.
    QVERIFY(writeContainer(path, [machine](ecg_head_t *h) {
        if (machine != -1)
            ecg_set_int(h, ECG_NO_MACHINE_TYPE, machine);
    }));
    UxEcgFile file;
    QVERIFY(file.load(path8(path).constData()));
    QCOMPARE(file.fileInfo().deviceModel, model);
}

void TstUxEcgFile::ageNeedsItsUnit()
{
    const QString path = recordPath(QStringLiteral("age.zelecg"));
    UxEcgFile file;
    // An age without a unit tag reads as no age at all: 0 and 'U'.
    QVERIFY(writeContainer(path, [](ecg_head_t *h) { ecg_set_int(h, ECG_NO_PATIENT_AGE, 44); }));
    QVERIFY(file.load(path8(path).constData()));
    QCOMPARE(file.patientInfo().age, 0);
    QCOMPARE(file.patientInfo().ageUnit, 'U');

    // The unit alone is read; the age stays cleared.
    QVERIFY(writeContainer(path, [](ecg_head_t *h) { ecg_set_char(h, ECG_NO_PATIENT_AGE_UNIT, 'D'); }));
    QVERIFY(file.load(path8(path).constData()));
    QCOMPARE(file.patientInfo().age, 0);
    QCOMPARE(file.patientInfo().ageUnit, 'D');

    QVERIFY(writeContainer(path, [](ecg_head_t *h) {
        ecg_set_int(h, ECG_NO_PATIENT_AGE, 12);
        ecg_set_char(h, ECG_NO_PATIENT_AGE_UNIT, 'D');
    }));
    // The age comes through only when both tags are present.
    QVERIFY(file.load(path8(path).constData()));
    QCOMPARE(file.patientInfo().age, 12);
    QCOMPARE(file.patientInfo().ageUnit, 'D');
}

void TstUxEcgFile::leadNamesOnlyForTwelveLeads()
{
    const QString path = recordPath(QStringLiteral("names.zelecg"));
    // Six, twelve and fifteen leads; only twelve gives lead names.
    for (int leads : { 6, 12, 15 }) {
        QVERIFY(writeContainer(path, [leads](ecg_head_t *h) {
            ecg_set_int(h, ECG_NO_BASE_LEAD, leads);
            QByteArray names(ECG_LEAD_NAME_SIZE, '\0');
            // Slot k is replaced at k * 5 by five bytes, so k = 3 gives "L0003" and leaves no NUL
            // in the slot.
            for (int k = 0; k < 12; ++k)
                names.replace(k * 5, 5, QByteArray("L") + QByteArray::number(k).rightJustified(4, '0'));
            ecg_setopt(h, ECG_NO_BASE_LEAD_NAME, names.constData(), names.size());
        }));
        UxEcgFile file;
        QVERIFY(file.load(path8(path).constData()));
        // Labels that fill all 5 bytes have no NUL: each is cut at its slot.
        QCOMPARE(file.leadNames(),
                 leads == 12 ? QByteArray("L0000,L0001,L0002,L0003,L0004,L0005,L0006,L0007,L0008,L0009,L0010,L0011")
                             : QByteArray());
    }
}

void TstUxEcgFile::withoutContainer()
{
    UxEcgFile file;
    // load fills the records but keeps no container, so the operations below have none to work on.
    QVERIFY(file.load(path8(m_record12).constData()));
    const uxecgst::patientInfo_t before = file.patientInfo();

    StdoutCapture capture;
    file.readAll();
    file.updatePatientInfo(uxecgst::patientInfo_t());
    file.updateMeasureInfo(uxecgst::measureInfo_t());
    file.updateDrawInfo(5.f, 5.f, 5.f, 1, "6x2", "1");
    file.updateEcgCompare(6, "6x1", "abcd", 4);
    // save fails as well, but prints no facade line, as the line count below shows.
    const bool saved = file.save(path8(recordPath(QStringLiteral("nothing.zelecg"))).constData());
    const QByteArrayList lines = facadeLines(capture.finish());

    QVERIFY(!saved);
    // A refused save creates no file.
    QVERIFY(!QFile::exists(recordPath(QStringLiteral("nothing.zelecg"))));
    QCOMPARE(file.patientInfo(), before);
    const QByteArrayList operations = { "readAll", "updatePatientInfo", "updateMeasureInfo", "updateDrawInfo",
                                        "updateEcgCompare" };
    QCOMPARE(lines.size(), operations.size());
    // The lines come in call order, each ending with its operation's name and the message.
    for (int i = 0; i < lines.size(); ++i)
        QVERIFY2(lines[i].endsWith("," + operations[i] + "] Ecg file not loaded! -- "), lines[i].constData());
}

// A failed save leaves the target as it was and no temporary file behind.
void TstUxEcgFile::saveFailures()
{
    UxEcgFile file;
    QCOMPARE(file.open(path8(m_record12).constData()), 1);
    // Null and empty paths are refused.
    QVERIFY(!file.save(nullptr));
    QVERIFY(!file.save(""));
    // A target inside a directory that does not exist.
    QVERIFY(!file.save(path8(QDir(m_dir.path()).filePath(QStringLiteral("no/such/dir/x.zelecg"))).constData()));

    // A directory in the target's place cannot be replaced by a file.
    const QString blocked = recordPath(QStringLiteral("blocked.zelecg/inner"));
    QVERIFY(writeBytes(blocked, "keep"));
    // target is blocked.zelecg itself, which is a directory.
    const QString target = QFileInfo(blocked).absolutePath();
    QVERIFY(!file.save(path8(target).constData()));
    // The file inside the directory keeps its bytes.
    QCOMPARE(fileBytes(blocked), QByteArray("keep"));
    QCOMPARE(QDir(m_dir.path()).entryList({ QStringLiteral("*.tmp") }, QDir::Files), QStringList());
}

void TstUxEcgFile::compareRecord()
{
    UxEcgFile file;
    QCOMPARE(file.open(path8(m_record12).constData()), 1);
    file.readAll();
    // Fourteen values, which the readback below expects whole. The size passed is in bytes: 14 × 2
    // = 28.
    const QVector<qint16> page = { 1, 2, 3, 4, 5, 6, 0, -1, -2, -3, -4, -5, -6, 0 };
    // Six leads, layout "6x1" and the page replace the container's waveform.
    file.updateEcgCompare(6, "6x1", page.constData(), int(page.size() * 2));

    // The records follow only at the next readAll.
    QCOMPARE(file.fileInfo().leadCount, 12);
    file.readAll();
    QCOMPARE(file.fileInfo().leadCount, 6);
    QCOMPARE(file.drawInfo().layout, QByteArray("6x1"));
    QCOMPARE(file.drawInfo().layoutIndex, int(Layout6x1));
    // The start position reads 0 after the compare update.
    QCOMPARE(file.measureInfo().startMs, 0);
    const qint16 *wave = nullptr;
    qint32 length = 0;
    file.waveData(wave, length);
    QCOMPARE(length, page.size());
    // The waveform read back is exactly the page.
    QVERIFY(std::equal(wave, wave + length, page.constBegin()));

    // The file on disk is untouched.
    UxEcgFile disk;
    QVERIFY(disk.load(path8(m_record12).constData()));
    QCOMPARE(disk.fileInfo().leadCount, 12);

    // A negative size is refused.
    StdoutCapture capture;
    file.updateEcgCompare(12, "3x4", page.constData(), -2);
    // A negative size prints one facade line and changes nothing: after readAll the lead count is
    // still 6.
    QCOMPARE(facadeLines(capture.finish()).size(), 1);
    file.readAll();
    QCOMPARE(file.fileInfo().leadCount, 6);
}

void TstUxEcgFile::speedIndex_data()
{
    QTest::addColumn<float>("speed");
    QTest::addColumn<int>("index");
    QTest::newRow("5") << 5.f << int(Speed5);
    QTest::newRow("6.25") << 6.25f << int(Speed6_25);
    QTest::newRow("10") << 10.f << int(Speed10);
    QTest::newRow("12.5") << 12.5f << int(Speed12_5);
    QTest::newRow("25") << 25.f << int(Speed25);
    // 25.000001 still matches its entry, while 24.9 and 25.001 do not, so only a very small
    // difference is allowed.
    QTest::newRow("25.000001") << 25.000001f << int(Speed25);
    QTest::newRow("50") << 50.f << int(Speed50);
    QTest::newRow("24.9") << 24.9f << -1;
    QTest::newRow("25.001") << 25.001f << -1;
    // 0 and 100 lie outside the table.
    QTest::newRow("0") << 0.f << -1;
    QTest::newRow("100") << 100.f << -1;
}

void TstUxEcgFile::speedIndex()
{
    QFETCH(float, speed);
    QFETCH(int, index);
    QCOMPARE(UxEcgFile::speedIndex(speed), index);
    // Each table value maps back to its own index.
    if (index >= 0)
        QCOMPARE(UxEcgFile::speedIndex(UxEcgFile::speedValue(index)), index);
}

void TstUxEcgFile::gainIndex_data()
{
    QTest::addColumn<float>("gain");
    QTest::addColumn<int>("index");
    QTest::newRow("1.25") << 1.25f << int(Gain1_25);
    QTest::newRow("2.5") << 2.5f << int(Gain2_5);
    QTest::newRow("5") << 5.f << int(Gain5);
    QTest::newRow("10") << 10.f << int(Gain10);
    QTest::newRow("20") << 20.f << int(Gain20);
    QTest::newRow("40") << 40.f << int(Gain40);
    // 10.000005 still counts as 10. 1.2, 80 and -10 match no entry.
    QTest::newRow("10.000005") << 10.000005f << int(Gain10);
    QTest::newRow("1.2") << 1.2f << -1;
    QTest::newRow("80") << 80.f << -1;
    QTest::newRow("-10") << -10.f << -1;
}

void TstUxEcgFile::gainIndex()
{
    QFETCH(float, gain);
    QFETCH(int, index);
    QCOMPARE(UxEcgFile::gainIndex(gain), index);
    if (index >= 0)
        QCOMPARE(UxEcgFile::gainValue(index), UxEcgFile::gainValue(UxEcgFile::gainIndex(gain)));
}

void TstUxEcgFile::layoutTable()
{
    // The names in index order. Index and name must map onto each other both ways.
    const QByteArrayList names = { "3x4", "3x4+1", "3x4+3", "6x2", "6x2+1", "12x1", "6x3",
                                   "6x3+1", "9x2", "9x2+1", "5x3", "5x3+1", "6x1" };
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(UxEcgFile::layoutName(i), names[i]);
        QCOMPARE(UxEcgFile::layoutIndex(names[i]), i);
    }
    // ReportLayoutCount is the table's size, 13.
    QCOMPARE(int(ReportLayoutCount), names.size());
    // Indices outside the table give an empty name.
    QCOMPARE(UxEcgFile::layoutName(ReportLayoutCount), QByteArray());
    QCOMPARE(UxEcgFile::layoutName(-1), QByteArray());
    QCOMPARE(UxEcgFile::layoutIndex("6x2+3"), -1);
    // Names must match exactly: a capital X or a suffix that is not in the table finds nothing.
    QCOMPARE(UxEcgFile::layoutIndex("3X4"), -1);
    QCOMPARE(UxEcgFile::layoutIndex(""), -1);
    // Speed and gain indices outside their tables give 0.
    QCOMPARE(UxEcgFile::speedValue(PaperSpeedCount), 0.f);
    QCOMPARE(UxEcgFile::gainValue(-1), 0.f);
}

void TstUxEcgFile::layoutIndexByLead_data()
{
    QTest::addColumn<int>("leads");
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("layout");
    // choice picks among the layouts for a lead count. For six leads, choice 0 gives 6x1 and
    // choice 1 gives 3x4.
    QTest::newRow("6, 0") << 6 << 0 << int(Layout6x1);
    QTest::newRow("6, 1") << 6 << 1 << int(Layout3x4);
    QTest::newRow("12, 0") << 12 << 0 << int(Layout3x4);
    QTest::newRow("12, 5") << 12 << 5 << int(Layout12x1);
    // For twelve leads, choices 6, 7 and -1 all give 6x2.
    QTest::newRow("12, 6") << 12 << 6 << int(Layout6x2);
    QTest::newRow("12, 7") << 12 << 7 << int(Layout6x2);
    QTest::newRow("12, -1") << 12 << -1 << int(Layout6x2);
    QTest::newRow("15, 0") << 15 << 0 << int(Layout5x3);
    QTest::newRow("15, 1") << 15 << 1 << int(Layout5x3p1);
    // For fifteen leads, choices 0 and 1 give 5x3 and 5x3+1, and choice 2 gives 3x4.
    QTest::newRow("15, 2") << 15 << 2 << int(Layout3x4);
    QTest::newRow("18, 0") << 18 << 0 << int(Layout6x3);
    QTest::newRow("18, 3") << 18 << 3 << int(Layout9x2p1);
    QTest::newRow("18, 4") << 18 << 4 << int(Layout3x4);
    // For eighteen leads, choices 4 and -1 give 3x4.
    QTest::newRow("18, -1") << 18 << -1 << int(Layout3x4);
    // Lead counts without layouts of their own, such as 9 and 0, give 3x4 whatever the choice.
    QTest::newRow("9, 0") << 9 << 0 << int(Layout3x4);
    QTest::newRow("0, 3") << 0 << 3 << int(Layout3x4);
}

void TstUxEcgFile::layoutIndexByLead()
{
    QFETCH(int, leads);
    QFETCH(int, choice);
    QFETCH(int, layout);
    QCOMPARE(UxEcgFile::layoutIndexByLead(leads, choice), layout);
}

void TstUxEcgFile::isMarkSample_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("mark");
    // In these rows a status is a mark only when bit 14 is set and bit 15 is clear.
    QTest::newRow("0x4000") << 0x4000 << true;
    QTest::newRow("0x7fff") << 0x7fff << true;
    QTest::newRow("0x0000") << 0x0000 << false;
    QTest::newRow("0x8000") << 0x8000 << false;
    QTest::newRow("0xc000") << 0xc000 << false;
    QTest::newRow("0x3fff") << 0x3fff << false;
}

void TstUxEcgFile::isMarkSample()
{
    QFETCH(int, status);
    QFETCH(bool, mark);
    QCOMPARE(UxEcgFile::isMarkSample(quint16(status)), mark);
}

void TstUxEcgFile::autoGain_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("leads");
    QTest::addColumn<int>("values");        // waveform length in 16-bit values
    QTest::addColumn<int>("rowMm");
    QTest::addColumn<int>("limbSpan");      // peak to peak, uV
    QTest::addColumn<int>("chestSpan");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<float>("limb");
    QTest::addColumn<float>("chest");
    QTest::addColumn<QByteArray>("message");

    // fit = row height x 1000 / span; from the starting fit of 10 a rising
    // fit picks 2.5 below 4, 5 below 8, 10 below 16, 20 below 32, else 40.
    QTest::newRow("12 leads, 10 / 20") << 0 << 12 << 13000 << 10 << 1000 << 500 << true << 10.f << 20.f
                                       << QByteArray();
    // Twelve leads with a 10 mm row: limb span 1000 gives a fit of 10, below 16, so 10, and chest
    // span 500 gives 20, so 20. Here limb span 4000 gives a fit of 2.5, below 4, so 2.5, and chest
    // span 250 gives 40, so 40.
    QTest::newRow("12 leads, 2.5 / 40") << 0 << 12 << 13000 << 10 << 4000 << 250 << true << 2.5f << 40.f
                                        << QByteArray();
    // A 15 mm row: 15000 / 2500 = 6 gives 5, and 15000 / 1200 = 12.5 gives 10.
    QTest::newRow("18 leads, 5 / 10") << 0 << 18 << 19000 << 15 << 2500 << 1200 << true << 5.f << 10.f
                                      << QByteArray();
    // A 20 mm row: 20000 / 1000 = 20 gives 20, and 20000 / 3000 ≈ 6.7 gives 5.
    QTest::newRow("15 leads, 20 / 5") << 0 << 15 << 16000 << 20 << 1000 << 3000 << true << 20.f << 5.f
                                      << QByteArray();
    // Six leads have no chest leads: their span is the minimum of 1.
    QTest::newRow("6 leads, chest 40") << 0 << 6 << 7000 << 10 << 1000 << 0 << true << 10.f << 40.f
                                       << QByteArray();
    // 100 values are enough; 99 are not.
    QTest::newRow("exactly 100 values") << 0 << 12 << 100 << 10 << 1000 << 500 << true << 10.f << 20.f
                                        << QByteArray();
    // A row height of 0 makes every fit 0, which gives the lowest gain, 2.5.
    QTest::newRow("row height 0") << 0 << 12 << 13000 << 0 << 1000 << 500 << true << 2.5f << 2.5f
                                  << QByteArray();
    // A waveform that is too short or absent fails without any facade line.
    QTest::newRow("99 values") << 0 << 12 << 99 << 10 << 1000 << 500 << false << 0.f << 0.f << QByteArray();
    QTest::newRow("no waveform") << 0 << 12 << 0 << 10 << 1000 << 500 << false << 0.f << 0.f << QByteArray();
    // A failure caused by the type, the lead count or the row height prints one line ending in the
    // message. The message for a negative row height ends with the lead count, 12.
    QTest::newRow("vector ECG") << 1 << 12 << 13000 << 10 << 1000 << 500 << false << 0.f << 0.f
                                << QByteArray("Automatic gain only supports standard ECG! -- 1");
    QTest::newRow("9 leads") << 0 << 9 << 10000 << 10 << 1000 << 500 << false << 0.f << 0.f
                             << QByteArray("Unknown lead number ECG! -- 9");
    QTest::newRow("negative row") << 0 << 12 << 13000 << -1 << 1000 << 500 << false << 0.f << 0.f
                                  << QByteArray("Input parameter exception! -- 12");
}

void TstUxEcgFile::autoGain()
{
    QFETCH(int, type);
    QFETCH(int, leads);
    QFETCH(int, values);
    QFETCH(int, rowMm);
    QFETCH(int, limbSpan);
    QFETCH(int, chestSpan);
    QFETCH(bool, ok);
    QFETCH(float, limb);
    QFETCH(float, chest);
    QFETCH(QByteArray, message);

    // A square wave: limb leads swing by limbSpan, chest leads by chestSpan.
    QVector<qint16> wave(values, 0);
    for (int i = 0; i < values; ++i) {
        // Values are grouped in frames of leads + 1. The first six slots are limb leads, the chest
        // leads follow, and the last slot of each frame stays 0.
        const int lead = i % (leads + 1);
        // Frames alternate between high and low, so a span of 1000 gives +500 and -500, a peak to
        // peak of exactly 1000.
        const bool high = (i / (leads + 1)) % 2 == 0;
        const int span = lead < 6 ? limbSpan : (lead < leads ? chestSpan : 0);
        wave[i] = qint16(high ? span / 2 : span / 2 - span);
    }
    const QString path = recordPath(QStringLiteral("gain.zelecg"));
    QVERIFY(writeContainer(path, [&](ecg_head_t *h) {
        ecg_set_int(h, ECG_NO_BASE_TYPE, type);
        ecg_set_int(h, ECG_NO_BASE_LEAD, leads);
        // With no values, both waveform tags are left out.
        if (values > 0) {
            ecg_setopt(h, ECG_NO_WAVEFORM_DATA, wave.constData(), values * 2);
            // The size tag is in bytes, twice the value count.
            ecg_set_int(h, ECG_NO_WAVEFORM_SIZE, values * 2);
        }
    }));
    UxEcgFile file;
    QCOMPARE(file.open(path8(path).constData()), 1);
    file.readAll();

    // Reset before the facade call, just as autoGainOfRealRecords resets between its two calls.
    get_suggested_gain_reset();
    // -7 marks outputs that a failed call must leave untouched.
    float gotLimb = -7.f, gotChest = -7.f;
    StdoutCapture capture;
    const bool result = file.getAutoGain(gotLimb, gotChest, rowMm);
    const QByteArrayList lines = facadeLines(capture.finish());

    QCOMPARE(result, ok);
    QCOMPARE(gotLimb, ok ? limb : -7.f);
    QCOMPARE(gotChest, ok ? chest : -7.f);
    if (message.isEmpty()) {
        QCOMPARE(lines, QByteArrayList());
    } else {
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].endsWith(",getAutoGain] " + message), lines[0].constData());
    }
}

void TstUxEcgFile::autoGainOfRealRecords_data()
{
    QTest::addColumn<int>("leads");
    QTest::newRow("6") << 6;
    QTest::newRow("12") << 12;
    QTest::newRow("15") << 15;
    QTest::newRow("18") << 18;
}

// The facade's suggestion equals that of the core routine on the same
// frames: the 18-lead waveform goes as it is, the others spread into frames.
void TstUxEcgFile::autoGainOfRealRecords()
{
    QFETCH(int, leads);
    TestRecordOptions options;
    options.leads = leads;
    // Two seconds of record, of which the loop below reads 2000 frames.
    options.seconds = 2;
    const QString path = recordPath(QStringLiteral("real%1.zelecg").arg(leads));
    QVERIFY(RecordBuilder::build(path, options));
    UxEcgFile file;
    QVERIFY(file.load(path8(path).constData()));

    const QVector<qint16> points = RecordBuilder::samplePoints(2);
    // frames has the same 19 values per sample as points, with zeros in the slots of leads the
    // record lacks.
    QVector<qint16> frames(points.size(), 0);
    // Each of the record's leads is copied to its slot. For fifteen leads, leads 12 to 14 come
    // from points 15 to 17, skipping three slots.
    for (int s = 0; s < 2000; ++s) {
        for (int k = 0; k < leads; ++k)
            frames[s * 19 + k] = points[s * 19 + ((leads == 15 && k >= 12) ? k + 3 : k)];
    }
    for (int rowMm : { 9, 15, 27 }) {
        get_suggested_gain_reset();
        // The core routine returns "limb,chest" as text for the same frames and row height.
        const QByteArray expected = get_suggested_gain(frames.constData(), 2000, rowMm);
        get_suggested_gain_reset();
        float limb = 0, chest = 0;
        QVERIFY(file.getAutoGain(limb, chest, rowMm));
        // The facade's two floats, printed the same way, must equal that text.
        QCOMPARE(QByteArray::number(limb) + "," + QByteArray::number(chest), expected);
    }
}

// Two threads take turns with the process-wide facade, each holding its lock
// from open to the last read, and always see one whole record.
void TstUxEcgFile::instanceSharedBetweenThreads()
{
    // What one thread expects of its own record.
    struct Record
    {
        QByteArray path;
        QByteArray id;
        int leads;
    };
    const QString a = recordPath(QStringLiteral("threadA.zelecg"));
    const QString b = recordPath(QStringLiteral("threadB.zelecg"));
    TestRecordOptions options;
    // One-second records with 6 and 18 leads and different patient ids, so a read that mixes the
    // two shows up.
    options.seconds = 1;
    options.leads = 6;
    options.patientId = "THREAD-A";
    QVERIFY(RecordBuilder::build(a, options));
    options.leads = 18;
    options.patientId = "THREAD-B";
    QVERIFY(RecordBuilder::build(b, options));

    QAtomicInt mismatches = 0;
    auto work = [&mismatches](const Record &record) {
        UxEcgFile *file = UxEcgFile::instance();
        for (int i = 0; i < 400; ++i) {
            // The lock covers everything from open to close, so the other thread cannot replace
            // the container in between.
            UxEcgFile::Locker lock(file);
            // A failed open also counts as a mismatch.
            if (file->open(record.path.constData()) != 1) {
                mismatches.ref();
                continue;
            }
            file->readAll();
            // Yielding while the lock is held gives the other thread a chance to run; without the
            // lock, it could open its own record at this point.
            QThread::yieldCurrentThread();
            const qint16 *wave = nullptr;
            qint32 length = 0;
            file->waveData(wave, length);
            // A one-second record holds 1000 frames of leads + 1 values.
            if (file->patientInfo().id != record.id || file->fileInfo().leadCount != record.leads
                || length != 1000 * (record.leads + 1))
                mismatches.ref();
            file->close();
        }
    };
    // QThread::create stores a copy of each Record for its thread's call.
    QThread *t1 = QThread::create(work, Record { path8(a), "THREAD-A", 6 });
    QThread *t2 = QThread::create(work, Record { path8(b), "THREAD-B", 18 });
    t1->start();
    t2->start();
    // Waits at most one minute for each thread.
    QVERIFY(t1->wait(60000));
    QVERIFY(t2->wait(60000));
    delete t1;
    delete t2;
    QCOMPARE(int(mismatches), 0);
}

void TstUxEcgFile::failedUpdateFailsTheSave_data()
{
    QTest::addColumn<int>("update");
    QTest::newRow("updatePatientInfo") << 0;
    QTest::newRow("updateMeasureInfo") << 1;
    QTest::newRow("updateDrawInfo") << 2;
    QTest::newRow("updateEcgCompare") << 3;
}

// Each allocation of an update is made to fail in turn: the update says so
// and the save that follows refuses the container, leaving the file as it
// was; only a run without a failure saves.
void TstUxEcgFile::failedUpdateFailsTheSave()
{
    QFETCH(int, update);
    const QString path = recordPath(QStringLiteral("sticky%1.zelecg").arg(update));
    // QFile::copy does not overwrite, so a copy left by an earlier run is removed first.
    QFile::remove(path);
    QVERIFY(QFile::copy(m_record12, path));
    // The bytes that every failed round must leave in place.
    const QByteArray before = fileBytes(path);
    const QVector<qint16> wave = RecordBuilder::packedWaveform(12, 1);
    int failing = 0;
    // Round k arms failure number k with ecg_test_fail_alloc before the update runs.
    for (int k = 1; k < 200; ++k) {
        UxEcgFile file;
        QCOMPARE(file.open(path8(path).constData()), 1);
        file.readAll();
        uxecgst::patientInfo_t patient = file.patientInfo();
        // The changed name and heart rate give the update something to write.
        patient.name = "Changed";
        uxecgst::measureInfo_t measure = file.measureInfo();
        measure.hr = 99;
        ecg_test_fail_alloc(k);
        bool updated = false;
        switch (update) {
        case 0: updated = file.updatePatientInfo(patient); break;
        case 1: updated = file.updateMeasureInfo(measure); break;
        case 2: updated = file.updateDrawInfo(50.f, 20.f, 5.f, 1, "6x2", "1,2,3,4"); break;
        default:
            updated = file.updateEcgCompare(12, "6x2", wave.constData(), wave.size() * int(sizeof(qint16)));
            break;
        }
        // Counts the failures the update actually hit; 0 means the update needed fewer than k
        // allocations.
        const int failures = ecg_test_alloc_failures();
        // Disarmed before save, so the save allocates normally and can fail only because of the
        // earlier update.
        ecg_test_fail_alloc(0);
        const bool saved = file.save(path8(path).constData());
        if (failures == 0) {
            QVERIFY(updated);
            QVERIFY(saved);
            // The first round without a failure ends the loop after a good save.
            break;
        }
        QVERIFY(!updated);
        QVERIFY(!saved);
        // A refused save leaves the file byte for byte as it was.
        QCOMPARE(fileBytes(path), before);
        ++failing;
    }
    QVERIFY(failing >= 8);     // two allocations per tag, four tags at least
    // The last round's save did change the file.
    QVERIFY(fileBytes(path) != before);
}

void TstUxEcgFile::hostileFieldsReadAsAbsent_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("month");      // for the time tags
    QTest::addColumn<int>("leads");      // for the lead count
    // The birthday month 6 reads as "07", so months count from 0, and 12 is as far out of range as
    // INT_MAX.
    QTest::newRow("recording month INT_MAX") << int(ECG_NO_BASE_TIME) << INT_MAX << 12;
    QTest::newRow("recording month 12") << int(ECG_NO_BASE_TIME) << 12 << 12;
    QTest::newRow("birthday month -1") << int(ECG_NO_PATIENT_BIRTHDAY) << -1 << 12;
    // Lead counts far beyond any layout.
    QTest::newRow("lead count 0x7fffffff") << int(ECG_NO_BASE_LEAD) << 0 << INT_MAX;
    QTest::newRow("lead count 2^30") << int(ECG_NO_BASE_LEAD) << 0 << (1 << 30);
}

// Stored values no writer makes: a time field out of range reads as an
// absent time (no month arithmetic can overflow), a lead count outside the
// format gives no automatic gain.
void TstUxEcgFile::hostileFieldsReadAsAbsent()
{
    QFETCH(int, tag);
    QFETCH(int, month);
    QFETCH(int, leads);
    const QString path = recordPath(QStringLiteral("hostile.zelecg"));
    // The 12-lead record, with one tag rewritten, goes to a file of its own.
    ecg_head_t *head = ecg_load(path8(m_record12).constData());
    QVERIFY(head);
    if (tag == ECG_NO_BASE_LEAD) {
        ecg_set_int(head, tag, leads);
    } else {
        ecg_time_t t = {};
        t.year = 2026;
        t.mon = month;
        t.mday = 13;
        ecg_set_time(head, tag, &t);
    }
    QCOMPARE(ecg_exec(head, path8(path).constData()), 1);
    ecg_free(head);

    UxEcgFile file;
    QVERIFY(file.load(path8(path).constData()));
    // A time tag out of range gives neither time text.
    if (tag == ECG_NO_BASE_TIME) {
        QCOMPARE(file.createTime(), QByteArray());
        QCOMPARE(file.fileInfo().recordTime, QByteArray());
    } else if (tag == ECG_NO_PATIENT_BIRTHDAY) {
        QCOMPARE(file.patientInfo().birthday, QByteArray());
    } else {
        // The lead count is read as stored. Only the automatic gain refuses it, and that call
        // leaves its outputs alone.
        QCOMPARE(file.fileInfo().leadCount, leads);
        float limb = -1.f, chest = -1.f;
        QVERIFY(!file.getAutoGain(limb, chest, 18));
        QCOMPARE(limb, -1.f);
        QCOMPARE(chest, -1.f);
    }
}

void TstUxEcgFile::waveBoundaries_data()
{
    QTest::addColumn<QByteArray>("matrix");
    QTest::addColumn<QString>("waves");     // "onset-offset" or "-" per wave, P QRS T
    // Each row holds a label, a unit and then numbers, and only the first number counts. The
    // offset is onset plus duration: P 100 + 110 = 210, QRS 230 + 96 = 326, T 400 + 180 = 580. The
    // ST80 and P+ rows belong to none of the three waves.
    const QByteArray rows = "P Ons ms 100 101\nP Dur ms 110 111\nQRS Ons ms 230 231\nQRS Dur ms 96 97\n"
                            "ST80 Amp uV 12 13\nT Ons ms 400 401\nT Dur ms 180 181\nP+ Dur ms 0 1\n";
    QTest::newRow("all three") << rows << "100-210 230-326 400-580";
    QTest::newRow("empty") << QByteArray() << "- - -";
    // A matrix shorter than 100 characters gives no wave at all.
    QTest::newRow("under 100 characters") << QByteArray("P Ons ms 1\nP Dur ms 2\n") << "- - -";
    QByteArray noField = rows;
    // P's onset row loses its number, so only P is absent.
    noField.replace("P Ons ms 100 101", "P Ons ms");
    QTest::newRow("row short of its field") << noField << "- 230-326 400-580";
    QByteArray letters = rows;
    letters.replace("QRS Dur ms 96", "QRS Dur ms x6");
    // Only plain digits are read, so a letter here, or a sign in the next row, drops the QRS wave.
    QTest::newRow("not a number") << letters << "100-210 - 400-580";
    QByteArray signed_ = rows;
    signed_.replace("QRS Dur ms 96", "QRS Dur ms +96");
    QTest::newRow("signed number") << signed_ << "100-210 - 400-580";
    QByteArray tenDigits = rows;
    tenDigits.replace("P Dur ms 110", "P Dur ms 1234567890");
    // Ten digits are refused, which drops P.
    QTest::newRow("ten digits") << tenDigits << "- 230-326 400-580";
    // A label counts only at the start of a line, wherever the line stands.
    QByteArray inside = rows;
    // "xT Ons" does not start with the label, so T is absent.
    inside.replace("T Ons ms 400", "xT Ons ms 400");
    QTest::newRow("label inside a line") << inside << "100-210 230-326 -";
    QByteArray reordered = rows;
    reordered.replace("T Dur ms 180 181\n", "");
    reordered += "T Dur ms 180 181\n";
    // T Dur moved to the end still pairs with T Ons.
    QTest::newRow("rows in another order") << reordered << "100-210 230-326 400-580";
}

// The one reading of the ST matrix that the DICOM and HL7 writers share.
void TstUxEcgFile::waveBoundaries()
{
    QFETCH(QByteArray, matrix);
    QStringList got;
    // One entry per wave, P, QRS and then T. given is set only when both the onset and the
    // duration of that wave were read.
    for (const UxEcgFile::WaveBoundary &w : UxEcgFile::waveBoundaries(matrix))
        got << (w.given ? QStringLiteral("%1-%2").arg(w.onset).arg(w.offset) : QStringLiteral("-"));
    QFETCH(QString, waves);
    QCOMPARE(got.join(QLatin1Char(' ')), waves);
}

VELTRIN_TEST_GUILESS_MAIN(TstUxEcgFile)
#include "tst_uxecgfile.moc"
