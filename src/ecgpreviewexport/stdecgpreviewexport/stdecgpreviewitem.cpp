/*
 * Shows one standard ECG as a graphics scene item and lets the user scroll through it in time. The
 * item owns a StdEcgPaint that draws the traces. setItemRect, setSpeed and setLayout recompute the
 * paint rectangle and, when the record is at least one column long, a scroll bar under the traces
 * whose handle width is one column's share of the record. Dragging the handle turns pixels of
 * track into milliseconds of start time, keeps the last column inside the record and emits
 * sigEcgWaveStartMs. A double click asks the painter for the lead under the pointer and emits
 * sigEcgWaveZoom.
 */
#include "stdecgpreviewitem.h"

#include "stdecgpaint.h"
#include "uxdiag.h"

#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Side margins of the wave area and the calibration strip, mm.
const double kSideMm = 10.0;
// The calibration strip is handed to the painter as its left margin, and the scroll track starts
// after it so the track lines up with the traces.
const double kPulseStripMm = 15.0;

} // namespace

// The painter is created here and deleted in the destructor. The QObject side has no parent, and
// the item's lifetime follows the graphics parent.
StdEcgPreviewItem::StdEcgPreviewItem(UxEcgFile *file, QGraphicsItem *parent)
    : QObject(nullptr)
    , QGraphicsItem(parent)
    , m_font(QGuiApplication::font())
    , m_pixelsPerMm(StdEcgPaint::kScreenPixelsPerMm)
    , m_paint(new StdEcgPaint(file))
{
    m_startMs = m_paint->getStartMs();
    setFlags(ItemIsSelectable | ItemSendsGeometryChanges);
    setAcceptHoverEvents(false);
}

StdEcgPreviewItem::~StdEcgPreviewItem()
{
    delete m_paint;
}

QRectF StdEcgPreviewItem::boundingRect() const
{
    return m_itemRect;
}

// Until both sides reach kMinItemSide, the layout setters only store their values and leave the
// paint rectangle and the scroll bar untouched.
bool StdEcgPreviewItem::isLaidOutSize() const
{
    return m_itemRect.width() >= kMinItemSide && m_itemRect.height() >= kMinItemSide;
}

// The record's drawn length in pixels, with one sample per millisecond. For example, 10000 samples
// at 25 mm/s and 4 px/mm give 10000 * 100 / 1000 = 1000 px.
double StdEcgPreviewItem::recordLength() const
{
    return m_paint ? m_paint->getSampleCount() * m_speed * m_pixelsPerMm / 1000 : 0.0;
}

void StdEcgPreviewItem::setItemRect(const QRectF &rect)
{
    prepareGeometryChange();
    m_itemRect = rect;
    if (isLaidOutSize())
        updateItemRectInfo();
}

// Only the scale is stored here. The item's geometry uses the new scale at the next setItemRect,
// setSpeed or setLayout.
void StdEcgPreviewItem::setPixelsPerMm(double pixelsPerMm)
{
    m_pixelsPerMm = pixelsPerMm;
    if (m_paint)
        m_paint->setPixelsPerMm(pixelsPerMm);
}

void StdEcgPreviewItem::setSpeed(double speed, bool update)
{
    // The item keeps its own copy of the speed, because recordLength and the scroll bar
    // calculations read it.
    m_speed = speed;
    if (!m_paint)
        return;
    m_paint->setSpeed(speed, update);
    // A new speed changes the record's pixel length, so the need for a scroll bar and the handle
    // width are worked out again.
    if (isLaidOutSize())
        updateItemRectInfo();
    if (update)
        this->update();
}

void StdEcgPreviewItem::setLayout(int layout, bool update)
{
    if (!m_paint)
        return;
    m_paint->setLayout(layout, update);
    // A layout can change the column count, and the column count sets both the column width and
    // the handle width.
    if (isLaidOutSize())
        updateItemRectInfo();
    if (update)
        this->update();
}

void StdEcgPreviewItem::setGain(double gain, bool autoGain, bool update)
{
    if (!m_paint)
        return;
    // Gain changes only vertical sizes, so the item's geometry and scroll bar stay as they are.
    m_paint->setGain(gain, autoGain, update);
    if (update)
        this->update();
}

void StdEcgPreviewItem::setStartMs(int startMs)
{
    if (!m_paint)
        return;
    // updateScrollBarInfo may pull m_startMs back so that the handle stays on the track.
    m_startMs = std::max(0, startMs);
    updateScrollBarInfo();
    // The painter draws from the requested start even when the handle had
    // to be pinned to the track's end.
    m_paint->setStartMs(std::max(0, startMs));
    update();
}

int StdEcgPreviewItem::getStartMs() const
{
    return m_paint ? m_paint->getStartMs() : 0;
}

void StdEcgPreviewItem::getGain(float &limbGain, float &chestGain) const
{
    if (m_paint)
        m_paint->getGain(limbGain, chestGain);
}

void StdEcgPreviewItem::setCompareMode(bool compare)
{
    if (m_paint)
        m_paint->setCompareMode(compare);
}

void StdEcgPreviewItem::setLeadList(const QStringList &labels)
{
    if (m_paint)
        m_paint->setLeadList(labels);
}

// The painter's style, passed through.
#define STD_PREVIEW_FORWARD(setter, type)                                                                   \
    void StdEcgPreviewItem::setter(type value)                                                              \
    {                                                                                                       \
        if (m_paint)                                                                                        \
            m_paint->setter(value);                                                                         \
    }
STD_PREVIEW_FORWARD(setCalibrationColor, const QColor &)
STD_PREVIEW_FORWARD(setCalibrationWidth, double)
STD_PREVIEW_FORWARD(setWaveColor, const QColor &)
STD_PREVIEW_FORWARD(setWaveWidth, double)
STD_PREVIEW_FORWARD(setSeparatorColor, const QColor &)
STD_PREVIEW_FORWARD(setSeparatorWidth, double)
STD_PREVIEW_FORWARD(setLeadNameColor, const QColor &)
STD_PREVIEW_FORWARD(setLeadNameFont, const QFont &)
STD_PREVIEW_FORWARD(setRulerColor, const QColor &)
STD_PREVIEW_FORWARD(setRulerWidth, double)
STD_PREVIEW_FORWARD(setInfoColor, const QColor &)
STD_PREVIEW_FORWARD(setInfoFont, const QFont &)
#undef STD_PREVIEW_FORWARD

void StdEcgPreviewItem::setScrollBarColors(const QColor &track, const QColor &handle)
{
    m_trackColor = track;
    m_handleColor = handle;
}

void StdEcgPreviewItem::updateItemRectInfo()
{
    if (!m_paint)
        return;
    const int columns = m_paint->getColumnCount();
    // With no columns laid out there is no column width to compare against, so the previous
    // geometry is kept.
    if (columns < 1)
        return;
    const double margin = kSideMm * m_pixelsPerMm;
    const double strip = kPulseStripMm * m_pixelsPerMm;
    // For example, a 1000 px wide item with 40 px margins and a 60 px strip leaves 860 px of
    // track; with 4 columns each column is 215 px.
    const double column = (m_itemRect.width() - 2 * margin - strip) / columns;
    const double length = recordLength();
    UX_DIAG() << "updateItemRectInfo " << strip << ' ' << column << ' ' << length << ' ' << columns << ' '
              << m_paint->getSampleCount();

    m_paintRect = QRectF(m_itemRect.x() + margin, m_itemRect.y(), m_itemRect.width() - 2 * margin,
                         m_itemRect.height());
    if (column - length <= kStdEcgEpsilon) {
        // The record is at least one column long: it scrolls.
        m_paintRect.setHeight(m_itemRect.height() - kBarHeight);
        const double track = m_paintRect.width() - strip;
        m_track = QRectF(m_paintRect.x() + strip, m_paintRect.y() + m_paintRect.height(), track, kBarHeight);
        // The handle takes the same share of the track as one column takes of the record. A 800 px
        // track with 4 columns and a 1000 px record gives 800 * 200 / 1000 = 160 px, but never
        // less than kBarHeight.
        const double handle = length > 0 ? track * (track / columns) / length : track;
        m_handle = QRectF(m_track.x(), m_track.y(), std::max(kBarHeight, std::trunc(handle)), kBarHeight);
        updateScrollBarInfo();
    } else {
        // One column holds the whole record: it is shown from its first
        // sample, since no scroll bar could reach the part before the start.
        m_track = QRectF();
        // Null rectangles make paint skip the bar and make updateScrollBarInfo skip its handle
        // calculations.
        m_handle = QRectF();
        m_startMs = 0;
        m_paint->setStartMs(0);
        updateStartText();
    }
    // This must come after the start time is settled, so the painter lays out its slots in the
    // final rectangle.
    m_paint->setPaintRect(m_paintRect, strip);
}

void StdEcgPreviewItem::updateScrollBarInfo()
{
    if (!m_paint || m_track.width() < 0 || m_track.height() < 0)
        return;
    const double track = m_track.width();
    const double length = recordLength();
    const int columns = std::max(1, m_paint->getColumnCount());
    const double scale = m_speed * m_pixelsPerMm;
    // The handle is moved only when the track, the record and the scale are all positive.
    // Otherwise only the current start is passed to the painter.
    if (track > 0 && length > 0 && scale > 0) {
        const double handle = track * (track / columns) / length;
        // The start is converted to record pixels and then to track pixels. At 100 px/s, 2000 ms
        // is 200 px of record, which on a 800 px track for a 1000 px record is an offset of 160
        // px.
        double offset = (m_startMs * scale / 1000) * track / length;
        if (offset + handle > track) {
            // Past the scrollable range: the handle ends at the track's end.
            offset = track - handle;
            m_startMs = int(std::trunc(offset * length / track * 1000 / scale));
        }
        m_handle.moveTo(m_track.x() + offset, m_track.y());
        m_handleBaseX = m_handle.x();
        UX_DIAG() << "updateScrollBarInfo " << track << ' ' << handle << ' ' << offset << ' ' << m_startMs;
    }
    m_paint->setStartMs(m_startMs);
    updateStartText();
}

void StdEcgPreviewItem::updateStartText()
{
    // The start time is shown in seconds with two decimals, for example 2000 ms becomes "2.00".
    m_startText = QString::number(m_startMs / 1000.0, 'f', 2);
}

// Callers must have a painter; mouseMoveEvent checks m_paint before calling.
void StdEcgPreviewItem::moveHandle(double dx)
{
    const double tx = m_track.x();
    const double track = m_track.width();
    const int n = m_paint->getSampleCount();
    const double scale = m_speed * m_pixelsPerMm;
    if (track <= 0 || scale <= 0)
        return;
    // The handle stays between the track's start and the point where its right edge meets the
    // track's end.
    const double left = std::clamp(m_handleBaseX + dx, tx, std::max(tx, tx + track - m_handle.width()));
    m_handle.moveLeft(left);
    m_handleBaseX = left;

    // dx pixels of track stand for dx * L / T pixels of record.
    const int start = int(std::trunc(m_startMs + dx * n / track));
    // The time one column shows, in ms. With a 200 px column at 100 px/s this is 2000 ms, so on a
    // 10000-sample record the start is at most 8000.
    const double window = (track / std::max(1, m_paint->getColumnCount())) * 1000 / scale;
    if (start >= 1 && int(std::trunc(start + window)) < n)
        m_startMs = start;
    else if (start < 1)
        m_startMs = 0;
    else
        m_startMs = std::max(0, int(std::trunc(n - window)));   // the last column ends with the record
    m_paint->setStartMs(m_startMs);
    updateStartText();
    emit sigEcgWaveStartMs(m_startMs);
    update();
}

void StdEcgPreviewItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_lastPoint = event->pos();
    // A drag begins only when the press lands on the handle. A press elsewhere on the track does
    // not move it.
    m_dragging = m_handle.contains(event->pos());
    QGraphicsItem::mousePressEvent(event);
}

void StdEcgPreviewItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_dragging) {
        const double x = event->pos().x();
        const double tx = m_track.x();
        const double track = m_track.width();
        bool counts;
        // The pointer is inside the track's span. Its position is remembered as the last point on
        // the track.
        if (x - tx >= kStdEcgEpsilon && x - track - tx < kStdEcgEpsilon) {
            m_lastTrackPoint = event->pos();
            counts = true;
        } else if (x - tx < kStdEcgEpsilon) {
            // Left of the track: only a step back towards it counts.
            counts = x >= m_lastTrackPoint.x();
        } else {
            // Right of the track, only a move back towards the last point on the track counts.
            counts = x <= m_lastTrackPoint.x();
        }
        if (counts && m_paint)
            moveHandle(x - m_lastPoint.x());
        m_lastPoint = event->pos();
    }
    QGraphicsItem::mouseMoveEvent(event);
}

void StdEcgPreviewItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    m_dragging = false;
    QGraphicsItem::mouseReleaseEvent(event);
}

void StdEcgPreviewItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItem::mouseDoubleClickEvent(event);
    if (!m_paint)
        return;
    int lead = -1;
    QString label;
    qreal speed = 0;
    qreal gain = 0;
    m_paint->getWaveZoomInInfo(event->pos(), lead, label, speed, gain);
    // The zoom request uses the item's start, which can differ from the painter's start after
    // setStartMs pins the handle.
    if (lead >= 0)
        emit sigEcgWaveZoom(lead, label, m_startMs, speed, gain);
}

void StdEcgPreviewItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    if (!m_paint)
        return;
    m_paint->paint(painter);
    // The bar exists only for a record that scrolls; otherwise the track is a null rectangle.
    if (m_track.height() <= kStdEcgEpsilon)
        return;

    painter->save();
    painter->fillRect(m_track, m_trackColor);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(QBrush(m_handleColor), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(m_handleColor);
    painter->drawRect(m_handle);
    painter->setFont(m_font);
    painter->setPen(m_textColor);
    const double mm5 = 5 * m_pixelsPerMm;
    // The start time is drawn in a 15 mm box at the track's left, over the calibration strip.
    painter->drawText(QRectF(m_paintRect.x(), m_paintRect.height(), 3 * mm5, m_track.height()), Qt::AlignCenter,
                      m_startText);
    // Right of the track, the record's length is shown in whole seconds.
    painter->drawText(QRectF(m_track.x() + m_track.width(), m_paintRect.height(), 2 * mm5, m_track.height()),
                      Qt::AlignCenter, QString::number(m_paint->getSampleCount() / 1000));
    painter->restore();
}
