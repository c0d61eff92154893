// The interpretation on working stores filled by hand: the early exit, the
// closing default, the slot discipline, the rhythm inputs, the rule gates
// and removals, and the criterion functions at their limits.
#include <QtTest>

#include "anasys_lock.h"
#include "storesetter.h"

extern "C" {
#include "anasys_stages.h"
#include "interp_criteria.h"
}

#include <functional>

using namespace anatest;

// Registers QVector<int> as a metatype so it can serve as a QTest data column and be read back
// with QFETCH in the rows below.
Q_DECLARE_METATYPE(QVector<int>)

namespace {

// A regular sinus rhythm at 75/min with normal intervals, axes and voltages:
// the rules give statement 1100 alone.
const char *const kNormal =
    "rr_average 800; hr 75; r_count 10; qrs 90; pr 160; qtc 420; p_axis 60; qrs_axis 60;"
    "rr_interval II 800 @0-8; p_amp aVR -0.1; p_amp II 0.15;"
    "qrs_amp limb 1.0; qrs_amp chest 2.0; t_height all 0.3; t_amp all 0.3; r_amp all 1.0";

// Runs the interpretation on the hand-built store. The baseline kNormal goes in first and the
// row's extra text second, so extra only changes the fields it names. It returns the statement
// numbers that the storesetter helper reads back.
QVector<int> interpret(const QString &extra, bool sixLead = false)
{
    // Clears the whole working store first, so nothing left by an earlier row or test function
    // reaches this one.
    anasys_store_reset();
    setStore(QString::fromLatin1(kNormal));
    // Applied after the baseline, so a row such as "hr 100" turns the 75/min baseline into a
    // tachycardia without restating anything else.
    setStore(extra);
    // The same filled store can go through either entry, which lets sixLeadVoltage compare the
    // 12-lead and 6-lead rules on identical input.
    if (sixLead)
        ana_interpret_6(1);
    else
        ana_interpret(1);
    return statementNumbers();
}

} // namespace

// Each test fills the shared analysis store by hand, runs one interpretation stage or criterion,
// and compares the statement numbers, slots or codes it leaves. The store and g_ana are
// process-wide, so every test function holds the analysis lock.
class TstInterpret : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before and cleanup after each test function and each data row, so each run
    // has the analysis lock on the shared store and g_ana to itself.
    void init() { anasys_lock(); }
    void cleanup() { anasys_unlock(); }

    void earlyExit();
    void closingDefault();
    void slotDiscipline();
    void rrIrregular_data();
    void rrIrregular();
    void rules_data();
    void rules();
    void sixLeadVoltage();
    void criteria_data();
    void criteria();
    void rrVariation_data();
    void rrVariation();
};

// An average RR of 0 stands for no rhythm. The axis of -45 and the low voltages would otherwise
// give 7102 and 8100, so seeing 103 alone shows the rules stop early.
void TstInterpret::earlyExit()
{
    // No rhythm: 103 alone, whatever else the store holds; the codes still run.
    anasys_store_reset();
    setStore(QString::fromLatin1(kNormal));
    setStore("rr_average 0; qrs_axis -45; qrs_amp limb 0.1; qrs_amp chest 0.1");
    ana_interpret(1);
    QCOMPARE(statementNumbers(), QVector<int>({ 103 }));
    // The code classification is a separate stage; it still yields code 21 after the early exit,
    // so the exit does not skip it.
    ana_classify_codes();
    QVERIFY(codeNumbers().contains(21));
}

// A positive P in aVR removes the sinus-P condition from the otherwise normal store, so no rule
// fires and only the closing default is left.
void TstInterpret::closingDefault()
{
    // No sinus P and nothing else: every slot is 0, so slot 0 becomes 1100.
    QCOMPARE(interpret("p_amp aVR 0.2"), QVector<int>({ 1100 }));
    // A count above 20 shows the rules really walked many slots before the default was written
    // back into slot 0.
    QVERIFY(g_ana.stmt_count > 20);
    QCOMPARE(int(g_ana.stmt_list[0]), 1100);
    // A 103 left by the measurement is overwritten by the first slot.
    anasys_store_reset();
    setStore(QString::fromLatin1(kNormal));
    // Slot 0 is preset here, after the reset and the baseline, to show the interpretation writes
    // over it rather than keeping the earlier 103.
    g_ana.stmt_list[0] = 103;
    ana_interpret(1);
    QCOMPARE(statementNumbers(), QVector<int>({ 1100 }));
}

// Starting at slot 297 leaves room for only two writes. The count ends at 299 in both cases, and
// the closing default into slot 0 is not made once the slots are used up.
void TstInterpret::slotDiscipline()
{
    // Slots 297 and 298 are the last written; then the rules end, without
    // the closing default.
    anasys_store_reset();
    setStore(QString::fromLatin1(kNormal));
    // The start slot is set by hand after the store is filled, so the rules begin writing at 297
    // instead of at the start of the list.
    g_ana.stmt_count = 297;
    ana_interpret(1);
    QCOMPARE(g_ana.stmt_count, 299);
    QCOMPARE(statementNumbers(), QVector<int>({ 1100 }));
    // The normal statement lands in the first free slot, 297, rather than in slot 0 as in
    // closingDefault.
    QCOMPARE(int(g_ana.stmt_list[297]), 1100);

    anasys_store_reset();
    setStore(QString::fromLatin1(kNormal));
    setStore("p_amp aVR 0.2");   // nothing fires
    g_ana.stmt_count = 297;
    ana_interpret(1);
    QCOMPARE(g_ana.stmt_count, 299);
    // With nothing firing and no room left, no statement appears at all, not even 1100.
    QVERIFY(statementNumbers().isEmpty());
}

// Each row is read as the steps between consecutive RR entries, dN = |rr[N] - rr[N-1]|, and a step
// counts only above 50 ms. For example, 951 after 900 is 51 and counts, while 950 is 50 and does
// not.
void TstInterpret::rrIrregular_data()
{
    // Seen through statement 2234 (rate below 50 with a regular rhythm).
    QTest::addColumn<int>("rCount");
    QTest::addColumn<QVector<int>>("rr");
    QTest::addColumn<bool>("irregular");
    QTest::newRow("3 beats, step 100") << 3 << QVector<int>{ 800, 900, 900 } << true;
    QTest::newRow("3 beats, step 40") << 3 << QVector<int>{ 800, 840, 840 } << false;
    // An rr0 of 20000 lies outside any plausible interval, so the only step left is 900 to 930 =
    // 30 and the rhythm stays regular. In the next row the step is 900 to 1000 = 100, so it is
    // irregular.
    QTest::newRow("3 beats, rr0 not an interval") << 3 << QVector<int>{ 20000, 900, 930 } << false;
    QTest::newRow("3 beats, rr0 out, rr2 steps") << 3 << QVector<int>{ 20000, 900, 1000 } << true;
    QTest::newRow("4 beats, d1 and d3 above 50") << 4 << QVector<int>{ 800, 900, 900, 1000 } << true;
    // With four beats, one large step at d1 (100) is not enough, yet the d2 rows below show that a
    // single step at d2 is.
    QTest::newRow("4 beats, d1 alone") << 4 << QVector<int>{ 800, 900, 900, 900 } << false;
    QTest::newRow("4 beats, d2 of 51") << 4 << QVector<int>{ 900, 900, 951, 951 } << true;
    QTest::newRow("4 beats, d2 of 50") << 4 << QVector<int>{ 900, 900, 950, 950 } << false;
    // A negative interval at rr2 gives steps of 10900 on both sides of it, and this row expects
    // that to count as irregular.
    QTest::newRow("4 beats, rr2 out") << 4 << QVector<int>{ 900, 900, -10000, 900 } << true;
    // With only two beats the rows expect no irregularity, even for a step of 1200.
    QTest::newRow("2 beats") << 2 << QVector<int>{ 800, 2000 } << false;
}

// Builds "hr 45; r_count N; rr_interval II x @i" from the row. The rate of 45 is below 50, so 2234
// is made exactly when the rhythm counts as regular, and its presence is the negation of
// irregular.
void TstInterpret::rrIrregular()
{
    QFETCH(int, rCount);
    QFETCH(QVector<int>, rr);
    QFETCH(bool, irregular);
    QString s = QStringLiteral("hr 45; r_count %1").arg(rCount);
    for (int i = 0; i < rr.size(); ++i)
        s += QStringLiteral("; rr_interval II %1 @%2").arg(rr[i]).arg(i);
    QCOMPARE(interpret(s).contains(2234), !irregular);
}

// Each row changes the normal baseline a little and lists every expected statement in the order
// the rules write them. Pairs of rows such as PR 117/118, QTc 500/501 and axis -29/-30 pin each
// limit on both sides.
void TstInterpret::rules_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<QVector<int>>("statements");
    QTest::newRow("normal") << "" << QVector<int>{ 1100 };
    QTest::newRow("tachycardia") << "hr 100" << QVector<int>{ 1120 };
    QTest::newRow("bradycardia") << "hr 57" << QVector<int>{ 1130 };
    QTest::newRow("bradycardia below 50") << "hr 49" << QVector<int>{ 1130, 2234 };
    QTest::newRow("low atrial, slow") << "hr 65; p_axis 250" << QVector<int>{ 1100, 1300 };
    QTest::newRow("low atrial, fast") << "hr 71; p_axis -61" << QVector<int>{ 1100, 1320 };
    QTest::newRow("P axis -60") << "hr 71; p_axis -60" << QVector<int>{ 1100 };
    QTest::newRow("PR 117") << "pr 117" << QVector<int>{ 1100, 2210 };
    QTest::newRow("PR 118") << "pr 118" << QVector<int>{ 1100 };
    QTest::newRow("PR 117, P axis 240") << "pr 117; p_axis 240" << QVector<int>{ 1100 };
    QTest::newRow("PR 210") << "pr 210" << QVector<int>{ 1100, 2231 };
    QTest::newRow("PR 209") << "pr 209" << QVector<int>{ 1100 };
    QTest::newRow("QTc 500") << "qtc 500" << QVector<int>{ 1100 };
    QTest::newRow("QTc 501") << "qtc 501" << QVector<int>{ 1100, 8304 };
    QTest::newRow("QTc 304") << "qtc 304" << QVector<int>{ 1100, 8305 };
    // At 140/min the tachycardia statement replaces 1100, and the short-QTc statement 8305 is no
    // longer made.
    QTest::newRow("QTc 304, hr 140") << "qtc 304; hr 140" << QVector<int>{ 1120 };
    QTest::newRow("axis -30") << "qrs_axis -30" << QVector<int>{ 1100, 7102 };
    QTest::newRow("axis -29") << "qrs_axis -29" << QVector<int>{ 1100 };
    QTest::newRow("axis 120") << "qrs_axis 120" << QVector<int>{ 1100, 7200 };
    QTest::newRow("axis 121") << "qrs_axis 121" << QVector<int>{ 1100, 7201 };
    QTest::newRow("axis -90") << "qrs_axis -90" << QVector<int>{ 1100, 7202 };
    QTest::newRow("axis -150") << "qrs_axis -150" << QVector<int>{ 1100 };
    // 65656 - 65536 = 120, so only the low 16 bits of the axis reach the rules, and this row gives
    // the same 7200 as the axis of 120.
    QTest::newRow("axis 65536+120 (low 16 bits)") << "qrs_axis 65656" << QVector<int>{ 1100, 7200 };
    QTest::newRow("low voltage everywhere") << "qrs_amp limb 0.49; qrs_amp chest 0.99"
                                            << QVector<int>{ 1100, 8100 };
    QTest::newRow("low voltage, limb leads") << "qrs_amp limb 0.49" << QVector<int>{ 1100, 8101 };
    QTest::newRow("low voltage, chest leads") << "qrs_amp chest 0.99" << QVector<int>{ 1100, 8102 };
    // A QRS of 120 ms keeps the chest-lead low-voltage statement 8102 from being made, although
    // the chest voltage is below 1.0.
    QTest::newRow("low voltage, QRS 120") << "qrs 120; qrs_amp chest 0.99" << QVector<int>{ 1100 };
    // A limb voltage of 0.5 no longer counts as low (0.49 does), so only the chest-lead statement
    // 8102 remains.
    QTest::newRow("limb voltage 0.5") << "qrs_amp limb 0.5; qrs_amp chest 0.99" << QVector<int>{ 1100, 8102 };
    QTest::newRow("S deeper than R") << "s_amp I,II,III 1.5" << QVector<int>{ 1100, 7400 };
    QTest::newRow("S above the limits") << "s_amp I 0.31; s_amp II 0.41; s_amp III 0.71"
                                        << QVector<int>{ 1100, 7400 };
    QTest::newRow("one S of 0.15") << "s_amp I,II 1.5; s_amp III 0.15" << QVector<int>{ 1100 };
    QTest::newRow("P 0.29") << "p_amp V2 0.15; p_amp III 0.29" << QVector<int>{ 1100, 6120 };
    // The float 0.3 lies above 0.3: limits are compared in double precision.
    QTest::newRow("P 0.3") << "p_amp V2 0.15; p_amp III 0.3" << QVector<int>{ 1100, 6130 };
    QTest::newRow("P 0.31") << "p_amp V2 0.15; p_amp III 0.31" << QVector<int>{ 1100, 6130 };
    // The left-atrial P statement 6130 also needs the P of V2 at or above some limit: 0.15 passes
    // it and 0.09 does not.
    QTest::newRow("P 0.31, P of V2 0.1") << "p_amp V2 0.09; p_amp III 0.31" << QVector<int>{ 1100 };

    // Q-wave chains: first match, and the 32xx / 33xx gates.
    const QString v2q = "q_width V2 %1; q_amp V2 0.5; st_mid V2 0.25; st_end V2 0.25";
    QTest::newRow("Q 35 in V2: 3411 first") << v2q.arg(35) << QVector<int>{ 1100, 3411 };
    QTest::newRow("Q 36 in V2") << v2q.arg(36) << QVector<int>{ 1100, 3421 };
    QTest::newRow("Q 40 in V2") << v2q.arg(40) << QVector<int>{ 1100, 3431 };
    const QString anterior = "q_width V2,V3,V4 45; q_amp V2,V3,V4 0.5; st_mid V2,V3,V4 0.25";
    const QString inferior = "; q_width II,aVF 45; q_amp II,aVF 0.5; st_mid II,aVF 0.15; st_end II,aVF 0.15";
    // Q waves in V2-V4 make the 32xx statement rather than 31xx. The inferior Q waves with ST 0.15
    // give 3631, and this row expects no 36xx statement beyond that one.
    QTest::newRow("32xx over 31xx, not 36xx") << anterior + inferior << QVector<int>{ 1100, 3231, 3631 };
    // Setting the V2 Q width back to 0 after the anterior text drops the chain to the 31xx
    // statement for V3 and V4 alone.
    QTest::newRow("31xx without V2") << anterior + inferior + "; q_width V2 0"
                                     << QVector<int>{ 1100, 3131, 3631 };
    const QString weakAnterior = "t_amp V2,V3,V4 -0.06; r_amp V2,V3,V4 0.05;"
                                 "t_height V3,V4 -0.3; st_end V3,V4 -0.05";
    // The weak anterior R waves and T inversion in V2-V4 give 3224, and the T-inversion statement
    // 4164 that its V3/V4 part alone would make (next row) is then left out.
    QTest::newRow("32xx suppresses 4164") << weakAnterior << QVector<int>{ 1100, 3224 };
    QTest::newRow("4164") << "t_height V3,V4 -0.3; st_end V3,V4 -0.05" << QVector<int>{ 1100, 4164 };
    const QString lateral = "q_width I,aVL,V5,V6 45; q_amp I,aVL,V5,V6 0.5; st_mid I,aVL,V5,V6 0.25";
    QTest::newRow("33xx without its gate: 3334") << lateral << QVector<int>{ 1100, 3334 };
    QTest::newRow("33xx with its gate: 3331")
        << lateral + "; q_width V3,V4 45; q_amp V3 0.5; st_mid V3 0.25" << QVector<int>{ 1100, 3331 };

    // T inversion and its removals.
    QTest::newRow("4164 and 4564 give 4364")
        << "t_height V3,V4 -0.3; st_end V3,V4 -0.05; t_height I,aVL -0.3" << QVector<int>{ 1100, 4364 };
    QTest::newRow("4565 stays beside 4364")
        << "t_height V3,V4 -0.3; st_end V3,V4 -0.05; t_height I,aVL -0.3;"
           "t_height V5,V6 -0.6; st_end V5,V6 -0.05"
        << QVector<int>{ 1100, 4565, 4364 };
    QTest::newRow("4564 alone stays") << "t_height I,aVL -0.3" << QVector<int>{ 1100, 4564 };
    QTest::newRow("T -0.5 is not shallow") << "t_height I,aVL -0.5" << QVector<int>{ 1100 };
    QTest::newRow("inferior T") << "t_height II,aVF -0.6; st_end II,aVF -0.05"
                                << QVector<int>{ 1100, 4664, 4665 };

    // A broad QRS with a broad R in II hides the ST depression and the QT
    // statements, not the flat T.
    const QString repol = "st_j V1,V2 -0.3; st_mid V1,V2 -0.3; st_end V1,V2 -0.3; qtc 520;"
                          "t_height I,II 0; st_mid I,II -0.1; rs_diff II 0.5 @0; r_width II 90";
    QTest::newRow("QRS 140, broad R") << repol + "; qrs 140" << QVector<int>{ 1100, 2330, 4048 };
    QTest::newRow("QRS 116, broad R") << repol + "; qrs 116" << QVector<int>{ 1100, 2320, 4048 };
    QTest::newRow("QRS 100") << repol + "; qrs 100" << QVector<int>{ 1100, 4017, 4048, 8304 };
    QTest::newRow("QRS 140, V1 R' flag") << repol + "; qrs 140; v1_flag_a 1"
                                         << QVector<int>{ 1100, 2450, 4017 };
    // The complete right bundle-branch block follows the V1 pattern alone:
    // unlike 2440 it reads no QRS duration, so a QRS of 100 ms has it too.
    QTest::newRow("QRS 100, V1 R' flag") << repol + "; qrs 100; v1_flag_a 1"
                                         << QVector<int>{ 1100, 2450, 4017 };

    // 2730 never beside 7400 or 6130.
    const QString inferiorQ = "qrs_axis 120; q_width III,aVF 20; q_amp III,aVF 0.1";
    QTest::newRow("2730") << inferiorQ << QVector<int>{ 1100, 7200, 2730 };
    QTest::newRow("2730 under 7400") << inferiorQ + "; s_amp I,II,III 1.5" << QVector<int>{ 1100, 7200, 7400 };
    QTest::newRow("2730 under 6130") << inferiorQ + "; p_amp V2 0.15; p_amp III 0.4"
                                     << QVector<int>{ 1100, 7200, 6130 };
    QTest::newRow("2630") << "qrs_axis -45; q_width I 21; q_amp I 0.1; s_amp II 1.5"
                          << QVector<int>{ 1100, 7102, 2630 };
}

void TstInterpret::rules()
{
    QFETCH(QString, store);
    QFETCH(QVector<int>, statements);
    QCOMPARE(interpret(store), statements);
}

// The 6-lead run expects no low-voltage statement at all, not even the limb-lead 8101 for a
// voltage of 0.3 in every lead.
void TstInterpret::sixLeadVoltage()
{
    // The 6-lead analysis leaves the chest-lead tables at 0: the chest-lead
    // voltage statements are not made there. Everything else is the same.
    const QString noChest = "qrs_amp chest 0";
    QCOMPARE(interpret(noChest), QVector<int>({ 1100, 8102 }));
    QCOMPARE(interpret(noChest, true), QVector<int>({ 1100 }));
    QCOMPARE(interpret("qrs_amp all 0.3", true), QVector<int>({ 1100 }));
    const QString many = "t_height V3,V4 -0.3; st_end V3,V4 -0.05; t_height I,aVL -0.3;"
                         "qrs_axis -45; pr 212";
    // A store of axis, PR and T findings that read no chest voltage must give identical statements
    // from both entries. The next line fixes what those statements are.
    QCOMPARE(interpret(many, true), interpret(many));
    QCOMPARE(interpret(many), QVector<int>({ 1100, 7102, 2231, 4364 }));
}

// A two-character criterion names a Q-wave chain passed to ana_q_chain. Any longer name is a key
// of the function map in criteria(), where a trailing "n" calls the criterion with 0 instead of 1.
void TstInterpret::criteria_data()
{
    QTest::addColumn<QString>("criterion");
    QTest::addColumn<QString>("store");
    QTest::addColumn<int>("result");
    const QString v34 = "q_amp V3 0.5; r_amp V3 1; st_mid V3,V4 0.21; q_width V3,V4 %1";
    QTest::newRow("3131 Q 40") << "31" << v34.arg(40) << 3131;
    QTest::newRow("3131 Q 39") << "31" << v34.arg(39) << 0;
    // An R of 2.5 in V3 is five times the Q of 0.5, which this row expects to stop 3131.
    QTest::newRow("3131 R = 5Q") << "31" << v34.arg(40) + "; r_amp V3 2.5" << 0;
    QTest::newRow("3124 second, T -0.0499") << "31" << "r_amp V3,V4 0.05; t_amp V3,V4 -0.0499" << 0;
    // The float -0.05 lies below -0.05.
    QTest::newRow("3124 second, T -0.05") << "31" << "r_amp V3,V4 0.05; t_amp V3,V4 -0.05" << 3124;
    QTest::newRow("3124 second, R 0.081") << "31" << "r_amp V3,V4 0.081; t_amp V3,V4 -0.06" << 0;
    QTest::newRow("3234 R not below 5Q")
        << "32" << "q_width V2,V3,V4 40; t_height V2,V3,V4 0.1; st_mid V2 0.1; r_amp V3 1; q_amp V3 0.1" << 3234;
    const QString v2 = "q_width V2 %1; q_amp V2 0.5; r_amp V2 1; t_amp V2 0.1";
    QTest::newRow("3414 Q 30") << "34" << v2.arg(30) << 3414;
    QTest::newRow("3414 Q 29") << "34" << v2.arg(29) << 0;
    QTest::newRow("3414 st_end 0.05") << "34" << v2.arg(30) + "; st_end V2 0.05" << 0;
    QTest::newRow("3424 T inversion form") << "34" << "t_amp V2 -0.04; q_width V2 35" << 3424;
    const QString lat = "q_amp I,aVL 0.5; r_amp I,aVL 1; t_amp I,aVL 0.1; q_width I,aVL %1";
    QTest::newRow("3534 Q 41") << "35" << lat.arg(41) << 3534;
    QTest::newRow("3534 Q 40") << "35" << lat.arg(40) << 0;
    QTest::newRow("3534 one lead") << "35" << lat.arg(41) + "; q_width aVL 0" << 0;
    QTest::newRow("3524 second, 3 leads") << "35" << "t_amp I,aVL,V5 -0.04" << 3524;
    QTest::newRow("3524 second, 2 leads") << "35" << "t_amp I,aVL -0.04" << 0;
    QTest::newRow("3324 second, gate") << "33" << "t_amp I,aVL,V5,V3,V4 -0.04" << 3324;
    QTest::newRow("3324 second, no gate") << "33" << "t_amp I,aVL,V5,V3 -0.04" << 0;
    QTest::newRow("3624 second") << "36" << "q_width II,aVF 35; q_amp II,aVF 0.5; r_amp II,aVF 1" << 3624;
    // A taller R in aVF (3 against the Q of 0.5) is enough to stop 3624, although II still
    // qualifies.
    QTest::newRow("3624 second, R of aVF") << "36" << "q_width II,aVF 35; q_amp II,aVF 0.5; r_amp II 1; r_amp aVF 3" << 0;

    // ST depression over I, II, aVL, aVF, V1-V6 (compared in double
    // precision: the float -0.05 lies below -0.05).
    QTest::newRow("4011 at -0.049") << "4011" << "st_j I,II -0.049; st_mid I,II -0.049; st_end I,II -0.049" << 4011;
    QTest::newRow("4011 at -0.025") << "4011" << "st_j I,II -0.0249; st_mid I,II -0.03; st_end I,II -0.03" << 0;
    QTest::newRow("4011 one lead") << "4011" << "st_j I -0.04; st_mid I -0.04; st_end I -0.04" << 0;
    QTest::newRow("4017") << "4017" << "st_j V1,V2 -0.21; st_mid V1,V2 -0.21; st_end V1,V2 -0.21" << 4017;
    QTest::newRow("4017 in III and aVR") << "4017" << "st_j III,aVR -0.3; st_mid III,aVR -0.3; st_end III,aVR -0.3" << 0;
    QTest::newRow("4012") << "4012" << "st_mid I,II,V1,V2 -0.08; st_end I,II,V1,V2 -0.09" << 4012;
    QTest::newRow("4012 three leads") << "4012" << "st_mid I,II,V1 -0.08; st_end I,II,V1 -0.09" << 0;
    QTest::newRow("4021") << "4021" << "st_j V5,V6 -0.11" << 4021;
    QTest::newRow("4023") << "4023" << "st_j V5,V6 -0.2; st_end V5,V6 -0.1" << 4023;
    QTest::newRow("4023 end below half") << "4023" << "st_j V5,V6 -0.2; st_end V5,V6 -0.11" << 0;
    QTest::newRow("40106 rhythm ok") << "40106" << "st_mid I,II,V1,V2 -0.06" << 0;
    QTest::newRow("40106 rhythm not ok") << "40106n" << "st_mid I,II,V1,V2 -0.06" << 40106;

    // Flat T: the limit grows with the R/S difference; V1 and V2 not used.
    const QString flat = "t_height all 0.05; st_mid %1 -0.06";
    QTest::newRow("4048 not flat") << "4048" << flat.arg("I,II") << 0;
    QTest::newRow("4048 flat by R/S") << "4048" << flat.arg("I,II") + "; rs_diff I,II 1" << 4048;
    QTest::newRow("4048 in V1, V2") << "4048" << flat.arg("V1,V2") + "; rs_diff V1,V2 1" << 0;
    QTest::newRow("4068") << "4068" << "st_mid aVL,aVF -0.04" << 4068;
    QTest::newRow("40686") << "4068n" << "st_mid aVL,aVF -0.04" << 40686;
    QTest::newRow("4050 three leads") << "4050" << "t_amp I,II,V1 1.1; r_amp I,II,V1 2" << 4050;
    QTest::newRow("4050 two leads") << "4050" << "t_amp I,II 1.1; r_amp I,II 2" << 0;
    QTest::newRow("4050 one tall lead") << "4050" << "t_amp V2 1.6; r_amp V2 3" << 4050;
    QTest::newRow("4050 T = R/2") << "4050" << "t_amp V2 1.6; r_amp V2 3.2" << 0;
    QTest::newRow("41646") << "4164n" << "t_height V3,V4 -0.3; st_end V3,V4 -0.01" << 41646;
    QTest::newRow("45646") << "4564n" << "t_height V5,V6 -0.3" << 45646;
    const QString right = "qrs_axis 120; p_axis 120; pr 110; q_width I 17; r_amp V6 0.4;"
                          "rs_diff V6 -0.1; p_amp V6 0.01";
    QTest::newRow("8200") << "8200" << right << 8200;
    QTest::newRow("8200 PR 109") << "8200" << right + "; pr 109" << 0;
}

void TstInterpret::criteria()
{
    QFETCH(QString, criterion);
    QFETCH(QString, store);
    QFETCH(int, result);
    // Plain criterion functions and lambdas that bind the 0/1 argument share one int() signature,
    // so every non-chain row is called the same way. The keys must match the criterion column of
    // criteria_data.
    const QMap<QString, std::function<int()>> fn = {
        { "4011", crit_4011 }, { "4012", crit_4012 }, { "4017", crit_4017 },
        { "4021", crit_4021 }, { "4023", crit_4023 }, { "4048", crit_4048 },
        { "4050", crit_4050 }, { "8200", crit_8200 },
        { "40106", [] { return crit_40106(1); } }, { "40106n", [] { return crit_40106(0); } },
        { "4068", [] { return crit_4068(1); } }, { "4068n", [] { return crit_4068(0); } },
        { "4164n", [] { return crit_t_anterior(0); } }, { "4564n", [] { return crit_t_lateral(0); } },
    };
    // Unlike interpret(), no baseline is loaded: each criterion sees only the fields its row sets,
    // with everything else at its reset value.
    anasys_store_reset();
    setStore(store);
    if (criterion.size() == 2) {
        uint16_t out[ANA_CHAIN_MAX];
        // The chain fills out with n entries, at most ANA_CHAIN_MAX. The checks below need at
        // least one entry, every entry before the last at 0, and the last holding the statement or
        // 0.
        const int n = ana_q_chain(criterion.toInt(), out);
        QVERIFY(n > 0);
        for (int i = 0; i + 1 < n; ++i)
            QCOMPARE(int(out[i]), 0);
        QCOMPARE(int(out[n - 1]), result);
    } else {
        QCOMPARE(fn.value(criterion)(), result);
    }
}

// With an arrhythmia present, D = |longest - average| is compared with L = 0.4 x average. D above
// L gives 1108 and D below L gives 1102. For example, 1121 - 800 = 321 > 320 gives 1108, and 1119
// - 800 = 319 gives 1102.
void TstInterpret::rrVariation_data()
{
    QTest::addColumn<int>("arrhythmia");
    QTest::addColumn<int>("longest");
    QTest::addColumn<int>("average");
    QTest::addColumn<int>("result");
    QTest::newRow("D above 0.4 x average") << 1 << 1121 << 800 << 1108;
    QTest::newRow("D equal") << 1 << 1120 << 800 << 0;
    QTest::newRow("D below") << 1 << 1119 << 800 << 1102;
    // D = |481 - 801| = 320 equals the truncated limit, so neither statement is made. Without
    // truncation, 320 would lie below 320.4 and give 1102.
    QTest::newRow("limit truncated") << 1 << 481 << 801 << 0;   // L = 320 (320.4 truncated)
    QTest::newRow("no arrhythmia") << 0 << 2000 << 800 << 0;
    // D is 0 in both of these rows, yet only the average of 1499 gives 1102, so an average of 1500
    // or more makes no statement.
    QTest::newRow("average 1500") << 1 << 1500 << 1500 << 0;
    QTest::newRow("average 1499") << 1 << 1499 << 1499 << 1102;
}

// The average is narrowed to uint16_t because that is the type the criterion takes; the values in
// the rows all fit.
void TstInterpret::rrVariation()
{
    QFETCH(int, arrhythmia);
    QFETCH(int, longest);
    QFETCH(int, average);
    QFETCH(int, result);
    QCOMPARE(int(crit_rr_variation(arrhythmia, longest, uint16_t(average))), result);
}

// Returns a new, unowned test object, so the caller that runs it must delete it.
QObject *newTestInterpret() { return new TstInterpret; }

#include "tst_interpret.moc"
