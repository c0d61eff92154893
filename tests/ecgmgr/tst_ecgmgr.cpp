/*
 * Qt Test cases drive the ECG report page (EcgMgr) through a fresh EcgMgrTestEnv for each test,
 * under a clock fixed at fixedNow, a preset dialog provider and a hint window in test mode that
 * records message boxes, wait texts and queued answers. Tests reach widgets by object name through
 * part<>, simulate pop-up menu choices by emitting the list's sigPopMenuFunction, and watch the
 * page's signals with QSignalSpy. Outcomes are read from recorded box texts, the query map, files
 * on disk and the environment's operation-log lines. The helpers query, addRegistered and diagnose
 * return only once the list's worker has finished, so later checks see the refreshed list.
 */
#include "debugcapture.h"
#include "ecgfilequery.h"
#include "ecgmgrtestenv.h"
#include "ecgpersonalconfig.h"
#include "uxclock.h"
#include "uxdialogprovider.h"
#include "uxhintwindow.h"
#include "uxmessagebox.h"
#include "widgettest.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include "veltrintest.h"

#include <memory>

namespace {

// 29 September 2021, 15:30:12.
const QDateTime fixedNow(QDate(2021, 9, 29), QTime(15, 30, 12));

// Returns the text of each box the hint window recorded since its last clearTestRecords, in order;
// an empty list means no box was shown, which many tests assert.
QStringList boxTexts()
{
    QStringList texts;
    for (const UxHintRecord &r : UxHintWindow::instance()->testRecords())
        texts.append(r.text);
    return texts;
}

} // namespace

// The report page: its filter bar and filter map, import and refresh under the
// wait box, the abnormal-files message, the search width and the pop-up actions
// with their signals, messages and operation-log lines.
class TstEcgMgr : public QObject
{
    Q_OBJECT

private slots:
    // Runs once for the whole class, before any init.
    void initTestCase();
    // Runs before each test function, and before each data row.
    void init();
    // Runs after each test function, whether it passed or failed.
    void cleanup();

    void newPageIgnoresSavedTimeAndStatus();
    void checkTimeRange_data();
    void checkTimeRange();
    void dateCheck();
    void statusAndSearchText_data();
    void statusAndSearchText();
    void searchTextStaysOutOfDiagnosticLines_data();
    void searchTextStaysOutOfDiagnosticLines();
    void queryRefusedWhileListBusy();
    void extendedFilterTakenOverAtNextQuery();
    void closeSavesChoiceAndLastStatus();
    void searchWidth_data();
    void searchWidth();

    void importAnswersAndAbnormalFiles_data();
    void importAnswersAndAbnormalFiles();
    void refreshWritesNoLogAndNoMessage();

    void reportActions_data();
    void reportActions();
    void reportActionRefused_data();
    void reportActionRefused();
    void deleteReport_data();
    void deleteReport();
    void registeredPatientActions();
    void deletePatient_data();
    void deletePatient();
    void compareReadsPidsFromFiles();

private:
    // Returns one of the four status check boxes; i runs 0 to 3 in the order the query's
    // CheckStatus string is written.
    QCheckBox *statusBox(int i) const;
    // Sets the check-time combo by index: 0 is no time choice, 1 today, 2 three days, 3 one week,
    // 4 custom.
    void chooseCheckTime(int index);
    // Presses the query button and returns whether the list finished within waitForList.
    bool query();
    // A registered patient's row (no record file).
    bool addRegistered(const QString &pid);
    // Stores a diagnosis for a record file with the given row status, then waits for the list to
    // reload.
    bool diagnose(const QString &file, int status, const QString &pid);

    // Owned per test: created in init, destroyed in cleanup, so each test starts with a new page
    // and list.
    std::unique_ptr<EcgMgrTestEnv> m_env;
    // Installed by address as the global dialog provider for each test; reassigned in init to drop
    // answers and calls left by the previous test.
    UxPresetDialogProvider m_dialogs;
    // Created once in initTestCase and held for the whole run, so every date the page derives is
    // counted from fixedNow.
    std::unique_ptr<UxTestClock> m_clock;
};

void TstEcgMgr::initTestCase()
{
    // In test mode the hint window records boxes and takes answers from a queue instead of waiting
    // for a user.
    UxHintWindow::instance()->setTestMode(true);
    m_clock.reset(new UxTestClock(fixedNow));
}

void TstEcgMgr::init()
{
    // A new provider discards queued folder answers and recorded calls, so calls() in a test
    // counts only that test's dialogs.
    m_dialogs = UxPresetDialogProvider();
    UxDialogProvider::setInstance(&m_dialogs);
    // Clears boxes recorded by the previous test so boxTexts starts empty.
    UxHintWindow::instance()->clearTestRecords();
    m_env.reset(new EcgMgrTestEnv);
}

void TstEcgMgr::cleanup()
{
    // The environment is torn down first, while the preset provider is still installed; then the
    // global pointer is cleared so it does not point at m_dialogs between tests.
    m_env.reset();
    UxDialogProvider::setInstance(nullptr);
}

QCheckBox *TstEcgMgr::statusBox(int i) const
{
    // Index 0 is bit 1, 1 is bit 2, 2 is bit 4 and 3 is bit 8 of checkStatus(): boxes 0 and 2 give
    // "1010" and mask 1 + 4 = 5.
    static const char *const names[] = {"pchbox_checkin", "pchbox_examine", "pchbox_diagnose", "pchbox_review"};
    return part<QCheckBox>(m_env->page, names[i]);
}

void TstEcgMgr::chooseCheckTime(int index)
{
    // The combo index is not the code checkTime() returns: index 0 gives code 4 (no time) and
    // index n from 1 to 4 gives n - 1, as checkTimeRange_data lists.
    part<QComboBox>(m_env->page, "pcbbox_check_time")->setCurrentIndex(index);
}

bool TstEcgMgr::query()
{
    // The click starts the query; waitForList then blocks until the list reports it finished.
    part<QToolButton>(m_env->page, "ptbtn_check")->click();
    return m_env->waitForList();
}

bool TstEcgMgr::addRegistered(const QString &pid)
{
    // Pid is filled in with arg; ExaminationItem 2 comes back as 15 in the sample signal checked
    // in registeredPatientActions.
    const QString json = QStringLiteral(
        R"({"BaseInfo":{"Pid":"%1","Name":"登记患者","Gender":"M","ExaminationItem":2,"ExaminationCategory":0,)"
        R"("Birthdate":"1970-01-01","Age":51,"AgeUnit":"Y"},"DetailsInfo":{"ExaminationDept":"心电图室"},"OtherInfo":{"Race":"C"}})")
                             .arg(pid);
    // These locals are passed to savePatientInfo together with the JSON; id starts at -1 and the
    // rest empty or zero.
    int id = -1;
    QStringList patient;
    int category = 0;
    int leads = 0;
    // Short-circuits: the list is awaited only when the save reports success.
    return m_env->page->savePatientInfo(id, patient, category, leads, json) && m_env->waitForList();
}

bool TstEcgMgr::diagnose(const QString &file, int status, const QString &pid)
{
    // The DiagnosticResult text is what reportActions and compareReadsPidsFromFiles look for in
    // the signalled diagnosis.
    const QString json = QStringLiteral(
        R"({"PatientInfo":{"Pid":"%1","Name":"测试患者","Gender":"F","Age":81,"AgeUnit":"Y"},)"
        R"("DiagnosisInfo":{"HR":75,"DiagnosticResult":"窦性心律","DiagnosticDoctor":"张医生",)"
        R"("DiagnosticTime":"2021-09-29 10:00:00"}})").arg(pid);
    // status is the row state stored with the diagnosis; tests use 2 for diagnosed and 3 for
    // reviewed.
    return m_env->page->updateEcgDiagnosis(file, status, json) && m_env->waitForList();
}

// ---------------------------------------------------------------- filter

void TstEcgMgr::newPageIgnoresSavedTimeAndStatus()
{
    // Writes a saved condition with a week, all four status bits (15) and two extended fields
    // before the page exists, so the constructor can read it.
    EcgMgrQueryCondition saved;
    saved.CheckTime = EcgMgrQueryCondition::OneWeek;
    saved.CheckStatus = 15;
    saved.Gender = EcgMgrQueryCondition::Female;
    saved.Ward = QStringLiteral("3病区");
    QVERIFY(EcgFileQuery::writeConfig(saved));

    // A page built here, after the write, rather than the environment's page, which was made in
    // init before this config existed.
    EcgMgr page;
    QCOMPARE(part<QComboBox>(&page, "pcbbox_check_time")->currentText(), QStringLiteral("请选择"));
    QCOMPARE(page.checkTime(), int(EcgMgrQueryCondition::NoCheckTime));
    for (const char *name : {"pchbox_checkin", "pchbox_examine", "pchbox_diagnose", "pchbox_review"})
        QVERIFY2(!part<QCheckBox>(&page, name)->isChecked(), name);
    QDateEdit *start = part<QDateEdit>(&page, "pdedit_time_start");
    QDateEdit *end = part<QDateEdit>(&page, "pdedit_time_end");
    // With no time choice both date edits are disabled; the start shows 2000-01-01 and the end the
    // clock's date.
    QVERIFY(!start->isEnabled() && !end->isEnabled());
    QCOMPARE(start->date(), QDate(2000, 1, 1));
    QCOMPARE(end->date(), fixedNow.date());
    // The extended filter is taken over; the page's own members are not.
    QCOMPARE(page.queryMap().value(QStringLiteral("Gender")), QStringLiteral("1"));
    QCOMPARE(page.queryMap().value(QStringLiteral("Ward")), QStringLiteral("3病区"));
    // CheckStatus is not in the map at all until a query fills it.
    QCOMPARE(page.queryMap().value(QStringLiteral("CheckStatus")), QString());
}

void TstEcgMgr::checkTimeRange_data()
{
    // code is checkTime(); start and end are the map's StartTime and EndTime strings after a
    // query.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    // No time choice: both bounds are empty strings.
    QTest::newRow("请选择") << 0 << 4 << false << QString() << QString();
    // Today: from midnight, 2021-09-29 00:00:00, up to fixedNow, 15:30:12.
    QTest::newRow("今天") << 1 << 0 << false << "2021-09-29 00:00:00" << "2021-09-29 15:30:12";
    // Three days: fixedNow less three days, 2021-09-26 15:30:12, keeping the time of day.
    QTest::newRow("三天") << 2 << 1 << false << "2021-09-26 15:30:12" << "2021-09-29 15:30:12";
    // One week: fixedNow less seven days, 2021-09-22 15:30:12.
    QTest::newRow("一周") << 3 << 2 << false << "2021-09-22 15:30:12" << "2021-09-29 15:30:12";
    // Custom: whole days from the edits, 2021-09-01 from 00:00:00 to 2021-09-03 up to 23:59:59.
    QTest::newRow("自定义") << 4 << 3 << true << "2021-09-01 00:00:00" << "2021-09-03 23:59:59";
}

void TstEcgMgr::checkTimeRange()
{
    QFETCH(int, index);
    QFETCH(int, code);
    QFETCH(bool, editable);
    QFETCH(QString, start);
    QFETCH(QString, end);
    // From another choice, so that every row changes the index.
    chooseCheckTime(index == 1 ? 2 : 1);
    chooseCheckTime(index);
    // The code follows the combo at once, before any query.
    QCOMPARE(m_env->page->checkTime(), code);
    QDateEdit *startEdit = part<QDateEdit>(m_env->page, "pdedit_time_start");
    QDateEdit *endEdit = part<QDateEdit>(m_env->page, "pdedit_time_end");
    // Only the custom choice enables the date edits for the user.
    QCOMPARE(startEdit->isEnabled(), editable);
    QCOMPARE(endEdit->date(), fixedNow.date());
    // The custom range is typed after the choice; 1 to 3 September is a valid order, so no warning
    // box is expected.
    if (editable) {
        startEdit->setDate(QDate(2021, 9, 1));
        endEdit->setDate(QDate(2021, 9, 3));
    }
    QVERIFY(query());
    QCOMPARE(m_env->page->queryMap().value(QStringLiteral("StartTime")), start);
    QCOMPARE(m_env->page->queryMap().value(QStringLiteral("EndTime")), end);
    // None of the choices, custom included, shows a box on a valid range.
    QVERIFY(boxTexts().isEmpty());
}

void TstEcgMgr::dateCheck()
{
    // After choosing custom the start shows the clock's date, 2021-09-29, as the warning text
    // below proves.
    chooseCheckTime(4);
    QDateEdit *start = part<QDateEdit>(m_env->page, "pdedit_time_start");
    QDateEdit *end = part<QDateEdit>(m_env->page, "pdedit_time_end");
    // Setting the end to 1 September, before that start, warns at once, without a query.
    end->setDate(QDate(2021, 9, 1));
    QCOMPARE(boxTexts(), QStringList(QStringLiteral("检查时间设置异常！\n\n        开始时间：2021-09-29\n"
                                                    "        结束时间：2021-09-01\n")));
    const UxHintRecord box = UxHintWindow::instance()->testRecords().first();
    QCOMPARE(box.title, QStringLiteral("心电报告"));
    QCOMPARE(box.iconType, int(UxMessageBox::Warning));
    QCOMPARE(box.buttons, int(UxMessageBox::Ok));
    // Cleared so the next check sees only boxes shown from here on.
    UxHintWindow::instance()->clearTestRecords();
    start->setDate(QDate(2021, 9, 1));   // equal dates are a valid range
    QVERIFY(boxTexts().isEmpty());
    // A preset sets the start first: with the end still before it, the check
    // warns once, and not again when the end follows.
    end->setDate(QDate(2021, 8, 1));
    UxHintWindow::instance()->clearTestRecords();
    start->setDate(QDate(2021, 7, 1));
    // Index 2 is three days: the start moves to 2021-09-26 while the end is still 1 August, giving
    // one warning; the end then moves to 29 September and no second box follows.
    chooseCheckTime(2);
    QCOMPARE(boxTexts().size(), 1);
}

void TstEcgMgr::statusAndSearchText_data()
{
    // checked sets boxes 0 to 3; status is the same as '1' and '0' characters; mask sums bits 1,
    // 2, 4 and 8.
    QTest::addColumn<QList<bool>>("checked");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("mask");
    QTest::newRow("none") << QList<bool>{false, false, false, false} << "0000" << 0;
    QTest::newRow("registered and diagnosed") << QList<bool>{true, false, true, false} << "1010" << 5;
    QTest::newRow("all") << QList<bool>{true, true, true, true} << "1111" << 15;
}

void TstEcgMgr::statusAndSearchText()
{
    QFETCH(QList<bool>, checked);
    QFETCH(QString, status);
    QFETCH(int, mask);
    for (int i = 0; i < 4; ++i)
        statusBox(i)->setChecked(checked.at(i));
    // Leading spaces and the trailing tab are trimmed, the inner space kept: the map holds "P00
    // 1".
    part<QLineEdit>(m_env->page, "pledit_search")->setText(QStringLiteral("  P00 1 \t"));
    QSignalSpy retrieve(m_env->page, &EcgMgr::sigEcgFileRetrieve);
    QVERIFY(query());
    QCOMPARE(m_env->page->queryMap().value(QStringLiteral("CheckStatus")), status);
    QCOMPARE(m_env->page->checkStatus(), mask);
    // One search text fills both Pid and Name.
    QCOMPARE(m_env->page->queryMap().value(QStringLiteral("Pid")), QStringLiteral("P00 1"));
    QCOMPARE(m_env->page->queryMap().value(QStringLiteral("Name")), QStringLiteral("P00 1"));

    // A query signals twice: true when it starts and false when it ends.
    QCOMPARE(retrieve.size(), 2);
    QCOMPARE(retrieve.at(0).at(0).toBool(), true);
    QCOMPARE(retrieve.at(1).at(0).toBool(), false);
    // The tool row is enabled again and the wait box closed once the query is over, while the wait
    // text it showed stays recorded.
    QVERIFY(part<QWidget>(m_env->page, "widget_tool")->isEnabled());
    QVERIFY(!UxHintWindow::instance()->isWaitBoxOpen());
    QVERIFY(UxHintWindow::instance()->testWaitTexts().contains(QStringLiteral("正在检索心电报告，请等待……")));
    // A manual query writes exactly one success line.
    QCOMPARE(m_env->logLines(), QStringList(QStringLiteral("【报告管理】手动检索心电报告：成功")));
}

void TstEcgMgr::searchTextStaysOutOfDiagnosticLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("patient name") << QStringLiteral("孙悟净");
    QTest::newRow("patient id") << QStringLiteral("PX-0815");
}

// A search from the page runs through the worker, which writes what it does
// to the diagnostic stream; the typed name or id is in no line.
void TstEcgMgr::searchTextStaysOutOfDiagnosticLines()
{
    QFETCH(QString, text);
    // The capture stays active for the test; clear drops lines gathered before the search.
    DebugCapture capture;
    DebugCapture::clear();
    part<QLineEdit>(m_env->page, "pledit_search")->setText(text);
    QVERIFY(query());
    const QStringList lines = DebugCapture::lines();
    // At least one line mentions ecgreport, so the capture really saw the worker; without this the
    // next check could pass on an empty list.
    QVERIFY2(!lines.filter(QStringLiteral("ecgreport")).isEmpty(), qPrintable(lines.join(QLatin1Char('\n'))));
    // On failure the message lists the offending lines.
    QVERIFY2(lines.filter(text).isEmpty(), qPrintable(lines.filter(text).join(QLatin1Char('\n'))));
}

void TstEcgMgr::queryRefusedWhileListBusy()
{
    // A query the main window started holds the worker.
    m_env->page->selectEcgInfo();
    QSignalSpy retrieve(m_env->page, &EcgMgr::sigEcgFileRetrieve);
    // Clicked directly rather than through query(), since the page's own query never starts and
    // there is nothing of it to wait for.
    part<QToolButton>(m_env->page, "ptbtn_check")->click();
    // The page still signals start and end, the end as false, keeps the body enabled, opens no
    // wait box and logs a failure.
    QCOMPARE(retrieve.size(), 2);
    QCOMPARE(retrieve.at(1).at(0).toBool(), false);
    QVERIFY(!UxHintWindow::instance()->isWaitBoxOpen());
    QVERIFY(part<QWidget>(m_env->page, "widget_body")->isEnabled());
    QCOMPARE(m_env->logLines(), QStringList(QStringLiteral("【报告管理】手动检索心电报告：失败")));

    // The main window's own query ends without a signal of the page.
    QVERIFY(m_env->waitForList());
    // The count stays at two once the main window's query ends.
    QCOMPARE(retrieve.size(), 2);
}

void TstEcgMgr::extendedFilterTakenOverAtNextQuery()
{
    // The button opens the extended filter dialog as a visible top-level window.
    part<QToolButton>(m_env->page, "ptbtn_more")->click();
    EcgFileQuery *dialog = nullptr;
    // Takes the first visible top-level window that holds an EcgFileQuery.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!dialog && w->isVisible())
            dialog = w->findChild<EcgFileQuery *>();
    }
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("更多筛选"));
    // A QPointer becomes null once the frame is deleted, which the check after saving relies on.
    QPointer<QWidget> frame = dialog->window();
    part<QComboBox>(dialog, "pcbbox_gender")->setCurrentIndex(2);
    part<QComboBox>(dialog, "pcbbox_examination_item")->setCurrentIndex(1);
    // Spied before saving, so any query the save might start would be counted.
    QSignalSpy finished(m_env->list, &EcgFileList::sigEcgRecordProcessFinished);
    part<QPushButton>(dialog, "pbtn_save")->click();
    // Runs pending deferred deletions so that a frame closed with deleteLater is gone before the
    // check.
    flushDeletes();
    QVERIFY(frame.isNull());
    // The page's map takes the dialog's choices on save: gender index 2 gives "1" and item index 1
    // gives "1".
    QCOMPARE(m_env->page->queryMap().value(QStringLiteral("Gender")), QStringLiteral("1"));
    QCOMPARE(m_env->page->queryMap().value(QStringLiteral("ExaminationItem")), QStringLiteral("1"));
    // No query starts until the user asks.
    QVERIFY(!m_env->list->isProcessRunning());
    QCOMPARE(finished.size(), 0);
}

void TstEcgMgr::closeSavesChoiceAndLastStatus()
{
    // Index 3 is one week; box 1 is the examined status.
    chooseCheckTime(3);
    statusBox(1)->setChecked(true);
    QVERIFY(query());
    statusBox(3)->setChecked(true);   // after the last query: not saved
    m_env->page->close();
    m_env->page = nullptr;            // deleted on close
    // Runs the deferred deletion, so the page's close handling has run before the config is read.
    flushDeletes();
    EcgMgrQueryCondition c;
    QVERIFY(EcgFileQuery::readConfig(c));
    // Only the time choice and the status of the last query are saved; the search text and gender
    // read back empty and NoGender.
    QCOMPARE(c.CheckTime, int(EcgMgrQueryCondition::OneWeek));
    QCOMPARE(c.CheckStatus, int(EcgMgrQueryCondition::StatusExamined));
    QVERIFY(c.Pid.isEmpty() && c.Name.isEmpty());
    QCOMPARE(c.Gender, int(EcgMgrQueryCondition::NoGender));
}

void TstEcgMgr::searchWidth_data()
{
    // toolWidth sizes the tool row, width is passed to setSearchWidth, and expected is the fixed
    // width the search field ends with.
    QTest::addColumn<int>("toolWidth");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("expected");
    // Rows split between 1119 and 1120: from 1120 a request of 1000 gives 991, nine less; a
    // 1000-wide row gives 300 for it, while a 1119-wide row turns 380 into 371.
    QTest::newRow("narrow row") << 1000 << 1000 << 300;
    QTest::newRow("narrow row, short") << 1119 << 380 << 371;
    QTest::newRow("wide row") << 1200 << 1000 << 991;
    QTest::newRow("first wide width") << 1120 << 1000 << 991;
}

void TstEcgMgr::searchWidth()
{
    QFETCH(int, toolWidth);
    QFETCH(int, width);
    QFETCH(int, expected);
    part<QWidget>(m_env->page, "widget_tool")->resize(toolWidth, 40);
    m_env->page->setSearchWidth(width);
    QLineEdit *search = part<QLineEdit>(m_env->page, "pledit_search");
    // Minimum and maximum are equal, so the field's width is fixed.
    QCOMPARE(search->minimumWidth(), expected);
    QCOMPARE(search->maximumWidth(), expected);
}

// ---------------------------------------------------------------- import and refresh

void TstEcgMgr::importAnswersAndAbnormalFiles_data()
{
    // confirm is the answer queued for the question box; chooseFolder decides whether a folder
    // answer is queued for the directory dialog.
    QTest::addColumn<int>("confirm");
    QTest::addColumn<bool>("chooseFolder");
    QTest::addColumn<int>("bad");            // unreadable record files beside the good one
    QTest::addColumn<bool>("listedCopy");    // the good record is listed already, from the save directory
    QTest::addColumn<QString>("message");    // the closing box; empty when no import ran
    QTest::addColumn<int>("icon");

    // Builds the closing text from the added, skipped and refused counts.
    auto result = [](int added, int skipped, int refused) {
        return QStringLiteral("手动导入心电图报告完成！\n    新增：%1 份\n    跳过（已在列表中）：%2 份\n"
                              "    拒绝（无法读取）：%3 份\n").arg(added).arg(skipped).arg(refused);
    };
    const int info = UxMessageBox::Information;
    const int warning = UxMessageBox::Warning;
    // Cancel stops before the directory dialog; no box after the question, so the message is empty
    // and the icon 0.
    QTest::newRow("refused") << int(UxMessageBox::Cancel) << true << 0 << false << QString() << 0;
    // The answer is Ok but no folder is queued; the row expects nothing to be imported.
    QTest::newRow("no folder") << int(UxMessageBox::Ok) << false << 0 << false << QString() << 0;
    QTest::newRow("clean") << int(UxMessageBox::Ok) << true << 0 << false << result(1, 0, 0) << info;
    // The good record already sits in the save directory as another file, so it is skipped, not
    // added.
    QTest::newRow("copy of a listed record") << int(UxMessageBox::Ok) << true << 0 << true << result(0, 1, 0) << info;
    QTest::newRow("two bad") << int(UxMessageBox::Ok) << true << 2 << false
                             << result(1, 0, 2) + "\n异常心电文件：\n    文件个数：2\n    bad1.zelecg\n    bad2.zelecg\n"
                             << warning;
    // Seven unreadable files: the count shows 7 but only the first five names are listed, then a
    // line of dots; any unreadable file turns the icon into a warning.
    QTest::newRow("seven bad") << int(UxMessageBox::Ok) << true << 7 << false
                               << result(1, 0, 7) + "\n异常心电文件：\n    文件个数：7\n    bad1.zelecg\n    bad2.zelecg\n"
                                  "    bad3.zelecg\n    bad4.zelecg\n    bad5.zelecg\n……\n"
                               << warning;
}

// A manual import asks first, takes a folder, and ends with what it added,
// skipped as already listed and refused as unreadable.
void TstEcgMgr::importAnswersAndAbnormalFiles()
{
    QFETCH(int, confirm);
    QFETCH(bool, chooseFolder);
    QFETCH(int, bad);
    QFETCH(bool, listedCopy);
    QFETCH(QString, message);
    QFETCH(int, icon);
    // The import folder lies under the environment's path, apart from the save directory.
    const QString folder = m_env->path() + QStringLiteral("/import");
    QDir().mkpath(folder);
    QVERIFY(RecordBuilder::build(folder + QStringLiteral("/good.zelecg")));
    for (int i = 1; i <= bad; ++i) {
        QFile file(folder + QStringLiteral("/bad%1.zelecg").arg(i));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Text that is not a record, so each such file is refused as unreadable.
        file.write("not a record");
    }
    // Lists the good record first, copied under another name into the save directory; the
    // refresh's boxes are cleared so the question is the first record.
    if (listedCopy) {
        QVERIFY(QDir().mkpath(m_env->saveDir()));
        QVERIFY(QFile::copy(folder + QStringLiteral("/good.zelecg"), m_env->saveDir() + QStringLiteral("/first.zelecg")));
        QVERIFY(m_env->refresh());
        UxHintWindow::instance()->clearTestRecords();
    }
    UxHintWindow::instance()->queueTestAnswer(confirm);
    // The folder is queued only for rows that choose one.
    if (chooseFolder)
        m_dialogs.queueAnswer(folder);
    QSignalSpy retrieve(m_env->page, &EcgMgr::sigEcgFileRetrieve);
    part<QToolButton>(m_env->page, "ptbtn_import")->click();

    // The question box is always shown first, whatever the answer.
    const UxHintRecord ask = UxHintWindow::instance()->testRecords().first();
    QCOMPARE(ask.text, QStringLiteral("\n您确定手动导入心电图报告？\n\n心电报告超过 1000 份时，比较耗时。\n\n"));
    QCOMPARE(ask.iconType, int(UxMessageBox::Question));
    QCOMPARE(ask.buttons, int(UxMessageBox::Ok | UxMessageBox::Cancel));
    const bool confirmed = confirm == UxMessageBox::Ok;
    // The directory dialog opens only after Ok.
    QCOMPARE(m_dialogs.calls().size(), confirmed ? 1 : 0);
    // Cancelled or without a folder: no signal and no log line.
    if (!confirmed || !chooseFolder) {
        QCOMPARE(retrieve.size(), 0);
        QVERIFY(m_env->logLines().isEmpty());
        return;
    }
    QCOMPARE(m_dialogs.calls().first().kind, UxPresetDialogProvider::Directory);
    QCOMPARE(m_dialogs.calls().first().caption, QStringLiteral("选择导入心电报告的目录"));
    // Mid-import: one start signal, the body disabled and the wait box open with the import text.
    QCOMPARE(retrieve.size(), 1);
    QVERIFY(!part<QWidget>(m_env->page, "widget_body")->isEnabled());
    QVERIFY(UxHintWindow::instance()->isWaitBoxOpen());
    QCOMPARE(UxHintWindow::instance()->testWaitTexts().first(), QStringLiteral("正在手动导入心电图报告，请等待……"));

    // The wait box stays until the first page after the import is shown.
    QVERIFY(m_env->waitForList());
    QVERIFY(!UxHintWindow::instance()->isWaitBoxOpen());
    // The end signal arrives once the list is shown again.
    QCOMPARE(retrieve.size(), 2);
    // PTB-S0010 is the patient id found in the record RecordBuilder wrote.
    QVERIFY(m_env->select(QStringLiteral("PTB-S0010")));
    // One row for the recording, however many copies of it there are.
    auto *table = m_env->list->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    QCOMPARE(table->findItems(QStringLiteral("PTB-S0010"), Qt::MatchExactly).size(), 1);
    const QStringList texts = boxTexts();
    // Two boxes: the question, then the closing text with its icon.
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.last(), message);
    QCOMPARE(UxHintWindow::instance()->testRecords().last().iconType, icon);
    QCOMPARE(m_env->logLines(), QStringList(QStringLiteral("【报告管理】手动导入心电图报告：成功")));
}

void TstEcgMgr::refreshWritesNoLogAndNoMessage()
{
    // addRecord returns the record's path, empty on failure.
    QVERIFY(!m_env->addRecord(QStringLiteral("a.zelecg"), "P001").isEmpty());
    // An empty file in the save directory cannot be read as a record.
    QFile bad(m_env->saveDir() + QStringLiteral("/bad.zelecg"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.close();
    QSignalSpy retrieve(m_env->page, &EcgMgr::sigEcgFileRetrieve);
    // A refresh signals start and end and shows its own wait text, but shows no box for the
    // unreadable file and writes no log.
    QVERIFY(m_env->refresh());
    QVERIFY(m_env->select(QStringLiteral("P001")));
    QCOMPARE(retrieve.size(), 2);
    QCOMPARE(UxHintWindow::instance()->testWaitTexts().first(), QStringLiteral("正在刷新心电报告列表，请等待……"));
    QVERIFY(boxTexts().isEmpty());
    QVERIFY(m_env->logLines().isEmpty());
}

// ---------------------------------------------------------------- actions

void TstEcgMgr::reportActions_data()
{
    // code is the pop-up menu code; diagnosed decides whether the row gets status 2 first.
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("diagnosed");
    QTest::addColumn<int>("action");   // the EcgMgr::ReportAction the main window logs it with
    QTest::addColumn<QString>("log");  // that line after a failure
    QTest::newRow("print preview") << int(EcgFileList::PrintPreview) << false << int(EcgMgr::PrintPreviewAction)
                                   << "【报告管理】心电报告“P002”打印预览：失败";
    QTest::newRow("print") << int(EcgFileList::Print) << false << int(EcgMgr::PrintAction)
                           << "【报告管理】心电报告“P002”打印：失败";
    QTest::newRow("print diagnosed") << int(EcgFileList::Print) << true << int(EcgMgr::PrintAction)
                                     << "【报告管理】心电报告“P002”打印：失败";
    QTest::newRow("export") << int(EcgFileList::Export) << true << int(EcgMgr::ExportAction)
                            << "【报告管理】心电报告“P002”导出：失败";
    // The browse entry is sent with the Diagnose code and logged as BrowseAction.
    QTest::newRow("browse") << int(EcgFileList::Diagnose) << true << int(EcgMgr::BrowseAction)
                            << "【报告管理】心电报告“P002”预览：失败";
}

void TstEcgMgr::reportActions()
{
    QFETCH(int, code);
    QFETCH(bool, diagnosed);
    QFETCH(int, action);
    QFETCH(QString, log);
    const QString file = m_env->addRecord(QStringLiteral("b.zelecg"), "P002");
    QVERIFY(m_env->refresh());
    // Status 2 with the helper's diagnosis text.
    if (diagnosed)
        QVERIFY(diagnose(file, 2, QStringLiteral("P002")));
    QVERIFY(m_env->select(QStringLiteral("P002")));

    QSignalSpy preview(m_env->page, &EcgMgr::sigEcgFilePrintPreview);
    QSignalSpy print(m_env->page, &EcgMgr::sigEcgFilePrint);
    QSignalSpy convert(m_env->page, &EcgMgr::sigEcgFileConvert);
    QSignalSpy browse(m_env->page, &EcgMgr::sigEcgFileBrowse);
    // Emitting the list's signal stands for the user's choice from the pop-up menu.
    emit m_env->list->sigPopMenuFunction(code);

    // Any code other than preview, print or export falls through to the browse spy.
    QSignalSpy &spy = code == EcgFileList::PrintPreview ? preview
                      : code == EcgFileList::Print      ? print
                      : code == EcgFileList::Export     ? convert
                                                        : browse;
    // Exactly one of the four signals fires.
    QCOMPARE(preview.size() + print.size() + convert.size() + browse.size(), 1);
    QCOMPARE(spy.size(), 1);
    const QList<QVariant> args = spy.first();
    // Canonical paths compare the file itself, whatever form of path the signal carries.
    QCOMPARE(QFileInfo(args.at(0).toString()).canonicalFilePath(), QFileInfo(file).canonicalFilePath());
    // The browse signal carries status at index 1 and diagnosis at 2; the others carry the
    // diagnosis at 1.
    const QString diagnoseInfo = args.at(code == EcgFileList::Diagnose ? 2 : 1).toString();
    // A report without a diagnosis goes with an empty text.
    QCOMPARE(diagnoseInfo.isEmpty(), !diagnosed);
    if (diagnosed) {
        const QJsonObject info = QJsonDocument::fromJson(diagnoseInfo.toUtf8()).object();
        QCOMPARE(info.value(QStringLiteral("DiagnosisInfo")).toObject().value(QStringLiteral("DiagnosticResult")).toString(),
                 QStringLiteral("窦性心律"));
    }
    if (code == EcgFileList::Diagnose) {
        QCOMPARE(args.at(1).toInt(), 2);
        // Index 3 of the browse signal holds the patient entries, pid first.
        const QStringList patient = args.at(3).toStringList();
        QCOMPARE(patient.size(), 11); // the nine shown entries, then height and weight
        QCOMPARE(patient.first(), QStringLiteral("P002"));
    }
    QVERIFY(boxTexts().isEmpty());
    // Only the main window, which carries the request out, learns how it
    // ends; it writes the line through the page.
    QVERIFY(m_env->logLines().isEmpty());
    // The page builds the line from the file's pid and the action's wording.
    m_env->page->logReportAction(action, args.at(0).toString(), UxLog4Qt::Failed);
    QCOMPARE(m_env->logLines(), QStringList(log));
}

void TstEcgMgr::reportActionRefused_data()
{
    // selected false leaves no row chosen; true selects the row and then removes its file.
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("message");
    QTest::newRow("print preview, nothing selected") << int(EcgFileList::PrintPreview) << false << "请选择要打印预览的心电报告";
    QTest::newRow("print, nothing selected") << int(EcgFileList::Print) << false << "请选择要打印的心电报告";
    QTest::newRow("export, nothing selected") << int(EcgFileList::Export) << false << "请选择要导出的心电报告";
    QTest::newRow("browse, nothing selected") << int(EcgFileList::Diagnose) << false << "请选择要浏览的心电报告";
    // Delete with no row uses its own text with line breaks around it.
    QTest::newRow("delete, nothing selected") << int(EcgFileList::DeleteReport) << false << "\n请选择删除的心电报告！\n";
    QTest::newRow("print preview, file gone") << int(EcgFileList::PrintPreview) << true << "您选择的心电报告已手动删除！";
    QTest::newRow("browse, file gone") << int(EcgFileList::Diagnose) << true << "您选择的心电报告已手动删除！";
    // These codes refuse quietly without a selection: no signal and no box.
    QTest::newRow("examine, nothing selected") << int(EcgFileList::Examine) << false << QString();
    QTest::newRow("edit, nothing selected") << int(EcgFileList::EditPatient) << false << QString();
    QTest::newRow("compare, nothing selected") << int(EcgFileList::Compare) << false << QString();
    // Code 11 is not handled: nothing fires even with a row selected.
    QTest::newRow("unknown code") << 11 << true << QString();
}

void TstEcgMgr::reportActionRefused()
{
    QFETCH(int, code);
    QFETCH(bool, selected);
    QFETCH(QString, message);
    const QString file = m_env->addRecord(QStringLiteral("c.zelecg"), "P003");
    QVERIFY(m_env->refresh());
    if (selected) {
        QVERIFY(m_env->select(QStringLiteral("P003")));
        QVERIFY(QFile::remove(file));   // removed outside the program
    }
    EcgMgr *page = m_env->page;
    QSignalSpy preview(page, &EcgMgr::sigEcgFilePrintPreview);
    QSignalSpy print(page, &EcgMgr::sigEcgFilePrint);
    QSignalSpy convert(page, &EcgMgr::sigEcgFileConvert);
    QSignalSpy browse(page, &EcgMgr::sigEcgFileBrowse);
    // Every signal a menu action can send is spied, so none slips through.
    QSignalSpy sample(page, &EcgMgr::sigEcgFileSample);
    QSignalSpy edit(page, &EcgMgr::sigPatientInfoEdit);
    QSignalSpy compare(page, &EcgMgr::sigEcgFileCompare);
    emit m_env->list->sigPopMenuFunction(code);
    const int emitted = preview.size() + print.size() + convert.size() + browse.size() + sample.size() + edit.size()
                        + compare.size();
    QCOMPARE(emitted, 0);
    QCOMPARE(boxTexts(), message.isEmpty() ? QStringList() : QStringList(message));
    // A refused action writes no log line.
    QVERIFY(m_env->logLines().isEmpty());
}

void TstEcgMgr::deleteReport_data()
{
    QTest::addColumn<int>("status");     // the row's state; 1 examined
    QTest::addColumn<QString>("fault");  // "", "file gone", "file stuck", "row stuck"
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("rowGone");
    QTest::addColumn<bool>("fileGone");
    QTest::addColumn<QStringList>("log");
    // The confirm text names the row's pid; the failure text names the file.
    const QString confirmText = QStringLiteral("\n您确定删除心电报告？\n        P004\n");
    const QString failed = QStringLiteral("心电报告删除失败！\nd.zelecg");
    // Diagnosed and reviewed rows are refused before any question, so the queued answer goes
    // unused.
    QTest::newRow("diagnosed") << 2 << "" << int(UxMessageBox::Ok)
                               << QStringList{"心电报告“P004”已诊断，不允许删除！"} << false << false << QStringList();
    QTest::newRow("reviewed") << 3 << "" << int(UxMessageBox::Ok)
                              << QStringList{"心电报告“P004”已审核，不允许删除！"} << false << false << QStringList();
    QTest::newRow("cancelled") << 1 << "" << int(UxMessageBox::Cancel) << QStringList{confirmText} << false << false
                               << QStringList();
    QTest::newRow("deleted") << 1 << "" << int(UxMessageBox::Ok) << QStringList{confirmText} << true << true
                             << QStringList{"【报告管理】心电报告“P004”删除：成功"};
    // A file already gone still counts as a successful delete.
    QTest::newRow("file already gone") << 1 << "file gone" << int(UxMessageBox::Ok) << QStringList{confirmText}
                                       << true << true << QStringList{"【报告管理】心电报告“P004”删除：成功"};
    // The row goes but the file stays, and the delete is logged as failed.
    QTest::newRow("file cannot be removed") << 1 << "file stuck" << int(UxMessageBox::Ok)
                                            << QStringList{confirmText, failed} << true << false
                                            << QStringList{"【报告管理】心电报告“P004”删除：失败"};
    // The row stays, so the file must stay with it.
    QTest::newRow("row cannot be deleted") << 1 << "row stuck" << int(UxMessageBox::Ok)
                                           << QStringList{confirmText, failed} << false << false
                                           << QStringList{"【报告管理】心电报告“P004”删除：失败"};
}

void TstEcgMgr::deleteReport()
{
    QFETCH(int, status);
    QFETCH(QString, fault);
    QFETCH(int, answer);
    QFETCH(QStringList, messages);
    QFETCH(bool, rowGone);
    QFETCH(bool, fileGone);
    QFETCH(QStringList, log);
    const QString file = m_env->addRecord(QStringLiteral("d.zelecg"), "P004");
    QVERIFY(m_env->refresh());
    // Rows above status 1 are given a diagnosis with that status.
    if (status > 1)
        QVERIFY(diagnose(file, status, QStringLiteral("P004")));
    QVERIFY(m_env->select(QStringLiteral("P004")));
    if (fault == QLatin1String("file gone")) {
        QVERIFY(QFile::remove(file));
    } else if (fault == QLatin1String("file stuck")) {
        // A non-empty folder in the file's place cannot be removed as a file.
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkpath(file + QStringLiteral("/inside")));
    } else if (fault == QLatin1String("row stuck")) {
        // keepReportRows arranges for the row's removal to fail; the test requires it to succeed
        // in doing so.
        QVERIFY(m_env->keepReportRows());
    }
    // Queued before the menu signal, so the confirm box takes it at once.
    UxHintWindow::instance()->queueTestAnswer(answer);
    emit m_env->list->sigPopMenuFunction(EcgFileList::DeleteReport);
    QCOMPARE(boxTexts(), messages);
    // A delete refreshes the list; a refused one leaves it.
    if (m_env->list->isProcessRunning())
        QVERIFY(m_env->waitForList());
    // select returns false once the row is no longer in the list.
    QCOMPARE(!m_env->select(QStringLiteral("P004")), rowGone);
    // With the folder in the file's place, exists stays true, so the check is that the folder is
    // still there.
    if (fault != QLatin1String("file stuck"))
        QCOMPARE(!QFile::exists(file), fileGone);
    else
        QVERIFY(QFileInfo(file).isDir());
    QCOMPARE(m_env->logLines(), log);
}

void TstEcgMgr::registeredPatientActions()
{
    QVERIFY(addRegistered(QStringLiteral("R001")));
    QVERIFY(m_env->select(QStringLiteral("R001")));

    QSignalSpy sample(m_env->page, &EcgMgr::sigEcgFileSample);
    // Examine on a registered patient sends the sample signal with the patient's entries, row id,
    // category and item.
    emit m_env->list->sigPopMenuFunction(EcgFileList::Examine);
    QCOMPARE(sample.size(), 1);
    const QStringList patient = sample.first().at(0).toStringList();
    QCOMPARE(patient.size(), 11); // the nine shown entries, then height and weight
    QCOMPARE(patient.at(0), QStringLiteral("R001"));
    QVERIFY(sample.first().at(1).toInt() > 0);              // the row id
    QCOMPARE(sample.first().at(2).toInt(), 0);              // resting ECG
    QCOMPARE(sample.first().at(3).toInt(), 15);             // examination item 2

    QSignalSpy edit(m_env->page, &EcgMgr::sigPatientInfoEdit);
    emit m_env->list->sigPopMenuFunction(EcgFileList::EditPatient);
    QCOMPARE(edit.size(), 1);
    // Editing carries the same row id as the sample signal, 0 and the patient's JSON.
    QCOMPARE(edit.first().at(0).toInt(), sample.first().at(1).toInt());
    QCOMPARE(edit.first().at(1).toInt(), 0);
    const QJsonObject json = QJsonDocument::fromJson(edit.first().at(2).toString().toUtf8()).object();
    QCOMPARE(json.value(QStringLiteral("BaseInfo")).toObject().value(QStringLiteral("Pid")).toString(),
             QStringLiteral("R001"));

    // Opening the form edits nothing: the main window logs the edit when it
    // is stored.
    QCOMPARE(m_env->logLines(), (QStringList{QStringLiteral("【报告管理】心电报告“R001”检查：成功")}));
    QVERIFY(boxTexts().isEmpty());
}

void TstEcgMgr::deletePatient_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("fail");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("log");
    // The question names the patient's pid; the failure box repeats it.
    const QString ask = QStringLiteral("\n您确定删除患者信息？\n        R002\n");
    QTest::newRow("cancelled") << int(UxMessageBox::Cancel) << false << QStringList{ask} << QStringList();
    QTest::newRow("deleted") << int(UxMessageBox::Ok) << false << QStringList{ask}
                             << QStringList{"【报告管理】“R002”患者信息删除：成功"};
    QTest::newRow("failed") << int(UxMessageBox::Ok) << true
                            << QStringList{ask, "患者信息删除失败！\n        R002\n"}
                            << QStringList{"【报告管理】“R002”患者信息删除：失败"};
}

void TstEcgMgr::deletePatient()
{
    QFETCH(int, answer);
    QFETCH(bool, fail);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, log);
    QVERIFY(addRegistered(QStringLiteral("R002")));
    QVERIFY(m_env->select(QStringLiteral("R002")));
    // Makes the row's removal fail after the user agrees.
    if (fail)
        QVERIFY(m_env->keepReportRows());
    UxHintWindow::instance()->queueTestAnswer(answer);
    emit m_env->list->sigPopMenuFunction(EcgFileList::DeletePatient);
    QCOMPARE(boxTexts(), messages);
    // Only a removal that went through reloads the list, so only then is it awaited.
    const bool deleted = answer == UxMessageBox::Ok && !fail;
    if (deleted)
        QVERIFY(m_env->waitForList());
    // The row stays selectable unless it was deleted.
    QCOMPARE(m_env->select(QStringLiteral("R002")), !deleted);
    QCOMPARE(m_env->logLines(), log);
}

void TstEcgMgr::compareReadsPidsFromFiles()
{
    const QString first = m_env->addRecord(QStringLiteral("e.zelecg"), "P005");
    const QString second = m_env->addRecord(QStringLiteral("f.zelecg"), "P006");
    QVERIFY(m_env->refresh());
    QVERIFY(diagnose(first, 2, QStringLiteral("P005")));
    QVERIFY(m_env->select(QStringLiteral("P005")));
    // SelectFirst marks the selected P005 report as the first of a comparison and writes no log.
    emit m_env->list->sigPopMenuFunction(EcgFileList::SelectFirst);
    QVERIFY(m_env->logLines().isEmpty());

    // The choice survives a query.
    QVERIFY(query());
    QVERIFY(m_env->select(QStringLiteral("P006")));
    QSignalSpy compare(m_env->page, &EcgMgr::sigEcgFileCompare);
    // With P006 selected, the compare signal sends the first file, the second file and a text
    // holding the first report's diagnosis.
    emit m_env->list->sigPopMenuFunction(EcgFileList::Compare);
    QCOMPARE(compare.size(), 1);
    QCOMPARE(QFileInfo(compare.first().at(0).toString()).canonicalFilePath(), QFileInfo(first).canonicalFilePath());
    QCOMPARE(QFileInfo(compare.first().at(1).toString()).canonicalFilePath(), QFileInfo(second).canonicalFilePath());
    QVERIFY(compare.first().at(2).toString().contains(QStringLiteral("窦性心律")));
    // Comparing writes no line of its own; only the query's line is there.
    QCOMPARE(m_env->logLines(), QStringList(QStringLiteral("【报告管理】手动检索心电报告：成功")));
    // The line names both pids in order, P005 then P006, with the failure state.
    m_env->page->logCompare(first, second, UxLog4Qt::Failed);
    QCOMPARE(m_env->logLines().last(), QStringLiteral("【报告管理】心电报告“P005”与“P006”波形对比：失败"));
}

VELTRIN_TEST_MAIN(TstEcgMgr)
#include "tst_ecgmgr.moc"
