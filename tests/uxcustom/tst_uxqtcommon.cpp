// The widget helpers: buttons inside line edits, combo rows, fades, centring,
// layouts, calendars and screens.
#include <QtTest>
#include "veltrintest.h"
#include <QtWidgets>

#include "uxqtcommon.h"
#include "drawnlook.h"

namespace {

// Collects the debug lines written while it lives.
class DebugCapture
{
public:
    // The list is cleared before the handler goes in, so only lines written during this capture's
    // life are counted; the handler is static, so it fills the shared static list, and the
    // previous handler is kept so the destructor can put it back.
    DebugCapture() { s_lines.clear(); m_previous = qInstallMessageHandler(&DebugCapture::handler); }
    ~DebugCapture() { qInstallMessageHandler(m_previous); }
    const QStringList &lines() const { return s_lines; }

private:
    // Type and context are dropped, so debug lines and warnings are collected alike, each as its
    // bare message text.
    static void handler(QtMsgType, const QMessageLogContext &, const QString &msg) { s_lines << msg; }
    static QStringList s_lines;
    QtMessageHandler m_previous;
};
QStringList DebugCapture::s_lines;

// A widget, so it can parent the line edit and be searched with findChild; clicks counts how often
// the connected slot ran.
class Receiver : public QWidget
{
    Q_OBJECT
public:
    int clicks = 0;
public slots:
    void onClick() { ++clicks; }
};

// Paths used only where the pictures are never drawn and looked at, such as rejected calls and the
// side tests.
const QStringList kFour = {QStringLiteral(":/a.png"), QStringLiteral(":/b.png"),
                           QStringLiteral(":/c.png"), QStringLiteral(":/d.png")};

// Four pictures of one colour each: a grab of a button shows which it draws.
const QList<QColor> kPictureColours = {QColor(0xd0, 0x20, 0x20), QColor(0x20, 0xa0, 0x20),
                                       QColor(0x20, 0x40, 0xd0), QColor(0xe0, 0xc0, 0x10)};

// The colour of the picture drawn in the middle of a button in a state.
QColor pictureShown(QWidget *button, DrawnState state)
{
    // The middle pixel of a solid picture names the file drawn, e.g. red means picture 0.
    const QImage image = drawnAs(button, state);
    return QColor(image.pixel(image.width() / 2, image.height() / 2));
}

} // namespace

// Each slot runs in declaration order; data functions feed the slot of the same name one row at a
// time.
class TstUxQtCommon : public QObject
{
    Q_OBJECT

private slots:
    // Must run before the button tests: they compare grabs against the files written here.
    void initTestCase();
    void centeredPosition_data();
    void centeredPosition();
    void moveToCenterWithReference();
    void moveToCenterOnScreen();
    void screenFollowsParentWindow();
    void placeBeforeFirstShow_data();
    void placeBeforeFirstShow();

    void buttonImages_data();
    void buttonImages();
    void lineEditButtonSide_data();
    void lineEditButtonSide();
    void lineEditUserName();
    void rejectedArguments_data();
    void rejectedArguments();
    void updateButton();

    void pushButtonDisabled();
    void calendarStyle();
    void clearLayout();
    void fades();
    void comboboxHeight_data();
    void comboboxHeight();
    void screens();

private:
    // Lives as long as the test object, so the picture files stay on disk for every test.
    QTemporaryDir m_dir;
    QStringList m_pictures;   // kPictureColours as files
};

void TstUxQtCommon::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // m_pictures[i] is written in kPictureColours[i], so an index into one matches an index into
    // the other.
    for (int i = 0; i < kPictureColours.size(); ++i) {
        m_pictures << m_dir.filePath(QStringLiteral("picture%1.png").arg(i));
        QVERIFY(writeSolidPicture(m_pictures.last(), kPictureColours[i]));
    }
}

void TstUxQtCommon::centeredPosition_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("expected");

    // The place is area.topLeft + (area.size - size) / 2, e.g. (800 - 400) / 2 = 200 and (600 -
    // 300) / 2 = 150.
    QTest::newRow("screen at origin") << QRect(0, 0, 800, 600) << QSize(400, 300) << QPoint(200, 150);
    // x = 1920 + (1280 - 280) / 2 = 2420 and y = 0 + (1024 - 24) / 2 = 500.
    QTest::newRow("second screen right") << QRect(1920, 0, 1280, 1024) << QSize(280, 24) << QPoint(2420, 500);
    // y = -1080 + (1080 - 80) / 2 = -580, so a negative top is kept.
    QTest::newRow("screen above") << QRect(0, -1080, 1920, 1080) << QSize(920, 80) << QPoint(500, -580);
    // (801 - 100) / 2 = 701 / 2, which integer division cuts to 350.
    QTest::newRow("odd halves round toward zero") << QRect(0, 0, 801, 601) << QSize(100, 100) << QPoint(350, 250);
    // (800 - 1001) / 2 = -201 / 2 = -100, so the window overhangs both sides evenly.
    QTest::newRow("larger than the area") << QRect(0, 0, 800, 600) << QSize(1001, 700) << QPoint(-100, -50);
}

void TstUxQtCommon::centeredPosition()
{
    QFETCH(QRect, area);
    QFETCH(QSize, size);
    QFETCH(QPoint, expected);
    QCOMPARE(UxQtCommon::centeredPosition(area, size), expected);
}

void TstUxQtCommon::moveToCenterWithReference()
{
    // A child is centred in its parent's coordinates: the reference's own place
    // does not count, only its size.
    QWidget parent;
    // With no parent of its own, this widget's geometry is in screen coordinates.
    parent.setGeometry(300, 200, 400, 300);
    QWidget reference(&parent);
    reference.setGeometry(150, 120, 200, 100);
    QWidget child(&parent);
    child.resize(50, 20);
    // Reference 200x100 and child 50x20 give (200 - 50) / 2 = 75 and (100 - 20) / 2 = 40, with the
    // reference's place (150, 120) playing no part.
    UxQtCommon::moveToCenter(&child, &reference);
    QCOMPARE(child.pos(), QPoint(75, 40));

    UxQtCommon::moveToCenter(nullptr, &reference);   // nothing to move, nothing happens

    // A window centred on a window lands over where that window is.
    parent.show();
    // Wait for exposure so mapToGlobal reflects where the window really is.
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QWidget window;
    window.resize(100, 50);
    UxQtCommon::moveToCenter(&window, &parent);
    // (400 - 100) / 2 = 150 and (300 - 50) / 2 = 125, taken from the parent's top left in screen
    // coordinates.
    QCOMPARE(window.pos(), parent.mapToGlobal(QPoint(150, 125)));
}

void TstUxQtCommon::moveToCenterOnScreen()
{
    QWidget window;
    window.resize(321, 123);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // With no reference the window is centred on the screen that screenFor picks for it.
    UxQtCommon::moveToCenter(&window);
    const QRect screen = UxQtCommon::screenFor(&window)->geometry();
    QCOMPARE(window.pos(), QPoint(screen.x() + (screen.width() - 321) / 2,
                                  screen.y() + (screen.height() - 123) / 2));
}

void TstUxQtCommon::placeBeforeFirstShow_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("placed");
    // Only a window with no native window yet, not maximised and never shown is expected to be
    // placed.
    QTest::newRow("new window") << QStringLiteral("new") << true;
    QTest::newRow("native window made already") << QStringLiteral("made") << false;
    QTest::newRow("maximised") << QStringLiteral("maximised") << false;
    QTest::newRow("shown") << QStringLiteral("shown") << false;
}

// A window about to be shown for the first time gets the size its show would
// give it (its layout's) and its centred place; any other keeps what it has.
void TstUxQtCommon::placeBeforeFirstShow()
{
    QFETCH(QString, state);
    QFETCH(bool, placed);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *content = new QLabel(QStringLiteral("content"));
    content->setMinimumSize(333, 222);
    layout->addWidget(content);
    // A known place that is not centred, so a kept geometry can be told apart from a placed one.
    window.move(5, 7);
    if (state == QLatin1String("made")) {
        // winId makes the native window, which sets WA_WState_Created.
        window.winId();
    } else if (state == QLatin1String("maximised")) {
        window.setWindowState(Qt::WindowMaximized);
    } else if (state == QLatin1String("shown")) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Moved again because the window system may have placed the shown window elsewhere.
        window.move(5, 7);
    }
    const QRect before = window.geometry();
    UxQtCommon::placeBeforeFirstShow(&window);
    if (!placed) {
        QCOMPARE(window.geometry(), before);
        return;
    }
    // Placing must not create the native window itself.
    QVERIFY(!window.testAttribute(Qt::WA_WState_Created));
    // WA_Resized would mean an explicit resize, which would keep a later show from sizing the
    // window by its layout.
    QVERIFY2(!window.testAttribute(Qt::WA_Resized), "sized as a show sizes it, not as by the user");
    const QSize size = window.size();
    QVERIFY(size.width() >= 333 && size.height() >= 222);
    QCOMPARE(window.pos(), UxQtCommon::centeredPosition(UxQtCommon::screenFor(&window)->geometry(), size));
    window.show();
    // Showing does not change the size that placing gave.
    QCOMPARE(window.size(), size);
}

void TstUxQtCommon::screenFollowsParentWindow()
{
    QWidget parent;
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QDialog dialog(&parent);
    // The dialog is never shown, so its screen is taken from its parent's window handle; with no
    // widget at all the primary screen is used.
    QCOMPARE(UxQtCommon::screenFor(&dialog), parent.windowHandle()->screen());
    QCOMPARE(UxQtCommon::screenFor(nullptr), QGuiApplication::primaryScreen());
}

void TstUxQtCommon::buttonImages_data()
{
    QTest::addColumn<QString>("helper");
    QTest::addColumn<int>("count");
    // Each entry indexes kPictureColours, one per state in the order normal, hover, pressed,
    // disabled.
    QTest::addColumn<QList<int>>("places");   // picture shown normal, hover, pressed, disabled

    QTest::newRow("password 4") << "password" << 4 << QList<int>({0, 1, 2, 3});
    // With three pictures the password button reuses the third when disabled.
    QTest::newRow("password 3") << "password" << 3 << QList<int>({0, 1, 2, 2});
    QTest::newRow("add 4") << "add" << 4 << QList<int>({0, 1, 2, 3});
    // The add helper uses at most the first two of three: pressed and disabled show the second.
    QTest::newRow("add 3 ignores the third") << "add" << 3 << QList<int>({0, 1, 1, 1});
    QTest::newRow("add 2") << "add" << 2 << QList<int>({0, 1, 1, 1});
}

void TstUxQtCommon::buttonImages()
{
    QFETCH(QString, helper);
    QFETCH(int, count);
    QFETCH(QList<int>, places);

    Receiver receiver;
    QLineEdit *edit = new QLineEdit(&receiver);
    // The first count picture files, in colour order.
    const QStringList images = m_pictures.mid(0, count);
    if (helper == QLatin1String("password"))
        UxQtCommon::lineEditPassword(edit, &receiver, SLOT(onClick()), images,
                                     QStringLiteral("ptbtn_password"), QStringLiteral("显示密码"));
    else
        UxQtCommon::lineEditAddButton(edit, &receiver, SLOT(onClick()), 2, images,
                                      QStringLiteral("ptbtn_password"), QStringLiteral("显示密码"));

    // Found through the object name given to the helper; the receiver is the button's parent.
    QToolButton *button = receiver.findChild<QToolButton *>(QStringLiteral("ptbtn_password"));
    QVERIFY(button);
    const DrawnState states[] = {DrawnState::Normal, DrawnState::Hover, DrawnState::Pressed, DrawnState::Disabled};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(pictureShown(button, states[i]), kPictureColours[places[i]]);
    // Nothing but the picture: no frame, no fill around it.
    button->resize(40, 24);
    // In a 40x24 button the 6-pixel left strip is mostly transparent, so neither frame nor fill is
    // drawn.
    QCOMPARE(mostCommonColour(drawnAs(button), QRect(0, 0, 6, 24)), QColor(Qt::transparent));
    QVERIFY(button->sizeHint().width() >= 24);
    QCOMPARE(button->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(button->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(button->toolTip(), QStringLiteral("显示密码"));
    QVERIFY(button->testAttribute(Qt::WA_DeleteOnClose));
    // One click giving one count shows the SLOT string was connected exactly once.
    button->click();
    QCOMPARE(receiver.clicks, 1);
    QVERIFY(edit->layout());
    if (helper == QLatin1String("password")) {
        // The password edit keeps 28 pixels clear on both sides, for the icon on the left and the
        // button on the right; the add helper clears 24 on the right only.
        QCOMPARE(edit->textMargins(), QMargins(28, 0, 28, 0));
        QLabel *icon = receiver.findChild<QLabel *>();
        QVERIFY(icon);
        // The password helper adds a label showing the password resource picture.
        QVERIFY(drawsPicture(icon, QStringLiteral(":/uxcustom/images/password/password.png")));
        // Icon, spacer, button.
        QCOMPARE(edit->layout()->count(), 3);
        QCOMPARE(edit->layout()->itemAt(0)->widget(), icon);
        QVERIFY(edit->layout()->itemAt(1)->spacerItem());
        QCOMPARE(edit->layout()->itemAt(2)->widget(), button);
    } else {
        QCOMPARE(edit->textMargins(), QMargins(0, 0, 24, 0));
    }
}

void TstUxQtCommon::lineEditButtonSide_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("buttonIndex");
    // Side 1 puts the button first and the spacer after it; 2 and any other number put the spacer
    // first.
    QTest::newRow("left") << 1 << 0;
    QTest::newRow("right") << 2 << 1;
    QTest::newRow("any other") << 7 << 1;
}

void TstUxQtCommon::lineEditButtonSide()
{
    QFETCH(int, side);
    QFETCH(int, buttonIndex);

    Receiver receiver;
    QLineEdit *edit = new QLineEdit(&receiver);
    UxQtCommon::lineEditAddButton(edit, &receiver, SLOT(onClick()), side, kFour.mid(0, 2),
                                  QStringLiteral("ptbtn_search"), QString());
    QLayout *layout = edit->layout();
    QCOMPARE(layout->count(), 2);
    QVERIFY(qobject_cast<QToolButton *>(layout->itemAt(buttonIndex)->widget()));
    // 1 - buttonIndex is the other of the two slots, which must hold the spacer.
    QVERIFY(layout->itemAt(1 - buttonIndex)->spacerItem());
    // The right margin of 24 is expected whatever the side.
    QCOMPARE(edit->textMargins(), QMargins(0, 0, 24, 0));
}

void TstUxQtCommon::lineEditUserName()
{
    QWidget parent;
    QLineEdit *edit = new QLineEdit(&parent);
    UxQtCommon::lineEditUserName(edit, &parent);
    QCOMPARE(edit->textMargins(), QMargins(28, 0, 0, 0));
    QCOMPARE(edit->layout()->count(), 2);
    QLabel *icon = qobject_cast<QLabel *>(edit->layout()->itemAt(0)->widget());
    QVERIFY(icon);
    QVERIFY(drawsPicture(icon, QStringLiteral(":/uxcustom/images/password/username.png")));
    // The icon is parented to the edit, not to the widget passed as parent.
    QCOMPARE(icon->parentWidget(), edit);   // laid inside the edit
    QSpacerItem *spacer = edit->layout()->itemAt(1)->spacerItem();
    QVERIFY(spacer);
    // A 40x0 expanding spacer after the icon pushes the icon against the left edge.
    QCOMPARE(spacer->sizeHint(), QSize(40, 0));
    QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(edit->layout()->contentsMargins(), QMargins());
}

void TstUxQtCommon::rejectedArguments_data()
{
    QTest::addColumn<QString>("call");
    // Each row makes one call that the helpers must turn down before building anything.
    QTest::newRow("password with two images") << "password2";
    QTest::newRow("password without slot") << "password-noslot";
    QTest::newRow("add button with one image") << "add1";
    QTest::newRow("add button without receiver") << "add-noreceiver";
    QTest::newRow("add button with a slot the receiver lacks") << "add-noslot";
    QTest::newRow("user name without parent") << "user-noparent";
}

void TstUxQtCommon::rejectedArguments()
{
    QFETCH(QString, call);

    Receiver receiver;
    QLineEdit *edit = new QLineEdit(&receiver);
    // Installed before the call so the single rejection message is caught.
    DebugCapture capture;
    if (call == QLatin1String("password2"))
        UxQtCommon::lineEditPassword(edit, &receiver, SLOT(onClick()), kFour.mid(0, 2), QStringLiteral("b"), QString());
    else if (call == QLatin1String("password-noslot"))
        UxQtCommon::lineEditPassword(edit, &receiver, nullptr, kFour, QStringLiteral("b"), QString());
    else if (call == QLatin1String("add1"))
        UxQtCommon::lineEditAddButton(edit, &receiver, SLOT(onClick()), 2, kFour.mid(0, 1), QStringLiteral("b"), QString());
    else if (call == QLatin1String("add-noslot"))
        UxQtCommon::lineEditAddButton(edit, &receiver, SLOT(noSuchSlot()), 2, kFour, QStringLiteral("b"), QString());
    else if (call == QLatin1String("add-noreceiver"))
        UxQtCommon::lineEditAddButton(edit, nullptr, SLOT(onClick()), 2, kFour, QStringLiteral("b"), QString());
    else
        UxQtCommon::lineEditUserName(edit, nullptr);

    // Exactly one message, and nothing built: no layout, no button and the margins as they were.
    QCOMPARE(capture.lines().size(), 1);
    QVERIFY(capture.lines().first().endsWith(QStringLiteral("输入参数异常！")));
    QVERIFY(capture.lines().first().startsWith(QLatin1Char('[')));
    QVERIFY(!edit->layout());
    QVERIFY(receiver.findChildren<QToolButton *>().isEmpty());
    QCOMPARE(edit->textMargins(), QMargins());
}

void TstUxQtCommon::updateButton()
{
    Receiver receiver;
    QLineEdit *edit = new QLineEdit(&receiver);
    UxQtCommon::lineEditAddButton(edit, &receiver, SLOT(onClick()), 2, m_pictures.mid(0, 2),
                                  QStringLiteral("ptbtn_password"), QStringLiteral("显示密码"));
    QToolButton *button = receiver.findChild<QToolButton *>(QStringLiteral("ptbtn_password"));
    // The button is the receiver's child but sits inside the edit: found from the edit.
    QVERIFY(edit->findChild<QToolButton *>(QStringLiteral("ptbtn_password")));

    QCOMPARE(pictureShown(button, DrawnState::Normal), kPictureColours[0]);
    {
        // Names that match no button are ignored silently: no message and no change to the button.
        DebugCapture capture;
        UxQtCommon::lineEditUpdateButton(edit, kFour, QStringLiteral("no_such_button"), QStringLiteral("x"));
        UxQtCommon::lineEditUpdateButton(edit, QStringLiteral("no_such_button"), false);
        QVERIFY(capture.lines().isEmpty());
    }
    QCOMPARE(pictureShown(button, DrawnState::Normal), kPictureColours[0]);
    QCOMPARE(pictureShown(button, DrawnState::Hover), kPictureColours[1]);
    QVERIFY(button->isEnabled());

    // Pictures 3, 2 and 0 in that order; by the checks below the third one never shows.
    const QStringList hide = {m_pictures[3], m_pictures[2], m_pictures[0]};
    UxQtCommon::lineEditUpdateButton(edit, hide, QStringLiteral("ptbtn_password"), QStringLiteral("隐藏密码"));
    // The first picture at rest, the second on hover, press and when disabled.
    QCOMPARE(pictureShown(button, DrawnState::Normal), kPictureColours[3]);
    QCOMPARE(pictureShown(button, DrawnState::Hover), kPictureColours[2]);
    QCOMPARE(pictureShown(button, DrawnState::Pressed), kPictureColours[2]);
    QCOMPARE(pictureShown(button, DrawnState::Disabled), kPictureColours[2]);
    QCOMPARE(button->toolTip(), QStringLiteral("隐藏密码"));

    // Enabling and disabling go by the button's object name.
    UxQtCommon::lineEditUpdateButton(edit, QStringLiteral("ptbtn_password"), false);
    QVERIFY(!button->isEnabled());
    UxQtCommon::lineEditUpdateButton(edit, QStringLiteral("ptbtn_password"), true);
    QVERIFY(button->isEnabled());
}

void TstUxQtCommon::pushButtonDisabled()
{
    QPushButton button(QStringLiteral("确定"));
    button.resize(80, 30);
    UxQtCommon::setPushButtonDisabled(&button, QStringLiteral("#e7ebee"));
    QVERIFY(!button.isEnabled());
    // The disabled button melts into a page of that colour: its face and its
    // words are drawn in it, only the style's shading of the face shows them
    // faintly; enabled, its words stand out.
    const QColor page(QStringLiteral("#e7ebee"));
    // An 80x30 button inset by 4 pixels leaves a 72x22 face, clear of the border.
    const QRect inside = QRect(QPoint(0, 0), button.size()).adjusted(4, 4, -4, -4);
    // No colour channel of the disabled face may depart from the page colour by more than 64.
    QVERIFY(largestDeparture(drawnAs(&button, DrawnState::Disabled).copy(inside), page) <= 64);
    button.setEnabled(true);
    QVERIFY(largestDeparture(drawnAs(&button).copy(inside), page) > 200);
}

void TstUxQtCommon::calendarStyle()
{
    // A null calendar is accepted and nothing is done.
    UxQtCommon::setCalendarWidgetStyle(nullptr, QLocale::English);   // nothing happens

    QDateTimeEdit edit;
    edit.setCalendarPopup(true);
    // The edit takes the calendar as its popup.
    QCalendarWidget *calendar = new QCalendarWidget;
    edit.setCalendarWidget(calendar);
    UxQtCommon::setCalendarWidgetStyle(calendar, QLocale::English);
    QCOMPARE(calendar->locale().language(), QLocale::English);
    QCOMPARE(calendar->selectionMode(), QCalendarWidget::SingleSelection);
    QCOMPARE(calendar->horizontalHeaderFormat(), QCalendarWidget::ShortDayNames);
    QCOMPARE(calendar->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
    // These are the calendar's own navigation buttons, looked up by their object names; each must
    // carry the custom property with value datetime.
    for (const char *name : {"qt_calendar_prevmonth", "qt_calendar_nextmonth",
                             "qt_calendar_monthbutton", "qt_calendar_yearbutton"}) {
        QToolButton *button = calendar->findChild<QToolButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        QCOMPARE(button->property("custom").toString(), QStringLiteral("datetime"));
    }
    QSpinBox *year = calendar->findChild<QSpinBox *>(QStringLiteral("qt_calendar_yearedit"));
    QVERIFY(year);
    QCOMPARE(year->alignment(), Qt::AlignCenter);
}

void TstUxQtCommon::clearLayout()
{
    // Null and a widget without a layout are both accepted with nothing done.
    UxQtCommon::clearLayout(nullptr);
    QWidget bare;
    UxQtCommon::clearLayout(&bare);   // no layout: nothing to do

    QWidget widget;
    QVBoxLayout *layout = new QVBoxLayout(&widget);
    QPointer<QLabel> a = new QLabel;
    QPointer<QLabel> b = new QLabel;
    layout->addWidget(a);
    // The spacing item must be removed along with the widgets, so the count drops to 0.
    layout->addSpacing(10);
    layout->addWidget(b);
    UxQtCommon::clearLayout(&widget);
    // The layout object is kept and only emptied.
    QCOMPARE(widget.layout(), layout);
    QCOMPARE(layout->count(), 0);
    QVERIFY(a);   // released later, not at once
    // Running the deferred deletes shows the labels were released with deleteLater.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(a.isNull());
    QVERIFY(b.isNull());
}

void TstUxQtCommon::fades()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    UxQtCommon::fadeIn(&window, 20);
    // The animation is made as a child of the window, so findChild can reach it.
    QPropertyAnimation *animation = window.findChild<QPropertyAnimation *>();
    QVERIFY(animation);
    QCOMPARE(animation->propertyName(), QByteArray("windowOpacity"));
    QCOMPARE(animation->startValue().toReal(), 0.0);
    QCOMPARE(animation->endValue().toReal(), 1.0);
    QCOMPARE(animation->duration(), 20);
    // QTRY_VERIFY polls until the timeout, letting the 20 ms animation run and delete itself.
    QTRY_VERIFY(!window.findChild<QPropertyAnimation *>());   // deletes itself when done
    QCOMPARE(window.windowOpacity(), 1.0);

    // A guarded pointer because the window deletes itself when it closes.
    QPointer<QWidget> closing = new QWidget;
    closing->setAttribute(Qt::WA_DeleteOnClose);
    closing->show();
    UxQtCommon::fadeOutClose(closing, 20);
    QPropertyAnimation *out = closing->findChild<QPropertyAnimation *>();
    QVERIFY(out);
    QCOMPARE(out->propertyName(), QByteArray("windowOpacity"));
    QCOMPARE(out->startValue().toReal(), 1.0);
    QCOMPARE(out->endValue().toReal(), 0.0);
    QCOMPARE(out->duration(), 20);
    // Either outcome shows the fade closed the window: deleted through WA_DeleteOnClose or just
    // hidden.
    QTRY_VERIFY(closing.isNull() || !closing->isVisible());
}

void TstUxQtCommon::comboboxHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("applied");
    // 5 is the smallest height accepted; 4 is turned down.
    QTest::newRow("4 rejected") << 4 << false;
    QTest::newRow("5 applied") << 5 << true;
    QTest::newRow("30 applied") << 30 << true;
}

void TstUxQtCommon::comboboxHeight()
{
    QFETCH(int, height);
    QFETCH(bool, applied);

    QComboBox combo;
    combo.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    // Kept to show that a rejected height leaves the icon size alone.
    const QSize before = combo.iconSize();
    DebugCapture capture;
    UxQtCommon::setComboboxHeight(&combo, height);
    // Added after the call, to show that only the items present then are changed.
    combo.addItem(QStringLiteral("later"));

    if (!applied) {
        QCOMPARE(capture.lines().size(), 1);
        // The message ends with the fixed text and the height, e.g. "-- 4".
        QVERIFY(capture.lines().first().endsWith(QStringLiteral("输入参数异常！-- %1").arg(height)));
        QCOMPARE(combo.iconSize(), before);
        QVERIFY(combo.itemIcon(0).isNull());
        return;
    }
    QVERIFY(capture.lines().isEmpty());
    // The row height is set through a 1-pixel-wide icon size, e.g. 30 gives QSize(1, 30), and an
    // icon of that size on each item.
    QCOMPARE(combo.iconSize(), QSize(1, height));
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!combo.itemIcon(i).isNull());
        QCOMPARE(combo.itemIcon(i).availableSizes().value(0), QSize(1, height));
    }
    // The fourth item, added after the call, has no icon.
    QVERIFY2(combo.itemIcon(3).isNull(), "items added afterwards keep the default row");
}

void TstUxQtCommon::screens()
{
    const QList<QScreen *> all = QGuiApplication::screens();
    // -1 stands for the whole virtual desktop, 0 for the first screen, and an index equal to the
    // count is out of range and gives a null rect.
    QCOMPARE(UxQtCommon::screenRect(-1), all.first()->virtualGeometry());
    QCOMPARE(UxQtCommon::screenRect(0), all.first()->geometry());
    QVERIFY(UxQtCommon::screenRect(all.size()).isNull());

    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Started at -1 so outputs the call failed to write show up.
    int count = -1, primary = -1, number = -1;
    UxQtCommon::screenInfo(&window, count, primary, number);
    QCOMPARE(count, all.size());
    QCOMPARE(primary, all.indexOf(QGuiApplication::primaryScreen()));
    // Both indices refer to positions in QGuiApplication::screens().
    QCOMPARE(number, all.indexOf(window.windowHandle()->screen()));
}

VELTRIN_TEST_MAIN(TstUxQtCommon)
#include "tst_uxqtcommon.moc"
