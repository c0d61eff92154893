/*
 * Drives the ECG measuring overlay through synthetic mouse and key events on its graphics view and
 * checks the rulers it leaves on the scene. Each test gets a fresh 800 x 500 window holding one
 * EcgMeasure from init, set to 25 mm/s, 10 mm/mV and 3.543307 pixels per mm, and cleanup deletes
 * it. The private helpers send presses, moves and releases to the viewport and collect rulers from
 * the scene by item type, so a ruler can be followed from its first press through resizing,
 * relabelling, deletion and scene resizing. The static rulerTexts is also checked on its own, as
 * the arithmetic the ruler labels match.
 */
#include "drawnlook.h"
#include "ecgmeasure.h"
#include "ecgruleritem.h"
#include "ecgrulerscene.h"
#include "widgettest.h"

#include <QGraphicsView>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QtTest>
#include "veltrintest.h"

// The measuring overlay driven as the user drives it: presses, drags and
// releases on the view's viewport, whose pixels are the scene's.
class TstEcgMeasure : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void form();
    void rulerTexts_data();
    void rulerTexts();
    void firstDrag_data();
    void firstDrag();
    void resize_data();
    void resize();
    void otherButtonsIgnored();
    void labelsWaitForRelease();
    void deleteAndSecondRuler();
    void clickMakesNoRuler_data();
    void clickMakesNoRuler();
    void cursorPerRegion_data();
    void cursorPerRegion();
    void sceneFollowsViewSize();

private:
    QWidget *viewport() const { return m_measure->graphicsView()->viewport(); }
    EcgRulerScene *scene() const { return m_measure->rulerScene(); }
    // Filters the scene's items down to rulers; comparing type() with EcgRulerItem::Type is what
    // lets the static_cast follow.
    QList<EcgRulerItem *> rulers() const
    {
        QList<EcgRulerItem *> list;
        for (QGraphicsItem *item : scene()->items()) {
            if (item->type() == EcgRulerItem::Type)
                list << static_cast<EcgRulerItem *>(item);
        }
        return list;
    }
    void press(const QPoint &p, Qt::MouseButton button = Qt::LeftButton)
    {
        sendMouse(viewport(), QEvent::MouseButtonPress, p, button, button);
    }
    // A move reports the buttons held rather than a changed button, so hover checks pass
    // Qt::NoButton here.
    void move(const QPoint &p, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        sendMouse(viewport(), QEvent::MouseMove, p, Qt::NoButton, buttons);
    }
    // A release names the button let go and reports no button still held.
    void release(const QPoint &p, Qt::MouseButton button = Qt::LeftButton)
    {
        sendMouse(viewport(), QEvent::MouseButtonRelease, p, button, Qt::NoButton);
    }
    void drag(const QPoint &from, const QPoint &to)
    {
        press(from);
        move(to);
        release(to);
    }
    // The one ruler after a first drag from a to b.
    EcgRulerItem *drawRuler(const QPoint &a, const QPoint &b)
    {
        drag(a, b);
        // Returns nullptr unless exactly one ruler exists, so a drag that made none, or made an
        // extra one, fails the caller's QVERIFY.
        return rulers().size() == 1 ? rulers().first() : nullptr;
    }

    QWidget *m_window = nullptr;
    EcgMeasure *m_measure = nullptr;
};

// Zero margins let the view, and so the scene, fill the whole 800 x 500 window, which the pixel
// rectangles in the rows below depend on.
void TstEcgMeasure::init()
{
    m_window = new QWidget;
    auto *layout = new QVBoxLayout(m_window);
    layout->setContentsMargins(0, 0, 0, 0);
    m_measure = new EcgMeasure(m_window);
    layout->addWidget(m_measure);
    m_window->resize(800, 500);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // Speed, gain and pixels per millimetre, in the order rulerTexts takes them; every expected
    // label below is worked at these values unless a row sets others.
    m_measure->updateRulerInfo(25, 10, 3.543307);
}

void TstEcgMeasure::cleanup()
{
    // The window is the overlay's parent, so deleting it also deletes the overlay before the next
    // test builds a new one.
    delete m_window;
    m_window = nullptr;
}

void TstEcgMeasure::form()
{
    QCOMPARE(m_measure->objectName(), QStringLiteral("EcgMeasure"));
    QCOMPARE(m_measure->windowTitle(), QStringLiteral("Form"));
    QVERIFY(m_measure->testAttribute(Qt::WA_DeleteOnClose));
    auto *layout = qobject_cast<QVBoxLayout *>(m_measure->layout());
    QVERIFY(layout);
    QCOMPARE(layout->objectName(), QStringLiteral("verticalLayout"));
    QCOMPARE(layout->contentsMargins(), QMargins());
    QCOMPARE(layout->spacing(), 0);
    QGraphicsView *view = m_measure->graphicsView();
    QCOMPARE(view->objectName(), QStringLiteral("graphicsView"));
    QCOMPARE(view->scene(), static_cast<QGraphicsScene *>(scene()));
    // Transparent, so the traces show through, and tracking the pointer.
    const QImage drawn = view->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(mostCommonColour(drawn), QColor(Qt::transparent));
    QCOMPARE(qAlpha(drawn.pixel(0, 0)), 0);   // no frame either
    QCOMPARE(view->viewport()->geometry(), view->rect());
    QVERIFY(view->viewport()->hasMouseTracking());
    QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(scene()->rulerColor(), QColor(QStringLiteral("#4A7AC4")));
    QCOMPARE(scene()->textFont().weight(), int(QFont::Bold));
    QCOMPARE(scene()->textFont().pointSize(), m_measure->font().pointSize() + 2);
    // A new ruler takes the scene's colours, font, rectangle and scale.
    EcgRulerItem *ruler = drawRuler(QPoint(10, 10), QPoint(50, 50));
    QVERIFY(ruler);
    // The item rectangle is the whole scene as it was at creation, 800 x 500, not the dragged
    // rectangle.
    QCOMPARE(ruler->itemRect(), QRectF(0, 0, 800, 500));
    QCOMPARE(ruler->boundingRect(), ruler->itemRect());
    QCOMPARE(ruler->type(), QGraphicsItem::UserType + 15);
    QVERIFY(ruler->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(ruler->acceptHoverEvents());
}

void TstEcgMeasure::rulerTexts_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("pixelsPerMm");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("amplitude");

    const double p = 3.543307;
    // At 3.543307 px/mm, 354 px is 99.9 mm, which at 25 mm/s is 3.996 s, and 60 / 3.996 gives 15
    // bpm; 71 px is 20.04 mm, which at 10 mm/mV is 2.004 mV.
    QTest::newRow("354 x 71 at 25 mm/s, 10 mm/mV") << 354.0 << 71.0 << 25.0 << 10.0 << p << "3996 ms" << "15 bpm" << "2.004 mV";
    // Milliseconds and beats drop the fraction: 200 px is 2257.8 ms, shown as 2257, and 26.6 bpm
    // shown as 26; millivolts round to three places, 0.98778 to 0.988.
    QTest::newRow("200 x 35") << 200.0 << 35.0 << 25.0 << 10.0 << p << "2257 ms" << "26 bpm" << "0.988 mV";
    QTest::newRow("negative extents read as their size")
        << -354.0 << -71.0 << 25.0 << 10.0 << p << "3996 ms" << "15 bpm" << "2.004 mV";
    QTest::newRow("50 mm/s, 20 mm/mV halve both") << 354.0 << 71.0 << 50.0 << 20.0 << p << "1998 ms" << "30 bpm" << "1.002 mV";
    QTest::newRow("enlarged lead: five times the scale")
        << 354.0 << 71.0 << 25.0 << 10.0 << 5 * p << "799 ms" << "75 bpm" << "0.401 mV";
    // Widths under one pixel give "--" for the rate; one pixel shows 1 ms, but its rate of 53149
    // comes from the unrounded 1.129 ms.
    QTest::newRow("zero width has no rate") << 0.0 << 0.0 << 25.0 << 10.0 << p << "0 ms" << "-- bpm" << "0.000 mV";
    QTest::newRow("below one pixel has no rate") << 0.5 << 10.0 << 25.0 << 10.0 << p << "5 ms" << "-- bpm" << "0.282 mV";
    QTest::newRow("one pixel has one") << 1.0 << 0.0 << 50.0 << 10.0 << 5 * p << "1 ms" << "53149 bpm" << "0.000 mV";
}

void TstEcgMeasure::rulerTexts()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, speed);
    QFETCH(double, gain);
    QFETCH(double, pixelsPerMm);
    QString time, rate, amplitude;
    EcgRulerItem::rulerTexts(width, height, speed, gain, pixelsPerMm, &time, &rate, &amplitude);
    QTEST(time, "time");
    QTEST(rate, "rate");
    QTEST(amplitude, "amplitude");
}

void TstEcgMeasure::firstDrag_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QStringList>("texts");   // time, rate, amplitude

    const QStringList big = { "3996 ms", "15 bpm", "2.004 mV" };
    // Whatever the drag direction, the ruler rectangle is normalised to a top-left corner and a
    // positive size.
    QTest::newRow("down and right") << QPoint(100, 100) << QPoint(454, 171) << QRectF(100, 100, 354, 71) << big;
    QTest::newRow("up and left, normalised") << QPoint(454, 171) << QPoint(100, 100) << QRectF(100, 100, 354, 71) << big;
    QTest::newRow("up and right") << QPoint(100, 171) << QPoint(454, 100) << QRectF(100, 100, 354, 71) << big;
    // A drag with no height still makes a ruler, labelled 0.000 mV.
    QTest::newRow("purely horizontal")
        << QPoint(300, 200) << QPoint(500, 200) << QRectF(300, 200, 200, 0)
        << QStringList({ "2257 ms", "26 bpm", "0.000 mV" });
}

void TstEcgMeasure::firstDrag()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRectF, rect);
    QFETCH(QStringList, texts);
    // The press alone adds one ruler, not yet drawn; it stays unlabelled while the drag goes on
    // and only becomes drawn and selected on release.
    press(from);
    QCOMPARE(rulers().size(), 1);
    EcgRulerItem *ruler = rulers().first();
    QVERIFY(!ruler->isDrawn());
    // A row with a null end point would be a plain click, released where it was pressed.
    if (!to.isNull())
        move(to);
    QVERIFY(ruler->rateText().isEmpty());
    release(to.isNull() ? from : to);
    QVERIFY(ruler->isDrawn());
    QVERIFY(ruler->isSelected());
    QCOMPARE(ruler->rulerRect(), rect);
    QCOMPARE(QStringList({ ruler->timeText(), ruler->rateText(), ruler->amplitudeText() }), texts);
    // The handle strips lie along the normalised edges.
    QCOMPARE(ruler->leftStrip(), QRectF(rect.x() - 10, rect.y() - 10, 20, rect.height() + 20));
    QCOMPARE(ruler->bottomStrip(), QRectF(rect.x() - 10, rect.bottom() - 10, rect.width() + 20, 20));
}

void TstEcgMeasure::resize_data()
{
    QTest::addColumn<QPoint>("grab");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("region");
    QTest::addColumn<QRectF>("rect");   // after the drag; the ruler starts as (100, 100, 200, 100)

    const QRectF start(100, 100, 200, 100);
    // Left and top edges accept a size of 12 pixels and refuse 11; right and bottom edges refuse
    // 12 and accept 13. A refused move leaves the whole rectangle as it was.
    QTest::newRow("left edge to 12 px from the right: accepted")
        << QPoint(100, 150) << QPoint(288, 150) << int(EcgRulerItem::LeftEdge) << QRectF(288, 100, 12, 100);
    QTest::newRow("left edge to 11 px: refused") << QPoint(100, 150) << QPoint(289, 150) << int(EcgRulerItem::LeftEdge) << start;
    QTest::newRow("top edge to 12 px: accepted")
        << QPoint(200, 100) << QPoint(200, 188) << int(EcgRulerItem::TopEdge) << QRectF(100, 188, 200, 12);
    QTest::newRow("right edge to 12 px: refused") << QPoint(300, 150) << QPoint(112, 150) << int(EcgRulerItem::RightEdge) << start;
    QTest::newRow("right edge to 13 px: accepted")
        << QPoint(300, 150) << QPoint(113, 150) << int(EcgRulerItem::RightEdge) << QRectF(100, 100, 13, 100);
    QTest::newRow("bottom edge to 12 px: refused") << QPoint(200, 200) << QPoint(200, 112) << int(EcgRulerItem::BottomEdge) << start;
    QTest::newRow("bottom edge outwards")
        << QPoint(200, 205) << QPoint(200, 260) << int(EcgRulerItem::BottomEdge) << QRectF(100, 100, 200, 160);
    // A grab within the 10-pixel reach of two strips picks their corner, which moves both
    // adjoining edges at once.
    QTest::newRow("top-left corner")
        << QPoint(100, 100) << QPoint(50, 60) << int(EcgRulerItem::TopLeftCorner) << QRectF(50, 60, 250, 140);
    QTest::newRow("bottom-right corner")
        << QPoint(305, 195) << QPoint(400, 300) << int(EcgRulerItem::BottomRightCorner) << QRectF(100, 100, 300, 200);
    // A corner move is refused outright when either dimension falls under the minimum: here a
    // width of 50 is fine but a height of 5 is not.
    QTest::newRow("corner needs both: width fine, height too small")
        << QPoint(300, 200) << QPoint(150, 105) << int(EcgRulerItem::BottomRightCorner) << start;
    QTest::newRow("top-right corner, height fine, width too small")
        << QPoint(300, 100) << QPoint(105, 150) << int(EcgRulerItem::TopRightCorner) << start;
    QTest::newRow("bottom-left corner") << QPoint(95, 205) << QPoint(150, 250) << int(EcgRulerItem::BottomLeftCorner)
                                        << QRectF(150, 100, 150, 150);
    // Presses clear of every strip, inside or outside the ruler, give NoRegion and leave the
    // rectangle unchanged.
    QTest::newRow("inside, away from the strips") << QPoint(200, 150) << QPoint(250, 170) << int(EcgRulerItem::NoRegion) << start;
    QTest::newRow("outside, away from the strips") << QPoint(500, 400) << QPoint(40, 30) << int(EcgRulerItem::NoRegion) << start;
}

void TstEcgMeasure::resize()
{
    QFETCH(QPoint, grab);
    QFETCH(QPoint, to);
    QFETCH(int, region);
    QFETCH(QRectF, rect);
    EcgRulerItem *ruler = drawRuler(QPoint(100, 100), QPoint(300, 200));
    QVERIFY(ruler);
    press(grab);
    QCOMPARE(ruler->hitRegion(), region);
    // No press in these rows starts a second ruler, not even the one far outside the first.
    QCOMPARE(rulers().size(), 1);
    move(to);
    // The rectangle follows during the move, and the release keeps it.
    QCOMPARE(ruler->rulerRect(), rect);
    release(to);
    QCOMPARE(ruler->rulerRect(), rect);
    // The labels follow the new size at the release.
    QString time, rate, amplitude;
    // Expected labels come from rulerTexts at the init scale; the rate is not compared here.
    EcgRulerItem::rulerTexts(rect.width(), rect.height(), 25, 10, 3.543307, &time, &rate, &amplitude);
    QCOMPARE(ruler->timeText(), time);
    QCOMPARE(ruler->amplitudeText(), amplitude);
}

void TstEcgMeasure::otherButtonsIgnored()
{
    // Right and middle buttons neither start a ruler nor, below, move an edge of an existing one,
    // even when pressed on its right edge at (300, 150).
    for (Qt::MouseButton button : { Qt::RightButton, Qt::MiddleButton }) {
        press(QPoint(100, 100), button);
        move(QPoint(300, 300), button);
        release(QPoint(300, 300), button);
    }
    QVERIFY(rulers().isEmpty());
    QVERIFY(!scene()->hasRuler());

    EcgRulerItem *ruler = drawRuler(QPoint(100, 100), QPoint(300, 200));
    QVERIFY(ruler);
    for (Qt::MouseButton button : { Qt::RightButton, Qt::MiddleButton }) {
        press(QPoint(300, 150), button);
        move(QPoint(500, 150), button);
        release(QPoint(500, 150), button);
    }
    QCOMPARE(rulers().size(), 1);
    QCOMPARE(ruler->rulerRect(), QRectF(100, 100, 200, 100));
}

void TstEcgMeasure::labelsWaitForRelease()
{
    EcgRulerItem *ruler = drawRuler(QPoint(100, 100), QPoint(454, 171));
    QVERIFY(ruler);
    QCOMPARE(ruler->timeText(), QStringLiteral("3996 ms"));
    // The new scale reaches the scene at once, but the drawn ruler keeps the labels from its last
    // release.
    m_measure->updateRulerInfo(50, 20, 3.543307);
    QCOMPARE(scene()->speed(), 50.0);
    QCOMPARE(ruler->timeText(), QStringLiteral("3996 ms"));
    QCOMPARE(ruler->rateText(), QStringLiteral("15 bpm"));
    // A plain click over the ruler recomputes them at the new scale.
    press(QPoint(250, 130));
    release(QPoint(250, 130));
    // The click lies inside the ruler, clear of every strip, so the rectangle stays and only the
    // labels are redone: 3996 ms halves to 1998 ms at 50 mm/s.
    QCOMPARE(ruler->rulerRect(), QRectF(100, 100, 354, 71));
    QCOMPARE(ruler->timeText(), QStringLiteral("1998 ms"));
    QCOMPARE(ruler->rateText(), QStringLiteral("30 bpm"));
    QCOMPARE(ruler->amplitudeText(), QStringLiteral("1.002 mV"));
}

void TstEcgMeasure::deleteAndSecondRuler()
{
    EcgRulerItem *ruler = drawRuler(QPoint(100, 100), QPoint(300, 200));
    QVERIFY(ruler);
    QVERIFY(ruler->isSelected());
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // Delete goes to the scene and removes the selected ruler, after which hasRuler is false.
    QCoreApplication::sendEvent(scene(), &del);
    QVERIFY(rulers().isEmpty());
    QVERIFY(!scene()->hasRuler());
    // The next press starts a new ruler.
    ruler = drawRuler(QPoint(50, 50), QPoint(150, 150));
    QVERIFY(ruler);
    QCOMPARE(ruler->rulerRect(), QRectF(50, 50, 100, 100));

    // With nothing selected Delete removes nothing, but the next press makes
    // a second ruler.
    scene()->clearSelection();
    QCoreApplication::sendEvent(scene(), &del);
    QCOMPARE(rulers().size(), 1);
    // hasRuler reports false with an unselected ruler still on the scene.
    QVERIFY(!scene()->hasRuler());
    drag(QPoint(400, 300), QPoint(500, 350));
    QCOMPARE(rulers().size(), 2);

    // Other keys change nothing; clearRuler removes them all.
    QKeyEvent other(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QCoreApplication::sendEvent(scene(), &other);
    QCOMPARE(rulers().size(), 2);
    // clearRuler empties the scene of every item, not only of rulers.
    m_measure->clearRuler();
    QVERIFY(scene()->items().isEmpty());
    QVERIFY(!scene()->hasRuler());
}

void TstEcgMeasure::clickMakesNoRuler_data()
{
    QTest::addColumn<QPoint>("jitter");   // moved by this before the release
    QTest::newRow("click") << QPoint();
    QTest::newRow("a few pixels") << QPoint(3, 4);
    // A span of 11 by 11 pixels still counts as a click.
    QTest::newRow("just short of a ruler") << QPoint(11, -11);
}

// A press and release that span no ruler leave nothing on the scene; the
// drags after it draw rulers as the first would have.
void TstEcgMeasure::clickMakesNoRuler()
{
    QFETCH(QPoint, jitter);
    // Two rounds show that a refused click leaves no state behind that would affect the next one.
    for (int round = 0; round < 2; ++round) {
        press(QPoint(300, 200));
        if (!jitter.isNull())
            move(QPoint(300, 200) + jitter);
        release(QPoint(300, 200) + jitter);
        QVERIFY(rulers().isEmpty());
        QVERIFY(!scene()->hasRuler());
    }
    EcgRulerItem *ruler = drawRuler(QPoint(100, 100), QPoint(200, 150));
    QVERIFY(ruler);
    QCOMPARE(ruler->rulerRect(), QRectF(100, 100, 100, 50));
    // 100 px at the init scale is 28.2 mm, or 1128 ms at 25 mm/s.
    QCOMPARE(ruler->timeText(), QStringLiteral("1128 ms"));
    // A click beside the drawn ruler keeps it.
    press(QPoint(500, 400));
    release(QPoint(500, 400));
    QCOMPARE(rulers().size(), 1);
    QCOMPARE(rulers().first()->rulerRect(), QRectF(100, 100, 100, 50));
}

void TstEcgMeasure::cursorPerRegion_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("shape");

    // Ruler (100, 100, 200, 100).
    QTest::newRow("left edge") << QPoint(95, 150) << int(Qt::SplitHCursor);
    QTest::newRow("right edge") << QPoint(305, 150) << int(Qt::SplitHCursor);
    QTest::newRow("top edge") << QPoint(200, 92) << int(Qt::SplitVCursor);
    QTest::newRow("bottom edge") << QPoint(200, 208) << int(Qt::SplitVCursor);
    // Points within both strips take diagonal cursors: falling for top-left and bottom-right,
    // rising for the other two corners.
    QTest::newRow("top-left") << QPoint(92, 92) << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom-right") << QPoint(308, 208) << int(Qt::SizeFDiagCursor);
    QTest::newRow("top-right") << QPoint(308, 92) << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-left") << QPoint(92, 208) << int(Qt::SizeBDiagCursor);
    QTest::newRow("inside") << QPoint(200, 150) << int(Qt::ArrowCursor);
    QTest::newRow("outside") << QPoint(600, 400) << int(Qt::ArrowCursor);
}

void TstEcgMeasure::cursorPerRegion()
{
    QFETCH(QPoint, point);
    QFETCH(int, shape);
    EcgRulerItem *ruler = drawRuler(QPoint(100, 100), QPoint(300, 200));
    QVERIFY(ruler);
    // Pass through the middle first, so every row sees a change of region.
    move(QPoint(200, 150), Qt::NoButton);
    move(point, Qt::NoButton);
    // The cursor is set on the ruler item itself, chosen by the region under the pointer with no
    // button held.
    QCOMPARE(int(ruler->cursor().shape()), shape);
}

void TstEcgMeasure::sceneFollowsViewSize()
{
    QCOMPARE(scene()->sceneRect(), QRectF(0, 0, 800, 500));
    EcgRulerItem *first = drawRuler(QPoint(100, 100), QPoint(300, 200));
    QVERIFY(first);
    m_window->resize(1000, 600);
    // The scene rectangle tracks the view only once the resize has been processed, so QTRY_COMPARE
    // waits for it.
    QTRY_COMPARE(scene()->sceneRect(), QRectF(0, 0, 1000, 600));
    // The ruler keeps the rectangle it was made with: a press beyond it does
    // not reach it.
    QCOMPARE(first->itemRect(), QRectF(0, 0, 800, 500));
    press(QPoint(900, 550));
    move(QPoint(950, 580));
    release(QPoint(950, 580));
    QCOMPARE(first->rulerRect(), QRectF(100, 100, 200, 100));
    // Margins on the overlay's layout shrink the view, and the scene with it.
    m_measure->layout()->setContentsMargins(0, 40, 100, 0);
    // Margins of 100 on the right and 40 on top take the 1000 x 600 window down to a 900 x 560
    // view and scene.
    QTRY_COMPARE(scene()->sceneRect(), QRectF(0, 0, 900, 560));
}

VELTRIN_TEST_MAIN(TstEcgMeasure)
#include "tst_ecgmeasure.moc"
