// No text that a window shows is cut off, in any of the 14 interface
// languages: the workstation runs in this process on a copy of the program
// directory and every window a user reaches in a session is walked in each
// language (clippedtext.h says what counts as cut off).
//
// VELTRIN_WALK_LANGUAGES=deu,rus walks only those languages (suffixes of the
// language table), for fixing one language quickly.

#include "clippedtext.h"

#include "corvane.h"
#include "debugcapture.h"
#include "ecgmgr.h"
#include "ecgprint.h"
#include "ecgsetting.h"
#include "ecgtoolbar.h"
#include "ecguser.h"
#include "printtest.h"
#include "programentry.h"
#include "programgrab.h"
#include "recordbuilder.h"
#include "userlogin.h"
#include "usermgr.h"
#include "uxappfont.h"
#include "uxapplanguage.h"
#include "uxclock.h"
#include "uxhintwindow.h"
#include "uxmainwidget.h"
#include "uxprintpreviewdialog.h"
#include "uxprintpreviewdialog_p.h"
#include "uxsingleinstance.h"
#include "uxswitchbutton.h"
#include "veltrintest.h"
#include "widgettest.h"

#include <QtTest>
#include <QtWidgets>

#include <memory>

using namespace programgrab;

namespace {

// The suffixes of the language table, by index.
const QStringList kSuffixes = { "cn",  "en",  "ukr", "tuk", "rus", "fra", "prt",
                                "esp", "deu", "ita", "pol", "rou", "bul", "cro" };

// The main windows are walked at their smallest size: what fits there fits
// on every larger screen.
const QSize kMainSize(1024, 768);

QToolButton *toolButton(QWidget *in, const char *name)
{
    return in->findChild<QToolButton *>(QLatin1String(name));
}

template <typename T>
T *visibleChild()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        if (auto *w = qobject_cast<T *>(top))
            return w;
        for (T *w : top->findChildren<T *>()) {
            if (w->isVisible())
                return w;
        }
    }
    return nullptr;
}

} // namespace

class TstClippedText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void detector_data();
    void detector();
    void walk_data();
    void walk();
    void cleanup();

private:
    void walkWindow(QWidget *window, const QString &name);
    bool switchLanguage(int index);
    void walkSession();
    void walkUserManagement();
    void walkPrint();

    QTemporaryDir m_appDir;
    UxTestClock *m_clock = nullptr;
    EcgUser *m_controller = nullptr;
    UxSingleInstance *m_instance = nullptr;
    std::unique_ptr<DebugCapture> m_quiet; // the program's diagnostic lines stay out of the test's output
    QString m_language;
    QString m_record;
    bool m_recordImported = false;
    QStringList m_findings;
};

void TstClippedText::initTestCase()
{
    QVERIFY(m_appDir.isValid());
    m_quiet.reset(new DebugCapture);
    copyProgramDir(QStringLiteral(VELTRIN_BIN_DIR), m_appDir.path());
    copyTree(QStringLiteral(VELTRIN_BIN_DIR "/data"), m_appDir.filePath(QStringLiteral("data")));
    QVERIFY(QFileInfo(m_appDir.filePath(QStringLiteral("language/corvane_en.qm"))).isFile());
    qputenv("VELTRIN_APP_DIR", m_appDir.path().toLocal8Bit());
    withoutPrinterQueue(m_appDir.path());
    qApp->setQuitOnLastWindowClosed(false);
    m_clock = new UxTestClock;
    m_clock->setDelay(UxClock::ReportListRefresh, 0);
    m_clock->setDelay(UxClock::UserListReload, 0);
    UxAppFont::apply();
    UxHintWindow::instance()->setTestMode(true); // answers every box, the logout question too

    createUser();
    m_record = m_appDir.filePath(QStringLiteral("print-record.zelecg"));
    TestRecordOptions options;
    options.name = "Patient 001";
    options.results = "窦性心律\n正常心电图";
    QVERIFY(RecordBuilder::build(m_record, options));

    m_controller = new EcgUser;
    m_instance = new UxSingleInstance(UxSingleInstance::defaultKey() + QStringLiteral("-clippedtext"));
    QVERIFY(ProgramEntry::start(m_controller, m_instance));
    QVERIFY(settleUntil([] { return visibleWindows<UserLogin>().size() == 1; }));
}

void TstClippedText::cleanupTestCase()
{
    for (QWidget *top : QApplication::topLevelWidgets())
        top->close();
    settle(2);
    delete m_instance;
    delete m_clock;
    m_quiet.reset(); // QTest's own handler back while it still logs
}

// The measure itself, on small windows with one planted overrun each.
void TstClippedText::detector_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("clipped");

    const QString longText = QStringLiteral("Untersuchungsergebnis");
    QTest::newRow("label fits") << "label" << longText << 400 << false;
    QTest::newRow("label cut") << "label" << longText << 60 << true;
    QTest::newRow("hidden label cut") << "hidden label" << longText << 60 << false;
    QTest::newRow("wrapping label fits in two lines") << "wrap label" << "Ab Cd Ef Gh Ij Kl" << 80 << false;
    QTest::newRow("wrapping label with a word too long") << "wrap label" << longText << 60 << true;
    QTest::newRow("push button fits") << "push" << longText << 400 << false;
    QTest::newRow("push button cut") << "push" << longText << 70 << true;
    QTest::newRow("check box cut") << "check" << longText << 70 << true;
    QTest::newRow("radio button fits") << "radio" << longText << 400 << false;
    QTest::newRow("text tool button cut") << "tool" << longText << 60 << true;
    QTest::newRow("tab cut") << "tab" << longText << 60 << true;
    QTest::newRow("tabs fit") << "tab" << longText << 600 << false;
    QTest::newRow("header section cut") << "header" << longText << 50 << true;
    QTest::newRow("header section fits") << "header" << longText << 300 << false;
    QTest::newRow("drop-down fits") << "combo" << longText << 400 << false;
    QTest::newRow("drop-down cut") << "combo" << longText << 90 << true;
    QTest::newRow("placeholder fits") << "placeholder" << longText << 400 << false;
    QTest::newRow("placeholder cut") << "placeholder" << longText << 90 << true;
    QTest::newRow("read-only text cut") << "read-only" << longText << 90 << true;
    QTest::newRow("typed text not judged") << "typed" << longText << 90 << false;
    QTest::newRow("switch fits") << "switch" << "ON" << 80 << false;
    QTest::newRow("switch cut") << "switch" << longText << 80 << true;
}

void TstClippedText::detector()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(bool, clipped);

    QWidget window;
    window.setObjectName(QStringLiteral("planted"));
    window.resize(700, 200);
    QWidget *w = nullptr;
    QTableWidget *table = nullptr;
    if (kind.endsWith(QLatin1String("label"))) {
        auto *label = new QLabel(text, &window);
        label->setWordWrap(kind == QLatin1String("wrap label"));
        label->setGeometry(0, 0, width, 60);
        label->setVisible(kind != QLatin1String("hidden label"));
        w = label;
    } else if (kind == QLatin1String("push")) {
        w = new QPushButton(text, &window);
    } else if (kind == QLatin1String("check")) {
        w = new QCheckBox(text, &window);
    } else if (kind == QLatin1String("radio")) {
        w = new QRadioButton(text, &window);
    } else if (kind == QLatin1String("tool")) {
        auto *tool = new QToolButton(&window);
        tool->setText(text);
        tool->setToolButtonStyle(Qt::ToolButtonTextOnly);
        w = tool;
    } else if (kind == QLatin1String("tab")) {
        auto *bar = new QTabBar(&window);
        bar->setElideMode(Qt::ElideRight);
        bar->addTab(text);
        w = bar;
    } else if (kind == QLatin1String("combo")) {
        auto *combo = new QComboBox(&window);
        combo->addItem(text);
        w = combo;
    } else if (kind == QLatin1String("placeholder") || kind == QLatin1String("read-only")
               || kind == QLatin1String("typed")) {
        auto *edit = new QLineEdit(&window);
        if (kind == QLatin1String("placeholder"))
            edit->setPlaceholderText(text);
        else
            edit->setText(text);
        edit->setReadOnly(kind == QLatin1String("read-only"));
        w = edit;
    } else if (kind == QLatin1String("switch")) {
        auto *toggle = new UxSwitchButton(&window);
        toggle->setText(text, QStringLiteral("ON"));
        w = toggle;
    } else if (kind == QLatin1String("header")) {
        table = new QTableWidget(1, 2, &window);
        table->setHorizontalHeaderLabels({ text, QStringLiteral("I") });
        table->setGeometry(0, 0, 600, 150);
        table->horizontalHeader()->resizeSection(0, width);
    }
    if (w && !kind.endsWith(QLatin1String("label")))
        w->setGeometry(0, 0, width, kind == QLatin1String("switch") ? 25 : 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QStringList found = clippedtext::findings(&window, QStringLiteral("planted"));
    QVERIFY2(found.isEmpty() != clipped, qPrintable(found.join(QLatin1Char('\n'))));
    if (clipped) {
        QCOMPARE(found.size(), 1);
        QVERIFY2(found.first().startsWith(QStringLiteral("planted: ")), qPrintable(found.first()));
        QVERIFY2(found.first().contains(text), qPrintable(found.first()));
    }
}

void TstClippedText::walk_data()
{
    QTest::addColumn<int>("index");
    const QStringList only = qEnvironmentVariable("VELTRIN_WALK_LANGUAGES").split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (int i = 0; i < kSuffixes.size(); ++i) {
        if (only.isEmpty() || only.contains(kSuffixes.at(i)))
            QTest::newRow(qPrintable(kSuffixes.at(i))) << i;
    }
}

void TstClippedText::walk()
{
    QFETCH(int, index);
    m_language = kSuffixes.at(index);
    m_findings.clear();
    QVERIFY(switchLanguage(index));
    walkSession();
    walkUserManagement();
    walkPrint();
    QVERIFY2(m_findings.isEmpty(),
             qPrintable(QStringLiteral("%1 clipped texts:\n").arg(m_findings.size()) + m_findings.join(QLatin1Char('\n'))));
}

// A walk that failed half-way leaves its windows: back to the login window.
void TstClippedText::cleanup()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || qobject_cast<UserLogin *>(top))
            continue;
        if (auto *mainWindow = top->findChild<Corvane *>())
            toolButton(mainWindow->toolBar(), "ptbtn_exit")->click();
        else
            top->close();
    }
    settle(4);
    flushDeletes();
}

void TstClippedText::walkWindow(QWidget *window, const QString &name)
{
    QVERIFY2(window, qPrintable(name));
    if (qEnvironmentVariableIsSet("VELTRIN_WALK_VERBOSE"))
        fprintf(stderr, "walked [%s] %s: %d widgets\n", qPrintable(m_language), qPrintable(name),
                int(window->findChildren<QWidget *>().size()));
    const QString label = QStringLiteral("[%1] %2").arg(m_language, name);
    QStringList found = clippedtext::findings(window, label);
    if (!found.isEmpty()) {
        // A table lays out its cell widgets late; what the user sees is the
        // state once the deferred layouts have run.
        settle(20);
        found = clippedtext::findings(window, label);
    }
    m_findings << found;
}

// The user picks the language in the login window; the controller stores it,
// switches and opens a new login window in it.
bool TstClippedText::switchLanguage(int index)
{
    UserLogin *login = visibleWindows<UserLogin>().value(0);
    if (!login)
        return false;
    emit login->sigLanguageChanged(index);
    login->close();
    const bool switched = settleUntil([index] {
        return UxAppLanguage::instance()->currentIndex() == index && visibleWindows<UserLogin>().size() == 1;
    });
    flushDeletes();
    return switched && visibleWindows<UserLogin>().size() == 1;
}

void TstClippedText::walkSession()
{
    walkWindow(visibleWindows<UserLogin>().value(0), QStringLiteral("login"));
    QVERIFY(logIn());
    UxMainWidget *frame = visibleWindows<UxMainWidget>().value(0);
    QVERIFY(frame);
    frame->showNormal();
    frame->resize(kMainSize);
    settle(4);
    auto *mainWindow = frame->findChild<Corvane *>();
    QVERIFY(mainWindow);
    walkWindow(frame, QStringLiteral("acquisition (idle)"));

    toolButton(mainWindow->toolBar(), "ptbtn_checkin")->click();
    settle(4);
    flushDeletes(); // the page left behind goes, as the event loop would delete it
    walkWindow(frame, QStringLiteral("registration"));

    // The report page with an examined record in its list.
    if (!m_recordImported) {
        QVERIFY(QFile::copy(m_record, mainWindow->savePath() + QStringLiteral("/20261214083000.zelecg")));
        m_recordImported = true;
    }
    toolButton(mainWindow->toolBar(), "ptbtn_ecgmgr")->click();
    settle(4);
    flushDeletes(); // the page left behind goes, as the event loop would delete it
    EcgMgr *reports = mainWindow->reportPage();
    reports->refreshEcgFileList();
    auto *table = reports->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
    QTRY_VERIFY_WITH_TIMEOUT(table->rowCount() > 0 && !table->item(0, 1)->text().isEmpty(), 20000);
    settle(4);
    walkWindow(frame, QStringLiteral("report page"));

    // The review page on a real record, opened from the list as a double-click does.
    // The list answers a double-click once its query has finished.
    QElapsedTimer asking;
    asking.start();
    while (!mainWindow->reviewPage() && asking.elapsed() < 60000) {
        settle(5);
        table->selectRow(0);
        emit table->doubleClicked(table->model()->index(0, 0));
    }
    QVERIFY(mainWindow->reviewPage());
    settle(10);
    walkWindow(frame, QStringLiteral("review"));

    toolButton(mainWindow->toolBar(), "ptbtn_setting")->click();
    settle(4);
    flushDeletes(); // the page left behind goes, as the event loop would delete it
    EcgSetting *setting = visibleChild<EcgSetting>();
    QVERIFY(setting);
    auto *pages = setting->findChild<QListWidget *>(QStringLiteral("listWidget"));
    QVERIFY(pages);
    for (int i = 0; i < pages->count(); ++i) {
        if (pages->item(i)->isHidden())
            continue;
        pages->setCurrentRow(i);
        settle(2);
        walkWindow(setting->window(), QStringLiteral("settings: ") + pages->item(i)->text());
    }
    setting->window()->close();
    settle(2);

    toolButton(mainWindow->toolBar(), "ptbtn_exit")->click();
    settle(4);
    flushDeletes(); // the page left behind goes, as the event loop would delete it
    flushDeletes();
    QTRY_COMPARE(visibleWindows<UserLogin>().size(), 1);
}

void TstClippedText::walkUserManagement()
{
    UserMgr *users = UserMgr::openWindow();
    QWidget *frame = users->window();
    frame->resize(kMainSize);
    settle(4);
    walkWindow(frame, QStringLiteral("user management"));

    toolButton(users, "ptbtn_add")->click();
    settle(4);
    flushDeletes(); // the page left behind goes, as the event loop would delete it
    QWidget *form = QApplication::activeModalWidget();
    if (!form) {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top != frame && qobject_cast<UxMainWidget *>(top))
                form = top;
        }
    }
    walkWindow(form, QStringLiteral("user form"));
    if (form)
        form->close();
    settle(2);

    toolButton(users, "ptbtn_log")->click();
    settle(6);
    QWidget *viewer = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top != frame && qobject_cast<UxMainWidget *>(top))
            viewer = top;
    }
    walkWindow(viewer, QStringLiteral("log viewer"));
    if (viewer)
        viewer->close();
    frame->close();
    settle(2);
    flushDeletes();
}

// The print program's progress window and its preview of a report.
void TstClippedText::walkPrint()
{
    QPointer<EcgPrint> window = new EcgPrint;
    window->show();
    bool walked = false;
    // The preview comes once the report is drawn: looked for until it is there.
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&]() {
        UxPrintPreviewDialog *dialog = window ? window->previewDialog() : nullptr;
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        settle(2);
        walkWindow(window, QStringLiteral("print progress"));
        walkWindow(dialog, QStringLiteral("print preview"));
        walked = true;
        dialog->centralWidget()->closeButton()->click();
    });
    poll.start();
    QVERIFY(window->exec(m_record, printInfoText(QStringLiteral("off"), QStringLiteral("150")), diagnoseInfoText(), true,
                         false));
    QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 30000);
    QVERIFY(walked);
}

VELTRIN_TEST_MAIN(TstClippedText)
#include "tst_clippedtext.moc"
