/*
 * Checks the standard review page (StdBrowse) in two ways: built alone, and as it appears inside
 * an EcgBrowse opened on a review record written for the test. init gives every test a fresh
 * temporary app directory and puts the hint window into test mode, so a test can queue answers for
 * message boxes and read back the boxes that were raised. open writes a record, runs the view on
 * it and returns null on any failure, so each test stops at its QVERIFY. The tests drive tool-row
 * widgets by object name, then check enabled and visible states, the signals emitted and the JSON
 * text the page sends.
 */
#include "stdbrowse.h"

#include "ecgbrowse.h"
#include "ecgsession.h"
#include "reviewrecord.h"
#include "diagnoseinfo.h"
#include "stdbrowseinfo.h"
#include "stdecgbrowse.h"
#include "tempappdir.h"
#include "uxcombobox.h"
#include "uxhintwindow.h"
#include "uxmessagebox.h"
#include "widgettest.h"

#include <QtTest>
#include "veltrintest.h"
#include <QBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QWheelEvent>
#include <QSpacerItem>
#include <QToolButton>

// The standard review page: its form, the choices of its tool row, the
// report actions and the states that lock it.
class TstStdBrowse : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void form();
    void toolRow_data();
    void toolRow();
    void choicesReachWaveView();
    void reviewLocksPage_data();
    void reviewLocksPage();
    void reanalysisAsks_data();
    void reanalysisAsks();
    void zoomHoldsToolRow_data();
    void zoomHoldsToolRow();
    void onlyDiagnosisAndReviewSign_data();
    void onlyDiagnosisAndReviewSign();
    void signedDiagnosisReadsToItsEnd_data();
    void signedDiagnosisReadsToItsEnd();

private:
    // A review view on a record of the PTB excerpt; the page is view->page().
    EcgBrowse *open(int leads = 12, const QByteArray &layout = "3x4", int mode = 1,
                    const QString &diagnoseInfo = QString());
    // Collects every item text in index order, so a whole list of choices can be compared with one
    // QCOMPARE; an empty combo gives an empty list.
    static QStringList items(QComboBox *combo)
    {
        QStringList list;
        for (int i = 0; i < combo->count(); ++i)
            list << combo->itemText(i);
        return list;
    }

    // Created new in each init and deleted in cleanup; the records that open writes live in it.
    TempAppDir *m_dir = nullptr;
    // A QPointer, so the delete in cleanup is harmless when open never created a view, and also
    // when the view was already destroyed, because the pointer is then null.
    QPointer<EcgBrowse> m_view;
};

void TstStdBrowse::init()
{
    m_dir = new TempAppDir;
    // Set before any view exists, so every box the test raises goes to the test records; clearing
    // them keeps boxes from an earlier test out of the counts checked in reviewLocksPage.
    UxHintWindow::instance()->setTestMode(true);
    UxHintWindow::instance()->clearTestRecords();
}

void TstStdBrowse::cleanup()
{
    // The view is deleted and flushDeletes runs before the directory is deleted, so the view that
    // opened a record file is gone before that file's directory is removed.
    delete m_view;
    flushDeletes();
    delete m_dir;
}

EcgBrowse *TstStdBrowse::open(int leads, const QByteArray &layout, int mode, const QString &diagnoseInfo)
{
    // The counter is static, so record names stay distinct across all tests and calls: r1.zelecg,
    // r2.zelecg and so on.
    static int serial = 0;
    const QString path = writeReviewRecord(*m_dir, QStringLiteral("r%1.zelecg").arg(++serial), leads, 0, layout);
    // An empty path means no record was written; returning null makes the caller's QVERIFY(view)
    // fail instead of opening nothing.
    if (path.isEmpty())
        return nullptr;
    // The view is stored in m_view before exec, so cleanup deletes it even when exec fails and
    // open returns null.
    m_view = new EcgBrowse;
    if (!m_view->exec(path, mode, diagnoseInfo))
        return nullptr;
    // A fixed size gives the visibility checks and the diagnosis-box scrolling the same geometry
    // on every run.
    m_view->resize(1200, 800);
    return m_view;
}

void TstStdBrowse::form()
{
    // Built alone with no record, so only what the form itself sets up is checked here.
    StdBrowse page;
    QCOMPARE(page.objectName(), QStringLiteral("StdBrowse"));
    // The title of the page's questions.
    QCOMPARE(page.windowTitle(), QStringLiteral("报告预览"));
    QVERIFY(page.testAttribute(Qt::WA_DeleteOnClose));

    auto *outer = qobject_cast<QVBoxLayout *>(page.layout());
    QVERIFY(outer);
    QCOMPARE(outer->objectName(), QStringLiteral("verticalLayout"));
    QCOMPARE(outer->contentsMargins().top(), 9);
    QCOMPARE(outer->contentsMargins().bottom(), 9);
    auto *tool = part<QWidget>(&page, "widget_tool");
    auto *body = part<QWidget>(&page, "widget_body");
    QCOMPARE(outer->itemAt(0)->widget(), tool);
    QCOMPARE(outer->itemAt(1)->widget(), body);
    QCOMPARE(body->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(body->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(body->minimumHeight(), 200);
    QCOMPARE(body->layout()->objectName(), QStringLiteral("verticalLayout_2"));
    QCOMPARE(body->layout()->spacing(), 0);
    // The body holds nothing until a record is opened; toolRow checks that exactly one wave view
    // is then added to it.
    QCOMPARE(body->layout()->count(), 0);

    // The tool row from left to right: five choices, a stretch, seven buttons.
    struct Item { const char *name; const char *text; int checkable; const char *custom; };
    // A null name marks the stretch. checkable is only compared for buttons, and -1 marks a combo.
    // A null custom is expected as an empty string, because QString::fromUtf8(nullptr) is empty,
    // and so is the string of a missing property.
    const Item row[] = {
        { "pcbbox_speed", nullptr, -1, "ecg_preview" },   { "pcbbox_gain", nullptr, -1, "ecg_preview" },
        { "pcbbox_layout", nullptr, -1, "ecg_preview" },  { "pcbbox_aspeed", nullptr, -1, "ecg_preview" },
        { "pcbbox_again", nullptr, -1, "ecg_preview" },   { nullptr, nullptr, -1, nullptr },
        { "ptbtn_review", "审核", 0, "review" },          { "ptbtn_average_template", "平均模板", 0, "template" },
        { "ptbtn_measure", "测量", 1, "measure" },        { "ptbtn_reanalysis", "重分析", 0, "reanalysis" },
        { "ptbtn_browse", "常规", 0, nullptr },           { "ptbtn_save", "保存", 0, "save" },
        { "ptbtn_print", "打印", 0, "print" },
    };
    QLayout *toolLayout = tool->layout();
    QCOMPARE(toolLayout->objectName(), QStringLiteral("horizontalLayout_5"));
    QCOMPARE(toolLayout->contentsMargins(), QMargins(0, 0, 0, 0));
    // Comparing the count first makes an extra or missing item fail here, before the loop reports
    // a mismatch at one index.
    QCOMPARE(toolLayout->count(), int(sizeof row / sizeof row[0]));
    for (int i = 0; i < toolLayout->count(); ++i) {
        QLayoutItem *item = toolLayout->itemAt(i);
        const Item &expected = row[i];
        if (!expected.name) {
            QVERIFY(item->spacerItem());
            QCOMPARE(item->spacerItem()->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
            continue;
        }
        QWidget *w = item->widget();
        QVERIFY2(w && w->objectName() == QLatin1String(expected.name), expected.name);
        QCOMPARE(w->property("custom").toString(), QString::fromUtf8(expected.custom));
        if (expected.text) {
            auto *button = qobject_cast<QToolButton *>(w);
            QVERIFY2(button, expected.name);
            QCOMPARE(button->text(), QString::fromUtf8(expected.text));
            QCOMPARE(button->isCheckable(), expected.checkable == 1);
        } else {
            QVERIFY2(qobject_cast<UxComboBox *>(w), expected.name);
        }
    }
    QCOMPARE(items(part<QComboBox>(&page, "pcbbox_speed")), StdBrowse::speedItems());
    // The gain choices are gainItems with one more item appended at the end.
    QCOMPARE(items(part<QComboBox>(&page, "pcbbox_gain")), StdBrowse::gainItems() + QStringList(QStringLiteral("自动")));
    QCOMPARE(items(part<QComboBox>(&page, "pcbbox_aspeed")),
             QStringList({ QStringLiteral("50mm/s"), QStringLiteral("100mm/s"), QStringLiteral("200mm/s") }));
    QCOMPARE(part<QComboBox>(&page, "pcbbox_again")->currentIndex(), 1);
    // The layout choices depend on the lead count (see toolRow_data), so the form starts with
    // none.
    QCOMPARE(part<QComboBox>(&page, "pcbbox_layout")->count(), 0); // filled from the record
}

// layoutIndex is the record's layout within layouts: "3x4+3" is the third of the six 12-lead
// layouts, so 2, and "12x1" is the last, so 5.
void TstStdBrowse::toolRow_data()
{
    QTest::addColumn<int>("leads");
    QTest::addColumn<QByteArray>("layout");   // the record's layout name
    QTest::addColumn<QStringList>("layouts");
    QTest::addColumn<int>("layoutIndex");

    QTest::newRow("6 leads") << 6 << QByteArray("6x1") << QStringList({ "6x1" }) << 0;
    QTest::newRow("12 leads 3x4+3") << 12 << QByteArray("3x4+3")
                                    << QStringList({ "3x4", "3x4+1", "3x4+3", "6x2", "6x2+1", "12x1" }) << 2;
    QTest::newRow("12 leads 12x1") << 12 << QByteArray("12x1")
                                   << QStringList({ "3x4", "3x4+1", "3x4+3", "6x2", "6x2+1", "12x1" }) << 5;
    QTest::newRow("15 leads") << 15 << QByteArray("5x3+1") << QStringList({ "5x3", "5x3+1" }) << 1;
    QTest::newRow("18 leads") << 18 << QByteArray("9x2") << QStringList({ "6x3", "6x3+1", "9x2", "9x2+1" }) << 2;
}

// The wave view's choices appear in the tool row as the record holds them;
// the template choices and the back button are hidden in the wave view.
void TstStdBrowse::toolRow()
{
    QFETCH(int, leads);
    QFETCH(QByteArray, layout);
    QFETCH(QStringList, layouts);
    QFETCH(int, layoutIndex);
    EcgBrowse *view = open(leads, layout);
    QVERIFY(view);
    view->show();
    StdBrowse *page = view->page();
    // A page opened on a record starts in the wave view.
    QCOMPARE(page->view(), int(StdBrowse::WaveView));
    QCOMPARE(items(part<QComboBox>(page, "pcbbox_layout")), layouts);
    QCOMPARE(part<QComboBox>(page, "pcbbox_layout")->currentIndex(), layoutIndex);
    // The PTB records are written at 25 mm/s and 10 mm/mV.
    QCOMPARE(part<QComboBox>(page, "pcbbox_speed")->currentIndex(), 4);
    QCOMPARE(part<QComboBox>(page, "pcbbox_gain")->currentIndex(), 3);
    for (const char *shown : { "pcbbox_speed", "pcbbox_gain", "pcbbox_layout", "ptbtn_review", "ptbtn_save",
                               "ptbtn_print", "ptbtn_reanalysis" })
        QVERIFY2(part<QWidget>(page, shown)->isVisible(), shown);
    for (const char *hidden : { "pcbbox_aspeed", "pcbbox_again", "ptbtn_browse" })
        QVERIFY2(!part<QWidget>(page, hidden)->isVisible(), hidden);
    // Exactly one wave view is placed in the body, which was empty in form.
    QCOMPARE(part<QWidget>(page, "widget_body")->findChildren<StdEcgBrowse *>().size(), 1);
}

// Speed, gain and layout chosen in the tool row are what the wave view shows
// and what the page's text carries.
void TstStdBrowse::choicesReachWaveView()
{
    // Each index set here is read back both from the wave view and from the saved text. For 12
    // leads, layout index 5 is "12x1" (the list in toolRow_data), which is the Layout the saved
    // JSON must carry.
    EcgBrowse *view = open(12, "3x4");
    QVERIFY(view);
    StdBrowse *page = view->page();
    part<QComboBox>(page, "pcbbox_speed")->setCurrentIndex(5);
    part<QComboBox>(page, "pcbbox_gain")->setCurrentIndex(6);
    part<QComboBox>(page, "pcbbox_layout")->setCurrentIndex(5);
    int leads = 0, speed = 0, gain = 0, layout = 0;
    // All four values come back through reference arguments; leads stays as the record has it,
    // which is 12.
    page->waveView()->getDrawIndex(leads, speed, gain, layout);
    QCOMPARE(leads, 12);
    QCOMPARE(speed, 5);
    QCOMPARE(gain, 6);
    QCOMPARE(layout, 5);

    QSignalSpy save(page, &StdBrowse::sigEcgReportSave);
    part<QToolButton>(page, "ptbtn_save")->click();
    QCOMPARE(save.size(), 1);
    const QJsonObject d = QJsonDocument::fromJson(save.at(0).at(0).toString().toUtf8())
                              .object().value(QStringLiteral("DiagnosisInfo")).toObject();
    QCOMPARE(d.value(QStringLiteral("Layout")).toString(), QStringLiteral("12x1"));
    QCOMPARE(d.value(QStringLiteral("Speed")).toString().toDouble(), 50.0);
    // Gain index 6 is the choice that the saved text reports as AutoGainFlag 1.
    QCOMPARE(d.value(QStringLiteral("AutoGainFlag")).toInt(), 1);
}

void TstStdBrowse::reviewLocksPage_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("reviewed");

    // answer is queued for the confirmation box; reviewed says whether the review should go
    // through.
    QTest::newRow("confirmed") << int(UxMessageBox::Ok) << true;
    QTest::newRow("declined") << int(UxMessageBox::Cancel) << false;
}

// A confirmed review locks the page before the main window hears of it, so
// nothing can be edited while the review is stored; a declined one changes
// nothing.
void TstStdBrowse::reviewLocksPage()
{
    QFETCH(int, answer);
    QFETCH(bool, reviewed);
    EcgBrowse *view = open();
    QVERIFY(view);
    StdBrowse *page = view->page();
    bool lockedAtSignal = false;
    QString text;
    // The lambda runs inside the emit, so it samples the lock state at the moment the main window
    // would hear of the review; the checks after the click see only the final state.
    connect(page, &StdBrowse::sigEcgReportReview, this, [&](const QString &d) {
        lockedAtSignal = page->isReadOnly() && !part<QWidget>(page, "ptbtn_save")->isEnabled();
        // Every diagnosis box found under the page must be read-only, not only the visible one.
        for (QTextEdit *box : page->findChildren<QTextEdit *>(QStringLiteral("ptedit_diagnosis")))
            lockedAtSignal = lockedAtSignal && box->isReadOnly();
        text = d;
    });
    // The answer is queued before the click, so it is ready when the confirmation box is raised.
    UxHintWindow::instance()->queueTestAnswer(answer);
    part<QToolButton>(page, "ptbtn_review")->click();

    const QList<UxHintRecord> &boxes = UxHintWindow::instance()->testRecords();
    // Exactly one box per click, whichever answer is given.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.at(0).text, QStringLiteral("\n   您确定审核心电报告？\n\n"));
    QCOMPARE(boxes.at(0).title, QStringLiteral("报告预览"));
    QCOMPARE(boxes.at(0).iconType, int(UxMessageBox::Question));
    QCOMPARE(boxes.at(0).buttons, int(UxMessageBox::Ok | UxMessageBox::Cancel));
    // The text is filled only when the review signal fired, which happens only on Ok.
    QCOMPARE(!text.isEmpty(), reviewed);
    QCOMPARE(lockedAtSignal, reviewed);
    QCOMPARE(page->isReadOnly(), reviewed);
    // These widgets are disabled only after a confirmed review; print stays enabled in both cases.
    for (const char *name : { "ptbtn_review", "ptbtn_save", "ptbtn_reanalysis", "pcbbox_layout" })
        QVERIFY2(part<QWidget>(page, name)->isEnabled() == !reviewed, name);
    QVERIFY(part<QToolButton>(page, "ptbtn_print")->isEnabled());
}

void TstStdBrowse::reanalysisAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("emitted");

    QTest::newRow("confirmed") << int(UxMessageBox::Ok) << 1;
    QTest::newRow("declined") << int(UxMessageBox::Cancel) << 0;
}

// Re-analysis asks first and emits only on Ok; either way the page is not locked.
void TstStdBrowse::reanalysisAsks()
{
    QFETCH(int, answer);
    QFETCH(int, emitted);
    EcgBrowse *view = open();
    QVERIFY(view);
    QSignalSpy spy(view->page(), &StdBrowse::sigEcgReportReanalysis);
    UxHintWindow::instance()->queueTestAnswer(answer);
    part<QToolButton>(view->page(), "ptbtn_reanalysis")->click();
    // value(0) gives an empty record when no box was raised, so a missing box fails the text
    // compare instead of reading past the list.
    QCOMPARE(UxHintWindow::instance()->testRecords().value(0).text,
             QStringLiteral("\n   您确定重新分析心电报告？\n\n"));
    QCOMPARE(UxHintWindow::instance()->testRecords().value(0).title, QStringLiteral("报告预览"));
    QCOMPARE(spy.size(), emitted);
    QVERIFY(!view->page()->isReadOnly());
}

void TstStdBrowse::zoomHoldsToolRow_data()
{
    QTest::addColumn<int>("mode");
    // The mode passed to open: 1 for an editable page, 3 for one opened reviewed.
    QTest::newRow("editable") << 1;
    QTest::newRow("reviewed") << 3;
}

// While one lead is enlarged the tool row waits (only measuring stays); when
// the zoom ends it comes back as the page's state allows: a reviewed page
// stays read-only.
void TstStdBrowse::zoomHoldsToolRow()
{
    QFETCH(int, mode);
    EcgBrowse *view = open(12, "3x4", mode);
    QVERIFY(view);
    StdBrowse *page = view->page();
    const char *tools[] = { "pcbbox_speed", "pcbbox_gain", "pcbbox_layout", "ptbtn_review",
                            "ptbtn_average_template", "ptbtn_reanalysis", "ptbtn_save", "ptbtn_print" };
    // The zoom signal is emitted straight from the wave view; true starts the zoom and false ends
    // it.
    emit page->waveView()->sigEcgWaveZoom(17.7, true);
    // ptbtn_measure is left out of the tool list because it stays usable during the zoom.
    for (const char *name : tools)
        QVERIFY2(!part<QWidget>(page, name)->isEnabled(), name);
    emit page->waveView()->sigEcgWaveZoom(3.543307, false);
    for (const char *name : tools) {
        // After the zoom ends, an editable page enables every listed tool, while a reviewed page
        // enables only print. For example, with mode 3, ptbtn_save gives false.
        const bool enabled = mode != 3 || qstrcmp(name, "ptbtn_print") == 0;
        QVERIFY2(part<QWidget>(page, name)->isEnabled() == enabled, name);
    }
}

void TstStdBrowse::onlyDiagnosisAndReviewSign_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("doctor"); // "DiagnosticDoctor" of the text sent

    // The expected DiagnosticDoctor: empty for print and re-analysis, the logged-in user's display
    // name for save and review.
    QTest::newRow("print") << QByteArray("ptbtn_print") << QString();
    QTest::newRow("re-analysis") << QByteArray("ptbtn_reanalysis") << QString();
    QTest::newRow("save") << QByteArray("ptbtn_save") << QStringLiteral("Dr One");
    QTest::newRow("review") << QByteArray("ptbtn_review") << QStringLiteral("Dr One");
}

// Saving a diagnosis and reviewing sign the report as the logged-in doctor;
// printing or re-analysing an unsigned report leaves it unsigned.
void TstStdBrowse::onlyDiagnosisAndReviewSign()
{
    QFETCH(QByteArray, button);
    QFETCH(QString, doctor);
    EcgSession *session = EcgSession::instance();
    // The login and user list are set before open, so the page can resolve the signing name and
    // sign path from the session.
    session->setLoginUser(QStringLiteral("doc1"));
    session->setUserInfo(QStringLiteral(R"({"UserInfo": [{"user": "doc1", "name": "Dr One", "sign": "s/doc1.png"}]})"));
    EcgBrowse *view = open();
    QVERIFY(view);
    QStringList texts;
    const auto keep = [&texts](const QString &text) { texts << text; };
    StdBrowse *page = view->page();
    connect(page, &StdBrowse::sigEcgReportPrint, this, keep);
    connect(page, &StdBrowse::sigEcgReportSave, this, keep);
    connect(page, &StdBrowse::sigEcgReportReview, this, keep);
    // The re-analysis signal carries an int before the text; the int is ignored and only the text
    // is kept.
    connect(page, &StdBrowse::sigEcgReportReanalysis, this, [&texts](int, const QString &text) { texts << text; });
    part<QToolButton>(page, button.constData())->click();
    // Exactly one of the four signals fires for each button clicked.
    QCOMPARE(texts.size(), 1);
    const QJsonObject d = QJsonDocument::fromJson(texts.first().toUtf8()).object().value(QStringLiteral("DiagnosisInfo")).toObject();
    QCOMPARE(d.value(QStringLiteral("DiagnosticDoctor")).toString(), doctor);
    // Sign is filled exactly when a doctor signs; the user entry here has a non-empty sign path.
    QCOMPARE(d.value(QStringLiteral("Sign")).toString().isEmpty(), doctor.isEmpty());
}

void TstStdBrowse::signedDiagnosisReadsToItsEnd_data()
{
    // Which layout is chosen decides which of the two panels carries the visible diagnosis box.
    QTest::addColumn<QByteArray>("layout");   // "3x4" shows the top panel, "12x1" the right one
    QTest::addColumn<bool>("reviewHere");     // signed on the page, not opened signed

    QTest::newRow("opened signed, top panel") << QByteArray("3x4") << false;
    QTest::newRow("opened signed, right panel") << QByteArray("12x1") << false;
    QTest::newRow("signed on the page") << QByteArray("3x4") << true;
}

// A signed report takes no edits, but its diagnosis box still scrolls: the
// wheel brings the last of twenty lines into view. The signer's name stands
// beside the signing caption.
void TstStdBrowse::signedDiagnosisReadsToItsEnd()
{
    QFETCH(QByteArray, layout);
    QFETCH(bool, reviewHere);
    EcgSession *session = EcgSession::instance();
    session->setLoginUser(QStringLiteral("doc1"));
    // An empty sign path, so no signature image is involved and only the doctor label is checked.
    session->setUserInfo(QStringLiteral(R"({"UserInfo": [{"user": "doc1", "name": "Dr One", "sign": ""}]})"));
    QStringList lines;
    // Twenty lines make the text taller than the box, so the scrollbar gets a non-zero maximum.
    for (int i = 1; i <= 20; ++i)
        lines << QStringLiteral("诊断第%1行").arg(i);
    diagnoseInfo_t info;
    info.DiagnosticResult = lines.join(QLatin1Char('\n'));
    if (!reviewHere) {
        info.DiagnosticDoctor = QStringLiteral("Dr Two");
        info.DiagnosticTime = QStringLiteral("2026-12-14 09:30:00");
    }
    // Signing here needs an examined page whose review button still works; otherwise the page
    // opens already reviewed, with a doctor and time preset.
    EcgBrowse *view = open(12, layout, reviewHere ? StdBrowse::Examined : StdBrowse::Reviewed,
                           DiagnoseInfo::diagnoseInfoToJson(info));
    QVERIFY(view);
    view->show();
    // Waiting for exposure makes the geometry and scrollbar range real before they are measured.
    QVERIFY(QTest::qWaitForWindowExposed(view));
    StdBrowse *page = view->page();
    if (reviewHere) {
        UxHintWindow::instance()->queueTestAnswer(int(UxMessageBox::Ok));
        part<QToolButton>(page, "ptbtn_review")->click();
    }
    QVERIFY(page->isReadOnly());

    QTextEdit *box = nullptr;
    // Both panels may own a diagnosis box; the visible one is taken, and the layout decides which.
    for (QTextEdit *e : page->findChildren<QTextEdit *>(QStringLiteral("ptedit_diagnosis"))) {
        if (e->isVisible())
            box = e;
    }
    QVERIFY(box);
    QCOMPARE(box->toPlainText(), lines.join(QLatin1Char('\n')));
    // Enabled but read-only, so the box still takes wheel events while typing changes nothing.
    QVERIFY(box->isEnabled());
    QVERIFY(box->isReadOnly());
    QTest::keyClicks(box, QStringLiteral("x"));
    QCOMPARE(box->toPlainText(), lines.join(QLatin1Char('\n')));

    QScrollBar *bar = box->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);
    // Each event is one downward wheel notch (angle delta -120) at the viewport's centre; the cap
    // of 100 turns a box that never scrolls into a failed compare instead of an endless loop.
    const QPointF middle(box->viewport()->rect().center());
    for (int i = 0; i < 100 && bar->value() < bar->maximum(); ++i) {
        QWheelEvent wheel(middle, box->viewport()->mapToGlobal(middle.toPoint()), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box->viewport(), &wheel);
    }
    QCOMPARE(bar->value(), bar->maximum());
    // A point 4 pixels inside the viewport's bottom-left corner lands on the last visible line,
    // which must be the twentieth.
    const QTextCursor bottom = box->cursorForPosition(QPoint(4, box->viewport()->height() - 4));
    QCOMPARE(bottom.block().text(), lines.last());

    // The doctor label lives in the panel that owns the box, so the parents are walked up to the
    // enclosing StdBrowseInfo.
    QWidget *panel = box->parentWidget();
    while (panel && !qobject_cast<StdBrowseInfo *>(panel))
        panel = panel->parentWidget();
    QVERIFY(panel);
    // Signing on the page shows the logged-in user's name; a report opened signed keeps its preset
    // doctor.
    QCOMPARE(part<QLabel>(panel, "plabel_doctor")->text(),
             reviewHere ? QStringLiteral("Dr One") : QStringLiteral("Dr Two"));
    QVERIFY(part<QLabel>(panel, "plabel_doctor")->isVisible());
}

VELTRIN_TEST_MAIN(TstStdBrowse)
#include "tst_stdbrowse.moc"
