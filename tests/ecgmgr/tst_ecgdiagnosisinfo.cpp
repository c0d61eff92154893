// The diagnosis record: what a reset keeps and how a row is read.
#include "ecgdiagnosisinfo.h"

#include <QtTest>
#include "veltrintest.h"

// Checks which fields init clears and which it keeps, and how fromRow maps a row of strings onto
// the fields.
class TstEcgDiagnosisInfo : public QObject
{
    Q_OBJECT

private slots:
    void initKeepsDisplaySettings();
    void fromRow();
};

// After init, the measurements, result texts, startMs and verify are back to zero or empty. The
// lead, speed, gains, layout and template settings keep the values set before the call.
void TstEcgDiagnosisInfo::initKeepsDisplaySettings()
{
    EcgDiagnosisInfo d;
    d.hr = 70; d.rv5 = 1.2; d.diagnosticResult = QStringLiteral("x"); d.loginUser = QStringLiteral("u");
    d.startMs = 500; d.verify = 1;
    d.lead = 2; d.speed = 25; d.limbGain = 10; d.chestGain = 5; d.autoGainFlag = 1;
    d.layout = QStringLiteral("6x2"); d.templateSpeed = 50; d.templateGain = 20;
    d.templateIndex = QStringLiteral("i"); d.templatePos = QStringLiteral("p");
    d.init();
    QCOMPARE(d.hr, 0); QCOMPARE(d.rv5, 0.0); QVERIFY(d.diagnosticResult.isEmpty()); QVERIFY(d.loginUser.isEmpty());
    QCOMPARE(d.startMs, 0); QCOMPARE(d.verify, 0);
    QCOMPARE(d.lead, 2); QCOMPARE(d.speed, 25.0); QCOMPARE(d.limbGain, 10.0); QCOMPARE(d.chestGain, 5.0);
    QCOMPARE(d.autoGainFlag, 1); QCOMPARE(d.layout, QStringLiteral("6x2")); QCOMPARE(d.templateSpeed, 50.0);
    QCOMPARE(d.templateGain, 20.0); QCOMPARE(d.templateIndex, QStringLiteral("i"));
    QCOMPARE(d.templatePos, QStringLiteral("p"));
}

// The row has 28 entries in the column order of selectRecordEcgDiagnosis, with entry c holding c +
// 1. So hr reads 1 from entry 0, tAxis reads 10 from entry 9, and loginUser reads "17" from entry
// 16.
void TstEcgDiagnosisInfo::fromRow()
{
    QStringList row;
    for (int c = 0; c < 28; ++c)
        row << QString::number(c + 1);
    row[10] = QStringLiteral("1.235");
    row[13] = QStringLiteral("窦性心律");
    // A number that does not parse becomes 0, and the row is still accepted.
    row[17] = QStringLiteral("abc"); // startMs that does not read
    EcgDiagnosisInfo d;
    d.verify = 1;
    QVERIFY(d.fromRow(row));
    QCOMPARE(d.hr, 1); QCOMPARE(d.tAxis, 10); QCOMPARE(d.rv5, 1.235); QCOMPARE(d.sv1, 12.0);
    QCOMPARE(d.minnesotaCode, QStringLiteral("13")); QCOMPARE(d.diagnosticResult, QStringLiteral("窦性心律"));
    QCOMPARE(d.loginUser, QStringLiteral("17")); QCOMPARE(d.startMs, 0); QCOMPARE(d.lead, 19);
    QCOMPARE(d.speed, 20.0); QCOMPARE(d.chestGain, 22.0); QCOMPARE(d.autoGainFlag, 23);
    QCOMPARE(d.layout, QStringLiteral("24")); QCOMPARE(d.templateGain, 26.0);
    QCOMPARE(d.templatePos, QStringLiteral("28"));
    QCOMPARE(d.verify, 1); // not read

    EcgDiagnosisInfo untouched;
    untouched.hr = 5;
    // A row of 27 entries is rejected before any field is written, so hr keeps its 5.
    QVERIFY(!untouched.fromRow(row.mid(0, 27)));
    QCOMPARE(untouched.hr, 5);
}

VELTRIN_TEST_GUILESS_MAIN(TstEcgDiagnosisInfo)
#include "tst_ecgdiagnosisinfo.moc"
