// The save steps that build a record from an acquisition, and what they leave
// behind when they cannot.
#include <QtTest>
#include "veltrintest.h"

#include "ecgfile.h"
#include "get_suggested_gain.h"
#include "vecg_save_process.h"

#include "recordbuilder.h"
#include "stdoutcapture.h"
#include "tempappdir.h"

#include <cstring>
#include <ctime>

namespace {

// A local time as the clock seam takes it (TZ is UTC in this test).
time_t at(int year, int mon1, int mday, int hour = 10)
{
    // Zero-initialising leaves minutes and seconds at 0. timegm reads the fields as UTC, with
    // tm_year counted from 1900 and tm_mon from 0, so at(2026, 12, 23) is 10:00:00 UTC on 23
    // December 2026.
    struct tm t = {};
    t.tm_year = year - 1900;
    t.tm_mon = mon1 - 1;
    t.tm_mday = mday;
    t.tm_hour = hour;
    return timegm(&t);
}

// Builds a date with a zero-based month, the same convention the record uses: December reads back
// as mon 11 in recordFromRealExcerpt. Hour and all other fields stay 0.
ecg_time_t date(int year, int mon1, int mday)
{
    ecg_time_t t = {};
    t.year = year;
    t.mon = mon1 - 1;
    t.mday = mday;
    return t;
}

// Loads a record for reading in a test and frees it at scope end.
struct Loaded
{
    // head stays null when the load fails, which recordFromRealExcerpt checks before reading any
    // tag.
    explicit Loaded(const QString &path) : head(ecg_load(QFile::encodeName(path).constData())) {}
    ~Loaded() { ecg_free(head); }
    // v starts at INT_MIN and the getter's result is ignored, so INT_MIN is what comes back
    // whenever the getter leaves v unwritten.
    int integer(int tag) const
    {
        int v = INT_MIN;
        ecg_get_int(head, tag, &v);
        return v;
    }
    // As with integer(), -1 is returned whenever the getter leaves v unwritten.
    float real(int tag) const
    {
        float v = -1.f;
        ecg_get_float(head, tag, &v);
        return v;
    }
    char character(int tag) const
    {
        char c = 0;
        ecg_get_char(head, tag, &c);
        return c;
    }
    // Returns the stored bytes with the size the record gives, so a stored terminator is included.
    // That is why expected texts such as QByteArray("ICU", 4) carry the NUL. A missing tag gives
    // an empty array.
    QByteArray text(int tag) const
    {
        int n = 0;
        const char *p = static_cast<const char *>(ecg_getopt_sized(head, tag, &n));
        return p ? QByteArray(p, n) : QByteArray();
    }
    // Checks presence only; it reads no value.
    bool has(int tag) const { return ecg_getopt(head, tag) != nullptr; }
    ecg_head_t *head;
};

// An unreadable file gives an empty array. Callers compare the bytes before and after a step to
// prove the step left the file untouched.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True when the captured output holds a diagnostic block of this function
// whose message starts with text.
bool hasBlock(const QByteArray &printed, const QByteArray &func, const QByteArray &text)
{
    // A block is "Func:[name]\nLine:[n]\n" followed by the message. For "Func:[f]\nLine:[12]\nabc"
    // and text "ab", body finds the "]\n" after 12, and mid(body + 2, 2) gives "ab".
    const QByteArray head = "Func:[" + func + "]\nLine:[";
    // Every occurrence of the header is tried, because a function may print several blocks;
    // searching from at + 1 moves past the current one.
    for (int at = printed.indexOf(head); at >= 0; at = printed.indexOf(head, at + 1)) {
        const int body = printed.indexOf("]\n", at + head.size());
        if (body >= 0 && printed.mid(body + 2, text.size()) == text)
            return true;
    }
    return false;
}

} // namespace

// Each slot drives the C save steps on records in one temporary directory, then reads the result
// back through Loaded or as raw bytes.
class TstSaveSteps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void clockNeverBehindSystemClock();
    void recordFromRealExcerpt();
    void stepOneKeepsExistingTags();
    void patientAge_data();
    void patientAge();
    void patientFields();
    void displayAndRhythmSettings();
    void resultSteps_data();
    void resultSteps();
    void waveformPacking_data();
    void waveformPacking();
    void waveformRejected_data();
    void waveformRejected();
    void leadSystemAndLabels();
    void automaticGain_data();
    void automaticGain();
    void missingFileCreatesNothing();
    void failedSetFailsTheStep_data();
    void failedSetFailsTheStep();

private:
    // Returns an empty string when step 1 fails; callers that need a record check for this.
    QString newRecord(int leads, int type = 0);
    // Shared by all records; failedSetFailsTheStep also checks it for leftover *.tmp files.
    TempAppDir m_dir;
    // Incremented for each new record, so every record gets its own file name r1, r2 and so on.
    int m_serial = 0;
};

void TstSaveSteps::initTestCase()
{
    // The code under test converts times as local time. Forcing UTC makes its fields match the
    // values at() builds with timegm, for example hour 9 in recordFromRealExcerpt.
    qputenv("TZ", "UTC");
    tzset();
}

void TstSaveSteps::cleanupTestCase()
{
    // 0 switches the fixed time off, the same call clockNeverBehindSystemClock makes before
    // reading the real clock.
    comm_setFixedTime(0);
}

// Records are named by comm_now()'s second while patient ids and the
// examination time come from QDateTime. The coarse kernel clock lags the
// fine one by up to a tick after each second turns, and a record named by it
// took the previous record's name. Sampling through the first 20 ms after a
// turn of the second (at most a second of polling) catches such a lag.
void TstSaveSteps::clockNeverBehindSystemClock()
{
    // With the fixed time off, comm_now() follows the real clock.
    comm_setFixedTime(0);
    // The next whole second plus 20 ms. Started at 1000.700 s, until is 1001 * 1000 + 20 = 1001020
    // ms, so polling lasts about 320 ms and never more than about 1020 ms.
    const qint64 until = (QDateTime::currentSecsSinceEpoch() + 1) * 1000 + 20;   // ms
    // now starts at 0, so the loop samples at least once.
    for (qint64 now = 0; now < until;) {
        now = QDateTime::currentMSecsSinceEpoch();
        const qint64 ours = qint64(comm_now());
        // Both sides are whole seconds; now / 1000 truncates the milliseconds.
        if (ours < now / 1000)
            QFAIL(qPrintable(QStringLiteral("comm_now %1 behind the system clock %2").arg(ours).arg(now / 1000)));
    }
}

// A record after step 1, ready for the later steps.
QString TstSaveSteps::newRecord(int leads, int type)
{
    // Pre-increment means the first record is r1.
    const QString path = m_dir.filePath(QStringLiteral("r%1.zelecg").arg(++m_serial));
    // The id string becomes the patient id (stepOneKeepsExistingTags reads it back). 0.5, 35 and
    // 50 are the baseline, myoelectric and mains filters that recordFromRealExcerpt expects.
    if (!c_vecg_process_step_1(QFile::encodeName(path).constData(), "20261213101500", "0.3", type, leads, 0.5f, 35, 50))
        return QString();
    return path;
}

void TstSaveSteps::recordFromRealExcerpt()
{
    // Fixes the clock at 09:00 UTC on 13 December 2026, which the base-time checks below read
    // back.
    comm_setFixedTime(at(2026, 12, 13, 9));
    const QString path = m_dir.filePath(QStringLiteral("ptb.zelecg"));
    TestRecordOptions options;
    bool built = false;
    // The builder's output is captured so its diagnostics can be searched.
    const QByteArray printed = captureStdout([&] { built = RecordBuilder::build(path, options); });
    QVERIFY(built);
    // A normal save prints its steps, and no failure among them (errors
    // print in red): the tags it leaves out were never there to remove.
    QVERIFY2(!printed.contains("\033[31m"), printed.constData());
    QVERIFY(!printed.contains("删除结点-失败"));

    Loaded r(path);
    QVERIFY(r.head);
    QCOMPARE(r.integer(ECG_NO_MACHINE_TYPE), 9);
    // Five characters plus the stored terminator make six bytes.
    QCOMPARE(r.text(ECG_NO_MACHINE_VERSION), QByteArray("1.0.0", 6));
    QCOMPARE(r.text(ECG_NO_BASE_VERSION), QByteArray("0.3", 4));
    QCOMPARE(r.integer(ECG_NO_BASE_TYPE), 0);
    ecg_time_t t;
    QVERIFY(ecg_get_time(r.head, ECG_NO_BASE_TIME, &t));
    QCOMPARE(t.year, 2026);
    QCOMPARE(t.mon, 11);
    QCOMPARE(t.mday, 13);
    QCOMPARE(t.hour, 9);
    QCOMPARE(r.integer(ECG_NO_BASE_LEAD), 12);
    QCOMPARE(r.integer(ECG_NO_BASE_SAMPLE_RATE), 1000);
    QCOMPARE(r.integer(ECG_NO_BASE_SECOND), 10000);
    QCOMPARE(r.integer(ECG_NO_BASE_LEAD_SYSTEM), 0);
    QCOMPARE(r.real(ECG_NO_BASE_SPEED), 25.f);
    QCOMPARE(r.real(ECG_NO_BASE_GAIN), 10.f);
    QCOMPARE(r.real(ECG_NO_BASE_CHEST_GAIN), 10.f);
    QCOMPARE(r.integer(ECG_NO_BASE_AUTO_GAIN), 0);
    QCOMPARE(r.text(ECG_NO_BASE_LAYOUT), QByteArray("3x4", 4));
    QCOMPARE(r.integer(ECG_NO_BASE_POSITION), 0);
    QCOMPARE(r.integer(ECG_NO_BASE_SINGLE_RHYTHM), 1);
    QCOMPARE(r.integer(ECG_NO_BASE_THREE_RHYTHM_2), 1);
    QCOMPARE(r.integer(ECG_NO_BASE_THREE_RHYTHM_3), 2);
    QCOMPARE(r.integer(ECG_NO_BASE_PACE), 0);
    QCOMPARE(r.text(ECG_NO_PATIENT_ID), QByteArray("PTB-S0010", 10));
    QCOMPARE(r.text(ECG_NO_PATIENT_NAME), QByteArray("Patient 001", 12));
    QCOMPARE(r.character(ECG_NO_PATIENT_GENDER), 'F');
    QCOMPARE(r.integer(ECG_NO_PATIENT_AGE), 81);
    QCOMPARE(r.character(ECG_NO_PATIENT_AGE_UNIT), 'Y');
    QCOMPARE(r.text(ECG_NO_PATIENT_QTC_TYPE), QByteArray("Bazett", 7));
    QCOMPARE(r.integer(ECG_NO_PATIENT_DRUG1), 0);
    QCOMPARE(r.text(ECG_NO_PATIENT_DEPARTMENTS), QByteArray("Cardiology", 11));
    QCOMPARE(r.text(ECG_NO_PATIENT_BED_NUMBER), QByteArray("12", 3));
    QCOMPARE(r.real(ECG_NO_FILTER_BASELINE), 0.5f);
    QCOMPARE(r.integer(ECG_NO_FILTER_MYOELECT), 35);
    QCOMPARE(r.integer(ECG_NO_FILTER_FREQUENCY), 50);
    QCOMPARE(r.integer(ECG_NO_MEASURE_HR), 75);
    QCOMPARE(r.integer(ECG_NO_MEASURE_QTC), 410);
    QCOMPARE(r.integer(ECG_NO_MEASURE_T_AXIS), 40);
    QCOMPARE(r.real(ECG_NO_MEASURE_R_V5), 1.25f);
    QCOMPARE(r.real(ECG_NO_MEASURE_S_V1), 0.75f);
    // The UTF-8 literal converts without its terminator, so the stored NUL is appended by hand.
    QCOMPARE(r.text(ECG_NO_RESULT_ADVICE), QByteArray("窦性心律") + '\0');
    QCOMPARE(r.text(ECG_NO_RESULT_MINNESOTA), QByteArray("1-2-1", 6));
    // The builder gave no birthday, so the tag must not exist.
    QVERIFY(!r.has(ECG_NO_PATIENT_BIRTHDAY));

    // The waveform is the excerpt in microvolts, 13 values per sample, and
    // its size tag agrees with the block.
    const QVector<qint16> wave = RecordBuilder::packedWaveform(12, 10);
    const QByteArray block = r.text(ECG_NO_WAVEFORM_DATA);
    // 10 s at 1000 Hz is 10000 samples; at 13 values of 2 bytes each that is 260000 bytes.
    QCOMPARE(block.size(), 10 * 1000 * 13 * 2);
    QCOMPARE(r.integer(ECG_NO_WAVEFORM_SIZE), block.size());
    QVERIFY(memcmp(block.constData(), wave.constData(), size_t(block.size())) == 0);
    // PTB stores 0.5 uV per unit: lead II's first sample is -458 units.
    const qint16 *s = reinterpret_cast<const qint16 *>(block.constData());
    // Values are stored sample by sample, so index sample * 13 + lead; index 1 is lead II of the
    // first sample.
    QCOMPARE(int(s[1]), -229);
    QCOMPARE(int(s[11]), 195);   // V6: 390 units
    QCOMPARE(int(s[12]), 0);     // status word
    // 13 * 9999 + 12 = 129999 is the last of the 130000 values.
    QCOMPARE(int(s[13 * 9999 + 12]), 0);   // status word of the last sample
}

void TstSaveSteps::stepOneKeepsExistingTags()
{
    const QString path = newRecord(12);
    const QByteArray f = QFile::encodeName(path);
    // Writes the department before step 1 runs again, so the test can show it survives.
    QVERIFY(c_vecg_process_step_2_1(f.constData(), "ICU", "7"));
    int ok = 0;
    const QByteArray printed =
        captureStdout([&] { ok = c_vecg_process_step_1(f.constData(), nullptr, "", 0, 18, 0.05f, 0, 60); });
    QCOMPARE(ok, 1);
    // The null id prints as "()", and the baseline prints with three decimals, 0.05 as 0.050.
    QVERIFY2(hasBlock(printed, "c_vecg_process_step_1",
                      "c_vecg_process_step_1: \n v_ecg_file: (" + f + ")\np_id: ()\np_version: ()\np_type: 0\n"
                      "p_lead: 18\np_baseline: 0.050\np_myoelect: 0\np_frequency: 60\n"),
             printed.constData());
    QVERIFY(hasBlock(printed, "c_vecg_process_step_1", "心电文件存在！ (" + f + ") !"));
    Loaded r(path);
    QCOMPARE(r.text(ECG_NO_PATIENT_DEPARTMENTS), QByteArray("ICU", 4));
    // The null id leaves the earlier id in place: 14 digits plus the terminator make 15 bytes.
    QCOMPARE(r.text(ECG_NO_PATIENT_ID), QByteArray("20261213101500", 15));
    // Lead count and mains filter, unlike the id and department, take the new values.
    QCOMPARE(r.integer(ECG_NO_BASE_LEAD), 18);
    QCOMPARE(r.integer(ECG_NO_FILTER_FREQUENCY), 60);
}

void TstSaveSteps::patientAge_data()
{
    QTest::addColumn<qint64>("today");
    QTest::addColumn<bool>("withBirthday");
    QTest::addColumn<int>("bYear");
    QTest::addColumn<int>("bMonth");
    QTest::addColumn<int>("bDay");
    QTest::addColumn<int>("age");
    QTest::addColumn<char>("unit");
    QTest::addColumn<int>("expectedAge");     // INT_MIN: tag absent
    QTest::addColumn<char>("expectedUnit");
    QTest::addColumn<bool>("birthdayStored");

    // Both days are at 10:00 UTC.
    const qint64 dec23 = at(2026, 12, 23);
    const qint64 dec5 = at(2026, 12, 5);
    // Exactly one year between the dates gives 1 in unit Y.
    QTest::newRow("one year ago today") << dec23 << true << 2025 << 12 << 23 << 0 << '\0' << 1 << 'Y' << true;
    // Same month, 23 - 3 = 20 days.
    QTest::newRow("3rd of this month on the 23rd") << dec23 << true << 2026 << 12 << 3 << 0 << '\0' << 20 << 'D' << true;
    // Across the month the step counts 30 days: 5 + 30 - 25 = 10 days.
    QTest::newRow("borrowed month counts 30 days") << dec5 << true << 2026 << 11 << 25 << 0 << '\0' << 10 << 'D' << true;
    // July 23 to December 23 is 5 whole months, reported in M.
    QTest::newRow("months") << dec23 << true << 2026 << 7 << 23 << 0 << '\0' << 5 << 'M' << true;
    // These two rows leave age, unit and birthday as the seeded record had them; see the first
    // branch in patientAge.
    QTest::newRow("130 years ago") << dec23 << true << 1896 << 12 << 23 << 0 << '\0' << INT_MIN << '\0' << false;
    QTest::newRow("birthday in the future") << dec23 << true << 2027 << 12 << 23 << 0 << '\0' << INT_MIN << '\0' << false;
    // The given 45 'y' wins over the 1 year the birthday would give; the birthday is still stored.
    QTest::newRow("explicit age overrides") << dec23 << true << 2025 << 12 << 23 << 45 << 'y' << 45 << 'y' << true;
    QTest::newRow("explicit age without birthday") << dec23 << false << 0 << 0 << 0 << 3 << 'M' << 3 << 'M' << false;
    QTest::newRow("no birthday, no unit") << dec23 << false << 0 << 0 << 0 << 0 << '\0' << INT_MIN << '\0' << false;
    // A unit without an age keeps the earlier age; the birthday goes in any case.
    QTest::newRow("no birthday, unit without age") << dec23 << false << 0 << 0 << 0 << 0 << 'Y' << 99 << 'X' << false;
    // 5 January 2027 against 25 December 2026 borrows the same way: 5 + 30 - 25 = 10 days.
    QTest::newRow("borrow across the new year") << qint64(at(2027, 1, 5)) << true << 2026 << 12 << 25 << 0 << '\0' << 10 << 'D' << true;
    QTest::newRow("birthday today") << dec23 << true << 2026 << 12 << 23 << 0 << '\0' << 0 << 'D' << true;
}

void TstSaveSteps::patientAge()
{
    QFETCH(qint64, today);
    QFETCH(bool, withBirthday);
    QFETCH(int, bYear);
    QFETCH(int, bMonth);
    QFETCH(int, bDay);
    QFETCH(int, age);
    QFETCH(char, unit);
    QFETCH(int, expectedAge);
    QFETCH(char, expectedUnit);
    QFETCH(bool, birthdayStored);

    // The fixed clock is the "today" the step measures the age against.
    comm_setFixedTime(time_t(today));
    const QString path = newRecord(12);
    const QByteArray f = QFile::encodeName(path);
    // An earlier patient's age and birthday, which the step must replace or remove.
    {
        // Seeds an age of 99, unit 'X' and a 1927 birthday, so each row can tell whether the step
        // replaced, removed or kept them.
        ecg_head_t *h = ecg_load(f.constData());
        ecg_set_int(h, ECG_NO_PATIENT_AGE, 99);
        ecg_set_char(h, ECG_NO_PATIENT_AGE_UNIT, 'X');
        ecg_time_t old = date(1927, 1, 1);
        ecg_set_time(h, ECG_NO_PATIENT_BIRTHDAY, &old);
        // ecg_exec writes the edited head back to the file.
        QVERIFY(ecg_exec(h, f.constData()));
        ecg_free(h);
    }
    const ecg_time_t birthday = date(bYear, bMonth, bDay);
    // With no birthday a null pointer is passed; age and unit come straight from the row.
    QVERIFY(c_vecg_process_step_2(f.constData(), "P1", "Name", 'M', withBirthday ? &birthday : nullptr, 0, 0,
                                  age, unit, 0, 0, 0, 0, 0, nullptr));
    Loaded r(path);
    // A birthday out of range must leave all three seeded values as they were.
    if (expectedAge == INT_MIN && withBirthday) {
        // Out of range: none of the three changes.
        QCOMPARE(r.integer(ECG_NO_PATIENT_AGE), 99);
        QCOMPARE(r.character(ECG_NO_PATIENT_AGE_UNIT), 'X');
        QVERIFY(r.has(ECG_NO_PATIENT_BIRTHDAY));
        return;
    }
    if (expectedAge == INT_MIN) {
        QVERIFY(!r.has(ECG_NO_PATIENT_AGE));
        QVERIFY(!r.has(ECG_NO_PATIENT_AGE_UNIT));
    } else {
        QCOMPARE(r.integer(ECG_NO_PATIENT_AGE), expectedAge);
        QCOMPARE(r.character(ECG_NO_PATIENT_AGE_UNIT), expectedUnit);
    }
    if (birthdayStored) {
        ecg_time_t stored;
        QVERIFY(ecg_get_time(r.head, ECG_NO_PATIENT_BIRTHDAY, &stored));
        // Only year and day are compared, not the month.
        QCOMPARE(stored.year, bYear);
        QCOMPARE(stored.mday, bDay);
    } else {
        QVERIFY(!r.has(ECG_NO_PATIENT_BIRTHDAY));
    }
}

void TstSaveSteps::patientFields()
{
    const QString path = newRecord(12);
    const QByteArray f = QFile::encodeName(path);
    // Sets every patient field, so the second call below can show which values it leaves alone.
    QVERIFY(c_vecg_process_step_2(f.constData(), "ID1", "张三", 'F', nullptr, 60, 170, 30, 'Y', 'A',
                                  1, 2, 3, 4, "Bazett"));
    // Unknown gender, empty texts and non-positive numbers leave tags alone;
    // a race of 0 removes it; drug codes below 0 are skipped.
    QVERIFY(c_vecg_process_step_2(f.constData(), "", nullptr, 'U', nullptr, 0, -1, 0, 'Y', 0,
                                  -1, 5, -1, -1, ""));
    // Of the drug codes, only the 5 in the second slot is taken: DRUG2 reads 5, while DRUG1 and
    // CDRUG2 keep 1 and 4.
    Loaded r(path);
    QCOMPARE(r.text(ECG_NO_PATIENT_ID), QByteArray("ID1", 4));
    // The name converts without its terminator, so the stored NUL is appended.
    QCOMPARE(r.text(ECG_NO_PATIENT_NAME), QByteArray("张三") + '\0');
    QCOMPARE(r.character(ECG_NO_PATIENT_GENDER), 'F');
    QCOMPARE(r.integer(ECG_NO_PATIENT_WEIGHT), 60);
    QCOMPARE(r.integer(ECG_NO_PATIENT_HEIGHT), 170);
    // The age of 0 with unit 'Y' left the earlier 30.
    QCOMPARE(r.integer(ECG_NO_PATIENT_AGE), 30);
    QVERIFY(!r.has(ECG_NO_PATIENT_RACE));
    QCOMPARE(r.integer(ECG_NO_PATIENT_DRUG1), 1);
    QCOMPARE(r.integer(ECG_NO_PATIENT_DRUG2), 5);
    QCOMPARE(r.integer(ECG_NO_PATIENT_CDRUG2), 4);
    QCOMPARE(r.text(ECG_NO_PATIENT_QTC_TYPE), QByteArray("Bazett", 7));
}

void TstSaveSteps::displayAndRhythmSettings()
{
    const QString path = newRecord(12);
    const QByteArray f = QFile::encodeName(path);
    // Step 4 sets speed, limb gain, chest gain, automatic gain and layout; step 5 then sets the
    // seven rhythm tags to 11 through 17.
    QVERIFY(c_vecg_process_step_4(f.constData(), 50.f, 5.f, 20.f, 1, "6x2+1", 2500));
    QVERIFY(c_vecg_process_step_5(f.constData(), 11, 12, 13, 14, 15, 16, 17));
    // Speed, gains and the automatic flag are overwritten. The layout keeps "6x2+1", as the layout
    // check below confirms.
    QVERIFY(c_vecg_process_step_4(f.constData(), 25.f, 10.f, 2.5f, 0, "", 0));   // empty layout: kept
    Loaded r(path);
    QCOMPARE(r.real(ECG_NO_BASE_SPEED), 25.f);
    QCOMPARE(r.real(ECG_NO_BASE_GAIN), 10.f);
    QCOMPARE(r.real(ECG_NO_BASE_CHEST_GAIN), 2.5f);
    QCOMPARE(r.integer(ECG_NO_BASE_AUTO_GAIN), 0);
    QCOMPARE(r.text(ECG_NO_BASE_LAYOUT), QByteArray("6x2+1", 6));
    // Listed in the order step 5 takes its arguments, so tag i must hold 11 + i.
    const int tags[] = { ECG_NO_BASE_278, ECG_NO_BASE_SINGLE_RHYTHM, ECG_NO_BASE_THREE_RHYTHM_1,
                         ECG_NO_BASE_THREE_RHYTHM_2, ECG_NO_BASE_THREE_RHYTHM_3, ECG_NO_BASE_299, ECG_NO_BASE_PACE };
    for (int i = 0; i < 7; ++i)
        QCOMPARE(r.integer(tags[i]), 11 + i);
}

void TstSaveSteps::resultSteps_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("measures");
    QTest::addColumn<bool>("results");
    QTest::addColumn<bool>("minnesota");
    // Each row names a step variant and whether it writes measurements, the diagnosis text and the
    // Minnesota code.
    QTest::newRow("3") << "3" << true << true << true;
    QTest::newRow("3_1") << "3_1" << true << false << true;
    QTest::newRow("3_2") << "3_2" << false << true << false;
    QTest::newRow("3_3") << "3_3" << true << true << false;
    QTest::newRow("3_4") << "3_4" << true << false << false;
}

void TstSaveSteps::resultSteps()
{
    QFETCH(QString, step);
    QFETCH(bool, measures);
    QFETCH(bool, results);
    QFETCH(bool, minnesota);
    const QString path = newRecord(12);
    const QByteArray f = QFile::encodeName(path);
    const char *file = f.constData();
    // Captures stdout from here until take().
    StdoutCapture out;
    int ok = 0;
    if (step == "3")
        ok = c_vecg_process_step_3(file, 61, 162, 93, 384, 405, 56, 37, 28, 1.5f, 0.5f, "诊断", "9-1");
    else if (step == "3_1")
        ok = c_vecg_process_step_3_1(file, 61, 162, 93, 384, 405, 56, 37, 28, 1.5f, 0.5f, "9-1");
    else if (step == "3_2")
        ok = c_vecg_process_step_3_2(file, "诊断");
    else if (step == "3_3")
        ok = c_vecg_process_step_3_3(file, 61, 162, 93, 384, 405, 56, 37, 28, 1.5f, 0.5f, "诊断");
    else
        ok = c_vecg_process_step_3_4(file, 61, 162, 93, 384, 405, 56, 37, 28, 1.5f, 0.5f);
    const QByteArray printed = out.take();
    QCOMPARE(ok, 1);

    // The step prints the arguments it takes, no others.
    const QByteArray name = "c_vecg_process_step_" + step.toLatin1();
    // Every variant prints its name and the file first.
    QVERIFY(hasBlock(printed, name, name + ": \n v_ecg_file: (" + f + ")\n"));
    // Measurements print only for variants that take them; floats print with three decimals.
    QCOMPARE(printed.contains("p_hr: 61\np_pr: 162\np_qrs: 93\np_qt: 384\np_qtc: 405\np_p_axis: 56\n"
                              "p_qrs_axis: 37\np_t_axis: 28\np_r_v5: 1.500\np_s_v1: 0.500\n"), measures);
    QCOMPARE(printed.contains("p_results: (诊断)\n"), results);
    QCOMPARE(printed.contains("p_minnesota: (9-1)\n"), minnesota);

    Loaded r(path);
    const int values[] = { 61, 162, 93, 384, 405, 56, 37, 28 };
    // Assumes the eight integer measurement tags are consecutive from ECG_NO_MEASURE_HR, in the
    // order of values[].
    for (int i = 0; i < 8; ++i)
        QCOMPARE(r.has(ECG_NO_MEASURE_HR + i), measures);
    if (measures) {
        for (int i = 0; i < 8; ++i)
            QCOMPARE(r.integer(ECG_NO_MEASURE_HR + i), values[i]);
        QCOMPARE(r.real(ECG_NO_MEASURE_R_V5), 1.5f);
        QCOMPARE(r.real(ECG_NO_MEASURE_S_V1), 0.5f);
    }
    // A text the variant does not write is absent, and text() gives an empty array for it.
    QCOMPARE(r.text(ECG_NO_RESULT_ADVICE), results ? QByteArray("诊断") + '\0' : QByteArray());
    QCOMPARE(r.text(ECG_NO_RESULT_MINNESOTA), minnesota ? QByteArray("9-1", 4) : QByteArray());
}

void TstSaveSteps::waveformPacking_data()
{
    QTest::addColumn<int>("leads");
    // A point holds 19 values, the status word at index 18, as the marking loop below shows.
    QTest::addColumn<bool>("points");   // 38-byte sample points instead of packed data
    QTest::newRow("12 leads packed") << 12 << false;
    QTest::newRow("12 leads from points") << 12 << true;
    QTest::newRow("6 leads from points") << 6 << true;
    QTest::newRow("15 leads from points") << 15 << true;
    QTest::newRow("18 leads from points") << 18 << true;
}

void TstSaveSteps::waveformPacking()
{
    QFETCH(int, leads);
    QFETCH(bool, points);
    const QString path = newRecord(leads);
    // Two seconds of input: 2000 samples either as points or already packed.
    const QVector<qint16> in = points ? RecordBuilder::samplePoints(2) : RecordBuilder::packedWaveform(leads, 2);
    // The size is in bytes: two per qint16.
    QVERIFY(c_vecg_process_step_end(QFile::encodeName(path).constData(), 2000, in.constData(), int(in.size() * 2),
                                    0, nullptr));
    Loaded r(path);
    const QByteArray block = r.text(ECG_NO_WAVEFORM_DATA);
    const QVector<qint16> expected = RecordBuilder::packedWaveform(leads, 2);
    // 2000 samples of leads + 1 values at 2 bytes each; 52000 bytes for 12 leads.
    QCOMPARE(block.size(), 2000 * (leads + 1) * 2);
    QCOMPARE(r.integer(ECG_NO_WAVEFORM_SIZE), block.size());
    // ECG_NO_BASE_SECOND holds the duration in milliseconds.
    QCOMPARE(r.integer(ECG_NO_BASE_SECOND), 2000);
    QVERIFY(memcmp(block.constData(), expected.constData(), size_t(block.size())) == 0);
    if (points) {
        // The status word is always last, and 15 leads take V3R-V5R (points 15-17).
        QVector<qint16> marked = in;
        for (int s = 0; s < 2000; ++s)
            marked[s * 19 + 18] = qint16(0x7000 + s % 100);
        // The record already holds a waveform from the first call; this call writes the marked one
        // over it.
        QVERIFY(c_vecg_process_step_end(QFile::encodeName(path).constData(), 2000, marked.constData(),
                                        int(marked.size() * 2), 0, nullptr));
        Loaded again(path);
        const QByteArray stored = again.text(ECG_NO_WAVEFORM_DATA);
        const qint16 *w = reinterpret_cast<const qint16 *>(stored.constData());
        // (leads + 1) * 7 + leads is the status word of sample 7; for 12 leads that is 13 * 7 + 12
        // = 103.
        QCOMPARE(int(w[(leads + 1) * 7 + leads]), 0x7000 + 7);
        if (leads == 15)
            QCOMPARE(int(w[12]), int(in[15]));
    }
}

void TstSaveSteps::waveformRejected_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("message");   // %1: the file
    // Shared by the three rows whose sizes do not fit the duration. %1 is replaced with the file
    // name when checked.
    const QByteArray format = "心电波形图数据格式错误！-- 联系Kervish (%1) --- 流程异常!";
    QTest::newRow("no data") << "empty" << QByteArray("心电波形图数据是空数据！ (%1) --- 流程异常!");
    QTest::newRow("shorter than the duration") << "short" << format;
    QTest::newRow("points not covering the duration") << "fewpoints" << format;
    QTest::newRow("negative duration") << "negative" << format;
    QTest::newRow("lead count missing") << "nolead"
                                        << QByteArray("心电波形图数据缺少导联数和采样率！-- 联系Dastorn (%1) --- 流程异常!");
    QTest::newRow("sample rate missing") << "norate"
                                         << QByteArray("心电波形图数据缺少导联数和采样率！-- 联系Dastorn (%1) --- 流程异常!");
}

void TstSaveSteps::waveformRejected()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, message);
    const QString path = newRecord(12);
    const QByteArray f = QFile::encodeName(path);
    // Deleting the lead count or the sample rate from the record makes the step reject the data.
    if (kind == "nolead" || kind == "norate") {
        ecg_head_t *h = ecg_load(f.constData());
        ecg_delopt(h, kind == "nolead" ? ECG_NO_BASE_LEAD : ECG_NO_BASE_SAMPLE_RATE);
        QVERIFY(ecg_exec(h, f.constData()));
        ecg_free(h);
    }
    // The file's bytes before the rejected call, to show it writes nothing.
    const QByteArray before = readAll(path);
    QVector<qint16> data = RecordBuilder::packedWaveform(12, 2);
    int size = int(data.size() * 2);
    int ms = 2000;
    if (kind == "empty")
        size = 0;
    else if (kind == "short")
        size -= 2;
    else if (kind == "fewpoints") {
        // More bytes than the packed size, fewer sample points than samples.
        ms = 1000;
        // 700 points are 13300 values; resize cuts them to 13000 + 190 = 13190. That is 13190
        // values, more than the 13000 packed values 1000 ms needs, but under 700 points, far fewer
        // than the 1000 points it needs.
        data = RecordBuilder::samplePoints(1).mid(0, 19 * 700);
        data.resize(13 * 1000 + 19 * 10);
        size = int(data.size() * 2);
    } else if (kind == "negative") {
        // A negative duration keeps the data intact.
        ms = -1000;
    }
    int ok = -1;
    const QByteArray printed =
        captureStdout([&] { ok = c_vecg_process_step_end(f.constData(), ms, data.constData(), size, 0, nullptr); });
    // 0 reports the rejection; the file must then match its earlier bytes.
    QCOMPARE(ok, 0);
    QVERIFY2(hasBlock(printed, "c_vecg_process_step_end", message.replace("%1", f)), printed.constData());
    QCOMPARE(readAll(path), before);
}

void TstSaveSteps::leadSystemAndLabels()
{
    // Twelve 5-byte slots; snprintf writes at most 5 bytes, so "C12" plus NUL fits and unused
    // bytes stay 0.
    char labels[60] = {};
    for (int i = 0; i < 12; ++i)
        snprintf(labels + i * 5, 5, "C%d", i + 1);
    const QVector<qint16> wave = RecordBuilder::packedWaveform(12, 1);
    struct Row { int system; bool labels; bool keepsDiagnosis; bool storesLabels; };
    // System 0 keeps the diagnosis and ignores labels; system 1 drops the diagnosis; system 8
    // drops it and stores the 60 label bytes.
    const Row rows[] = { { 0, true, true, false }, { 1, false, false, false }, { 8, true, false, true } };
    for (const Row &row : rows) {
        const QString path = newRecord(12);
        const QByteArray f = QFile::encodeName(path);
        // Writes a diagnosis first, so the end step's effect on it can be seen.
        QVERIFY(c_vecg_process_step_3_2(f.constData(), "诊断"));
        QVERIFY(c_vecg_process_step_end(f.constData(), 1000, wave.constData(), int(wave.size() * 2), row.system,
                                        row.labels ? labels : nullptr));
        Loaded r(path);
        QCOMPARE(r.integer(ECG_NO_BASE_LEAD_SYSTEM), row.system);
        QCOMPARE(r.has(ECG_NO_RESULT_ADVICE), row.keepsDiagnosis);
        QCOMPARE(r.has(ECG_NO_BASE_LEAD_NAME), row.storesLabels);
        if (row.storesLabels)
            QCOMPARE(r.text(ECG_NO_BASE_LEAD_NAME), QByteArray(labels, 60));
    }
}

void TstSaveSteps::automaticGain_data()
{
    QTest::addColumn<QByteArray>("layout");   // empty: the record has none
    QTest::addColumn<int>("rowMm");
    QTest::newRow("12x1") << QByteArray("12x1") << 15;
    // With no layout in the record, the step reports "6*2" as unmatched and uses an 18 mm row.
    QTest::newRow("no layout: 6*2") << QByteArray() << 18;
}

void TstSaveSteps::automaticGain()
{
    QFETCH(QByteArray, layout);
    QFETCH(int, rowMm);
    const QString path = newRecord(12);
    const QByteArray f = QFile::encodeName(path);
    // The empty row skips step 4, so the record keeps no layout.
    if (!layout.isEmpty())
        QVERIFY(c_vecg_process_step_4(f.constData(), 25.f, 10.f, 10.f, 0, layout.constData(), 0));
    // Half the excerpt's amplitude keeps the two gains apart from the defaults.
    QVector<qint16> points = RecordBuilder::samplePoints(2);
    for (qint16 &v : points)
        v = qint16(v / 4);
    // Resetting before the reference call and again before the step gives both the same starting
    // state for get_suggested_gain.
    get_suggested_gain_reset();
    const QByteArray expected = get_suggested_gain(points.constData(), 2000, rowMm);
    float limb = 0, chest = 0;
    // The suggestion is "limb,chest"; both numbers must parse.
    QCOMPARE(sscanf(expected.constData(), "%f,%f", &limb, &chest), 2);
    get_suggested_gain_reset();
    int ok = 0;
    const QByteArray printed = captureStdout([&] {
        ok = c_vecg_process_step_end_auto(f.constData(), 2000, points.constData(), int(points.size() * 2), 0, nullptr);
    });
    QCOMPARE(ok, 1);
    QVERIFY(printed.contains("\n =========打印 可变心电 文件:  ========="));
    QVERIFY2(hasBlock(printed, "c_vecg_process_step_end_auto",
                      "波形占比:(" + QByteArray::number(rowMm) + "), 计算后的增益:(" + expected + ")"),
             printed.constData());
    // The unmatched-layout message appears exactly when the record had no layout.
    QCOMPARE(layout.isEmpty(), printed.contains("异常 layout:(6*2) 未匹配上，请找出异常原因！"));
    Loaded r(path);
    QCOMPARE(r.integer(ECG_NO_BASE_AUTO_GAIN), 1);
    QCOMPARE(r.real(ECG_NO_BASE_GAIN), limb);
    QCOMPARE(r.real(ECG_NO_BASE_CHEST_GAIN), chest);
    // Points are stored packed: 2000 samples of 13 values at 2 bytes.
    QCOMPARE(r.text(ECG_NO_WAVEFORM_DATA).size(), 2000 * 13 * 2);
}

void TstSaveSteps::missingFileCreatesNothing()
{
    // This file is never created.
    const QString path = m_dir.path() + QStringLiteral("/absent.zelecg");
    const QByteArray f = QFile::encodeName(path);
    const QVector<qint16> wave = RecordBuilder::packedWaveform(12, 1);
    QVector<int> results;
    const QByteArray printed = captureStdout([&] {
        const char *file = f.constData();
        // Every step runs on the absent file; end_auto gets no data, to show the missing file is
        // reported before the data.
        results << c_vecg_process_step_2(file, "a", "b", 'M', nullptr, 1, 1, 1, 'Y', 0, 0, 0, 0, 0, "x")
                << c_vecg_process_step_2_1(file, "a", "b")
                << c_vecg_process_step_2_1_1(file, "a", "b", "c", "d")
                << c_vecg_process_step_2_3(file, "a", "b")
                << c_vecg_process_step_3(file, 1, 2, 3, 4, 5, 6, 7, 8, 1.f, 2.f, "r", "m")
                << c_vecg_process_step_4(file, 25.f, 10.f, 10.f, 0, "3x4", 0)
                << c_vecg_process_step_5(file, 0, 1, 2, 3, 4, 0, 0)
                << c_vecg_process_step_end(file, 1000, wave.constData(), int(wave.size() * 2), 0, nullptr)
                << c_vecg_process_step_end_auto(file, 1000, nullptr, 0, 0, nullptr);
    });
    // Each of the nine steps returns 0.
    QCOMPARE(results, QVector<int>(9, 0));
    // No step creates the file it was given.
    QVERIFY(!QFile::exists(path));
    // Each step prints its own missing-file block naming the path.
    for (const char *step : { "2", "2_1", "2_1_1", "2_3", "3", "4", "5", "end", "end_auto" })
        QVERIFY2(hasBlock(printed, QByteArray("c_vecg_process_step_") + step, "心电文件不存在！ (" + f + ") --- 流程异常!"),
                 step);
    QVERIFY(!printed.contains("心电波形图数据是空数据"));   // the missing file is reported first
    // A record that fails its checksum is not rewritten either.
    const QString bad = newRecord(12);
    QFile file(bad);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Overwrites only the last byte of a fresh record.
    file.seek(file.size() - 1);
    file.write("\x7f");
    file.close();
    const QByteArray before = readAll(bad);
    // The damaged record makes the step return 0 with the bytes unchanged.
    QCOMPARE(c_vecg_process_step_2_1(QFile::encodeName(bad).constData(), "ICU", "1"), 0);
    QCOMPARE(readAll(bad), before);
}

void TstSaveSteps::failedSetFailsTheStep_data()
{
    QTest::addColumn<int>("step");
    QTest::newRow("step 2: patient") << 2;
    QTest::newRow("step 3: measurements and texts") << 3;
    QTest::newRow("step 4: display settings") << 4;
    QTest::newRow("step 5: rhythm settings") << 5;
    // 6 and 7 are this test's codes for the end step and, through the default branch, the end step
    // with suggested gain.
    QTest::newRow("waveform") << 6;
    QTest::newRow("waveform with suggested gain") << 7;
}

// Every allocation of the container in a step is made to fail in turn:
// each run either reports failure and leaves the file as it was, or (once
// no allocation is left to fail) succeeds. No run reports success after a
// lost field.
void TstSaveSteps::failedSetFailsTheStep()
{
    QFETCH(int, step);
    const QString path = newRecord(12);
    QVERIFY(!path.isEmpty());
    const QByteArray file = QFile::encodeName(path);
    const QVector<qint16> points = RecordBuilder::samplePoints(1);
    const ecg_time_t birthday = date(1950, 3, 4);
    // Runs the chosen step once with fixed arguments on the same record.
    auto run = [&]() -> int {
        switch (step) {
        case 2:
            return c_vecg_process_step_2(file.constData(), "P1", "Name", 'F', &birthday, 60, 170, 0, 0, 'A', 1, 2,
                                         3, 4, "Bazett");
        case 3:
            return c_vecg_process_step_3(file.constData(), 70, 160, 90, 380, 410, 50, 30, 40, 1.2f, 0.8f, "text",
                                         "1-2");
        case 4: return c_vecg_process_step_4(file.constData(), 25.f, 10.f, 10.f, 0, "6x2", 500);
        case 5: return c_vecg_process_step_5(file.constData(), 1, 2, 3, 4, 5, 6, 7);
        case 6:
            return c_vecg_process_step_end(file.constData(), 1000, points.constData(),
                                           points.size() * int(sizeof(qint16)), 0, nullptr);
        default:
            return c_vecg_process_step_end_auto(file.constData(), 1000, points.constData(),
                                                points.size() * int(sizeof(qint16)), 0, nullptr);
        }
    };
    const QByteArray before = readAll(path);
    int failing = 0;
    // ecg_test_fail_alloc(k) makes the container's k-th allocation fail; k rises from 1 until a
    // run needs fewer than k allocations.
    for (int k = 1; k < 1000; ++k) {
        int result = -1;
        captureStdout([&] {
            ecg_test_fail_alloc(k);
            result = run();
        });
        // Zero failures means the run finished before reaching allocation k, so it must succeed
        // and ends the loop.
        const int failures = ecg_test_alloc_failures();
        // Switched off at once, so the injection cannot reach the checks or the next run.
        ecg_test_fail_alloc(0);
        if (failures == 0) {
            QCOMPARE(result, 1);
            break;
        }
        QVERIFY2(result == 0, qPrintable(QStringLiteral("allocation %1 failed, the step reported success").arg(k)));
        // A failed run must leave the file byte for byte as before.
        QCOMPARE(readAll(path), before);
        ++failing;
    }
    // The load alone makes a few allocations; the sets after it many more.
    QVERIFY2(failing > 10, qPrintable(QString::number(failing)));
    // The final successful run did change the file.
    QVERIFY(readAll(path) != before);
    // No failed run may leave a *.tmp file in the directory.
    QCOMPARE(QDir(m_dir.path()).entryList(QStringList() << "*.tmp", QDir::Files), QStringList());
}

// Runs the test class without a GUI application.
VELTRIN_TEST_GUILESS_MAIN(TstSaveSteps)
#include "tst_savesteps.moc"
