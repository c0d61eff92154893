// The registration text as its three users meet it: the registration page
// reads it into its form record and writes it from there, the report list
// writes it from a report row, the report worker reads it into the row it
// stores. One table of rows; each row must read the same through the page and
// the worker, and read back the same after either writer wrote it again.

#include "ecgfilelist.h"
#include "ecgfilethread.h"
#include "ecgreportinfo.h"
#include "registrationinfo.h"
#include "uxregistrationtext.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include "veltrintest.h"

namespace {

// Turns a one-byte code into its character through uchar, so a byte above 0x7F maps to
// U+0080..U+00FF instead of a negative value; a zero byte is shown as the two characters "\0", so
// a missing code stays visible in a failed comparison. For example, 'F' gives "F" and '\0' gives
// "\0".
QString code(char c)
{
    return c ? QString(QChar(ushort(uchar(c)))) : QStringLiteral("\\0");
}

// Every patient field of a record as "name=value", so that a failing
// comparison names the field.
template <class R>
QStringList fieldsOf(const R &r)
{
    return {"pid=" + r.pid,
            "name=" + r.name,
            "gender=" + code(r.gender),
            QStringLiteral("item=%1").arg(r.examinationItem),
            QStringLiteral("category=%1").arg(r.examinationCategory),
            "birthdate=" + r.birthdate,
            QStringLiteral("age=%1").arg(r.age),
            "ageUnit=" + code(r.ageUnit),
            QStringLiteral("height=%1").arg(r.height),
            QStringLiteral("weight=%1").arg(r.weight),
            "bp=" + r.bloodPressure,
            "hospitalNo=" + r.hospitalNo,
            "applicationNo=" + r.applicationNo,
            "examinationDept=" + r.examinationDept,
            "examinationRoom=" + r.examinationRoom,
            "source=" + r.patientSource,
            "applicationTime=" + r.applicationTime,
            "applicationDoctor=" + r.applicationDoctor,
            "applicationDept=" + r.applicationDept,
            "section=" + r.hospitalSection,
            "ward=" + r.ward,
            "bed=" + r.bedNo,
            "race=" + code(r.race),
            "drug=" + r.drug,
            "prevDiag=" + r.prevDiag,
            "purpose=" + r.examinationPurpose,
            "clinical=" + r.clinicalDiagnosis};
}

// The fields a text without any key gives.
QStringList absentFields()
{
    // The item defaults to 1, unknown numbers to -1 and the three codes to 'U'; both readers must
    // give exactly this list for a text with no keys.
    return {"pid=", "name=", "gender=U", "item=1", "category=0", "birthdate=", "age=-1", "ageUnit=U",
            "height=-1", "weight=-1", "bp=", "hospitalNo=", "applicationNo=", "examinationDept=",
            "examinationRoom=", "source=", "applicationTime=", "applicationDoctor=", "applicationDept=",
            "section=", "ward=", "bed=", "race=U", "drug=", "prevDiag=", "purpose=", "clinical="};
}

// Replaces each field whose "name=" prefix matches a change, and leaves the rest as they are. The
// prefix includes the '=', so "age=0" replaces "age=-1" but not "ageUnit=U". A change that names
// no field is dropped, so the list keeps its length. The list is taken by value, so the caller's
// list is not touched.
QStringList with(QStringList fields, const QStringList &changes)
{
    for (const QString &change : changes) {
        const QString name = change.section(QLatin1Char('='), 0, 0) + QLatin1Char('=');
        for (QString &field : fields) {
            if (field.startsWith(name))
                field = change;
        }
    }
    return fields;
}

// QJsonObject keeps its keys sorted, so the blocks appear in the text in name order; the row with
// a key in two blocks relies on this.
QString json(const QJsonObject &root)
{
    return QString::fromUtf8(QJsonDocument(root).toJson());
}

} // namespace

class TstRegistrationText : public QObject
{
    Q_OBJECT

private slots:
    void readsAlike_data();
    void readsAlike();
    void notJson();
    void writtenForms();
};

// Each row is a registration text and the fields every reader must give for it, in the order
// fieldsOf lists them.
void TstRegistrationText::readsAlike_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("fields");

    // The three blocks have 13, 9 and 5 keys, the same counts writtenForms expects from a writer.
    // Weight is given here as the text "58.5".
    const QJsonObject base{{"Pid", "ZY0099"}, {"Name", "陈  静"}, {"Gender", "F"}, {"ExaminationItem", 2},
                           {"ExaminationCategory", 1}, {"Birthdate", "1980-05-06"}, {"Age", 46},
                           {"AgeUnit", "Y"}, {"Height", 162}, {"Weight", "58.5"}, {"BloodPressure", "80/125"},
                           {"HospitalNo", "H-778"}, {"ApplicationNo", "11112222333344445555666677778888"}};
    const QJsonObject details{{"ExaminationDept", "心电图室"}, {"ExaminationRoom", "一号房"},
                              {"PatientSource", "住院"}, {"ApplicationTime", "2026-12-10 14:20:00"},
                              {"ApplicationDoctor", "李医生"}, {"ApplicationDept", "心内科"},
                              {"HospitalSection", "二病区"}, {"Ward", "心内科病房"}, {"BedNo", "7"}};
    const QJsonObject other{{"Race", "M"}, {"Drug", "5,255"}, {"PrevDiag", "13,46"},
                            {"ExaminationPurpose", "复查"}, {"ClinicalDiagnosis", "\"高血压\" 待查\n二级"}};
    const QStringList every{"pid=ZY0099", "name=陈  静", "gender=F", "item=2", "category=1",
                            "birthdate=1980-05-06", "age=46", "ageUnit=Y", "height=162", "weight=58.5",
                            "bp=80/125", "hospitalNo=H-778", "applicationNo=11112222333344445555666677778888",
                            "examinationDept=心电图室", "examinationRoom=一号房", "source=住院",
                            "applicationTime=2026-12-10 14:20:00", "applicationDoctor=李医生",
                            "applicationDept=心内科", "section=二病区", "ward=心内科病房", "bed=7", "race=M",
                            "drug=5,255", "prevDiag=13,46", "purpose=复查", "clinical=\"高血压\" 待查\n二级"};
    // This row gives every key a non-default value, including a clinical diagnosis with quotes and
    // a newline, so every field is checked through both writers.
    QTest::newRow("every key, Chinese texts")
        << json({{"BaseInfo", base}, {"DetailsInfo", details}, {"OtherInfo", other}}) << every;

    QTest::newRow("no key: the absent values") << QStringLiteral("{}") << absentFields();
    QTest::newRow("empty blocks") << json({{"BaseInfo", QJsonObject()}, {"DetailsInfo", QJsonObject()}})
                                  << absentFields();
    // A top-level array still reads successfully, since readsAlike requires true; it only gives no
    // keys.
    QTest::newRow("an array counts as no key") << QStringLiteral("[1, 2]") << absentFields();

    // Explicit -1 values, including weight as the text "-1", read exactly like absent keys.
    QTest::newRow("-1 for unknown age, height and weight")
        << json({{"BaseInfo", QJsonObject{{"Age", -1}, {"AgeUnit", "U"}, {"Height", -1}, {"Weight", "-1"}}}})
        << absentFields();
    // Zeros are kept as given rather than turned into -1: an empty weight text reads as 0, and
    // item 0 overrides the default of 1.
    QTest::newRow("zeros are given, not unknown")
        << json({{"BaseInfo", QJsonObject{{"Age", 0}, {"Height", 0}, {"Weight", ""}, {"ExaminationItem", 0}}}})
        << with(absentFields(), {"age=0", "height=0", "weight=0", "item=0"});
    QTest::newRow("numbers as texts, weight as a number")
        << json({{"BaseInfo", QJsonObject{{"Age", " 45 "}, {"Height", "170"}, {"Weight", 65.5},
                                          {"ExaminationItem", "3"}}}})
        << with(absentFields(), {"age=45", "height=170", "weight=65.5", "item=3"});
    // "五十" is not a number, so age becomes 0. A boolean height gives nothing, so height stays at
    // the absent -1. "heavy" becomes weight 0.
    QTest::newRow("text that is no number gives 0")
        << json({{"BaseInfo", QJsonObject{{"Age", "五十"}, {"Height", true}, {"Weight", "heavy"}}}})
        << with(absentFields(), {"age=0", "weight=0"});
    // Only the first character of a code counts. "女" lies above U+00FF and gives '\0', "Months"
    // gives 'M', and an empty race gives '\0' rather than the absent 'U'.
    QTest::newRow("codes: first letter, 0 above U+00FF or empty")
        << json({{"BaseInfo", QJsonObject{{"Gender", "女"}, {"AgeUnit", "Months"}}},
                 {"OtherInfo", QJsonObject{{"Race", ""}}}})
        << with(absentFields(), {"gender=\\0", "ageUnit=M", "race=\\0"});
    // Keys are found in any block, whatever the block is called.
    QTest::newRow("block names are not looked at")
        << json({{"Patient", QJsonObject{{"Pid", "A1"}, {"Ward", "三病房"}}}})
        << with(absentFields(), {"pid=A1", "ward=三病房"});
    // The blocks are read in name order, so DetailsInfo's BedNo overwrites BaseInfo's.
    QTest::newRow("a key in two blocks: the later block by name")
        << json({{"BaseInfo", QJsonObject{{"BedNo", "1"}}}, {"DetailsInfo", QJsonObject{{"BedNo", "2"}}}})
        << with(absentFields(), {"bed=2"});
}

void TstRegistrationText::readsAlike()
{
    QFETCH(QString, text);
    QFETCH(QStringList, fields);

    // Both readers must accept the text and give the same fields: the page reads into
    // RegistrationInfo, the worker into EcgReportInfo.
    RegistrationInfo page;
    QVERIFY(page.readPatientText(text));
    QCOMPARE(fieldsOf(page), fields);
    EcgReportInfo worker;
    QVERIFY(EcgFileThread::parseRegistrationInfo(text, worker));
    QCOMPARE(fieldsOf(worker), fields);

    // Written again by the list (from the worker's row) and by the page (from
    // its record), each text reads back the same through both readers.
    const QString written[] = {EcgFileList::getPatientInfoJson(worker),
                               UxRegistrationText::write(page, UxRegistrationText::WeightAsText)};
    // The list's text is written from the worker's record, and the page's text from its own record
    // with weight as text. Both readers must give the original fields back from each, so a writer
    // that drops or changes a field fails here.
    for (const QString &again : written) {
        RegistrationInfo pageBack;
        QVERIFY(pageBack.readPatientText(again));
        QCOMPARE(fieldsOf(pageBack), fields);
        EcgReportInfo workerBack;
        QVERIFY(EcgFileThread::parseRegistrationInfo(again, workerBack));
        QCOMPARE(fieldsOf(workerBack), fields);
    }
}

// A text that does not parse must make each reader return false and leave its record as it was,
// including fields outside the registration such as checkStatus.
void TstRegistrationText::notJson()
{
    RegistrationInfo page;
    page.pid = QStringLiteral("kept");
    QVERIFY(!page.readPatientText(QStringLiteral("{\"BaseInfo\": ")));
    QCOMPARE(page.pid, QStringLiteral("kept"));
    // A fresh record's age is 0, while an absent age reads as -1; an unchanged 0 therefore shows
    // that no field was reset.
    QCOMPARE(page.age, 0);
    EcgReportInfo worker;
    worker.pid = QStringLiteral("kept");
    worker.checkStatus = EcgReportInfo::Reviewed;
    QVERIFY(!EcgFileThread::parseRegistrationInfo(QStringLiteral("not JSON"), worker));
    QCOMPARE(worker.pid, QStringLiteral("kept"));
    QCOMPARE(worker.checkStatus, int(EcgReportInfo::Reviewed));
}

// The two written forms differ only in the weight: the page sends its
// editor's text (no weight as an empty text), the list the stored number.
void TstRegistrationText::writtenForms()
{
    EcgReportInfo r;
    r.pid = QStringLiteral("W1");
    // A zero gender byte is written as an empty text, as checked below.
    r.gender = '\0';
    r.age = 7;
    r.weight = 7.25;
    const auto blockOf = [](const QString &text, const char *name) {
        return QJsonDocument::fromJson(text.toUtf8()).object().value(QLatin1String(name)).toObject();
    };
    // The list form writes weight as a JSON number; the page form writes it as text.
    const QString list = UxRegistrationText::write(r, UxRegistrationText::WeightAsNumber);
    const QString page = UxRegistrationText::write(r, UxRegistrationText::WeightAsText);
    // The written text holds exactly the three blocks at its top level.
    QCOMPARE(QJsonDocument::fromJson(list.toUtf8()).object().keys(),
             QStringList({"BaseInfo", "DetailsInfo", "OtherInfo"}));
    QCOMPARE(blockOf(list, "BaseInfo").value("Weight"), QJsonValue(7.25));
    QCOMPARE(blockOf(page, "BaseInfo").value("Weight"), QJsonValue("7.25"));
    QCOMPARE(blockOf(page, "BaseInfo").value("Age"), QJsonValue(7));
    QCOMPARE(blockOf(page, "BaseInfo").value("Gender"), QJsonValue(""));
    // Every field is written, even when it is empty or unknown: 9 details keys, 5 other keys and
    // 13 base keys.
    QCOMPARE(blockOf(page, "DetailsInfo").keys().size(), 9);
    QCOMPARE(blockOf(page, "OtherInfo").keys().size(), 5);
    QCOMPARE(blockOf(page, "BaseInfo").keys().size(), 13);
    // In the page form a weight of 0 is written as an empty text and -1 as "-1". These read back
    // as 0 and -1, so the round trip in readsAlike holds.
    r.weight = 0.0;
    QCOMPARE(blockOf(UxRegistrationText::write(r, UxRegistrationText::WeightAsText), "BaseInfo").value("Weight"),
             QJsonValue(""));
    r.weight = -1.0;
    QCOMPARE(blockOf(UxRegistrationText::write(r, UxRegistrationText::WeightAsText), "BaseInfo").value("Weight"),
             QJsonValue("-1"));
}

VELTRIN_TEST_GUILESS_MAIN(TstRegistrationText)
#include "tst_registrationtext.moc"
