/*
 * Builds and updates the trace and marker items of a template view's scene. The scene rectangle,
 * count, speed and gain are kept in members and pushed to every existing item, so items made later
 * start with the same values. waveItems and lineItems find the items by their type() each time
 * they are called; no list of items is kept.
 */
#include "ecgwavescene.h"

#include "ecglineitem.h"
#include "ecgwaveitem.h"
#include "uxdiag.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>

namespace {

// Line color of each marker item that setEcgAverageInfo creates.
const char *const kMarkerColor = "#4A7AC4";

} // namespace

EcgWaveScene::EcgWaveScene(QObject *parent)
    : QGraphicsScene(parent)
{
}

void EcgWaveScene::setUpView(QGraphicsView *view, EcgWaveScene *scene, const QFont &font)
{
    view->setScene(scene);
    view->setOptimizationFlag(QGraphicsView::DontSavePainterState);
    view->setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setRenderHint(QPainter::Antialiasing, true);
    view->setStyleSheet(QStringLiteral("background: transparent;padding:0px;border:0px"));
    view->setMouseTracking(true);
    view->viewport()->setMouseTracking(true);
    scene->setFont(font);
}

EcgWaveScene::~EcgWaveScene()
{
    clearItems();
    UX_DIAG() << "~EcgWaveScene";
}

QList<UxQgi::EcgWaveItem *> EcgWaveScene::waveItems() const
{
    QList<UxQgi::EcgWaveItem *> list;
    // Ascending order lists the items from the bottom of the stack to the top; only items whose
    // type() equals the class's Type are taken.
    for (QGraphicsItem *item : items(Qt::AscendingOrder)) {
        if (item->type() == UxQgi::EcgWaveItem::Type)
            list << static_cast<UxQgi::EcgWaveItem *>(item);
    }
    return list;
}

QList<UxQgi::EcgLineItem *> EcgWaveScene::lineItems() const
{
    QList<UxQgi::EcgLineItem *> list;
    for (QGraphicsItem *item : items(Qt::AscendingOrder)) {
        if (item->type() == UxQgi::EcgLineItem::Type)
            list << static_cast<UxQgi::EcgLineItem *>(item);
    }
    return list;
}

// This hides the base's non-virtual setter, so only calls made through an EcgWaveScene pointer
// reach the items.
void EcgWaveScene::setSceneRect(const QRectF &rect)
{
    // Stored for items created afterwards by setWave, setLeadVisible and setEcgAverageInfo.
    m_rect = rect;
    QGraphicsScene::setSceneRect(rect);
    for (UxQgi::EcgWaveItem *item : waveItems())
        item->setItemRect(rect);
    for (UxQgi::EcgLineItem *item : lineItems())
        item->setItemRect(rect);
    UX_DIAG() << "setSceneRect " << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}

void EcgWaveScene::setWaveInfo(int count, double speed, double gain)
{
    // Until this is called, new items get count 0, speed 25 and gain 10.
    m_count = count;
    m_speed = speed;
    m_gain = gain;
    for (UxQgi::EcgWaveItem *item : waveItems())
        item->setItemInfo(count, speed, gain);
    for (UxQgi::EcgLineItem *item : lineItems())
        item->setItemInfo(count, speed, gain);
}

void EcgWaveScene::updateTempPos(int pOn, int pOff, int qrsOn, int qrsOff, int tOn, int tOff)
{
    // Only marker items take positions; traces are left as they are.
    for (UxQgi::EcgLineItem *item : lineItems())
        item->updateTempPos(pOn, pOff, qrsOn, qrsOff, tOn, tOff);
}

void EcgWaveScene::setEcgAverageInfo(const EcgTemplatePos &pos)
{
    // Each call adds another marker; earlier ones stay in the scene.
    auto *item = new UxQgi::EcgLineItem;
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    item->setFont(bold);
    item->setLineColor(QColor(kMarkerColor));
    item->setItemRect(m_rect);
    item->setEcgAverageInfo(pos);
    item->setItemInfo(m_count, m_speed, m_gain);
    // Re-emitted as the scene's own signals, so listeners connect once to the scene, whatever
    // markers exist.
    connect(item, &UxQgi::EcgLineItem::sigUpdateDiagnosticInfo, this, &EcgWaveScene::sigUpdateDiagnosticInfo);
    connect(item, &UxQgi::EcgLineItem::sigUpdateTempPos, this, &EcgWaveScene::sigUpdateTempPos);
    // Above every trace, also those of leads shown later: the traces span
    // the whole view and would otherwise take the presses meant for a marker.
    item->setZValue(1);
    addItem(item);
}

UxQgi::EcgWaveItem *EcgWaveScene::newWaveItem(const QVector<qint16> *samples, const QColor &color)
{
    auto *item = new UxQgi::EcgWaveItem(samples);
    item->setWaveColor(color);
    // Colors are read at creation: a later setTextColor or setWaveColor changes only the items
    // made after it.
    item->setTextColor(m_textColor);
    item->setFont(font());
    return item;
}

void EcgWaveScene::setWave(const QVector<qint16> *samples)
{
    // Removes the markers too, not only the earlier traces.
    clearItems();
    UxQgi::EcgWaveItem *item = newWaveItem(samples, m_waveColor);
    item->setItemRect(m_rect);
    item->setItemInfo(m_count, m_speed, m_gain);
    addItem(item);
}

void EcgWaveScene::setLeadVisible(const QVector<qint16> *samples, bool visible, const QColor &color, int lead)
{
    for (UxQgi::EcgWaveItem *item : waveItems()) {
        // A lead that already has a trace is only shown or hidden; its samples and color arguments
        // are then ignored.
        if (item->leadNumber() == lead) {
            item->setVisible(visible);
            return;
        }
    }
    UxQgi::EcgWaveItem *item = newWaveItem(samples, color);
    item->setLeadNumber(lead);
    item->setItemRect(m_rect);
    item->setItemInfo(m_count, m_speed, m_gain);
    addItem(item);
}

void EcgWaveScene::clearItems()
{
    // A copy of the list, because removing items while walking items() would change it.
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        // Deleting a child on its own as well would free it twice.
        if (item->parentItem())
            continue;   // deleted with its parent
        removeItem(item);
        delete item;
    }
}

void EcgWaveScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Other buttons are dropped here, so no item receives a right or middle press.
    if (event->button() == Qt::LeftButton)
        QGraphicsScene::mousePressEvent(event);
}

void EcgWaveScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseMoveEvent(event);
}
