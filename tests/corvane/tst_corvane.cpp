#include "corvane.h"
#include "ecgsettingjson.h"

#include "averagetemplatewidget.h"
#include "ecgaveragetemplate.h"
#include "ecglineitem.h"
#include "ecgwavescene.h"

#include "ecgbrowse.h"
#include "ecgcasedict.h"
#include "customcase.h"
#include "ecgcompare.h"
#include "ecgmeasure.h"
#include "ecgruleritem.h"
#include "ecgrulerscene.h"
#include "ecgfilelist.h"
#include "ecgmgr.h"
#include "ecgprintapi.h"
#include "operationlog.h"
#include "printfixture.h"
#include "appstartup.h"
#include "cupsqueue.h"
#include "diagnoseinfo.h"
#include "recordbuilder.h"
#include "stdbrowse.h"
#include "stdecgbrowse.h"
#include "ecgsample.h"
#include "ecgsetting.h"
#include "ecgtoolbar.h"
#include "userbrowse.h"
#include "usermgrlib.h"
#include "usermgroperate.h"
#include "usermgrtestenv.h"
#include "uxclock.h"
#include "uxhintwindow.h"
#include "uxmainwidget.h"
#include "uxmaskwidget.h"
#include "uxlog4qt.h"
#include "uxmessagebox.h"
#include "widgettest.h"

#include <QtTest>

#include <sys/file.h>
#include "veltrintest.h"
#include <QComboBox>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

// The main window against a temporary program directory: the dated report
// directory, the tool-bar dispatch, logout and exit, and the own record.
class TstCorvane : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void form();
    void startRemovesExportLeftovers();
    void savePath_data();
    void savePath();
    void newDayNewFolder();
    void toolBarDispatch();
    void registrationAddsReportRow();
    void settingsWindow();
    void logoutAndExit_data();
    void logoutAndExit();
    void workerDisablesWindow();
    void ownRecordUpdate_data();
    void ownRecordUpdate();
    void reviewFromReportList();
    void diagnoseFromDictionary();
    void compareFromReportList();
    void leaveReviewWithEdits_data();
    void leaveReviewWithEdits();
    void diagnoseWithoutExamination_data();
    void diagnoseWithoutExamination();
    void reanalysis_data();
    void reanalysis();
    void reportActionOutcomeIsLogged_data();
    void reportActionOutcomeIsLogged();
    void printThroughThePrintProgram_data();
    void printThroughThePrintProgram();
    void previewOutlivesTheJobLimit();
    void reviewPagePrints();

private:
    // The print program's test driver (its own start, with its dialogs
    // answered and its preview scripted from the environment) installed as
    // "Quillet" in the program directory, printing into a private queue;
    // the overlay polls every 50 ms. Ends the program and the queue when it
    // goes.
    struct PrintSetup
    {
        explicit PrintSetup(const QString &appDir, int jobLimitMs = 30000);
        ~PrintSetup();
        bool isReady() const { return m_ready; }
        QString shownFile() const { return m_ipc.path() + QStringLiteral("/preview-shown"); }
        QString boxes() const;

        PrivateIpcDir m_ipc;
        CupsQueue m_queue;
        UxTestClock m_clock;
        QString m_program;
        QByteArray m_cupsServer;
        bool m_ready = false;
    };
    static QDateTime at(const QString &text) { return QDateTime::fromString(text, Qt::ISODateWithMs); }
    void setNow(const QDateTime &now) { m_clock->setNow(now); }
    static QStringList boxTexts()
    {
        QStringList texts;
        for (const UxHintRecord &record : UxHintWindow::instance()->testRecords())
            texts << record.text;
        return texts;
    }
    // The print overlay while a print request is open.
    static EcgPrintApi *printOverlay()
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *overlay = qobject_cast<EcgPrintApi *>(top))
                return overlay;
        return nullptr;
    }
    static QToolButton *button(Corvane *w, const char *name) { return part<QToolButton>(w->toolBar(), name); }

    // A main window over a report list that holds one record of the PTB
    // excerpt (imported from the dated directory); null on failure.
    Corvane *windowWithRecord(const TestRecordOptions &options = TestRecordOptions());
    // The table row of the record's patient id, -1 when it is not listed.
    static int reportRow(Corvane *w, const QString &pid);
    static QString rowStatus(Corvane *w, int row);
    // Opens the report of that row for review as a double-click does.
    static void openRow(Corvane *w, int row);
    // The diagnosis box of the review page's shown panel.
    static QTextEdit *diagnosisBox(Corvane *w);
    // Opens the statement dictionary from the review page's shown panel and
    // waits for its tree; null on failure.
    static EcgCaseDict *openDictionary(Corvane *w);
    static QTreeWidgetItem *dictionaryItem(EcgCaseDict *dict, const QString &text);
    static void doubleClick(QTreeWidget *tree, QTreeWidgetItem *item);
    static QString recordPath(Corvane *w) { return w->savePath() + QStringLiteral("/20261213100000.zelecg"); }

    UserMgrTestEnv *m_dir = nullptr;
    UxTestClock *m_clock = nullptr;
};

void TstCorvane::init()
{
    m_dir = new UserMgrTestEnv;
    m_clock = new UxTestClock;
    setNow(at(QStringLiteral("2026-12-13T10:00:00.000")));
    UxHintWindow::instance()->setTestMode(true);
    UxHintWindow::instance()->clearTestRecords();
}

void TstCorvane::cleanup()
{
    flushDeletes();
    delete m_clock;
    m_clock = nullptr;
    delete m_dir;
}

void TstCorvane::form()
{
    QPointer<Corvane> w = new Corvane;
    QCOMPARE(w->objectName(), QStringLiteral("Corvane"));
    QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
    auto *toolbarArea = part<QWidget>(w, "pwidget_toolbar");
    auto *functionArea = part<QWidget>(w, "pwidget_function");
    QCOMPARE(w->toolBar()->parentWidget(), toolbarArea);
    QCOMPARE(functionArea->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(w->functionIndex(), int(Corvane::NoPage));
    // The report page exists from the start (hidden) and has its database
    // beside the dated directory.
    QVERIFY(w->findChild<EcgMgr *>());
    QVERIFY(QFileInfo::exists(QFileInfo(w->savePath()).path() + QStringLiteral("/ecgmgr.db")));
    delete w;
}

// A start finds what an export killed with the earlier run left in the
// export folder and removes it; a part file a live export holds stays.
void TstCorvane::startRemovesExportLeftovers()
{
    const QString folder = EcgSettingJson::defaultDataDir(QStringLiteral("stdecgexport"));
    QVERIFY(QDir().mkpath(folder));
    for (const char *name : { "P.aECG.part-Ab12Cd", "P.dcm.part-Zz9900", "P.dcm" }) {
        QFile f(folder + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QFile held(folder + QStringLiteral("/Q.json.part-Held01"));
    QVERIFY(held.open(QIODevice::WriteOnly));
    QVERIFY(::flock(held.handle(), LOCK_EX | LOCK_NB) == 0);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(".")));
    Corvane w;
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), QStringList({ "P.dcm", "Q.json.part-Held01" }));
}

void TstCorvane::savePath_data()
{
    QTest::addColumn<QByteArray>("config"); // corvane.json; "<stored>" is replaced by a stored save path
    QTest::addColumn<QString>("expected");  // relative to the program directory, or "<stored>/..."

    QTest::newRow("no settings") << QByteArray() << "ecg/20261213";
    QTest::newRow("settings without the section") << QByteArray(R"({"Other": {}})") << "ecg/20261213";
    QTest::newRow("stored save path")
        << QByteArray(R"({"CorvaneSettingSample": {"ReportSetting": {"SavePath": "<stored>"}}})")
        << "<stored>/20261213";
}

void TstCorvane::savePath()
{
    QFETCH(QByteArray, config);
    QFETCH(QString, expected);
    const QString stored = m_dir->filePath(QStringLiteral("records/ecg"));
    if (!config.isEmpty()) {
        QFile file(m_dir->filePath(QStringLiteral("config/corvane.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(config.replace("<stored>", stored.toUtf8()));
    }
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(".")));
    Corvane w;
    const QString path = expected.startsWith(QLatin1String("<stored>"))
                             ? expected.replace(QLatin1String("<stored>"), stored)
                             : m_dir->filePath(expected);
    QCOMPARE(w.savePath(), path);
    QVERIFY(QFileInfo(path).isDir());
}

void TstCorvane::newDayNewFolder()
{
    setNow(at(QStringLiteral("2026-12-13T23:59:59.500")));
    Corvane w;
    QCOMPARE(QFileInfo(w.savePath()).fileName(), QStringLiteral("20261213"));
    auto *dayTimer = w.findChild<QTimer *>(QStringLiteral("dayTimer"));
    QVERIFY(dayTimer && dayTimer->isActive());
    // Half a second to midnight and a margin of one second.
    QCOMPARE(dayTimer->interval(), 1500);

    setNow(at(QStringLiteral("2026-12-14T00:00:01.000")));
    QVERIFY(QMetaObject::invokeMethod(dayTimer, "timeout"));
    QCOMPARE(QFileInfo(w.savePath()).fileName(), QStringLiteral("20261214"));
    QVERIFY(QFileInfo(w.savePath()).isDir());
    QVERIFY(dayTimer->isActive());
    QCOMPARE(dayTimer->interval(), 24 * 3600 * 1000);
}

void TstCorvane::toolBarDispatch()
{
    QPointer<Corvane> w = new Corvane;
    w->show();
    // The first page is the quick ECG's acquisition page.
    w->startPage();
    QVERIFY(button(w, "ptbtn_emergency")->isChecked());
    QCOMPARE(w->functionIndex(), int(Corvane::AcquisitionPage));
    QVERIFY(w->samplePage());

    QTRY_VERIFY(w->isEnabled()); // the first query of the report list has ended
    auto *page = w->findChild<EcgMgr *>();
    QVERIFY(page && !page->isVisible());
    QCOMPARE(page->windowTitle(), QStringLiteral("报告管理"));
    button(w, "ptbtn_ecgmgr")->click();
    QCOMPARE(w->functionIndex(), int(Corvane::ReportPage));
    QVERIFY(button(w, "ptbtn_ecgmgr")->isChecked());
    QVERIFY(page->isVisible());
    QCOMPARE(page->parentWidget(), part<QWidget>(w, "pwidget_function"));
    QVERIFY(!button(w, "ptbtn_diagnose")->isVisible());

    // The report page again: it stays and stays marked, nothing is asked.
    // The acquisition page is gone with its device link.
    flushDeletes();
    QVERIFY(!w->findChild<EcgSample *>());
    UxHintWindow::instance()->clearTestRecords();
    button(w, "ptbtn_ecgmgr")->click();
    QCOMPARE(w->functionIndex(), int(Corvane::ReportPage));
    QVERIFY(button(w, "ptbtn_ecgmgr")->isChecked());
    QVERIFY(UxHintWindow::instance()->testRecords().isEmpty());
    // The quick ECG from the tool bar opens a fresh acquisition page.
    button(w, "ptbtn_emergency")->click();
    QCOMPARE(w->functionIndex(), int(Corvane::AcquisitionPage));
    QVERIFY(button(w, "ptbtn_emergency")->isChecked());
    button(w, "ptbtn_ecgmgr")->click();

    // Registration opens a new patient's page in the function area, and the
    // report page's edit action the page of an existing patient.
    button(w, "ptbtn_checkin")->click();
    QCOMPARE(w->functionIndex(), int(Corvane::RegistrationPage));
    QVERIFY(button(w, "ptbtn_checkin")->isChecked());
    auto *registration = part<QWidget>(part<QWidget>(w, "pwidget_function"), "EcgRegistration");
    QCOMPARE(part<QPushButton>(registration, "pbtn_register")->text(), QStringLiteral("登记"));
    QVERIFY(QMetaObject::invokeMethod(w, "patientInfoEdit", Q_ARG(int, 7), Q_ARG(int, 1),
                                      Q_ARG(QString, QStringLiteral(R"({"BaseInfo": {"Pid": "P7"}})"))));
    flushDeletes();
    const QList<QWidget *> pages = part<QWidget>(w, "pwidget_function")->findChildren<QWidget *>("EcgRegistration");
    QCOMPARE(pages.size(), 1);
    QCOMPARE(part<QPushButton>(pages.first(), "pbtn_register")->text(), QStringLiteral("修改"));
    QCOMPARE(part<QLineEdit>(pages.first(), "pledit_pid")->text(), QStringLiteral("P7"));
    delete w;
}

// A patient registered from the tool bar is stored in the report database and
// listed on the report page as registered.
void TstCorvane::registrationAddsReportRow()
{
    UxLog4Qt::instance()->init(QStringLiteral(VELTRIN_BIN_DIR "/logconfig/log4qt.conf"));
    UxLog4Qt::instance()->reopen();
    QPointer<Corvane> w = new Corvane;
    w->show();
    QTRY_VERIFY(w->isEnabled());
    button(w, "ptbtn_checkin")->click();
    auto *registration = part<QWidget>(part<QWidget>(w, "pwidget_function"), "EcgRegistration");
    part<QLineEdit>(registration, "pledit_pid")->setText(QStringLiteral("P0042"));
    part<QLineEdit>(registration, "pledit_name")->setText(QStringLiteral("张三"));
    part<QPushButton>(registration, "pbtn_register")->click();
    QVERIFY(!boxTexts().contains(QStringLiteral("新增患者信息失败！")));
    QVERIFY(operationLogLines(m_dir->path()).contains(QStringLiteral("【新增】患者信息“P0042”：成功")));

    button(w, "ptbtn_ecgmgr")->click();
    auto *page = w->findChild<EcgMgr *>();
    page->refreshEcgFileList();
    auto *table = part<QTableWidget>(page, "tableWidget");
    const auto rowOf = [table](const QString &text) {
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                if (table->item(row, column) && table->item(row, column)->text() == text)
                    return row;
        return -1;
    };
    QTRY_VERIFY(rowOf(QStringLiteral("P0042")) >= 0);
    const int row = rowOf(QStringLiteral("P0042"));
    QVERIFY(rowOf(QStringLiteral("张三")) == row);

    // The patient form opened from the list and left unsaved logs no edit;
    // a stored edit logs one.
    const QString edited = QStringLiteral("【报告管理】“P0042”患者信息修改：成功");
    table->selectRow(row);
    emit page->fileList()->sigPopMenuFunction(EcgFileList::EditPatient);
    QCOMPARE(w->functionIndex(), int(Corvane::RegistrationPage));
    // The window is disabled while the list's query runs: a click waits for it.
    QTRY_VERIFY(w->isEnabled());
    button(w, "ptbtn_ecgmgr")->click();
    flushDeletes();
    QTRY_COMPARE(w->functionIndex(), int(Corvane::ReportPage));
    QVERIFY(!operationLogLines(m_dir->path()).join('\n').contains(QStringLiteral("患者信息修改")));
    QTRY_VERIFY(w->isEnabled());
    table->selectRow(rowOf(QStringLiteral("P0042")));
    emit page->fileList()->sigPopMenuFunction(EcgFileList::EditPatient);
    registration = part<QWidget>(part<QWidget>(w, "pwidget_function"), "EcgRegistration");
    part<QLineEdit>(registration, "pledit_name")->setText(QStringLiteral("张三丰"));
    part<QPushButton>(registration, "pbtn_register")->click();
    QCOMPARE(operationLogLines(m_dir->path()).filter(QStringLiteral("患者信息修改")).size(), 1);
    QVERIFY(operationLogLines(m_dir->path()).contains(edited));
    delete w;
}

// The settings button opens the system settings in a frame of their own over
// the main window; OK stores them and closes the frame, the main window stays.
void TstCorvane::settingsWindow()
{
    QPointer<Corvane> w = new Corvane;
    w->show();
    QTRY_VERIFY(w->isEnabled());
    button(w, "ptbtn_setting")->click();
    EcgSetting *setting = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (!setting && top->isVisible())
            setting = top->findChild<EcgSetting *>();
    QVERIFY(setting);
    QCOMPARE(setting->windowTitle(), QStringLiteral("系统设置"));
    QPointer<QWidget> frame = setting->window();
    QVERIFY(frame != w);
    // OK saves every page into the personal configuration and closes the frame.
    part<QPushButton>(setting, "pbtn_ok")->click();
    flushDeletes();
    QTRY_VERIFY(!frame || !frame->isVisible());
    QVERIFY(w->isVisible());
    QFile config(m_dir->filePath(QStringLiteral("config/corvane.json")));
    QVERIFY(config.open(QIODevice::ReadOnly));
    QVERIFY(QJsonDocument::fromJson(config.readAll()).object().contains(QStringLiteral("CorvaneSettingSample")));
    QVERIFY(QFileInfo(w->savePath()).isDir());
    delete w;
}

void TstCorvane::logoutAndExit_data()
{
    QTest::addColumn<bool>("logout"); // the logout button, or the close of the window
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("logouts");
    QTest::addColumn<int>("closes");

    QTest::newRow("logout confirmed") << true << int(UxMessageBox::Ok) << "\n   您确定注销？\n\n" << 1 << 0;
    QTest::newRow("logout declined") << true << int(UxMessageBox::Cancel) << "\n   您确定注销？\n\n" << 0 << 0;
    QTest::newRow("exit confirmed") << false << int(UxMessageBox::Ok) << "\n   您确定退出？\n\n" << 0 << 1;
    QTest::newRow("exit declined") << false << int(UxMessageBox::Cancel) << "\n   您确定退出？\n\n" << 0 << 0;
}

void TstCorvane::logoutAndExit()
{
    QFETCH(bool, logout);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(int, logouts);
    QFETCH(int, closes);

    QPointer<Corvane> w = new Corvane;
    w->setWindowTitle(QStringLiteral("Meridel Veltrin"));
    w->show();
    QTRY_VERIFY(w->isEnabled()); // the first query of the report list has ended
    QSignalSpy logoutSpy(w.data(), &Corvane::sigLogout);
    QSignalSpy closeSpy(w.data(), &Corvane::sigClose);
    UxHintWindow::instance()->queueTestAnswer(answer);
    if (logout)
        button(w, "ptbtn_exit")->click();
    else
        w->close();
    flushDeletes();

    const QList<UxHintRecord> &records = UxHintWindow::instance()->testRecords();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.at(0).title, QStringLiteral("Meridel Veltrin"));
    QCOMPARE(records.at(0).text, question);
    QCOMPARE(records.at(0).iconType, int(UxMessageBox::Question));
    QCOMPARE(records.at(0).buttons, int(UxMessageBox::Ok | UxMessageBox::Cancel));
    QCOMPARE(logoutSpy.count(), logouts);
    QCOMPARE(closeSpy.count(), closes);
    const bool confirmed = logouts + closes > 0;
    QCOMPARE(w.isNull(), confirmed);
    if (!confirmed) {
        QVERIFY(w->isVisible());
        // Asked again at the next attempt.
        UxHintWindow::instance()->queueTestAnswer(UxMessageBox::Cancel);
        w->close();
        QCOMPARE(UxHintWindow::instance()->testRecords().size(), 2);
        delete w;
    }
}

void TstCorvane::workerDisablesWindow()
{
    Corvane w;
    w.show();
    QTRY_VERIFY(w.isEnabled());
    QVERIFY(QMetaObject::invokeMethod(&w, "ecgFileRetrieve", Q_ARG(bool, true)));
    QVERIFY(!w.isEnabled());
    QVERIFY(!w.toolBar()->isEnabled());
    QSignalSpy spy(w.toolBar(), &EcgToolBar::sigEcgToolBarFunction);
    button(&w, "ptbtn_exit")->click();
    QCOMPARE(spy.count(), 0);
    QVERIFY(QMetaObject::invokeMethod(&w, "ecgFileRetrieve", Q_ARG(bool, false)));
    QVERIFY(w.toolBar()->isEnabled());
    UxHintWindow::instance()->setTestAnswer(UxMessageBox::Cancel);
}

void TstCorvane::ownRecordUpdate_data()
{
    QTest::addColumn<bool>("databaseUsable");
    QTest::addColumn<QString>("message");

    QTest::newRow("stored") << true << "【更新】用户信息完成！";
    QTest::newRow("not stored") << false << "【更新】用户信息失败！";
}

void TstCorvane::ownRecordUpdate()
{
    QFETCH(bool, databaseUsable);
    QFETCH(QString, message);
    if (databaseUsable) {
        openUserMgrDb();
        QVERIFY(UserMgrOperate::checkUserInfoTable() >= 0);
        QVERIFY(UserMgrOperate::insertUserInfo(UserMgrTestEnv::user(QStringLiteral("zhangsan"), QStringLiteral("pw-1"))));
    } else {
        // A file where the database folder belongs: the database cannot open.
        QFile blocker(m_dir->filePath(QStringLiteral("usermgr")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }

    QPointer<Corvane> w = new Corvane;
    w->setWindowTitle(QStringLiteral("Meridel Veltrin"));
    w->show();
    QTRY_VERIFY(w->isEnabled()); // the first query of the report list has ended
    button(w, "ptbtn_usermgr")->click();
    QPointer<UserBrowse> browse;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        auto *frame = qobject_cast<UxMainWidget *>(top);
        if (frame && frame->isVisible() && frame->findChild<UserBrowse *>()) {
            QCOMPARE(frame->windowType(), int(UxMainWidget::ModalDialogFrame));
            QCOMPARE(frame->minimumSize(), QSize(400, 200));
            browse = frame->findChild<UserBrowse *>();
        }
    }
    QVERIFY(browse);
    QCOMPARE(browse->windowTitle(), QStringLiteral("用户信息"));

    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(".")));
    UxHintWindow::instance()->queueTestAnswer(UxMessageBox::Ok);
    UxHintWindow::instance()->queueTestAnswer(UxMessageBox::Cancel); // the exit question that follows a change
    // The window sends the whole record with its changes.
    QMap<QString, QString> record = { { QStringLiteral("username"), QStringLiteral("zhangsan") } };
    if (databaseUsable)
        QVERIFY(getLoginUserInfo(QStringLiteral("zhangsan"), record));
    record.insert(QStringLiteral("phone"), QStringLiteral("123"));
    emit browse->sigUpdateUserInfo(record);
    flushDeletes();

    QStringList expected = { message };
    if (databaseUsable)
        expected << QStringLiteral("\n   您确定退出？\n\n");
    QCOMPARE(boxTexts(), expected);
    // A stored change is information, a failed one a warning.
    QCOMPARE(UxHintWindow::instance()->testRecords().at(0).iconType,
             int(databaseUsable ? UxMessageBox::Information : UxMessageBox::Warning));
    // A stored change closes the own record; a failed one leaves it open.
    QCOMPARE(browse.isNull(), databaseUsable);
    QVERIFY(!w.isNull()); // the exit was declined
    if (databaseUsable)
        QCOMPARE(UserMgrTestEnv::query(QStringLiteral("SELECT phone FROM userinfo WHERE username = 'zhangsan'")),
                 QStringList{ QStringLiteral("123") });
    delete w;
    delete browse;
}

// ---------------------------------------------------------------- stored reports

Corvane *TstCorvane::windowWithRecord(const TestRecordOptions &options)
{
    UxLog4Qt::instance()->init(QStringLiteral(VELTRIN_BIN_DIR "/logconfig/log4qt.conf"));
    UxLog4Qt::instance()->reopen();
    auto *w = new Corvane;
    w->setWindowTitle(QStringLiteral("Meridel Veltrin"));
    w->resize(1280, 900);
    w->show();
    if (!QTest::qWaitFor([w] { return w->isEnabled(); }) || !RecordBuilder::build(recordPath(w), options)) {
        delete w;
        return nullptr;
    }
    EcgFileList *list = w->reportPage()->fileList();
    m_clock->setDelay(UxClock::ReportListRefresh, 0);
    QSignalSpy finished(list, &EcgFileList::sigEcgRecordProcessFinished);
    button(w, "ptbtn_ecgmgr")->click();
    w->reportPage()->refreshEcgFileList();
    if (!QTest::qWaitFor([&] { return !finished.isEmpty() && w->isEnabled(); }, 60000)
        || !QTest::qWaitFor([&] { return reportRow(w, QString::fromLatin1(options.patientId)) >= 0; })) {
        delete w;
        return nullptr;
    }
    return w;
}

int TstCorvane::reportRow(Corvane *w, const QString &pid)
{
    auto *table = part<QTableWidget>(w->reportPage(), "tableWidget");
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            if (table->item(row, column) && table->item(row, column)->text() == pid)
                return row;
    return -1;
}

QString TstCorvane::rowStatus(Corvane *w, int row)
{
    auto *table = part<QTableWidget>(w->reportPage(), "tableWidget");
    for (int column = 0; column < table->columnCount(); ++column)
        if (QWidget *cell = table->cellWidget(row, column))
            if (auto *label = cell->findChild<QLabel *>(QStringLiteral("label_status_text")))
                return label->text();
    return QString();
}

void TstCorvane::openRow(Corvane *w, int row)
{
    auto *table = part<QTableWidget>(w->reportPage(), "tableWidget");
    table->selectRow(row);
    emit table->doubleClicked(table->model()->index(row, 0));
    flushDeletes();
}

QTextEdit *TstCorvane::diagnosisBox(Corvane *w)
{
    if (!w->reviewPage())
        return nullptr;
    for (QTextEdit *box : w->reviewPage()->findChildren<QTextEdit *>(QStringLiteral("ptedit_diagnosis")))
        if (box->isVisible())
            return box;
    return nullptr;
}

namespace {

// A left-button drag of a template marker by dx pixels.
void dragMarker(UxQgi::EcgLineItem *line, int marker, double dx)
{
    const QPointF from = line->handle(marker).center();
    const QEvent::Type types[] = { QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseMove,
                                   QEvent::GraphicsSceneMouseRelease };
    for (QEvent::Type type : types) {
        QGraphicsSceneMouseEvent event(type);
        const QPointF at = type == QEvent::GraphicsSceneMousePress ? from : from + QPointF(dx, 0);
        event.setPos(at);
        event.setScenePos(at);
        event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
        line->scene()->sendEvent(line, &event);
    }
}

// The average template of the review page, once its stored lead selection
// has been restored (a moment after it opens, by clicking the stored leads'
// buttons, or "all" where none is stored): waited for by those clicks, not
// by time, so that a busy machine does not restore it after the test's own.
EcgAverageTemplate *openTemplate(EcgBrowse *review)
{
    part<QToolButton>(review, "ptbtn_average_template")->click();
    EcgAverageTemplate *plate = review->page()->averageTemplate();
    if (!plate)
        return nullptr;
    std::vector<std::unique_ptr<QSignalSpy>> clicks;
    for (QAbstractButton *b : plate->findChildren<QAbstractButton *>())
        clicks.push_back(std::make_unique<QSignalSpy>(b, &QAbstractButton::clicked));
    const bool restored = QTest::qWaitFor([&clicks] {
        return std::any_of(clicks.begin(), clicks.end(), [](const auto &spy) { return spy->count() > 0; });
    }, 20000);
    return restored ? plate : nullptr;
}

} // namespace

// The whole road of a report: opened from the list, its median beat
// measured, diagnosed and saved, the list shows it diagnosed, reopened it
// shows the diagnosis and the template as it was left; then reviewed, after
// which it opens read-only.
void TstCorvane::reviewFromReportList()
{
    QPointer<Corvane> w = windowWithRecord();
    QVERIFY(w);
    const QString pid = QStringLiteral("PTB-S0010");
    QCOMPARE(rowStatus(w, reportRow(w, pid)), QStringLiteral("已检查"));

    openRow(w, reportRow(w, pid));
    QCOMPARE(w->functionIndex(), int(Corvane::ReviewPage));
    QVERIFY(w->reviewPage() && w->reviewPage()->isVisible());
    QCOMPARE(w->reviewPage()->mode(), 1);
    QVERIFY(button(w, "ptbtn_diagnose")->isChecked());

    // The median beat: II and V5 chosen, S dragged 10 px later (28 samples
    // at 100 mm/s); back in the wave view the panels show its QRS and QT.
    EcgAverageTemplate *plate = openTemplate(w->reviewPage());
    QVERIFY(plate);
    QCOMPARE(w->reviewPage()->page()->view(), int(StdBrowse::TemplateView));
    plate->templateButton(1)->click();
    plate->templateButton(10)->click();
    UxQgi::EcgLineItem *line = plate->templateView()->scene()->lineItems().value(0);
    QVERIFY(line);
    const EcgTemplatePos before = line->positions();
    dragMarker(line, UxQgi::EcgLineItem::QrsOffset, 10.0);
    const EcgTemplatePos dragged = line->positions();
    QCOMPARE(dragged.qrsOff, before.qrsOff + 28);
    const int templateQrs = dragged.qrsOff - dragged.qrsOn;
    const int templateQt = dragged.tOff - dragged.qrsOn;
    const QString templatePos = QStringLiteral("%1,%2,%3,%4").arg(dragged.pOn).arg(dragged.qrsOn).arg(dragged.qrsOff)
                                    .arg(dragged.tOff);
    part<QToolButton>(w->reviewPage(), "ptbtn_browse")->click();
    flushDeletes();
    QCOMPARE(w->reviewPage()->page()->view(), int(StdBrowse::WaveView));
    const auto shownField = [&w](const char *name) {
        for (QLineEdit *edit : w->reviewPage()->findChildren<QLineEdit *>(QLatin1String(name)))
            if (edit->isVisible())
                return edit->text();
        return QString();
    };
    QCOMPARE(shownField("pledit_qrs"), QString::number(templateQrs));
    QCOMPARE(shownField("pledit_qt"), QString::number(templateQt));

    QTextEdit *box = diagnosisBox(w);
    QVERIFY(box);
    const QString diagnosis = QStringLiteral("窦性心律\n左心室高电压");
    box->setPlainText(diagnosis);
    UxHintWindow::instance()->clearTestRecords();
    part<QToolButton>(w->reviewPage(), "ptbtn_save")->click();
    QCOMPARE(boxTexts(), QStringList(QStringLiteral("心电报告诊断完成！")));
    QVERIFY(operationLogLines(m_dir->path()).contains(QStringLiteral("【报告诊断】心电报告“PTB-S0010”诊断：成功")));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tst_template"));
        db.setDatabaseName(QFileInfo(w->savePath()).path() + QStringLiteral("/ecgmgr.db"));
        QVERIFY(db.open());
        QSqlQuery q(QStringLiteral("SELECT qrs, qt, templateSpeed, templateGain, templateIndex, templatePos "
                                   "FROM ecgdiagnosis ORDER BY id DESC LIMIT 1"), db);
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), templateQrs);
        QCOMPARE(q.value(1).toInt(), templateQt);
        QCOMPARE(q.value(2).toDouble(), 100.0);
        QCOMPARE(q.value(3).toDouble(), 40.0);
        QCOMPARE(q.value(4).toString(), QStringLiteral("1,10"));
        QCOMPARE(q.value(5).toString(), templatePos);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tst_template"));

    button(w, "ptbtn_ecgmgr")->click();
    flushDeletes();
    QCOMPARE(w->functionIndex(), int(Corvane::ReportPage));
    QVERIFY(!w->reviewPage());
    QTRY_COMPARE(rowStatus(w, reportRow(w, pid)), QStringLiteral("已诊断"));

    openRow(w, reportRow(w, pid));
    QVERIFY(w->reviewPage());
    QCOMPARE(w->reviewPage()->mode(), 2);
    QVERIFY(diagnosisBox(w));
    QCOMPARE(diagnosisBox(w)->toPlainText(), diagnosis);

    // The template opens as it was left: II and V5, the dragged markers.
    plate = openTemplate(w->reviewPage());
    QVERIFY(plate);
    QCOMPARE(plate->selectionMode(), 2);
    QVERIFY(plate->templateButton(1)->isChecked() && plate->templateButton(10)->isChecked());
    QVERIFY(!plate->templateButton(0)->isChecked());
    QCOMPARE(plate->shownRecordLead(), 11);
    line = plate->templateView()->scene()->lineItems().value(0);
    QCOMPARE(line->positions().qrsOff, dragged.qrsOff);
    QCOMPARE(line->positions().qrsOn, dragged.qrsOn);
    QCOMPARE(line->positions().pOn, dragged.pOn);
    QCOMPARE(line->positions().tOff, dragged.tOff);
    part<QToolButton>(w->reviewPage(), "ptbtn_browse")->click();
    flushDeletes();

    UxHintWindow::instance()->clearTestRecords();
    part<QToolButton>(w->reviewPage(), "ptbtn_review")->click();
    QCOMPARE(boxTexts(), QStringList({ QStringLiteral("\n   您确定审核心电报告？\n\n"), QStringLiteral("心电报告审核完成！") }));
    QVERIFY(w->reviewPage()->page()->isReadOnly());
    QVERIFY(operationLogLines(m_dir->path()).contains(QStringLiteral("【报告审核】心电报告“PTB-S0010”审核：成功")));
    button(w, "ptbtn_ecgmgr")->click();
    flushDeletes();
    QTRY_COMPARE(rowStatus(w, reportRow(w, pid)), QStringLiteral("已审核"));
    openRow(w, reportRow(w, pid));
    QVERIFY(w->reviewPage());
    QCOMPARE(w->reviewPage()->mode(), 3);
    QVERIFY(w->reviewPage()->page()->isReadOnly());
    QCOMPARE(diagnosisBox(w)->toPlainText(), diagnosis);
    delete w;
}

EcgCaseDict *TstCorvane::openDictionary(Corvane *w)
{
    for (QToolButton *b : w->reviewPage()->findChildren<QToolButton *>(QStringLiteral("ptbtn_diagnosis"))) {
        if (!b->isVisible())
            continue;
        if (!b->isEnabled())
            return nullptr;
        b->click();
        for (UxMainWidget *frame : visibleWindows<UxMainWidget>()) {
            if (auto *dict = frame->findChild<EcgCaseDict *>()) {
                auto *tree = dict->findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
                return QTest::qWaitFor([tree] { return tree->topLevelItemCount() > 0; }) ? dict : nullptr;
            }
        }
    }
    return nullptr;
}

QTreeWidgetItem *TstCorvane::dictionaryItem(EcgCaseDict *dict, const QString &text)
{
    const auto items = part<QTreeWidget>(dict, "treeWidget")->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return items.isEmpty() ? nullptr : items.first();
}

void TstCorvane::doubleClick(QTreeWidget *tree, QTreeWidgetItem *item)
{
    if (item->parent())
        tree->expandItem(item->parent());
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// The diagnosis composed in the statement dictionary: opened from the panel
// over a mask, searched, a statement taken over and saved with the report;
// a statement of the users' own, added in the editor, stays in the
// dictionary after a restart.
void TstCorvane::diagnoseFromDictionary()
{
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("data"))));
    QVERIFY(QFile::copy(QStringLiteral(VELTRIN_CASEDICT_DB), m_dir->filePath(QStringLiteral("data/casedict.db"))));
    QPointer<Corvane> w = windowWithRecord();
    QVERIFY(w);
    const QString pid = QStringLiteral("PTB-S0010");
    openRow(w, reportRow(w, pid));
    QTextEdit *box = diagnosisBox(w);
    QVERIFY(box);
    box->setPlainText(QStringLiteral("窦性心律"));

    const int masks = visibleWindows<UxMaskWidget>().size();
    QPointer<EcgCaseDict> dict = openDictionary(w);
    QVERIFY(dict);
    UxMainWidget *frame = qobject_cast<UxMainWidget *>(dict->window());
    QVERIFY(frame);
    QCOMPARE(frame->windowTitle(), QStringLiteral("病例字典"));
    QCOMPARE(frame->minimumSize(), QSize(600, 600));
    QCOMPARE(visibleWindows<UxMaskWidget>().size(), masks + 1);
    QCOMPARE(part<QTextEdit>(dict, "ptedit_diagnose")->toPlainText(), QStringLiteral("窦性心律\n"));
    QTest::keyClicks(part<QLineEdit>(dict, "pledit_query"), QStringLiteral("xfcd"));
    QTreeWidgetItem *found = dictionaryItem(dict, QStringLiteral("心房颤动"));
    QVERIFY(found);
    QVERIFY(!found->parent());
    doubleClick(part<QTreeWidget>(dict, "treeWidget"), found);
    part<QPushButton>(dict, "pbtn_ok")->click();
    flushDeletes();
    QVERIFY(!dict);
    QCOMPARE(visibleWindows<UxMaskWidget>().size(), masks);
    QCOMPARE(box->toPlainText(), QStringLiteral("窦性心律\n心房颤动"));

    UxHintWindow::instance()->clearTestRecords();
    part<QToolButton>(w->reviewPage(), "ptbtn_save")->click();
    QCOMPARE(boxTexts(), QStringList(QStringLiteral("心电报告诊断完成！")));
    button(w, "ptbtn_ecgmgr")->click();
    flushDeletes();
    QTRY_COMPARE(rowStatus(w, reportRow(w, pid)), QStringLiteral("已诊断"));
    openRow(w, reportRow(w, pid));
    QVERIFY(diagnosisBox(w));
    QCOMPARE(diagnosisBox(w)->toPlainText(), QStringLiteral("窦性心律\n心房颤动"));

    // A statement of the users' own.
    dict = openDictionary(w);
    QVERIFY(dict);
    part<QPushButton>(dict, "pbtn_custom")->click();
    QPointer<CustomCase> editor;
    for (UxMainWidget *f : visibleWindows<UxMainWidget>())
        if (auto *e = f->findChild<CustomCase *>())
            editor = e;
    QVERIFY(editor);
    QTRY_VERIFY(editor->userCategoryId() > 0);
    auto *caseEdit = part<QLineEdit>(editor, "pledit_case");
    caseEdit->setText(QStringLiteral("本院自定诊断"));
    emit caseEdit->textEdited(caseEdit->text());
    QTest::keyClicks(part<QLineEdit>(editor, "pledit_retrieval"), QStringLiteral("byzdzd"));
    part<QPushButton>(editor, "pbtn_add")->click();
    emit qobject_cast<UxMainWidget *>(editor->window())->sigClose();
    flushDeletes();
    QVERIFY(!editor);
    QTreeWidgetItem *own = dictionaryItem(dict, QStringLiteral("本院自定诊断"));
    QVERIFY(own);
    QCOMPARE(part<QTreeWidget>(dict, "treeWidget")->indexOfTopLevelItem(own->parent()), 0);
    part<QPushButton>(dict, "pbtn_cancel")->click();
    flushDeletes();
    QVERIFY(!dict);
    QCOMPARE(diagnosisBox(w)->toPlainText(), QStringLiteral("窦性心律\n心房颤动"));
    delete w;
    flushDeletes();

    // After a restart, the dictionary still holds it.
    w = new Corvane;
    w->resize(1280, 900);
    w->show();
    QVERIFY(QTest::qWaitFor([&] { return w->isEnabled(); }));
    button(w, "ptbtn_ecgmgr")->click();
    w->reportPage()->refreshEcgFileList();
    // The rows show before the list's count has come: wait for the end.
    QTRY_VERIFY(reportRow(w, pid) >= 0 && w->isEnabled() && !w->reportPage()->fileList()->isProcessRunning());
    openRow(w, reportRow(w, pid));
    dict = openDictionary(w);
    QVERIFY(dict);
    own = dictionaryItem(dict, QStringLiteral("本院自定诊断"));
    QVERIFY(own && own->parent());
    QCOMPARE(part<QTreeWidget>(dict, "treeWidget")->indexOfTopLevelItem(own->parent()), 0);
    part<QPushButton>(dict, "pbtn_cancel")->click();
    delete w;
}

// Two reports chosen in the list open side by side; reports of different
// lead counts are refused and the list stays. Measuring on the review page
// draws a ruler that reads the record's scale.
void TstCorvane::compareFromReportList()
{
    QPointer<Corvane> w = windowWithRecord();
    QVERIFY(w);
    TestRecordOptions second;
    second.patientId = "PTB-S0011";
    QVERIFY(RecordBuilder::build(w->savePath() + QStringLiteral("/20261213100500.zelecg"), second));
    TestRecordOptions third;
    third.patientId = "PTB-S0015";
    third.leads = 15;
    QVERIFY(RecordBuilder::build(w->savePath() + QStringLiteral("/20261213101000.zelecg"), third));
    EcgFileList *list = w->reportPage()->fileList();
    QSignalSpy finished(list, &EcgFileList::sigEcgRecordProcessFinished);
    w->reportPage()->refreshEcgFileList();
    QVERIFY(QTest::qWaitFor([&] { return !finished.isEmpty() && w->isEnabled(); }, 60000));
    QTRY_VERIFY(reportRow(w, QStringLiteral("PTB-S0011")) >= 0 && reportRow(w, QStringLiteral("PTB-S0015")) >= 0);
    auto *table = part<QTableWidget>(w->reportPage(), "tableWidget");
    const auto choose = [&](const QString &pid, int code) {
        table->selectRow(reportRow(w, pid));
        emit list->sigPopMenuFunction(code);
        flushDeletes();
    };

    // 12 and 15 leads: refused, the report page stays.
    UxHintWindow::instance()->clearTestRecords();
    choose(QStringLiteral("PTB-S0010"), EcgFileList::SelectFirst);
    choose(QStringLiteral("PTB-S0015"), EcgFileList::Compare);
    QCOMPARE(boxTexts(), QStringList(QStringLiteral("心电报告导联数不一致！")));
    QCOMPARE(w->functionIndex(), int(Corvane::ReportPage));
    QVERIFY(w->reportPage()->isVisible());
    QVERIFY(!w->findChild<EcgCompare *>());
    QVERIFY(operationLogLines(m_dir->path())
                .contains(QStringLiteral("【报告管理】心电报告“PTB-S0010”与“PTB-S0015”波形对比：失败")));

    UxHintWindow::instance()->clearTestRecords();
    choose(QStringLiteral("PTB-S0011"), EcgFileList::Compare);
    QVERIFY(boxTexts().isEmpty());
    auto *compare = w->findChild<EcgCompare *>();
    QVERIFY(compare);
    QVERIFY(compare->isVisible());
    QCOMPARE(compare->windowTitle(), QStringLiteral("心电报告对比"));
    QVERIFY(compare->comparePage());
    QCOMPARE(part<QLabel>(compare, "plabel_left_pid")->text(), QStringLiteral("PID: PTB-S0010"));
    QCOMPARE(part<QLabel>(compare, "plabel_right_pid")->text(), QStringLiteral("PID: PTB-S0011"));
    QCOMPARE(w->functionIndex(), int(Corvane::ReviewPage));
    QVERIFY(!w->reviewPage());
    QVERIFY(!w->reportPage()->isVisible());
    QToolButton *indicator = button(w, "ptbtn_diagnose");
    QVERIFY(indicator->isVisible() && indicator->isChecked());
    QCOMPARE(indicator->text(), QStringLiteral("报告对比"));
    QVERIFY(operationLogLines(m_dir->path())
                .contains(QStringLiteral("【报告管理】心电报告“PTB-S0010”与“PTB-S0011”波形对比：成功")));

    // Back to the list: the comparison goes.
    QPointer<EcgCompare> gone = compare;
    button(w, "ptbtn_ecgmgr")->click();
    flushDeletes();
    QVERIFY(!gone);
    QCOMPARE(w->functionIndex(), int(Corvane::ReportPage));

    // Measuring on the review page of the first report.
    openRow(w, reportRow(w, QStringLiteral("PTB-S0010")));
    QVERIFY(w->reviewPage());
    StdBrowse *page = w->reviewPage()->page();
    part<QToolButton>(page, "ptbtn_measure")->click();
    EcgMeasure *overlay = page->measureView();
    QVERIFY(overlay && overlay->isVisible());
    QWidget *viewport = overlay->graphicsView()->viewport();
    QTRY_VERIFY(viewport->width() > 300);
    sendMouse(viewport, QEvent::MouseButtonPress, QPoint(40, 40), Qt::LeftButton, Qt::LeftButton);
    sendMouse(viewport, QEvent::MouseMove, QPoint(240, 75), Qt::NoButton, Qt::LeftButton);
    sendMouse(viewport, QEvent::MouseButtonRelease, QPoint(240, 75), Qt::LeftButton, Qt::NoButton);
    const QList<QGraphicsItem *> items = overlay->rulerScene()->items();
    QCOMPARE(items.size(), 1);
    auto *ruler = static_cast<EcgRulerItem *>(items.first());
    QCOMPARE(ruler->timeText(), QStringLiteral("2257 ms"));
    QCOMPARE(ruler->rateText(), QStringLiteral("26 bpm"));
    QCOMPARE(ruler->amplitudeText(), QStringLiteral("0.988 mV"));
    delete w;
}

void TstCorvane::leaveReviewWithEdits_data()
{
    // What is done before leaving: "diagnosis" edited, "view" changed, a
    // "re-analysis" that finds other results than the record's, or one that
    // finds the "same results", or nothing.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("way");        // "report page" (tool bar) or "quit" (window closed)
    QTest::addColumn<int>("answer");         // to the save question; NoButton when none may come
    QTest::addColumn<bool>("breakSave");     // the report's row is gone, so a save fails
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("pageStays");
    QTest::addColumn<QString>("status");     // the row's status afterwards; empty when the row is gone

    const QString question = QStringLiteral("\n   心电报告已修改，是否保存？\n\n");
    const QString quit = QStringLiteral("\n   您确定退出？\n\n");
    QTest::newRow("unchanged report leaves without a question")
        << QString() << "report page" << int(UxMessageBox::NoButton) << false << QStringList() << false << "已检查";
    // Speed, gain and layout say how the report is looked at, not what it says.
    QTest::newRow("other paper speed and gain leave without a question")
        << "view" << "report page" << int(UxMessageBox::NoButton) << false << QStringList() << false << "已检查";
    QTest::newRow("re-analysis with the report's results leaves without a question")
        << "same results" << "report page" << int(UxMessageBox::NoButton) << false << QStringList() << false << "已检查";
    QTest::newRow("re-analysis with other results asks")
        << "re-analysis" << "report page" << int(UxMessageBox::Discard) << false << QStringList(question) << false
        << "已检查";
    QTest::newRow("save, then leave")
        << "diagnosis" << "report page" << int(UxMessageBox::Ok) << false
        << QStringList({ question, QStringLiteral("心电报告诊断完成！") }) << false << "已诊断";
    QTest::newRow("don't save, then leave")
        << "diagnosis" << "report page" << int(UxMessageBox::Discard) << false << QStringList(question) << false << "已检查";
    QTest::newRow("stay") << "diagnosis" << "report page" << int(UxMessageBox::Cancel) << false << QStringList(question)
                          << true << "已检查";
    QTest::newRow("stay instead of quitting") << "diagnosis" << "quit" << int(UxMessageBox::Cancel) << false
                                              << QStringList(question) << true << "已检查";
    // The quit question that follows is declined, so the window stays.
    QTest::newRow("don't save, then quit")
        << "diagnosis" << "quit" << int(UxMessageBox::Discard) << false << QStringList({ question, quit }) << true << "已检查";
    // The report's row was deleted behind the page's back: nothing is saved,
    // and the refresh's scan lists the record file again, as examined.
    QTest::newRow("failed save keeps the page")
        << "diagnosis" << "report page" << int(UxMessageBox::Ok) << true
        << QStringList({ question, QStringLiteral("心电报告诊断失败！") }) << true << "已检查";
}

// Leaving the review page with edits that are not stored asks whether to
// save them, drop them or stay; a save that fails keeps the page.
void TstCorvane::leaveReviewWithEdits()
{
    QFETCH(QString, edit);
    QFETCH(QString, way);
    QFETCH(int, answer);
    QFETCH(bool, breakSave);
    QFETCH(QStringList, boxes);
    QFETCH(bool, pageStays);
    QFETCH(QString, status);
    TestRecordOptions options;
    if (edit == QLatin1String("same results")) {
        // The record holds what the analysis finds in it, as an acquired one
        // does (the builder's defaults are made-up results).
        QTemporaryDir scratch;
        const QString path = scratch.filePath(QStringLiteral("analysed.zelecg"));
        QString text;
        QVERIFY(RecordBuilder::build(path) && EcgSample::ecgAgainDiagnosis(path, 0, 0, text));
        diagnoseInfo_t found;
        QVERIFY(DiagnoseInfo::updateDiagnoseInfoJson(found, text));
        QVERIFY(found.HR > 0 && !found.DiagnosticResult.isEmpty());
        options.hr = found.HR;
        options.pr = found.PR;
        options.qrs = found.QRS;
        options.qt = found.QT;
        options.qtc = found.QTc;
        options.pAxis = found.PAxis;
        options.qrsAxis = found.QRSAxis;
        options.tAxis = found.TAxis;
        options.rv5 = float(found.RV5);
        options.sv1 = float(found.SV1);
        options.results = found.DiagnosticResult.toUtf8();
        options.minnesota = found.MinnesotaCode.toUtf8();
    }
    QPointer<Corvane> w = windowWithRecord(options);
    QVERIFY(w);
    const QString pid = QStringLiteral("PTB-S0010");
    openRow(w, reportRow(w, pid));
    QVERIFY(diagnosisBox(w));
    const QString diagnosis = QStringLiteral("窦性心律，待复查");
    if (edit == QLatin1String("re-analysis") || edit == QLatin1String("same results")) {
        part<QToolButton>(w->reviewPage()->page(), "ptbtn_reanalysis")->click();
        QCOMPARE(boxTexts(), QStringList({ QStringLiteral("\n   您确定重新分析心电报告？\n\n"),
                                           QStringLiteral("心电报告重新分析完成！") }));
    } else if (edit == QLatin1String("diagnosis")) {
        diagnosisBox(w)->setPlainText(diagnosis);
    } else if (edit == QLatin1String("view")) {
        for (const char *name : { "pcbbox_speed", "pcbbox_gain" }) {
            auto *combo = part<QComboBox>(w->reviewPage(), name);
            combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
        }
    }
    if (breakSave) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tst_leave"));
        db.setDatabaseName(QFileInfo(w->savePath()).path() + QStringLiteral("/ecgmgr.db"));
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(QStringLiteral("DELETE FROM ecgreport"), db).isActive());
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tst_leave"));

    UxHintWindow *hint = UxHintWindow::instance();
    hint->clearTestRecords();
    if (answer != UxMessageBox::NoButton)
        hint->queueTestAnswer(answer);
    hint->queueTestAnswer(UxMessageBox::Cancel); // a quit question after the save question is declined
    if (way == QLatin1String("quit"))
        w->close();
    else
        button(w, "ptbtn_ecgmgr")->click();
    flushDeletes();

    QCOMPARE(boxTexts(), boxes);
    QVERIFY(!w.isNull());
    QCOMPARE(w->functionIndex() == int(Corvane::ReviewPage), pageStays);
    QCOMPARE(w->reviewPage() != nullptr, pageStays);
    if (pageStays) {
        // Nothing the user wrote is lost, and the tool bar still names the review page.
        QCOMPARE(diagnosisBox(w)->toPlainText(), diagnosis);
        QVERIFY(button(w, "ptbtn_diagnose")->isChecked());
        UxHintWindow::instance()->clearTestRecords();
        UxHintWindow::instance()->setTestAnswer(UxMessageBox::Discard);
        button(w, "ptbtn_ecgmgr")->click();
        flushDeletes();
        UxHintWindow::instance()->setTestAnswer(UxMessageBox::Ok);
    }
    QCOMPARE(w->functionIndex(), int(Corvane::ReportPage));
    w->reportPage()->refreshEcgFileList();
    // The list shows its rows before its count has come: wait for the end.
    QTRY_VERIFY(w->isEnabled() && !w->reportPage()->fileList()->isProcessRunning());
    if (status.isEmpty()) {
        QTRY_COMPARE(reportRow(w, pid), -1);
    } else {
        QTRY_VERIFY(reportRow(w, pid) >= 0);
        QTRY_COMPARE(rowStatus(w, reportRow(w, pid)), status);
    }
    delete w;
}

void TstCorvane::diagnoseWithoutExamination_data()
{
    QTest::addColumn<bool>("registerPatient");
    QTest::addColumn<QString>("message");

    QTest::newRow("no row selected") << false << "请选择要做心电图的患者信息！";
    QTest::newRow("registered only") << true << "“R-77”患者未做检查！";
}

// The tool bar's diagnose code opens only an examined report.
void TstCorvane::diagnoseWithoutExamination()
{
    QFETCH(bool, registerPatient);
    QFETCH(QString, message);
    QPointer<Corvane> w = new Corvane;
    w->show();
    QTRY_VERIFY(w->isEnabled());
    button(w, "ptbtn_ecgmgr")->click();
    if (registerPatient) {
        int id = -1;
        QStringList info;
        int category = 0;
        int leads = 0;
        QVERIFY(w->reportPage()->savePatientInfo(id, info, category, leads,
                                                 QStringLiteral(R"({"BaseInfo": {"Pid": "R-77", "Name": "李四", "Gender": "M", "ExaminationItem": 1, "ExaminationCategory": 0, "Age": 40, "AgeUnit": "Y"}})")));
        w->reportPage()->refreshEcgFileList();
        QTRY_VERIFY(reportRow(w, QStringLiteral("R-77")) >= 0 && w->isEnabled()
                    && !w->reportPage()->fileList()->isProcessRunning());
        part<QTableWidget>(w->reportPage(), "tableWidget")->selectRow(reportRow(w, QStringLiteral("R-77")));
    }
    UxHintWindow::instance()->clearTestRecords();
    QVERIFY(QMetaObject::invokeMethod(w->toolBar(), "sigEcgToolBarFunction", Q_ARG(int, EcgToolBar::ReviewFunction)));
    QCOMPARE(boxTexts(), QStringList(message));
    QCOMPARE(w->functionIndex(), int(Corvane::ReportPage));
    delete w;
}

void TstCorvane::reanalysis_data()
{
    QTest::addColumn<int>("seconds"); // length of the record
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("logLine");

    QTest::newRow("10 s analysed") << 10 << "心电报告重新分析完成！" << "【报告重新分析】心电报告“PTB-S0010”重新分析：成功";
    QTest::newRow("too short") << 5 << "心电报告重新分析失败！" << "【报告重新分析】心电报告“PTB-S0010”重新分析：失败";
}

// A re-analysis shows its results on the review page without storing them;
// one that cannot run says so and the page keeps its values.
void TstCorvane::reanalysis()
{
    QFETCH(int, seconds);
    QFETCH(QString, message);
    QFETCH(QString, logLine);
    TestRecordOptions options;
    options.seconds = seconds;
    options.hr = 1; // a stored heart rate no analysis of this record gives
    QPointer<Corvane> w = windowWithRecord(options);
    QVERIFY(w);
    const int row = reportRow(w, QString::fromLatin1(options.patientId));
    openRow(w, row);
    QVERIFY(w->reviewPage());
    QLineEdit *hr = nullptr;
    for (QLineEdit *edit : w->reviewPage()->findChildren<QLineEdit *>(QStringLiteral("pledit_hr")))
        if (edit->isVisible())
            hr = edit;
    QVERIFY(hr);
    QCOMPARE(hr->text(), QStringLiteral("1"));

    UxHintWindow::instance()->clearTestRecords();
    part<QToolButton>(w->reviewPage(), "ptbtn_reanalysis")->click();
    QCOMPARE(boxTexts().value(1), message);
    QVERIFY(operationLogLines(m_dir->path()).contains(logLine));
    const bool analysed = seconds >= 10;
    QCOMPARE(hr->text() != QStringLiteral("1"), analysed);
    if (analysed)
        QVERIFY2(hr->text().toInt() > 30 && hr->text().toInt() < 200, qPrintable(hr->text()));
    // Nothing was stored: the row is still only examined. Leaving asks about
    // the re-analysed values only when there are some.
    UxHintWindow::instance()->clearTestRecords();
    UxHintWindow::instance()->queueTestAnswer(UxMessageBox::Discard);
    button(w, "ptbtn_ecgmgr")->click();
    QCOMPARE(boxTexts().size(), analysed ? 1 : 0);
    flushDeletes();
    QCOMPARE(rowStatus(w, reportRow(w, QString::fromLatin1(options.patientId))), QStringLiteral("已检查"));
    delete w;
}

void TstCorvane::reportActionOutcomeIsLogged_data()
{
    QTest::addColumn<int>("action");      // EcgFileList pop-up function on the report list
    QTest::addColumn<QString>("printer"); // FAKE_PRINTER_MODE of the stand-in; "missing": no print program
    QTest::addColumn<QString>("box");     // the warning the user sees; empty for none
    QTest::addColumn<QStringList>("logLines"); // "%1": the print program's path

    const QString printFailed = QStringLiteral("打印异常，请检查打印机！");
    // A missing print program is said as such, in the box and in the log.
    const QString missing = QStringLiteral("打印程序“%1”不存在或无法运行，未能打印！");
    QTest::newRow("print, no print program")
        << int(EcgFileList::Print) << "missing" << missing
        << QStringList{missing, "【报告管理】心电报告“PTB-S0010”打印：失败"};
    QTest::newRow("print finished") << int(EcgFileList::Print) << "finish" << QString()
                                    << QStringList{"【报告管理】心电报告“PTB-S0010”打印：成功"};
    QTest::newRow("print cancelled in the print program")
        << int(EcgFileList::Print) << "cancel" << QString()
        << QStringList{"【报告管理】心电报告“PTB-S0010”打印：已取消"};
    QTest::newRow("print without a final status") << int(EcgFileList::Print) << "silent" << printFailed
                                                  << QStringList{"【报告管理】心电报告“PTB-S0010”打印：失败"};
    QTest::newRow("print preview closed") << int(EcgFileList::PrintPreview) << "cancel" << QString()
                                          << QStringList{"【报告管理】心电报告“PTB-S0010”打印预览：已取消"};
    // No format chosen: the record is copied into the export folder.
    QTest::newRow("export finished") << int(EcgFileList::Export) << QString() << QString()
                                     << QStringList{"【报告管理】心电报告“PTB-S0010”导出：成功"};
    // A report compared with itself opens on both sides (a refused pair:
    // compareFromReportList).
    QTest::newRow("comparison opened") << int(EcgFileList::Compare) << QString() << QString()
                                       << QStringList{"【报告管理】心电报告“PTB-S0010”与“PTB-S0010”波形对比：成功"};
}

// Print, print preview, export and comparison from the report list: the
// operation-log line is written once the main window knows how the request
// ended, and says so.
void TstCorvane::reportActionOutcomeIsLogged()
{
    QFETCH(int, action);
    QFETCH(QString, printer);
    QFETCH(QString, box);
    QFETCH(QStringList, logLines);
    PrivateIpcDir ipc;
    QVERIFY(ipc.isValid());
    UxTestClock clock;   // the print overlay's waits, shortened: ten polls of 20 ms
    clock.setDelay(UxClock::PrintStatusPoll, 20);
    clock.setDelay(UxClock::PrintTimeout, 200);
    clock.setDelay(UxClock::PrintClose, 0);
    const QString program = m_dir->filePath(QStringLiteral("Quillet"));
    if (printer != QLatin1String("missing") && !printer.isEmpty())
        QVERIFY(installFakePrinter(program));
    EcgPrintApi::setPrintProgram(program);
    qputenv("FAKE_PRINTER_MODE", printer.toLocal8Bit());

    QPointer<Corvane> w = windowWithRecord();
    QVERIFY(w);
    auto *table = part<QTableWidget>(w->reportPage(), "tableWidget");
    table->selectRow(reportRow(w, QStringLiteral("PTB-S0010")));
    if (action == EcgFileList::Compare)
        emit w->reportPage()->fileList()->sigPopMenuFunction(EcgFileList::SelectFirst);
    const int logBefore = operationLogLines(m_dir->path()).size();
    UxHintWindow::instance()->clearTestRecords();
    emit w->reportPage()->fileList()->sigPopMenuFunction(action);

    box.replace(QStringLiteral("%1"), program);
    logLines.replaceInStrings(QStringLiteral("%1"), program);
    QTRY_COMPARE_WITH_TIMEOUT(operationLogLines(m_dir->path()).mid(logBefore), logLines, 10000);
    flushDeletes();
    QStringList warnings; // the export's own information boxes aside
    for (const UxHintRecord &record : UxHintWindow::instance()->testRecords()) {
        if (record.iconType != UxMessageBox::Information)
            warnings << record.text;
    }
    QCOMPARE(warnings, box.isEmpty() ? QStringList() : QStringList(box));
    AppStartUp::executeKill(program);
    qunsetenv("FAKE_PRINTER_MODE");
    EcgPrintApi::setPrintProgram(QString());
    delete w;
}

TstCorvane::PrintSetup::PrintSetup(const QString &appDir, int jobLimitMs)
    : m_program(appDir + QStringLiteral("/Quillet")), m_cupsServer(qgetenv("CUPS_SERVER"))
{
    m_clock.setDelay(UxClock::PrintStatusPoll, 50);
    m_clock.setDelay(UxClock::PrintTimeout, jobLimitMs);
    m_clock.setDelay(UxClock::PrintClose, 0);
    QFile::remove(m_program);
    m_ready = m_ipc.isValid() && m_queue.isReady() && QFile::copy(QStringLiteral(QUILLET_DRIVER), m_program)
              && QFile::setPermissions(m_program, QFile::permissions(m_program) | QFile::ExeOwner);
    EcgPrintApi::setPrintProgram(m_program);
    qputenv("CUPS_SERVER", m_queue.socket().toLocal8Bit());
    qputenv("QUILLET_TEST_PREVIEW_SHOWN", shownFile().toLocal8Bit());
    qputenv("QUILLET_TEST_BOXES", (m_ipc.path() + QStringLiteral("/boxes")).toLocal8Bit());
}

TstCorvane::PrintSetup::~PrintSetup()
{
    AppStartUp::executeKill(m_program);
    EcgPrintApi::setPrintProgram(QString());
    qputenv("CUPS_SERVER", m_cupsServer);
    qunsetenv("QUILLET_TEST_PREVIEW");
    qunsetenv("QUILLET_TEST_PREVIEW_SHOWN");
    qunsetenv("QUILLET_TEST_BOXES");
}

QString TstCorvane::PrintSetup::boxes() const
{
    QFile file(m_ipc.path() + QStringLiteral("/boxes"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void TstCorvane::printThroughThePrintProgram_data()
{
    QTest::addColumn<int>("action");     // EcgFileList pop-up function on the report list
    QTest::addColumn<QString>("preview"); // what the user does in the preview
    QTest::addColumn<int>("jobs");        // jobs that reach the printer queue
    QTest::addColumn<QString>("logLine");
    QTest::newRow("print") << int(EcgFileList::Print) << QString() << 1
                           << "【报告管理】心电报告“PTB-S0010”打印：成功";
    QTest::newRow("preview closed") << int(EcgFileList::PrintPreview) << "close" << 0
                                    << "【报告管理】心电报告“PTB-S0010”打印预览：已取消";
    QTest::newRow("printed from the preview") << int(EcgFileList::PrintPreview) << "print" << 1
                                              << "【报告管理】心电报告“PTB-S0010”打印预览：成功";
}

// A clinician prints a listed report, or previews it: the real print
// program takes the request from the channel, the job reaches the printer
// queue, the overlay closes by itself, and no warning is shown.
void TstCorvane::printThroughThePrintProgram()
{
    QFETCH(int, action);
    QFETCH(QString, preview);
    QFETCH(int, jobs);
    QFETCH(QString, logLine);
    PrintSetup print(m_dir->path());
    QVERIFY(print.isReady());
    qputenv("QUILLET_TEST_PREVIEW", preview.toLocal8Bit());

    QPointer<Corvane> w = windowWithRecord();
    QVERIFY(w);
    auto *table = part<QTableWidget>(w->reportPage(), "tableWidget");
    table->selectRow(reportRow(w, QStringLiteral("PTB-S0010")));
    const int logBefore = operationLogLines(m_dir->path()).size();
    UxHintWindow::instance()->clearTestRecords();
    emit w->reportPage()->fileList()->sigPopMenuFunction(action);
    QVERIFY(printOverlay());

    QTRY_VERIFY_WITH_TIMEOUT(operationLogLines(m_dir->path()).mid(logBefore).contains(logLine), 60000);
    QTRY_VERIFY(!printOverlay()); // the overlay is gone
    QTRY_COMPARE_WITH_TIMEOUT(print.m_queue.jobs().size(), jobs, 30000);
    if (jobs > 0) {
        QFile job(print.m_queue.jobsDir() + QLatin1Char('/') + print.m_queue.jobs().first());
        QTRY_VERIFY_WITH_TIMEOUT(job.size() > 1000, 10000);
        QVERIFY(job.open(QIODevice::ReadOnly));
        QCOMPARE(job.read(4), QByteArray("%PDF"));
    }
    if (!preview.isEmpty())
        QVERIFY(QFile::exists(print.shownFile())); // the page was on screen
    flushDeletes();
    QCOMPARE(boxTexts(), QStringList());
    QCOMPARE(print.boxes(), QString()); // the print program showed none either
    QTRY_VERIFY(AppStartUp::runningProcesses(print.m_program).isEmpty());
    delete w;
}

// A preview may stay open far longer than a print job may take: with the
// job limit cut to 200 ms it stays open for a second without a warning. The
// print program killed while it is open is noticed at the next poll.
void TstCorvane::previewOutlivesTheJobLimit()
{
    PrintSetup print(m_dir->path(), 200);
    QVERIFY(print.isReady());
    qputenv("QUILLET_TEST_PREVIEW", "stay");
    QPointer<Corvane> w = windowWithRecord();
    QVERIFY(w);
    part<QTableWidget>(w->reportPage(), "tableWidget")->selectRow(reportRow(w, QStringLiteral("PTB-S0010")));
    const int logBefore = operationLogLines(m_dir->path()).size();
    UxHintWindow::instance()->clearTestRecords();
    emit w->reportPage()->fileList()->sigPopMenuFunction(EcgFileList::PrintPreview);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(print.shownFile()), 60000);
    QTest::qWait(1000);
    QVERIFY(printOverlay());
    QCOMPARE(boxTexts(), QStringList());
    QCOMPARE(operationLogLines(m_dir->path()).mid(logBefore), QStringList());

    QVERIFY(AppStartUp::executeKill(print.m_program));
    QTRY_COMPARE_WITH_TIMEOUT(boxTexts(), QStringList(QStringLiteral("打印异常，请检查打印机！")), 5000);
    QVERIFY(operationLogLines(m_dir->path())
                .mid(logBefore)
                .contains(QStringLiteral("【报告管理】心电报告“PTB-S0010”打印预览：失败")));
    QTRY_VERIFY(!printOverlay());
    delete w;
}

// The review page's print button prints the report as shown, straight to
// the printer.
void TstCorvane::reviewPagePrints()
{
    PrintSetup print(m_dir->path());
    QVERIFY(print.isReady());
    QPointer<Corvane> w = windowWithRecord();
    QVERIFY(w);
    openRow(w, reportRow(w, QStringLiteral("PTB-S0010")));
    QVERIFY(w->reviewPage());
    UxHintWindow::instance()->clearTestRecords();
    part<QToolButton>(w->reviewPage(), "ptbtn_print")->click();
    QTRY_COMPARE_WITH_TIMEOUT(print.m_queue.jobs().size(), 1, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(!printOverlay(), 30000);
    flushDeletes();
    QCOMPARE(boxTexts(), QStringList());
    QCOMPARE(print.boxes(), QString());
    QFile job(print.m_queue.jobsDir() + QLatin1Char('/') + print.m_queue.jobs().first());
    QTRY_VERIFY_WITH_TIMEOUT(job.size() > 1000, 10000);
    delete w;
}

VELTRIN_TEST_MAIN(TstCorvane)
#include "tst_corvane.moc"
