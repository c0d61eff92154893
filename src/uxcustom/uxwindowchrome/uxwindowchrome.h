#ifndef UXWINDOWCHROME_H
#define UXWINDOWCHROME_H

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QRect>

class QMouseEvent;
class QWidget;

// The chrome of a frameless window, in one place: dragging the window by the
// mouse, the drop shadow and the painted backgrounds that stand in for the
// system frame. Every frameless window (the window frame, the message box and
// each later one) gets one and configures what it shows:
//
//     auto *chrome = new UxWindowChrome(this);          // owned by the window
//     chrome->setDragHandle(titleBar);                  // or the whole window
//     chrome->setShadow(QPointF(0, 0), QColor("#841f375d"), 5);
//
// The chrome watches the window through an event filter; the window keeps its
// own event handlers for everything else. A left-button press on the drag
// handle (the whole window when none is set) starts a drag, each move places
// the window at the pointer's screen position (rounded) minus the offset taken
// at the press, and the release ends the drag and is accepted. Presses that a
// child accepts (buttons, edits) never reach the window and start no drag.
class UxWindowChrome : public QObject
{
    Q_OBJECT

public:
    explicit UxWindowChrome(QWidget *window);
    ~UxWindowChrome() override;

    QWidget *window() const { return m_window; }

    // Only presses inside this child's rectangle (border included) start a
    // drag; null (the default) makes the whole window the handle. Once the
    // handle is destroyed, nothing starts a drag any more.
    void setDragHandle(QWidget *handle);
    // Whether a point in window coordinates lies on the drag handle.
    bool onDragHandle(const QPoint &pos) const;
    bool isDragging() const { return m_dragging; }

    // A new drop-shadow effect on every show and resize of the window (the
    // window owns the effect; a new one replaces the last).
    void setShadow(const QPointF &offset, const QColor &color, qreal blurRadius);

    // Before the window paints itself, its rectangle inset by inset pixels on
    // every side is filled with the colour; the rest stays as the window's
    // own background leaves it (transparent for a translucent window).
    void setFace(const QColor &color, int inset);

    // On every show and resize of the window, the target (the window or one
    // of its children) gets the UxPlot background of that style at its
    // current size. Once the target is destroyed this stops.
    void setBackground(QWidget *target, int style, int stripWidth, const QColor &fillColor,
                       const QColor &edgeColor, const QColor &innerColor);

signals:
    // A drag was started on the handle of a maximised window: the window
    // should return to its normal size (the drag ends there). Without a
    // receiver the chrome calls showNormal() itself.
    void restoreRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void mousePress(QMouseEvent *event);
    void mouseMove(QMouseEvent *event);
    void renew();
    void paintFace();

    QWidget *m_window;
    QPointer<QWidget> m_handle;
    bool m_hasHandle;
    bool m_dragging;
    QPoint m_dragOffset;                 // pointer on the screen minus window position at the press

    bool m_shadow;
    QPointF m_shadowOffset;
    QColor m_shadowColor;
    qreal m_shadowBlur;

    QColor m_faceColor;                  // invalid: no face
    int m_faceInset;

    QPointer<QWidget> m_background;
    int m_backgroundStyle;
    int m_stripWidth;
    QColor m_fillColor;
    QColor m_edgeColor;
    QColor m_innerColor;
};

#endif // UXWINDOWCHROME_H
