#include "ecgwaveitem.h"

#include "averagetemplatewidget.h"
#include "ecglineitem.h"
#include "ecgwavescene.h"
#include "sceneevents.h"
#include "waveformwidget.h"

#include <QGraphicsView>
#include <QtTest>
#include "veltrintest.h"

// The trace item and the scene of the template views: a 10 s strip in the
// record view scrolls, an averaged beat is centred, the slider drags within
// its bar, and an item without a size stays empty.
class TstEcgWaveItem : public QObject
{
    Q_OBJECT

private slots:
    void stripGetsScrollBar();
    void beatIsCentred();
    void sliderDrag_data();
    void sliderDrag();
    void pointerOutsideTheBar();
    void onlyLeftButtonScrolls();
    void emptyItemRectangle();
    void sceneKeepsItemsApart();
    void hostsFollowTheirView();

private:
    // A scene of the record view's size with one strip trace.
    static UxQgi::EcgWaveItem *strip(EcgWaveScene &scene, const QVector<qint16> *samples)
    {
        scene.setSceneRect(QRectF(0, 0, 810, 225));
        scene.setWaveInfo(samples->size(), 25.0, 10.0);
        scene.setWave(samples);
        return scene.waveItems().value(0);
    }
};

// 10000 samples at 25 mm/s are 885.8 px: wider than 810 px, so a bar with a
// slider of trunc(810^2 / 885.8) = 740 px and 810 px worth of samples
// (9144) in view.
void TstEcgWaveItem::stripGetsScrollBar()
{
    const QVector<qint16> samples(10000, 0);
    EcgWaveScene scene;
    UxQgi::EcgWaveItem *item = strip(scene, &samples);
    QVERIFY(item);
    QCOMPARE(scene.waveItems().size(), 1);
    QCOMPARE(item->leadNumber(), -1);
    QCOMPARE(qRound((item->sampleX(10000) - item->sampleX(0)) * 10), 8858);
    QCOMPARE(item->scrollBar(), QRectF(0, 205, 810, 20));
    QCOMPARE(item->slider().width(), 740.0);
    QCOMPARE(item->slider().left(), 0.0);
    QCOMPARE(item->first(), 0);
    QCOMPARE(item->last(), 9144);
    QCOMPARE(item->leftLabel(), QStringLiteral("0.0"));
    QCOMPARE(item->rightLabel(), QStringLiteral("9.1"));
    QCOMPARE(item->xOffset(), 0.0);
}

// 880 samples at 100 mm/s are 311.8 px: they fit an 896 px view, with no
// bar, centred at (896 - 311.8) / 2.
void TstEcgWaveItem::beatIsCentred()
{
    QMap<int, QVector<qint16>> beats;
    beats[2] = QVector<qint16>(880, 0);
    EcgWaveScene scene;
    scene.setSceneRect(QRectF(0, 0, 896, 652));
    scene.setWaveInfo(880, 100.0, 40.0);
    scene.setLeadVisible(&beats[2], true, Qt::red, 2);
    UxQgi::EcgWaveItem *item = scene.waveItems().value(0);
    QVERIFY(item);
    QCOMPARE(item->leadNumber(), 2);
    QCOMPARE(qRound(item->xOffset() * 100), 29209);
    QCOMPARE(item->scrollBar().height(), 0.0);
    QCOMPARE(item->first(), 0);
    QCOMPARE(item->last(), 880);
    QCOMPARE(item->sampleX(0), item->xOffset());
}

// From the slider's middle (370) the pointer moves by dx: the slider and
// the range follow and stop at the ends of the bar and of the strip.
void TstEcgWaveItem::sliderDrag_data()
{
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("slider");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    // 50 px of the 810 px bar are 617 of the 10000 samples.
    QTest::newRow("50 px right") << 50.0 << 50.0 << 617 << 617 + 9144;
    QTest::newRow("left past the start") << -300.0 << 0.0 << 0 << 9144;
    // The last view of the strip starts at trunc(10000 - 9144.0003).
    QTest::newRow("right past the end") << 400.0 << 70.0 << 855 << 10000;
}

void TstEcgWaveItem::sliderDrag()
{
    QFETCH(double, dx);
    const QVector<qint16> samples(10000, 0);
    EcgWaveScene scene;
    UxQgi::EcgWaveItem *item = strip(scene, &samples);
    const QPointF grip(370, 215);
    press(item, grip);
    moveTo(item, grip + QPointF(dx, 0));
    QTEST(item->slider().left(), "slider");
    QTEST(item->first(), "first");
    QTEST(item->last(), "last");
    release(item, grip + QPointF(dx, 0));
    // Released: moves no longer scroll.
    moveTo(item, grip);
    QTEST(item->first(), "first");
}

void TstEcgWaveItem::pointerOutsideTheBar()
{
    const QVector<qint16> samples(10000, 0);
    EcgWaveScene scene;
    UxQgi::EcgWaveItem *item = strip(scene, &samples);
    // 20 px of the bar are 246.9 samples.
    press(item, QPointF(370, 215));
    moveTo(item, QPointF(390, 215));
    QCOMPARE(item->first(), 246);
    // Left of the bar, further left: nothing moves.
    moveTo(item, QPointF(-20, 215));
    moveTo(item, QPointF(-40, 215));
    QCOMPARE(item->first(), 246);
    QCOMPARE(item->slider().left(), 20.0);
    // Rightward but still outside: nothing. Back in the bar, scrolling
    // resumes from the last pointer (-20), 20 px to the right.
    moveTo(item, QPointF(-20, 215));
    QCOMPARE(item->first(), 246);
    moveTo(item, QPointF(0, 215));
    QCOMPARE(item->first(), 246 + 246);
    QCOMPARE(item->slider().left(), 40.0);
}

void TstEcgWaveItem::onlyLeftButtonScrolls()
{
    const QVector<qint16> samples(10000, 0);
    EcgWaveScene scene;
    UxQgi::EcgWaveItem *item = strip(scene, &samples);
    press(item, QPointF(370, 215), Qt::RightButton);
    moveTo(item, QPointF(470, 215));
    QCOMPARE(item->first(), 0);
    // A press beside the slider starts no drag either.
    press(item, QPointF(780, 215));
    moveTo(item, QPointF(800, 215));
    QCOMPARE(item->first(), 0);
}

// Laid out before its view has a size, a trace has a bar of width 0: the
// range stays empty, nothing is divided by the width, and the next real
// rectangle lays it out.
void TstEcgWaveItem::emptyItemRectangle()
{
    const QVector<qint16> samples(10000, 0);
    EcgWaveScene scene;
    scene.setWaveInfo(10000, 25.0, 10.0);
    scene.setWave(&samples);
    UxQgi::EcgWaveItem *item = scene.waveItems().value(0);
    QVERIFY(item);
    QCOMPARE(item->scrollBar().width(), 0.0);
    QCOMPARE(item->first(), 0);
    QCOMPARE(item->last(), 0);
    press(item, QPointF(0, 0));
    moveTo(item, QPointF(30, 0));
    QCOMPARE(item->last(), 0);
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    scene.render(&painter);
    painter.end();

    scene.setSceneRect(QRectF(0, 0, 810, 225));
    QCOMPARE(item->last(), 9144);

    // An empty strip fits any view.
    const QVector<qint16> none;
    scene.setWave(&none);
    item = scene.waveItems().value(0);
    QCOMPARE(item->scrollBar().height(), 0.0);
    QCOMPARE(item->last(), 0);
}

// Lead traces are made once and then only shown or hidden, even when the
// first call hides; a new strip replaces every item; the markers stay above
// the traces, which would otherwise take their presses.
void TstEcgWaveItem::sceneKeepsItemsApart()
{
    QMap<int, QVector<qint16>> beats;
    beats[1] = QVector<qint16>(800, 0);
    beats[2] = QVector<qint16>(880, 0);
    EcgWaveScene scene;
    scene.setSceneRect(QRectF(0, 0, 896, 652));
    scene.setWaveInfo(880, 100.0, 40.0);
    scene.setLeadVisible(&beats[1], false, Qt::red, 1);
    QCOMPARE(scene.waveItems().size(), 1);
    QVERIFY(scene.waveItems()[0]->isVisible());
    scene.setLeadVisible(&beats[1], false, Qt::red, 1);
    QVERIFY(!scene.waveItems()[0]->isVisible());
    EcgTemplatePos pos;
    pos.start = 0;
    pos.end = 880;
    scene.setEcgAverageInfo(pos);
    scene.setLeadVisible(&beats[2], true, Qt::blue, 2);
    QCOMPARE(scene.waveItems().size(), 2);
    QCOMPARE(scene.lineItems().size(), 1);
    // Both lead traces share the offset of the count, whatever their length.
    QCOMPARE(scene.waveItems()[0]->xOffset(), scene.waveItems()[1]->xOffset());
    QCOMPARE(scene.lineItems()[0]->xOffset(), scene.waveItems()[0]->xOffset());
    QCOMPARE(scene.itemAt(QPointF(448, 300), QTransform())->type(), int(UxQgi::EcgLineItem::Type));

    scene.setWave(&beats[2]);
    QCOMPARE(scene.items().size(), 1);
    QCOMPARE(scene.waveItems()[0]->leadNumber(), -1);
}

// The hosts hand their view's rectangle to the scene, ignore lead numbers
// out of range and create a missing entry empty.
void TstEcgWaveItem::hostsFollowTheirView()
{
    QMap<int, QVector<qint16>> strips;
    for (int lead = 1; lead <= 12; ++lead)
        strips[lead] = QVector<qint16>(10000, 0);
    WaveformWidget record(&strips);
    QVERIFY(record.testAttribute(Qt::WA_DeleteOnClose));
    record.resize(810, 225);
    record.setWaveInfo(10000, 25.0, 10.0);
    record.show();
    QVERIFY(QTest::qWaitForWindowExposed(&record));
    record.setLead(13);
    QCOMPARE(record.scene()->items().size(), 0);
    record.setLead(-1);
    QCOMPARE(record.scene()->items().size(), 0);
    record.setLead(2);
    QCOMPARE(record.scene()->sceneRect(), QRectF(0, 0, 810, 225));
    QCOMPARE(record.scene()->waveItems().value(0)->last(), 9144);
    strips.remove(12);
    record.setLead(0);
    QVERIFY(strips.contains(0));
    QCOMPARE(record.scene()->waveItems().value(0)->last(), 0);

    QMap<int, QVector<qint16>> beats;
    beats[2] = QVector<qint16>(880, 0);
    AverageTemplateWidget plate(&beats);
    plate.resize(896, 652);
    plate.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plate));
    plate.setLeadVisible(3, true, Qt::red);
    QCOMPARE(plate.scene()->items().size(), 0);
    plate.setLeadVisible(1, true, Qt::red);
    QCOMPARE(plate.scene()->sceneRect(), QRectF(0, 0, 896, 652));
    QCOMPARE(plate.scene()->waveItems().size(), 1);
}

VELTRIN_TEST_MAIN(TstEcgWaveItem)

#include "tst_ecgwaveitem.moc"
