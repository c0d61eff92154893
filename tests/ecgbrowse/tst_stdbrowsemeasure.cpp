/*
 * Drives a shown EcgBrowse window on a written 12-lead review record and checks the measuring
 * overlay its page holds. Each test goes through open(), which writes the record into the
 * temporary directory made in init(). It then clicks the measure button to switch measuring on or
 * off and inspects the overlay's geometry, the ruler scene's scale and the enabled state of the
 * page's tools. The page, button and ruler scene are looked up again on every use, so each check
 * reads the current state.
 */
#include "stdbrowse.h"

#include "ecgbrowse.h"
#include "ecgmeasure.h"
#include "ecgruleritem.h"
#include "ecgrulerscene.h"
#include "reviewrecord.h"
#include "stdecgbrowse.h"
#include "tempappdir.h"
#include "uxhintwindow.h"
#include "widgettest.h"

#include <QComboBox>
#include <QGraphicsView>
#include <QToolButton>
#include <QtTest>
#include "veltrintest.h"

// Measuring on the review page: the overlay over the drawn waveform, the
// scale it hands the rulers, and the tools it holds.
class TstStdBrowseMeasure : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void overlayCoversWaveform_data();
    void overlayCoversWaveform();
    void rulerOnRecord();
    void scaleFollowsChoices();
    void holdsTools_data();
    void holdsTools();

private:
    // A shown review view on a 12-lead record of the PTB excerpt.
    EcgBrowse *open(const QByteArray &layout = "3x4");
    StdBrowse *page() const { return m_view->page(); }
    QToolButton *measureButton() const { return part<QToolButton>(page(), "ptbtn_measure"); }
    EcgRulerScene *rulers() const { return page()->measureView()->rulerScene(); }
    // The wave view's own graphics view (the overlay has one too).
    QGraphicsView *waveGraphicsView() const { return part<QGraphicsView>(page()->waveView(), "graphicsView"); }

    TempAppDir *m_dir = nullptr;
    QPointer<EcgBrowse> m_view;
};

// Each test gets its own temporary directory, and the hint window is switched to test mode with
// its recorded hints cleared before any view is built.
void TstStdBrowseMeasure::init()
{
    m_dir = new TempAppDir;
    UxHintWindow::instance()->setTestMode(true);
    UxHintWindow::instance()->clearTestRecords();
}

// The view goes first, then pending deletions are flushed, and only then is the directory holding
// its record removed; m_view is a QPointer, so a view already destroyed leaves it null and the
// delete does nothing.
void TstStdBrowseMeasure::cleanup()
{
    delete m_view;
    flushDeletes();
    delete m_dir;
}

// Returns null at the first step that fails (writing the record, loading it, or getting the window
// exposed), so QVERIFY(open()) stops the test right there.
EcgBrowse *TstStdBrowseMeasure::open(const QByteArray &layout)
{
    const QString path = writeReviewRecord(*m_dir, QStringLiteral("m.zelecg"), 12, 0, layout);
    if (path.isEmpty())
        return nullptr;
    m_view = new EcgBrowse;
    if (!m_view->exec(path, 1, QString()))
        return nullptr;
    m_view->resize(1300, 850);
    m_view->show();
    if (!QTest::qWaitForWindowExposed(m_view))
        return nullptr;
    return m_view;
}

void TstStdBrowseMeasure::overlayCoversWaveform_data()
{
    QTest::addColumn<QByteArray>("layout");   // "3x4": panel on top; "12x1": panel on the right
    QTest::newRow("top panel") << QByteArray("3x4");
    QTest::newRow("right panel") << QByteArray("12x1");
}

void TstStdBrowseMeasure::overlayCoversWaveform()
{
    QFETCH(QByteArray, layout);
    QVERIFY(open(layout));
    EcgMeasure *overlay = page()->measureView();
    QVERIFY(overlay);
    QVERIFY(overlay->isHidden());
    // The overlay shares the wave view's parent widget rather than sitting inside the wave view.
    QCOMPARE(overlay->parentWidget(), page()->waveView()->parentWidget());
    measureButton()->click();
    QVERIFY(overlay->isVisible());
    QGraphicsView *wave = waveGraphicsView();
    const QRect waveRect(wave->mapToGlobal(QPoint(0, 0)), wave->size());
    // QTRY_COMPARE retries until the overlay's geometry has settled after it is shown; both rects
    // are taken in global coordinates, so the two views' different parents do not matter.
    QTRY_COMPARE(QRect(overlay->graphicsView()->mapToGlobal(QPoint(0, 0)), overlay->graphicsView()->size()), waveRect);
    // The ruler scene starts at the origin and is exactly the wave graphics view's size, so a
    // ruler's pixels lie one to one over the drawn traces.
    QCOMPARE(rulers()->sceneRect(), QRectF(QPointF(0, 0), QSizeF(wave->size())));

    // A second click hides the overlay again and puts the button's text back to its off label.
    measureButton()->click();
    QVERIFY(overlay->isHidden());
    QCOMPARE(measureButton()->text(), QStringLiteral("测量"));
}

// A ruler drawn over the traces reads the record's scale; switching measuring
// on again starts without rulers.
void TstStdBrowseMeasure::rulerOnRecord()
{
    QVERIFY(open());
    measureButton()->click();
    QCOMPARE(measureButton()->text(), QStringLiteral("取消测量"));
    QWidget *viewport = page()->measureView()->graphicsView()->viewport();
    // Waits for the layout so that the drag's end point below falls inside the viewport.
    QTRY_VERIFY(viewport->width() > 500);
    // The drag goes 354 px across and 71 px down; at 3.543307 px/mm that is about 99.9 mm and
    // 20.04 mm, which at 25 mm/s and 10 mm/mV gives 3996 ms, 60000/3996 ≈ 15 bpm and 2.004 mV.
    sendMouse(viewport, QEvent::MouseButtonPress, QPoint(60, 60), Qt::LeftButton, Qt::LeftButton);
    sendMouse(viewport, QEvent::MouseMove, QPoint(414, 131), Qt::NoButton, Qt::LeftButton);
    sendMouse(viewport, QEvent::MouseButtonRelease, QPoint(414, 131), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(rulers()->items().size(), 1);
    // Only the one ruler is in the scene here, so its first item is that ruler.
    auto *ruler = static_cast<EcgRulerItem *>(rulers()->items().first());
    QCOMPARE(ruler->timeText(), QStringLiteral("3996 ms"));
    QCOMPARE(ruler->rateText(), QStringLiteral("15 bpm"));
    QCOMPARE(ruler->amplitudeText(), QStringLiteral("2.004 mV"));

    // Off and on again: rulers drawn while measuring was last on are gone.
    measureButton()->click();
    measureButton()->click();
    QVERIFY(rulers()->items().isEmpty());
}

void TstStdBrowseMeasure::scaleFollowsChoices()
{
    QVERIFY(open());
    auto *speed = part<QComboBox>(page(), "pcbbox_speed");
    auto *gain = part<QComboBox>(page(), "pcbbox_gain");
    measureButton()->click();
    QCOMPARE(rulers()->speed(), 25.0);
    QCOMPARE(rulers()->gain(), 10.0);
    QCOMPARE(rulers()->pixelsPerMm(), 3.543307);
    // The boxes are held while measuring; a change made anyway still reaches
    // the rulers.
    speed->setCurrentIndex(5);
    QCOMPARE(rulers()->speed(), 50.0);
    // Speed index 5 is 50 mm/s; gain index 1 is 2.5 mm/mV.
    gain->setCurrentIndex(1);
    QCOMPARE(rulers()->gain(), 2.5);
    // Automatic gain: the limb gain the wave view chose.
    gain->setCurrentIndex(6);
    float limb = 0, chest = 0;
    page()->waveView()->getGain(&limb, &chest);
    QVERIFY(limb > 0);
    // The rulers take the limb gain the wave view picked, not its chest gain.
    QCOMPARE(rulers()->gain(), double(limb));

    // On an enlarged lead the rulers measure at five times the scale.
    measureButton()->click();
    // The zoom is set while measuring is off; switching measuring on afterwards picks up the
    // enlarged lead's scale.
    page()->waveView()->ecgWaveZoom(5 * 3.543307, true);
    measureButton()->click();
    QCOMPARE(rulers()->pixelsPerMm(), 5 * 3.543307);
}

void TstStdBrowseMeasure::holdsTools_data()
{
    QTest::addColumn<bool>("zoomed");
    QTest::newRow("not zoomed") << false;
    QTest::newRow("zoomed") << true;
}

void TstStdBrowseMeasure::holdsTools()
{
    QFETCH(bool, zoomed);
    QVERIFY(open());
    const char *tools[] = { "pcbbox_speed", "pcbbox_gain", "pcbbox_layout", "ptbtn_review", "ptbtn_average_template",
                            "ptbtn_reanalysis", "ptbtn_save", "ptbtn_print" };
    QList<QWidget *> panels;
    // Collects whichever info panels the wave view holds, by object name; at least one must be
    // found.
    for (QWidget *w : page()->waveView()->findChildren<QWidget *>()) {
        if (w->objectName() == QLatin1String("widget_info_top") || w->objectName() == QLatin1String("widget_info_right"))
            panels << w;
    }
    QVERIFY(!panels.isEmpty());
    if (zoomed)
        page()->waveView()->ecgWaveZoom(5 * 3.543307, true);
    measureButton()->click();
    // While measuring, every listed tool and each info panel is disabled, but the measure button
    // stays enabled so measuring can be switched off.
    for (const char *name : tools)
        QVERIFY2(!part<QWidget>(page(), name)->isEnabled(), name);
    for (QWidget *panel : panels)
        QVERIFY(!panel->isEnabled());
    QVERIFY(measureButton()->isEnabled());
    // Off: released, unless a lead is still enlarged.
    measureButton()->click();
    // After measuring ends the tools are enabled again only when no lead is enlarged.
    for (const char *name : tools)
        QVERIFY2(part<QWidget>(page(), name)->isEnabled() == !zoomed, name);
    if (!zoomed)
        return;
    // Ending the zoom then releases every tool.
    page()->waveView()->ecgWaveZoom(3.543307, false);
    for (const char *name : tools)
        QVERIFY2(part<QWidget>(page(), name)->isEnabled(), name);
    // The end of a zoom while measuring keeps the tools held.
    page()->waveView()->ecgWaveZoom(5 * 3.543307, true);
    measureButton()->click();
    page()->waveView()->ecgWaveZoom(3.543307, false);
    // Only the speed box is checked here; the info panels stay disabled as well while measuring is
    // still on.
    QVERIFY(!part<QWidget>(page(), "pcbbox_speed")->isEnabled());
    for (QWidget *panel : panels)
        QVERIFY(!panel->isEnabled());
}

VELTRIN_TEST_MAIN(TstStdBrowseMeasure)
#include "tst_stdbrowsemeasure.moc"
