// The report text: a full record written and read back with its fixed
// decimals, readers that default every missing or mistyped value, invalid
// JSON refused with the record untouched, the re-analysis merge and the
// report list's shorter form.
#include <QtTest>
#include "veltrintest.h"

#include "diagnoseinfo.h"

#include <QJsonDocument>
#include <QJsonObject>

// Lets diagnoseInfo_t be a QTest data column and a QFETCH value.
Q_DECLARE_METATYPE(diagnoseInfo_t)

namespace {

// A record with every member set to something other than its default, so
// that a reader that skips a member shows.
diagnoseInfo_t filledRecord()
{
    // Quotes, a newline, Chinese text, a negative axis and fractional reals exercise escaping,
    // signs and decimals.
    diagnoseInfo_t d;
    d.Pid = QStringLiteral("P-0042");
    d.Name = QStringLiteral("王小明 \"Ming\"");
    d.Gender = 'F';
    d.Age = 72;
    d.AgeUnit = 'Y';
    d.Race = 'H';
    d.Height = 168;
    d.Weight = 65.5;
    d.Ward = QStringLiteral("心内科");
    d.BedNo = QStringLiteral("12-3");
    d.HR = 75;
    d.P = 98;
    d.RR = 800;
    d.PR = 160;
    d.QRS = 92;
    d.QT = 380;
    d.QTc = 425;
    d.PAxis = 45;
    d.QRSAxis = -30;
    d.TAxis = 60;
    d.RV5 = 1.2;
    d.SV1 = 0.75;
    d.MinnesotaCode = QStringLiteral("1-2-1;4-1");
    d.DiagnosticResult = QStringLiteral("窦性心律\n电轴左偏");
    d.DiagnosticDoctor = QStringLiteral("陈医生");
    d.DiagnosticTime = QStringLiteral("2026-12-13 08:30:05");
    d.Sign = QStringLiteral("chen.png");
    d.StartMs = 2500;
    d.Lead = 12;
    d.Speed = 25;
    d.LimbGain = 10;
    d.ChestGain = 5;
    d.AutoGainFlag = 1;
    d.Layout = QStringLiteral("3x4+1");
    d.TemplateSpeed = 100;
    d.TemplateGain = 40;
    d.TemplateIndex = QStringLiteral("1,0,2");
    d.TemplatePos = QStringLiteral("120,220,340,560");
    return d;
}

QJsonObject rootOf(const QString &text)
{
    // Text that is not a JSON object gives an empty QJsonObject, so the checks that follow fail
    // rather than crash.
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// The fifteen results a re-analysis replaces, cleared.
diagnoseInfo_t withoutResults(diagnoseInfo_t d)
{
    // Ten integer results, two reals and three texts make the fifteen.
    d.HR = d.P = d.RR = d.PR = d.QRS = d.QT = d.QTc = d.PAxis = d.QRSAxis = d.TAxis = 0;
    d.RV5 = d.SV1 = 0.0;
    d.MinnesotaCode.clear();
    d.DiagnosticResult.clear();
    d.DiagnosticTime.clear();
    return d;
}

} // namespace

class TstDiagnoseInfo : public QObject
{
    Q_OBJECT

private slots:
    void writeThenRead_data();
    void writeThenRead();
    void writtenForms();
    void read_data();
    void read();
    void invalidTextIsRefused_data();
    void invalidTextIsRefused();
    void mergeReanalysis_data();
    void mergeReanalysis();
    void reportListText();
    void missingAsNotGiven_data();
    void missingAsNotGiven();
    void recordPatientFields();
    void applyReportText();
};

void TstDiagnoseInfo::writeThenRead_data()
{
    QTest::addColumn<diagnoseInfo_t>("written");
    QTest::addColumn<diagnoseInfo_t>("readBack");

    const diagnoseInfo_t filled = filledRecord();
    QTest::newRow("every member") << filled << filled;
    QTest::newRow("defaults") << diagnoseInfo_t() << diagnoseInfo_t();

    // Reals come back at their written precision, rounded half away from 0.
    diagnoseInfo_t fine = filled;
    fine.Weight = 65.456;
    fine.Speed = 12.345678;
    fine.LimbGain = 2.499;
    fine.ChestGain = -0.004;
    fine.TemplateGain = 1e7;
    fine.RV5 = 1.23456;
    fine.SV1 = -0.0005;
    // Weight and Speed keep 2 decimals, RV5 and SV1 keep 3: 65.456 gives 65.46, 1.23456 gives
    // 1.235, -0.0005 gives -0.001 away from zero, and 1e7 comes back unchanged.
    diagnoseInfo_t rounded = fine;
    rounded.Weight = 65.46;
    rounded.Speed = 12.35;
    rounded.LimbGain = 2.50;
    // -0.004 rounds to zero; -0.0 == 0.0, so its sign is not what the check tests.
    rounded.ChestGain = -0.0;
    rounded.RV5 = 1.235;
    rounded.SV1 = -0.001;
    QTest::newRow("reals at fixed decimals") << fine << rounded;

    diagnoseInfo_t extremes = filled;
    // The int32 extremes and the char codes 0 and 0xE9, one above ASCII, must survive the text
    // unchanged.
    extremes.Age = std::numeric_limits<qint32>::max();
    extremes.StartMs = std::numeric_limits<qint32>::min();
    extremes.Gender = 0;
    extremes.AgeUnit = char(0xE9);
    QTest::newRow("int32 limits and codes 0 and 0xE9") << extremes << extremes;
}

void TstDiagnoseInfo::writeThenRead()
{
    QFETCH(diagnoseInfo_t, written);
    QFETCH(diagnoseInfo_t, readBack);

    // Reading into a filled record with Race 'X' shows any member the reader leaves untouched: in
    // the defaults row every member must be reset.
    diagnoseInfo_t back = filledRecord();
    back.Race = 'X';
    QVERIFY(DiagnoseInfo::getDiagnoseInfoJson(back, DiagnoseInfo::diagnoseInfoToJson(written)));
    // Single members are compared first so a failure shows the values before the whole-record
    // check.
    QCOMPARE(back.Gender, readBack.Gender);
    QCOMPARE(back.Weight, readBack.Weight);
    QCOMPARE(back.RV5, readBack.RV5);
    QCOMPARE(back.SV1, readBack.SV1);
    QVERIFY(back == readBack);
}

void TstDiagnoseInfo::writtenForms()
{
    // The write stamps CreateTime in whole seconds, so a one-second margin on each side brackets
    // it.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const QString text = DiagnoseInfo::diagnoseInfoToJson(filledRecord());
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    // Indented, three members; "Verify" inside the diagnosis block.
    QVERIFY(text.contains(QLatin1String("\n    \"")));
    const QJsonObject root = rootOf(text);
    // QJsonObject keeps its keys sorted, so this compares the set of top-level members.
    QCOMPARE(root.keys(), QStringList({"CreateTime", "DiagnosisInfo", "PatientInfo"}));
    const QDateTime created = QDateTime::fromString(root.value("CreateTime").toString(), "yyyy-MM-dd HH:mm:ss");
    QVERIFY2(created >= before && created <= after, qPrintable(root.value("CreateTime").toString()));

    const QJsonObject patient = root.value("PatientInfo").toObject();
    const QJsonObject diagnosis = root.value("DiagnosisInfo").toObject();
    // 10 patient members and 29 diagnosis members, Verify among them.
    QCOMPARE(patient.size(), 10);
    QCOMPARE(diagnosis.size(), 29);
    QCOMPARE(diagnosis.value("Verify"), QJsonValue(1));
    // Reals are written as fixed-decimal texts, 2 decimals for Weight, Speed and TemplateGain and
    // 3 for RV5 and SV1, while integers stay JSON numbers.
    QCOMPARE(patient.value("Weight"), QJsonValue("65.50"));
    QCOMPARE(diagnosis.value("RV5"), QJsonValue("1.200"));
    QCOMPARE(diagnosis.value("SV1"), QJsonValue("0.750"));
    QCOMPARE(diagnosis.value("Speed"), QJsonValue("25.00"));
    QCOMPARE(diagnosis.value("TemplateGain"), QJsonValue("40.00"));
    QCOMPARE(diagnosis.value("HR"), QJsonValue(75));
    QCOMPARE(diagnosis.value("QRSAxis"), QJsonValue(-30));
    // Char codes are written as one-character texts.
    QCOMPARE(patient.value("Gender"), QJsonValue("F"));
    QCOMPARE(patient.value("Race"), QJsonValue("H"));

    // Code 0 is the one-character text U+0000.
    diagnoseInfo_t none;
    const QJsonValue gender = rootOf(DiagnoseInfo::diagnoseInfoToJson(none)).value("PatientInfo").toObject().value("Gender");
    QCOMPARE(gender, QJsonValue(QString(QChar(0))));
}

void TstDiagnoseInfo::read_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<diagnoseInfo_t>("expected");

    const diagnoseInfo_t empty;
    // The reader resets every member it does not find, so {} turns the filled start record into
    // defaults.
    QTest::newRow("{} gives defaults") << QStringLiteral("{}") << empty;
    // A top-level array and blocks that are not objects read as if absent, and a top-level Pid is
    // ignored.
    QTest::newRow("top level array") << QStringLiteral("[1, 2]") << empty;
    QTest::newRow("blocks of the wrong kind")
        << QStringLiteral(R"({"PatientInfo": [], "DiagnosisInfo": "x", "Pid": "top"})") << empty;

    diagnoseInfo_t age;
    age.Age = 72;
    QTest::newRow("age as number") << QStringLiteral(R"({"PatientInfo": {"Age": 72}})") << age;
    QTest::newRow("age as text") << QStringLiteral(R"({"PatientInfo": {"Age": "72"}})") << age;
    // 72.9 is cut to 72, not rounded; the text " 72.0 " is trimmed and read the same way.
    QTest::newRow("age with fraction") << QStringLiteral(R"({"PatientInfo": {"Age": 72.9}})") << age;
    QTest::newRow("age as real text") << QStringLiteral(R"({"PatientInfo": {"Age": " 72.0 "}})") << age;
    // Text that is not wholly numeric, a bool and 5e10, beyond int32, all give 0.
    QTest::newRow("age not numeric") << QStringLiteral(R"({"PatientInfo": {"Age": "72 years"}})") << empty;
    QTest::newRow("age as bool") << QStringLiteral(R"({"PatientInfo": {"Age": true}})") << empty;
    QTest::newRow("age out of range") << QStringLiteral(R"({"PatientInfo": {"Age": 5e10}})") << empty;

    diagnoseInfo_t reals;
    reals.RV5 = 1.25;
    reals.Weight = 60;
    QTest::newRow("reals as number and text")
        << QStringLiteral(R"({"PatientInfo": {"Weight": 60}, "DiagnosisInfo": {"RV5": "1.25"}})") << reals;
    // Non-finite or non-numeric reals give 0.
    QTest::newRow("real not finite")
        << QStringLiteral(R"({"DiagnosisInfo": {"RV5": "nan", "SV1": "inf", "Speed": "x"}})") << empty;

    diagnoseInfo_t female;
    female.Gender = 'F';
    QTest::newRow("gender word") << QStringLiteral(R"({"PatientInfo": {"Gender": "Female"}})") << female;
    // A character above U+00FF, U+0000 and empty text all give gender 0.
    QTest::newRow("gender above U+00FF") << QStringLiteral(R"({"PatientInfo": {"Gender": "女"}})") << empty;
    QTest::newRow("gender U+0000") << QStringLiteral(R"({"PatientInfo": {"Gender": "\u0000"}})") << empty;
    QTest::newRow("gender empty") << QStringLiteral(R"({"PatientInfo": {"Gender": ""}})") << empty;

    diagnoseInfo_t texts;
    texts.Pid = QStringLiteral("123");
    texts.Layout = QStringLiteral("0.5");
    // Numbers are turned into text, 123 into "123" and 0.5 into "0.5", and a null Sign gives empty
    // text.
    QTest::newRow("numbers for texts")
        << QStringLiteral(R"({"PatientInfo": {"Pid": 123}, "DiagnosisInfo": {"Layout": 0.5, "Sign": null}})")
        << texts;

    // Keys are looked up in their own block only.
    QTest::newRow("key in the other block")
        << QStringLiteral(R"({"PatientInfo": {"HR": 80}, "DiagnosisInfo": {"Pid": "x"}})") << empty;
}

void TstDiagnoseInfo::read()
{
    QFETCH(QString, text);
    QFETCH(diagnoseInfo_t, expected);

    // Starting from the filled record, so expected defaults prove every member is reset, not only
    // those the text names.
    diagnoseInfo_t info = filledRecord();
    QVERIFY(DiagnoseInfo::getDiagnoseInfoJson(info, text));
    QCOMPARE(info.Age, expected.Age);
    QCOMPARE(info.Gender, expected.Gender);
    QCOMPARE(info.Pid, expected.Pid);
    QVERIFY(info == expected);
}

void TstDiagnoseInfo::invalidTextIsRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    // Cutting the last three characters leaves the object unclosed.
    QTest::newRow("cut short") << DiagnoseInfo::diagnoseInfoToJson(filledRecord()).chopped(3);
    QTest::newRow("missing value") << QStringLiteral(R"({"PatientInfo": })");
    QTest::newRow("plain words") << QStringLiteral("诊断");
}

void TstDiagnoseInfo::invalidTextIsRefused()
{
    QFETCH(QString, text);
    const diagnoseInfo_t original = filledRecord();

    diagnoseInfo_t read = original;
    QVERIFY(!DiagnoseInfo::getDiagnoseInfoJson(read, text));
    // The reader must fail before touching any member.
    QVERIFY(read == original);

    diagnoseInfo_t merged = original;
    QVERIFY(!DiagnoseInfo::updateDiagnoseInfoJson(merged, text));
    // The re-analysis merge must refuse the same text with the record just as untouched.
    QVERIFY(merged == original);
}

void TstDiagnoseInfo::mergeReanalysis_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<diagnoseInfo_t>("expected");

    // A merge clears the fifteen results before taking those in ReanalysisInfo; the rest of the
    // record stays.
    const diagnoseInfo_t cleared = withoutResults(filledRecord());
    diagnoseInfo_t hrOnly = cleared;
    hrOnly.HR = 80;
    // Only HR is given, so every other result ends cleared.
    QTest::newRow("only HR") << QStringLiteral(R"({"ReanalysisInfo": {"HR": 80}})") << hrOnly;
    // Without a ReanalysisInfo block the results are still cleared, and the top-level HR is
    // ignored.
    QTest::newRow("no ReanalysisInfo") << QStringLiteral(R"({"HR": 80})") << cleared;

    diagnoseInfo_t all = cleared;
    all.HR = 61;
    all.P = 101;
    all.RR = 983;
    all.PR = 170;
    all.QRS = 88;
    all.QT = 402;
    all.QTc = 405;
    all.PAxis = 50;
    all.QRSAxis = 12;
    all.TAxis = 33;
    all.RV5 = 2.105;
    all.SV1 = 0.9;
    all.MinnesotaCode = QStringLiteral("9-2");
    all.DiagnosticResult = QStringLiteral("窦性心动过缓");
    all.DiagnosticTime = QStringLiteral("2026-12-14 09:00:00");
    // Patient, display and doctor keys in the re-analysis are not taken.
    QTest::newRow("every result")
        << QStringLiteral(R"({"ReanalysisInfo": {"HR": 61, "P": "101", "RR": 983, "PR": 170, "QRS": 88,
                          "QT": 402, "QTc": 405, "PAxis": 50, "QRSAxis": 12, "TAxis": 33, "RV5": "2.105",
                          "SV1": 0.9, "MinnesotaCode": "9-2", "DiagnosticResult": "窦性心动过缓",
                          "DiagnosticTime": "2026-12-14 09:00:00", "Pid": "other", "Speed": 50,
                          "DiagnosticDoctor": "x", "StartMs": 7}})")
        << all;
}

void TstDiagnoseInfo::mergeReanalysis()
{
    QFETCH(QString, text);
    QFETCH(diagnoseInfo_t, expected);

    diagnoseInfo_t info = filledRecord();
    QVERIFY(DiagnoseInfo::updateDiagnoseInfoJson(info, text));
    QCOMPARE(info.HR, expected.HR);
    QCOMPARE(info.Pid, expected.Pid);
    QCOMPARE(info.DiagnosticDoctor, expected.DiagnosticDoctor);
    QVERIFY(info == expected);
}

void TstDiagnoseInfo::reportListText()
{
    const diagnoseInfo_t filled = filledRecord();
    // The report list's shorter text of the same record.
    const QString text = DiagnoseInfo::reportListJson(filled);
    const QJsonObject root = rootOf(text);
    QCOMPARE(root.keys(), QStringList({"DiagnosisInfo", "PatientInfo"}));
    QVERIFY(!root.value("PatientInfo").toObject().contains("Race"));
    QVERIFY(!root.value("DiagnosisInfo").toObject().contains("Verify"));
    // The list's weight is a number, where the review's writer gives a text.
    QVERIFY(root.value("PatientInfo").toObject().value("Weight").isDouble());

    // Apart from those keys it is the report text itself.
    diagnoseInfo_t back;
    QVERIFY(DiagnoseInfo::getDiagnoseInfoJson(back, text));
    diagnoseInfo_t expected = filled;
    // Race is left out of the list text, so reading it back gives the default 0.
    expected.Race = 0;
    QVERIFY(back == expected);
}

// The reader the report database uses: a missing patient key gives the
// database's "not given" value; a key that is there but holds no number
// still gives 0, and the diagnosis block keeps 0 for a missing key.
void TstDiagnoseInfo::missingAsNotGiven_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<diagnoseInfo_t>("expected");

    diagnoseInfo_t notGiven;
    // The database's not-given values: 'U' for the three codes, -1 for age, height and weight.
    notGiven.Gender = notGiven.AgeUnit = notGiven.Race = 'U';
    notGiven.Age = notGiven.Height = -1;
    notGiven.Weight = -1.0;
    QTest::newRow("{}") << QStringLiteral("{}") << notGiven;
    QTest::newRow("blocks of the wrong kind") << QStringLiteral(R"({"PatientInfo": [1]})") << notGiven;

    diagnoseInfo_t given = notGiven;
    // Age "n/a" and an empty Gender are present but unusable, so they give 0; Weight is read from
    // its text, Dept fills Ward, HR comes from the diagnosis block, and the missing Height,
    // AgeUnit and Race stay not given.
    given.Age = 0;
    given.Gender = 0;
    given.Weight = 61.25;
    given.Ward = QStringLiteral("内科");
    given.HR = 75;
    QTest::newRow("present keys are read as usual")
        << QStringLiteral(R"({"PatientInfo": {"Age": "n/a", "Gender": "", "Weight": "61.25", "Dept": "内科"},
                              "DiagnosisInfo": {"HR": 75}})")
        << given;
}

void TstDiagnoseInfo::missingAsNotGiven()
{
    QFETCH(QString, text);
    QFETCH(diagnoseInfo_t, expected);

    diagnoseInfo_t info = filledRecord();
    // MissingAsNotGiven selects the database reader's defaults for missing patient keys.
    QVERIFY(DiagnoseInfo::getDiagnoseInfoJson(info, text, DiagnoseInfo::MissingAsNotGiven));
    QCOMPARE(info.Age, expected.Age);
    QCOMPARE(info.Gender, expected.Gender);
    QCOMPARE(info.Weight, expected.Weight);
    QVERIFY(info == expected);
}

// One mapping between the report's patient block and the record file's
// patient fields: the ward is the record's department, the record keeps
// whole kilograms, and its birthday is never touched.
void TstDiagnoseInfo::recordPatientFields()
{
    const diagnoseInfo_t filled = filledRecord();
    uxecgst::patientInfo_t patient;
    // A birthday set beforehand, to show toRecordPatient leaves it alone.
    patient.birthday = QByteArrayLiteral("19540301000000");
    DiagnoseInfo::toRecordPatient(filled, patient);
    QCOMPARE(QString::fromUtf8(patient.id), filled.Pid);
    QCOMPARE(QString::fromUtf8(patient.name), filled.Name);
    QCOMPARE(QString::fromUtf8(patient.department), filled.Ward);
    QCOMPARE(QString::fromUtf8(patient.bedNumber), filled.BedNo);
    QCOMPARE(patient.gender, filled.Gender);
    QCOMPARE(patient.age, filled.Age);
    QCOMPARE(patient.ageUnit, filled.AgeUnit);
    QCOMPARE(patient.race, filled.Race);
    QCOMPARE(patient.height, filled.Height);
    // 65.5 rounds up to 66 whole kilograms.
    QCOMPARE(patient.weight, 66); // 65.5 kg
    QCOMPARE(patient.birthday, QByteArrayLiteral("19540301000000"));

    diagnoseInfo_t notGiven;
    notGiven.Weight = -1.0;
    DiagnoseInfo::toRecordPatient(notGiven, patient);
    // The not-given weight -1.0 becomes -1 in the record.
    QCOMPARE(patient.weight, -1);

    diagnoseInfo_t back;
    DiagnoseInfo::fromRecordPatient(patient, back);
    // Read back from the record, the patient fields equal notGiven again, weight -1.0 included.
    QVERIFY(back == notGiven);
    DiagnoseInfo::toRecordPatient(filled, patient);
    DiagnoseInfo::fromRecordPatient(patient, back);
    diagnoseInfo_t expected;
    expected.Pid = filled.Pid;
    expected.Name = filled.Name;
    expected.Ward = filled.Ward;
    expected.BedNo = filled.BedNo;
    expected.Gender = filled.Gender;
    expected.Age = filled.Age;
    expected.AgeUnit = filled.AgeUnit;
    expected.Race = filled.Race;
    expected.Height = filled.Height;
    // Only the patient fields come back, and the weight as 66.0: the half kilogram is lost.
    expected.Weight = 66.0;
    QVERIFY(back == expected);
}

// The export's and the print's step: the signing always starts empty, a
// report text replaces the report, and each way it can fail is told apart.
void TstDiagnoseInfo::applyReportText()
{
    diagnoseInfo_t info;
    info.DiagnosticDoctor = QStringLiteral("Dr A");
    info.DiagnosticTime = QStringLiteral("2024-01-02 03:04:05");
    info.Sign = QStringLiteral("/sign.png");
    info.Name = QStringLiteral("Kept");
    // No file and empty text give NoReport; doctor, time and Sign are cleared all the same, while
    // Name is kept.
    QCOMPARE(DiagnoseInfo::applyReportText(nullptr, QString(), &info), DiagnoseInfo::NoReport);
    QVERIFY(info.DiagnosticDoctor.isEmpty() && info.DiagnosticTime.isEmpty() && info.Sign.isEmpty());
    QCOMPARE(info.Name, QStringLiteral("Kept"));

    info.Sign = QStringLiteral("/sign.png");
    // Invalid JSON gives NotJson; the signing is cleared and Name is kept.
    QCOMPARE(DiagnoseInfo::applyReportText(nullptr, QStringLiteral("{\"PatientInfo\":"), &info),
             DiagnoseInfo::NotJson);
    QVERIFY(info.Sign.isEmpty());
    QCOMPARE(info.Name, QStringLiteral("Kept"));

    const QString text = QStringLiteral(R"({"PatientInfo":{"Name":"Read"},"DiagnosisInfo":{"Sign":"/s.png"}})");
    // With no file, valid text is still read into the record, and NoRecord is returned.
    QCOMPARE(DiagnoseInfo::applyReportText(nullptr, text, &info), DiagnoseInfo::NoRecord);
    QCOMPARE(info.Name, QStringLiteral("Read"));
    QCOMPARE(info.Sign, QStringLiteral("/s.png"));

    UxEcgFile unopened;     // keeps no record: every field is refused
    QCOMPARE(DiagnoseInfo::applyReportText(&unopened, text, &info), DiagnoseInfo::Refused);
}

VELTRIN_TEST_GUILESS_MAIN(TstDiagnoseInfo)
#include "tst_diagnoseinfo.moc"
