/*
 * Draws the six fiducial markers as labelled vertical lines over the averaged beats and lets the
 * user drag them sideways. The positions live in one EcgTemplatePos. setItemRect and setItemInfo
 * derive the horizontal offset and one hit rectangle per marker, which paint and the mouse
 * handlers both use. A press on a hit rectangle selects that marker; each move turns pointer
 * travel into samples and keeps it only inside the neighbours' bounds, then sends out the new
 * intervals and the four report positions as signals. setEcgAverageInfo only stores positions, so
 * a setItemRect or setItemInfo call must follow before the markers show there.
 */
#include "ecglineitem.h"

#include "uxdiag.h"

#include <QCursor>
#include <QFontMetrics>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <cmath>

namespace UxQgi {

namespace {

// The order follows the Marker enum from POnset, so label i belongs to marker i + 1; handles and
// paint index the same way.
const char *const kLabels[EcgLineItem::MarkerCount] = { "P1", "P2", "Q", "S", "T1", "T2" };
// For example, a 300-pixel-high item puts the label band at y 250.
const int kLabelBand = 50;      // the labels sit this far above the bottom edge, pixels
const int kMinGap = 10;         // neighbouring markers stay more than this apart, samples

} // namespace

EcgLineItem::EcgLineItem(QGraphicsItem *parent)
    : QObject(nullptr)
    , QGraphicsItem(parent)
{
    setFlags(ItemIsSelectable | ItemSendsGeometryChanges);
    // Needed so hoverMoveEvent can switch the cursor over a handle.
    setAcceptHoverEvents(true);
    // Measures the labels with the default font, so handles have a width even when no font is ever
    // set.
    setFont(QFont());
}

EcgLineItem::~EcgLineItem()
{
    UX_DIAG() << "~EcgLineItem";
}

void EcgLineItem::setFont(const QFont &font)
{
    m_font = font;
    const QFontMetrics metrics(font);
    // The handle width is the widest of the six labels; the gap left in each drawn line is one
    // font height.
    m_labelWidth = 0;
    for (const char *label : kLabels)
        m_labelWidth = std::max(m_labelWidth, metrics.horizontalAdvance(QLatin1String(label)));
    m_labelHeight = metrics.height();
}

// The averaged beat may be longer than the window the analysis gave: T
// offset may then move to its end.
void EcgLineItem::widenEnd()
{
    if (m_pos.end - m_pos.start < m_count)
        m_pos.end = m_pos.start + m_count;
    // Same centring as the averaged-beat traces, so markers and beats share one origin. Example:
    // width 800 and 600 samples at 100 mm/s give 0.3543 pixels per sample, 212.6 pixels of beat
    // and an offset of 293.7.
    m_xOffset = (m_itemRect.width() - m_count * m_speed * m_pixelsPerMm / 1000.0) * 0.5;
}

void EcgLineItem::setItemRect(const QRectF &rect)
{
    // Qt needs this call before the bounding rectangle, which is m_itemRect, changes.
    prepareGeometryChange();
    m_itemRect = rect;
    widenEnd();
    updateHandles();
    UX_DIAG() << "setItemRect " << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}

void EcgLineItem::setEcgAverageInfo(const EcgTemplatePos &pos)
{
    // Stores only: the end widening, the offset and the handles follow on the next setItemRect or
    // setItemInfo.
    m_pos = pos;
    UX_DIAG() << "setEcgAverageInfo hr " << pos.hr << " rr " << pos.rr << " start " << pos.start << " end " << pos.end
              << " p " << pos.pOn << "-" << pos.pOff << " qrs " << pos.qrsOn << "-" << pos.qrsOff << " t " << pos.tOn
              << "-" << pos.tOff;
}

void EcgLineItem::setItemInfo(int count, double speed, double gain)
{
    m_count = count;
    m_speed = speed;
    m_gain = gain;
    widenEnd();
    updateHandles();
    update();
    UX_DIAG() << "setItemInfo x offset " << m_xOffset << " count " << count << " speed " << speed << " gain " << gain;
}

void EcgLineItem::updateTempPos(int pOn, int pOff, int qrsOn, int qrsOff, int tOn, int tOff)
{
    m_pos.pOn = pOn;
    m_pos.pOff = pOff;
    m_pos.qrsOn = qrsOn;
    m_pos.qrsOff = qrsOff;
    m_pos.tOn = tOn;
    m_pos.tOff = tOff;
    UX_DIAG() << "updateTempPos hr " << m_pos.hr << " rr " << m_pos.rr << " start " << m_pos.start << " end "
              << m_pos.end << " p " << pOn << "-" << pOff << " qrs " << qrsOn << "-" << qrsOff << " t " << tOn << "-"
              << tOff;
    updateHandles();
    update();
}

double EcgLineItem::markerX(int v) const
{
    // Example: at 100 mm/s a marker 100 samples after start sits 35.4 pixels right of the offset.
    return (double(v) - m_pos.start) * m_speed * m_pixelsPerMm / 1000.0 + m_xOffset;
}

// Hands back the field itself so dragStep writes the dragged position in place; null for NoMarker
// makes dragStep refuse the step.
int *EcgLineItem::markerPosition(int marker)
{
    switch (marker) {
    case POnset: return &m_pos.pOn;
    case POffset: return &m_pos.pOff;
    case QrsOnset: return &m_pos.qrsOn;
    case QrsOffset: return &m_pos.qrsOff;
    case TOnset: return &m_pos.tOn;
    case TOffset: return &m_pos.tOff;
    default: return nullptr;
    }
}

void EcgLineItem::updateHandles()
{
    const int half = m_labelWidth / 2;
    // Index i holds marker i + 1. Each handle starts half a label width left of its marker and
    // spans the item's full height.
    const int values[MarkerCount] = { m_pos.pOn, m_pos.pOff, m_pos.qrsOn, m_pos.qrsOff, m_pos.tOn, m_pos.tOff };
    for (int i = 0; i < MarkerCount; ++i)
        m_handles[i] = QRectF(markerX(values[i]) - half, 0, int(m_labelWidth + m_penWidth), int(m_itemRect.height()));
}

QRectF EcgLineItem::handle(int marker) const
{
    return marker >= POnset && marker <= TOffset ? m_handles[marker - 1] : QRectF();
}

QRectF EcgLineItem::boundingRect() const
{
    return m_itemRect;
}

void EcgLineItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    painter->fillRect(m_itemRect, Qt::transparent);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(m_lineColor, m_penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setFont(m_font);
    const int w = m_labelWidth;
    const int fh = m_labelHeight;
    const int band = int(m_itemRect.height() - kLabelBand);
    for (int i = 0; i < MarkerCount; ++i) {
        const QRectF &r = m_handles[i];
        const bool single = i == QrsOnset - 1 || i == QrsOffset - 1;   // "Q" and "S" are half as wide
        const int a = single ? w / 2 : w;
        // For Q and S the line sits a quarter label width left of the marker x, under the centre
        // of the narrower label that is drawn from the handle's left edge.
        const double x = r.x() + a / 2;
        // The line breaks for the label: it stops at the band and resumes one font height lower.
        // Example: height 300 and font height 16 put the baseline at 262 and start the lower
        // segment at 266.
        painter->drawLine(QPointF(x, r.y()), QPointF(x, band));
        painter->drawText(QPointF(r.x(), band + 3 * fh / 4), QLatin1String(kLabels[i]));
        painter->drawLine(QPointF(x, band + 3 * fh / 4 + fh / 4), QPointF(x, r.y() + r.height()));
    }
}

void EcgLineItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_previous = event->pos();
    // Handles overlap when markers are close; the lowest marker number wins.
    for (int i = 0; i < MarkerCount; ++i) {
        if (m_handles[i].contains(event->pos())) {
            m_selected = i + 1;
            m_dragging = true;
            // Returning without the base call keeps the press accepted, so this item grabs the
            // mouse and gets the moves, and the item is not selected.
            return;
        }
    }
    QGraphicsItem::mousePressEvent(event);
}

void EcgLineItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_dragging) {
        QGraphicsItem::mouseMoveEvent(event);
        return;
    }
    if (dragStep(event->pos().x())) {
        updateHandles();
        update();
    }
    // Advanced even when the step was dropped, so pointer travel during a rejected step is lost
    // rather than applied later.
    m_previous = event->pos();
}

void EcgLineItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // m_selected stays set, so selectedMarker still reports the last dragged marker after release.
    m_dragging = false;
    QGraphicsItem::mouseReleaseEvent(event);
}

void EcgLineItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    bool over = false;
    for (const QRectF &r : m_handles)
        over = over || r.contains(event->pos());
    setCursor(over ? Qt::SizeHorCursor : Qt::ArrowCursor);
    QGraphicsItem::hoverMoveEvent(event);
}

// Moves the selected marker by the pointer's travel in samples when it stays
// strictly inside its bounds; a step outside them is dropped.
bool EcgLineItem::dragStep(double x)
{
    int *position = markerPosition(m_selected);
    if (!position || m_speed <= 0.0)
        return false;
    // Pixels to samples: at 100 mm/s one pixel is about 2.8 samples, so a 10-pixel move is 28.2
    // samples.
    const double delta = (x - m_previous.x()) * 1000.0 / m_speed / m_pixelsPerMm;
    const double candidate = *position + delta;
    double low = 0, high = 0;
    switch (m_selected) {
    // The bounds are strict and keep kMinGap samples from each neighbour; the outer markers stop
    // only at start and end. Example: with P offset at 200, P onset must stay below 190.
    case POnset: low = m_pos.start; high = m_pos.pOff - kMinGap; break;
    case POffset: low = m_pos.pOn + kMinGap; high = m_pos.qrsOn - kMinGap; break;
    case QrsOnset: low = m_pos.pOff + kMinGap; high = m_pos.qrsOff - kMinGap; break;
    case QrsOffset: low = m_pos.qrsOn + kMinGap; high = m_pos.tOn - kMinGap; break;
    case TOnset: low = m_pos.qrsOff + kMinGap; high = m_pos.tOff - kMinGap; break;
    default: low = m_pos.tOn + kMinGap; high = m_pos.end; break;
    }
    // A rejected candidate leaves the marker where it was; an accepted one is truncated toward
    // zero to whole samples.
    if (!(candidate > low && candidate < high))
        return false;
    *position = int(candidate);

    // Intervals in samples, which are milliseconds; PR and QT are both measured from QRS onset.
    const int pr = m_pos.qrsOn - m_pos.pOn;
    const int qrs = m_pos.qrsOff - m_pos.qrsOn;
    const int qt = m_pos.tOff - m_pos.qrsOn;
    // Bazett, RR in seconds; the analysis never hands over an RR of 0.
    const int qtc = m_pos.rr > 0 ? int(qt / std::sqrt(m_pos.rr / 1000.0)) : 0;
    // Example: QT 400 with RR 810 gives 400 / 0.9 = 444 for QTc.
    emit sigUpdateDiagnosticInfo(pr, qrs, qt, qtc);
    // Only the four positions the report keeps are sent; P offset and T onset stay inside this
    // item.
    emit sigUpdateTempPos(m_pos.pOn, m_pos.qrsOn, m_pos.qrsOff, m_pos.tOff);
    return true;
}

} // namespace UxQgi
