#include "ecgruleritem.h"

#include "uxdiag.h"

#include <QCursor>
#include <QFontMetrics>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace {

// How far inside the least extent a resize is still taken, for the left and
// top edges (which may land on it) and the right and bottom edges (which
// must pass it): the two sides compare against it the opposite way.
const double extentTolerance = 0.00001;

const double rulerPenWidth = 2.0;

} // namespace

EcgRulerItem::EcgRulerItem(QGraphicsItem *parent)
    : QObject(nullptr)
    , QGraphicsItem(parent)
{
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    setAcceptHoverEvents(true);
}

EcgRulerItem::~EcgRulerItem()
{
    UX_DIAG() << QStringLiteral("~EcgRulerItem");
}

void EcgRulerItem::setItemRect(const QRectF &rect)
{
    prepareGeometryChange();
    m_itemRect = rect;
}

void EcgRulerItem::updateRulerInfo(double speed, double gain, double pixelsPerMm)
{
    m_speed = speed;
    m_gain = gain;
    m_pixelsPerMm = pixelsPerMm;
    UX_DIAG() << QStringLiteral("updateRulerInfo ") << speed << ' ' << gain << ' ' << pixelsPerMm;
}

QRectF EcgRulerItem::boundingRect() const
{
    return m_itemRect;
}

void EcgRulerItem::rulerTexts(double width, double height, double speed, double gain, double pixelsPerMm,
                              QString *time, QString *rate, QString *amplitude)
{
    const double w = std::fabs(width);
    const double h = std::fabs(height);
    const bool scaled = speed > 0 && gain > 0 && pixelsPerMm > 0;
    const double seconds = scaled ? w / pixelsPerMm / speed : 0.0;
    if (time)
        *time = QStringLiteral("%1 ms").arg(qint64(std::trunc(seconds * 1000.0)));
    if (rate) {
        // Below one pixel the span holds no measurable interval: 60 / t
        // would grow without bound (a click gives exactly zero).
        if (!scaled || w < 1.0)
            *rate = QStringLiteral("-- bpm");
        else
            *rate = QStringLiteral("%1 bpm").arg(qint64(std::trunc(60.0 / seconds)));
    }
    if (amplitude) {
        const double mv = scaled ? h / pixelsPerMm / gain : 0.0;
        *amplitude = QString::number(mv, 'f', 3) + QStringLiteral(" mV");
    }
}

void EcgRulerItem::updateRulerText()
{
    rulerTexts(m_rulerRect.width(), m_rulerRect.height(), m_speed, m_gain, m_pixelsPerMm, &m_timeText,
               &m_rateText, &m_amplitudeText);
}

// A drag up or to the left spans negative extents; after it the origin is the
// top-left corner again, so the handles and the resize rules see one shape.
void EcgRulerItem::normalizeRect()
{
    QRectF &r = m_rulerRect;
    if (r.width() < 0)
        r = QRectF(r.x() + r.width(), r.y(), -r.width(), r.height());
    if (r.height() < 0)
        r = QRectF(r.x(), r.y() + r.height(), r.width(), -r.height());
}

void EcgRulerItem::updateHandleRects()
{
    const QRectF &r = m_rulerRect;
    const double half = kStripWidth / 2;
    m_leftStrip = QRectF(r.x() - half, r.y() - half, kStripWidth, r.height() + kStripWidth);
    m_rightStrip = QRectF(r.x() + r.width() - half, r.y() - half, kStripWidth, r.height() + kStripWidth);
    m_topStrip = QRectF(r.x() - half, r.y() - half, r.width() + kStripWidth, kStripWidth);
    m_bottomStrip = QRectF(r.x() - half, r.y() + r.height() - half, r.width() + kStripWidth, kStripWidth);
}

// Later tests win: a point in two strips is the corner they share.
void EcgRulerItem::updateHitRegion(const QPointF &point)
{
    const bool left = m_leftStrip.contains(point);
    const bool right = m_rightStrip.contains(point);
    const bool top = m_topStrip.contains(point);
    const bool bottom = m_bottomStrip.contains(point);
    int region = NoRegion;
    if (left)
        region = LeftEdge;
    if (right)
        region = RightEdge;
    if (top)
        region = TopEdge;
    if (bottom)
        region = BottomEdge;
    if (left && top)
        region = TopLeftCorner;
    if (right && bottom)
        region = BottomRightCorner;
    if (right && top)
        region = TopRightCorner;
    if (left && bottom)
        region = BottomLeftCorner;
    m_hitRegion = region;
}

// Moves the edges of the hit region to point, unless that leaves the ruler
// too narrow or too low; a corner moves only when both its edges may.
void EcgRulerItem::resizeRect(const QPointF &point)
{
    const QRectF r = m_rulerRect;
    const double newLeftWidth = r.x() + r.width() - point.x();
    const double newRightWidth = point.x() - r.x();
    const double newTopHeight = r.y() + r.height() - point.y();
    const double newBottomHeight = point.y() - r.y();
    const bool leftOk = kMinExtent - newLeftWidth < extentTolerance;
    const bool rightOk = newRightWidth - kMinExtent > extentTolerance;
    const bool topOk = kMinExtent - newTopHeight < extentTolerance;
    const bool bottomOk = newBottomHeight - kMinExtent > extentTolerance;

    bool moveLeft = false, moveRight = false, moveTop = false, moveBottom = false;
    switch (m_hitRegion) {
    case LeftEdge: moveLeft = leftOk; break;
    case RightEdge: moveRight = rightOk; break;
    case TopEdge: moveTop = topOk; break;
    case BottomEdge: moveBottom = bottomOk; break;
    case TopLeftCorner: moveLeft = moveTop = leftOk && topOk; break;
    case TopRightCorner: moveRight = moveTop = rightOk && topOk; break;
    case BottomLeftCorner: moveLeft = moveBottom = leftOk && bottomOk; break;
    case BottomRightCorner: moveRight = moveBottom = rightOk && bottomOk; break;
    default: break;
    }
    if (moveLeft) {
        m_rulerRect.setX(point.x());
        m_rulerRect.setWidth(newLeftWidth);
    }
    if (moveRight)
        m_rulerRect.setWidth(newRightWidth);
    if (moveTop) {
        m_rulerRect.setY(point.y());
        m_rulerRect.setHeight(newTopHeight);
    }
    if (moveBottom)
        m_rulerRect.setHeight(newBottomHeight);
}

void EcgRulerItem::updateCursor()
{
    switch (m_hitRegion) {
    case LeftEdge:
    case RightEdge:
        setCursor(Qt::SplitHCursor);
        break;
    case TopEdge:
    case BottomEdge:
        setCursor(Qt::SplitVCursor);
        break;
    case TopLeftCorner:
    case BottomRightCorner:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case TopRightCorner:
    case BottomLeftCorner:
        setCursor(Qt::SizeBDiagCursor);
        break;
    default:
        setCursor(Qt::ArrowCursor);
        break;
    }
    update();
}

QPointF EcgRulerItem::rectTopLeft() const
{
    const QRectF &r = m_rulerRect;
    return QPointF(std::min(r.x(), r.x() + r.width()), std::min(r.y(), r.y() + r.height()));
}

void EcgRulerItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        if (m_drawn)
            updateHitRegion(event->pos());
        else
            m_pressPoint = event->pos();
    }
    QGraphicsItem::mousePressEvent(event);
}

void EcgRulerItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_drawn) {
        m_currentPoint = event->pos();
        m_rulerRect = QRectF(m_pressPoint.x(), m_pressPoint.y(), m_currentPoint.x() - m_pressPoint.x(),
                             m_currentPoint.y() - m_pressPoint.y());
    } else {
        resizeRect(event->pos());
    }
    update();
}

// Every release of the drag that this ruler grabbed ends here, whatever its
// button.
void EcgRulerItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    m_drawn = true;
    updateRulerText();
    normalizeRect();
    updateHandleRects();
    update();
    QGraphicsItem::mouseReleaseEvent(event);
}

void EcgRulerItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    updateHitRegion(event->pos());
    updateCursor();
}

void EcgRulerItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    QGraphicsItem::hoverEnterEvent(event);
}

void EcgRulerItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    QGraphicsItem::hoverLeaveEvent(event);
}

void EcgRulerItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QPointF topLeft = rectTopLeft();
    const double w = std::fabs(m_rulerRect.width());
    const double h = std::fabs(m_rulerRect.height());

    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(QBrush(m_rulerColor), rulerPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(topLeft, QSizeF(w, h)));

    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setFont(m_font);
    const QFontMetrics metrics(m_font);
    const int fh = metrics.height();
    // Rate centred above the top edge, time centred below the bottom edge,
    // amplitude right of the right edge half-way down.
    painter->setPen(m_rateColor);
    painter->drawText(QPointF(topLeft.x() + (w - metrics.horizontalAdvance(m_rateText)) * 0.5,
                              topLeft.y() - (4 * fh) / 5),
                      m_rateText);
    painter->setPen(m_timeColor);
    painter->drawText(QPointF(topLeft.x() + (w - metrics.horizontalAdvance(m_timeText)) * 0.5,
                              topLeft.y() + h + (11 * fh) / 10),
                      m_timeText);
    painter->setPen(m_amplitudeColor);
    painter->drawText(QPointF(topLeft.x() + w + fh / 2, topLeft.y() + h * 0.5 + fh / 3), m_amplitudeText);
}
