// The preview scene: its states from empty to enlarged and back, driven by
// real double-clicks through the scene, the rectangle kept for items made
// later, and the display settings handed on to the preview item.
#include <QtTest>
#include "veltrintest.h"

#include "stdecgpaint.h"
#include "stdecgpreviewitem.h"
#include "stdecgpreviewscene.h"
#include "stdecgzoomitem.h"
#include "tempappdir.h"
#include "testrecord.h"
#include "uxecgfile.h"

#include <QGraphicsSceneMouseEvent>
#include <QPointer>

#include <memory>

namespace {

const double kScreen = 3.543307;
const QRectF kRect(0, 0, 1000, 600);

// One double-click at a scene position, as a view delivers it: press,
// release, double-click, release.
void doubleClick(QGraphicsScene *scene, const QPointF &pos)
{
    const QEvent::Type types[] = {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease,
                                  QEvent::GraphicsSceneMouseDoubleClick, QEvent::GraphicsSceneMouseRelease};
    for (QEvent::Type type : types) {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(pos);
        event.setPos(pos);
        event.setButton(Qt::LeftButton);
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
        event.setButtonDownScenePos(Qt::LeftButton, pos);
        QCoreApplication::sendEvent(scene, &event);
    }
}

} // namespace

class TstStdEcgPreviewScene : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptySceneIgnoresSettings();
    void statesThroughDoubleClicks();
    void rectangleReachesItems();
    void settingsReachThePreview();
    void clearItemsFromEveryState_data();
    void clearItemsFromEveryState();

private:
    void prepare(StdEcgPreviewScene &scene);

    std::unique_ptr<TempAppDir> m_dir;
    std::unique_ptr<UxEcgFile> m_file;
};

void TstStdEcgPreviewScene::initTestCase()
{
    m_dir = std::make_unique<TempAppDir>();
    m_file = loadPaintRecord(*m_dir, PaintRecordOptions());
    QVERIFY(m_file);
}

// The wave view's calling order.
void TstStdEcgPreviewScene::prepare(StdEcgPreviewScene &scene)
{
    scene.createPreviewItem(kScreen, m_file.get());
    scene.setSpeed(25, false);
    scene.setGain(10, false, false);
    scene.setLayout(Layout3x4, false);
}

void TstStdEcgPreviewScene::emptySceneIgnoresSettings()
{
    StdEcgPreviewScene scene;
    scene.setSpeed(50, true);
    scene.setGain(20, true, true);
    scene.setLayout(Layout6x2, true);
    scene.setCompareMode(true);
    scene.setLeadList({QStringLiteral("I")});
    scene.setStartMs(3000);
    float limb = -1;
    float chest = -1;
    scene.getGain(&limb, &chest);
    QCOMPARE(limb, -1.0f);
    QCOMPARE(chest, -1.0f);
    QCOMPARE(scene.getStartMs(), 0);
    scene.itemShow();
    QVERIFY(scene.items().isEmpty());
    QVERIFY(!scene.isShown());
    scene.ecgWavePreview();
    QVERIFY(scene.items().isEmpty());
}

void TstStdEcgPreviewScene::statesThroughDoubleClicks()
{
    StdEcgPreviewScene scene;
    QSignalSpy zoomSpy(&scene, &StdEcgPreviewScene::sigEcgWaveZoom);
    QSignalSpy startSpy(&scene, &StdEcgPreviewScene::sigEcgWaveStartMs);

    // Prepared: the item exists but is not in the scene.
    scene.setSceneRect(kRect);
    prepare(scene);
    StdEcgPreviewItem *preview = scene.previewItem();
    QVERIFY(preview);
    QVERIFY(scene.items().isEmpty());

    // Shown, once however often it is asked.
    scene.itemShow();
    scene.itemShow();
    QCOMPARE(scene.items(), QList<QGraphicsItem *>({preview}));
    QCOMPARE(preview->boundingRect(), kRect);

    // The item's scrolling reaches the scene's owner.
    emit preview->sigEcgWaveStartMs(1250);
    QCOMPARE(startSpy.count(), 1);
    QCOMPARE(startSpy.at(0).at(0).toInt(), 1250);

    // Enlarged: a double-click on lead II of the preview.
    const StdEcgPaint *paint = preview->ecgPaint();
    QVERIFY(paint->slotRects().size() > 1);
    doubleClick(&scene, paint->slotRects().at(1).center());
    QPointer<StdEcgZoomItem> zoom = scene.zoomItem();
    QVERIFY(zoom);
    QVERIFY(!preview->isVisible());
    QVERIFY(scene.items().contains(zoom.data()));
    QCOMPARE(zoom->boundingRect(), kRect);
    QCOMPARE(zoomSpy.count(), 1);
    QCOMPARE(zoomSpy.at(0).at(0).toDouble(), 5 * kScreen);
    QVERIFY(qAbs(zoomSpy.at(0).at(0).toDouble() - 17.716535) < 1e-9);
    QCOMPARE(zoomSpy.at(0).at(1).toBool(), true);
    // The zoom item holds lead II of the record.
    QVERIFY(!zoom->samples().isEmpty());

    // Back to the preview: a double-click on the enlarged wave. The item
    // that handled the click is gone from the scene at once and deleted
    // once the event loop runs.
    doubleClick(&scene, zoom->waveRect().center());
    QVERIFY(!scene.zoomItem());
    QVERIFY(preview->isVisible());
    QCOMPARE(scene.items(), QList<QGraphicsItem *>({preview}));
    QCOMPARE(zoomSpy.count(), 2);
    QCOMPARE(zoomSpy.at(1).at(0).toDouble(), kScreen);
    QCOMPARE(zoomSpy.at(1).at(1).toBool(), false);
    QVERIFY(zoom);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!zoom);

    // A double-click outside every lead leaves the preview in place.
    doubleClick(&scene, QPointF(2, 2));
    QVERIFY(!scene.zoomItem());
    QCOMPARE(zoomSpy.count(), 2);
}

void TstStdEcgPreviewScene::rectangleReachesItems()
{
    StdEcgPreviewScene scene;
    prepare(scene);
    scene.itemShow();
    scene.setSceneRect(kRect);
    QCOMPARE(scene.sceneRect(), kRect);
    QCOMPARE(scene.previewItem()->boundingRect(), kRect);

    QString label = QStringLiteral("V1");
    scene.ecgWaveZoom(6, label, 0, 25, 10);
    const QRectF wider(0, 0, 1400, 700);
    scene.setSceneRect(wider);
    QCOMPARE(scene.zoomItem()->boundingRect(), wider);
    QCOMPARE(scene.previewItem()->boundingRect(), wider);

    // A second enlargement replaces the first one.
    scene.ecgWaveZoom(7, label, 0, 25, 10);
    int zoomItems = 0;
    for (QGraphicsItem *item : scene.items())
        zoomItems += dynamic_cast<StdEcgZoomItem *>(item) ? 1 : 0;
    QCOMPARE(zoomItems, 1);
}

void TstStdEcgPreviewScene::settingsReachThePreview()
{
    StdEcgPreviewScene scene;
    prepare(scene);
    scene.setSceneRect(kRect);
    scene.itemShow();
    const StdEcgPaint *paint = scene.previewItem()->ecgPaint();

    scene.setSpeed(50, true);
    QCOMPARE(paint->speed(), 50.0);
    scene.setLayout(Layout6x2, true);
    QCOMPARE(paint->layout(), Layout6x2);

    float limb = 0;
    float chest = 0;
    scene.setGain(20, false, true);
    scene.getGain(&limb, &chest);
    QCOMPARE(limb, 20.0f);
    QCOMPARE(chest, 20.0f);
    // Automatic gains come from the record, not from the argument.
    scene.setGain(1, true, true);
    scene.getGain(&limb, &chest);
    QVERIFY(paint->isAutoGain());
    QVERIFY(limb != 1.0f);

    scene.setStartMs(2000);
    QCOMPARE(scene.getStartMs(), 2000);

    const QStringList labels = {QStringLiteral("A"), QStringLiteral("B")};
    scene.setLeadList(labels);
    QCOMPARE(paint->leadNames(), labels);
}

void TstStdEcgPreviewScene::clearItemsFromEveryState_data()
{
    QTest::addColumn<int>("steps");
    QTest::newRow("prepared") << 1;
    QTest::newRow("shown") << 2;
    QTest::newRow("enlarged") << 3;
}

void TstStdEcgPreviewScene::clearItemsFromEveryState()
{
    QFETCH(int, steps);
    StdEcgPreviewScene scene;
    scene.setSceneRect(kRect);
    prepare(scene);
    QPointer<StdEcgPreviewItem> preview = scene.previewItem();
    if (steps >= 2)
        scene.itemShow();
    if (steps >= 3) {
        QString label = QStringLiteral("II");
        scene.ecgWaveZoom(1, label, 0, 25, 10);
    }
    QPointer<StdEcgZoomItem> zoom = scene.zoomItem();

    scene.clearItems();
    QVERIFY(!preview);
    QVERIFY(!zoom);
    QVERIFY(!scene.previewItem());
    QVERIFY(!scene.zoomItem());
    QVERIFY(scene.items().isEmpty());
    QCOMPARE(scene.getStartMs(), 0);

    // The comparison view rebuilds: a new item shows again.
    prepare(scene);
    scene.itemShow();
    QCOMPARE(scene.items().size(), 1);
    QCOMPARE(scene.previewItem()->boundingRect(), kRect);
}

VELTRIN_TEST_MAIN(TstStdEcgPreviewScene)
#include "tst_stdecgpreviewscene.moc"
