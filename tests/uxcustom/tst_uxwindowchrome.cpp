// The shared frameless-window chrome: which presses drag, what ends a drag,
// the maximised-window restore, and the pictures it renews on show and resize.
#include <QtTest>
#include "veltrintest.h"
#include <QtWidgets>

#include "uxplot.h"
#include "uxwindowchrome.h"
#include "widgettest.h"

namespace {

// A frameless window with a 30-pixel bar on top and a push button in the body.
struct Window
{
    // The window is held by value and owns the bar, the button and the chrome through their
    // parents, so all of them are destroyed with the struct.
    QWidget window;
    QWidget *bar;
    QPushButton *button;
    UxWindowChrome *chrome;

    Window()
    {
        window.setWindowFlags(Qt::FramelessWindowHint);
        auto *layout = new QVBoxLayout(&window);
        // Zero margins put the bar at rows 0–29 of the window; the drag rows rely on this, (299,
        // 29) being its last row and (150, 30) the first row below it.
        layout->setContentsMargins(0, 0, 0, 0);
        bar = new QWidget;
        bar->setFixedHeight(30);
        layout->addWidget(bar);
        button = new QPushButton(QStringLiteral("ok"));
        layout->addWidget(button);
        layout->addStretch();
        window.resize(300, 200);
        chrome = new UxWindowChrome(&window);
    }
};

} // namespace

class TstUxWindowChrome : public QObject
{
    Q_OBJECT

private slots:
    void dragStarts_data();
    void dragStarts();
    void handleGoneStopsDrags();
    void maximisedWindowRestores_data();
    void maximisedWindowRestores();
    void picturesRenewedOnShowAndResize();
};

void TstUxWindowChrome::dragStarts_data()
{
    QTest::addColumn<bool>("handle");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("moves");

    QTest::newRow("whole window, body") << false << QPoint(150, 150) << int(Qt::LeftButton) << true;
    QTest::newRow("whole window, right button") << false << QPoint(150, 150) << int(Qt::RightButton) << false;
    QTest::newRow("bar, on it") << true << QPoint(150, 10) << int(Qt::LeftButton) << true;
    QTest::newRow("bar, its last row") << true << QPoint(299, 29) << int(Qt::LeftButton) << true;
    QTest::newRow("bar, just below it") << true << QPoint(150, 30) << int(Qt::LeftButton) << false;
}

void TstUxWindowChrome::dragStarts()
{
    QFETCH(bool, handle);
    QFETCH(QPoint, press);
    QFETCH(int, button);
    QFETCH(bool, moves);
    const Qt::MouseButton mouse = Qt::MouseButton(button);

    Window w;
    if (handle)
        w.chrome->setDragHandle(w.bar);
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.window.move(40, 30);
    // The start is read back after the move, so the later checks are relative to wherever the
    // window actually stands.
    const QPoint start = w.window.pos();

    sendMouse(&w.window, QEvent::MouseButtonPress, press, mouse, mouse);
    QCOMPARE(w.chrome->isDragging(), moves);
    sendMouse(&w.window, QEvent::MouseMove, press, Qt::NoButton, mouse, QPoint(25, 15));
    // While dragging, the window moves by exactly the mouse offset of 25, 15; otherwise it stays
    // where it was.
    QCOMPARE(w.window.pos(), moves ? start + QPoint(25, 15) : start);

    const QPoint afterDrag = w.window.pos();
    sendMouse(&w.window, QEvent::MouseButtonRelease, press, mouse, Qt::NoButton);
    QVERIFY(!w.chrome->isDragging());
    sendMouse(&w.window, QEvent::MouseMove, press, Qt::NoButton, Qt::NoButton, QPoint(70, 70));
    // After the release, even a large move of 70, 70 leaves the window where the drag left it.
    QCOMPARE(w.window.pos(), afterDrag);

    // A press the button takes never reaches the window: no drag.
    QTest::mousePress(w.button, Qt::LeftButton);
    QVERIFY(!w.chrome->isDragging());
    QTest::mouseRelease(w.button, Qt::LeftButton);
}

void TstUxWindowChrome::handleGoneStopsDrags()
{
    Window w;
    w.chrome->setDragHandle(w.bar);
    delete w.bar;
    // The bar's old place is not the whole window now: nothing drags.
    QVERIFY(!w.chrome->onDragHandle(QPoint(10, 10)));
    QVERIFY(!w.chrome->onDragHandle(QPoint(150, 150)));
}

void TstUxWindowChrome::maximisedWindowRestores_data()
{
    QTest::addColumn<bool>("receiver");
    QTest::newRow("window restores through its own slot") << true;
    QTest::newRow("no receiver: the chrome restores") << false;
}

void TstUxWindowChrome::maximisedWindowRestores()
{
    QFETCH(bool, receiver);
    Window w;
    w.chrome->setDragHandle(w.bar);
    int requests = 0;
    if (receiver) {
        // The window is the connection's context, so the lambda is disconnected once the window is
        // destroyed; the counter shows how many restore requests arrived.
        QObject::connect(w.chrome, &UxWindowChrome::restoreRequested, &w.window, [&] {
            ++requests;
            w.window.showNormal();
        });
    }
    w.window.showMaximized();
    // Maximising goes through the window system and may finish later, so the state is polled
    // instead of checked once.
    QTRY_VERIFY(w.window.isMaximized());

    // Hovering restores nothing; a drag with the button held does, and ends there.
    sendMouse(&w.window, QEvent::MouseMove, QPoint(150, 10), Qt::NoButton, Qt::NoButton, QPoint(5, 5));
    QVERIFY(w.window.isMaximized());
    sendMouse(&w.window, QEvent::MouseButtonPress, QPoint(150, 10), Qt::LeftButton, Qt::LeftButton);
    sendMouse(&w.window, QEvent::MouseMove, QPoint(150, 10), Qt::NoButton, Qt::LeftButton, QPoint(5, 5));
    QTRY_VERIFY(!w.window.isMaximized());
    // With a receiver the chrome asks once and the receiver restores; with nothing connected the
    // count stays 0 and the chrome restores the window itself.
    QCOMPARE(requests, receiver ? 1 : 0);
    QVERIFY(!w.chrome->isDragging());
}

void TstUxWindowChrome::picturesRenewedOnShowAndResize()
{
    Window w;
    QWidget *body = w.button;
    w.chrome->setBackground(body, UxPlot::TopBottomEdges, 2, Qt::white, Qt::black, Qt::white);
    w.chrome->setShadow(QPointF(0, 0), QColor(QStringLiteral("#841f375d")), 5);
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    // A QPointer turns null when its effect is deleted, and setting a new graphics effect deletes
    // the old one, so a null pointer later shows that the shadow was replaced.
    QPointer<QGraphicsEffect> first = w.window.graphicsEffect();
    QVERIFY(qobject_cast<QGraphicsDropShadowEffect *>(first.data()));
    // A background texture the size of the body shows that the picture was drawn for the body's
    // current size.
    QCOMPARE(body->palette().brush(QPalette::Window).texture().size(), body->size());

    // A new size: a new background of that size and a new shadow.
    w.window.resize(420, 260);
    // The events are processed so that the chrome handles the resize before the checks.
    QCoreApplication::processEvents();
    QCOMPARE(body->palette().brush(QPalette::Window).texture().size(), body->size());
    QVERIFY(first.isNull());
    QVERIFY(qobject_cast<QGraphicsDropShadowEffect *>(w.window.graphicsEffect()));

    // Once the target is gone the chrome forgets it; the shadow goes on.
    delete w.button;
    // The current effect is taken again, so the next check sees whether this second resize also
    // replaced the shadow.
    first = w.window.graphicsEffect();
    w.window.resize(300, 200);
    QCoreApplication::processEvents();
    QVERIFY(first.isNull());
    // A window effect is still there after the target was deleted, so the chrome keeps renewing
    // the shadow without it.
    QVERIFY(w.window.graphicsEffect());
}

VELTRIN_TEST_MAIN(TstUxWindowChrome)
#include "tst_uxwindowchrome.moc"
