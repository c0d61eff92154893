// A probe loaded into the running workstation (LD_PRELOAD) that tells a test
// which native window holds a widget and where the widget lies inside it,
// apart from the program's own code:
//
//   VELTRIN_WIDGET_PROBE=/tmp/x/probe.socket LD_PRELOAD=libveltrin_widgetprobe.so Veltrin
//
// Once the program's QApplication exists, a local server at that path
// answers one line per request line:
//
//   widget NAME    the first visible widget of that object name:
//                  "<window id> <x> <y> <width> <height>", x and y in its
//                  top-level window (the layout's own, never the program's
//                  idea of where the window is); "none" without one
//   popup NAME     the list window of the visible combo box NAME while it
//                  is shown: "<window id>"; "none" otherwise
//   windows CLASS  the visible top-level windows of that class (or derived
//                  from it): their window ids, space-separated; "" for none
//
// Where the windows stand on the screen is the X server's to say: the test
// asks it (xwininfo), so it sees what the user sees.

#include <QApplication>
#include <QComboBox>
#include <QLocalServer>
#include <QLocalSocket>
#include <QAbstractItemView>
#include <QStringList>
#include <QWidget>

namespace {

QWidget *visibleWidget(const QString &name)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        if (top->objectName() == name)
            return top;
        for (QWidget *child : top->findChildren<QWidget *>(name)) {
            if (child->isVisible())
                return child;
        }
    }
    return nullptr;
}

QString windowId(QWidget *window)
{
    return QString::number(window->internalWinId());
}

QString answer(const QString &request)
{
    const QString verb = request.section(QLatin1Char(' '), 0, 0);
    const QString name = request.section(QLatin1Char(' '), 1);
    if (verb == QLatin1String("widget")) {
        QWidget *widget = visibleWidget(name);
        if (!widget || !widget->window()->internalWinId())
            return QStringLiteral("none");
        const QPoint at = widget->isWindow() ? QPoint(0, 0) : widget->mapTo(widget->window(), QPoint(0, 0));
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(windowId(widget->window()))
            .arg(at.x())
            .arg(at.y())
            .arg(widget->width())
            .arg(widget->height());
    }
    if (verb == QLatin1String("popup")) {
        auto *combo = qobject_cast<QComboBox *>(visibleWidget(name));
        QWidget *list = combo ? combo->view()->window() : nullptr;
        if (!list || list == combo->window() || !list->isVisible() || !list->internalWinId())
            return QStringLiteral("none");
        return windowId(list);
    }
    if (verb == QLatin1String("windows")) {
        QStringList ids;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top->inherits(name.toLatin1().constData()) && top->internalWinId())
                ids << windowId(top);
        }
        return ids.join(QLatin1Char(' '));
    }
    return QStringLiteral("unknown");
}

void startServer()
{
    const QString path = QString::fromLocal8Bit(qgetenv("VELTRIN_WIDGET_PROBE"));
    if (path.isEmpty())
        return;
    auto *server = new QLocalServer(qApp);
    QLocalServer::removeServer(path);
    if (!server->listen(path)) {
        qWarning("widget probe: cannot listen at %s", qPrintable(path));
        return;
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server] {
        while (QLocalSocket *socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
                while (socket->canReadLine()) {
                    const QString request = QString::fromUtf8(socket->readLine()).trimmed();
                    socket->write(answer(request).toUtf8() + '\n');
                }
            });
        }
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startServer)
