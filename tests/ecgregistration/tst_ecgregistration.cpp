/*
 * Drives one registration page through its named child widgets and checks what it sends, what it
 * shows and what it refuses. init gives every test function a fixed clock at kNow, a temporary
 * application directory, fresh pick lists in EcgSession and then a new page, and cleanup takes
 * them down again in reverse. registerPage presses the register button and catches the text sent
 * with sigRegisterInfo. The tests read that text one JSON section at a time, or read it back as a
 * stored row through EcgFileThread::parseRegistrationInfo. The hint window runs in test mode, so
 * boxTexts reads back what the page said to the user.
 */
#include "ecgfilelist.h"
#include "ecgfilethread.h"
#include "ecgregistration.h"
#include "ecgreportinfo.h"
#include "ecgsession.h"
#include "tempappdir.h"
#include "uxclock.h"
#include "uxeditwidget.h"
#include "uxhintwindow.h"
#include "uxinputguard.h"
#include "uxmainwidget.h"
#include "uxmessagebox.h"
#include "widgettest.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>
#include "veltrintest.h"

#include <memory>

namespace {

// The fixed "now" of every page in these tests.
const QDateTime kNow(QDate(2026, 12, 13), QTime(9, 30, 15));

// The pick lists that setLists writes into the session before each page is built; an untouched
// form sends the first entry of each, and a chosen combo index picks the entry at that position,
// as with index 1 of the departments or index 2 of the sources.
const QStringList kDepts = { "心电图室", "功能检查科" };
const QStringList kRooms = { "一号房" };
const QStringList kSources = { "门诊", "住院", "体检" };
const QStringList kDoctors = { "王医生", "李医生" };
const QStringList kApplyDepts = { "心内科" };

// The row a registration text gives once the report worker has read it, as
// texts, so that a failing comparison names the field.
QStringList storedRow(const QString &registerInfo)
{
    // Parses through the same function the report worker uses, so a comparison of rows checks what
    // would really be stored rather than the raw JSON layout.
    EcgReportInfo r;
    if (!EcgFileThread::parseRegistrationInfo(registerInfo, r))
        return { QStringLiteral("not JSON") };
    // Gender, age unit and race are char codes turned into ints, so 'F' reads as gender=70 and 'M'
    // as ageUnit=77 or race=77, the numbers in the expected rows below.
    return { "pid=" + r.pid, "name=" + r.name, QStringLiteral("gender=%1").arg(int(r.gender)),
             QStringLiteral("item=%1").arg(r.examinationItem), QStringLiteral("category=%1").arg(r.examinationCategory),
             "birthdate=" + r.birthdate, QStringLiteral("age=%1").arg(r.age),
             QStringLiteral("ageUnit=%1").arg(int(r.ageUnit)), QStringLiteral("height=%1").arg(r.height),
             QStringLiteral("weight=%1").arg(r.weight), "bp=" + r.bloodPressure, "hospitalNo=" + r.hospitalNo,
             "applicationNo=" + r.applicationNo, "dept=" + r.examinationDept, "room=" + r.examinationRoom,
             "source=" + r.patientSource, "applicationTime=" + r.applicationTime,
             "doctor=" + r.applicationDoctor, "applyDept=" + r.applicationDept, "section=" + r.hospitalSection,
             "ward=" + r.ward, "bed=" + r.bedNo, QStringLiteral("race=%1").arg(int(r.race)), "drug=" + r.drug,
             "prevDiag=" + r.prevDiag, "purpose=" + r.examinationPurpose, "clinical=" + r.clinicalDiagnosis };
}

// The patient text the report list hands to an edit, built from a row.
QString patientText(const EcgReportInfo &r)
{
    // The same builder the report list uses, so the edit tests start from text in exactly the
    // shape the page receives in use.
    return EcgFileList::getPatientInfoJson(r);
}

// Returns one top-level member of the JSON as an object; text that does not parse, or a member
// that is absent, gives an empty object whose values read back as empty strings and zeros.
QJsonObject section(const QString &registerInfo, const char *name)
{
    return QJsonDocument::fromJson(registerInfo.toUtf8()).object().value(QLatin1String(name)).toObject();
}

// Texts of the messages the hint window recorded, in order; init clears the records, so only the
// current test's messages appear.
QStringList boxTexts()
{
    QStringList texts;
    for (const UxHintRecord &r : UxHintWindow::instance()->testRecords())
        texts.append(r.text);
    return texts;
}

// The combo's item texts in list order, used to compare a pick list against the session's list.
QStringList itemsOf(QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

} // namespace

// The registration page: what a new registration sends, what an edit sends
// back, the input rules, the age rules and the pick lists in the session.
class TstEcgRegistration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void untouchedNewForm();
    void newRegistrationEveryField_data();
    void newRegistrationEveryField();
    void emptyPidRefused();
    void editRoundTrip_data();
    void editRoundTrip();
    void editModeLocks_data();
    void editModeLocks();
    void notJsonLeavesNewPage();
    void loadsStoredValues_data();
    void loadsStoredValues();
    void sentAge_data();
    void sentAge();
    void shownAge_data();
    void shownAge();
    void resetClearsBirthdateBox();
    void examinationItems_data();
    void examinationItems();
    void inputRules_data();
    void inputRules();
    void refusedPasteIsSaid_data();
    void refusedPasteIsSaid();
    void pickListEditStoredInSession();
    void codedItemsShowNames_data();
    void codedItemsShowNames();
    void tabsAndWidths();

private:
    // Presses the register button; the text sent (empty when nothing was).
    QString registerPage(EcgRegistration *page, int *backIndex = nullptr);
    // Writes the five check-in pick lists into the session; departments are passed in, the other
    // four always come from the constants above.
    void setLists(const QStringList &depts);

    // The temporary application directory, in which a fresh EcgSession reads back the stored lists
    // in pickListEditStoredInSession.
    std::unique_ptr<TempAppDir> m_dir;
    // Test clock that the page reads as "now"; shownAge moves it before building its own page.
    std::unique_ptr<UxTestClock> m_clock;
    // A QPointer turns null if the page is deleted elsewhere, so deleting its data in cleanup
    // never deletes a page twice.
    QPointer<EcgRegistration> m_page;
};

void TstEcgRegistration::initTestCase()
{
    // Set once for the whole run so that messages are recorded for boxTexts rather than shown.
    UxHintWindow::instance()->setTestMode(true);
}

void TstEcgRegistration::init()
{
    // The clock is in place before the page is built, which is why a new form's default pid is
    // kNow written as year, month, day, hour, minute and second digits.
    m_clock.reset(new UxTestClock(kNow));
    m_dir.reset(new TempAppDir);
    UxHintWindow::instance()->clearTestRecords();
    // The lists are stored before the page is built, so its combos start filled with them.
    setLists(kDepts);
    m_page = new EcgRegistration;
}

void TstEcgRegistration::cleanup()
{
    // The page goes first, then any top-level window it opened, such as the list editor;
    // flushDeletes runs the deferred deletions before the directory and clock that the widgets may
    // still use are dropped.
    delete m_page.data();
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    flushDeletes();
    m_dir.reset();
    m_clock.reset();
}

void TstEcgRegistration::setLists(const QStringList &depts)
{
    QMap<QString, QStringList> lists;
    lists.insert(EcgSession::checkinExaminationDeptKey(), depts);
    lists.insert(EcgSession::checkinExaminationRoomKey(), kRooms);
    lists.insert(EcgSession::checkinPatientSourceKey(), kSources);
    lists.insert(EcgSession::checkinApplicationDoctorKey(), kDoctors);
    lists.insert(EcgSession::checkinApplicationDeptKey(), kApplyDepts);
    QVERIFY(EcgSession::instance()->updateSession(lists));
}

// The spy is made before the click so that the emission, which comes during the click, is caught;
// an empty result means the page refused to register.
QString TstEcgRegistration::registerPage(EcgRegistration *page, int *backIndex)
{
    QSignalSpy spy(page, &EcgRegistration::sigRegisterInfo);
    part<QPushButton>(page, "pbtn_register")->click();
    if (spy.isEmpty())
        return QString();
    if (backIndex)
        *backIndex = spy.first().at(1).toInt();
    return spy.first().at(0).toString();
}

// Every default of a new form: an empty name, U for unknown gender, age unit and race, age 0,
// height 0 as a number but weight as an empty string, and a blood pressure of "/" joined from two
// empty halves.
void TstEcgRegistration::untouchedNewForm()
{
    const QString sent = registerPage(m_page);
    const QJsonObject root = QJsonDocument::fromJson(sent.toUtf8()).object();
    QCOMPARE(root.keys(), QStringList({ "BaseInfo", "DetailsInfo", "OtherInfo" }));

    const QJsonObject base = section(sent, "BaseInfo");
    QCOMPARE(base.value("Pid").toString(), QStringLiteral("20261213093015"));
    QCOMPARE(base.value("Name").toString(), QString());
    QCOMPARE(base.value("Gender").toString(), QStringLiteral("U"));
    QVERIFY(base.value("ExaminationItem").isDouble());
    QCOMPARE(base.value("ExaminationItem").toInt(), 1);
    QCOMPARE(base.value("ExaminationCategory").toInt(), 0);
    QCOMPARE(base.value("Birthdate").toString(), QString());
    QVERIFY(base.value("Age").isDouble());
    QCOMPARE(base.value("Age").toInt(), 0);
    QCOMPARE(base.value("AgeUnit").toString(), QStringLiteral("U"));
    QCOMPARE(base.value("Height").toInt(), 0);
    QVERIFY(base.value("Weight").isString());
    QCOMPARE(base.value("Weight").toString(), QString());
    QCOMPARE(base.value("BloodPressure").toString(), QStringLiteral("/"));
    QCOMPARE(base.value("HospitalNo").toString(), QString());
    // The application number is 32 lowercase hex digits, made fresh for each new form.
    QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(base.value("ApplicationNo").toString()).hasMatch());

    const QJsonObject details = section(sent, "DetailsInfo");
    QCOMPARE(details.value("ExaminationDept").toString(), kDepts.first());
    QCOMPARE(details.value("ExaminationRoom").toString(), kRooms.first());
    QCOMPARE(details.value("PatientSource").toString(), kSources.first());
    QCOMPARE(details.value("ApplicationDoctor").toString(), kDoctors.first());
    QCOMPARE(details.value("ApplicationDept").toString(), kApplyDepts.first());
    // Application time defaults to kNow when its box is left unchecked.
    QCOMPARE(details.value("ApplicationTime").toString(), QStringLiteral("2026-12-13 09:30:15"));

    const QJsonObject other = section(sent, "OtherInfo");
    QCOMPARE(other.value("Race").toString(), QStringLiteral("U"));
    // Drug and previous diagnosis are sent as "first,second" codes; a new form sends 0 for the
    // first box and 255 for the second.
    QCOMPARE(other.value("Drug").toString(), QStringLiteral("0,255"));
    QCOMPARE(other.value("PrevDiag").toString(), QStringLiteral("0,255"));
    QCOMPARE(boxTexts(), QStringList{ "患者信息登记完成！" });
    // A success is information, not a warning.
    QCOMPARE(UxHintWindow::instance()->testRecords().first().iconType, int(UxMessageBox::Information));
    QCOMPARE(UxHintWindow::instance()->testRecords().first().title, QStringLiteral("登记"));
}

void TstEcgRegistration::newRegistrationEveryField_data()
{
    // The choice of what follows registration, passed in as a combo index and expected back
    // unchanged as the signal's second argument.
    QTest::addColumn<int>("backIndex");
    QTest::newRow("stay on registration") << 0;
    QTest::newRow("report page") << 1;
    QTest::newRow("acquisition") << 2;
}

void TstEcgRegistration::newRegistrationEveryField()
{
    QFETCH(int, backIndex);
    EcgRegistration *page = m_page;
    part<QLineEdit>(page, "pledit_pid")->setText(QStringLiteral("P0042"));
    // The blanks around the name are trimmed before sending, so the row reads name=张三.
    part<QLineEdit>(page, "pledit_name")->setText(QStringLiteral("  张三  "));
    part<QComboBox>(page, "pcbbox_gender")->setCurrentIndex(1);
    part<QComboBox>(page, "pcbbox_examination_item")->setCurrentIndex(2); // 18 leads
    part<QLineEdit>(page, "pledit_age")->setText(QStringLiteral("7"));
    part<QComboBox>(page, "pcbbox_age_unit")->setCurrentIndex(1);
    part<QLineEdit>(page, "pledit_height")->setText(QStringLiteral("68"));
    part<QLineEdit>(page, "pledit_weight")->setText(QStringLiteral("7.25"));
    part<QLineEdit>(page, "pledit_bp_low")->setText(QStringLiteral("60"));
    part<QLineEdit>(page, "pledit_bp_high")->setText(QStringLiteral("95"));
    part<QLineEdit>(page, "pledit_hospital_no")->setText(QStringLiteral("ZY-2026-17"));
    part<QComboBox>(page, "pcbbox_examination_dept")->setCurrentIndex(1);
    part<QComboBox>(page, "pcbbox_patient_source")->setCurrentIndex(2);
    part<QComboBox>(page, "pcbbox_application_doctor")->setCurrentIndex(1);
    // The checkbox must be ticked first, or the chosen application time is not used and kNow is
    // sent instead.
    part<QCheckBox>(page, "pchbox_application_time")->click();
    part<QDateTimeEdit>(page, "pdedit_application_time")->setDateTime(QDateTime(QDate(2026, 12, 12), QTime(16, 5, 0)));
    part<QLineEdit>(page, "pledit_hospital_section")->setText(QStringLiteral("三病区"));
    part<QLineEdit>(page, "pledit_ward")->setText(QStringLiteral("儿科"));
    part<QLineEdit>(page, "pledit_bedno")->setText(QStringLiteral("12"));
    part<QComboBox>(page, "pcbbox_race")->setCurrentIndex(2);
    part<QComboBox>(page, "pcbbox_drug1")->setCurrentIndex(3);
    part<QComboBox>(page, "pcbbox_drug2")->setCurrentIndex(14);
    part<QComboBox>(page, "pcbbox_prev_diag1")->setCurrentIndex(10);
    part<QComboBox>(page, "pcbbox_prev_diag2")->setCurrentIndex(16);
    part<QTextEdit>(page, "ptedit_examination_purpose")->setPlainText(QStringLiteral("术前检查"));
    part<QTextEdit>(page, "ptedit_clinical_diagnosis")->setPlainText(QStringLiteral("\"发热\" 待查"));
    part<QComboBox>(page, "pcbbox_operate")->setCurrentIndex(backIndex);
    // Read before registering, because registering makes a new number for the next form.
    const QString applicationNo = part<QLineEdit>(page, "pledit_appication_no")->text();

    int sentBack = -1;
    const QString sent = registerPage(page, &sentBack);
    QCOMPARE(sentBack, backIndex);
    // Worked through: gender index 1 sends 'F' (70), age unit index 1 sends 'M' (77), race index 2
    // sends 'M' (77), drug boxes 3 and 14 send "3,14", and diagnosis boxes 10 and 16 send
    // "46,255"; the two pressures join low first as "60/95".
    QCOMPARE(storedRow(sent),
             QStringList({ "pid=P0042", "name=张三", "gender=70", "item=3", "category=0", "birthdate=", "age=7",
                           "ageUnit=77", "height=68", "weight=7.25", "bp=60/95", "hospitalNo=ZY-2026-17",
                           "applicationNo=" + applicationNo, "dept=功能检查科", "room=一号房", "source=体检",
                           "applicationTime=2026-12-12 16:05:00", "doctor=李医生", "applyDept=心内科",
                           "section=三病区", "ward=儿科", "bed=12", "race=77", "drug=3,14", "prevDiag=46,255",
                           "purpose=术前检查", "clinical=\"发热\" 待查" }));
    // Height goes out as a JSON number and weight as a string, so 7.25 keeps its decimals in the
    // text.
    QVERIFY(section(sent, "BaseInfo").value("Height").isDouble());
    QVERIFY(section(sent, "BaseInfo").value("Weight").isString());

    // Ready for the next patient: a fresh form, the choice of what follows kept.
    QCOMPARE(part<QLineEdit>(page, "pledit_name")->text(), QString());
    QCOMPARE(part<QLineEdit>(page, "pledit_pid")->text(), QStringLiteral("20261213093015"));
    QVERIFY(part<QLineEdit>(page, "pledit_appication_no")->text() != applicationNo);
    QCOMPARE(part<QComboBox>(page, "pcbbox_operate")->currentIndex(), backIndex);
}

// A blank pid stops registration: nothing is emitted, only the empty-pid message is said, and the
// typed name stays so the user can fill in the pid and try again.
void TstEcgRegistration::emptyPidRefused()
{
    part<QLineEdit>(m_page, "pledit_pid")->clear();
    part<QLineEdit>(m_page, "pledit_name")->setText(QStringLiteral("李四"));
    QCOMPARE(registerPage(m_page), QString());
    QCOMPARE(boxTexts(), QStringList{ "病人号不能为空！" });
    QCOMPARE(part<QLineEdit>(m_page, "pledit_name")->text(), QStringLiteral("李四"));
}

void TstEcgRegistration::editRoundTrip_data()
{
    // Each row is the text of one stored patient, built with the same builder the report list
    // uses.
    QTest::addColumn<QString>("patient");
    // The report status handed to setPatientInfo; editModeLocks shows which status locks which
    // fields.
    QTest::addColumn<int>("status");

    // A quick ECG: what the acquisition stores for an unregistered patient.
    EcgReportInfo quick;
    quick.pid = QStringLiteral("20261213081522");
    quick.examinationItem = 1;
    quick.applicationNo = QStringLiteral("0f6d1c2e9a8b4c3d8e7f6a5b4c3d2e1f");
    quick.applicationTime = QStringLiteral("2026-12-13 08:15:22");
    QTest::newRow("quick ECG, age and sizes unknown") << patientText(quick) << 1;

    EcgReportInfo sixLead = quick;
    sixLead.pid = QStringLiteral("20261213081900");
    sixLead.name = QStringLiteral("赵六");
    sixLead.examinationItem = 0;
    sixLead.age = 58;
    sixLead.ageUnit = 'Y';
    sixLead.gender = 'M';
    // Item 0 is the six-lead examination; editRoundTrip turns six leads off after loading, and the
    // stored item must survive that.
    QTest::newRow("6-lead examination") << patientText(sixLead) << 1;
    QTest::newRow("6-lead, registered only") << patientText(sixLead) << 0;

    EcgReportInfo infant;
    infant.pid = QStringLiteral("NB20261201");
    infant.name = QStringLiteral("王小宝");
    infant.gender = 'F';
    infant.age = 3;
    infant.ageUnit = 'M';
    infant.height = 58;
    // A weight with one decimal must come back as 5.4, not rounded to a whole kilogram.
    infant.weight = 5.4;
    infant.bloodPressure = QStringLiteral("/");
    infant.applicationNo = QStringLiteral("aa11bb22cc33dd44ee55ff6677889900");
    infant.applicationTime = QStringLiteral("2026-12-01 10:00:00");
    infant.examinationDept = kDepts.at(1);
    infant.examinationRoom = kRooms.first();
    infant.patientSource = kSources.at(1);
    infant.applicationDoctor = kDoctors.first();
    infant.applicationDept = kApplyDepts.first();
    QTest::newRow("infant of 5.4 kg") << patientText(infant) << 0;

    EcgReportInfo ordinary;
    ordinary.pid = QStringLiteral("ZY0099");
    ordinary.name = QStringLiteral("陈  静");
    ordinary.gender = 'F';
    ordinary.examinationItem = 2;
    ordinary.birthdate = QStringLiteral("1980-05-06");
    ordinary.age = 46; // as the page computes it for 2026-12-13
    ordinary.ageUnit = 'Y';
    ordinary.height = 162;
    ordinary.weight = 58.5;
    ordinary.bloodPressure = QStringLiteral("80/125");
    ordinary.hospitalNo = QStringLiteral("H-778");
    ordinary.applicationNo = QStringLiteral("11111111222233334444555555555555");
    ordinary.applicationTime = QStringLiteral("2026-12-10 14:20:00");
    // A department missing from the pick list must still come back unchanged rather than be
    // replaced by a listed one.
    ordinary.examinationDept = QStringLiteral("已撤销的科室"); // no longer in the pick list
    ordinary.examinationRoom = kRooms.first();
    ordinary.patientSource = kSources.at(2);
    ordinary.applicationDoctor = kDoctors.at(1);
    ordinary.applicationDept = kApplyDepts.first();
    ordinary.hospitalSection = QStringLiteral("二病区");
    ordinary.ward = QStringLiteral("心内科");
    ordinary.bedNo = QStringLiteral("7");
    ordinary.race = 'M';
    ordinary.drug = QStringLiteral("5,255");
    ordinary.prevDiag = QStringLiteral("13,46");
    ordinary.examinationPurpose = QStringLiteral("复查");
    ordinary.clinicalDiagnosis = QStringLiteral("高血压");
    QTest::newRow("ordinary patient with birth date") << patientText(ordinary) << 2;

    EcgReportInfo vector = ordinary;
    vector.examinationCategory = 1;
    vector.birthdate.clear();
    // A vector examination with no birth date, so the age is taken as stored rather than worked
    // out from a date.
    QTest::newRow("vector examination") << patientText(vector) << 1;
}

void TstEcgRegistration::editRoundTrip()
{
    QFETCH(QString, patient);
    QFETCH(int, status);

    // In the order the main window uses the page.
    QVERIFY(m_page->setPatientInfo(patient, status));
    // Six leads are switched off after loading, which is the step that could drop a stored
    // six-lead item.
    m_page->setLead6Enabled(false);
    int backIndex = -1;
    const QString sent = registerPage(m_page, &backIndex);
    // Both sides go through storedRow, so key order and number-or-string differences do not
    // matter, only the values that would be stored.
    QCOMPARE(storedRow(sent), storedRow(patient));
    // An edit always goes back to the report page, whatever status the patient had.
    QCOMPARE(backIndex, int(EcgRegistration::BackToReportPage));
    QCOMPARE(boxTexts(), QStringList{ "患者信息修改完成！" });
}

void TstEcgRegistration::editModeLocks_data()
{
    // Status 0 leaves everything open, 1 and 2 lock the item and category only, and 3 locks the
    // two form pages and the register button as well.
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("itemEnabled");
    QTest::addColumn<bool>("formEnabled");
    QTest::newRow("registered") << 0 << true << true;
    QTest::newRow("examined") << 1 << false << true;
    QTest::newRow("diagnosed") << 2 << false << true;
    QTest::newRow("reviewed") << 3 << false << false;
}

void TstEcgRegistration::editModeLocks()
{
    QFETCH(int, status);
    QFETCH(bool, itemEnabled);
    QFETCH(bool, formEnabled);

    // A text with nothing but a pid is enough to switch the page into edit mode.
    QVERIFY(m_page->setPatientInfo(QStringLiteral("{\"BaseInfo\":{\"Pid\":\"A1\"}}"), status));
    // In every status the pid is read-only, the button shows the edit label, the follow-on choice
    // is fixed at index 1 and reset is disabled.
    QVERIFY(part<QLineEdit>(m_page, "pledit_pid")->isReadOnly());
    QCOMPARE(part<QLineEdit>(m_page, "pledit_pid")->text(), QStringLiteral("A1"));
    QCOMPARE(part<QComboBox>(m_page, "pcbbox_examination_item")->isEnabled(), itemEnabled);
    QCOMPARE(part<QComboBox>(m_page, "pcbbox_examination_category")->isEnabled(), itemEnabled);
    QCOMPARE(part<QWidget>(m_page, "page_basic_info")->isEnabled(), formEnabled);
    QCOMPARE(part<QWidget>(m_page, "page_other_info")->isEnabled(), formEnabled);
    QCOMPARE(part<QPushButton>(m_page, "pbtn_register")->isEnabled(), formEnabled);
    QCOMPARE(part<QPushButton>(m_page, "pbtn_register")->text(), QStringLiteral("修改"));
    QVERIFY(!part<QComboBox>(m_page, "pcbbox_operate")->isEnabled());
    QCOMPARE(part<QComboBox>(m_page, "pcbbox_operate")->currentIndex(), 1);
    QVERIFY(!part<QPushButton>(m_page, "pbtn_reset")->isEnabled());
}

void TstEcgRegistration::notJsonLeavesNewPage()
{
    part<QLineEdit>(m_page, "pledit_name")->setText(QStringLiteral("孙七"));
    // A truncated text is refused with false and leaves the page in new-registration mode with the
    // user's typing untouched.
    QVERIFY(!m_page->setPatientInfo(QStringLiteral("{\"BaseInfo\": "), 0));
    QCOMPARE(part<QLineEdit>(m_page, "pledit_name")->text(), QStringLiteral("孙七"));
    QVERIFY(!part<QLineEdit>(m_page, "pledit_pid")->isReadOnly());
    QCOMPARE(part<QPushButton>(m_page, "pbtn_register")->text(), QStringLiteral("登记"));
    QVERIFY(part<QPushButton>(m_page, "pbtn_reset")->isEnabled());
}

void TstEcgRegistration::loadsStoredValues_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("shown");

    // Weight is read whether it is stored as a number or as a string; -1, the unknown value, shows
    // an empty editor.
    QTest::newRow("weight 10 kg shows") << "\"Weight\": 10" << "pledit_weight" << "10";
    QTest::newRow("weight 10.5 kg") << "\"Weight\": \"10.5\"" << "pledit_weight" << "10.5";
    QTest::newRow("weight unknown") << "\"Weight\": -1" << "pledit_weight" << "";
    // Blood pressure is split on "/": the first part fills the low editor and the second the high
    // one, a third part is ignored, and text without "/" leaves the low editor empty.
    QTest::newRow("three-part blood pressure, low") << "\"BloodPressure\": \"70/110/5\"" << "pledit_bp_low" << "70";
    QTest::newRow("three-part blood pressure, high") << "\"BloodPressure\": \"70/110/5\"" << "pledit_bp_high" << "110";
    QTest::newRow("blood pressure without /") << "\"BloodPressure\": \"120\"" << "pledit_bp_low" << "";
    // An age of 0 means unknown and shows nothing rather than "0".
    QTest::newRow("age 0 leaves the editor empty") << "\"Age\": 0" << "pledit_age" << "";
    // Longer than the 14 characters a user may type into the name, yet loaded whole: the length
    // limit governs typing and pasting, not stored data.
    QTest::newRow("long imported name is not cut") << "\"Name\": \"Maria Concepcion Ortega\"" << "pledit_name"
                                                   << "Maria Concepcion Ortega";
}

void TstEcgRegistration::loadsStoredValues()
{
    QFETCH(QString, base);
    QFETCH(QString, widget);
    QFETCH(QString, shown);

    // Each row's fragment is wrapped into a BaseInfo object; the status is 0 so every field stays
    // enabled.
    QVERIFY(m_page->setPatientInfo(QStringLiteral("{\"BaseInfo\": {%1}}").arg(base), 0));
    QCOMPARE(part<QLineEdit>(m_page, widget.toLatin1().constData())->text(), shown);
}

void TstEcgRegistration::sentAge_data()
{
    // INT_MIN marks a typed age; any other value is a birth date that many days before kNow, and a
    // negative count puts it in the future.
    QTest::addColumn<int>("birthDaysAgo"); // a birth date this many days back; none when "age" is given
    QTest::addColumn<QString>("age");
    QTest::addColumn<int>("unitIndex");
    QTest::addColumn<int>("sentAge");
    QTest::addColumn<QString>("sentUnit");

    const int none = INT_MIN;
    QTest::newRow("5 months typed") << none << "5" << 1 << 5 << "M";
    // An empty or zero age sends 0 with unit U whatever unit was picked, since 0 means unknown.
    QTest::newRow("empty age") << none << "" << 2 << 0 << "U";
    QTest::newRow("age 0 in days") << none << "0" << 2 << 0 << "U";
    // From a birth date, more than 365 days gives whole years (366 days is 1 Y), from 31 to 365
    // days gives whole months (365 days is 12 M), and 30 days or fewer is sent in days.
    QTest::newRow("born 400 days ago") << 400 << "" << 0 << 1 << "Y";
    QTest::newRow("born 366 days ago") << 366 << "" << 0 << 1 << "Y";
    QTest::newRow("born 365 days ago") << 365 << "" << 0 << 12 << "M";
    QTest::newRow("born 31 days ago") << 31 << "" << 0 << 1 << "M";
    QTest::newRow("born 30 days ago") << 30 << "" << 0 << 30 << "D";
    QTest::newRow("born today") << 0 << "" << 0 << 0 << "D";
    // A birth date tomorrow is sent as -1 D, not clamped to zero.
    QTest::newRow("born tomorrow") << -1 << "" << 0 << -1 << "D";
}

void TstEcgRegistration::sentAge()
{
    QFETCH(int, birthDaysAgo);
    QFETCH(QString, age);
    QFETCH(int, unitIndex);
    QFETCH(int, sentAge);
    QFETCH(QString, sentUnit);

    const bool fromBirthdate = birthDaysAgo != INT_MIN;
    const QDate birth = fromBirthdate ? kNow.date().addDays(-birthDaysAgo) : QDate();
    if (fromBirthdate) {
        // Ticking the box is what enables the date editor and makes the page take its age from the
        // date.
        part<QCheckBox>(m_page, "pchbox_birthday")->click();
        part<QDateEdit>(m_page, "pdedit_birthday")->setDate(birth);
    } else {
        part<QLineEdit>(m_page, "pledit_age")->setText(age);
        part<QComboBox>(m_page, "pcbbox_age_unit")->setCurrentIndex(unitIndex);
    }
    const QJsonObject base = section(registerPage(m_page), "BaseInfo");
    QCOMPARE(base.value("Age").toInt(), sentAge);
    QCOMPARE(base.value("AgeUnit").toString(), sentUnit);
    // The birth date is sent only when its box is ticked, as yyyy-MM-dd.
    QCOMPARE(base.value("Birthdate").toString(),
             fromBirthdate ? birth.toString(QStringLiteral("yyyy-MM-dd")) : QString());
}

void TstEcgRegistration::shownAge_data()
{
    // The shown age uses a different cut than the sent one: up to 99 days are shown in days and
    // from 100 days on in months, so 100 days shows 3 months.
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("unit");

    const QDate today = kNow.date();
    QTest::newRow("99 days") << today << today.addDays(-99) << "99" << "天";
    QTest::newRow("100 days") << today << today.addDays(-100) << "3" << "月";
    // 355 days shows 11 months, since the 20th has not yet come round in the current month.
    QTest::newRow("355 days, birthday later in the month") << QDate(2026, 12, 10) << QDate(2025, 12, 20) << "11"
                                                          << "月";
    // Years count whether this year's birthday has passed: the same birth date shows 21 in May but
    // 20 in January, before the birthday on the 20th.
    QTest::newRow("birthday passed") << QDate(2026, 5, 10) << QDate(2005, 1, 20) << "21" << "岁";
    QTest::newRow("birthday to come") << QDate(2026, 1, 10) << QDate(2005, 1, 20) << "20" << "岁";
}

void TstEcgRegistration::shownAge()
{
    QFETCH(QDate, today);
    QFETCH(QDate, birth);
    QFETCH(QString, age);
    QFETCH(QString, unit);

    // The clock is moved first and a fresh page built, so this page reads the row's "today".
    m_clock->setNow(QDateTime(today, QTime(12, 0)));
    EcgRegistration page;
    part<QCheckBox>(&page, "pchbox_birthday")->click();
    part<QDateEdit>(&page, "pdedit_birthday")->setDate(birth);
    QCOMPARE(part<QLineEdit>(&page, "pledit_age")->text(), age);
    QCOMPARE(part<QComboBox>(&page, "pcbbox_age_unit")->currentText(), unit);
    // While a birth date gives the age, the age editor is disabled.
    QVERIFY(!part<QLineEdit>(&page, "pledit_age")->isEnabled());

    // A birth date in the future leaves the age as it was.
    part<QDateEdit>(&page, "pdedit_birthday")->setDate(today.addDays(3));
    QCOMPARE(part<QLineEdit>(&page, "pledit_age")->text(), age);
}

void TstEcgRegistration::resetClearsBirthdateBox()
{
    // Ticking the box enables the date editor; reset must untick it and give the age editor and
    // its unit back to the user.
    part<QCheckBox>(m_page, "pchbox_birthday")->click();
    QVERIFY(part<QDateEdit>(m_page, "pdedit_birthday")->isEnabled());
    part<QPushButton>(m_page, "pbtn_reset")->click();
    QVERIFY(!part<QCheckBox>(m_page, "pchbox_birthday")->isChecked());
    QVERIFY(!part<QDateEdit>(m_page, "pdedit_birthday")->isEnabled());
    QVERIFY(part<QLineEdit>(m_page, "pledit_age")->isEnabled());
    QVERIFY(part<QComboBox>(m_page, "pcbbox_age_unit")->isEnabled());
}

void TstEcgRegistration::examinationItems_data()
{
    // Whether six leads are offered, set after any stored patient is loaded.
    QTest::addColumn<bool>("lead6");
    QTest::addColumn<QString>("stored"); // the patient text's item; empty for a new patient
    QTest::addColumn<QString>("choose");  // item text to choose; empty keeps the selection
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("sent");

    // With six leads off, choosing the 15-lead entry sends 2, so the sent code is not the combo
    // index.
    QTest::newRow("no 6 leads: 15 leads") << false << "" << "15导" << "15导" << 2;
    QTest::newRow("6 leads offered") << true << "" << "6导" << "6导" << 0;
    // A stored 7, which no entry shows, is shown as 12 leads and sent back as 1.
    QTest::newRow("stored 7 selects 12 leads") << true << "7" << "" << "12导" << 1;
    // A stored six-lead item keeps its entry and is sent back as 0, though six leads are not
    // offered.
    QTest::newRow("stored 6 leads kept though not offered") << false << "0" << "" << "6导" << 0;
}

void TstEcgRegistration::examinationItems()
{
    QFETCH(bool, lead6);
    QFETCH(QString, stored);
    QFETCH(QString, choose);
    QFETCH(QString, shown);
    QFETCH(int, sent);

    if (!stored.isEmpty())
        QVERIFY(m_page->setPatientInfo(QStringLiteral("{\"BaseInfo\":{\"ExaminationItem\":%1}}").arg(stored), 0));
    m_page->setLead6Enabled(lead6);
    auto *item = part<QComboBox>(m_page, "pcbbox_examination_item");
    // The six-lead entry is present only when six leads are offered or the stored item is 0.
    QCOMPARE(item->findText(QStringLiteral("6导")) >= 0, lead6 || stored == QLatin1String("0"));
    if (!choose.isEmpty())
        item->setCurrentIndex(item->findText(choose));
    QCOMPARE(item->currentText(), shown);
    QCOMPARE(section(registerPage(m_page), "BaseInfo").value("ExaminationItem").toInt(), sent);
}

void TstEcgRegistration::inputRules_data()
{
    QTest::addColumn<QString>("editor");
    // Only the age limits depend on the unit, which is chosen before typing.
    QTest::addColumn<int>("unitIndex"); // -1: the unit does not matter
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("pid letters and digits") << "pledit_pid" << -1 << "Ab09" << true;
    QTest::newRow("pid with -") << "pledit_pid" << -1 << "A-1" << false;
    QTest::newRow("pid with blank") << "pledit_pid" << -1 << "A 1" << false;
    QTest::newRow("pid of 28") << "pledit_pid" << -1 << QString(28, QLatin1Char('7')) << true;
    QTest::newRow("pid of 29") << "pledit_pid" << -1 << QString(29, QLatin1Char('7')) << false;
    QTest::newRow("name of 14") << "pledit_name" << -1 << QString(14, QLatin1Char('n')) << true;
    QTest::newRow("name of 15") << "pledit_name" << -1 << QString(15, QLatin1Char('n')) << false;
    // Age limits match across units: 150 years, 1800 months (150 times 12) and 54000 days (150
    // times 360).
    QTest::newRow("age 150 years") << "pledit_age" << 0 << "150" << true;
    QTest::newRow("age 151 years") << "pledit_age" << 0 << "151" << false;
    QTest::newRow("age 1800 months") << "pledit_age" << 1 << "1800" << true;
    QTest::newRow("age 1801 months") << "pledit_age" << 1 << "1801" << false;
    QTest::newRow("age 54000 days") << "pledit_age" << 2 << "54000" << true;
    QTest::newRow("age 54001 days") << "pledit_age" << 2 << "54001" << false;
    QTest::newRow("height 300") << "pledit_height" << -1 << "300" << true;
    QTest::newRow("height 301") << "pledit_height" << -1 << "301" << false;
    // Weight takes up to 500 with at most two decimals; a third decimal or exponent notation is
    // refused.
    QTest::newRow("weight 500") << "pledit_weight" << -1 << "500" << true;
    QTest::newRow("weight 500.01") << "pledit_weight" << -1 << "500.01" << false;
    QTest::newRow("weight 3.25") << "pledit_weight" << -1 << "3.25" << true;
    QTest::newRow("weight 3.255") << "pledit_weight" << -1 << "3.255" << false;
    QTest::newRow("weight 1e2") << "pledit_weight" << -1 << "1e2" << false;
    QTest::newRow("pressure 300") << "pledit_bp_high" << -1 << "300" << true;
    QTest::newRow("pressure 301") << "pledit_bp_low" << -1 << "301" << false;
    QTest::newRow("name O'Brien") << "pledit_name" << -1 << "O'Brien" << true;
    QTest::newRow("ward of 16") << "pledit_ward" << -1 << QString(16, QLatin1Char('w')) << true;
    QTest::newRow("ward of 17") << "pledit_ward" << -1 << QString(17, QLatin1Char('w')) << false;
    QTest::newRow("bed of 8") << "pledit_bedno" << -1 << "12345678" << true;
    QTest::newRow("bed of 9") << "pledit_bedno" << -1 << "123456789" << false;
    QTest::newRow("hospital number of 20") << "pledit_hospital_no" << -1 << QString(20, QLatin1Char('9')) << true;
    QTest::newRow("hospital number of 21") << "pledit_hospital_no" << -1 << QString(21, QLatin1Char('9')) << false;
}

void TstEcgRegistration::refusedPasteIsSaid_data()
{
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("pasted");
    // When true the field's whole text is selected, so an accepted paste replaces it; otherwise
    // the cursor sits at the end and the paste adds to the text.
    QTest::addColumn<bool>("overAll");   // the field's text selected, so the paste would replace it
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("message"); // the refusal said at the field, empty for none

    const QString pidRule = QStringLiteral("病人号只能由字母和数字组成。");
    // Ten thousand characters, far past any field's limit, to check that a long paste is refused
    // whole rather than cut to fit.
    const QString longPid(10000, QLatin1Char('7'));
    QTest::newRow("pid, letters and digits") << "pledit_pid" << "P0042" << "A1B2" << true << "A1B2" << "";
    QTest::newRow("pid with -, over the text") << "pledit_pid" << "P0042" << "P-001" << true << "P0042"
                                                << "未粘贴“P-001”。" + pidRule;
    QTest::newRow("pid with -, into an empty field") << "pledit_pid" << "" << "P-001" << false << ""
                                                      << "未粘贴“P-001”。" + pidRule;
    QTest::newRow("pid of 10,000") << "pledit_pid" << "P0042" << longPid << true << "P0042"
                                   << "未粘贴：粘贴的文字有10000个字符，此栏最多28个字符。";
    // 20 digits plus 9 more would make 29, one past the pid's 28; the message gives the pasted
    // length against the field's maximum, not against the room left.
    QTest::newRow("pid that overflows the rest") << "pledit_pid" << QString(20, QLatin1Char('1')) << "123456789" << false
                                                 << QString(20, QLatin1Char('1'))
                                                 << "未粘贴：粘贴的文字有9个字符，此栏最多28个字符。";
    // Control characters are written out as U+ codes in the message, so a NUL reads as U+0000 and
    // a line break as U+000DU+000A.
    QTest::newRow("name with a zero") << "pledit_name" << "张三" << QStringLiteral("Li") + QChar(0) + "Na" << true
                                      << "张三" << "未粘贴“LiU+0000Na”。姓名不能含有控制字符。";
    QTest::newRow("name with a line break") << "pledit_name" << "张三" << "Li\r\nNa" << true << "张三"
                                            << "未粘贴“LiU+000DU+000ANa”。姓名不能含有控制字符。";
    QTest::newRow("name O'Brien") << "pledit_name" << "张三" << "O'Brien" << true << "O'Brien" << "";
    QTest::newRow("ward of 10,000") << "pledit_ward" << "内科" << QString(10000, QLatin1Char('w')) << true << "内科"
                                    << "未粘贴：粘贴的文字有10000个字符，此栏最多16个字符。";
    QTest::newRow("bed of 10,000") << "pledit_bedno" << "" << QString(10000, QLatin1Char('9')) << false << ""
                                   << "未粘贴：粘贴的文字有10000个字符，此栏最多8个字符。";
    QTest::newRow("hospital number of 10,000") << "pledit_hospital_no" << "H1" << QString(10000, QLatin1Char('9'))
                                               << true << "H1" << "未粘贴：粘贴的文字有10000个字符，此栏最多20个字符。";
}

// A paste a field refuses leaves it as it was and names what was refused;
// nothing is cut to the field's length without a word.
void TstEcgRegistration::refusedPasteIsSaid()
{
    QFETCH(QString, editor);
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(bool, overAll);
    QFETCH(QString, after);
    QFETCH(QString, message);

    // Shown so that setFocus takes effect and the Ctrl+V key press reaches the editor.
    m_page->show();
    auto *edit = part<QLineEdit>(m_page, editor.toLatin1().constData());
    edit->setText(before);
    edit->setFocus();
    if (overAll)
        edit->selectAll();
    else
        edit->end(false);
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    // Lets any queued handling of the paste finish before the text and the refusal are read.
    QCoreApplication::processEvents();
    QCOMPARE(edit->text(), after);
    // The guard attached to this editor; its last refusal is empty after an accepted paste.
    const UxInputGuard *guard = UxInputGuard::of(edit);
    QVERIFY(guard);
    QCOMPARE(guard->lastRefusal(), message);

    // The form then names no empty field that was not left empty.
    if (editor == QLatin1String("pledit_pid") && !after.isEmpty()) {
        UxHintWindow::instance()->clearTestRecords();
        const QJsonObject base = section(registerPage(m_page), "BaseInfo");
        QCOMPARE(base.value("Pid").toString(), after);
        QVERIFY(!boxTexts().contains(QStringLiteral("病人号不能为空！")));
    }
}

void TstEcgRegistration::inputRules()
{
    QFETCH(QString, editor);
    QFETCH(int, unitIndex);
    QFETCH(QString, text);
    QFETCH(bool, accepted);

    // The unit is set before typing, since the age limit depends on it.
    if (unitIndex >= 0)
        part<QComboBox>(m_page, "pcbbox_age_unit")->setCurrentIndex(unitIndex);
    auto *edit = part<QLineEdit>(m_page, editor.toLatin1().constData());
    edit->clear();
    edit->setFocus();
    // Types one character at a time, so a limit refuses at the first character that breaks it and
    // the text comes out short.
    QTest::keyClicks(edit, text);
    // A row counts as accepted only when the whole text arrived unchanged.
    QCOMPARE(edit->text() == text, accepted);
}

// The drug and previous-diagnosis boxes show names; the absent codes (0 none
// specified, 255 no entry) show empty, and no item is a bare code.
void TstEcgRegistration::codedItemsShowNames_data()
{
    // A row's fragment is wrapped into an OtherInfo object; an empty fragment leaves the new-form
    // defaults.
    QTest::addColumn<QString>("other"); // the stored "OtherInfo" members; none for a new form
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("shown");
    // Each box's code is its own part of the "first,second" text that is sent.
    QTest::addColumn<QString>("code"); // what the form sends back for the box

    QTest::newRow("new form, first drug") << "" << "pcbbox_drug1" << "" << "0";
    QTest::newRow("new form, second drug") << "" << "pcbbox_drug2" << "" << "255";
    QTest::newRow("new form, first diagnosis") << "" << "pcbbox_prev_diag1" << "" << "0";
    QTest::newRow("new form, second diagnosis") << "" << "pcbbox_prev_diag2" << "" << "255";
    QTest::newRow("stored drug 5") << R"("Drug": "5,255")" << "pcbbox_drug1" << "β-受体阻滞药" << "5";
    QTest::newRow("stored second drug 255") << R"("Drug": "5,255")" << "pcbbox_drug2" << "" << "255";
    QTest::newRow("stored drug 0 before 3") << R"("Drug": "0,3")" << "pcbbox_drug1" << "" << "0";
    QTest::newRow("stored drug 3 after 0") << R"("Drug": "0,3")" << "pcbbox_drug2" << "洋地黄" << "3";
    // The antiarrhythmics by their codes: quinidine, procainamide, lidocaine.
    QTest::newRow("stored drug 6") << R"("Drug": "6,7")" << "pcbbox_drug1" << "奎尼丁" << "6";
    QTest::newRow("stored drug 7") << R"("Drug": "6,7")" << "pcbbox_drug2" << "普鲁卡因胺" << "7";
    QTest::newRow("stored drug 10") << R"("Drug": "10,255")" << "pcbbox_drug1" << "利多卡因" << "10";
    QTest::newRow("stored diagnosis 46") << R"("PrevDiag": "13,46")" << "pcbbox_prev_diag2" << "植入起搏器"
                                         << "46";
}

void TstEcgRegistration::codedItemsShowNames()
{
    QFETCH(QString, other);
    QFETCH(QString, box);
    QFETCH(QString, shown);
    QFETCH(QString, code);

    if (!other.isEmpty())
        QVERIFY(m_page->setPatientInfo(QStringLiteral("{\"OtherInfo\": {%1}}").arg(other), 0));
    QComboBox *combo = part<QComboBox>(m_page, box.toLatin1().constData());
    QCOMPARE(combo->currentText(), shown);
    // The check for digits below makes sure no item shows a bare code in place of a name.
    const QRegularExpression digits(QStringLiteral("[0-9]"));
    for (const QString &item : itemsOf(combo))
        QVERIFY2(!item.contains(digits), qPrintable(item));

    const QJsonObject sent = section(registerPage(m_page), "OtherInfo");
    // Boxes named with a trailing 1 hold the first code and the others the second, so the part of
    // the comma list is chosen from the name.
    const bool first = box.endsWith(QLatin1Char('1'));
    const QString codes = sent.value(box.contains(QLatin1String("drug")) ? "Drug" : "PrevDiag").toString();
    QCOMPARE(codes.section(QLatin1Char(','), first ? 0 : 1, first ? 0 : 1), code);
}

void TstEcgRegistration::pickListEditStoredInSession()
{
    // Opens the room list editor through its button, finds the editor inside a top-level frame,
    // applies the rows and closes it; flushDeletes lets the close and deletion finish before the
    // page and session are checked.
    auto editRooms = [this](const QStringList &add, bool clearAll) {
        part<QPushButton>(m_page, "pbtn_examination_room")->click();
        UxEditWidget *editor = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *frame = qobject_cast<UxMainWidget *>(w))
                editor = frame->findChild<UxEditWidget *>();
            if (editor)
                break;
        }
        // qFatal stops the run here, since every step below would go through a null editor.
        if (!editor)
            qFatal("the list editor did not open");
        QCOMPARE(editor->windowTitle(), QStringLiteral("编辑"));
        if (clearAll) {
            for (QLineEdit *row : editor->findChildren<QLineEdit *>())
                row->clear(); // empty rows are left out
        }
        // The entries given are added after the rows already in the editor, so one added room
        // yields the old room followed by the new one.
        editor->setEditWidgetInfo(add);
        editor->close();
        flushDeletes();
    };

    editRooms({ "二号房" }, false);
    const QStringList rooms = { "一号房", "二号房" };
    QCOMPARE(itemsOf(part<QComboBox>(m_page, "pcbbox_examination_room")), rooms);
    QCOMPARE(EcgSession::instance()->getCheckinExaminationRoom(), rooms);
    // A fresh session reads the stored lists, showing the change was written out, and that the
    // other lists were written back unchanged.
    EcgSession fromFile; // what the next page reads
    QCOMPARE(fromFile.getCheckinExaminationRoom(), rooms);
    QCOMPARE(fromFile.getCheckinExaminationDept(), kDepts);
    QCOMPARE(fromFile.getCheckinApplicationDoctor(), kDoctors);

    // Every row is cleared and nothing added, which empties the room list in the combo, the
    // session and the sent registration, while the other lists stay.
    editRooms({}, true);
    QCOMPARE(part<QComboBox>(m_page, "pcbbox_examination_room")->count(), 0);
    QCOMPARE(EcgSession().getCheckinExaminationRoom(), QStringList());
    QCOMPARE(section(registerPage(m_page), "DetailsInfo").value("ExaminationRoom").toString(), QString());
    QCOMPARE(EcgSession().getCheckinPatientSource(), kSources);
}

void TstEcgRegistration::tabsAndWidths()
{
    // The three tool buttons act as exclusive tabs over the stacked widget, with the basic tab
    // checked on a new page.
    auto *stack = part<QStackedWidget>(m_page, "stackedWidget");
    QVERIFY(part<QToolButton>(m_page, "ptbtn_basic")->isChecked());
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("page_basic_info"));
    const char *tabs[] = { "ptbtn_details", "ptbtn_other", "ptbtn_basic" };
    const char *pages[] = { "page_details_info", "page_other_info", "page_basic_info" };
    // Each click shows the matching page and leaves only that tab checked; the last click returns
    // to the basic tab.
    for (int i = 0; i < 3; ++i) {
        part<QToolButton>(m_page, tabs[i])->click();
        QCOMPARE(stack->currentWidget()->objectName(), QLatin1String(pages[i]));
        for (const char *tab : tabs)
            QCOMPARE(part<QToolButton>(m_page, tab)->isChecked(), tab == tabs[i]);
    }

    // Shown so that resizing lays the children out; at a narrow and a very wide window the
    // navigation bar, the stack and the bottom widget stay between 640 and 900 pixels wide.
    m_page->show();
    for (int width : { 700, 2400 }) {
        m_page->resize(width, 700);
        QApplication::processEvents();
        for (const char *bar : { "widget_navbar", "stackedWidget", "widget" }) {
            const int barWidth = part<QWidget>(m_page, bar)->width();
            QVERIFY2(barWidth >= 640 && barWidth <= 900, bar);
        }
    }
}

VELTRIN_TEST_MAIN(TstEcgRegistration)
#include "tst_ecgregistration.moc"
