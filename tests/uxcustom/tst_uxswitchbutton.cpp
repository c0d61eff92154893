// The on/off switch: click and animation, setChecked, resize and painting.
#include <QtTest>
#include "veltrintest.h"
#include <QtWidgets>

#include "uxswitchbutton.h"

namespace {

// The tests take the button's only QTimer child to be its animation timer; if the button ever
// owned a second timer, findChild could return either one and these checks would read the wrong
// timer.
QTimer *animationTimer(UxSwitchButton *button)
{
    return button->findChild<QTimer *>();
}

// Runs animation ticks until the timer stops; returns the slider positions
// after each tick. Gives up after a bound so a stuck animation fails the test.
QList<int> runAnimation(UxSwitchButton *button)
{
    QList<int> positions;
    // The ticks are driven by hand instead of waiting on the timer, so the test never depends on
    // real time; the loop ends when a tick stops the timer, and the 1000 bound turns an animation
    // that never stops into a failed comparison instead of a hang.
    for (int i = 0; i < 1000 && animationTimer(button)->isActive(); ++i) {
        // The slot is called by name, so updateValue must stay invokable under exactly that name;
        // otherwise the call does nothing, the timer stays active and the loop runs to its bound.
        QMetaObject::invokeMethod(button, "updateValue");
        // One position is recorded per tick, so the list's size is the tick count that
        // clickAnimates checks.
        positions.append(button->sliderPosition());
    }
    return positions;
}

// Whether the slider moved one way only; the last tick may step back from an
// overshoot onto the end, so it is left out.
bool monotonic(const QList<int> &positions, int start, bool rising)
{
    int previous = start;
    // Equal neighbours pass, so a tick that does not move the slider is allowed; with zero or one
    // position the sliced list is empty and the result is true.
    for (int p : positions.mid(0, positions.size() - 1)) {
        if (rising ? p < previous : p > previous)
            return false;
        previous = p;
    }
    return true;
}

} // namespace

class TstUxSwitchButton : public QObject
{
    Q_OBJECT

private slots:
    void clickAnimates_data();
    void clickAnimates();
    void clickDuringAnimationReverses();
    void setCheckedKeepsSlider();
    void paint_data();
    void paint();
    void imageStyleIgnoresHover();
};

void TstUxSwitchButton::clickAnimates_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("end");

    // In every capsule row the expected end equals width minus height (100 − 30 = 70, 65 − 25 =
    // 40, 40 − 20 = 20); the other styles have their own travel for a similar size.
    QTest::newRow("rounded rectangle") << int(UxSwitchButton::RoundedRect) << QSize(101, 30) << 51;
    QTest::newRow("capsule") << int(UxSwitchButton::Capsule) << QSize(100, 30) << 70;
    QTest::newRow("inset rectangle") << int(UxSwitchButton::InsetRect) << QSize(100, 30) << 72;
    QTest::newRow("settings page size") << int(UxSwitchButton::Capsule) << QSize(65, 25) << 40;
    QTest::newRow("narrower than 50 pixels") << int(UxSwitchButton::Capsule) << QSize(40, 20) << 20;
}

void TstUxSwitchButton::clickAnimates()
{
    QFETCH(int, style);
    QFETCH(QSize, size);
    QFETCH(int, end);

    UxSwitchButton button;
    // The minimum is cleared so that resize can apply small sizes such as 40 x 20 exactly,
    // whatever minimum the button might set for itself.
    button.setMinimumSize(0, 0);
    button.setButtonStyle(style);
    button.resize(size);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy changed(&button, &UxSwitchButton::sigCheckedChanged);

    // Only a press is sent and the state is checked at once, so the toggle and the signal must
    // happen on press, not on release.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(button.isChecked());
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toBool(), true);
    // The end moves to the far side at once while the position stays at 0; only the ticks carry
    // the slider across.
    QCOMPARE(button.sliderEnd(), end);
    QCOMPARE(button.sliderPosition(), 0);
    QCOMPARE(animationTimer(&button)->interval(), UxSwitchButton::TickMs);
    QVERIFY(animationTimer(&button)->isActive());

    const QList<int> there = runAnimation(&button);
    QVERIFY(!animationTimer(&button)->isActive());
    QCOMPARE(button.sliderPosition(), end);
    QVERIFY(monotonic(there, 0, true));
    // One fiftieth of the width per tick (at least a pixel): the stroke takes
    // about as many ticks whatever the size.
    const int step = qMax(1, size.width() / 50);
    // For the capsule at 100 wide the step is 100 / 50 = 2 and the count is (70 + 1) / 2 + 1 = 36;
    // at 40 wide, 40 / 50 is 0, so qMax makes the step 1 and the count 21. The +1 is the final
    // tick, the one that stops the timer.
    QCOMPARE(there.size(), (end + step - 1) / step + 1);

    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!button.isChecked());
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(1).at(0).toBool(), false);
    const QList<int> back = runAnimation(&button);
    QCOMPARE(button.sliderPosition(), 0);
    // The way back starts from the end it just reached and must only fall.
    QVERIFY(monotonic(back, end, false));
}

void TstUxSwitchButton::clickDuringAnimationReverses()
{
    UxSwitchButton button;
    button.setButtonStyle(UxSwitchButton::Capsule);
    button.resize(100, 30);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));

    QTest::mousePress(&button, Qt::LeftButton);
    for (int i = 0; i < 10; ++i)
        QMetaObject::invokeMethod(&button, "updateValue");
    const int midway = button.sliderPosition();
    // After ten ticks of 2 pixels the slider is somewhere inside the 0–70 travel, which is what
    // lets the next press catch it mid-stroke.
    QVERIFY(midway > 0 && midway < 70);

    QTest::mousePress(&button, Qt::LeftButton);
    QVERIFY(!button.isChecked());
    QCOMPARE(button.sliderEnd(), 0);
    QMetaObject::invokeMethod(&button, "updateValue");
    // One tick after the second press moves 2 pixels down from where the slider stood, so the
    // reversal continues from the current position instead of jumping to an end.
    QCOMPARE(button.sliderPosition(), midway - 2);
    const QList<int> back = runAnimation(&button);
    QVERIFY(monotonic(back, midway, false));
    QCOMPARE(button.sliderPosition(), 0);
}

void TstUxSwitchButton::setCheckedKeepsSlider()
{
    UxSwitchButton button;
    button.setButtonStyle(UxSwitchButton::Capsule);
    button.resize(100, 30);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy changed(&button, &UxSwitchButton::sigCheckedChanged);

    button.setChecked(false);
    // Setting the state it already has emits nothing; the signal fires only on a real change.
    QCOMPARE(changed.size(), 0);

    button.setChecked(true);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toBool(), true);
    button.setChecked(true);
    QCOMPARE(changed.size(), 1);
    // setChecked changes the state without moving the slider or starting the timer; the slider
    // stays at 0 until something places it.
    QCOMPARE(button.sliderPosition(), 0);
    QVERIFY(!animationTimer(&button)->isActive());

    // A resize puts the slider on the new end at once, without animation.
    button.resize(120, 30);
    QCoreApplication::processEvents();
    // 90 is the capsule travel for 120 x 30, i.e. 120 − 30, reached without any tick.
    QCOMPARE(button.sliderPosition(), 90);
    QVERIFY(!animationTimer(&button)->isActive());
}

// Colours at chosen points of a 100 x 30 switch. The slider rests at its end
// (the state is set, then a resize places the slider). The texts are empty so
// that only background and slider are drawn.
void TstUxSwitchButton::paint_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("hover");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("expected");

    const QColor bgOff(225, 225, 225), bgOn(250, 250, 250), hoverOff(160, 160, 160), hoverOn(230, 230, 230);
    const QColor sliderOff(100, 100, 100), sliderOn(100, 184, 255);
    QTest::newRow("rectangle off, background") << 0 << false << false << QPoint(75, 15) << bgOff;
    QTest::newRow("rectangle off, slider") << 0 << false << false << QPoint(25, 15) << sliderOff;
    QTest::newRow("rectangle on, slider") << 0 << true << false << QPoint(75, 15) << sliderOn;
    QTest::newRow("rectangle on, background") << 0 << true << false << QPoint(25, 15) << bgOn;
    QTest::newRow("rectangle off, hovered") << 0 << false << true << QPoint(75, 15) << hoverOff;
    QTest::newRow("rectangle on, hovered") << 0 << true << true << QPoint(25, 15) << hoverOn;
    QTest::newRow("capsule on, slider at the right") << 1 << true << false << QPoint(85, 15) << sliderOn;
    QTest::newRow("capsule on, background") << 1 << true << false << QPoint(40, 3) << bgOn;
    QTest::newRow("capsule off, slider at the left") << 1 << false << false << QPoint(15, 15) << sliderOff;
    QTest::newRow("capsule leaves its corners free") << 1 << false << false << QPoint(1, 1) << QColor(Qt::transparent);
    QTest::newRow("inset rectangle leaves its edge free") << 2 << false << false << QPoint(50, 0) << QColor(Qt::transparent);
    QTest::newRow("inset rectangle on, slider") << 2 << true << false << QPoint(86, 15) << sliderOn;
    QTest::newRow("style 4 draws no background") << 4 << true << false << QPoint(50, 15) << QColor(Qt::transparent);
}

void TstUxSwitchButton::paint()
{
    QFETCH(int, style);
    QFETCH(bool, checked);
    QFETCH(bool, hover);
    QFETCH(QPoint, point);
    QFETCH(QColor, expected);

    QWidget holder;
    // A translucent holder and an image filled with transparent pixels mean that any pixel the
    // button does not paint keeps alpha 0, which the "free" rows compare against Qt::transparent.
    holder.setAttribute(Qt::WA_TranslucentBackground);
    UxSwitchButton button(&holder);
    button.setButtonStyle(style);
    button.setChecked(checked);
    button.resize(100, 30);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    if (hover) {
        // Sending Enter straight to the button sets the hover state without moving a real cursor.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(&button, &enter);
    }

    QImage image(button.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Only DrawChildren is passed, leaving out the default DrawWindowBackground, so no palette
    // background is filled in and only the button's own drawing reaches the image.
    button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(image.pixelColor(point), expected);
}

void TstUxSwitchButton::imageStyleIgnoresHover()
{
    UxSwitchButton button;
    button.setButtonStyle(UxSwitchButton::Image);
    button.setText(QStringLiteral("OFF"), QStringLiteral("ON"));
    button.resize(100, 40);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));

    const QImage off = button.grab().toImage();
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&button, &enter);
    QCOMPARE(button.grab().toImage(), off);

    // Only the image, centred: its own pixels, nothing of the colours or texts.
    const QImage picture(button.imageOff());
    QVERIFY(!picture.isNull());
    // The picture is centred on pixel (49, 19) of the 100 x 40 button; for example, a 20 x 10
    // picture would start at (39, 14).
    const QPoint origin((100 - 1) / 2 - picture.width() / 2, (40 - 1) / 2 - picture.height() / 2);
    QImage expected(button.size(), QImage::Format_ARGB32_Premultiplied);
    // grab includes the widget's background, so the expected image starts from the palette's
    // Window colour before the picture is laid on it.
    expected.fill(button.palette().color(QPalette::Window));
    QPainter(&expected).drawImage(origin, picture);
    // Both images are compared in one format because grab's image may come in another pixel format
    // than the one built here.
    QCOMPARE(off.convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);

    button.setChecked(true);
    // The checked state must show another picture, so the off image cannot be the only one drawn.
    QVERIFY(button.grab().toImage() != off);
}

VELTRIN_TEST_MAIN(TstUxSwitchButton)
#include "tst_uxswitchbutton.moc"
