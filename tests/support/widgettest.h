#ifndef WIDGETTEST_H
#define WIDGETTEST_H

#include <QApplication>
#include <QCoreApplication>
#include <QList>
#include <QMouseEvent>
#include <QRect>
#include <QWidget>

// Helpers for window tests.

// The named child of a window; the test program stops when it is missing, so
// a renamed part fails loudly instead of dereferencing null.
template <typename T>
T *part(QWidget *window, const char *name)
{
    T *child = window->findChild<T *>(QLatin1String(name));
    if (!child)
        qFatal("no child %s", name);
    return child;
}

// The visible top-level windows of a class, in the application's order.
template <typename T>
QList<T *> visibleWindows()
{
    QList<T *> windows;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<T *>(top); window && window->isVisible())
            windows << window;
    }
    return windows;
}

// The top-level windows of a class, shown or not, in the application's order.
template <typename T>
QList<T *> topLevelWindows()
{
    QList<T *> windows;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<T *>(top))
            windows << window;
    }
    return windows;
}

// Runs the deferred deletes (deleteLater) and the events they post.
// Delivers the language-change events that installing or removing a
// translator posts to the windows (each window hands its own on to its
// children at once).
inline void deliverLanguageChange()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Sends a mouse event at a point of the widget; the screen position is the
// widget's mapping of that point, shifted by globalShift (a pointer that moved
// on the screen while the event stays at the same local point).
inline void sendMouse(QWidget *w, QEvent::Type type, const QPoint &local, Qt::MouseButton button,
                      Qt::MouseButtons buttons, const QPoint &globalShift = QPoint())
{
    QMouseEvent event(type, local, w->mapToGlobal(local) + globalShift, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

// The geometry a window had when its native window was made (invalid until
// then). A window moved or resized between that moment and its mapping
// leaves the window manager a configuration to report, which Qt may read
// once the manager has taken the window into a frame it has not placed yet.
class CreationGeometry : public QObject
{
public:
    // Not the window's child: it may live on the stack beside the window.
    explicit CreationGeometry(QWidget *window)
    {
        window->installEventFilter(this);
    }
    QRect geometry() const { return m_geometry; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WinIdChange && !m_geometry.isValid())
            m_geometry = static_cast<QWidget *>(watched)->geometry();
        return false;
    }

private:
    QRect m_geometry;
};

#endif // WIDGETTEST_H
