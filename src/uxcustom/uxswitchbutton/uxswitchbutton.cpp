/*
 * Implements a hand-drawn on/off switch whose slider is moved by a timer. A click flips the state
 * at once and reports it, then sets a per-tick step and the end offset for the new state and
 * starts the timer. Each tick moves m_sliderPos toward m_sliderEnd until it reaches or passes it,
 * then puts it on the end and stops. A resize skips the animation and puts the slider at the end
 * for the current state. Painting reads the state, the hover flag and the slider offset, and draws
 * the background, slider and text for the style.
 */
#include "uxswitchbutton.h"

#include "uxdiag.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace {

// The slider crosses the switch in about fifty ticks whatever its size.
const int kStepsPerStroke = 50;

} // namespace

// m_step is taken from the widget's size at construction; resizeEvent and mousePressEvent compute
// it again, so this value lasts only until one of them runs.
UxSwitchButton::UxSwitchButton(QWidget *parent)
    : QWidget(parent)
    , m_checked(false)
    , m_hover(false)
    , m_buttonStyle(RoundedRect)
    , m_bgColorOff(225, 225, 225)
    , m_bgColorOn(250, 250, 250)
    , m_bgHoverColorOff(160, 160, 160)
    , m_bgHoverColorOn(230, 230, 230)
    , m_sliderColorOff(100, 100, 100)
    , m_sliderColorOn(100, 184, 255)
    , m_textColorOff(255, 255, 255)
    , m_textColorOn(10, 10, 10)
    , m_imageOff(QStringLiteral(":/uxcustom/images/uxswitchbutton/off.png"))
    , m_imageOn(QStringLiteral(":/uxcustom/images/uxswitchbutton/on.png"))
    , m_space(2)
    , m_rectRadius(5)
    , m_step(stepWidth())
    , m_sliderPos(0)
    , m_sliderEnd(0)
    , m_timer(new QTimer(this))
{
    // With about fifty steps per width, a RoundedRect switch 100 pixels wide moves 2 pixels per
    // tick to an end of 50: 25 ticks of 5 ms, about 125 ms.
    m_timer->setInterval(TickMs);
    connect(m_timer, &QTimer::timeout, this, &UxSwitchButton::updateValue);
    setMinimumSize(80, 20);
    // Closing the switch also deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
}

UxSwitchButton::~UxSwitchButton()
{
    UX_DIAG() << QStringLiteral("~UxSwitchButton");
}

void UxSwitchButton::setChecked(bool checked)
{
    if (m_checked == checked)
        return;
    m_checked = checked;
    emit sigCheckedChanged(m_checked);
    update();
}

void UxSwitchButton::setButtonStyle(int style)
{
    m_buttonStyle = style;
    update();
}

void UxSwitchButton::setBgColor(const QColor &off, const QColor &on)
{
    m_bgColorOff = off;
    m_bgColorOn = on;
    update();
}

void UxSwitchButton::setBgHoverColor(const QColor &off, const QColor &on)
{
    m_bgHoverColorOff = off;
    m_bgHoverColorOn = on;
    update();
}

void UxSwitchButton::setSliderColor(const QColor &off, const QColor &on)
{
    m_sliderColorOff = off;
    m_sliderColorOn = on;
    update();
}

void UxSwitchButton::setTextColor(const QColor &off, const QColor &on)
{
    m_textColorOff = off;
    m_textColorOn = on;
    update();
}

void UxSwitchButton::setText(const QString &off, const QString &on)
{
    m_textOff = off;
    m_textOn = on;
    update();
}

void UxSwitchButton::setImage(const QString &off, const QString &on)
{
    m_imageOff = off;
    m_imageOn = on;
    update();
}

void UxSwitchButton::setSpace(int space)
{
    m_space = space;
    update();
}

void UxSwitchButton::setRectRadius(int radius)
{
    m_rectRadius = radius;
    update();
}

// A switch narrower than one pixel per tick still moves (by one pixel), so its
// animation always ends.
int UxSwitchButton::stepWidth() const
{
    // Width 200 gives 4 pixels per tick; width 40 gives 0, which is raised to 1.
    return qMax(1, width() / kStepsPerStroke);
}

// Where the slider rests for the current state; styles without a slider keep
// the end they have.
int UxSwitchButton::endPosition() const
{
    // For w 80, h 20 and space 2, the on end is 40 for RoundedRect, 60 for Capsule and 62 for
    // InsetRect. The off end is always 0.
    if (!m_checked)
        return 0;
    const int w = width();
    const int h = height();
    switch (m_buttonStyle) {
    case RoundedRect:
        // Written as w - w / 2 rather than w / 2, so an odd width such as 81 gives 41 and the
        // slider ends nearer the right edge.
        return w - w / 2;
    case Capsule:
        return w - h;
    case InsetRect:
        return w - h + m_space;
    default:
        return m_sliderEnd;
    }
}

void UxSwitchButton::mousePressEvent(QMouseEvent *event)
{
    // Any mouse button toggles. The state flips before endPosition() runs, so the end computed
    // next belongs to the new state. A click during an animation only retargets the running timer,
    // which then moves the slider the other way.
    m_checked = !m_checked;
    emit sigCheckedChanged(m_checked);
    m_step = stepWidth();
    m_sliderEnd = endPosition();
    m_timer->start();
    event->accept();
}

void UxSwitchButton::updateValue()
{
    // The direction comes from the state, not from the slider's offset. Example: end 50, step 4,
    // position 48 moves to 52; the next tick finds 52 not below 50, sets 50 and stops.
    if (m_checked && m_sliderPos < m_sliderEnd) {
        m_sliderPos += m_step;
    } else if (!m_checked && m_sliderPos > m_sliderEnd) {
        m_sliderPos -= m_step;
    } else {
        // The last step may overshoot; this tick puts the slider on the end.
        m_sliderPos = m_sliderEnd;
        m_timer->stop();
    }
    update();
}

void UxSwitchButton::resizeEvent(QResizeEvent *event)
{
    m_step = stepWidth();
    m_sliderEnd = endPosition();
    // An animation that is running is not stopped here, but its next tick finds the slider on the
    // end and stops the timer.
    m_sliderPos = m_sliderEnd;
    update();
    event->accept();
}

void UxSwitchButton::enterEvent(QEvent *event)
{
    m_hover = true;
    update();
    event->accept();
}

void UxSwitchButton::leaveEvent(QEvent *event)
{
    m_hover = false;
    update();
    event->accept();
}

void UxSwitchButton::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();
    const int s = m_space;
    const int r = m_rectRadius;
    const int x = m_sliderPos;

    if (m_buttonStyle == Image) {
        const QPixmap pixmap(m_checked ? m_imageOn : m_imageOff);
        // Centres the pixmap on the widget's middle pixel.
        painter.drawPixmap((w - 1) / 2 - pixmap.width() / 2, (h - 1) / 2 - pixmap.height() / 2, pixmap);
        event->accept();
        return;
    }

    painter.setPen(Qt::NoPen);
    // Hover swaps in the hover colour of the current state.
    painter.setBrush(m_checked ? (m_hover ? m_bgHoverColorOn : m_bgColorOn)
                               : (m_hover ? m_bgHoverColorOff : m_bgColorOff));
    switch (m_buttonStyle) {
    case RoundedRect:
        painter.drawRoundedRect(QRect(0, 0, w, h), r, r);
        break;
    case Capsule: {
        QPainterPath path;
        path.moveTo(h / 2, 0);
        // The left half-circle runs from the top at 90 degrees through 180 degrees to the bottom.
        // The right one runs from the bottom at 270 degrees back to the top, so the two arcs and
        // the two lines close the capsule.
        path.arcTo(QRectF(0, 0, h, h), 90, 180);
        path.lineTo(w - h / 2, h);
        path.arcTo(QRectF(w - h, 0, h, h), 270, 180);
        path.lineTo(h / 2, 0);
        painter.drawPath(path);
        break;
    }
    case InsetRect:
        painter.drawRoundedRect(QRect(s, s, w - 2 * s, h - 2 * s), r, r);
        break;
    default:
        break;
    }

    painter.setBrush(m_checked ? m_sliderColorOn : m_sliderColorOff);
    switch (m_buttonStyle) {
    case RoundedRect:
        painter.drawRoundedRect(QRect(s + x, s, w / 2 - 2 * s, h - 2 * s), r, r);
        break;
    case Capsule:
        painter.drawEllipse(QRect(s + x, s, h - 2 * s, h - 2 * s));
        break;
    case InsetRect:
        // The circle has diameter h - s and starts at s / 2, which centres it vertically inside
        // the inset background.
        painter.drawEllipse(QRect(x, s / 2, h - s, h - s));
        break;
    default:
        break;
    }

    // The text goes in the half the slider leaves free: the left half when on, the right half when
    // off.
    if (m_checked) {
        painter.setPen(m_textColorOn);
        painter.drawText(QRect(0, 0, w / 2 + 2 * s, h), Qt::AlignCenter, m_textOn);
    } else {
        painter.setPen(m_textColorOff);
        painter.drawText(QRect(w / 2, 0, w / 2 - s, h), Qt::AlignCenter, m_textOff);
    }
    event->accept();
}
