/*
 * Keeps one scene per record view. createPreviewItem builds the preview item and wires up its
 * start and zoom signals. itemShow lays the item out in the stored scene rectangle and adds it. A
 * double-click on a lead reaches ecgWaveZoom, which hides the preview item and adds a zoom item at
 * kZoomFactor times the scale; the zoom item's own double-click reaches ecgWavePreview, which
 * shows the preview item again and drops the zoom item. m_sceneRect is kept so an item can be laid
 * out whenever it is created, and clearItems deletes every item that exists.
 */
#include "stdecgpreviewscene.h"

#include "stdecgpreviewitem.h"
#include "stdecgzoomitem.h"
#include "uxdiag.h"

#include <QGraphicsSceneMouseEvent>

StdEcgPreviewScene::StdEcgPreviewScene(QObject *parent)
    : QGraphicsScene(parent)
{
}

StdEcgPreviewScene::~StdEcgPreviewScene()
{
    // A prepared item is not in the scene, so the base class would not
    // delete it; an item in the scene removes itself when deleted.
    delete m_zoomItem;
    delete m_previewItem;
}

void StdEcgPreviewScene::setSceneRect(const QRectF &rect)
{
    m_sceneRect = rect;
    QGraphicsScene::setSceneRect(rect);
    UX_DIAG() << "scene rect " << rect.x() << "," << rect.y() << "," << rect.width() << "," << rect.height();
    // Both items are laid out, including a hidden preview item, so it has the right size when it
    // is shown again.
    if (m_previewItem)
        m_previewItem->setItemRect(rect);
    if (m_zoomItem)
        m_zoomItem->setItemRect(rect);
}

void StdEcgPreviewScene::createPreviewItem(double pixelsPerMm, UxEcgFile *file)
{
    m_file = file;
    m_pixelsPerMm = pixelsPerMm;
    // An item already held in m_previewItem is not deleted here.
    m_previewItem = new StdEcgPreviewItem(file);
    connect(m_previewItem, &StdEcgPreviewItem::sigEcgWaveStartMs, this, &StdEcgPreviewScene::sigEcgWaveStartMs,
            Qt::UniqueConnection);
    connect(m_previewItem, &StdEcgPreviewItem::sigEcgWaveZoom, this, &StdEcgPreviewScene::ecgWaveZoom,
            Qt::UniqueConnection);
    // The scale is set before itemShow lays the item out, because the layout depends on it.
    m_previewItem->setPixelsPerMm(pixelsPerMm);
}

void StdEcgPreviewScene::itemShow()
{
    // m_shown is cleared only by clearItems, so a second call does nothing until the scene has
    // been cleared.
    if (m_shown)
        return;
    if (!m_previewItem) {
        UX_DIAG() << "no preview item to show";
        return;
    }
    // setSceneRect may have run before this item existed, so the stored rectangle is applied now.
    m_previewItem->setItemRect(m_sceneRect);
    addItem(m_previewItem);
    m_shown = true;
}

void StdEcgPreviewScene::clearItems()
{
    // items() lists the scene's items in descending stacking order. A
    // prepared preview item is not among them and goes as well.
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        removeItem(item);
        // Clearing the pointer turns the delete after the loop into a no-op, so the item is not
        // deleted twice.
        if (item == m_previewItem)
            m_previewItem = nullptr;
        else if (item == m_zoomItem)
            m_zoomItem = nullptr;
        delete item;
    }
    // Reached with a non-null pointer only when the item was prepared but never added to the
    // scene.
    delete m_previewItem;
    m_previewItem = nullptr;
    delete m_zoomItem;
    m_zoomItem = nullptr;
    m_shown = false;
}

void StdEcgPreviewScene::setSpeed(double speed, bool update)
{
    if (m_previewItem)
        m_previewItem->setSpeed(speed, update);
}

void StdEcgPreviewScene::setGain(double gain, bool autoGain, bool update)
{
    if (m_previewItem)
        m_previewItem->setGain(gain, autoGain, update);
}

void StdEcgPreviewScene::setLayout(int layout, bool update)
{
    if (m_previewItem)
        m_previewItem->setLayout(layout, update);
}

void StdEcgPreviewScene::setCompareMode(bool compare)
{
    if (m_previewItem)
        m_previewItem->setCompareMode(compare);
}

void StdEcgPreviewScene::setLeadList(const QStringList &labels)
{
    if (m_previewItem)
        m_previewItem->setLeadList(labels);
}

void StdEcgPreviewScene::setStartMs(int startMs)
{
    if (m_previewItem)
        m_previewItem->setStartMs(startMs);
}

int StdEcgPreviewScene::getStartMs() const
{
    return m_previewItem ? m_previewItem->getStartMs() : 0;
}

void StdEcgPreviewScene::getGain(float *limbGain, float *chestGain) const
{
    if (!m_previewItem)
        return;
    // Each out pointer is written only when it is non-null, so a caller can ask for just one gain.
    float limb = 0;
    float chest = 0;
    m_previewItem->getGain(limb, chest);
    if (limbGain)
        *limbGain = limb;
    if (chestGain)
        *chestGain = chest;
}

void StdEcgPreviewScene::ecgWaveZoom(int lead, QString &label, int startMs, double speed, double gain)
{
    UX_DIAG() << "zoom lead " << lead << " " << label << " start " << startMs << " ms speed " << speed << " gain "
              << gain;
    // A second enlargement replaces the first rather than stacking on it.
    dropZoomItem();
    // At the default scale: 5 × 3.543307 ≈ 17.72 pixels per mm.
    const double zoomScale = kZoomFactor * m_pixelsPerMm;
    m_zoomItem = new StdEcgZoomItem(m_file);
    m_zoomItem->setWaveZoomInfo(speed, gain, zoomScale, lead, label, startMs);
    // The zoom item reads the lead and scale in setWaveZoomInfo before it is laid out, because the
    // layout needs both.
    m_zoomItem->setItemRect(m_sceneRect);
    connect(m_zoomItem, &StdEcgZoomItem::sigEcgPreview, this, &StdEcgPreviewScene::ecgWavePreview);
    addItem(m_zoomItem);
    // The preview item is hidden rather than removed, so its start, gain and layout survive until
    // the user returns.
    if (m_previewItem)
        m_previewItem->setVisible(false);
    emit sigEcgWaveZoom(zoomScale, true);
}

void StdEcgPreviewScene::ecgWavePreview()
{
    // Without a preview item the zoom item stays, so the view is never left empty.
    if (!m_previewItem)
        return;
    m_previewItem->setVisible(true);
    dropZoomItem();
    emit sigEcgWaveZoom(m_pixelsPerMm, false);
}

// Takes the zoom item out of the scene and deletes it once control is back
// in the event loop: this runs inside the item's own double-click handler.
void StdEcgPreviewScene::dropZoomItem()
{
    if (!m_zoomItem)
        return;
    removeItem(m_zoomItem);
    // After this, a signal the item emits before its deferred deletion no longer reaches this
    // scene.
    m_zoomItem->disconnect(this);
    m_zoomItem->deleteLater();
    m_zoomItem = nullptr;
}

void StdEcgPreviewScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseMoveEvent(event);
}
