/*
 * Checks the saved extended-filter condition and the dialog that edits it. The static readConfig
 * and writeConfig are driven with config text that writeSection writes, covering absent members,
 * codes outside their ranges, swapped age bounds, numeric strings and a byte-exact write-back of
 * an earlier file. The dialog tests build an EcgFileQuery over the per-test directory and the
 * session lists set in init(). They press its buttons through click() and watch
 * sigUpdateQueryInfo, sigClose and the hint window's recorded boxes, whose answers are queued
 * beforehand. Each test starts from a new TempAppDir, so nothing one test saves is seen by the
 * next.
 */
#include "ecgfilequery.h"
#include "ecgpersonalconfig.h"
#include "ecgsession.h"
#include "tempappdir.h"
#include "testdata.h"
#include "uxclock.h"
#include "uxhintwindow.h"
#include "uxmessagebox.h"
#include "widgettest.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>
#include "veltrintest.h"

#include <memory>

// Registers the condition as a metatype so it can be a QTest data column and be read back with
// QFETCH in readConfig.
Q_DECLARE_METATYPE(EcgMgrQueryCondition)

// The saved filter's reader, range check and writer, and the extended filter
// dialog's form, save and reset.
class TstEcgFileQuery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void readConfig_data();
    void readConfig();
    void writeReadRoundTrip();
    void earlierFileWrittenBackIdentically();
    void emptySectionShowsNoChoiceAndSavesDefaults();
    void savedFilterFillsFormAndSaveKeepsIt();
    void reset_data();
    void reset();
    void saveFailureWarnsAndCloses();
    void ageEditsTakeZeroTo150();

private:
    void writeSection(const QByteArray &queryCondition);
    static EcgMgrQueryCondition stored();
    // Clicks a dialog button; true when the dialog closed itself.
    static bool click(EcgFileQuery *dialog, const char *button);

    // Created in init() and destroyed in cleanup(), so each test function and each data row reads
    // and writes the config file of its own fresh directory; writeSection and every dialog depend
    // on it being set.
    std::unique_ptr<TempAppDir> m_dir;
};

void TstEcgFileQuery::initTestCase()
{
    // Test mode is switched on once for the run; init() only clears the recorded boxes between
    // tests.
    UxHintWindow::instance()->setTestMode(true);
}

void TstEcgFileQuery::init()
{
    m_dir.reset(new TempAppDir);
    // Clearing here lets reset and saveFailureWarnsAndCloses expect exactly one recorded box.
    UxHintWindow::instance()->clearTestRecords();
    QMap<QString, QStringList> lists;
    // These lists fill the patient-source and department combos after their "请选择" entry at index
    // 0, which is why savedFilterFillsFormAndSaveKeepsIt finds "住院" at index 2.
    lists.insert(EcgSession::checkinPatientSourceKey(), { "门诊", "住院", "体检" });
    lists.insert(EcgSession::checkinApplicationDeptKey(), { "心内科", "呼吸科" });
    QVERIFY(EcgSession::instance()->updateSession(lists));
    // The two users supply the doctor combo's entries of the form "login display name";
    // emptySectionShowsNoChoiceAndSavesDefaults expects "li 李医生" as item 1.
    EcgSession::instance()->setUserInfo(QStringLiteral(
        R"({"UserInfo":[{"user":"zhang","name":"张医生","sign":""},{"user":"li","name":"李医生","sign":""}]})"));
}

void TstEcgFileQuery::cleanup()
{
    // Removes the temporary directory together with everything the test saved.
    m_dir.reset();
}

// Writes corvane.json with the section's "QueryCondition" member set to the
// given JSON value text (an empty text writes no section at all).
void TstEcgFileQuery::writeSection(const QByteArray &queryCondition)
{
    // The version member is always present, so even the "no section" case is valid JSON holding
    // only that key; the filter section follows it only for a non-empty value.
    QByteArray text = "{\"--Version\":\"1.0.1\"";
    if (!queryCondition.isEmpty())
        text += ",\"EcgMgrQueryCondition\":{\"QueryCondition\":" + queryCondition + "}";
    text += "}";
    QFile file(m_dir->filePath(QStringLiteral("config/corvane.json")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

EcgMgrQueryCondition TstEcgFileQuery::stored()
{
    // A default record is what a missing section leaves, because readConfig's result is ignored
    // here.
    EcgMgrQueryCondition c;
    EcgFileQuery::readConfig(c);
    return c;
}

bool TstEcgFileQuery::click(EcgFileQuery *dialog, const char *button)
{
    // QPointer turns null once the dialog is destroyed; after flushDeletes() has run, a null guard
    // means the button's handler deleted the dialog, as save does and reset does not.
    QPointer<EcgFileQuery> guard(dialog);
    part<QPushButton>(dialog, button)->click();
    flushDeletes();
    return guard.isNull();
}

void TstEcgFileQuery::readConfig_data()
{
    QTest::addColumn<QByteArray>("section");   // "QueryCondition" value; empty: no section
    QTest::addColumn<bool>("read");
    QTest::addColumn<EcgMgrQueryCondition>("expected");

    const EcgMgrQueryCondition defaults;
    // No section: readConfig returns false yet still leaves every member at its default.
    QTest::newRow("no section") << QByteArray() << false << defaults;

    // A section that holds some members: the others mean "no choice", not
    // the code 0 ("男", "岁", "常规心电", today), which would filter.
    EcgMgrQueryCondition partial;
    partial.Ward = QStringLiteral("3病区");
    partial.AgeStart = 20;
    partial.AgeEnd = 30;
    QTest::newRow("missing members are no choice")
        << QByteArray(R"({"Ward":"3病区","AgeStart":20,"AgeEnd":30})") << true << partial;
    // An empty object and a non-object value both count as read (true) but supply nothing, so the
    // result equals the defaults.
    QTest::newRow("empty object") << QByteArray("{}") << true << defaults;
    QTest::newRow("not an object") << QByteArray("5") << true << defaults;

    // Each code outside its range is replaced by a fixed valid code, not by the no-choice default:
    // Gender 7 becomes UnknownGender, AgeUnit 9 Years, CheckTime -1 Today, CheckStatus 17
    // StatusRegistered, ExaminationItem 0 Leads12 and ExaminationCategory -2 RestingEcg.
    EcgMgrQueryCondition mended;
    mended.Gender = EcgMgrQueryCondition::UnknownGender;
    mended.AgeUnit = EcgMgrQueryCondition::Years;
    mended.CheckTime = EcgMgrQueryCondition::Today;
    mended.CheckStatus = EcgMgrQueryCondition::StatusRegistered;
    mended.ExaminationItem = EcgMgrQueryCondition::Leads12;
    mended.ExaminationCategory = EcgMgrQueryCondition::RestingEcg;
    QTest::newRow("out of range")
        << QByteArray(R"({"Gender":7,"AgeUnit":9,"CheckTime":-1,"CheckStatus":17,"ExaminationItem":0,)"
                      R"("ExaminationCategory":-2})")
        << true << mended;

    // A lower bound above the upper is pulled down to it: 60 and 40 are read as 40 and 40.
    EcgMgrQueryCondition bounds;
    bounds.AgeStart = 40;
    bounds.AgeEnd = 40;
    QTest::newRow("lower bound above upper") << QByteArray(R"({"AgeStart":60,"AgeEnd":40})") << true << bounds;

    EcgMgrQueryCondition edges;
    edges.CheckTime = EcgMgrQueryCondition::NoCheckTime;
    edges.Gender = EcgMgrQueryCondition::NoGender;
    edges.ExaminationItem = EcgMgrQueryCondition::NoExaminationItem;
    edges.ExaminationCategory = EcgMgrQueryCondition::NoExaminationCategory;
    // The top of each range survives as read: CheckTime 4, Gender 3, ExaminationItem 4,
    // ExaminationCategory 8 and CheckStatus 16, while CheckStatus 17 in the row before is
    // replaced.
    edges.CheckStatus = 16;
    QTest::newRow("highest codes kept")
        << QByteArray(R"({"CheckTime":4,"Gender":3,"ExaminationItem":4,"ExaminationCategory":8,"CheckStatus":16})")
        << true << edges;

    EcgMgrQueryCondition strings;
    strings.Gender = EcgMgrQueryCondition::Female;
    strings.AgeEnd = 70;
    // Numbers given as JSON strings are parsed: "1" gives Female and "70" an upper age of 70.
    QTest::newRow("numeric strings") << QByteArray(R"({"Gender":"1","AgeEnd":"70"})") << true << strings;
}

void TstEcgFileQuery::readConfig()
{
    QFETCH(QByteArray, section);
    QFETCH(bool, read);
    QFETCH(EcgMgrQueryCondition, expected);
    writeSection(section);

    EcgMgrQueryCondition c;
    // With Gender preset to 0, a reader that filled only the members it found would leave 0 where
    // the "no section" and partial rows expect the no-choice default.
    c.Gender = 0;   // the reader must not keep what the record held
    QCOMPARE(EcgFileQuery::readConfig(c), read);
    // The member-by-member comparisons name the field that differs; the final == also covers the
    // text members.
    QCOMPARE(c.CheckTime, expected.CheckTime);
    QCOMPARE(c.Gender, expected.Gender);
    QCOMPARE(c.AgeStart, expected.AgeStart);
    QCOMPARE(c.AgeEnd, expected.AgeEnd);
    QCOMPARE(c.AgeUnit, expected.AgeUnit);
    QCOMPARE(c.ExaminationItem, expected.ExaminationItem);
    QCOMPARE(c.ExaminationCategory, expected.ExaminationCategory);
    QCOMPARE(c.CheckStatus, expected.CheckStatus);
    QVERIFY(c == expected);
}

void TstEcgFileQuery::writeReadRoundTrip()
{
    EcgMgrQueryCondition c;
    c.CheckTime = EcgMgrQueryCondition::OneWeek;
    // The texts carry a single quote, a double quote, a percent sign, a backslash and a newline,
    // all of which must survive the write and the read.
    c.Pid = QStringLiteral("P'1\"%");
    c.Name = QStringLiteral("王\\芳");
    c.Gender = EcgMgrQueryCondition::Female;
    c.AgeStart = 3;
    c.AgeEnd = 11;
    c.AgeUnit = EcgMgrQueryCondition::Months;
    c.ExaminationItem = EcgMgrQueryCondition::Leads18;
    c.ExaminationCategory = EcgMgrQueryCondition::RestingEcg;
    c.PatientSource = QStringLiteral("住院");
    c.ApplicationDept = QStringLiteral("心内科");
    c.Ward = QStringLiteral("5病区");
    c.DiagnosticDoctor = QStringLiteral("li 李医生");
    c.DiagnosticResult = QStringLiteral("窦性心律\n正常心电图");
    // CheckStatus is a set of flags; two of them ORed together must come back as the same value.
    c.CheckStatus = EcgMgrQueryCondition::StatusExamined | EcgMgrQueryCondition::StatusReviewed;
    QVERIFY(EcgFileQuery::writeConfig(c));
    QVERIFY(stored() == c);

    // Fifteen members, the integers as JSON numbers.
    const QJsonObject inner = QJsonDocument::fromJson(EcgPersonalConfig::getEcgMgrQueryCondition())
                                  .object().value(QStringLiteral("QueryCondition")).toObject();
    // Every member is written, the empty texts included: fifteen keys in the stored object.
    QCOMPARE(inner.size(), 15);
    for (const char *key : { "CheckTime", "Gender", "AgeStart", "AgeEnd", "AgeUnit", "ExaminationItem",
                             "ExaminationCategory", "CheckStatus" })
        QVERIFY2(inner.value(QLatin1String(key)).isDouble(), key);
    QCOMPARE(inner.value(QStringLiteral("Ward")).toString(), c.Ward);
}

// corvane.json as the earlier reader and writer of the filter kept it (the
// settings window's section beside it): read and saved in the same second,
// the file comes back byte for byte.
void TstEcgFileQuery::earlierFileWrittenBackIdentically()
{
    QFile fixture(testDataPath(QStringLiteral("settings/corvane-earlier.json")));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QByteArray earlier = fixture.readAll();
    QFile file(m_dir->filePath(QStringLiteral("config/corvane.json")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(earlier);
    file.close();
    // The test clock stays in force for the rest of this function, so the save below happens at
    // the fixed time.
    UxTestClock clock(QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0)));

    EcgMgrQueryCondition c;
    QVERIFY(EcgFileQuery::readConfig(c));
    EcgMgrQueryCondition expected;
    expected.CheckTime = EcgMgrQueryCondition::OneWeek;
    expected.Pid = QStringLiteral("P0042");
    expected.Name = QStringLiteral("张三");
    expected.Gender = EcgMgrQueryCondition::Female;
    expected.AgeStart = 40;
    expected.AgeEnd = 60;
    expected.AgeUnit = EcgMgrQueryCondition::Years;
    expected.ExaminationItem = EcgMgrQueryCondition::Leads15;
    expected.ExaminationCategory = EcgMgrQueryCondition::RestingEcg;
    expected.PatientSource = QStringLiteral("住院");
    expected.ApplicationDept = QStringLiteral("心内科");
    expected.Ward = QStringLiteral("3病区");
    expected.DiagnosticDoctor = QStringLiteral("zhang 张医生");
    expected.DiagnosticResult = QStringLiteral("房颤");
    expected.CheckStatus = EcgMgrQueryCondition::StatusExamined | EcgMgrQueryCondition::StatusDiagnosed;
    QVERIFY(c == expected);

    // The same QFile object, closed after writing the fixture, is opened again to read what
    // writeConfig left.
    QVERIFY(EcgFileQuery::writeConfig(c));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), earlier);
}

void TstEcgFileQuery::emptySectionShowsNoChoiceAndSavesDefaults()
{
    // No section was written, so the dialog starts from the no-choice record and every combo shows
    // its placeholder at index 0.
    auto *dialog = new EcgFileQuery;
    for (const char *name : { "pcbbox_gender", "pcbbox_age_unit", "pcbbox_examination_item",
                              "pcbbox_examination_category", "pcbbox_patient_source",
                              "pcbbox_application_dept", "pcbbox_diagnostic_doctor" }) {
        QComboBox *combo = part<QComboBox>(dialog, name);
        QVERIFY2(combo->currentIndex() == 0 && combo->currentText() == QStringLiteral("请选择"), name);
    }
    QVERIFY(part<QLineEdit>(dialog, "pledit_age_start")->text().isEmpty());
    QVERIFY(part<QLineEdit>(dialog, "pledit_age_end")->text().isEmpty());
    QVERIFY(part<QLineEdit>(dialog, "pledit_ward")->text().isEmpty());
    QCOMPARE(part<QComboBox>(dialog, "pcbbox_diagnostic_doctor")->itemText(1), QStringLiteral("li 李医生"));

    // Saving with nothing chosen still emits one update and one close, and what is stored reads
    // back as the default record.
    QSignalSpy updated(dialog, &EcgFileQuery::sigUpdateQueryInfo);
    QSignalSpy closed(dialog, &EcgFileQuery::sigClose);
    QVERIFY(click(dialog, "pbtn_save"));
    QCOMPARE(updated.count(), 1);
    QCOMPARE(closed.count(), 1);
    EcgMgrQueryCondition c;
    QVERIFY(EcgFileQuery::readConfig(c));
    QVERIFY(c == EcgMgrQueryCondition());
}

void TstEcgFileQuery::savedFilterFillsFormAndSaveKeepsIt()
{
    // "急诊科" has left the session's department list since it was saved;
    // category 3 is a type the dialog does not offer.
    writeSection(R"({"CheckTime":1,"Pid":"","Name":"","Gender":1,"AgeStart":40,"AgeEnd":60,"AgeUnit":0,)"
                 R"("ExaminationItem":2,"ExaminationCategory":3,"PatientSource":"住院","ApplicationDept":"急诊科",)"
                 R"("Ward":"3病区","DiagnosticDoctor":"zhang 张医生","DiagnosticResult":"房颤","CheckStatus":6})");
    const EcgMgrQueryCondition before = stored();
    auto *dialog = new EcgFileQuery;
    QCOMPARE(part<QComboBox>(dialog, "pcbbox_gender")->currentText(), QStringLiteral("女"));
    QCOMPARE(part<QLineEdit>(dialog, "pledit_age_start")->text(), QStringLiteral("40"));
    QCOMPARE(part<QLineEdit>(dialog, "pledit_age_end")->text(), QStringLiteral("60"));
    QCOMPARE(part<QComboBox>(dialog, "pcbbox_age_unit")->currentText(), QStringLiteral("岁"));
    QCOMPARE(part<QComboBox>(dialog, "pcbbox_examination_item")->currentText(), QStringLiteral("15导"));
    // Category 3 is not among the offered items, so no item is current (-1); the save must still
    // write 3 back.
    QCOMPARE(part<QComboBox>(dialog, "pcbbox_examination_category")->currentIndex(), -1);
    QCOMPARE(part<QComboBox>(dialog, "pcbbox_patient_source")->currentIndex(), 2);
    QComboBox *dept = part<QComboBox>(dialog, "pcbbox_application_dept");
    QCOMPARE(dept->itemText(0), QStringLiteral("请选择"));
    // A department no longer in the session list is still shown as the current text while the
    // placeholder stays item 0, and the save keeps it.
    QCOMPARE(dept->currentText(), QStringLiteral("急诊科"));
    QCOMPARE(part<QComboBox>(dialog, "pcbbox_diagnostic_doctor")->currentText(), QStringLiteral("zhang 张医生"));
    QCOMPARE(part<QLineEdit>(dialog, "pledit_ward")->text(), QStringLiteral("3病区"));
    QCOMPARE(part<QTextEdit>(dialog, "ptedit_diagnostic_result")->toPlainText(), QStringLiteral("房颤"));

    QVERIFY(click(dialog, "pbtn_save"));
    QVERIFY(stored() == before);
}

void TstEcgFileQuery::reset_data()
{
    QTest::addColumn<int>("answer");
    // Both answers of the reset question: Cancel must leave the form as loaded, Ok must clear it.
    QTest::newRow("cancelled") << int(UxMessageBox::Cancel);
    QTest::newRow("confirmed") << int(UxMessageBox::Ok);
}

void TstEcgFileQuery::reset()
{
    QFETCH(int, answer);
    writeSection(R"({"CheckTime":2,"Pid":"P1","Name":"N1","Gender":0,"AgeStart":1,"AgeEnd":9,"AgeUnit":2,)"
                 R"("ExaminationItem":3,"ExaminationCategory":0,"PatientSource":"门诊","ApplicationDept":"呼吸科",)"
                 R"("Ward":"W","DiagnosticDoctor":"li 李医生","DiagnosticResult":"R","CheckStatus":9})");
    const EcgMgrQueryCondition before = stored();
    auto *dialog = new EcgFileQuery;
    // The question box takes the dialog's window title, checked below.
    dialog->setWindowTitle(QStringLiteral("更多筛选"));
    // The answer is queued before the click because the box is answered while the click is
    // handled.
    UxHintWindow::instance()->queueTestAnswer(answer);
    // Reset never closes the dialog, whichever answer was given.
    QVERIFY(!click(dialog, "pbtn_reset"));

    const QList<UxHintRecord> &boxes = UxHintWindow::instance()->testRecords();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().text, QStringLiteral("\n您确定重置筛选条件？\n"));
    QCOMPARE(boxes.first().title, QStringLiteral("更多筛选"));
    QCOMPARE(boxes.first().iconType, int(UxMessageBox::Question));
    QCOMPARE(boxes.first().buttons, int(UxMessageBox::Ok | UxMessageBox::Cancel));
    // The reset touches the form only.
    QVERIFY(stored() == before);

    const bool confirmed = answer == UxMessageBox::Ok;
    // Gender back at the placeholder and an empty ward show that the form was cleared, which must
    // happen only after Ok.
    QCOMPARE(part<QComboBox>(dialog, "pcbbox_gender")->currentIndex() == 0, confirmed);
    QCOMPARE(part<QLineEdit>(dialog, "pledit_ward")->text().isEmpty(), confirmed);

    QVERIFY(click(dialog, "pbtn_save"));
    // After a cancelled reset the save writes back exactly what was read; after a confirmed one,
    // every member the dialog edits saves as the default.
    EcgMgrQueryCondition expected = before;
    if (confirmed) {
        // The page's own members stay as they were read.
        expected = EcgMgrQueryCondition();
        expected.CheckTime = before.CheckTime;
        expected.Pid = before.Pid;
        expected.Name = before.Name;
        expected.CheckStatus = before.CheckStatus;
    }
    QVERIFY(stored() == expected);
}

void TstEcgFileQuery::saveFailureWarnsAndCloses()
{
    // A directory where the file belongs: neither readable nor replaceable.
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("config/corvane.json"))));
    auto *dialog = new EcgFileQuery;
    dialog->setWindowTitle(QStringLiteral("更多筛选"));
    QSignalSpy updated(dialog, &EcgFileQuery::sigUpdateQueryInfo);
    QSignalSpy closed(dialog, &EcgFileQuery::sigClose);
    QVERIFY(click(dialog, "pbtn_save"));
    QCOMPARE(updated.count(), 0);
    QCOMPARE(closed.count(), 1);
    const QList<UxHintRecord> &boxes = UxHintWindow::instance()->testRecords();
    QCOMPARE(boxes.size(), 1);
    // A single warning with only an Ok button is recorded, with this exact text.
    QCOMPARE(boxes.first().text, QStringLiteral("保存筛选条件失败！"));
    QCOMPARE(boxes.first().iconType, int(UxMessageBox::Warning));
    QCOMPARE(boxes.first().buttons, int(UxMessageBox::Ok));
}

void TstEcgFileQuery::ageEditsTakeZeroTo150()
{
    // The dialog is owned here, since no button closes it in this test.
    std::unique_ptr<EcgFileQuery> dialog(new EcgFileQuery);
    QLineEdit *edit = part<QLineEdit>(dialog.get(), "pledit_age_end");
    // The age edits accept 0 to 150: after "15" the final "1" would make 151 and is refused.
    QTest::keyClicks(edit, QStringLiteral("151"));
    QCOMPARE(edit->text(), QStringLiteral("15"));
    edit->clear();
    // The letter is refused and the digits after it are kept, giving 150, the top of the range.
    QTest::keyClicks(edit, QStringLiteral("a150"));
    QCOMPARE(edit->text(), QStringLiteral("150"));
}

VELTRIN_TEST_MAIN(TstEcgFileQuery)
#include "tst_ecgfilequery.moc"
