// The Minnesota code classification on working stores filled by hand: the
// beat majorities, the beat-1 and axis codes at their limits, and the slot
// order of the output.
#include <QtTest>

#include "anasys_lock.h"
#include "storesetter.h"

extern "C" {
#include "anasys_stages.h"
}

using namespace anatest;

// Registers QVector<int> with the meta-type system so the code lists can be table columns in
// codes_data and be read back with QFETCH in codes.
Q_DECLARE_METATYPE(QVector<int>)

namespace {

// Voltages that keep codes 91 (low voltage) away; 92 then always holds.
const char *const kBase = "qrs_amp limb 1.0 @0-49; qrs_amp chest 2.0 @0-49";

// Clears the store, then writes kBase and then the row's settings. The row comes second, so it can
// overwrite the base voltages, as sixLeadVoltage does with "qrs_amp chest 0". The caller must hold
// the anasys lock, which init takes.
QVector<int> classify(const QString &store)
{
    anasys_store_reset();
    setStore(QString::fromLatin1(kBase));
    setStore(store);
    ana_classify_codes();
    return codeNumbers();
}

} // namespace

class TstMnCodes : public QObject
{
    Q_OBJECT

private slots:
    // Each test takes the lock in init and releases it in cleanup, because classify and the direct
    // calls all work on the single global store g_ana.
    void init() { anasys_lock(); }
    void cleanup() { anasys_unlock(); }

    void majority_data();
    void majority();
    void codes_data();
    void codes();
    void sixLeadVoltage();
    void slotOrder();
};

// Reading the rows: 6 of 9 and 6 of 10 code 51, while 5 of 9 and 5 of 10 do not. 2 of 3 codes, but
// 2 of 2 does not, because fewer than 3 beats never carry a majority code.
void TstMnCodes::majority_data()
{
    // Code 51 (deep T inversion in V2) in the first `agree` of `beats` beats.
    QTest::addColumn<int>("beats");
    QTest::addColumn<int>("agree");
    QTest::addColumn<bool>("coded");
    QTest::newRow("9 beats, 6 agree") << 9 << 6 << true;
    QTest::newRow("9 beats, 5 agree") << 9 << 5 << false;
    QTest::newRow("10 beats, 6 agree") << 10 << 6 << true;
    QTest::newRow("10 beats, 5 agree") << 10 << 5 << false;
    QTest::newRow("3 beats, 2 agree") << 3 << 2 << true;
    QTest::newRow("2 beats, 2 agree") << 2 << 2 << false;
}

void TstMnCodes::majority()
{
    QFETCH(int, beats);
    QFETCH(int, agree);
    QFETCH(bool, coded);
    // Beats beyond r_count are not looked at.
    const QVector<int> c = classify(QStringLiteral("r_count %1; t_amp V2 -0.6 @0-%2; t_amp V2 -0.6 @%3-49")
                                        .arg(beats).arg(agree - 1).arg(beats + 1));
    // With beats 9 and agree 6, the store is "r_count 9; t_amp V2 -0.6 @0-5; t_amp V2 -0.6
    // @10-49". Beats 6 to 8 stay uninverted, and the inverted beats from 10 on must not count.
    QCOMPARE(c.contains(51), coded);
}

void TstMnCodes::codes_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<QVector<int>>("present");
    QTest::addColumn<QVector<int>>("absent");
    // These are the axis codes a row expects none of when its axis lies outside every band.
    const QVector<int> axis = { 21, 22, 23, 24 };
    // The rows go in pairs at each band edge: -30 gives nothing and -31 gives 21; -90 gives
    // nothing and -91 gives 24; 118 gives 23 and 119 gives nothing.
    QTest::newRow("axis -30") << "qrs_axis -30" << QVector<int>{} << axis;
    QTest::newRow("axis -31") << "qrs_axis -31" << QVector<int>{ 21 } << QVector<int>{ 22, 23, 24 };
    QTest::newRow("axis -90") << "qrs_axis -90" << QVector<int>{} << axis;
    QTest::newRow("axis -91") << "qrs_axis -91" << QVector<int>{ 24 } << QVector<int>{ 21 };
    QTest::newRow("axis -149") << "qrs_axis -149" << QVector<int>{} << axis;
    QTest::newRow("axis 118") << "qrs_axis 118" << QVector<int>{ 23 } << QVector<int>{ 22 };
    QTest::newRow("axis 119") << "qrs_axis 119" << QVector<int>{} << axis;
    QTest::newRow("axis 120") << "qrs_axis 120" << QVector<int>{} << axis;
    QTest::newRow("axis 209") << "qrs_axis 209" << QVector<int>{ 22 } << QVector<int>{ 23 };
    // 65656 does not fit in 16 bits. Its low 16 bits are 120, which gives no axis code either, so
    // no axis code is expected.
    QTest::newRow("axis 32 bits") << "qrs_axis 65656" << QVector<int>{} << axis;

    // Beat-1 codes need no majority; beat-majority codes need 3 beats.
    QTest::newRow("tall R of aVL, 2 beats") << "r_count 2; r_amp aVL 1.21; t_amp V2 -0.6 @0-1"
                                            << QVector<int>{ 31 } << QVector<int>{ 51 };
    // An aVL R of 1.19 stays below the limit that 1.21 crosses in the row above.
    QTest::newRow("R of aVL 1.2") << "r_count 2; r_amp aVL 1.19" << QVector<int>{} << QVector<int>{ 31 };
    QTest::newRow("R of I 2.0: 33, not 31") << "r_amp I 2.0" << QVector<int>{ 33 } << QVector<int>{ 31 };
    QTest::newRow("RV5 + SV1 3.6") << "r_amp V5 2.0; s_amp V1 1.6" << QVector<int>{ 33 } << QVector<int>{ 31 };

    // Q waves at their duration limits, every beat of 9.
    const QString q = "r_count 9; q_width V5 %1 @0-8; q_amp V5 0.5 @0-8; r_amp V5 1.4 @0-8";
    // Q amplitude 0.5 makes 3Q = 1.5, above the R of 1.4. A width of 30 gives 111 and 122, 29
    // gives only 121, and 40 gives 111 and 112.
    QTest::newRow("Q 30, R < 3Q") << q.arg(30) << QVector<int>{ 111, 122 } << QVector<int>{ 112, 121 };
    QTest::newRow("Q 29, R < 3Q") << q.arg(29) << QVector<int>{ 121 } << QVector<int>{ 111, 122 };
    QTest::newRow("Q 40") << q.arg(40) << QVector<int>{ 111, 112 } << QVector<int>{ 122 };
    // Raising R to 2 puts it between 3Q (1.5) and 5Q (2.5), so the 29-wide Q moves from 121 to
    // 131.
    QTest::newRow("Q 29, 3Q < R < 5Q") << q.arg(29) + "; r_amp V5 2 @0-8"
                                       << QVector<int>{ 131 } << QVector<int>{ 121 };

    // ST junction bands (any of the ten leads).
    QTest::newRow("J -0.2") << "r_count 9; st_j V3 -0.21 @0-8" << QVector<int>{ 411, 44 } << QVector<int>{ 412, 42 };
    QTest::newRow("J -0.15") << "r_count 9; st_j aVF -0.15 @0-8" << QVector<int>{ 412 } << QVector<int>{ 411, 44 };
    QTest::newRow("J -0.07, end up") << "r_count 9; st_j V6 -0.07 @0-8"
                                     << QVector<int>{ 42, 43 } << QVector<int>{ 412, 44 };

    // Rhythm and conduction codes.
    QTest::newRow("3 short RR") << "r_count 9; rr_interval II 600 @2-4" << QVector<int>{ 842 } << QVector<int>{};
    // An RR of 601 misses the limit. Two short intervals (@2-3) are not enough; three at 600 or
    // less code 842.
    QTest::newRow("RR 601") << "r_count 9; rr_interval II 601 @2-4" << QVector<int>{} << QVector<int>{ 842 };
    QTest::newRow("2 short RR") << "r_count 9; rr_interval II 200 @2-3" << QVector<int>{} << QVector<int>{ 842 };
    // A short PR codes 65 from beat 3 but not from beat 4, and a PR of 121 does not count as
    // short.
    QTest::newRow("short PR from beat 3") << "r_count 9; pr_interval I 100 @3" << QVector<int>{ 65 } << QVector<int>{};
    QTest::newRow("short PR from beat 4") << "r_count 9; pr_interval I 100 @4" << QVector<int>{} << QVector<int>{ 65 };
    QTest::newRow("PR 121 from beat 3") << "r_count 9; pr_interval I 121 @3" << QVector<int>{} << QVector<int>{ 65 };
    // The %1 is the last widened beat, so 6 widens beats 0 to 6, which is 7 of 10.
    const QString wide = "r_count 10; v1_flag_a 1; qrs_width aVF 120 @0-%1";
    QTest::newRow("wide QRS, 7 of 10") << wide.arg(6) << QVector<int>{ 721, 722 } << QVector<int>{};
    QTest::newRow("wide QRS, 5 of 10") << wide.arg(4) << QVector<int>{ 722 } << QVector<int>{ 721 };
    // Clearing the V1 flag removes both 721 and 722, even with all 10 beats wide.
    QTest::newRow("wide QRS, no V1 flag") << wide.arg(9) + "; v1_flag_a 0" << QVector<int>{}
                                          << QVector<int>{ 721, 722 };
    // At rate 100 code 87 appears and at 99 it does not. Rate 49 gives 88 with a PR of 219 but not
    // with 220.
    const QString rate = "hr %1; pr_interval I,V6 %2; qrs_width I,V6 100";
    QTest::newRow("rate 100") << rate.arg(100).arg(160) << QVector<int>{ 87 } << QVector<int>{ 88 };
    QTest::newRow("rate 99") << rate.arg(99).arg(160) << QVector<int>{} << QVector<int>{ 87, 88 };
    QTest::newRow("rate 49") << rate.arg(49).arg(219) << QVector<int>{ 88 } << QVector<int>{ 87 };
    QTest::newRow("rate 49, PR 220") << rate.arg(49).arg(220) << QVector<int>{} << QVector<int>{ 88 };

    // T and voltage.
    QTest::newRow("tall T in one beat") << "r_count 9; t_amp V4 0.8 @3; st_j V4 0.1 @3"
                                        << QVector<int>{ 972 } << QVector<int>{ 971 };
    // A T of 1.3 in aVR does not give 95, while 1.2 in V2 does.
    QTest::newRow("tall T in aVR") << "r_count 9; t_amp aVR 1.3 @0-8" << QVector<int>{} << QVector<int>{ 95 };
    QTest::newRow("tall T in V2") << "r_count 9; t_amp V2 1.2 @0-8" << QVector<int>{ 95 } << QVector<int>{};
    // QRS amplitude 0.49 in I, II and III gives 91, and 0.5 does not. The kBase voltages keep 92
    // present in both rows.
    QTest::newRow("low limb voltage") << "r_count 9; qrs_amp I,II,III 0.49 @0-8"
                                      << QVector<int>{ 91, 92 } << QVector<int>{};
    QTest::newRow("limb voltage 0.5") << "r_count 9; qrs_amp I,II,III 0.5 @0-8"
                                      << QVector<int>{ 92 } << QVector<int>{ 91 };
}

// Only the listed codes are checked; any other code the classifier adds is ignored.
void TstMnCodes::codes()
{
    QFETCH(QString, store);
    QFETCH(QVector<int>, present);
    QFETCH(QVector<int>, absent);
    const QVector<int> c = classify(store);
    for (int code : present)
        QVERIFY2(c.contains(code), qPrintable(QStringLiteral("%1 missing").arg(code)));
    for (int code : absent)
        QVERIFY2(!c.contains(code), qPrintable(QStringLiteral("%1 present").arg(code)));
}

void TstMnCodes::sixLeadVoltage()
{
    // The 6-lead analysis leaves the chest tables at 0: low voltage (91)
    // there follows the limb leads alone.
    classify("r_count 9; qrs_amp chest 0 @0-49");
    QVERIFY(codeNumbers().contains(91));
    // No kBase here: the 6-lead entry runs on a store holding only limb voltages.
    anasys_store_reset();
    setStore("r_count 9; qrs_amp limb 1.0 @0-49");
    ana_classify_codes_6();
    QVERIFY(!codeNumbers().contains(91));
    anasys_store_reset();
    setStore("r_count 9; qrs_amp I,II,III 0.4 @0-49");
    ana_classify_codes_6();
    QVERIFY(codeNumbers().contains(91));
}

void TstMnCodes::slotOrder()
{
    // 65 slots from code_count on; the codes leave in slot order (axis,
    // then voltage, then ST, then rhythm, then T and voltage again).
    anasys_store_reset();
    setStore(QString::fromLatin1(kBase));
    setStore("r_count 9; qrs_axis -45; r_amp V5 2.7; st_j V3 -0.21 @0-8; rr_interval II 500 @0-8");
    // Starting at 5 shows that the 65 slots are written after the existing count, not from slot 0.
    g_ana.code_count = 5;
    ana_classify_codes();
    // 5 + 65 = 70: every slot is counted, filled or not.
    QCOMPARE(g_ana.code_count, 70);
    QCOMPARE(codeNumbers(), QVector<int>({ 21, 31, 411, 43, 44, 842, 92 }));
    // The axis code of -45 lands at offset 21 from the start slot 5.
    QCOMPARE(g_ana.code_list[5 + 21], 21);   // slot 22
}

QObject *newTestMnCodes() { return new TstMnCodes; }

#include "tst_mncodes.moc"
