#ifndef ECGPREVIEWEXPORT_MOUSEPROBE_H
#define ECGPREVIEWEXPORT_MOUSEPROBE_H

#include <QGraphicsSceneMouseEvent>

// Opens a graphics item's mouse handlers to a test: each call builds the
// scene event at an item position and hands it to the handler, as the scene
// does.
template <typename Item>
class MouseProbe : public Item
{
public:
    using Item::Item;

    // True when the item accepted the press.
    bool press(const QPointF &pos, Qt::MouseButton button = Qt::LeftButton)
    {
        QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMousePress);
        event.setPos(pos);
        event.setButton(button);
        event.setButtons(button);
        event.setAccepted(true);
        Item::mousePressEvent(&event);
        return event.isAccepted();
    }
    void move(const QPointF &pos)
    {
        QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseMove);
        event.setPos(pos);
        event.setButtons(Qt::LeftButton);
        Item::mouseMoveEvent(&event);
    }
    void release(const QPointF &pos)
    {
        QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseRelease);
        event.setPos(pos);
        event.setButton(Qt::LeftButton);
        Item::mouseReleaseEvent(&event);
    }
    void doubleClick(const QPointF &pos)
    {
        QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseDoubleClick);
        event.setPos(pos);
        event.setButton(Qt::LeftButton);
        Item::mouseDoubleClickEvent(&event);
    }
};

#endif // ECGPREVIEWEXPORT_MOUSEPROBE_H
