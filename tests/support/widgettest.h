#ifndef WIDGETTEST_H
#define WIDGETTEST_H

#include <QCoreApplication>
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

// Runs the deferred deletes (deleteLater) and the events they post.
inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

#endif // WIDGETTEST_H
