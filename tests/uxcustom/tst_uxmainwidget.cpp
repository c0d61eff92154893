// The frameless window frame: types, title-bar drag, maximise and restore, body
// content, status fields and the close signal.
#include <QtTest>
#include "veltrintest.h"
#include <QtWidgets>

#include "uxmainwidget.h"
#include "uxqtcommon.h"
#include "widgettest.h"
#include "drawnlook.h"

// Each test row works on m_frame, a QPointer so tests can see when the frame deletes itself.
class TstUxMainWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowTypes_data();
    void windowTypes();
    void styling_data();
    void styling();
    void titleFont();
    void dragOnlyFromTitleBar_data();
    void dragOnlyFromTitleBar();
    void maximiseRestorePairs();
    void pressOnMaximisedTitleBarRestores();
    void doubleClick_data();
    void doubleClick();
    void centralWidgetReplaced();
    void statusFields();
    void closeButton_data();
    void closeButton();
    void centredOnEveryShow();
    void madeWhereItIsShown_data();
    void madeWhereItIsShown();
    void bodyTakesTheGrowth();
    void clearedFrameStaysUsable();

private:
    QPointer<UxMainWidget> m_frame;
};

void TstUxMainWidget::init()
{
    // A fresh frame for every data row, sized at its 400 by 300 minimum and not yet shown.
    m_frame = new UxMainWidget;
    m_frame->setTitle(QStringLiteral("Meridel Veltrin"));
    m_frame->setMinimumSize(400, 300);
    m_frame->resize(400, 300);
}

void TstUxMainWidget::cleanup()
{
    // Deleting through the QPointer does nothing when the frame has already deleted itself, as
    // after an auto-close.
    delete m_frame;
    flushDeletes();
}

void TstUxMainWidget::windowTypes_data()
{
    // type is passed as a plain int so values outside the enum can be tried; dialog tells whether
    // the frame should look like a dialog.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("dialog");

    QTest::newRow("dialog 1") << int(UxMainWidget::ModalDialogFrame) << true;
    QTest::newRow("dialog 2") << int(UxMainWidget::DialogFrame) << true;
    QTest::newRow("main 3") << int(UxMainWidget::MainFrame) << false;
    // Values 0 and 9 are no known type and are expected to look like a main frame, while
    // windowType() still returns them unchanged.
    QTest::newRow("other 0") << 0 << false;
    QTest::newRow("other 9") << 9 << false;
}

void TstUxMainWidget::windowTypes()
{
    QFETCH(int, type);
    QFETCH(bool, dialog);

    m_frame->setWindowType(type);
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    QCOMPARE(m_frame->windowType(), type);
    // Dialog frames hide the status bar and the minimise and maximise buttons; the restore button
    // stays hidden until the frame is maximised, and close is shown for every type.
    QCOMPARE(m_frame->findChild<QStatusBar *>()->isVisible(), !dialog);
    QCOMPARE(part<QToolButton>(m_frame, "ptbtn_min")->isVisible(), !dialog);
    QCOMPARE(part<QToolButton>(m_frame, "ptbtn_max")->isVisible(), !dialog);
    QVERIFY(!part<QToolButton>(m_frame, "ptbtn_normal")->isVisible());
    QVERIFY(part<QToolButton>(m_frame, "ptbtn_close")->isVisible());
    // Dialog titles are centred; other titles sit at the left.
    const Qt::Alignment expected = dialog ? Qt::AlignHCenter | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter;
    QCOMPARE(part<QLabel>(m_frame, "plabel_text")->alignment(), expected);
    QCOMPARE(part<QLabel>(m_frame, "plabel_text")->text(), QStringLiteral("Meridel Veltrin"));
    // Whatever the type, the frame is frameless, shown modal and deleted when closed.
    QVERIFY(m_frame->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(m_frame->testAttribute(Qt::WA_ShowModal));
    QVERIFY(m_frame->testAttribute(Qt::WA_DeleteOnClose));
}

void TstUxMainWidget::styling_data()
{
    // Each row names one child of the title bar by object name and gives its expected look.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("face");           // at rest
    QTest::addColumn<QColor>("words");          // colour of its text; invalid: none drawn
    QTest::addColumn<QList<QColor>>("hover");   // face on hover and pressed; empty: not a button
    QTest::addColumn<QStringList>("pictures");  // at rest, on hover, pressed
    QTest::addColumn<QString>("toolTip");

    const QColor clear(Qt::transparent);
    const QColor white(QStringLiteral("#ffffff"));
    const QColor grey(QStringLiteral("#474747"));
    const QList<QColor> greys = {QColor(QStringLiteral("#dadada")), QColor(QStringLiteral("#c7c7c7"))};
    const QList<QColor> reds = {QColor(QStringLiteral("#d56666")), QColor(QStringLiteral("#bc5b5b"))};
    // Builds the resource path of one of the frame's button pictures.
    auto picture = [](const char *name) {
        return QStringLiteral(":/uxcustom/images/uxmainwidget/%1.png").arg(QLatin1String(name));
    };
    // Most buttons show the same picture at rest, on hover and when pressed.
    auto three = [](const QString &picture) { return QStringList({picture, picture, picture}); };

    QTest::newRow("title bar") << "widget_top" << white << QColor() << QList<QColor>() << QStringList() << QString();
    QTest::newRow("icon label") << "plabel_icon" << clear << QColor() << QList<QColor>() << QStringList() << QString();
    QTest::newRow("title label") << "plabel_text" << clear << grey << QList<QColor>() << QStringList() << QString();
    QTest::newRow("minimise") << "ptbtn_min" << clear << QColor() << greys << three(picture("minimize")) << "最小化";
    QTest::newRow("maximise") << "ptbtn_max" << clear << QColor() << greys << three(picture("maximize")) << "最大化";
    QTest::newRow("restore") << "ptbtn_normal" << clear << QColor() << greys << three(picture("normal")) << "向下还原";
    // The close button alone switches to a second picture on hover and press, over red faces
    // instead of grey.
    QTest::newRow("close") << "ptbtn_close" << clear << QColor() << reds
                           << QStringList({picture("close"), picture("close_press"), picture("close_press")}) << "关闭";
}

void TstUxMainWidget::styling()
{
    QFETCH(QString, name);
    QFETCH(QColor, face);
    QFETCH(QColor, words);
    QFETCH(QList<QColor>, hover);
    QFETCH(QStringList, pictures);
    QFETCH(QString, toolTip);

    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    // The frame is shown and resized before drawing so its children are laid out at a real size.
    m_frame->resize(500, 350);
    // The object name is converted to Latin-1 for the lookup by name.
    QWidget *child = part<QWidget>(m_frame, name.toLatin1().constData());
    QCOMPARE(child->toolTip(), toolTip);
    const QImage rest = drawnAs(child);
    // The face is the colour most pixels take at rest; words, where given, is the colour drawn
    // over that face.
    QCOMPARE(mostCommonColour(rest), face);
    if (words.isValid())
        QCOMPARE(drawnOver(rest, face), words);
    if (!pictures.isEmpty()) {
        // Square corners and the face's colour right to the edge.
        QVERIFY(showsPicture(rest, pictures[0], face));
        QVERIFY(showsPicture(drawnAs(child, DrawnState::Hover), pictures[1], hover[0]));
        QVERIFY(showsPicture(drawnAs(child, DrawnState::Pressed), pictures[2], hover[1]));
        // Buttons with pictures are at least 40 pixels wide.
        QVERIFY(child->width() >= 40);
    }

    QStatusBar *status = m_frame->findChild<QStatusBar *>();
    // A message gives the status bar text to draw: white ground with #474747 text.
    status->showMessage(QStringLiteral("Ready"));
    const QImage bar = drawnAs(status);
    QCOMPARE(mostCommonColour(bar), QColor(QStringLiteral("#ffffff")));
    QCOMPARE(drawnOver(bar, QColor(QStringLiteral("#ffffff"))), QColor(QStringLiteral("#474747")));
}

void TstUxMainWidget::titleFont()
{
    QWidget *bar = part<QWidget>(m_frame, "widget_top");
    // The title bar and the status bar are each at least 28 pixels high.
    QCOMPARE(bar->minimumHeight(), 28);
    QCOMPARE(m_frame->findChild<QStatusBar *>()->minimumHeight(), 28);

    QFont base = m_frame->font();
    QFont title = part<QLabel>(m_frame, "plabel_text")->font();
    QCOMPARE(title.weight(), int(QFont::Bold));
    // The title is bold and one point larger than the frame's own font.
    QCOMPARE(title.pointSize(), base.pointSize() + 1);

    // Tab order: minimise, maximise, restore, close.
    QCOMPARE(part<QWidget>(m_frame, "ptbtn_min")->nextInFocusChain(), part<QWidget>(m_frame, "ptbtn_max"));
    QCOMPARE(part<QWidget>(m_frame, "ptbtn_max")->nextInFocusChain(), part<QWidget>(m_frame, "ptbtn_normal"));
    QCOMPARE(part<QWidget>(m_frame, "ptbtn_normal")->nextInFocusChain(), part<QWidget>(m_frame, "ptbtn_close"));
}

void TstUxMainWidget::dragOnlyFromTitleBar_data()
{
    QTest::addColumn<int>("type");
    // press is in frame coordinates: y 10 lies on the title bar and y 150 in the body.
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("moves");

    QTest::newRow("title bar") << int(UxMainWidget::MainFrame) << QPoint(60, 10) << int(Qt::LeftButton) << true;
    // The very corner of the title bar still starts a drag.
    QTest::newRow("title bar corner") << int(UxMainWidget::MainFrame) << QPoint(0, 0) << int(Qt::LeftButton) << true;
    QTest::newRow("dialog title bar") << int(UxMainWidget::ModalDialogFrame) << QPoint(60, 10) << int(Qt::LeftButton) << true;
    QTest::newRow("body") << int(UxMainWidget::MainFrame) << QPoint(60, 150) << int(Qt::LeftButton) << false;
    QTest::newRow("right button on title bar") << int(UxMainWidget::MainFrame) << QPoint(60, 10) << int(Qt::RightButton) << false;
}

void TstUxMainWidget::dragOnlyFromTitleBar()
{
    QFETCH(int, type);
    QFETCH(QPoint, press);
    QFETCH(int, button);
    // The button travels through the table as an int and is cast back here.
    const Qt::MouseButton mouse = Qt::MouseButton(button);
    QFETCH(bool, moves);

    m_frame->setWindowType(type);
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    // Moving to a known place first makes the expected position independent of where the frame was
    // shown.
    m_frame->move(50, 40);
    const QPoint start = m_frame->pos();

    sendMouse(m_frame, QEvent::MouseButtonPress, press, mouse, mouse);
    // The move lies 35,25 away from the press; a drag carries the frame by the same offset, and
    // anything else leaves it at start.
    sendMouse(m_frame, QEvent::MouseMove, press, Qt::NoButton, mouse, QPoint(35, 25));
    QCOMPARE(m_frame->pos(), moves ? start + QPoint(35, 25) : start);

    // The release ends the drag: later moves leave the frame where it is.
    const QPoint afterDrag = m_frame->pos();
    sendMouse(m_frame, QEvent::MouseButtonRelease, press, mouse, Qt::NoButton);
    sendMouse(m_frame, QEvent::MouseMove, press, Qt::NoButton, Qt::NoButton, QPoint(80, 80));
    QCOMPARE(m_frame->pos(), afterDrag);
}

void TstUxMainWidget::maximiseRestorePairs()
{
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    QToolButton *max = part<QToolButton>(m_frame, "ptbtn_max");
    QToolButton *normal = part<QToolButton>(m_frame, "ptbtn_normal");

    max->click();
    // Window state changes may arrive later, so they are waited for; maximising swaps the maximise
    // button for the restore button.
    QTRY_VERIFY(m_frame->isMaximized());
    QVERIFY(!max->isVisible());
    QVERIFY(normal->isVisible());

    // Restoring swaps the two buttons back.
    normal->click();
    QTRY_VERIFY(!m_frame->isMaximized());
    QVERIFY(max->isVisible());
    QVERIFY(!normal->isVisible());

    // The minimise button minimises the frame.
    part<QToolButton>(m_frame, "ptbtn_min")->click();
    QTRY_VERIFY(m_frame->isMinimized());
}

void TstUxMainWidget::pressOnMaximisedTitleBarRestores()
{
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    part<QToolButton>(m_frame, "ptbtn_max")->click();
    QTRY_VERIFY(m_frame->isMaximized());

    // Only a move with a button held restores: hovering over the bar does not.
    sendMouse(m_frame, QEvent::MouseMove, QPoint(60, 10), Qt::NoButton, Qt::NoButton, QPoint(5, 5));
    QVERIFY(m_frame->isMaximized());

    // A left press on the bar followed by a move with the button held restores the frame and shows
    // the maximise button again.
    sendMouse(m_frame, QEvent::MouseButtonPress, QPoint(60, 10), Qt::LeftButton, Qt::LeftButton);
    sendMouse(m_frame, QEvent::MouseMove, QPoint(60, 10), Qt::NoButton, Qt::LeftButton, QPoint(5, 5));
    QTRY_VERIFY(!m_frame->isMaximized());
    QVERIFY(part<QToolButton>(m_frame, "ptbtn_max")->isVisible());
    QVERIFY(!part<QToolButton>(m_frame, "ptbtn_normal")->isVisible());

    // The drag ended with the restore: the next move does not carry the frame.
    const QPoint restored = m_frame->pos();
    sendMouse(m_frame, QEvent::MouseMove, QPoint(60, 10), Qt::NoButton, Qt::LeftButton, QPoint(40, 40));
    QCOMPARE(m_frame->pos(), restored);
}

void TstUxMainWidget::doubleClick_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("toggles");

    // Of these rows, only a left double-click on a main frame's title bar maximises; the body, the
    // right button, both dialog types and type 4 leave the frame as it is.
    QTest::newRow("main frame title bar") << int(UxMainWidget::MainFrame) << QPoint(60, 10) << int(Qt::LeftButton) << true;
    QTest::newRow("main frame body") << int(UxMainWidget::MainFrame) << QPoint(60, 150) << int(Qt::LeftButton) << false;
    QTest::newRow("right button") << int(UxMainWidget::MainFrame) << QPoint(60, 10) << int(Qt::RightButton) << false;
    QTest::newRow("dialog frame 1") << int(UxMainWidget::ModalDialogFrame) << QPoint(60, 10) << int(Qt::LeftButton) << false;
    QTest::newRow("dialog frame 2") << int(UxMainWidget::DialogFrame) << QPoint(60, 10) << int(Qt::LeftButton) << false;
    QTest::newRow("other type") << 4 << QPoint(60, 10) << int(Qt::LeftButton) << false;
}

void TstUxMainWidget::doubleClick()
{
    QFETCH(int, type);
    QFETCH(QPoint, at);
    QFETCH(int, button);
    const Qt::MouseButton mouse = Qt::MouseButton(button);
    QFETCH(bool, toggles);

    m_frame->setWindowType(type);
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));

    sendMouse(m_frame, QEvent::MouseButtonDblClick, at, mouse, mouse);
    // Events are run once so that a maximise, if any, has a chance to land before the comparison.
    QCoreApplication::processEvents();
    QCOMPARE(m_frame->isMaximized(), toggles);
    if (!toggles)
        return;
    // A second double-click on the same spot restores the frame.
    sendMouse(m_frame, QEvent::MouseButtonDblClick, at, mouse, mouse);
    QTRY_VERIFY(!m_frame->isMaximized());
    QVERIFY(part<QToolButton>(m_frame, "ptbtn_max")->isVisible());
}

void TstUxMainWidget::centralWidgetReplaced()
{
    QPointer<QLabel> first = new QLabel(QStringLiteral("first"));
    QPointer<QLabel> second = new QLabel(QStringLiteral("second"));
    m_frame->setCentralWidget(first);
    // Setting a second central widget deletes the first; it is gone after flushDeletes().
    m_frame->setCentralWidget(second);
    flushDeletes();

    QVERIFY(first.isNull());
    QVERIFY(second);
    QWidget *body = part<QWidget>(m_frame, "widget_body");
    // The new content is parented to widget_body and is the only item of its layout.
    QCOMPARE(second->parentWidget(), body);
    QCOMPARE(body->layout()->count(), 1);
    QCOMPARE(body->layout()->itemAt(0)->widget(), second.data());

    // Setting the page that is already shown keeps it.
    m_frame->setCentralWidget(second);
    flushDeletes();
    QVERIFY(second);
    QCOMPARE(body->layout()->count(), 1);

    // Deleting the frame deletes its content with it.
    delete m_frame;
    QVERIFY2(second.isNull(), "the content goes with its frame");
}

void TstUxMainWidget::statusFields()
{
    m_frame->setStatusHint(QStringLiteral("hint"));
    m_frame->setStatusInfo(QStringLiteral("Meridel 1.0"));
    m_frame->setStatusNote(QStringLiteral("note"));
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));

    QStatusBar *bar = m_frame->findChild<QStatusBar *>();
    QList<QLabel *> labels = bar->findChildren<QLabel *>();
    // The labels are ordered by x, as findChildren() does not follow the layout's order; hint,
    // info and note are expected left to right.
    std::sort(labels.begin(), labels.end(), [](QLabel *a, QLabel *b) { return a->x() < b->x(); });
    QStringList texts;
    for (QLabel *l : labels)
        texts << l->text();
    QCOMPARE(texts, QStringList({QStringLiteral("hint"), QStringLiteral("Meridel 1.0"), QStringLiteral("note")}));

    // updateStatusHint() rewrites the leftmost label, which holds the hint.
    m_frame->updateStatusHint(QStringLiteral("changed"));
    QCOMPARE(labels.first()->text(), QStringLiteral("changed"));
    // updateWindowTitle() changes both the window title and the drawn title label.
    m_frame->updateWindowTitle(QStringLiteral("用户管理"));
    QCOMPARE(m_frame->windowTitle(), QStringLiteral("用户管理"));
    QCOMPARE(part<QLabel>(m_frame, "plabel_text")->text(), QStringLiteral("用户管理"));

    // Hiding the status bar takes it off screen.
    m_frame->setStatusBarHidden(true);
    QVERIFY(!bar->isVisible());
}

void TstUxMainWidget::closeButton_data()
{
    QTest::addColumn<bool>("autoClose");
    QTest::newRow("auto-close") << true;
    QTest::newRow("owner decides") << false;
}

void TstUxMainWidget::closeButton()
{
    QFETCH(bool, autoClose);

    // With auto-close the frame closes and deletes itself after emitting sigClose; without it the
    // button only emits sigClose and the frame stays open.
    m_frame->setAutoClose(autoClose);
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    QSignalSpy spy(m_frame.data(), &UxMainWidget::sigClose);
    part<QToolButton>(m_frame, "ptbtn_close")->click();
    // One click emits sigClose exactly once in either case.
    QCOMPARE(spy.count(), 1);
    flushDeletes();
    if (autoClose) {
        QVERIFY2(m_frame.isNull(), "a closed frame deletes itself");
        return;
    }
    QVERIFY(m_frame);
    QVERIFY(m_frame->isVisible());

    // The window system's close asks the owner as the button does, and
    // leaves the frame open.
    // (The window system's close arrives at the frame's window, which hands
    // it on as a spontaneous close.)
    QCloseEvent systemClose;
    QCoreApplication::sendEvent(m_frame->windowHandle(), &systemClose);
    QVERIFY(!systemClose.isAccepted());
    // The second emission is waited for rather than counted at once.
    QTRY_COMPARE(spy.count(), 2);
    QVERIFY(m_frame->isVisible());

    // The owner's own close goes through without asking again.
    m_frame->close();
    QCOMPARE(spy.count(), 2);
    QVERIFY(!m_frame->isVisible());
}

void TstUxMainWidget::centredOnEveryShow()
{
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    // The expected place is computed by the same centring helper, on the screen the frame is shown
    // on.
    QScreen *screen = UxQtCommon::screenFor(m_frame);
    const QPoint centre = UxQtCommon::centeredPosition(screen->geometry(), m_frame->size());
    QCOMPARE(m_frame->pos(), centre);

    // A move between shows is undone: hiding and showing again returns the frame to the centre.
    m_frame->move(3, 4);
    m_frame->hide();
    m_frame->show();
    QCOMPARE(m_frame->pos(), centre);
}

void TstUxMainWidget::madeWhereItIsShown_data()
{
    QTest::addColumn<int>("type");
    // sized says whether the owner resizes the frame to 640 by 420 before showing it.
    QTest::addColumn<bool>("sized");
    QTest::newRow("main frame, sized by its minimum") << int(UxMainWidget::MainFrame) << false;
    QTest::newRow("main frame, sized by its owner") << int(UxMainWidget::MainFrame) << true;
    QTest::newRow("dialog frame, sized by its content") << int(UxMainWidget::ModalDialogFrame) << false;
}

// The native window is made at the size and centred place the frame is shown
// at: nothing moves or resizes it between then and its mapping.
void TstUxMainWidget::madeWhereItIsShown()
{
    QFETCH(int, type);
    QFETCH(bool, sized);
    delete m_frame;
    m_frame = new UxMainWidget;
    m_frame->setWindowType(type);
    m_frame->setMinimumSize(500, 350);
    if (sized)
        m_frame->resize(640, 420);
    auto *content = new QLabel(QStringLiteral("content"));
    content->setMinimumSize(560, 380);
    m_frame->setCentralWidget(content);
    // made records the geometry the native window is created with, which must equal the centred
    // geometry finally shown.
    CreationGeometry made(m_frame);
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));

    const QSize size = m_frame->size();
    // Whatever sizes it, the frame is no smaller than its minimum, and an owner's resize is kept
    // exactly.
    QVERIFY(size.width() >= 500 && size.height() >= 350);
    if (sized)
        QCOMPARE(size, QSize(640, 420));
    const QRect shown(UxQtCommon::centeredPosition(UxQtCommon::screenFor(m_frame)->geometry(), size), size);
    QCOMPARE(m_frame->geometry(), shown);
    QCOMPARE(made.geometry(), shown);
}

void TstUxMainWidget::bodyTakesTheGrowth()
{
    m_frame->setCentralWidget(new QLabel(QStringLiteral("page")));
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    QWidget *bar = part<QWidget>(m_frame, "widget_top");
    const int barHeight = bar->height();
    QVERIFY(barHeight >= 28);
    // After growing to 900 by 700 the title bar keeps its height and the body takes the rest: with
    // a 28-pixel bar and a 28-pixel status bar the body is 700 - 28 - 28 = 644 high.
    m_frame->resize(900, 700);
    QCoreApplication::processEvents();
    QCOMPARE(bar->height(), barHeight);
    QWidget *body = part<QWidget>(m_frame, "widget_body");
    QCOMPARE(body->height(), 700 - barHeight - m_frame->findChild<QStatusBar *>()->height());
    // The body's background is painted at its new size.
    const QImage background = body->palette().window().texture().toImage();
    // The background image matches the body's new size.
    QCOMPARE(background.size(), body->size());
    // Graded edges at the top and bottom, the plain fill in between.
    // (A pixel row samples the gradient at its middle, a little way in.)
    auto near = [](QRgb a, QRgb b) {
        // Colours count as near when each channel differs by at most 3.
        return qAbs(qRed(a) - qRed(b)) <= 3 && qAbs(qGreen(a) - qGreen(b)) <= 3 && qAbs(qBlue(a) - qBlue(b)) <= 3;
    };
    const QRgb edge = QColor(QStringLiteral("#d6d9dc")).rgb();
    QVERIFY(near(background.pixel(10, 0), edge));
    // The middle row is the plain fill, compared exactly.
    QCOMPARE(QColor(background.pixel(10, background.height() / 2)).name(), QStringLiteral("#e7ebee"));
    QVERIFY(near(background.pixel(10, background.height() - 1), edge));
}

void TstUxMainWidget::clearedFrameStaysUsable()
{
    // After both clears and flushDeletes() no status bar is left.
    m_frame->clearStatusBar();
    m_frame->clearWindow();
    flushDeletes();
    QVERIFY(!m_frame->findChild<QStatusBar *>());
    // Everything after the clear finds its child gone instead of dangling.
    m_frame->setTitle(QStringLiteral("x"));
    m_frame->setStatusInfo(QStringLiteral("y"));
    m_frame->setWindowType(UxMainWidget::ModalDialogFrame);
    // The new content's parent is the frame itself.
    m_frame->setCentralWidget(new QLabel(m_frame));
    // The cleared frame can still be shown and exposed.
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frame));
}

VELTRIN_TEST_MAIN(TstUxMainWidget)
#include "tst_uxmainwidget.moc"
