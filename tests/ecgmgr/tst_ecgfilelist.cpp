// The report list on real report databases: opening, paging through the
// paging bar, the table's texts and icons, the pop-up menu and double click,
// the readers of the selected report, the deletes, and the list's behaviour
// while its worker runs.
#include "ecgdbsql.h"
#include "ecgfiledb.h"
#include "ecgfilelist.h"
#include "ecgsession.h"

#include "recordbuilder.h"
#include "tempappdir.h"
#include "uxclock.h"
#include "widgettest.h"

#include "uxhintwindow.h"
#include "uxmessagebox.h"
#include "uxpagewidget.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QTableWidget>
#include <QToolButton>
#include <QHeaderView>
#include <QTranslator>
#include <QtTest>
#include "veltrintest.h"

#include <memory>

namespace {

// Exceeding this makes waitFinished and heldQuery give up and return false, so a job that never
// finishes fails the test instead of hanging it.
const int waitMs = 20000; // a job's longest wait; the jobs here take milliseconds

// Only the pid, a name made from it and the check status are set; every other field keeps its
// default. For pid "PR1" the name is "病人PR1", which is what patientReaders expects back from the
// readers.
EcgReportInfo report(const QString &pid, int status)
{
    EcgReportInfo r;
    r.pid = pid;
    r.name = QStringLiteral("病人") + pid;
    r.checkStatus = status;
    return r;
}

// A rows-per-page choice of the bar, as the user makes it.
void choose(QComboBox *rows, int number)
{
    // findText gives -1 when the number is not one of the box's items, and setCurrentIndex(-1)
    // then leaves the box with no current item. A listed number changes the index the same way a
    // user's pick does, so the list reacts through its own signal handling.
    rows->setCurrentIndex(rows->findText(QString::number(number)));
}

QJsonObject member(const QString &json, const char *name)
{
    // Bad JSON, a missing member, or a member that is not an object all give an empty QJsonObject.
    // The caller's value checks then fail on the values instead of crashing.
    return QJsonDocument::fromJson(json.toUtf8()).object().value(QLatin1String(name)).toObject();
}

} // namespace

// Each test function, and each data row, gets a fresh EcgFileList from init() over a save
// directory of its own, so every case starts with its own empty database. cleanup() deletes the
// list again.
class TstEcgFileList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cleanupTestCase();

    void openNewAndExistingDatabase();
    void openFailure();
    void pagingThroughTheBar();
    void rowsPerPageRebuildsAtOnce();
    void writeBetweenPageSwitches();
    void tableTexts_data();
    void tableTexts();
    void tableFollowsLanguage();
    void headingsAreNeverCut();
    void menuByStatus_data();
    void menuByStatus();
    void compareEntries();
    void selectedFileReaders();
    void patientReaders_data();
    void patientReaders();
    void nothingSelected();
    void deleteReport_data();
    void deleteReport();
    void deletePatient();
    void updatePatientInfoWritesTheRecord();
    void examinationDoctorFromTheSession();
    void scanThenRefresh();

    void pageBeforeItsCount_data();
    void pageBeforeItsCount();
    void requestsWhileAJobRuns();
    void fewerRowsPerPageDuringAQuery();
    void scanAskedForDuringAJobFollowsIt();
    void destructionWaitsForTheJob();
    void workerKeepsOneConnection();

    // Filter values that SQLite would take otherwise than meant are cleaned
    // or refused before they reach it, and a failed query shows as one.
    void filterValues_data();
    void filterValues();

private:
    // Starts a query and delivers its finish; false when it does not come.
    bool query();
    // Waits until the spy has seen exactly the given number of finished signals.
    bool waitFinished(QSignalSpy &spy, int count = 1);
    int addReport(const EcgReportInfo &r);
    void addDiagnosis(int rid, const EcgDiagnosisInfo &d, const QString &login);
    void select(int row);
    QString cellText(int row, int column) const;
    QString statusText(int row) const;
    // Holds the worker inside its next job at its first progress text until
    // m_gate is released or the thread is asked to stop.
    void holdWorker();
    // Starts a query and returns once the worker is held inside it.
    bool heldQuery();
    // Counts the ecgreport rows directly in the database, bypassing the list.
    int reportCount();

    TempAppDir m_dir;
    UxTestClock m_clock;
    // Bumped by init() so each case gets its own save directory, and with it its own ecgmgr.db.
    // openFailure uses it too, to name its blocker file.
    int m_round = 0;
    QString m_saveDir; // the dated save directory; ecgmgr.db lies in its parent
    // Owned by the test. Tests that delete it themselves set the pointer to null, so the delete in
    // cleanup() then does nothing.
    EcgFileList *m_list = nullptr;
    // Looked up by object name in init(). The table and the bar are children of m_list, so they
    // are usable only while that list lives.
    QTableWidget *m_table = nullptr;
    UxPageWidget *m_bar = nullptr;
    QSemaphore m_entered; // released by a held worker
    QSemaphore m_gate;    // lets a held worker go on
};

void TstEcgFileList::init()
{
    // A new round number gives a directory no earlier case has used, so openDatabase below always
    // creates a new file.
    ++m_round;
    m_saveDir = m_dir.filePath(QStringLiteral("save%1/2026-12-13").arg(m_round));
    QVERIFY(QDir().mkpath(m_saveDir));
    m_list = new EcgFileList;
    // Zero delays on the test clock mean the worker's finish and the list's refresh run without
    // waiting. That keeps each waitFinished short.
    m_clock.setDelay(UxClock::ReportThreadFinish, 0);
    m_clock.setDelay(UxClock::ReportListRefresh, 0);
    // part<> finds the child by object name. The pointers are taken before openDatabase, which
    // does not replace these widgets.
    m_table = part<QTableWidget>(m_list, "tableWidget");
    m_bar = part<UxPageWidget>(m_list, "widget_page");
    // A failure here fails the case before its test function runs.
    QVERIFY(m_list->openDatabase(m_saveDir));
}

void TstEcgFileList::cleanup()
{
    // The destructor is where the worker is stopped. destructionWaitsForTheJob shows that it waits
    // for a running job.
    delete m_list;
    m_list = nullptr;
}

void TstEcgFileList::cleanupTestCase()
{
    // The database object is a singleton that outlives every list, so its connection is released
    // once, after the last case.
    EcgFileDb::instance()->releaseConnection();
}

// spy.wait returns after a single new emission, so the loop keeps waiting until enough have
// arrived. The final check also fails when more came than expected: a count of 2 with three
// emissions already recorded returns false.
bool TstEcgFileList::waitFinished(QSignalSpy &spy, int count)
{
    while (spy.count() < count) {
        if (!spy.wait(waitMs))
            return false;
    }
    return spy.count() == count;
}

bool TstEcgFileList::query()
{
    // The spy exists before the call, so a finish emitted inside selectEcgInfo itself is still
    // counted. A refused request does exactly that (see requestsWhileAJobRuns).
    QSignalSpy finished(m_list, &EcgFileList::sigEcgRecordProcessFinished);
    m_list->selectEcgInfo();
    return waitFinished(finished);
}

int TstEcgFileList::addReport(const EcgReportInfo &r)
{
    int id = -1;
    // The insert goes through the list's worker object but runs on the test's thread. The id comes
    // back through the out parameter, and -1 marks a failed insert, which the callers check for
    // with > 0.
    return m_list->fileThread().insertEcgReport(r, id) ? id : -1;
}

void TstEcgFileList::addDiagnosis(int rid, const EcgDiagnosisInfo &d, const QString &login)
{
    // The diagnosis row is written with the shared statement template and value builder. The login
    // is what later lets the selected-report reader look up the user's sign in the session.
    QVERIFY(EcgFileDb::instance()->execSql(UxSqlStatement::fill(
        EcgDbSql::instance()->insertRecordEcgDiagnosis(), EcgFileDb::diagnosisInsertValues(rid, login, d))));
}

void TstEcgFileList::select(int row)
{
    // Selecting a row also makes it current. The comparison confirms that, because the
    // selected-report readers all start from the current row.
    m_table->selectRow(row);
    QCOMPARE(m_table->currentRow(), row);
}

QString TstEcgFileList::cellText(int row, int column) const
{
    const QTableWidgetItem *item = m_table->item(row, column);
    // "<no item>" is distinct from an empty string, so a row with a blank item can be told apart
    // from a cell that has no item at all. filterValues skips both.
    return item ? item->text() : QStringLiteral("<no item>");
}

QString TstEcgFileList::statusText(int row) const
{
    // The status is not an item text. It lives in a QLabel inside the cell widget of column 0, and
    // "<no label>" marks that label missing.
    const QLabel *label = m_table->cellWidget(row, 0)->findChild<QLabel *>(QStringLiteral("label_status_text"));
    return label ? label->text() : QStringLiteral("<no label>");
}

void TstEcgFileList::holdWorker()
{
    // The worker emits a progress text at the start of each job. A direct connection runs this
    // lambda on the worker's thread at that moment, inside the job.
    EcgFileThread *worker = &m_list->fileThread();
    // Shared so that the flag is one value for every copy of the lambda and outlives this
    // function. After the first message has held the worker, the connection stays but does
    // nothing, so later messages and later jobs run freely.
    auto held = std::make_shared<bool>(false);
    connect(worker, &EcgFileThread::sigEcgRecordProcessMessage, worker,
            [this, worker, held](const QString &) {
                if (*held)
                    return;
                *held = true;
                // Tells the test thread the worker is now inside the job, which is what heldQuery
                // waits for.
                m_entered.release();
                // The gate is polled every 20 ms rather than waited on without limit, so an
                // interruption request, such as the one from the list's destructor, ends the hold
                // even though the gate is never released.
                while (!m_gate.tryAcquire(1, 20)) {
                    if (worker->isInterruptionRequested())
                        return;
                }
            },
            Qt::DirectConnection);
}

bool TstEcgFileList::heldQuery()
{
    holdWorker();
    m_list->selectEcgInfo();
    // Consumes the release from holdWorker. It returns false if the worker does not reach its
    // first progress text within waitMs.
    return m_entered.tryAcquire(1, waitMs);
}

int TstEcgFileList::reportCount()
{
    int columns = 0;
    QStringList values;
    // This runs on the test thread's connection. A failed query, for example after the ecgreport
    // table has been dropped, or an empty result gives -1; deleteReport's "no table" row expects
    // that.
    if (!EcgFileDb::instance()->selectSql(QStringLiteral("SELECT COUNT(*) FROM ecgreport"), columns, values)
        || values.isEmpty())
        return -1;
    return values.first().toInt();
}

// ---------------------------------------------------------------- database

void TstEcgFileList::openNewAndExistingDatabase()
{
    // init() opened a new file beside the save directory, with both tables.
    const QString file = QFileInfo(m_saveDir).path() + QStringLiteral("/ecgmgr.db");
    // init() opened a save directory whose parent was new, so the file must have been created,
    // with the name the comment above gives.
    QVERIFY(QFileInfo::exists(file));
    QCOMPARE(EcgFileDb::instance()->databaseName(), file);
    // Inserting a row shows that the report table exists in the new file.
    QVERIFY(addReport(report(QStringLiteral("P1"), 1)) > 0);
    QCOMPARE(reportCount(), 1);
    // A new database: the next scan imports.
    QSignalSpy finished(m_list, &EcgFileList::sigEcgRecordProcessFinished);
    m_list->flushEcgFileList(m_saveDir);
    // The job mode is read right after the call, before the job can finish. A database the list
    // has just created makes the scan an import.
    QCOMPARE(m_list->fileThread().processMode(), int(EcgFileThread::ImportJob));
    QVERIFY(waitFinished(finished));

    // Reopened from another list: the file is kept as it is, and scans update.
    delete m_list;
    m_list = new EcgFileList;
    // Set again for the new list, as in init().
    m_clock.setDelay(UxClock::ReportThreadFinish, 0);
    m_clock.setDelay(UxClock::ReportListRefresh, 0);
    QVERIFY(m_list->openDatabase(m_saveDir));
    QCOMPARE(reportCount(), 1);
    QSignalSpy again(m_list, &EcgFileList::sigEcgRecordProcessFinished);
    m_list->flushEcgFileList(m_saveDir);
    // For a file that already existed, the same call starts an update job instead of an import.
    QCOMPARE(m_list->fileThread().processMode(), int(EcgFileThread::UpdateJob));
    QVERIFY(waitFinished(again));
}

void TstEcgFileList::openFailure()
{
    // The parent of the save directory is a file: no database can lie there.
    const QString blocker = m_dir.filePath(QStringLiteral("blocker%1").arg(m_round));
    // An empty regular file takes the place where the directory chain would have to be created.
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // A path under a regular file can neither be created nor opened as a directory, so
    // openDatabase must report failure.
    QVERIFY(!m_list->openDatabase(blocker + QStringLiteral("/sub/2026-12-13")));
}

// ---------------------------------------------------------------- paging

void TstEcgFileList::pagingThroughTheBar()
{
    // The ids are padded to two digits: 1 becomes "P01" and 45 becomes "P45".
    for (int i = 1; i <= 45; ++i)
        QVERIFY(addReport(report(QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')), 1)) > 0);
    QVERIFY(query());
    // Without a rows-per-page choice the page holds 20 rows.
    QCOMPARE(m_table->rowCount(), 20);
    QCOMPARE(cellText(0, 1), QStringLiteral("P45")); // newest first
    QCOMPARE(cellText(19, 1), QStringLiteral("P26"));
    QCOMPARE(m_bar->page(), 1);
    // 45 rows at 20 per page are pages of 20, 20 and 5, so 3 pages.
    QCOMPARE(m_bar->pageCount(), 3);
    QVERIFY(m_bar->isEnabled());

    // The last page through the bar: rows 0-4 filled, the rest blank.
    QSignalSpy finished(m_list, &EcgFileList::sigEcgRecordProcessFinished);
    part<QToolButton>(m_bar, "ptbtn_page_end")->click();
    // The bar is disabled from the click until the page job finishes. This is checked before the
    // wait.
    QVERIFY(!m_bar->isEnabled());
    QVERIFY(waitFinished(finished));
    QVERIFY(m_bar->isEnabled());
    // Page 3 starts at offset 40, and with newest first that leaves P05 down to P01.
    QCOMPARE(cellText(0, 1), QStringLiteral("P05"));
    QCOMPARE(cellText(4, 1), QStringLiteral("P01"));
    // The table keeps its 20 rows. Rows 5 to 19 are blank: no pid and an empty status label.
    QCOMPARE(cellText(5, 1), QString());
    QCOMPARE(statusText(5).trimmed(), QString());
    select(5);
    // Selecting a blank row gives the BlankRow code, not a report row.
    QCOMPARE(m_list->getSelectedRow(), int(EcgFileList::BlankRow));
    QCOMPARE(m_bar->page(), 3);

    // A refresh from elsewhere recomputes the bar from offset 40: page 3 of 3.
    QVERIFY(query());
    QCOMPARE(m_bar->page(), 3);
    QCOMPARE(m_bar->pageCount(), 3);
}

void TstEcgFileList::writeBetweenPageSwitches()
{
    // A page switch keeps the count of the page shown; a write in between
    // that the list does not refresh after must still give the last page
    // with every row (it is read from the end of the count).
    for (int i = 1; i <= 45; ++i)
        QVERIFY(addReport(report(QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')), 1)) > 0);
    QVERIFY(query());
    // Each switch waits for its own finish before the next click, because a click while a job runs
    // would be refused.
    auto pageSwitch = [this](const char *button) {
        QSignalSpy finished(m_list, &EcgFileList::sigEcgRecordProcessFinished);
        part<QToolButton>(m_bar, button)->click();
        return waitFinished(finished);
    };
    QVERIFY(pageSwitch("ptbtn_page_end"));
    QCOMPARE(cellText(0, 1), QStringLiteral("P05"));
    QCOMPARE(cellText(5, 1), QString());

    // The two inserts go straight into the database, so the list still holds a count of 45 while
    // the table now has 47 rows.
    QVERIFY(addReport(report(QStringLiteral("P46"), 1)) > 0);
    const int newest = addReport(report(QStringLiteral("P47"), 1));
    QVERIFY(newest > 0);
    // Page 2 at offset 20 of 47 newest-first rows begins with P27, that is, 47 minus 20.
    QVERIFY(pageSwitch("ptbtn_page_previous"));
    QCOMPARE(cellText(0, 1), QStringLiteral("P27"));
    // Going forward reaches the last page. It is taken from the end of the table, so it shows all
    // 7 rows left after offset 40 (P07 to P01), even though the kept count of 45 would only allow
    // 5.
    QVERIFY(pageSwitch("ptbtn_page_next"));
    QCOMPARE(cellText(0, 1), QStringLiteral("P07"));
    QCOMPARE(cellText(6, 1), QStringLiteral("P01"));
    QCOMPARE(cellText(7, 1), QString());

    // Down to 46 rows. The last page now holds 6 rows, P06 to P01, and blanks from row 6.
    QVERIFY(m_list->fileThread().deleteEcgReport(newest));
    QVERIFY(pageSwitch("ptbtn_page_previous"));
    QVERIFY(pageSwitch("ptbtn_page_next"));
    QCOMPARE(cellText(0, 1), QStringLiteral("P06"));
    QCOMPARE(cellText(5, 1), QStringLiteral("P01"));
    QCOMPARE(cellText(6, 1), QString());
}

void TstEcgFileList::rowsPerPageRebuildsAtOnce()
{
    // Here the ids are not padded: R1 to R35.
    for (int i = 1; i <= 35; ++i)
        QVERIFY(addReport(report(QStringLiteral("R%1").arg(i), 2)) > 0);
    QVERIFY(query());
    QSignalSpy finished(m_list, &EcgFileList::sigEcgRecordProcessFinished);
    // The choice both rebuilds the table and asks for a page, which the finish below belongs to.
    choose(part<QComboBox>(m_bar, "pcbbox_page_num"), 30);
    QCOMPARE(m_table->rowCount(), 30); // at once, blank until the page comes
    QCOMPARE(cellText(0, 1), QString());
    QVERIFY(waitFinished(finished));
    // Row 29 is the 30th newest of 35, so R35 minus 29, which is R6.
    QCOMPARE(cellText(29, 1), QStringLiteral("R6"));
    // 35 rows at 30 per page give 2 pages.
    QCOMPARE(m_bar->pageCount(), 2);
}

// ---------------------------------------------------------------- table

void TstEcgFileList::tableTexts_data()
{
    // Each row gives the stored values of one report and the texts and icon the table must show
    // for them.
    QTest::addColumn<int>("status");
    QTest::addColumn<char>("gender");
    QTest::addColumn<int>("age");
    QTest::addColumn<char>("unit");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("item");
    // In the order they are compared: the status label, then columns 3 to 6.
    QTest::addColumn<QStringList>("texts"); // status, gender, age, category, item
    QTest::addColumn<QString>("icon");

    // Status 0, sex F, unit Y and category 0 give the first entries of each text table, and item 1
    // gives the "12导" lead text.
    QTest::newRow("registered") << 0 << 'F' << 45 << 'Y' << 0 << 1
                                << QStringList{"已登记", "女", "45 岁", "常规心电", "12导"} << "label_checkin";
    QTest::newRow("examined") << 1 << 'M' << 3 << 'M' << 7 << 0
                              << QStringList{"已检查", "男", "3 个月", "节律分析", "6导"} << "label_examine";
    QTest::newRow("diagnosed") << 2 << 'U' << 10 << 'D' << 3 << 3
                               << QStringList{"已诊断", "", "10 天", "心室晚电位", "18导"} << "label_diagnose";
    // Sex U shows no text. Unit D appends "天" after the number.
    QTest::newRow("reviewed, unknown age unit") << 3 << 'F' << 45 << 'U' << 5 << 2
                                                << QStringList{"已审核", "女", "", "QT离散度", "15导"}
                                                << "label_review";
    // An age of 0 shows nothing whatever the unit. A category of 8 finds no text, and item 7 finds
    // no lead count, leaving only the "导" suffix.
    QTest::newRow("age 0, category and item out of range") << 1 << 'M' << 0 << 'Y' << 8 << 7
                                                           << QStringList{"已检查", "男", "", "", "导"}
                                                           << "label_examine";
    // A status outside 0 to 3 shows no status text and the blank icon.
    QTest::newRow("unknown status") << 9 << 'M' << 45 << 'Y' << 0 << 1
                                    << QStringList{"", "男", "45 岁", "常规心电", "12导"} << "label_space";
}

void TstEcgFileList::tableTexts()
{
    QFETCH(int, status);
    QFETCH(char, gender);
    QFETCH(int, age);
    QFETCH(char, unit);
    QFETCH(int, category);
    QFETCH(int, item);
    QFETCH(QStringList, texts);
    QFETCH(QString, icon);

    // A single report, so it is always row 0 after the query.
    EcgReportInfo r = report(QStringLiteral("T1"), status);
    r.gender = gender;
    r.age = age;
    r.ageUnit = unit;
    r.examinationCategory = category;
    r.examinationItem = item;
    r.examinationDoctor = QStringLiteral("陈医生");
    r.applicationTime = QStringLiteral("2026-12-13 08:00:00");
    QVERIFY(addReport(r) > 0);
    QVERIFY(query());

    // The status sits in the label of the column 0 cell widget, and sex, age, category and item
    // are columns 3 to 6.
    QCOMPARE((QStringList{statusText(0), cellText(0, 3), cellText(0, 4), cellText(0, 5), cellText(0, 6)}), texts);
    QCOMPARE(cellText(0, 1), QStringLiteral("T1"));
    QCOMPARE(cellText(0, 7), QStringLiteral("陈医生"));
    // Column 19 shows the stored application time unchanged.
    QCOMPARE(cellText(0, 19), QStringLiteral("2026-12-13 08:00:00"));
    QCOMPARE(m_table->item(0, 1)->textAlignment(), int(Qt::AlignCenter));
    const QLabel *iconLabel = m_table->cellWidget(0, 0)->findChild<QLabel *>(QStringLiteral("label_status_icon"));
    QVERIFY(iconLabel);
    // The icon name selects a resource image, and the shown pixmap must match it pixel for pixel.
    QCOMPARE(iconLabel->pixmap(Qt::ReturnByValue).toImage(),
             QPixmap(QStringLiteral(":/uxcustom/images/ecgmgr/%1.png").arg(icon)).toImage());
    // A row whose status is unknown is no report: nothing can act on it.
    select(0);
    // A known status gives a row number of 0 or more. The unknown-status row gives a negative
    // code, because an empty status text marks that row.
    QCOMPARE(m_list->getSelectedRow() >= 0, !texts.first().isEmpty());
}

// A language switch reaches the open table at once: column titles, the
// rows' status, sex, age and category, and the menu; and back again.
void TstEcgFileList::tableFollowsLanguage()
{
    EcgReportInfo r = report(QStringLiteral("T1"), 0);
    r.gender = 'F';
    r.age = 45;
    r.ageUnit = 'Y';
    r.examinationCategory = 0;
    r.examinationItem = 1;
    QVERIFY(addReport(r) > 0);
    QVERIFY(query());
    // Gathers texts from every place the switch must reach: two headings, the status, sex, age and
    // category texts, a menu action and the compare submenu's title.
    const auto shown = [this] {
        return QStringList{ m_table->horizontalHeaderItem(0)->text(), m_table->horizontalHeaderItem(1)->text(),
                            statusText(0), cellText(0, 3), cellText(0, 4), cellText(0, 5),
                            m_list->findChild<QAction *>(QStringLiteral("actionSample"))->text(),
                            m_list->findChild<QMenu *>(QStringLiteral("compareMenu"))->title() };
    };
    const QStringList chinese = { "状态", "病人号", "已登记", "女", "45 岁", "常规心电", "检查", "心电报告对比" };
    QCOMPARE(shown(), chinese);

    // The sex and age-unit texts are the support library's vocabulary.
    QTranslator english;
    // Two translators are needed. The first holds the list's own texts, and the second the support
    // library's sex and age-unit words.
    QVERIFY(english.load(QStringLiteral(VELTRIN_BIN_DIR "/language/corvane_en.qm")));
    QTranslator vocabulary;
    QVERIFY(vocabulary.load(QStringLiteral(VELTRIN_BIN_DIR "/language/uxcustom_en.qm")));
    QCoreApplication::installTranslator(&english);
    QCoreApplication::installTranslator(&vocabulary);
    // The helper sends the language-change event that widgets react to, so the texts are rebuilt
    // while both translators are installed.
    deliverLanguageChange();
    const QStringList switched = shown();
    // The translators are removed before any comparison, so a failed comparison below cannot leave
    // English installed for the cases that follow.
    QCoreApplication::removeTranslator(&vocabulary);
    QCoreApplication::removeTranslator(&english);
    deliverLanguageChange();

    QCOMPARE(switched, (QStringList{ "Status", "Patient ID", "Registered", "Female", "45 years", "Resting ECG",
                                     "Examine", "Compare ECG reports" }));
    QCOMPARE(shown(), chinese);
}

namespace {
// A language with long column headings.
class LongHeadings : public QTranslator
{
public:
    // Only two headings get long German texts. A null result for every other text makes Qt fall
    // back to the source text.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        if (QString::fromUtf8(source) == QStringLiteral("病人号"))
            return QStringLiteral("Patientenidentifikationsnummer");
        if (QString::fromUtf8(source) == QStringLiteral("出生日期"))
            return QStringLiteral("Geburtsdatumsangabe des Patienten");
        return QString();
    }
    // Nothing is loaded from a file, so the translator would otherwise count as empty.
    bool isEmpty() const override { return false; }
};
} // namespace

// The columns keep their shares of the width, but never get narrower than
// their headings, also after a switch to a language with longer ones.
void TstEcgFileList::headingsAreNeverCut()
{
    // The list is given a fixed size and shown, so the header computes real section widths from
    // the table's width.
    m_list->resize(800, 500);
    m_list->show();
    QHeaderView *header = m_table->horizontalHeader();
    // Column 1's share is 16 percent of the table width, truncated to an int the same way the list
    // sizes it.
    QCOMPARE(header->sectionSize(1), int(0.16 * m_table->width()));
    LongHeadings language;
    QCoreApplication::installTranslator(&language);
    deliverLanguageChange();
    QCOMPARE(m_table->horizontalHeaderItem(1)->text(), QStringLiteral("Patientenidentifikationsnummer"));
    // For each column checked, the heading now needs more than the 16 percent share, so the column
    // must take its heading's size hint.
    for (int column : { 1, 14 }) {
        QVERIFY(header->sectionSizeHint(column) > int(0.16 * m_table->width()));
        QCOMPARE(header->sectionSize(column), header->sectionSizeHint(column));
    }
    QCoreApplication::removeTranslator(&language);
    deliverLanguageChange();
    // Without the long headings the share rule applies again.
    QCOMPARE(header->sectionSize(1), int(0.16 * m_table->width()));
}

// ---------------------------------------------------------------- menu and double click

void TstEcgFileList::menuByStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("doubleClickCode");

    // The menu for a report that has been examined. Its compare entry is a submenu, named by the
    // menu's object name.
    const QStringList report{"compareMenu",  "actionPrintPreview", "actionPrint",      "actionDiagnose",
                             "actionExport", "actionDeleteReport", "actionEditPatient"};
    // A registered report has no ECG yet, so its menu offers sampling, and a double click asks to
    // examine.
    QTest::newRow("registered") << 0 << QStringList{"actionSample", "actionEditPatient", "actionDeletePatient"}
                                << int(EcgFileList::Examine);
    QTest::newRow("examined") << 1 << report << int(EcgFileList::Diagnose);
    QTest::newRow("diagnosed") << 2 << report << int(EcgFileList::Diagnose);
    QTest::newRow("reviewed") << 3 << report << int(EcgFileList::Diagnose);
    // An unknown status gets no menu entries, and its double click emits nothing, written here as
    // code 0.
    QTest::newRow("unknown status") << 4 << QStringList() << 0;
}

void TstEcgFileList::menuByStatus()
{
    QFETCH(int, status);
    QFETCH(QStringList, entries);
    QFETCH(int, doubleClickCode);

    QVERIFY(addReport(report(QStringLiteral("M1"), status)) > 0);
    QVERIFY(query());
    QMenu *menu = part<QMenu>(m_list, "popMenu");
    // Without a selection, building the menu fails and leaves the menu empty.
    QVERIFY(!m_list->buildPopMenu()); // nothing selected yet
    QVERIFY(menu->actions().isEmpty());

    select(0);
    QCOMPARE(m_list->buildPopMenu(), !entries.isEmpty());
    QStringList names;
    for (const QAction *a : menu->actions())
        names << (a->menu() ? a->menu()->objectName() : a->objectName());
    QCOMPARE(names, entries);

    QSignalSpy codes(m_list, &EcgFileList::sigPopMenuFunction);
    // The test emits the view's signal itself, on a cell of row 0.
    emit m_table->doubleClicked(m_table->model()->index(0, 1));
    // Only rows with a code expect exactly one emission, and the unknown status expects none.
    QCOMPARE(codes.count(), doubleClickCode ? 1 : 0);
    if (doubleClickCode)
        QCOMPARE(codes.first().first().toInt(), doubleClickCode);
}

void TstEcgFileList::compareEntries()
{
    QAction *first = part<QAction>(m_list, "actionSelectFirst");
    QAction *second = part<QAction>(m_list, "actionCompare");
    // The given pid is quoted into the second compare entry's text.
    m_list->setCompareText(QStringLiteral("P001"));
    QCOMPARE(second->text(), QStringLiteral("和“P001”对比"));
    // The second compare entry stays hidden until a first report has been picked.
    QVERIFY(!second->isVisible());

    QSignalSpy codes(m_list, &EcgFileList::sigPopMenuFunction);
    // Picking the first report shows the compare entry, and comparing hides it again. Each trigger
    // also emits its code.
    first->trigger();
    QVERIFY(second->isVisible());
    second->trigger();
    QVERIFY(!second->isVisible());
    part<QAction>(m_list, "actionDeleteReport")->trigger();
    part<QAction>(m_list, "actionDeletePatient")->trigger();
    // Four triggers, four codes, in the order the actions were triggered.
    QCOMPARE(codes.count(), 4);
    QCOMPARE((QList<int>{codes.at(0).first().toInt(), codes.at(1).first().toInt(), codes.at(2).first().toInt(),
                         codes.at(3).first().toInt()}),
             (QList<int>{EcgFileList::SelectFirst, EcgFileList::Compare, EcgFileList::DeleteReport,
                         EcgFileList::DeletePatient}));
}

// ---------------------------------------------------------------- readers

void TstEcgFileList::selectedFileReaders()
{
    // The session's user list supplies the sign that the diagnosis reader looks up through the
    // diagnosis login "chen".
    EcgSession::instance()->setUserInfo(
        QStringLiteral(R"({"UserInfo": [{"user": "chen", "name": "陈医生", "sign": "signs/chen.png"}]})"));
    EcgReportInfo registered = report(QStringLiteral("REG"), 0);
    // This path ends in a slash, unlike D1's. The reader joins path and name with another "/",
    // which gives the doubled slash checked below.
    registered.fileName = QStringLiteral("none.zelecg");
    registered.filePath = QStringLiteral("/data/ecg/");
    QVERIFY(addReport(registered) > 0);
    EcgReportInfo r = report(QStringLiteral("D1"), 2);
    r.gender = 'F';
    r.age = 45;
    r.ageUnit = 'Y';
    r.height = 165;
    r.weight = 60.5;
    r.ward = QStringLiteral("3病区");
    r.fileName = QStringLiteral("d1.zelecg");
    r.filePath = QStringLiteral("/data/ecg");
    const int id = addReport(r);
    QVERIFY(id > 0);
    EcgDiagnosisInfo d;
    d.hr = 72;
    d.rv5 = 1.2;
    d.sv1 = 0.75;
    d.speed = 25;
    d.limbGain = 10;
    d.templateGain = 20;
    d.diagnosticResult = QStringLiteral("窦性心律");
    d.layout = QStringLiteral("3x4");
    // The diagnosis is written for D1 only, so REG has none.
    addDiagnosis(id, d, QStringLiteral("chen"));
    QVERIFY(query());

    QString pid;
    QString path;
    QString info = QStringLiteral("untouched");
    int status = -1;
    // Row 0 is D1, because the newest report comes first.
    select(0);
    QCOMPARE(m_list->getSelectedEcgFile(pid, path, info, status), int(EcgFileList::FileRead));
    QCOMPARE(pid, QStringLiteral("D1"));
    QCOMPARE(path, QStringLiteral("/data/ecg/d1.zelecg"));
    QCOMPARE(status, 2);
    // The info text is JSON with separate patient and diagnosis objects.
    const QJsonObject patient = member(info, "PatientInfo");
    const QJsonObject diagnosis = member(info, "DiagnosisInfo");
    QCOMPARE(patient.value("Gender").toString(), QStringLiteral("F"));
    QCOMPARE(patient.value("Age").toInt(), 45);
    // The weight is a JSON number, not a string.
    QVERIFY(patient.value("Weight").isDouble());
    QCOMPARE(patient.value("Weight").toDouble(), 60.5);
    QCOMPARE(patient.value("Dept").toString(), QStringLiteral("3病区"));
    // D1's race was never set, and the patient object has no Race key.
    QVERIFY(!patient.contains("Race"));
    QCOMPARE(diagnosis.value("HR").toInt(), 72);
    // These diagnosis values come as fixed-point strings: RV5 and SV1 with three decimals, Speed
    // and TemplateGain with two.
    QCOMPARE(diagnosis.value("RV5").toString(), QStringLiteral("1.200"));
    QCOMPARE(diagnosis.value("SV1").toString(), QStringLiteral("0.750"));
    QCOMPARE(diagnosis.value("Speed").toString(), QStringLiteral("25.00"));
    QCOMPARE(diagnosis.value("TemplateGain").toString(), QStringLiteral("20.00"));
    QCOMPARE(diagnosis.value("DiagnosticResult").toString(), QStringLiteral("窦性心律"));
    QCOMPARE(diagnosis.value("Sign").toString(), QStringLiteral("signs/chen.png"));
    // No Verify key appears in the diagnosis object.
    QVERIFY(!diagnosis.contains("Verify"));
    // The worker's diagnosis parser reads the text back.
    EcgReportInfo back;
    EcgDiagnosisInfo backDiagnosis;
    // The text must parse back into the same weight and RV5, so the two sides agree on keys and
    // formats.
    QVERIFY(EcgFileThread::parseDiagnoseInfo(info, back, backDiagnosis));
    QCOMPARE(back.weight, 60.5);
    QCOMPARE(backDiagnosis.rv5, 1.2);

    // No valid diagnosis: result 1, the other outputs set, the text left alone.
    select(1);
    info = QStringLiteral("untouched");
    // REG has no diagnosis, so the reader returns FileNoDiagnosis. It still fills pid, path and
    // status but leaves the info text alone.
    QCOMPARE(m_list->getSelectedEcgFile(pid, path, info, status), int(EcgFileList::FileNoDiagnosis));
    QCOMPARE(pid, QStringLiteral("REG"));
    QCOMPARE(path, QStringLiteral("/data/ecg//none.zelecg"));
    QCOMPARE(status, 0);
    QCOMPARE(info, QStringLiteral("untouched"));
    // The path-only reader joins the same way as the full reader.
    QVERIFY(m_list->getSelectedEcgFilePath(path));
    QCOMPARE(path, QStringLiteral("/data/ecg//none.zelecg"));
}

void TstEcgFileList::patientReaders_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("leads");
    // Items 0 to 3 give 6, 12, 15 and 18 leads. Item 5 is outside that table and gives 12.
    QTest::newRow("item 0") << 0 << 6;
    QTest::newRow("item 1") << 1 << 12;
    QTest::newRow("item 2") << 2 << 15;
    QTest::newRow("item 3") << 3 << 18;
    QTest::newRow("item 5") << 5 << 12;
}

void TstEcgFileList::patientReaders()
{
    QFETCH(int, item);
    QFETCH(int, leads);
    EcgReportInfo r = report(QStringLiteral("PR1"), 0);
    r.gender = 'M';
    r.age = 7;
    r.ageUnit = 'M';
    r.birthdate = QStringLiteral("2026-05-01");
    r.examinationDept = QStringLiteral("心电室");
    r.bedNo = QStringLiteral("12");
    r.race = 'C';
    r.examinationItem = item;
    r.examinationCategory = 4;
    r.weight = 7.25;
    r.ward = QStringLiteral("儿科");
    const int id = addReport(r);
    QVERIFY(id > 0);
    QVERIFY(query());
    select(0);

    // The list starts non-empty, so the comparison below shows it is replaced, not appended to.
    QStringList list{QStringLiteral("old")};
    int gotId = -1, category = -1, gotLeads = -1, status = -1;
    QVERIFY(m_list->getSelectedPatientInfo(list, gotId, category, gotLeads, status));
    // The registered height (not given) and weight follow the shown entries.
    QCOMPARE(list, (QStringList{"PR1", "病人PR1", "M", "7", "M", "2026-05-01", "心电室", "12", "C", "-1", "7.25"}));
    QCOMPARE(gotId, id);
    QCOMPARE(category, 4);
    QCOMPARE(gotLeads, leads);
    QCOMPARE(status, 0);

    QString pid;
    QString json;
    // The JSON reader returns the pid and the registration JSON for the selected report.
    QVERIFY(m_list->getSelectedPatientJson(gotId, pid, status, json));
    QCOMPARE(pid, QStringLiteral("PR1"));
    // The JSON splits the report into BaseInfo, DetailsInfo and OtherInfo objects.
    const QJsonObject base = member(json, "BaseInfo");
    QCOMPARE(base.value("ExaminationItem").toInt(), item);
    QVERIFY(base.value("Weight").isDouble());
    QCOMPARE(base.value("Weight").toDouble(), 7.25);
    QCOMPARE(base.value("AgeUnit").toString(), QStringLiteral("M"));
    QCOMPARE(member(json, "DetailsInfo").value("Ward").toString(), QStringLiteral("儿科"));
    QCOMPARE(member(json, "OtherInfo").value("Race").toString(), QStringLiteral("C"));
    // The registration save reads the text back into the same report.
    EcgReportInfo back;
    // The JSON must parse back into a report whose patient list equals what the reader returned,
    // including the weight.
    QVERIFY(EcgFileThread::parseRegistrationInfo(json, back));
    QCOMPARE(EcgFileThread::patientInfoList(back), list);
    QCOMPARE(back.weight, 7.25);
}

void TstEcgFileList::nothingSelected()
{
    QVERIFY(addReport(report(QStringLiteral("N1"), 1)) > 0);
    QVERIFY(query());
    QString text = QStringLiteral("kept");
    QString info = QStringLiteral("kept");
    int number = -7;
    QStringList list{QStringLiteral("kept")};
    // Every output starts from a sentinel, so any write by a reader that should refuse would show.
    auto untouched = [&] {
        return text == QLatin1String("kept") && info == QLatin1String("kept") && number == -7
               && list == QStringList{QStringLiteral("kept")};
    };
    QCOMPARE(m_list->getSelectedRow(), int(EcgFileList::NoSelectedItem));
    // The same string is passed as both path and info. The reader must touch neither.
    QCOMPARE(m_list->getSelectedEcgFile(text, info, info, number), int(EcgFileList::FileNoSelection));
    QVERIFY(!m_list->getSelectedPid(text));
    QVERIFY(!m_list->getSelectedPatientInfo(list));
    QVERIFY(untouched());

    // A selected row that a query has blanked counts as no selection.
    select(0);
    QSignalSpy finished(m_list, &EcgFileList::sigEcgRecordProcessFinished);
    QVERIFY(heldQuery());
    QCOMPARE(m_list->getSelectedRow(), int(EcgFileList::BlankRow));
    QVERIFY(!m_list->getSelectedPidStatus(text, number));
    QVERIFY(!m_list->getSelectedPatientJson(number, text, number, info));
    QVERIFY(!m_list->buildPopMenu());
    QVERIFY(untouched());
    // Releasing the gate lets the query finish and fill row 0 again under the unchanged selection.
    m_gate.release();
    QVERIFY(waitFinished(finished));
    QVERIFY(m_list->getSelectedPid(text));
    QCOMPARE(text, QStringLiteral("N1"));
}

// ---------------------------------------------------------------- deletes

void TstEcgFileList::deleteReport_data()
{
    // One fixture per row: a file under the record's name, no file, a directory, a dropped table,
    // or no selection.
    QTest::addColumn<QString>("fixture"); // file, missing, directory, no table, none selected
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("rowsLeft");
    QTest::newRow("file removed") << "file" << int(EcgFileList::DeleteDone) << 0;
    QTest::newRow("file already gone") << "missing" << int(EcgFileList::DeleteDone) << 0;
    // The row goes first; the file that stays is listed again by the next scan.
    QTest::newRow("file cannot be removed") << "directory" << int(EcgFileList::DeleteFileKept) << 0;
    // With the table dropped, reportCount's query fails and gives -1.
    QTest::newRow("database delete fails") << "no table" << int(EcgFileList::DeleteDbFailed) << -1;
    QTest::newRow("nothing selected") << "none selected" << int(EcgFileList::DeleteNoSelection) << 1;
}

void TstEcgFileList::deleteReport()
{
    QFETCH(QString, fixture);
    QFETCH(int, result);
    QFETCH(int, rowsLeft);

    EcgReportInfo r = report(QStringLiteral("DEL"), 1);
    r.fileName = QStringLiteral("del.zelecg");
    r.filePath = m_saveDir;
    const QString path = m_saveDir + QStringLiteral("/del.zelecg");
    // The record's path and name point into the save directory. Each fixture decides what, if
    // anything, lies there.
    if (fixture == QLatin1String("directory")) {
        // A directory under the record's name: it exists, and removing a
        // file there fails.
        QVERIFY(QDir().mkpath(path));
    } else if (fixture != QLatin1String("missing")) {
        // Creating the file is enough. The QFile closes it when the block ends.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(addReport(r) > 0);
    QVERIFY(query());
    // The no-selection row skips this, so the delete must refuse.
    if (fixture != QLatin1String("none selected"))
        select(0);
    // The table is dropped after the query and the selection, so the list still shows the row
    // while the database delete fails.
    if (fixture == QLatin1String("no table"))
        QVERIFY(EcgFileDb::instance()->execSql(QStringLiteral("DROP TABLE ecgreport")));

    QSignalSpy finished(m_list, &EcgFileList::sigEcgRecordProcessFinished);
    QString deleted = QStringLiteral("kept");
    QCOMPARE(m_list->deleteSelectedEcgFile(deleted), result);
    // The deleted path is reported on every outcome except no selection, including a failed
    // database delete.
    QCOMPARE(deleted, result == EcgFileList::DeleteNoSelection ? QStringLiteral("kept") : path);
    QCOMPARE(reportCount(), rowsLeft);
    if (fixture == QLatin1String("file"))
        QVERIFY(!QFileInfo::exists(path));
    // A row that stays keeps its record file.
    if (fixture == QLatin1String("no table"))
        QVERIFY(QFileInfo::exists(path));
    // Only a delete that removed the row refreshes the page.
    if (result == EcgFileList::DeleteDone || result == EcgFileList::DeleteFileKept) {
        QVERIFY(waitFinished(finished));
        QCOMPARE(statusText(0).trimmed(), QString());
    } else {
        // No refresh started, so no finish came and no job is running.
        QCOMPARE(finished.count(), 0);
        QVERIFY(!m_list->isProcessRunning());
    }
}

void TstEcgFileList::deletePatient()
{
    // With nothing selected, nothing is deleted.
    QCOMPARE(m_list->deleteSelectedPatient(), int(EcgFileList::DeleteNoSelection));
    QVERIFY(addReport(report(QStringLiteral("A"), 0)) > 0);
    QVERIFY(addReport(report(QStringLiteral("B"), 0)) > 0);
    QVERIFY(query());
    // Row 0 is B, the newer report. After its patient is deleted, A moves up to row 0.
    select(0);
    QSignalSpy finished(m_list, &EcgFileList::sigEcgRecordProcessFinished);
    QCOMPARE(m_list->deleteSelectedPatient(), int(EcgFileList::DeleteDone));
    QVERIFY(waitFinished(finished));
    QCOMPARE(cellText(0, 1), QStringLiteral("A"));
    select(0);
    // With the table gone, deleting a patient reports failure.
    QVERIFY(EcgFileDb::instance()->execSql(QStringLiteral("DROP TABLE ecgreport")));
    QCOMPARE(m_list->deleteSelectedPatient(), int(EcgFileList::DeletePatientFailed));
}

// ---------------------------------------------------------------- writes

void TstEcgFileList::updatePatientInfoWritesTheRecord()
{
    const QString path = m_saveDir + QStringLiteral("/p.zelecg");
    // The record is built first and its header read back, so the report carries the record's own
    // values. Only the name and bed number differ.
    QVERIFY(RecordBuilder::build(path));
    EcgReportInfo r;
    QVERIFY(EcgFileThread::getEcgFileHeader(path, r));
    r.name = QStringLiteral("新名字");
    r.bedNo = QStringLiteral("7");
    r.fileName = QStringLiteral("p.zelecg");
    r.filePath = m_saveDir;
    r.checkStatus = 1;
    const int id = addReport(r);
    QVERIFY(id > 0);
    // The update takes the report from the shown page, which is still empty here, so it fails.
    QVERIFY(!m_list->updatePatientInfo(id)); // the page is empty before a query
    QVERIFY(query());
    // An id not on the page is refused.
    QVERIFY(!m_list->updatePatientInfo(id + 100));
    QVERIFY(m_list->updatePatientInfo(id));
    EcgReportInfo back;
    // The record file's header now holds the page's name and bed number.
    QVERIFY(EcgFileThread::getEcgFileHeader(path, back));
    QCOMPARE(back.name, QStringLiteral("新名字"));
    QCOMPARE(back.bedNo, QStringLiteral("7"));
}

void TstEcgFileList::examinationDoctorFromTheSession()
{
    EcgSession *session = EcgSession::instance();
    // The logged-in user is what the examination doctor's name is taken from.
    session->setUserInfo(QStringLiteral(R"({"UserInfo": [{"user": "wu", "name": "吴医生", "sign": ""}]})"));
    session->setLoginUser(QStringLiteral("wu"));
    const QString path = m_saveDir + QStringLiteral("/e.zelecg");
    QVERIFY(RecordBuilder::build(path));
    const int id = addReport(report(QStringLiteral("E1"), 0));
    QVERIFY(id > 0);
    QSignalSpy finished(m_list, &EcgFileList::sigEcgRecordProcessFinished);
    // The update of a registered report runs as a job and ends with a refresh, which the finish
    // marks.
    QVERIFY(m_list->updateEcgFile(path, id, false));
    QVERIFY(waitFinished(finished));
    // After the update, the registered report shows as examined, and column 7 shows the session
    // user's name.
    QCOMPARE(statusText(0), QStringLiteral("已检查"));
    QCOMPARE(cellText(0, 7), QStringLiteral("吴医生"));
    // The login is cleared so later cases do not inherit this user.
    session->setLoginUser(QString());
}

void TstEcgFileList::scanThenRefresh()
{
    // With default options the record's patient id is PTB-S0010, as the table check below shows.
    QVERIFY(RecordBuilder::build(m_saveDir + QStringLiteral("/a.zelecg")));
    TestRecordOptions other;
    other.patientId = "PTB-S0020";
    QVERIFY(RecordBuilder::build(m_saveDir + QStringLiteral("/b.zelecg"), other));
    // A file with the record extension but no valid content.
    QFile broken(m_saveDir + QStringLiteral("/c.zelecg"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    QVERIFY(broken.write("not a record") > 0);
    broken.close();

    // The scan itself sends no finished signal; the refresh after it does.
    QSignalSpy finished(m_list, &EcgFileList::sigEcgRecordProcessFinished);
    // One finish: the refresh after the import.
    m_list->importEcgReport(m_saveDir);
    QVERIFY(waitFinished(finished));
    QCOMPARE((QStringList{cellText(0, 1), cellText(1, 1), cellText(2, 1)}),
             (QStringList{"PTB-S0020", "PTB-S0010", ""}));
    // The broken file is not imported but listed as abnormal, under its cleaned path.
    QCOMPARE(m_list->getAbnormalFileList(), QStringList{QDir::cleanPath(broken.fileName())});
    QCOMPARE(m_bar->pageCount(), 1);

    // A second scan of the same folder adds nothing.
    m_list->flushEcgFileList(m_saveDir);
    // A second finish from the refresh after the second scan. The count stays 2, so neither the
    // known records nor the broken file are added.
    QVERIFY(waitFinished(finished, 2));
    QCOMPARE(reportCount(), 2);
}

// ---------------------------------------------------------------- page and count

void TstEcgFileList::pageBeforeItsCount_data()
{
    QTest::addColumn<QString>("search");
    // Of ids 1 to 45, the multiples of 3 are named 王 (15 of them) and id 7 is named 李. The other
    // 29 are named 张.
    QTest::addColumn<int>("matching"); // of the 45 reports below
    QTest::newRow("name search, two pages") << QStringLiteral("张") << 29;
    QTest::newRow("name search, one row") << QStringLiteral("李") << 1;
    QTest::newRow("name search, nothing") << QStringLiteral("赵") << 0;
}

// A search shows its first page before it counts: the rows come with the
// worker's page signal, the paging bar with the finished signal; the count
// agrees with the rows, and a refresh counts again.
void TstEcgFileList::pageBeforeItsCount()
{
    QFETCH(QString, search);
    QFETCH(int, matching);
    QStringList expected; // the matching pids, newest first
    for (int i = 1; i <= 45; ++i) {
        EcgReportInfo r = report(QStringLiteral("Q%1").arg(i, 2, 10, QLatin1Char('0')), 1);
        r.name = i == 7 ? QStringLiteral("李") : i % 3 ? QStringLiteral("张") : QStringLiteral("王");
        QVERIFY(addReport(r) > 0);
        // Prepending turns the insert order into newest first.
        if (r.name == search)
            expected.prepend(r.pid);
    }
    QCOMPARE(expected.size(), matching);
    // An unfiltered page first, so the search below changes the list instead of filling an empty
    // one.
    QVERIFY(query());

    // A snapshot of what the list shows when each page signal has been handled.
    struct Seen
    {
        QStringList rows;
        bool barEnabled = true;
    };
    QList<Seen> atPage;
    auto shownRows = [this] {
        QStringList rows;
        // Stops at the first row with an empty pid cell, so blank rows are not collected.
        for (int row = 0; row < m_table->rowCount() && !cellText(row, 1).isEmpty(); ++row)
            rows << cellText(row, 1);
        return rows;
    };
    // Queued after the list's own receiver: the list has handled the page.
    connect(&m_list->fileThread(), &EcgFileThread::sigEcgReportsPageRead, this,
            [&] { atPage.append({shownRows(), m_bar->isEnabled()}); }, Qt::QueuedConnection);
    QSignalSpy finished(m_list, &EcgFileList::sigEcgRecordProcessFinished);
    // The filter is the same text for pid and name, as the search box sends it.
    QVERIFY(m_list->retrieveEcgInfo({{QStringLiteral("Pid"), search}, {QStringLiteral("Name"), search}}));
    QVERIFY(waitFinished(finished));
    // One page signal for the search, received before its finish.
    QCOMPARE(atPage.size(), 1);
    QCOMPARE(atPage.first().rows, expected.mid(0, 20));
    // When the rows were shown, the bar was still disabled, waiting for the count.
    QVERIFY(!atPage.first().barEnabled); // the count had not come
    QCOMPARE(shownRows(), expected.mid(0, 20));
    QVERIFY(m_bar->isEnabled());
    QCOMPARE(part<QLabel>(m_bar, "plab_record_total")->text(), QString::number(matching));
    // The page count rounds up: 29 matches give 2 pages, 1 gives 1, and 0 gives 0.
    QCOMPARE(m_bar->pageCount(), (matching + 19) / 20);

    // Rows added meanwhile: the refresh counts them.
    EcgReportInfo more = report(QStringLiteral("Q46"), 1);
    more.name = search;
    QVERIFY(addReport(more) > 0);
    // The plain query keeps the search's filter and counts again, now finding the new match as
    // well.
    QVERIFY(query());
    QCOMPARE(atPage.size(), 2);
    QCOMPARE(shownRows(), (QStringList{more.pid} + expected).mid(0, 20));
    QCOMPARE(part<QLabel>(m_bar, "plab_record_total")->text(), QString::number(matching + 1));

    // A page switch keeps the count; its rows also come before the finish.
    if (matching > 20) {
        QSignalSpy next(m_list, &EcgFileList::sigEcgRecordProcessFinished);
        part<QToolButton>(m_bar, "ptbtn_page_next")->click();
        QVERIFY(waitFinished(next));
        QCOMPARE(atPage.size(), 3);
        QCOMPARE(atPage.last().rows, (QStringList{more.pid} + expected).mid(20, 20));
        QVERIFY(!atPage.last().barEnabled);
        QCOMPARE(shownRows(), (QStringList{more.pid} + expected).mid(20, 20));
        QCOMPARE(m_bar->page(), 2);
    }
}

// ---------------------------------------------------------------- while a job runs

void TstEcgFileList::requestsWhileAJobRuns()
{
    QVERIFY(addReport(report(QStringLiteral("W1"), 1)) > 0);
    QVERIFY(query());
    select(0);
    holdWorker();
    QSignalSpy finished(m_list, &EcgFileList::sigEcgRecordProcessFinished);
    // The filter's job is held at its first progress text, so it stays the running job.
    QVERIFY(m_list->retrieveEcgInfo({{QStringLiteral("CheckStatus"), QStringLiteral("0100")}}));
    QVERIFY(m_entered.tryAcquire(1, waitMs));
    QVERIFY(!m_bar->isEnabled());

    // Refused at once, with the finished signal, and nothing changes.
    m_list->selectEcgInfo();
    QCOMPARE(finished.count(), 1);
    QVERIFY(!m_list->retrieveEcgInfo({}));
    QCOMPARE(finished.count(), 2);
    // Neither refusal replaced the running job's mode.
    QCOMPARE(m_list->fileThread().processMode(), int(EcgFileThread::RetrieveJob));

    m_gate.release();
    // The third finish is the held job's own.
    QVERIFY(waitFinished(finished, 3));
    QCOMPARE(cellText(0, 1), QStringLiteral("W1"));
    QVERIFY(m_bar->isEnabled());
    QVERIFY(!m_list->isProcessRunning());
}

void TstEcgFileList::fewerRowsPerPageDuringAQuery()
{
    // F1 to F60, newest first.
    for (int i = 1; i <= 60; ++i)
        QVERIFY(addReport(report(QStringLiteral("F%1").arg(i), 1)) > 0);
    QComboBox *rows = part<QComboBox>(m_bar, "pcbbox_page_num");
    QSignalSpy finished(m_list, &EcgFileList::sigEcgRecordProcessFinished);
    // Choosing 50 also asks for a page, so the table holds 50 rows once it finishes.
    choose(rows, 50);
    QVERIFY(waitFinished(finished));
    QCOMPARE(m_table->rowCount(), 50);

    // A query of 50 rows is under way when the rows per page drop to 20.
    QVERIFY(heldQuery());
    // The table shrinks to 20 at once, while the held job still reads 50 rows.
    choose(rows, 20);
    QCOMPARE(m_table->rowCount(), 20);
    // The page request from the bar is refused with a finish, because a job is running.
    QCOMPARE(finished.count(), 2); // the bar's page request was refused
    m_gate.release();
    // Even though the held job read 50 rows, the table keeps 20 after its finish. Row 19 is F41,
    // that is, 60 minus 19, and 60 rows at 20 per page give 3 pages.
    QVERIFY(waitFinished(finished, 3));
    QCOMPARE(m_table->rowCount(), 20);
    QCOMPARE(cellText(19, 1), QStringLiteral("F41"));
    QCOMPARE(m_bar->pageCount(), 3);
}

void TstEcgFileList::scanAskedForDuringAJobFollowsIt()
{
    QVERIFY(RecordBuilder::build(m_saveDir + QStringLiteral("/s.zelecg")));
    QSignalSpy finished(m_list, &EcgFileList::sigEcgRecordProcessFinished);
    QVERIFY(heldQuery());
    // The scan is asked for while the query is held. It does not replace the running job.
    m_list->importEcgReport(m_saveDir);
    QCOMPARE(m_list->fileThread().processMode(), int(EcgFileThread::QueryJob));
    m_gate.release();
    // The query's finish, then the scan and the refresh after it.
    QVERIFY(waitFinished(finished, 2));
    // The scan ran after the query and imported the one record.
    QCOMPARE(reportCount(), 1);
    QCOMPARE(cellText(0, 1), QStringLiteral("PTB-S0010"));
}

void TstEcgFileList::destructionWaitsForTheJob()
{
    bool jobEnded = false;
    // A direct connection sets the flag on the worker's thread when the job ends, without needing
    // this thread's event loop.
    connect(&m_list->fileThread(), &EcgFileThread::sigEcgRecordProcessFinished, this,
            [&jobEnded] { jobEnded = true; }, Qt::DirectConnection);
    QVERIFY(heldQuery());
    // The worker writes into the list's page until its job ends: the list
    // goes only after it.
    delete m_list;
    m_list = nullptr;
    QVERIFY(jobEnded);
}

void TstEcgFileList::workerKeepsOneConnection()
{
    QStringList names;
    // Records, on the worker's thread, the connection name in use at each progress text.
    connect(&m_list->fileThread(), &EcgFileThread::sigEcgRecordProcessMessage, &m_list->fileThread(),
            [&names](const QString &) { names << EcgFileDb::instance()->connectionName(); }, Qt::DirectConnection);
    QVERIFY(addReport(report(QStringLiteral("A"), 0)) > 0);
    QVERIFY(query());
    QVERIFY(query());
    QSignalSpy finished(m_list, &EcgFileList::sigEcgRecordProcessFinished);
    QVERIFY(m_list->retrieveEcgInfo({{QStringLiteral("Name"), QStringLiteral("A")}}));
    QVERIFY(waitFinished(finished));
    // Three jobs: two queries and one filter search.
    QCOMPARE(names.size(), 6); // a start and a done text per job
    QVERIFY(!names.first().isEmpty());
    // Every job used the same connection.
    QCOMPARE(names.count(names.first()), names.size());
    // The worker's connection name differs from the one the test thread uses.
    QVERIFY(names.first() != EcgFileDb::instance()->connectionName());
    QVERIFY(QSqlDatabase::contains(names.first()));
    // the connection goes with the worker
    delete m_list;
    m_list = nullptr;
    // The worker's connection is removed when the list is destroyed.
    QVERIFY(!QSqlDatabase::contains(names.first()));
}

void TstEcgFileList::filterValues_data()
{
    QTest::addColumn<QString>("storedName");  // of the one report besides "张三" and "张五"
    QTest::addColumn<QString>("filterName");  // the patient id or name searched for
    QTest::addColumn<bool>("dropTable");      // the query fails
    QTest::addColumn<bool>("started");
    QTest::addColumn<QStringList>("rows");    // the names the list shows
    QTest::addColumn<QString>("box");         // the warning box's text, empty for none

    // A high surrogate with no low surrogate after it.
    const QChar high(0xd800);
    const QString replaced = QStringLiteral("病") + QChar(QChar::ReplacementCharacter) + QStringLiteral("人");
    // The stored name keeps the lone surrogate, but it is shown with the replacement character,
    // and the filter "人" still finds it.
    QTest::newRow("unpaired surrogate stored whole")
        << QStringLiteral("病") + high + QStringLiteral("人") << QStringLiteral("人") << false << true
        << QStringList{replaced} << QString();
    // A lone surrogate in the filter does not stop the match.
    QTest::newRow("unpaired surrogate in the filter")
        << QStringLiteral("病") + high + QStringLiteral("人") << QString(high) + QStringLiteral("人") << false << true
        << QStringList{replaced} << QString();
    // The NUL is dropped from the filter, so it searches for "张三" and finds only that report, not
    // "张五".
    QTest::newRow("character 0 in the filter dropped")
        << QStringLiteral("李四") << QStringLiteral("张") + QChar(0) + QStringLiteral("三") << false << true
        << QStringList{QStringLiteral("张三")} << QString();
    // A filter of exactly the maximum length runs and finds nothing.
    QTest::newRow("filter at the length limit runs")
        << QStringLiteral("李四") << QString(EcgFileList::maxFilterLength, QLatin1Char('x')) << false << true
        << QStringList() << QString();
    // One character more is refused before any query, with a warning box.
    QTest::newRow("filter over the length limit refused")
        << QStringLiteral("李四") << QString(EcgFileList::maxFilterLength + 1, QLatin1Char('x')) << false << false
        << QStringList() << QStringLiteral("筛选条件过长，最多 1000 个字符！");
    // 50001 copies of one character are refused with the same text as the length limit.
    QTest::newRow("filter over SQLite's pattern limit refused")
        << QStringLiteral("李四") << QString(50001, QChar(0x5f20)) << false << false << QStringList()
        << QStringLiteral("筛选条件过长，最多 1000 个字符！");
    // With the table dropped, the query starts but fails, and the failure shows as a warning.
    QTest::newRow("failed query shown as a failure")
        << QStringLiteral("李四") << QStringLiteral("张") << true << true << QStringList()
        << QStringLiteral("查询心电报告失败！");
}

void TstEcgFileList::filterValues()
{
    QFETCH(QString, storedName);
    QFETCH(QString, filterName);
    QFETCH(bool, dropTable);
    QFETCH(bool, started);
    QFETCH(QStringList, rows);
    QFETCH(QString, box);

    UxHintWindow *hints = UxHintWindow::instance();
    // In test mode the hint window records each box instead of showing it. The records are cleared
    // first, so only this case's boxes count.
    hints->setTestMode(true);
    hints->clearTestRecords();
    // The pid of each report is its name. The third report's name varies by row.
    for (const QString &name : {QStringLiteral("张三"), QStringLiteral("张五"), storedName}) {
        EcgReportInfo r = report(name, 0);
        r.name = name;
        QVERIFY(addReport(r) > 0);
    }
    // The unfiltered list first: a refused filter leaves it as it is.
    QVERIFY(query());
    // Kept to show that a refused filter leaves the page as it was.
    const QString firstBefore = cellText(0, 2);
    if (dropTable)
        QVERIFY(EcgFileDb::instance()->execSql(QStringLiteral("DROP TABLE ecgreport")));

    QSignalSpy finished(m_list, &EcgFileList::sigEcgRecordProcessFinished);
    // The search box's filter: patient id or name.
    QCOMPARE(m_list->retrieveEcgInfo({{QStringLiteral("Pid"), filterName}, {QStringLiteral("Name"), filterName}}),
             started);
    // A finish comes in either case, also for a refused filter.
    QVERIFY(waitFinished(finished));
    QStringList shown;
    if (started) {
        for (int row = 0; row < m_table->rowCount(); ++row) {
            const QString pid = cellText(row, 1);
            // Rows that are blank or have no item are skipped, so only real reports count.
            if (!pid.isEmpty() && pid != QLatin1String("<no item>"))
                shown << cellText(row, 2);
        }
        QCOMPARE(shown, rows);
    } else {
        // A refused filter starts no job, and the first row keeps its name.
        QVERIFY(!m_list->isProcessRunning());
        QCOMPARE(cellText(0, 2), firstBefore);
    }
    QStringList boxes;
    for (const UxHintRecord &record : hints->testRecords()) {
        // Every recorded box must be a warning.
        QCOMPARE(record.iconType, int(UxMessageBox::Warning));
        boxes << record.text;
    }
    QCOMPARE(boxes, box.isEmpty() ? QStringList() : QStringList{box});
    hints->setTestMode(false);
}

VELTRIN_TEST_MAIN(TstEcgFileList)
#include "tst_ecgfilelist.moc"
