/*
 * Draws one trace of the template views from a sample vector it does not own. The trace is either
 * a whole strip with a scroll bar when it is wider than the item, or an averaged beat centred so
 * that all leads line up with the markers. setItemRect lays out the visible sample range, the bar
 * and the slider. Dragging the slider runs scrollTo, which moves the slider and the range together
 * and rewrites the second labels. setItemInfo does not lay out again, so speed and gain should be
 * set before setItemRect for the range to match them.
 */
#include "ecgwaveitem.h"

#include "uxdiag.h"

#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace UxQgi {

namespace {

const double kBarHeight = 20.0;     // scroll bar strip, pixels
const double kMinSlider = 20.0;     // narrowest slider, pixels
const double kLeadPen = 1.5;        // averaged beats, pixels
const double kEpsilon = 1e-6;
const char *const kBarColor = "#ebebeb";
const char *const kSliderColor = "#4a7ac4";

} // namespace

EcgWaveItem::EcgWaveItem(const QVector<qint16> *samples, QGraphicsItem *parent)
    : QGraphicsItem(parent)
    , m_samples(samples)
    , m_count(samples ? samples->size() : 0)
{
    setFlags(ItemIsSelectable | ItemSendsGeometryChanges);
}

EcgWaveItem::~EcgWaveItem() = default;

void EcgWaveItem::setItemRect(const QRectF &rect)
{
    // Qt needs this call before the bounding rectangle, which is m_itemRect, changes.
    prepareGeometryChange();
    m_itemRect = rect;
    layout();
    UX_DIAG() << "setItemRect " << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}

void EcgWaveItem::setItemInfo(int count, double speed, double gain)
{
    m_count = count;
    m_speed = speed;
    m_gain = gain;
    updateXOffset();
    update();
}

// A single strip starts at the left edge; an averaged beat of count samples
// is centred, so that the beats of all leads and the markers share one origin.
void EcgWaveItem::updateXOffset()
{
    // Example: width 800 and a 600-sample beat at 100 mm/s give (800 - 212.6) / 2 = 293.7, the
    // same offset the marker item computes.
    m_xOffset = m_lead == -1 ? 0.0 : (m_itemRect.width() - m_count * pixelsPerSample()) / 2.0;
}

void EcgWaveItem::layout()
{
    updateXOffset();
    const int n = m_samples ? m_samples->size() : 0;
    const double traceWidth = n * pixelsPerSample();
    // The trace fits: all samples show, the bar gets zero size so paint skips it, and the labels
    // are cleared.
    if (m_itemRect.width() - traceWidth > kEpsilon) {
        m_first = 0;
        m_last = n;
        m_waveArea = m_itemRect;
        m_scrollBar = QRectF(m_itemRect.x(), m_itemRect.y(), 0, 0);
        m_slider = QRectF();
        m_leftText.clear();
        m_rightText.clear();
        return;
    }
    m_waveArea = m_itemRect.adjusted(0, 0, 0, -kBarHeight);
    m_scrollBar = QRectF(m_itemRect.x(), m_itemRect.y() + m_itemRect.height() - kBarHeight, m_itemRect.width(),
                         kBarHeight);
    // The slider width is the visible share of the bar: a 1000-pixel item over 3543 pixels of
    // trace gets 1000 * 1000 / 3543 = 282 pixels, and never less than 20.
    const double sliderWidth = traceWidth > 0
        ? std::max(kMinSlider, double(int(m_itemRect.width() * m_itemRect.width() / traceWidth)))
        : kMinSlider;
    m_slider.setSize(QSizeF(sliderWidth, kBarHeight));
    m_first = 0;
    // The first window comes from the same step that a drag uses.
    scrollTo(0.0);
}

// One scroll step for a pointer at x against the last recorded pointer: the
// slider follows the pointer and the range moves by the same share of the
// strip. An item laid out before it has a size has no bar to scroll in.
void EcgWaveItem::scrollTo(double x)
{
    const double barWidth = m_scrollBar.width();
    // Also guards the divisions by bar width and speed below; the range is then empty.
    if (barWidth <= 0.0 || m_speed <= 0.0) {
        m_first = m_last = 0;
        return;
    }
    const int n = m_samples ? m_samples->size() : 0;
    const double dx = x - m_lastPos.x();

    // The slider follows the pointer, held between the bar's left end and bar width minus slider
    // width.
    double offset = std::max(0.0, m_sliderOffset + dx);
    const double high = barWidth - m_slider.width();
    if (offset - high > kEpsilon)
        offset = high;
    m_slider.moveLeft(m_scrollBar.x() + offset);
    m_slider.moveTop(m_scrollBar.y());
    m_sliderOffset = offset;

    // Pointer travel as a share of the bar, scaled to the strip: 100 pixels on a 1000-pixel bar
    // over 10000 samples moves the range by 1000.
    const int t = int(m_first + n * dx / barWidth);
    // Samples that fit across the bar: at 100 mm/s a 1000-pixel bar shows about 2822.
    const double visible = barWidth * 1000.0 / m_speed / m_pixelsPerMm;
    if (t <= 0) {
        m_first = 0;
        m_last = std::min(n, int(visible));
    } else {
        const int u = int(t + visible);
        if (u < n) {
            m_first = t;
            m_last = u;
        } else {
            // A window that would run past the end is pinned to the last samples instead.
            m_last = n;
            m_first = std::max(0, int(n - visible));
        }
    }

    // Samples are milliseconds, so the labels show seconds with one decimal: 2822 gives 2.8.
    m_leftText = QString::number(m_first / 1000.0, 'f', 1);
    m_rightText = QString::number(m_last / 1000.0, 'f', 1);
    const QFontMetricsF metrics(m_font);
    // Both labels sit inside the slider with 4 pixels of padding, the right one aligned to the
    // slider's right edge.
    const double y = metrics.height() + m_slider.y() - 4;
    m_leftPos = QPointF(m_slider.x() + 4, y);
    m_rightPos = QPointF(m_slider.x() + m_slider.width() - metrics.horizontalAdvance(m_rightText) - 4, y);
    update();
}

double EcgWaveItem::sampleX(int i) const
{
    return (i - m_first) * pixelsPerSample() + m_xOffset;
}

QRectF EcgWaveItem::boundingRect() const
{
    return m_itemRect;
}

void EcgWaveItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    painter->fillRect(m_waveArea, Qt::transparent);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(m_waveColor, m_lead == -1 ? m_thinPen : kLeadPen, Qt::SolidLine, Qt::RoundCap,
                         Qt::RoundJoin));
    const int n = m_samples ? m_samples->size() : 0;
    // Clamps the stored range to the vector, so a shorter or empty vector draws nothing past its
    // end.
    const int first = std::max(0, m_first);
    const int last = std::min(n, m_last);
    if (last > first) {
        // 1000 units per millivolt: at 10 mm/mV one millivolt is 35.4 pixels, measured from the
        // middle of the wave area.
        const double yScale = m_gain * m_pixelsPerMm / 1000.0;
        const double mid = m_waveArea.height() / 2.0;
        QPolygonF line;
        line.reserve(last - first);
        for (int i = first; i < last; ++i)
            line << QPointF(sampleX(i), mid + m_samples->at(i) * yScale);
        painter->drawPolyline(line);
    }
    // A trace that fits leaves the bar at zero height, so no bar, slider or labels are drawn.
    if (m_scrollBar.height() > kEpsilon) {
        painter->fillRect(m_scrollBar, QColor(kBarColor));
        painter->setPen(QPen(QColor(kSliderColor), m_thinPen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(QColor(kSliderColor));
        painter->drawRect(m_slider);
        painter->setPen(m_textColor);
        painter->setFont(m_font);
        painter->drawText(m_leftPos, m_leftText);
        painter->drawText(m_rightPos, m_rightText);
    }
}

void EcgWaveItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_lastPos = event->pos();
    // Only a press on the slider starts a drag; the base call is still made.
    if (m_slider.contains(event->pos()))
        m_dragging = true;
    QGraphicsItem::mousePressEvent(event);
}

// Inside the bar every position counts. Outside it a position counts only
// when it lies back toward the bar from where the pointer last was inside.
bool EcgWaveItem::passesScrollCheck(const QPointF &pos)
{
    const int xi = int(pos.x());
    if (xi >= 0 && xi <= m_scrollBar.width()) {
        m_lastInBar = pos;
        return true;
    }
    if (xi < 0)
        return pos.x() >= m_lastInBar.x();
    return pos.x() <= m_lastInBar.x();
}

void EcgWaveItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_dragging) {
        QGraphicsItem::mouseMoveEvent(event);
        return;
    }
    if (passesScrollCheck(event->pos()))
        scrollTo(event->pos().x());
    // Recorded even when the check fails, so travel made while moves are refused is not applied
    // later; scrollTo measures from this point.
    m_lastPos = event->pos();
}

void EcgWaveItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    m_dragging = false;
    QGraphicsItem::mouseReleaseEvent(event);
}

} // namespace UxQgi
