#include "stdecgpaint.h"

#include "uxdiag.h"
#include "uxecgfile.h"

#include <QPainter>
#include <QtMath>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {


// Free space above the slots and below them (ruler and information line), mm.
const double kTopMm = 5.0;
const double kBottomMm = 10.0;
// Calibration pulse: 2 mm foot on either side of a 0.2 s top, 1 mV high.
const double kPulseFootMm = 2.0;
const double kPulseSeconds = 0.2;
// Label inset from the row's half-height, mm; the small one for low rows.
const double kSeparatorInsetMm = 5.0;
const double kSeparatorSmallInsetMm = 2.0;
// Least number of samples' points a trace polyline carries.
const int kMinPolylinePoints = 64;
// Pacemaker tick length, pixels.
const double kPaceTickPx = 5.0;
// The limb leads come first and take the limb gain.
const int kLimbLeadCount = 6;

// The calibration pulses of a layout (its grid and rhythm strips are the
// vocabulary's UxEcgVocabulary::layoutShape).
struct LayoutRow
{
    // Calibration slots with manual gain when a 1 mV pulse is higher than
    // half a row (-1 ends the list).
    int reducedSlots[2];
    // Automatic gain: slot of the limb pulse and of the chest pulse (-1 none).
    int limbSlot;
    int chestSlot;
};

// Indexed by ReportLayout.
const LayoutRow kLayouts[ReportLayoutCount] = {
    {{2, -1}, 2, 7},    // 3x4
    {{1, 12}, 1, 7},    // 3x4+1
    {{2, 14}, 2, 7},    // 3x4+3
    {{5, -1}, 5, 7},    // 6x2
    {{3, 12}, 3, 7},    // 6x2+1
    {{5, 11}, 5, 11},   // 12x1
    {{5, -1}, 5, 7},    // 6x3
    {{3, 18}, 3, 7},    // 6x3+1
    {{8, -1}, 2, 6},    // 9x2
    {{4, 18}, 2, 6},    // 9x2+1
    {{4, -1}, 4, 6},    // 5x3
    {{2, 15}, 2, 6},    // 5x3+1
    {{5, -1}, 5, -1},   // 6x1
};

bool validLayout(int layout)
{
    return layout >= 0 && layout < ReportLayoutCount;
}

// Speeds and gains in the shortest form with up to six significant digits.
QString numberText(double value)
{
    return QString::number(value, 'g', 6);
}

// One lead's samples in a slot: value k is values[k * stride], drawn at
// x0 + k * xStep and baseline - value * yScale, y held within [low, high].
struct TraceGeometry
{
    const qint16 *values;
    qint64 stride;
    double x0;
    double xStep;
    double baseline;
    double yScale;
    double low;
    double high;

    QPointF point(int k) const
    {
        return QPointF(x0 + k * xStep, std::clamp(baseline - values[k * stride] * yScale, low, high));
    }
};

// Appends the samples [first, last) of a trace reduced to what a device
// pixel can show: the samples go in groups of `group` (about one device
// pixel wide), and each group adds its first, lowest, highest and last point
// in time order. Lines through these points cover the pixels the full trace
// covers, so at 5 mm/s on screen 56 samples cost at most four points.
void appendReduced(QPolygonF &out, const TraceGeometry &t, int first, int last, int group)
{
    for (int a = first; a < last; a += group) {
        const int b = std::min(last, a + group);
        int low = a;
        int high = a;
        qint16 lowValue = t.values[a * t.stride];
        qint16 highValue = lowValue;
        for (int k = a + 1; k < b; ++k) {
            const qint16 v = t.values[k * t.stride];
            if (v < lowValue) {
                lowValue = v;
                low = k;
            } else if (v > highValue) {
                highValue = v;
                high = k;
            }
        }
        out << t.point(a);
        const int inner1 = std::min(low, high);
        const int inner2 = std::max(low, high);
        if (inner1 != a && inner1 != b - 1)
            out << t.point(inner1);
        if (inner2 != inner1 && inner2 != a && inner2 != b - 1)
            out << t.point(inner2);
        if (b - 1 != a)
            out << t.point(b - 1);
    }
}

} // namespace

StdEcgPaint::StdEcgPaint(UxEcgFile *file, QObject *parent)
    : QObject(parent)
    , m_file(file ? file : UxEcgFile::instance())
{
    m_infoFont.setPointSizeF(m_infoFont.pointSizeF() - 2.5);
    readRecord();
}

StdEcgPaint::~StdEcgPaint() = default;

void StdEcgPaint::readRecord()
{
    UxEcgFile::Locker lock(m_file);
    const uxecgst::fileInfo_t &info = m_file->fileInfo();
    m_leadCount = info.leadCount;
    m_leadSystem = info.leadSystem;
    m_singleRhythm = info.singleRhythm;
    m_threeRhythm[0] = info.threeRhythm1;
    m_threeRhythm[1] = info.threeRhythm2;
    m_threeRhythm[2] = info.threeRhythm3;
    m_paceMarks = info.paceSwitch;
    m_deviceModel = QString::fromUtf8(info.deviceModel);
    m_softwareVersion = QString::fromUtf8(info.softwareVersion);
    m_examTime = QString::fromUtf8(m_file->createTime());

    const QString off = tr("关闭", "setting off");
    const QString hz = tr("%1 Hz", "filter frequency");
    m_mainsFilter = info.mainsFilter == 0 ? off : hz.arg(info.mainsFilter);
    // A filter value that is no number is left out, never printed as "nan".
    m_baselineFilter = !qIsFinite(info.baselineFilter) ? QString()
        : info.baselineFilter < 0.00001f              ? off
                                                      : hz.arg(double(info.baselineFilter), 0, 'f', 2);
    m_myoFilter = info.myoFilter == 0 ? off : hz.arg(info.myoFilter);

    m_file->waveData(m_wave, m_waveValues);
    updateLeadNames(m_file->drawInfo().layoutIndex);
    m_startMs = m_file->measureInfo().startMs;
}

void StdEcgPaint::setSpeed(double speed, bool update)
{
    m_speed = speed;
    if (update)
        ecgGainPaintInfoUpdate();
}

void StdEcgPaint::setGain(double gain, bool autoGain, bool update)
{
    m_autoGain = autoGain;
    if (autoGain) {
        autoGainProcess();
    } else {
        m_limbGain = gain;
        m_chestGain = gain;
    }
    if (update)
        ecgGainPaintInfoUpdate();
}

void StdEcgPaint::setLayout(int layout, bool update)
{
    m_layout = layout;
    layoutSlots();
    updateLeadNames(layout);
    if (m_autoGain)
        autoGainProcess();
    if (update)
        ecgGainPaintInfoUpdate();
}

void StdEcgPaint::setPaintRect(const QRectF &rect, double leftMargin)
{
    if (rect.width() < kStdEcgEpsilon || rect.height() < kStdEcgEpsilon)
        return;
    m_paintRect = rect;
    m_leftMargin = leftMargin;
    m_waveArea = QRectF(rect.x() + leftMargin, rect.y() + kTopMm * m_pixelsPerMm, rect.width() - leftMargin,
                        rect.height() - (kTopMm + kBottomMm) * m_pixelsPerMm);
    UX_DIAG() << "setPaintRect " << m_paintRect << ' ' << m_waveArea << ' ' << m_leftMargin;
    layoutSlots();
    // Callers choose automatic gain before the page has rows; the gains can
    // only be suggested now that the row height is known.
    if (m_autoGain)
        autoGainProcess();
    ecgGainPaintInfoUpdate();
}

// Slot geometry of the current layout in the wave area. Positions use the
// unrounded column width and row height and are truncated to whole pixels.
void StdEcgPaint::layoutSlots()
{
    const UxEcgVocabulary::LayoutShape shape = UxEcgVocabulary::layoutShape(m_layout);
    m_rows = shape.rows;
    m_columns = shape.columns;
    m_rhythmRows = shape.rhythmRows;
    m_slotCount = m_rows * m_columns + m_rhythmRows;
    m_slotRects.clear();
    std::fill(std::begin(m_slotX), std::end(m_slotX), 0);
    std::fill(std::begin(m_slotBaseline), std::end(m_slotBaseline), 0);
    if (m_slotCount == 0) {
        m_columnWidth = m_rowHeight = m_rhythmWidth = m_rhythmHeight = 0;
        return;
    }

    const double x = m_waveArea.x();
    const double y = m_waveArea.y();
    const double column = m_waveArea.width() / m_columns;
    const double row = m_waveArea.height() / (m_rows + m_rhythmRows);
    m_columnWidth = int(column);
    m_rowHeight = int(row);
    m_rhythmWidth = m_columns * m_columnWidth;
    m_rhythmHeight = m_rowHeight;

    const int grid = m_rows * m_columns;
    for (int slot = 0; slot < m_slotCount; ++slot) {
        const int c = slot < grid ? slot / m_rows : 0;
        const int r = slot < grid ? slot % m_rows : m_rows + (slot - grid);
        m_slotX[slot] = int(x + c * column);
        m_slotBaseline[slot] = int(y + (r + 0.5) * row);
        const int width = slot < grid ? m_columnWidth : m_rhythmWidth;
        const int height = slot < grid ? m_rowHeight : m_rhythmHeight;
        m_slotRects << QRectF(m_slotX[slot], m_slotBaseline[slot] - height / 2, width, height);
    }
}

void StdEcgPaint::updateLeadNames(int layout)
{
    m_leadNames.clear();
    QString text = UxEcgVocabulary::leadLabelText(m_leadCount, m_leadSystem);
    // A 12-lead record with names of its own carries them in the record.
    if (text.isEmpty() && m_leadCount == 12) {
        UxEcgFile::Locker lock(m_file);
        const QString custom = QString::fromUtf8(m_file->leadNames());
        if (custom.split(QLatin1Char(',')).size() == m_leadCount)
            text = custom;
    }
    if (!text.isEmpty())
        m_leadNames = text.split(QLatin1Char(','));

    // A rhythm index outside the list still gets its slot, with no label.
    const auto labelAt = [this](int index) {
        return index >= 0 && index < m_leadNames.size() ? m_leadNames.at(index) : QString();
    };
    switch (layout) {
    case Layout3x4p1:
    case Layout6x2p1:
    case Layout6x3p1:
    case Layout9x2p1:
    case Layout5x3p1:
        m_leadNames << labelAt(m_singleRhythm);
        break;
    case Layout3x4p3: {
        const QString a = labelAt(m_threeRhythm[0]);
        const QString b = labelAt(m_threeRhythm[1]);
        const QString c = labelAt(m_threeRhythm[2]);
        m_leadNames << a << b << c;
        break;
    }
    default:
        break;
    }
}

void StdEcgPaint::autoGainProcess()
{
    const int heightMm = int(m_rowHeight / kScreenPixelsPerMm * 0.8);
    if (heightMm <= 1)
        return;
    float limb = 0.f;
    float chest = 0.f;
    if (m_file->getAutoGain(limb, chest, heightMm)) {
        m_limbGain = limb;
        m_chestGain = chest;
        UX_DIAG() << "autoGainProcess " << limb << ' ' << chest;
    } else {
        UX_DIAG() << "autoGainProcess " << QStringLiteral("计算自动增益失败！");
    }
}

// Limb leads (label positions 0-5) take the limb gain, the others the chest gain.
double StdEcgPaint::slotGain(int position) const
{
    return position < kLimbLeadCount ? m_limbGain : m_chestGain;
}

void StdEcgPaint::addPulse(double gain, int slot, bool inMargin)
{
    if (std::fabs(gain) < kStdEcgEpsilon || slot < 0 || slot >= m_slotCount)
        return;
    const double x = inMargin ? m_slotX[slot] - m_leftMargin : m_slotX[slot];
    m_pulses.insert(gain, QPointF(x, m_slotBaseline[slot]));
}

void StdEcgPaint::ecgGainPaintInfoUpdate()
{
    if (m_paintRect.width() < 100)
        return;
    UX_DIAG() << "ecgGainPaintInfoUpdate " << m_limbGain << ' ' << m_chestGain;
    m_pulses.clear();
    if (!validLayout(m_layout))
        return;
    const LayoutRow &row = kLayouts[m_layout];
    const int grid = m_rows * m_columns;

    if (!m_autoGain) {
        if (m_limbGain * m_pixelsPerMm <= m_rowHeight / 2.0) {
            for (int slot = 0; slot < m_rows; ++slot)
                addPulse(m_limbGain, slot, true);
            for (int slot = grid; slot < m_slotCount; ++slot)
                addPulse(m_limbGain, slot, true);
        } else {
            for (int slot : row.reducedSlots) {
                if (slot >= 0)
                    addPulse(m_limbGain, slot, true);
            }
        }
        return;
    }

    addPulse(m_limbGain, row.limbSlot, true);
    // The chest pulse sits in the margin only when its slot is in column 0.
    const bool chestInMargin = m_layout == Layout12x1 || m_layout == Layout9x2 || m_layout == Layout9x2p1;
    addPulse(m_chestGain, row.chestSlot, chestInMargin);
    if (m_rhythmRows == 1) {
        addPulse(slotGain(m_singleRhythm), grid, true);
    } else if (m_rhythmRows == 3) {
        int limbLeads = 0;
        for (int lead : m_threeRhythm)
            limbLeads += lead < kLimbLeadCount;
        if (limbLeads == 0 || limbLeads == 3) {
            addPulse(limbLeads == 3 ? m_limbGain : m_chestGain, grid + 2, true);
        } else {
            for (int k = 0; k < 3; ++k)
                addPulse(slotGain(m_threeRhythm[k]), grid + k, true);
        }
    }
}

int StdEcgPaint::getSampleCount() const
{
    return m_leadCount >= 0 ? m_waveValues / (m_leadCount + 1) : 0;
}

void StdEcgPaint::getGain(float &limbGain, float &chestGain) const
{
    limbGain = float(m_limbGain);
    chestGain = float(m_chestGain);
}

QPoint StdEcgPaint::slotOrigin(int slot) const
{
    if (slot < 0 || slot >= m_slotCount)
        return QPoint();
    return QPoint(m_slotX[slot], m_slotBaseline[slot]);
}

int StdEcgPaint::slotPosition(int slot) const
{
    const int grid = m_rows * m_columns;
    if (slot < 0 || slot >= m_slotCount)
        return -1;
    if (slot < grid)
        return slot;
    return m_rhythmRows == 1 ? m_singleRhythm : m_threeRhythm[std::min(slot - grid, 2)];
}

void StdEcgPaint::getWaveZoomInInfo(const QPointF &point, int &lead, QString &label, qreal &speed,
                                    qreal &gain) const
{
    lead = -1;
    for (int slot = 0; slot < m_slotRects.size(); ++slot) {
        if (m_slotRects.at(slot).contains(point)) {
            lead = slotPosition(slot);
            if (slot < m_leadNames.size())
                label = m_leadNames.at(slot);
            else
                label.clear();
            break;
        }
    }
    speed = m_speed;
    gain = lead < kLimbLeadCount ? m_limbGain : m_chestGain;
    UX_DIAG() << "getWaveZoomInInfo " << point << ' ' << lead << ' ' << label << ' ' << speed << ' ' << gain;
}

int StdEcgPaint::slotSampleCount(int slot) const
{
    if (slot < 0 || slot >= m_slotCount || m_leadCount < 1 || m_speed * m_pixelsPerMm <= 0)
        return 0;
    const qint64 frame = m_leadCount + 1;
    const qint64 start = std::max(0, m_startMs);
    const int width = slot < m_rows * m_columns ? m_columnWidth : m_rhythmWidth;
    const qint64 byWidth = qint64(width / (m_speed * m_pixelsPerMm) * 1000);
    // Whole frames from the start; a partial frame at the end is never read.
    const qint64 remaining = m_waveValues / frame - start;
    return int(std::max<qint64>(0, std::min(byWidth, remaining)));
}

QPolygonF StdEcgPaint::calibrationPolyline(double gain, const QPointF &point) const
{
    const double c = kPulseFootMm * m_pixelsPerMm;
    const double d = kPulseSeconds * m_speed * m_pixelsPerMm;
    const double h = gain * m_pixelsPerMm;
    const double x0 = point.x() + (m_leftMargin - (2 * c + d)) / 2;
    const double y = point.y();
    return QPolygonF({QPointF(x0, y), QPointF(x0 + c, y), QPointF(x0 + c, y - h), QPointF(x0 + c + d, y - h),
                      QPointF(x0 + c + d, y), QPointF(x0 + 2 * c + d, y)});
}

QVector<QLineF> StdEcgPaint::rulerTicks() const
{
    QVector<QLineF> ticks;
    const double step = 0.1 * m_speed * m_pixelsPerMm;
    if (step <= kStdEcgEpsilon || m_waveArea.isEmpty())
        return ticks;
    const double base = m_paintRect.bottom() - 5 * m_pixelsPerMm;
    // Up to 6.25 mm/s the tenth-second ticks would run together.
    const bool tenths = m_speed - UxEcgVocabulary::speedValue(Speed6_25) > kStdEcgEpsilon;
    for (int i = 0;; ++i) {
        const double x = m_waveArea.left() + i * step;
        if (x > m_waveArea.right())
            break;
        double mm = 1.0;
        if (i % 10 == 0)
            mm = 4.0;
        else if (i % 5 == 0)
            mm = 2.0;
        else if (!tenths)
            continue;
        ticks << QLineF(std::trunc(x), std::trunc(base), std::trunc(x), std::trunc(base - mm * m_pixelsPerMm));
    }
    return ticks;
}

QString StdEcgPaint::infoText() const
{
    QString text = QStringLiteral("%1 - %2 AC %3").arg(m_baselineFilter, m_myoFilter, m_mainsFilter);
    text += QStringLiteral("  %1%2").arg(numberText(m_speed), UxEcgVocabulary::speedUnit());
    const QString gain = m_autoGain && m_leadCount != 6
                             ? QStringLiteral("%1|%2").arg(numberText(m_limbGain), numberText(m_chestGain))
                             : numberText(m_limbGain);
    text += QStringLiteral("  %1%2").arg(gain, UxEcgVocabulary::gainUnit());
    if (!m_compareMode) {
        text += QStringLiteral("   %1   %2").arg(m_deviceModel, m_softwareVersion);
        text += QStringLiteral("   %1%2%3").arg(tr("检查时间"), tr("："), m_examTime);
    }
    return text;
}

QVector<QLineF> StdEcgPaint::paceTicks(int slot) const
{
    QVector<QLineF> ticks;
    const int n = slotSampleCount(slot);
    if (m_paceMarks != 1 || n <= 0 || !m_wave)
        return ticks;
    const qint64 frame = m_leadCount + 1;
    const qint64 start = std::max(0, m_startMs);
    const double top = m_slotBaseline[slot] - m_rowHeight / 2.0;
    for (int k = 0; k < n; ++k) {
        const quint16 status = quint16(m_wave[(start + k) * frame + m_leadCount]);
        if (UxEcgFile::isMarkSample(status)) {
            const double x = m_slotX[slot] + m_pixelsPerMm * (k * m_speed) / 1000;
            ticks << QLineF(x, top, x, top + kPaceTickPx);
        }
    }
    return ticks;
}

void StdEcgPaint::paint(QPainter *painter)
{
    if (!painter)
        return;
    // The waveform is fetched under the facade's lock for every paint, so a
    // facade that loaded another record since is never read through a stale
    // pointer; only whole frames of it are drawn.
    UxEcgFile::Locker lock(m_file);
    m_file->waveData(m_wave, m_waveValues);
    m_painter = painter;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    drawPulses(painter);
    drawSeparatorsAndLabels(painter);
    for (int slot = 0; slot < m_slotCount; ++slot)
        drawTrace(painter, m_wave, slot);
    drawRuler(painter);
    drawInfo(painter);
    painter->restore();
}

void StdEcgPaint::drawPulses(QPainter *painter)
{
    painter->setPen(stdEcgRoundPen(m_calibrationColor, m_calibrationWidth));
    for (auto it = m_pulses.cbegin(); it != m_pulses.cend(); ++it)
        painter->drawPolyline(calibrationPolyline(it.key(), it.value()));
}

void StdEcgPaint::drawSeparatorsAndLabels(QPainter *painter)
{
    const QPen separator = stdEcgRoundPen(m_separatorColor, m_separatorWidth, Qt::DotLine);
    const QPen label = stdEcgRoundPen(m_leadNameColor, 1.0);
    const int half = m_rowHeight / 2;
    const double inset =
        (half - 10 * m_pixelsPerMm < kStdEcgEpsilon ? kSeparatorSmallInsetMm : kSeparatorInsetMm) * m_pixelsPerMm;
    painter->setFont(m_leadNameFont);
    for (int slot = 0; slot < m_slotCount; ++slot) {
        const double x = m_slotX[slot];
        const double top = m_slotBaseline[slot] - half + inset;
        const double bottom = m_slotBaseline[slot] + half - inset;
        painter->setPen(separator);
        painter->drawLine(QPointF(x, top), QPointF(x, bottom));
        if (slot < m_leadNames.size()) {
            painter->setPen(label);
            painter->drawText(QPointF(x + m_pixelsPerMm, top), m_leadNames.at(slot));
        }
    }
}

void StdEcgPaint::drawTrace(QPainter *painter, const qint16 *wave, int slot)
{
    const int n = slotSampleCount(slot);
    const int position = slotPosition(slot);
    bool inverted = false;
    const int lead = UxEcgVocabulary::displayLead(m_leadCount, m_leadSystem, position, &inverted);
    // A layout with more slots than the record has leads leaves them empty.
    if (n <= 0 || !wave || lead < 0 || lead >= m_leadCount)
        return;

    const double gain = slotGain(position) * (inverted ? -1.0 : 1.0);
    const qint64 frame = m_leadCount + 1;
    const qint64 start = std::max(0, m_startMs);
    const double baseline = m_slotBaseline[slot];
    TraceGeometry trace;
    trace.values = wave + start * frame + lead;
    trace.stride = frame;
    trace.x0 = m_slotX[slot];
    trace.xStep = m_pixelsPerMm * m_speed / 1000;
    trace.baseline = baseline;
    trace.yScale = m_pixelsPerMm * gain / 1000;
    trace.low = std::max(baseline - m_rowHeight, m_paintRect.top());
    trace.high = std::min(baseline + m_rowHeight, m_paintRect.bottom());
    const double scale = std::fabs(painter->deviceTransform().m11());
    const int group = scale * trace.xStep > kStdEcgEpsilon ? std::max(1, int(1 / (scale * trace.xStep))) : 1;
    // Polylines of whole millimetres of samples; when a millimetre reduces
    // to a few points, several millimetres make one polyline, since every
    // call costs more than the points it draws.
    const int millimetre = std::max(1, int(1000 / m_speed));
    const int chunk = millimetre * std::max(1, kMinPolylinePoints * group / millimetre);

    painter->setPen(stdEcgRoundPen(m_waveColor, m_waveWidth));
    // Every polyline starts at the last point of the one before, so the
    // trace stays continuous.
    QPolygonF line;
    line.reserve(4 * (chunk / group + 2) + 1);
    for (int first = 0; first < n; first += chunk) {
        const int last = std::min(n, first + chunk);
        if (line.isEmpty()) {
            appendReduced(line, trace, first, last, group);
        } else {
            const QPointF carry = line.last();
            line.clear();
            line << carry;
            appendReduced(line, trace, first, last, group);
        }
        if (line.size() > 1)
            painter->drawPolyline(line);
        else
            painter->drawPoint(line.first());
    }

    const QVector<QLineF> ticks = paceTicks(slot);
    if (!ticks.isEmpty())
        painter->drawLines(ticks);
}

void StdEcgPaint::drawRuler(QPainter *painter)
{
    const QVector<QLineF> ticks = rulerTicks();
    if (ticks.isEmpty())
        return;
    painter->setPen(stdEcgRoundPen(m_rulerColor, m_rulerWidth));
    painter->drawLines(ticks);
}

void StdEcgPaint::drawInfo(QPainter *painter)
{
    const QRectF box(m_waveArea.left(), m_paintRect.bottom() - 5 * m_pixelsPerMm, m_waveArea.width(),
                     5 * m_pixelsPerMm);
    painter->setFont(m_infoFont);
    painter->setPen(QPen(m_infoColor));
    painter->drawText(box, Qt::AlignLeft | Qt::AlignVCenter, infoText());
}
