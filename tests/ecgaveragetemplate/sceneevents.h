#ifndef SCENEEVENTS_H
#define SCENEEVENTS_H

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

// Mouse events handed straight to one item, at item coordinates (the items
// of the template views sit at the scene origin).
inline void sendMouse(QGraphicsItem *item, QEvent::Type type, const QPointF &pos,
                      Qt::MouseButton button = Qt::LeftButton)
{
    QGraphicsSceneMouseEvent event(type);
    event.setPos(pos);
    event.setScenePos(pos);
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
    item->scene()->sendEvent(item, &event);
}

inline void press(QGraphicsItem *item, const QPointF &pos, Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(item, QEvent::GraphicsSceneMousePress, pos, button);
}

inline void moveTo(QGraphicsItem *item, const QPointF &pos)
{
    sendMouse(item, QEvent::GraphicsSceneMouseMove, pos);
}

inline void release(QGraphicsItem *item, const QPointF &pos)
{
    sendMouse(item, QEvent::GraphicsSceneMouseRelease, pos);
}

#endif // SCENEEVENTS_H
