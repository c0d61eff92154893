/*
 * Tests StdCompare, the page that shows two opened records side by side under one tool row of
 * speed, gain and lead boxes and sync, async and measure buttons. open writes a pair of records
 * under fresh names, passes both opened facades to exec and shows the page. cleanup deletes m_page
 * before flushing deferred deletions and removing the directory. Most tests emit a view's scene
 * signals directly, then read the other view or the tool row, to check which scroll positions,
 * settings and enabled states cross from one side to the other. headerFailures checks how far the
 * page gets when one record's header cannot be read.
 */
#include "stdcompare.h"

#include "comparerecord.h"
#include "ecgmeasure.h"
#include "ecgrulerscene.h"
#include "stdecgpaint.h"
#include "stdecgpreviewitem.h"
#include "stdecgpreviewscene.h"
#include "stdwavewidget.h"
#include "tempappdir.h"
#include "uxcombobox.h"
#include "widgettest.h"

#include <QLabel>
#include <QStackedLayout>
#include <QToolButton>
#include <QtTest>
#include "veltrintest.h"

// The comparison page over two records: headers, the shared tool row,
// scrolling together or apart, zoom and measuring.
class TstStdCompare : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void form();
    void header();
    void leadBox_data();
    void leadBox();
    void unequalDurationsScrollApart();
    void scrolling_data();
    void scrolling();
    void measuring();
    void zoomHoldsToolRow();
    void choicesReachBothViews();
    void headerFailures_data();
    void headerFailures();

private:
    // A shown page over two records written with these options; null on failure.
    StdCompare *open(const TestRecordOptions &left, const TestRecordOptions &right);
    // These helpers find a child of the current page by its object name, so m_page must be set
    // before any of them is called.
    QToolButton *button(const char *name) const { return part<QToolButton>(m_page, name); }
    UxComboBox *box(const char *name) const { return part<UxComboBox>(m_page, name); }
    QString text(const char *name) const { return part<QLabel>(m_page, name)->text(); }

    TempAppDir *m_dir = nullptr;
    // QPointer because the page deletes itself on close; if it is already gone, cleanup's delete
    // does nothing.
    QPointer<StdCompare> m_page;
};

void TstStdCompare::init()
{
    m_dir = new TempAppDir;
}

void TstStdCompare::cleanup()
{
    delete m_page;
    flushDeletes();
    delete m_dir;
}

StdCompare *TstStdCompare::open(const TestRecordOptions &left, const TestRecordOptions &right)
{
    // Static, so the names keep counting across tests (l1/r1, then l2/r2), even though each test
    // has its own directory.
    static int serial = 0;
    const QString a = m_dir->filePath(QStringLiteral("l%1.zelecg").arg(++serial));
    const QString b = m_dir->filePath(QStringLiteral("r%1.zelecg").arg(serial));
    if (!writeCompareRecord(a, left) || !writeCompareRecord(b, right))
        return nullptr;
    // m_page is set before exec, so a page whose exec failed is still deleted in cleanup.
    m_page = new StdCompare;
    if (!m_page->exec(openCompareRecord(a), openCompareRecord(b)))
        return nullptr;
    m_page->resize(1400, 800);
    m_page->show();
    // Waits until the page is on screen, so layout-dependent checks such as the overlay geometry
    // in measuring see real sizes.
    if (!QTest::qWaitForWindowExposed(m_page))
        return nullptr;
    return m_page;
}

void TstStdCompare::form()
{
    m_page = new StdCompare;
    QCOMPARE(m_page->objectName(), QStringLiteral("StdCompare"));
    QCOMPARE(m_page->windowTitle(), QStringLiteral("Form"));
    QVERIFY(m_page->testAttribute(Qt::WA_DeleteOnClose));
    // Listed in layout order. The loop expects a spacer at index 3, between the three boxes and
    // the three buttons, so the buttons sit at indexes 4 to 6.
    const struct { const char *name; const char *custom; } tools[] = {
        { "pcbbox_speed", "ecg_preview" }, { "pcbbox_gain", "ecg_preview" }, { "pcbbox_lead", "ecg_preview" },
        { "ptbtn_sync", "sync" },          { "ptbtn_async", "async" },      { "ptbtn_measure", "measure" },
    };
    QLayout *row = part<QWidget>(m_page, "widget_tool")->layout();
    QCOMPARE(row->objectName(), QStringLiteral("horizontalLayout"));
    int index = 0;
    for (const auto &tool : tools) {
        if (index == 3)
            QVERIFY(row->itemAt(index++)->spacerItem());
        QWidget *w = part<QWidget>(m_page, tool.name);
        QCOMPARE(row->itemAt(index++)->widget(), w);
        QCOMPARE(w->property("custom").toString(), QString::fromLatin1(tool.custom));
    }
    QCOMPARE(button("ptbtn_sync")->text(), QStringLiteral("同步"));
    QCOMPARE(button("ptbtn_async")->text(), QStringLiteral("异步"));
    QCOMPARE(button("ptbtn_measure")->text(), QStringLiteral("测量"));
    QVERIFY(button("ptbtn_measure")->isCheckable());
    // Only one of the sync and async buttons shows at a time; a new page starts with "同步" showing.
    QVERIFY(!button("ptbtn_sync")->isHidden());
    QVERIFY(button("ptbtn_async")->isHidden());
    // The left side's right margin is 12 while the right side's is 11; the test pins that
    // difference.
    QCOMPARE(part<QWidget>(m_page, "widget_left")->layout()->contentsMargins(), QMargins(11, 9, 12, 9));
    QCOMPARE(part<QWidget>(m_page, "widget_right")->layout()->contentsMargins(), QMargins(11, 9, 11, 9));
    QCOMPARE(part<QWidget>(m_page, "widget_left_wave")->layout()->objectName(), QStringLiteral("verticalLayout_2"));
    QCOMPARE(part<QWidget>(m_page, "widget_right_wave")->layout()->objectName(), QStringLiteral("verticalLayout_3"));
    QCOMPARE(part<QLabel>(m_page, "plabel_left_time")->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QVERIFY(part<QLabel>(m_page, "plabel_right_lead")->alignment() & Qt::AlignRight);
}

void TstStdCompare::header()
{
    TestRecordOptions left;
    left.patientId = "张三-0001";
    TestRecordOptions right;
    right.patientId = "PTB-S0010";
    // The recording time is stored with the month counted from 0.
    const QString a = m_dir->filePath(QStringLiteral("a.zelecg"));
    // Stored month 0 shows as "01" and 11 as "12"; the year is kept and shown in full (2026,
    // 2025).
    QVERIFY(writeCompareRecord(a, left, [](ecg_head_t *h) {
        ecg_time_t t = {};
        t.sec = 5; t.min = 4; t.hour = 3; t.mday = 2; t.mon = 0; t.year = 2026;
        return ecg_set_time(h, ECG_NO_BASE_TIME, &t) == 1;
    }));
    const QString b = m_dir->filePath(QStringLiteral("b.zelecg"));
    QVERIFY(writeCompareRecord(b, right, [](ecg_head_t *h) {
        ecg_time_t t = {};
        t.sec = 59; t.min = 58; t.hour = 23; t.mday = 31; t.mon = 11; t.year = 2025;
        return ecg_set_time(h, ECG_NO_BASE_TIME, &t) == 1;
    }));
    m_page = new StdCompare;
    QVERIFY(m_page->exec(openCompareRecord(a), openCompareRecord(b)));
    QCOMPARE(text("plabel_left_pid"), QStringLiteral("PID: 张三-0001"));
    QCOMPARE(text("plabel_left_time"), QStringLiteral("2026-01-02 03:04:05"));
    QCOMPARE(text("plabel_right_pid"), QStringLiteral("PID: PTB-S0010"));
    QCOMPARE(text("plabel_right_time"), QStringLiteral("2025-12-31 23:58:59"));
    QCOMPARE(text("plabel_left_lead"), QStringLiteral("12导"));
    QCOMPARE(text("plabel_right_lead"), QStringLiteral("12导"));
    // Equal durations: scrolling together, "同步" showing.
    QVERIFY(m_page->isSynchronous());
    QVERIFY(!button("ptbtn_sync")->isHidden());
    QCOMPARE(box("pcbbox_speed")->currentText(), QStringLiteral("25mm/s"));
    QCOMPARE(box("pcbbox_gain")->currentText(), QStringLiteral("10mm/mV"));
    // Six choices in each box, with 25mm/s and 10mm/mV selected at the start.
    QCOMPARE(box("pcbbox_speed")->count(), 6);
    QCOMPARE(box("pcbbox_gain")->count(), 6);
}

// One lead-box item per page of six leads. The third page's name and its labels differ between 15
// and 18 leads, and lastPage holds the lead labels drawn on that last page.
void TstStdCompare::leadBox_data()
{
    QTest::addColumn<int>("leads");
    QTest::addColumn<QString>("leadText");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("lastPage");   // labels of the last item's page

    QTest::newRow("6") << 6 << "6导" << QStringList({ "肢导" }) << QStringList({ "I", "II", "III", "aVR", "aVL", "aVF" });
    QTest::newRow("12") << 12 << "12导" << QStringList({ "肢导", "胸导" })
                        << QStringList({ "V1", "V2", "V3", "V4", "V5", "V6" });
    QTest::newRow("15") << 15 << "15导" << QStringList({ "肢导", "胸导", "右胸" })
                        << QStringList({ "V1", "V2", "V3", "V3R", "V4R", "V5R" });
    QTest::newRow("18") << 18 << "18导" << QStringList({ "肢导", "胸导", "右胸后壁" })
                        << QStringList({ "V7", "V8", "V9", "V3R", "V4R", "V5R" });
}

void TstStdCompare::leadBox()
{
    QFETCH(int, leads);
    QFETCH(QString, leadText);
    QFETCH(QStringList, items);
    QFETCH(QStringList, lastPage);
    TestRecordOptions options;
    options.leads = leads;
    QVERIFY(open(options, options));
    QCOMPARE(text("plabel_left_lead"), leadText);
    QStringList shown;
    for (int i = 0; i < box("pcbbox_lead")->count(); ++i)
        shown << box("pcbbox_lead")->itemText(i);
    QCOMPARE(shown, items);
    // A single choice in the shared box moves both views to the same page.
    box("pcbbox_lead")->setCurrentIndex(items.size() - 1);
    for (StdWaveWidget *view : { m_page->leftView(), m_page->rightView() }) {
        QCOMPARE(view->currentPage(), items.size() - 1);
        QCOMPARE(view->scene()->previewItem()->ecgPaint()->leadNames(), lastPage);
    }
}

// The default record and a 20 s record have different durations, so the page starts scrolling
// apart with both switch buttons hidden, leaving no way to join them. A scroll on either side
// leaves the other at 0 ms.
void TstStdCompare::unequalDurationsScrollApart()
{
    TestRecordOptions longer;
    longer.seconds = 20;
    QVERIFY(open(TestRecordOptions(), longer));
    QVERIFY(!m_page->isSynchronous());
    QVERIFY(button("ptbtn_sync")->isHidden());
    QVERIFY(button("ptbtn_async")->isHidden());
    emit m_page->leftView()->scene()->sigEcgWaveStartMs(4000);
    QCOMPARE(m_page->rightView()->scene()->getStartMs(), 0);
    emit m_page->rightView()->scene()->sigEcgWaveStartMs(2000);
    QCOMPARE(m_page->leftView()->scene()->getStartMs(), 0);
}

// Each mode is tried with each side as the one scrolled, so following works in both directions.
void TstStdCompare::scrolling_data()
{
    QTest::addColumn<bool>("switchOnce");   // "同步" clicked before scrolling
    QTest::addColumn<bool>("leftFirst");    // the left view is scrolled

    QTest::newRow("synchronous, left scrolled") << false << true;
    QTest::newRow("synchronous, right scrolled") << false << false;
    QTest::newRow("separate, left scrolled") << true << true;
    QTest::newRow("separate, right scrolled") << true << false;
}

void TstStdCompare::scrolling()
{
    QFETCH(bool, switchOnce);
    QFETCH(bool, leftFirst);
    QVERIFY(open(TestRecordOptions(), TestRecordOptions()));
    if (switchOnce) {
        button("ptbtn_sync")->click();
        QVERIFY(!m_page->isSynchronous());
        QVERIFY(button("ptbtn_sync")->isHidden());
        QVERIFY(!button("ptbtn_async")->isHidden());
    }
    StdWaveWidget *moved = leftFirst ? m_page->leftView() : m_page->rightView();
    StdWaveWidget *other = leftFirst ? m_page->rightView() : m_page->leftView();
    QSignalSpy movedSignals(moved, &StdWaveWidget::sigEcgWaveStartMs);
    QSignalSpy otherSignals(other, &StdWaveWidget::sigEcgWaveStartMs);
    emit moved->scene()->sigEcgWaveStartMs(3000);
    // When synchronous, the other view is moved to the same 3000 ms; after the switch it stays at
    // 0.
    QCOMPARE(other->scene()->getStartMs(), switchOnce ? 0 : 3000);
    // The follower does not signal back: one signal, from the scrolled view.
    QCOMPARE(movedSignals.size(), 1);
    QCOMPARE(otherSignals.size(), 0);
    if (switchOnce) {
        // A click on "异步" scrolls them together again.
        button("ptbtn_async")->click();
        QVERIFY(m_page->isSynchronous());
        // After "异步" is clicked, the views are joined again and the other view follows the
        // scrolled one.
        emit moved->scene()->sigEcgWaveStartMs(1500);
        QCOMPARE(other->scene()->getStartMs(), 1500);
    }
}

void TstStdCompare::measuring()
{
    QVERIFY(open(TestRecordOptions(), TestRecordOptions()));
    // After this click "异步" shows. It stays enabled while measuring, unlike the held tools.
    button("ptbtn_sync")->click();   // "异步" showing
    const char *held[] = { "pcbbox_speed", "pcbbox_gain", "pcbbox_lead", "ptbtn_sync" };
    // The overlay is hidden until measuring starts.
    QVERIFY(m_page->leftMeasure()->isHidden());
    // Each overlay lies over its view.
    auto *stack = qobject_cast<QStackedLayout *>(m_page->leftView()->parentWidget()->layout());
    QVERIFY(stack);
    // StackAll keeps the view at index 0 visible under the overlay at index 1.
    QCOMPARE(stack->stackingMode(), QStackedLayout::StackAll);
    QCOMPARE(stack->widget(0), static_cast<QWidget *>(m_page->leftView()));
    QCOMPARE(stack->widget(1), static_cast<QWidget *>(m_page->leftMeasure()));

    // Speed index 5 and gain index 4 reach the rulers as 50 and 20, as checked below.
    box("pcbbox_speed")->setCurrentIndex(5);
    box("pcbbox_gain")->setCurrentIndex(4);
    button("ptbtn_measure")->click();
    QVERIFY(m_page->isMeasuring());
    QVERIFY(button("ptbtn_measure")->isChecked());
    QCOMPARE(button("ptbtn_measure")->text(), QStringLiteral("取消测量"));
    for (const char *name : held)
        QVERIFY2(!part<QWidget>(m_page, name)->isEnabled(), name);
    QVERIFY(button("ptbtn_async")->isEnabled());
    for (EcgMeasure *measure : { m_page->leftMeasure(), m_page->rightMeasure() }) {
        QVERIFY(measure->isVisible());
        // Each overlay fills its parent, so rulers line up with the wave beneath them.
        QCOMPARE(measure->geometry(), measure->parentWidget()->rect());
        QCOMPARE(measure->rulerScene()->speed(), 50.0);
        QCOMPARE(measure->rulerScene()->gain(), 20.0);
        QCOMPARE(measure->rulerScene()->pixelsPerMm(), 3.543307);
    }
    // A ruler drawn on the left overlay.
    QWidget *viewport = m_page->leftMeasure()->graphicsView()->viewport();
    // A press, a move with the button held, and a release make one drag that leaves one ruler
    // item.
    sendMouse(viewport, QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
    sendMouse(viewport, QEvent::MouseMove, QPoint(454, 171), Qt::NoButton, Qt::LeftButton);
    sendMouse(viewport, QEvent::MouseButtonRelease, QPoint(454, 171), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(m_page->leftMeasure()->rulerScene()->items().size(), 1);

    // A second click ends measuring: the held tools are enabled again, the overlay is hidden and
    // its rulers are cleared.
    button("ptbtn_measure")->click();
    QVERIFY(!m_page->isMeasuring());
    QCOMPARE(button("ptbtn_measure")->text(), QStringLiteral("测量"));
    for (const char *name : held)
        QVERIFY2(part<QWidget>(m_page, name)->isEnabled(), name);
    QVERIFY(m_page->leftMeasure()->isHidden());
    QVERIFY(m_page->leftMeasure()->rulerScene()->items().isEmpty());
}

void TstStdCompare::zoomHoldsToolRow()
{
    QVERIFY(open(TestRecordOptions(), TestRecordOptions()));
    const char *held[] = { "pcbbox_speed", "pcbbox_gain", "pcbbox_lead", "ptbtn_sync", "ptbtn_async" };
    // Five times the normal pixels per mm, the scale that the ruler checks below expect on the
    // enlarged side.
    const double zoomScale = 5 * 3.543307;
    // A zoom-in signal from either view disables the whole tool row except the measure button.
    emit m_page->leftView()->scene()->sigEcgWaveZoom(zoomScale, true);
    for (const char *name : held)
        QVERIFY2(!part<QWidget>(m_page, name)->isEnabled(), name);
    QVERIFY(button("ptbtn_measure")->isEnabled());

    // Measuring on and off meanwhile leaves them held; on, the enlarged
    // side's rulers measure at its scale.
    button("ptbtn_measure")->click();
    QCOMPARE(m_page->leftMeasure()->rulerScene()->pixelsPerMm(), zoomScale);
    QCOMPARE(m_page->rightMeasure()->rulerScene()->pixelsPerMm(), 3.543307);
    button("ptbtn_measure")->click();
    for (const char *name : held)
        QVERIFY2(!part<QWidget>(m_page, name)->isEnabled(), name);

    // Both sides enlarged; only when both return are the tools released.
    emit m_page->rightView()->scene()->sigEcgWaveZoom(zoomScale, true);
    emit m_page->leftView()->scene()->sigEcgWaveZoom(3.543307, false);
    QVERIFY(!box("pcbbox_speed")->isEnabled());
    emit m_page->rightView()->scene()->sigEcgWaveZoom(3.543307, false);
    for (const char *name : held)
        QVERIFY2(part<QWidget>(m_page, name)->isEnabled(), name);
}

void TstStdCompare::choicesReachBothViews()
{
    QVERIFY(open(TestRecordOptions(), TestRecordOptions()));
    // Speed index 5 is 50 mm/s and gain index 1 is 2.5, and both views and the left painter take
    // them.
    box("pcbbox_speed")->setCurrentIndex(5);
    box("pcbbox_gain")->setCurrentIndex(1);
    for (StdWaveWidget *view : { m_page->leftView(), m_page->rightView() }) {
        QCOMPARE(view->speed(), 50.f);
        QCOMPARE(view->gain(), 2.5f);
        QCOMPARE(view->scene()->previewItem()->ecgPaint()->speed(), 50.0);
    }
    // After scrolling, a page change starts both views at 0 ms with the
    // chosen speed and gain.
    emit m_page->leftView()->scene()->sigEcgWaveStartMs(3000);
    // The page scrolls synchronously by default, so the right view followed to 3000 ms.
    QCOMPARE(m_page->rightView()->scene()->getStartMs(), 3000);
    m_page->leftView()->setStartMs(3000);
    // The page change puts both views back at 0 ms, while the chosen speed and gain stay.
    box("pcbbox_lead")->setCurrentIndex(1);
    for (StdWaveWidget *view : { m_page->leftView(), m_page->rightView() }) {
        QCOMPARE(view->currentPage(), 1);
        QCOMPARE(view->scene()->getStartMs(), 0);
        QCOMPARE(view->scene()->previewItem()->ecgPaint()->speed(), 50.0);
        float limb = 0, chest = 0;
        // Only the limb gain is compared against the chosen 2.5.
        view->scene()->getGain(&limb, &chest);
        QCOMPARE(limb, 2.5f);
    }
}

void TstStdCompare::headerFailures_data()
{
    QTest::addColumn<int>("side");        // 0 left, 1 right
    // Damage 1 writes the lead count as 7; rows with damage 0 or 2 delete the tag instead.
    QTest::addColumn<int>("damage");      // 0 no time tag, 1 lead count 7, 2 no lead count
    QTest::addColumn<bool>("leftFilled"); // the left header was filled before the failure
    QTest::addColumn<bool>("rightFilled");

    QTest::newRow("left without recording time") << 0 << 0 << false << false;
    // The left header is filled before the right one is read, so a failure on the right leaves the
    // left PID set.
    QTest::newRow("right without recording time") << 1 << 0 << true << false;
    // A bad left header stops the page before the right header is read, so both stay empty.
    QTest::newRow("left without lead count") << 0 << 2 << false << false;
    // Both headers are read before the lead count is judged.
    QTest::newRow("unknown lead count") << 1 << 1 << true << true;
}

// The page stays as far as it got: no views, empty boxes; measuring still
// switches the button.
void TstStdCompare::headerFailures()
{
    QFETCH(int, side);
    QFETCH(int, damage);
    QFETCH(bool, leftFilled);
    QFETCH(bool, rightFilled);
    const QString good = m_dir->filePath(QStringLiteral("good.zelecg"));
    const QString bad = m_dir->filePath(QStringLiteral("bad.zelecg"));
    QVERIFY(writeCompareRecord(good));
    // The damage is made through writeCompareRecord, so the checksum still matches and only the
    // changed tag fails.
    QVERIFY(writeCompareRecord(bad, TestRecordOptions(), [damage](ecg_head_t *h) {
        if (damage == 0)
            return ecg_delopt(h, ECG_NO_BASE_TIME) == 1;
        if (damage == 1)
            return ecg_set_int(h, ECG_NO_BASE_LEAD, 7) == 1;
        return ecg_delopt(h, ECG_NO_BASE_LEAD) == 1;
    }));
    m_page = new StdCompare;
    const bool ok = side == 0 ? m_page->exec(openCompareRecord(bad), openCompareRecord(good))
                              : m_page->exec(openCompareRecord(good), openCompareRecord(bad));
    QVERIFY(!ok);
    QCOMPARE(text("plabel_left_pid").isEmpty(), !leftFilled);
    QCOMPARE(text("plabel_right_pid").isEmpty(), !rightFilled);
    // The lead label stays empty in every row, even when both PIDs were filled.
    QVERIFY(text("plabel_left_lead").isEmpty());
    QVERIFY(!m_page->leftView() && !m_page->rightView());
    // No views and no lead pages exist after a failed exec.
    QCOMPARE(box("pcbbox_lead")->count(), 0);
    // The measure button still switches its text on a page that never opened.
    button("ptbtn_measure")->click();
    QCOMPARE(button("ptbtn_measure")->text(), QStringLiteral("取消测量"));
}

VELTRIN_TEST_MAIN(TstStdCompare)
#include "tst_stdcompare.moc"
