/*
 * Implements the frameless-window helper by filtering the events of the window it was made for,
 * which is also its parent. Press, move and release drive the drag. Show and resize renew the
 * shadow effect and the background pictures through UxPlot. A paint event fills the face first,
 * since the filter sees each event before the window's own handler does. The setters only store
 * values, so their effect comes with the next show, resize or paint.
 */
#include "uxwindowchrome.h"

#include "uxplot.h"

#include <QEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

UxWindowChrome::UxWindowChrome(QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_hasHandle(false)
    , m_dragging(false)
    , m_shadow(false)
    , m_shadowBlur(0)
    , m_faceInset(0)
    , m_backgroundStyle(0)
    , m_stripWidth(0)
{
    Q_ASSERT(window);
    window->installEventFilter(this);
}

UxWindowChrome::~UxWindowChrome() = default;

void UxWindowChrome::setDragHandle(QWidget *handle)
{
    m_handle = handle;
    m_hasHandle = handle != nullptr;
}

bool UxWindowChrome::onDragHandle(const QPoint &pos) const
{
    // m_hasHandle tells a handle that was never set, which means the whole window, from one that
    // has been destroyed: the QPointer is then null and no drag can start.
    if (!m_hasHandle)
        return m_window->rect().contains(pos);
    if (!m_handle)
        return false;
    // mapTo finds the handle's top-left corner in window coordinates, so a handle nested in other
    // children is placed right too.
    const QRect handle(m_handle->mapTo(m_window, QPoint(0, 0)), m_handle->size());
    return handle.contains(pos);
}

void UxWindowChrome::setShadow(const QPointF &offset, const QColor &color, qreal blurRadius)
{
    m_shadow = true;
    m_shadowOffset = offset;
    m_shadowColor = color;
    m_shadowBlur = blurRadius;
}

void UxWindowChrome::setFace(const QColor &color, int inset)
{
    m_faceColor = color;
    m_faceInset = inset;
}

void UxWindowChrome::setBackground(QWidget *target, int style, int stripWidth, const QColor &fillColor,
                                   const QColor &edgeColor, const QColor &innerColor)
{
    m_background = target;
    m_backgroundStyle = style;
    m_stripWidth = stripWidth;
    m_fillColor = fillColor;
    m_edgeColor = edgeColor;
    m_innerColor = innerColor;
}

bool UxWindowChrome::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        mousePress(static_cast<QMouseEvent *>(event));
        break;
    case QEvent::MouseMove:
        mouseMove(static_cast<QMouseEvent *>(event));
        break;
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        event->accept();
        // Returning true keeps the release from the window's own handler. The other events return
        // false and still reach the window.
        return true;
    case QEvent::Show:
    case QEvent::Resize:
        // The background pictures are drawn at the current size, so they are
        // renewed with every size the window takes.
        renew();
        break;
    case QEvent::Paint:
        paintFace();
        break;
    default:
        break;
    }
    return false;
}

void UxWindowChrome::mousePress(QMouseEvent *event)
{
    // A pointer at screen (500,300) over a window at (400,250) gives the offset (100,50); a move
    // to (520,310) then places the window at (420,260).
    m_dragging = event->button() == Qt::LeftButton && onDragHandle(event->localPos().toPoint());
    if (m_dragging)
        m_dragOffset = event->screenPos().toPoint() - m_window->pos();
}

void UxWindowChrome::mouseMove(QMouseEvent *event)
{
    // Mouse tracking also brings moves with no button held; only a held
    // button may restore a maximised window.
    if (event->buttons() != Qt::NoButton && m_window->isMaximized()
        && onDragHandle(event->localPos().toPoint())) {
        m_dragging = false;
        // Emitting with no receiver would change nothing, so the chrome restores the window
        // itself.
        if (isSignalConnected(QMetaMethod::fromSignal(&UxWindowChrome::restoreRequested)))
            emit restoreRequested();
        else
            m_window->showNormal();
        return;
    }
    if (m_dragging)
        m_window->move(event->screenPos().toPoint() - m_dragOffset);
}

void UxWindowChrome::renew()
{
    // Skipped when no target was set or the target has been destroyed.
    if (m_background)
        UxPlot::setBackgroundStyle(m_background, m_backgroundStyle, m_stripWidth, m_fillColor, m_edgeColor,
                                   m_innerColor);
    if (m_shadow)
        UxPlot::setDropShadow(m_window, m_shadowOffset, m_shadowColor, m_shadowBlur);
}

void UxWindowChrome::paintFace()
{
    // The colour is invalid by default, so nothing is painted until setFace is called.
    if (!m_faceColor.isValid())
        return;
    const int inset = m_faceInset;
    QPainter painter(m_window);
    // A 300x200 window with inset 5 gets a 290x190 rectangle starting at (5,5).
    UxPlot::paintBackground(&painter, m_window->rect().adjusted(inset, inset, -inset, -inset),
                            UxPlot::PlainBackground, 0, m_faceColor, m_faceColor, m_faceColor);
}
