/*
 * Turns left presses into measuring rulers and tidies them up again. The scene keeps the colours,
 * font, scene rectangle and scale that each new EcgRulerItem is built with, and m_rulerFlag says
 * whether the next left press creates a ruler. A press creates a ruler before the base class
 * delivers the event, so the new item receives that same press. After each release, every ruler
 * whose span is under kMinExtent on both axes is deleted and the flag is cleared.
 */
#include "ecgrulerscene.h"

#include "ecgruleritem.h"
#include "uxdiag.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>

#include <cmath>

EcgRulerScene::EcgRulerScene(QObject *parent)
    : QGraphicsScene(parent)
{
}

EcgRulerScene::~EcgRulerScene()
{
    UX_DIAG() << QStringLiteral("~EcgRulerScene");
}

// QGraphicsScene::setSceneRect is not virtual, so a call made through a QGraphicsScene pointer
// sets the scene rectangle without updating m_sceneRect, which createRulerItem uses.
void EcgRulerScene::setSceneRect(const QRectF &rect)
{
    m_sceneRect = rect;
    QGraphicsScene::setSceneRect(rect);
    UX_DIAG() << QStringLiteral("setSceneRect ") << rect.x() << ',' << rect.y() << ',' << rect.width() << ','
              << rect.height();
}

void EcgRulerScene::updateRulerInfo(double speed, double gain, double pixelsPerMm)
{
    // The type check makes the static_cast valid; items of any other type are skipped.
    for (QGraphicsItem *item : items()) {
        if (item->type() == EcgRulerItem::Type)
            static_cast<EcgRulerItem *>(item)->updateRulerInfo(speed, gain, pixelsPerMm);
    }
    // Stored after the loop as well, so a ruler created later starts at the same scale as the
    // existing ones.
    m_speed = speed;
    m_gain = gain;
    m_pixelsPerMm = pixelsPerMm;
}

void EcgRulerScene::clearRuler()
{
    // The list is taken once, so removing items inside the loop does not change what is walked;
    // every item is deleted, whatever its type.
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        removeItem(item);
        delete item;
    }
    m_rulerFlag = false;
}

void EcgRulerScene::createRulerItem()
{
    auto *ruler = new EcgRulerItem;
    ruler->setRulerColor(m_rulerColor);
    ruler->setRateColor(m_rateColor);
    ruler->setTimeColor(m_timeColor);
    ruler->setAmplitudeColor(m_amplitudeColor);
    ruler->setTextFont(m_font);
    ruler->setItemRect(m_sceneRect);
    ruler->updateRulerInfo(m_speed, m_gain, m_pixelsPerMm);
    addItem(ruler);
}

void EcgRulerScene::deleteSelectedItems(int type)
{
    const QList<QGraphicsItem *> selected = selectedItems();
    for (QGraphicsItem *item : selected) {
        if (item->type() == type) {
            removeItem(item);
            delete item;
        }
    }
    // In descending stacking order the first entry is the topmost item, and that one becomes
    // selected.
    const QList<QGraphicsItem *> left = items(Qt::DescendingOrder);
    if (!left.isEmpty())
        left.first()->setSelected(true);
    m_rulerFlag = false;
}

void EcgRulerScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Other buttons return without calling the base class, so no item ever receives them.
    if (event->button() != Qt::LeftButton)
        return;
    if (!m_rulerFlag) {
        m_rulerFlag = true;
        // Created before the base call so that the new ruler, whose bounding rectangle covers the
        // scene rectangle, takes this press as the start of its span.
        createRulerItem();
    }
    QGraphicsScene::mousePressEvent(event);
}

// A press that spans nothing (a click, or a jitter of a few pixels) leaves no
// ruler behind: the next press starts one afresh.
void EcgRulerScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // The base class runs first so the ruler handles its own release before its extent is checked.
    QGraphicsScene::mouseReleaseEvent(event);
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        if (item->type() != EcgRulerItem::Type)
            continue;
        const QRectF r = static_cast<EcgRulerItem *>(item)->rulerRect();
        // fabs, because the rectangle may still have negative extents. A ruler is dropped only
        // when both extents are short: 5 x 30 pixels is kept, 5 x 8 is deleted.
        if (std::fabs(r.width()) < EcgRulerItem::kMinExtent && std::fabs(r.height()) < EcgRulerItem::kMinExtent) {
            removeItem(item);
            delete item;
            m_rulerFlag = false;
        }
    }
}

void EcgRulerScene::keyPressEvent(QKeyEvent *event)
{
    // Delete is consumed here and never reaches the focused item.
    if (event->key() == Qt::Key_Delete) {
        deleteSelectedItems(EcgRulerItem::Type);
        return;
    }
    QGraphicsScene::keyPressEvent(event);
}
