/*
 * Draws one lead of a record enlarged over a paper grid, with a time ruler every 0.1 s and, when
 * the lead is longer than the wave area, a horizontal scroll bar. setWaveZoomInfo copies the
 * lead's samples out of the record under its lock. It must run before setItemRect, because the
 * layout needs the scale, speed and sample count. Each sample counts as one millisecond, so
 * m_startMs and m_endMs index m_samples directly. Dragging the slider moves the window through
 * moveScrollBar, and a double-click on the wave emits sigEcgPreview.
 */
#include "stdecgzoomitem.h"

#include "stdecgpaint.h"
#include "uxdiag.h"
#include "uxecgfile.h"
#include "uxplot.h"

#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Space left and right of the wave, mm (half on each side).
const double kZoomSideMm = 5.0;

} // namespace

StdEcgZoomItem::StdEcgZoomItem(UxEcgFile *file, QGraphicsItem *parent)
    : QObject(nullptr)
    , QGraphicsItem(parent)
    , m_file(file ? file : UxEcgFile::instance())
{
    // The zoomed lead's ruler is drawn at twice this width, and its scroll
    // bar texts in the bar's colour.
    m_rulerWidth = 1.0;
    m_infoColor = QColor(QStringLiteral("#4a7ac4"));
    setFlags(ItemIsSelectable | ItemSendsGeometryChanges);
}

StdEcgZoomItem::~StdEcgZoomItem()
{
    UX_DIAG() << "~StdEcgZoomItem";
}

QRectF StdEcgZoomItem::boundingRect() const
{
    return m_itemRect;
}

double StdEcgZoomItem::leadLength() const
{
    // Lead length in pixels, one sample per ms. For example, 10000 samples at 25 mm/s and 17.72
    // px/mm give 17.72 × 10000 × 25 / 1000 ≈ 4429 px.
    return m_pxPerMm * m_sampleCount * m_speed / 1000;
}

void StdEcgZoomItem::setWaveZoomInfo(double speed, double gain, double pixelsPerMm, int lead, QString &label,
                                     int startMs)
{
    UxEcgFile::Locker lock(m_file);
    const int leads = m_file->fileInfo().leadCount;
    bool inverted = false;
    // Maps the display lead to its stored column and tells whether that lead's values must be
    // negated.
    const int stored = UxEcgVocabulary::displayLead(leads, m_file->fileInfo().leadSystem, lead, &inverted);
    const qint16 *wave = nullptr;
    qint32 values = 0;
    m_file->waveData(wave, values);

    m_pxPerMm = pixelsPerMm;
    m_leadName = label;
    m_speed = speed;
    m_gain = gain;
    m_samples.clear();
    // With no wave, no leads or a stored column out of range, m_samples stays empty and the item
    // draws no trace.
    if (wave && leads > 0 && stored >= 0 && stored < leads) {
        // Whole frames only: a partial frame at the end is never read.
        const qint64 frame = leads + 1;
        const qint64 frames = values / frame;
        m_samples.reserve(int(frames));
        for (qint64 f = 0; f < frames; ++f) {
            qint16 v = wave[f * frame + stored];
            if (inverted)   // -32768 has no positive counterpart in 16 bits
                v = v == std::numeric_limits<qint16>::min() ? std::numeric_limits<qint16>::max() : qint16(-v);
            m_samples << v;
        }
    }
    m_sampleCount = m_samples.size();
    // Only negative starts are corrected here; a start past the end is pulled back by the layout.
    m_startMs = std::max(0, startMs);
}

void StdEcgZoomItem::setItemRect(const QRectF &rect)
{
    prepareGeometryChange();
    m_itemRect = rect;
    // A rectangle that is too small is kept as the bounding rectangle, but the layout and the grid
    // refresh are skipped.
    if (rect.width() < kMinItemSide || rect.height() < kMinItemSide)
        return;
    updateItemRectInfo();
    m_gridDirty = true;
    UX_DIAG() << "setItemRect " << rect;
}

void StdEcgZoomItem::updateItemRectInfo()
{
    const double x = m_itemRect.x();
    const double y = m_itemRect.y();
    const double w = m_itemRect.width();
    const double h = m_itemRect.height();
    // The wave area is the width less kZoomSideMm on each side; the wave starts kZoomSideMm in
    // from the left.
    const double view = w - 2 * kZoomSideMm * m_pxPerMm;
    const double length = leadLength();
    m_waveRect = QRectF(x + kZoomSideMm * m_pxPerMm, y, view, h);
    // No scroll bar when the lead fits or a length is zero; the bar's width of 0 later tells
    // paintScrollBar to skip it.
    if (view - length > kStdEcgEpsilon || length <= kStdEcgEpsilon || view <= kStdEcgEpsilon) {
        // The whole lead fits (or there is nothing to scroll through).
        m_startMs = 0;
        m_endMs = m_sampleCount;
        m_barRect = QRectF(m_barRect.topLeft(), QSizeF(0, 0));
        m_sliderRect = QRectF();
        updateTimeText();
        return;
    }
    m_waveRect.setHeight(h - kBarHeight);
    m_barRect = QRectF(m_waveRect.x(), y + h - kBarHeight, view, kBarHeight);
    // Slider width is view squared over length. For example, a 1000 px view and a 4429 px lead
    // give 225.8, truncated to 225, with kMinSliderWidth as the floor.
    const double slider = view * view / length;
    m_sliderRect.setSize(QSizeF(slider < kMinSliderWidth ? kMinSliderWidth : std::trunc(slider), kBarHeight));
    updateScrollBarInfo();
}

void StdEcgZoomItem::updateScrollBarInfo()
{
    const double bar = m_barRect.width();
    const double length = leadLength();
    const double slider = m_sliderRect.width();
    const double scale = m_speed * m_pxPerMm;
    if (bar <= 0 || length <= 0 || scale <= 0)
        return;
    // The start converted to lead pixels and scaled to the bar. For example, 2000 ms is 886 px,
    // and 886 × 1000 / 4429 ≈ 200 px of bar.
    double offset = (m_speed * m_startMs * m_pxPerMm / 1000) * bar / length;
    // A start too far right pins the slider to the bar's end, and the start is recomputed from
    // that offset.
    if (offset + slider > bar) {
        offset = bar - slider;
        m_startMs = std::max(0, int(std::trunc(offset * length / bar * 1000 / scale)));
    }
    m_sliderRect.moveTo(m_barRect.x() + offset, m_barRect.y());
    m_sliderX = m_sliderRect.x();
    // The end is one view width of time past the start; 1000 px at 443 px/s is about 2257 ms. It
    // may pass the sample count, which paintWave clamps.
    m_endMs = int(std::trunc(m_startMs + bar * 1000 / scale));
    updateTimeText();
}

void StdEcgZoomItem::updateTimeText()
{
    // Seconds with two decimals, for example 2000 ms gives "2.00".
    m_startText = QString::number(m_startMs / 1000.0, 'f', 2);
}

bool StdEcgZoomItem::isScrollBarMovable(const QPointF &pos)
{
    const double x = m_barRect.x();
    const double bar = m_barRect.width();
    // Remembers the last pointer position that was inside the bar horizontally.
    if (pos.x() - x >= kStdEcgEpsilon && pos.x() - x - bar < kStdEcgEpsilon)
        m_lastInsidePos = pos;
    // The pointer is left of the bar after having been inside it, so the move is ignored.
    if (pos.x() - x < kStdEcgEpsilon && m_lastInsidePos.x() > pos.x())
        return false;
    if (pos.x() - x - bar <= kStdEcgEpsilon)
        return true;
    // Right of the bar, only moves that bring the pointer back to or left of the last inside
    // position count.
    return pos.x() <= m_lastInsidePos.x();
}

void StdEcgZoomItem::moveScrollBar(const QPointF &pos)
{
    const double bar = m_barRect.width();
    const double slider = m_sliderRect.width();
    const double length = leadLength();
    const double scale = m_speed * m_pxPerMm;
    if (bar <= 0 || length <= 0 || scale <= 0)
        return;
    // d is the pointer movement since the previous move event, not since the press.
    const double d = pos.x() - m_lastPos.x();
    const double candidate = m_sliderX + d;
    double left = candidate;
    if (candidate - m_barRect.x() < kStdEcgEpsilon)
        left = m_barRect.x();
    else if (candidate - (bar - slider) - m_barRect.x() > kStdEcgEpsilon)
        left = m_barRect.x() + bar - slider;
    m_sliderRect.moveTo(left, m_barRect.y());
    m_sliderX = left;

    // The start advances by d taken through the lead-to-bar ratio; for example, 10 px × 4.429 ≈
    // 44.3 lead px ≈ 100 ms at 443 px/s. It is computed from the previous start rather than from
    // the slider's position.
    const int start = int(std::trunc(m_startMs + d * (length / bar) * 1000 / scale));
    const double span = bar * 1000 / scale;
    if (start <= 0) {
        m_startMs = 0;
        m_endMs = int(std::trunc(span));
    } else {
        const int end = int(std::trunc(start + span));
        if (end < m_sampleCount) {
            m_startMs = start;
            m_endMs = end;
        } else {
            m_endMs = m_sampleCount;
            m_startMs = std::max(0, int(std::trunc(m_sampleCount - span)));
        }
    }
    updateTimeText();
    update();
}

void StdEcgZoomItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_lastPos = event->pos();
    // A drag starts only when the press lands on the slider; the base handler accepts the press
    // for a selectable item, so the move events arrive here.
    m_dragging = m_sliderRect.contains(event->pos());
    QGraphicsItem::mousePressEvent(event);
}

void StdEcgZoomItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_dragging) {
        QGraphicsItem::mouseMoveEvent(event);
        return;
    }
    if (isScrollBarMovable(event->pos()))
        moveScrollBar(event->pos());
    // Updated even when the move was ignored, so movement made outside the bar is not replayed
    // later.
    m_lastPos = event->pos();
}

void StdEcgZoomItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    m_dragging = false;
    QGraphicsItem::mouseReleaseEvent(event);
}

void StdEcgZoomItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItem::mouseDoubleClickEvent(event);
    // Only the wave area counts, not the bar. The emit is the last step, because the scene
    // schedules this item's deletion in response.
    if (m_waveRect.contains(event->pos()))
        emit sigEcgPreview();
}

void StdEcgZoomItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    paintGrid(painter);
    paintHint(painter);
    paintWave(painter);
    paintTimeRuler(painter);
    paintScrollBar(painter);
}

void StdEcgZoomItem::paintGrid(QPainter *painter)
{
    // The grid pixmap is rebuilt only after a layout has marked it dirty, at the item size
    // truncated to whole pixels.
    if (m_gridDirty) {
        UxPlot::drawEcgGrid(m_gridPixmap, int(m_itemRect.width()), int(m_itemRect.height()), m_pxPerMm, 1.0, 1.5,
                            QColor(QStringLiteral("#be1b14")), QColor(QStringLiteral("#939494")),
                            QColor(QStringLiteral("#ffffff")));
        m_gridDirty = false;
    }
    if (!m_gridPixmap.isNull())
        painter->drawPixmap(m_itemRect, m_gridPixmap, m_itemRect);
}

void StdEcgZoomItem::paintHint(QPainter *painter)
{
    painter->save();
    const double line = QFontMetricsF(m_leadNameFont).height();
    // The hint and lead name start 1 mm inside the wave area; their baselines are one line and two
    // lines down, plus 1 mm and 5 mm.
    const double x = std::trunc(m_waveRect.x() + m_pxPerMm);
    painter->setFont(m_leadNameFont);
    painter->setPen(Qt::black);
    painter->drawText(QPointF(x, std::trunc(m_waveRect.y() + m_pxPerMm + line)), tr("鼠标双击进入波形预览界面"));
    QFont large = m_leadNameFont;
    large.setPointSizeF(large.pointSizeF() * 2);
    painter->setFont(large);
    painter->setPen(m_leadNameColor);
    painter->drawText(QPointF(x, std::trunc(m_waveRect.y() + 5 * m_pxPerMm + 2 * line)), m_leadName);
    painter->restore();
}

void StdEcgZoomItem::paintWave(QPainter *painter)
{
    if (m_samples.isEmpty())
        return;
    // Both ends are clamped into the samples, so an end past the record draws only up to the last
    // sample.
    const int first = std::clamp(m_startMs, 0, m_sampleCount);
    const int end = std::clamp(m_endMs, first, m_sampleCount);
    if (end <= first)
        return;
    const double xStep = m_speed * m_pxPerMm / 1000;
    // A value v is drawn v × gain × px/mm / 1000 px above the middle line. For example, 1000 at 10
    // mm/mV and 17.72 px/mm gives about 177 px.
    const double yScale = m_gain * m_pxPerMm / 1000;
    const double zero = m_waveRect.y() + m_waveRect.height() / 2;
    QPolygonF line;
    line.reserve(end - first);
    for (int i = first; i < end; ++i)
        line << QPointF(m_waveRect.x() + (i - first) * xStep, zero - m_samples.at(i) * yScale);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(stdEcgRoundPen(m_waveColor, 2 * m_waveWidth));
    painter->drawPolyline(line);
    painter->restore();
}

QVector<QLineF> StdEcgZoomItem::rulerTicks() const
{
    QVector<QLineF> ticks;
    // One tick per 0.1 s of wave: 25 mm/s × 17.72 px/mm × 0.1 ≈ 44.3 px apart.
    const double step = m_pxPerMm * m_speed * 0.1;
    if (step <= kStdEcgEpsilon || m_waveRect.isEmpty())
        return ticks;
    const double y0 = m_waveRect.y() + m_waveRect.height() - m_pxPerMm;
    // The loop ends once x passes the right edge, which the positive step guarantees; tick 0 is at
    // the wave's left edge whatever the start time.
    for (int m = 0;; ++m) {
        const double x = m_waveRect.x() + m * step;
        if (x > m_waveRect.right())
            break;
        // Every tenth tick (1 s) is 4 mm long, every fifth is 2 mm, and the others are 1 mm; all
        // grow upward from 1 mm above the wave bottom.
        const double mm = m % 10 == 0 ? 4.0 : m % 5 == 0 ? 2.0 : 1.0;
        ticks << QLineF(std::trunc(x), std::trunc(y0), std::trunc(x), y0 - mm * m_pxPerMm);
    }
    return ticks;
}

void StdEcgZoomItem::paintTimeRuler(QPainter *painter)
{
    const QVector<QLineF> ticks = rulerTicks();
    if (ticks.isEmpty())
        return;
    painter->save();
    painter->setPen(stdEcgRoundPen(m_rulerColor, 2 * m_rulerWidth));
    painter->drawLines(ticks);
    painter->restore();
}

void StdEcgZoomItem::paintScrollBar(QPainter *painter)
{
    // A width of 0 marks the layout where the whole lead fits.
    if (m_barRect.width() <= kStdEcgEpsilon)
        return;
    painter->save();
    painter->fillRect(m_barRect, QColor(QStringLiteral("#ebebeb")));
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QColor handle(QStringLiteral("#4a7ac4"));
    painter->setPen(stdEcgRoundPen(handle, 1));
    painter->setBrush(handle);
    painter->drawRect(m_sliderRect);
    painter->setFont(m_infoFont);
    painter->setPen(m_infoColor);
    const double box = kZoomSideMm * m_pxPerMm;
    // The text top is the wave height, which is the bar's top when the item rectangle starts at y
    // 0.
    painter->drawText(QRectF(m_itemRect.x(), m_waveRect.height(), box, m_barRect.height()), Qt::AlignCenter,
                      m_startText);
    painter->drawText(QRectF(m_barRect.x() + m_barRect.width(), m_waveRect.height(), box, m_barRect.height()),
                      Qt::AlignCenter, QString::number(m_sampleCount / 1000));
    painter->restore();
}
