// Reading a page of the report list into records.
#include "ecgreportinfo.h"

#include <QtTest>
#include "veltrintest.h"

// Checks that init() restores the table defaults and that fromPage turns a flat list of texts, 37
// per row, into one record per whole row.
class TstEcgReportInfo : public QObject
{
    Q_OBJECT

private slots:
    void defaultsMatchTheTable();
    void pageFields_data();
    void pageFields();
    void pageShape();
};

void TstEcgReportInfo::defaultsMatchTheTable()
{
    // Non-default values are set first, so the checks below pass only if init() overwrites them
    // and not merely because a fresh record already holds the defaults.
    EcgReportInfo r;
    r.pid = QStringLiteral("x");
    r.gender = 'F';
    r.weight = 70.0;
    r.drug = QString();
    r.init();
    QVERIFY(r.pid.isEmpty());
    QCOMPARE(r.gender, 'U');
    QCOMPARE(r.ageUnit, 'U');
    QCOMPARE(r.race, 'U');
    QCOMPARE(r.age, -1);
    QCOMPARE(r.height, -1);
    QCOMPARE(r.weight, -1.0);
    QCOMPARE(r.examinationItem, 1);
    QCOMPARE(r.drug, QStringLiteral("0,255"));
    QCOMPARE(r.prevDiag, QStringLiteral("0,255"));
    QCOMPARE(r.checkStatus, 0);
}

// One page row of 37 texts with one column changed.
static QStringList row(int column, const QString &text)
{
    // Each text is its own column number, so any field that is not under test shows which column
    // it came from: examinationTime reads column 9 and holds "9".
    QStringList values;
    for (int c = 0; c < 37; ++c)
        values << QString::number(c);
    values[column] = text;
    return values;
}

void TstEcgReportInfo::pageFields_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("expected");
    // The expected values here: a char field takes the text's first character as its code, and an
    // empty or non-Latin-1 text gives 0 instead of the 'U' that init() would set.
    QTest::newRow("gender F") << 3 << "F" << "gender" << QVariant(int('F'));
    QTest::newRow("empty gender is 0, not U") << 3 << "" << "gender" << QVariant(0);
    QTest::newRow("gender beyond Latin-1") << 3 << "男" << "gender" << QVariant(0);
    QTest::newRow("race first character") << 27 << "Mx" << "race" << QVariant(int('M'));
    QTest::newRow("weight -1.0") << 20 << "-1.0" << "weight" << QVariant(-1.0);
    QTest::newRow("height text") << 19 << "170" << "height" << QVariant(170);
    QTest::newRow("age not a number") << 4 << "abc" << "age" << QVariant(0);
    QTest::newRow("status") << 32 << "3" << "checkStatus" << QVariant(3);
    QTest::newRow("no valid diagnosis") << 34 << "" << "diagnosticDoctor" << QVariant(QString());
    QTest::newRow("diagnosis time") << 35 << "2026-12-01 10:00:00" << "diagnosticTime"
                                    << QVariant(QStringLiteral("2026-12-01 10:00:00"));
    QTest::newRow("file path") << 31 << "/data/ecg" << "filePath" << QVariant(QStringLiteral("/data/ecg"));
}

void TstEcgReportInfo::pageFields()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, field);
    QFETCH(QVariant, expected);
    // A page of exactly 37 texts is one row, so exactly one record must come back.
    const QList<EcgReportInfo> page = EcgReportInfo::fromPage(37, row(column, text));
    QCOMPARE(page.size(), 1);
    const EcgReportInfo &r = page.first();
    // Fields are keyed by name so that each data row can say which one to compare, and char fields
    // are widened to int so they match the QVariant(int) expectations.
    const QHash<QString, QVariant> got{
        {"gender", int(r.gender)}, {"race", int(r.race)}, {"weight", r.weight}, {"height", r.height},
        {"age", r.age}, {"checkStatus", r.checkStatus}, {"diagnosticDoctor", r.diagnosticDoctor},
        {"diagnosticTime", r.diagnosticTime}, {"filePath", r.filePath}};
    QCOMPARE(got.value(field), expected);
    // rid (33) and diagnosticResult (36) are not read; the rest go in table order
    QCOMPARE(r.pid, column == 1 ? text : QStringLiteral("1"));
    QCOMPARE(r.examinationTime, QStringLiteral("9"));
    QCOMPARE(r.hospitalSection, QStringLiteral("10"));
    QCOMPARE(r.prevDiag, QStringLiteral("29"));
}

void TstEcgReportInfo::pageShape()
{
    // An empty list or a zero column count gives no records.
    QVERIFY(EcgReportInfo::fromPage(37, {}).isEmpty());
    QVERIFY(EcgReportInfo::fromPage(0, {}).isEmpty());
    // a select of other columns is no page
    QVERIFY(EcgReportInfo::fromPage(2, {QStringLiteral("1"), QStringLiteral("2")}).isEmpty());
    // Column 0 feeds id, so the two concatenated rows must come back in list order as ids 7 and 8.
    const QList<EcgReportInfo> two = EcgReportInfo::fromPage(37, row(0, QStringLiteral("7")) + row(0, QStringLiteral("8")));
    QCOMPARE(two.size(), 2);
    QCOMPARE(two.at(0).id, 7);
    QCOMPARE(two.at(1).id, 8);
    // a short last row is not read
    QCOMPARE(EcgReportInfo::fromPage(37, row(0, QStringLiteral("7")) + QStringList{QStringLiteral("9")}).size(), 1);
}

VELTRIN_TEST_GUILESS_MAIN(TstEcgReportInfo)
#include "tst_ecgreportinfo.moc"
