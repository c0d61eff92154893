/*
 * Draws the live ECG sweep and feeds each fetched device record to the record writer. The read
 * timer takes one tick of records from the device (through EcgDataCollect or an injected reader)
 * or from the demo source; processTick cuts the tick into the speed row's steps, and each step
 * becomes one pixel column per cell, a vertical run from the lowest to the highest trace point.
 * Those runs collect in the point lists, and the draw timer paints them into two transparent
 * layers with an erase bar ahead. paintEvent then stacks the grid background, the layers, the
 * column marks and the lead labels. The sweep columns, the pending-column count and the point
 * lists are shared by both timers, and clearWave resets them all together.
 */
#include "ecgstdsamplewidget.h"

#include "ecgdatacollect.h"
#include "ecgdemo.h"
#include "ecgsamplepoint.h"
#include "ecgstdfile.h"
#include "uxapppath.h"
#include "uxdiag.h"
#include "uxecgfile.h"

#include "get_suggested_gain.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// Traces are drawn at a round 3 px per millimetre of paper and per mm of
// gain, so that one 5 mm grid square is 15 px; units are microvolts.
constexpr double kTracePixelsPerMm = 3.0;
// Trace offset in pixels is gain × 3 / 1000 × value: at 10 mm/mV a value of 1000 µV lies 30 px
// from the cell's centre line.
constexpr double kUnitsPerMillivolt = 1000.0;
// A device's read timer runs this much faster than records arrive, so a
// backlog after a burst drains instead of making the sweep lag.
constexpr int kDeviceReadAdvanceMs = 30;

// Grid cells below this index are drawn with the limb gain and the rest with the chest gain
// (processStep), which matters when auto gain splits the two.
constexpr int kLimbCells = 6;
// 15 leads from a device: V3R..V5R arrive in values 15..17, after the unused
// V7..V9, while the cells and labels put them where the record stores them.
const int kRightChestCell = UxEcgVocabulary::storedIndex(15, LeadV3R);
// cellSource maps a 15-lead device cell at or past kRightChestCell to this value index plus its
// distance from that cell.
constexpr int kRightChestValue = EcgSamplePoint::V3R;

// Grid, in widget pixels: lines every 15 px (5 mm) from (2, 5), every fifth
// one a 25 mm line.
constexpr int kGridLeft = 2;
constexpr int kGridTop = 5;
constexpr int kMinorPitch = 15;
// A grid line is major when its distance from the grid origin is a multiple of 75 px, which is
// every fifth 15 px line.
constexpr int kMajorPitch = 75;

// Minor lines are dotted and major lines solid; column marks are dotted; a label is red only for a
// flagged lead in device mode.
const QColor kMinorGridColor(0x2F, 0x31, 0x32);
const QColor kMajorGridColor(0x27, 0x28, 0x29);
const QColor kColumnMarkColor(0xFF, 0xFF, 0x00);
const QColor kLabelColor(0xFF, 0xFF, 0xFF);
const QColor kLeadOffLabelColor(0xFF, 0x00, 0x00);
constexpr int kLabelPixelSize = 14;
// Pixel size of the "DEMO" text centred on the background in demo mode.
constexpr int kDemoPixelSize = 128;
constexpr int kLabelIndent = 6;

// Labels and column marks stand over the traces of the cell layer, which is
// composed 10 px lower than the geometry (cellLayerOffset).
constexpr int kLabelDrop = 10;

// The sweep timing of each paper speed, in PaperSpeed order.
const EcgStdSampleWidget::SpeedRow kSpeedRows[EcgStdSampleWidget::SpeedCount] = {
    {UxEcgVocabulary::speedValue(Speed5), 67, 67, 67, {{0, 67}}},
    {UxEcgVocabulary::speedValue(Speed6_25), 53, 53, 53, {{0, 53}}},
    {UxEcgVocabulary::speedValue(Speed10), 66, 66, 66, {{0, 33}, {33, 33}}},
    {UxEcgVocabulary::speedValue(Speed12_5), 53, 53, 53, {{0, 26}, {26, 27}}},
    {UxEcgVocabulary::speedValue(Speed25), 40, 40, 40, {{0, 13}, {13, 13}, {26, 14}}},
    {UxEcgVocabulary::speedValue(Speed50), 40, 40, 40, {{0, 6}, {6, 7}, {13, 7}, {20, 6}, {26, 7}, {33, 7}}},
};

// Both gains start here when auto gain is chosen and stay until the first suggestion differs from
// the last one.
constexpr float kAutoGainStart = 10.0f;

// init and setLeadMode still store a lead count outside this list after logging it, but initDemo
// refuses it and builds no source.
bool validLeadCount(int leadCount)
{
    return leadCount == 6 || leadCount == 12 || leadCount == 15 || leadCount == 18;
}

// The status value is read as an unsigned 16-bit word, so each flag, the top bit included, is
// tested as a bit and not through a sign.
quint16 statusOf(const EcgSamplePoint &record)
{
    return quint16(record.value[EcgSamplePoint::Status]);
}

} // namespace

// Null for an index outside the table; setSpeed uses this as its validity check.
const EcgStdSampleWidget::SpeedRow *EcgStdSampleWidget::speedRow(int index)
{
    return index >= 0 && index < SpeedCount ? &kSpeedRows[index] : nullptr;
}

// AutoGainIndex has no table value of its own, so it starts at kAutoGainStart; every other index
// comes from the vocabulary's gain table.
float EcgStdSampleWidget::gainValue(int index)
{
    if (index == AutoGainIndex)
        return kAutoGainStart;
    return UxEcgVocabulary::gainValue(index);
}

// Example for width 100: vertical lines at x 2, 17, 32, 47, 62, 77, 92, where 2 and 77 are major
// because 77 − 2 = 75. Vertical lines run from y 5 to height − 6, and horizontal lines from x 2 to
// width − 3.
void EcgStdSampleWidget::gridLines(int width, int height, QVector<QLine> *minor, QVector<QLine> *major)
{
    Q_ASSERT(minor && major);
    minor->clear();
    major->clear();
    const int right = width - 2;    // last x a vertical line may take
    const int bottom = height - 5;  // last y a horizontal line may take
    for (int x = kGridLeft; x <= right; x += kMinorPitch) {
        const QLine line(x, kGridTop, x, height - 6);
        if ((x - kGridLeft) % kMajorPitch == 0)
            major->append(line);
        else
            minor->append(line);
    }
    for (int y = kGridTop; y <= bottom; y += kMinorPitch) {
        const QLine line(kGridLeft, y, width - 3, y);
        if ((y - kGridTop) % kMajorPitch == 0)
            major->append(line);
        else
            minor->append(line);
    }
}

// Compacts count records in place to the values the record keeps for the lead count and returns
// the packed byte count. 12 leads keep 12 values plus Status, so 13 × 2 = 26 bytes per record. Any
// lead count other than 6, 12, 15 or 18 returns 0 and leaves data untouched.
int EcgStdSampleWidget::packRecords(char *data, int count, int leadCount)
{
    Q_ASSERT(data || count == 0);
    int kept[EcgSamplePoint::ValueCount];   // value indexes kept, in order
    int keptCount = 0;
    switch (leadCount) {
    case 18:
        for (int i = 0; i < EcgSamplePoint::ValueCount; ++i)
            kept[keptCount++] = i;
        break;
    case 15:
        for (int i = EcgSamplePoint::I; i <= EcgSamplePoint::V6; ++i)
            kept[keptCount++] = i;
        for (int i = EcgSamplePoint::V3R; i <= EcgSamplePoint::V5R; ++i)
            kept[keptCount++] = i;
        kept[keptCount++] = EcgSamplePoint::Status;
        break;
    case 6:
    case 12:
        for (int i = 0; i < leadCount; ++i)
            kept[keptCount++] = i;
        kept[keptCount++] = EcgSamplePoint::Status;
        break;
    default:
        return 0;
    }
    const int packedSize = keptCount * int(sizeof(qint16));
    // Packed records never outgrow the originals, so writing forward in
    // place never overwrites a record that is still to be read.
    for (int r = 0; r < count; ++r) {
        EcgSamplePoint record;
        // The record is copied out before the write because packed record r can overlap the source
        // bytes of record r itself.
        std::memcpy(&record, data + qint64(r) * kEcgSamplePointSize, sizeof record);
        qint16 packed[EcgSamplePoint::ValueCount];
        for (int k = 0; k < keptCount; ++k)
            packed[k] = record.value[kept[k]];
        std::memcpy(data + qint64(r) * packedSize, packed, size_t(packedSize));
    }
    return count * packedSize;
}

// The constructor starts no timer; setSpeed is the call that starts them. The layers are made at
// the current size and cleared here, and layoutUpdate runs again on every resize.
EcgStdSampleWidget::EcgStdSampleWidget(QWidget *parent)
    : QWidget(parent)
    , m_tick(TickCapacity)
    , m_gainWindow(GainWindowRecords * EcgSamplePoint::ValueCount)
    , m_readTimer(new QTimer(this))
    , m_drawTimer(new QTimer(this))
{
    // paintEvent covers the whole widget with the opaque background first, so Qt need not clear it
    // beforehand.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // addRun stops appending at MaxListPoints, so this reservation covers the runs.
    m_cellPoints.reserve(MaxListPoints);
    m_rhythmPoints.reserve(MaxListPoints);
    connect(m_readTimer, &QTimer::timeout, this, &EcgStdSampleWidget::readEcgData);
    connect(m_drawTimer, &QTimer::timeout, this, &EcgStdSampleWidget::updateEcgDraw);
    createWavePixmaps();
    m_cellLayer.fill(Qt::transparent);
    m_rhythmLayer.fill(Qt::transparent);
    layoutUpdate();
    leadNameUpdate();
}

// Both timers are stopped before the demo source, which has no Qt parent, is deleted.
EcgStdSampleWidget::~EcgStdSampleWidget()
{
    UX_DIAG() << "实时心电显示控件析构";
    stopTimers();
    delete m_demo;
    m_demo = nullptr;
}

// With both timers running, a mode change restarts them at the new source's period. At 25 mm/s the
// read period is 40 − 30 = 10 ms from a device and 40 ms from the demo.
void EcgStdSampleWidget::init(int leadCount, int workMode, bool clear)
{
    if (!validLeadCount(leadCount))
        UX_DIAG() << "导联模式参数传入异常！" << leadCount;
    if (workMode != DeviceMode && workMode != DemoMode)
        UX_DIAG() << "工作模式参数传入异常！" << workMode;
    m_leadCount = leadCount;
    const bool modeChanged = workMode != m_workMode;
    m_workMode = workMode;
    // The read period depends on the source: a demonstration played at a
    // device's period would run up to four times too fast.
    if (modeChanged && timersActive())
        startTimers();
    // The wave is cleared only when a source could be set up for a valid lead count.
    if (initDemo() && clear)
        clearWave();
}

// Each call discards the old demo source and loads a fresh one from a file named after the lead
// count, e.g. demodata/demo_12.zelecg. In device mode m_demo stays null, and the background is
// redrawn so the DEMO text follows the mode.
bool EcgStdSampleWidget::initDemo()
{
    if (!validLeadCount(m_leadCount))
        return false;
    const QString path = UxAppPath::filePath(QStringLiteral("demodata/demo_%1.zelecg").arg(m_leadCount));
    delete m_demo;
    m_demo = nullptr;
    if (m_workMode != DeviceMode) {
        // The source stays on the GUI thread: every call into it comes from
        // the read timer, and it has nothing to do between calls.
        m_demo = new EcgDemo;
        m_demo->loadFile(path, 0);
    }
    // "DEMO" on the background comes and goes with the source.
    drawBackground();
    update();
    return true;
}

// Only stores the count; the lead names and lead-off mapping change on the next setLeadSystem or
// setLayout.
void EcgStdSampleWidget::setLeadMode(int leadCount)
{
    if (!validLeadCount(leadCount))
        UX_DIAG() << "导联模式参数传入异常！" << leadCount;
    m_leadCount = leadCount;
}

// A rhythm lead index must lie in 0 to leadCount − 1. rhythmSourceCell further requires it to be a
// grid cell.
bool EcgStdSampleWidget::validRhythmLead(int lead) const
{
    return lead >= 0 && lead < m_leadCount;
}

// All four rhythm indexes are checked even when the layout uses none of them, and a single bad one
// rejects the whole call with nothing changed.
void EcgStdSampleWidget::setLeadSystem(int leadSystem, int rhythmLead, int rhythmLead1, int rhythmLead2,
                                       int rhythmLead3, bool clear)
{
    if (leadSystem < 0 || leadSystem > 7) {
        UX_DIAG() << "导联体系参数传入异常！" << leadSystem;
        return;
    }
    if (!validRhythmLead(rhythmLead) || !validRhythmLead(rhythmLead1) || !validRhythmLead(rhythmLead2)
        || !validRhythmLead(rhythmLead3)) {
        UX_DIAG() << "节律导联索引参数传入异常！" << rhythmLead << rhythmLead1 << rhythmLead2 << rhythmLead3;
        return;
    }
    m_leadSystem = leadSystem;
    m_rhythmLead = rhythmLead;
    m_rhythmLeads[0] = rhythmLead1;
    m_rhythmLeads[1] = rhythmLead2;
    m_rhythmLeads[2] = rhythmLead3;
    leadNameUpdate();
    leadOffUpdate();
    if (clear)
        clearWave();
}

// Restarts both timers even when they were stopped, so this call also sets the sweep running.
void EcgStdSampleWidget::setSpeed(int index, bool clear)
{
    UX_DIAG() << "走速索引：" << index;
    if (!speedRow(index))
        return;
    m_speedIndex = index;
    startTimers();
    if (clear)
        clearWave();
}

void EcgStdSampleWidget::setGain(int index, bool clear)
{
    UX_DIAG() << "增益索引：" << index;
    if (index < 0 || index > AutoGainIndex)
        return;
    // The recording state is not checked here; only readEcgData skips the suggester while
    // recording.
    m_autoGain = index == AutoGainIndex;
    // The gains restart from the table value, so the next suggestion must be
    // applied and signalled even when it equals the last one.
    m_previousSuggestion.clear();
    // A fixed gain sets limb and chest alike from the table.
    m_gainIndex = index;
    m_limbGain = gainValue(index);
    m_chestGain = m_limbGain;
    if (clear)
        clearWave();
}

void EcgStdSampleWidget::setLayout(int index, bool clear)
{
    UX_DIAG() << "布局索引：" << index;
    if (index < 0 || index >= LayoutCount)
        return;
    m_layoutIndex = index;
    layoutUpdate();
    leadNameUpdate();
    leadOffUpdate();
    if (clear)
        clearWave();
}

void EcgStdSampleWidget::setWaveColor(const QColor &color, bool clear)
{
    m_waveColor = color;
    if (clear)
        clearWave();
}

void EcgStdSampleWidget::setPaceMark(bool show, bool clear)
{
    m_paceMarks = show;
    if (clear)
        clearWave();
}

// While the state is SampleRecording, readEcgData stops feeding the auto-gain window, so the gains
// hold during a recording.
void EcgStdSampleWidget::setSampleState(int state)
{
    m_sampleState = state;
}

// The flags are indexed by record value (EcgSamplePoint order), not by cell; leadOffUpdate maps
// them onto cells.
void EcgStdSampleWidget::setLeadOffStatus(const std::array<int, LeadOffFlagCount> &flags)
{
    m_leadOffInput = flags;
    leadOffUpdate();
    update();
}

void EcgStdSampleWidget::leadOffUpdate()
{
    // A cell's label turns red for the lead the cell shows, whatever its
    // place in the record; a rhythm row follows its source cell.
    const int grid = m_rows * m_columns;
    // Grid cells come first in this loop, so a rhythm row reads the flag its source cell has just
    // received.
    for (int i = 0; i < MaxCells; ++i) {
        int flag = 0;
        if (i < grid) {
            const int source = cellSource(i, nullptr);
            flag = source >= 0 ? m_leadOffInput[size_t(source)] : 0;
        } else if (i < m_cells) {
            const int k = rhythmSourceCell(i);
            flag = k >= 0 ? m_leadOff[k] : 0;
        }
        m_leadOff[i] = flag;
    }
}

void EcgStdSampleWidget::stopTimers()
{
    m_readTimer->stop();
    m_drawTimer->stop();
}

void EcgStdSampleWidget::startTimers()
{
    // Example at 25 mm/s from a device: the read timer fires every 10 ms and the draw timer every
    // 40 ms.
    const SpeedRow &row = kSpeedRows[m_speedIndex];
    const int advance = m_workMode == DeviceMode ? kDeviceReadAdvanceMs : 0;
    m_readTimer->start(row.readPeriodMs - advance);
    m_drawTimer->start(row.drawPeriodMs);
}

int EcgStdSampleWidget::readInterval() const
{
    return m_readTimer->interval();
}

int EcgStdSampleWidget::drawInterval() const
{
    return m_drawTimer->interval();
}

bool EcgStdSampleWidget::timersActive() const
{
    return m_readTimer->isActive() || m_drawTimer->isActive();
}

// Counts only whole buffered records that have not yet been drawn.
int EcgStdSampleWidget::pendingRecordCount() const
{
    return m_pendingBytes.size() / kEcgSamplePointSize;
}

int EcgStdSampleWidget::demoHeartRate() const
{
    return m_demo ? m_demo->getHeartRate() : 0;
}

int EcgStdSampleWidget::cellX(int cell) const
{
    return cell >= 0 && cell < MaxCells ? m_cellX[cell] : 0;
}

int EcgStdSampleWidget::cellY(int cell) const
{
    return cell >= 0 && cell < MaxCells ? m_cellY[cell] : 0;
}

int EcgStdSampleWidget::leadOffFlag(int cell) const
{
    return cell >= 0 && cell < MaxCells ? m_leadOff[cell] : 0;
}

// Returns the record value index a cell shows, or −1 for a cell beyond the grid or the lead count.
// *inverted is set when the vocabulary says the trace is drawn upside down.
int EcgStdSampleWidget::cellSource(int cell, bool *inverted) const
{
    if (inverted)
        *inverted = false;
    if (cell < 0 || cell >= m_rows * m_columns || cell >= m_leadCount || m_leadCount > EcgSamplePoint::LeadCount)
        return -1;
    if (m_workMode == DeviceMode && m_leadCount == 15 && cell >= kRightChestCell)
        return cell - kRightChestCell + kRightChestValue;
    return UxEcgVocabulary::displayLead(m_leadCount, m_leadSystem, cell, inverted);
}

// One rhythm row uses m_rhythmLead, three rows use m_rhythmLeads by row; any other count, or a
// source outside the grid, gives −1.
int EcgStdSampleWidget::rhythmSourceCell(int rhythmCell) const
{
    const int grid = m_rows * m_columns;
    int k = -1;
    if (m_rhythmRows == 1)
        k = m_rhythmLead;
    else if (m_rhythmRows == 3 && rhythmCell - grid >= 0 && rhythmCell - grid < 3)
        k = m_rhythmLeads[rhythmCell - grid];
    return k >= 0 && k < grid ? k : -1;
}

// --- sources ---------------------------------------------------------------

void EcgStdSampleWidget::readEcgData()
{
    // The speed row decides the tick size; at 25 mm/s that is 40 records, cut into steps of 13, 13
    // and 14.
    const int n = kSpeedRows[m_speedIndex].recordsPerTick;
    int got = -1;
    if (m_workMode == DeviceMode) {
        got = readDeviceRecords(n);
    } else {
        if (!m_demo)
            return;
        got = m_demo->getStdEcgData(m_tick.data(), n);
    }
    // Nothing is drawn until a tick is available; a device read that is still short returns −1.
    if (got < 1)
        return;
    if (m_autoGain && m_sampleState != SampleRecording)
        autoGainUpdate(m_tick.constData(), n);
    processTick(m_tick.constData());
}

// Fetches only when the buffer holds less than one tick. Every fetched whole record is counted in
// m_deviceRecords and saved at once, so saving follows the fetches, not the drawing. Example: with
// 30 records buffered and 20 fetched, 40 are drawn and 10 stay for the next tick.
int EcgStdSampleWidget::readDeviceRecords(int count)
{
    const int need = count * kEcgSamplePointSize;
    if (m_pendingBytes.size() < need) {
        QByteArray fetched;
        const int result = m_deviceReader ? m_deviceReader(&fetched) : EcgDataCollect::instance()->getData(&fetched);
        if (result < 0)
            return -1;
        // A trailing partial record is logged and dropped, so the buffer always holds whole
        // records.
        const int whole = fetched.size() - fetched.size() % kEcgSamplePointSize;
        if (whole != fetched.size()) {
            UX_DIAG() << "心电数据长度异常：" << fetched.size();
            fetched.truncate(whole);
        }
        m_pendingBytes.append(fetched);
        m_deviceRecords += fetched.size() / kEcgSamplePointSize;
        saveRecords(fetched);
        if (m_pendingBytes.size() < need)
            return -1;
    }
    // The whole tick buffer is zeroed first, so entries beyond the count read as zeros.
    std::memset(static_cast<void *>(m_tick.data()), 0, size_t(m_tick.size()) * sizeof(EcgSamplePoint));
    std::memcpy(static_cast<void *>(m_tick.data()), m_pendingBytes.constData(), size_t(need));
    m_pendingBytes.remove(0, need);
    return count;
}

// Takes the bytes by value because packRecords rewrites them in place; the caller's buffer still
// holds full records for display.
void EcgStdSampleWidget::saveRecords(QByteArray bytes)
{
    if (bytes.isEmpty())
        return;
    const int length = packRecords(bytes.data(), bytes.size() / kEcgSamplePointSize, m_leadCount);
    if (length <= 0)
        return;
    if (m_recordSink)
        m_recordSink(bytes.constData(), length);
    else
        EcgStdFile::instance()->ecgDataSave(bytes.constData(), length);
}

// Fills a window of GainWindowRecords records and asks for a suggestion each time it fills. The
// suggester gets the row height in mm (widget height over grid and rhythm rows, truncated), and
// the records past the window's end start the next window. Example: 10 free places and 40 records
// give one suggestion, and 30 records carry over.
void EcgStdSampleWidget::autoGainUpdate(const EcgSamplePoint *records, int count)
{
    constexpr int kValues = EcgSamplePoint::ValueCount;
    const int space = GainWindowRecords - m_gainFill;
    qint16 *window = m_gainWindow.data();
    if (count < space) {
        std::memcpy(window + m_gainFill * kValues, records, size_t(count) * sizeof(EcgSamplePoint));
        m_gainFill += count;
        return;
    }
    std::memcpy(window + m_gainFill * kValues, records, size_t(space) * sizeof(EcgSamplePoint));

    const int rowCount = std::max(1, m_rows + m_rhythmRows);
    const int rowMm = int(double(height()) / rowCount / UxEcgVocabulary::kScreenPixelsPerMm);
    QString text;
    if (m_gainSuggester) {
        text = m_gainSuggester(window, GainWindowRecords, rowMm);
    } else {
        char buffer[GAIN_TEXT_SIZE] = {};
        get_suggested_gain_copy(window, GainWindowRecords, rowMm, buffer);
        text = QString::fromLatin1(buffer);
    }
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // The suggestion is text of the form "limb,chest". It is applied and signalled only when it
    // has two parts and differs from the last one applied.
    if (parts.size() >= 2 && parts != m_previousSuggestion) {
        m_limbGain = parts.at(0).toFloat();
        m_chestGain = parts.at(1).toFloat();
        m_previousSuggestion = parts;
        emit sigGainChanged(parts.at(0), parts.at(1));
    }

    const int rest = count - space;
    std::memcpy(window, records + space, size_t(rest) * sizeof(EcgSamplePoint));
    m_gainFill = rest;
}

// Emits only on a change of state. A record that carries a pace mark never counts as out of range.
void EcgStdSampleWidget::checkOutOfRange(quint16 status)
{
    const bool out = (status & EcgSamplePoint::OutOfRange) && !(status & EcgSamplePoint::PaceMark);
    if (out == m_outOfRange)
        return;
    m_outOfRange = out;
    emit sigEcgOutRange(out);
}

// --- sweep -----------------------------------------------------------------

void EcgStdSampleWidget::processTick(const EcgSamplePoint *records)
{
    Q_ASSERT(records);
    const SpeedRow &row = kSpeedRows[m_speedIndex];
    for (const SpeedStep &step : row.steps) {
        // A zero count ends a speed row's step list, since slower speeds use fewer steps.
        if (step.count == 0)
            break;
        processStep(records + step.first, step.count);
        ++m_pendingColumns;
        // Rhythm rows span the whole used width, so they wrap at m_usedWidth while cells wrap at
        // m_cellWidth.
        if (++m_rhythmColumn >= m_usedWidth)
            m_rhythmColumn = 0;
        // A cell's sweep restarts at its left edge; the rest of the tick is
        // dropped so that every cell wraps on a tick boundary.
        if (++m_cellColumn >= m_cellWidth) {
            m_cellColumn = 0;
            break;
        }
    }
}

// Reduces one step's records to one pixel column per cell: the lowest and highest y reached,
// joined to the previous column, become a vertical run in the point lists.
void EcgStdSampleWidget::processStep(const EcgSamplePoint *records, int count)
{
    const int grid = std::min(m_rows * m_columns, int(MaxCells));
    const bool clamp = m_rhythmRows > 0;
    // Rounded down to even: a row height of 75 clamps traces to 74 px either side of the centre,
    // and only in layouts with rhythm rows.
    const int reach = 2 * (m_rowHeight / 2);   // clamp distance from the centre line

    int source[MaxCells];
    double scale[MaxCells];   // pixels per unit, negative for an inverted lead
    for (int i = 0; i < grid; ++i) {
        bool inverted = false;
        source[i] = cellSource(i, &inverted);
        const double gain = i < kLimbCells ? m_limbGain : m_chestGain;
        // Example: limb gain 10 gives 10 × 3 / 1000 = 0.03 px per µV, negated for an inverted
        // lead.
        scale[i] = gain * kTracePixelsPerMm / kUnitsPerMillivolt * (inverted ? -1.0 : 1.0);
        m_stepMin[i] = INT_MAX;
        m_stepMax[i] = INT_MIN;
    }

    bool pulse = false;
    for (int r = 0; r < count; ++r) {
        const EcgSamplePoint &record = records[r];
        const quint16 status = statusOf(record);
        checkOutOfRange(status);
        if ((status & EcgSamplePoint::PaceMark) && !(status & EcgSamplePoint::OutOfRange))
            pulse = true;
        for (int i = 0; i < grid; ++i) {
            if (source[i] < 0)
                continue;
            // The offset is truncated toward zero, so a trace is symmetric
            // about its centre line.
            int y = m_cellY[i] - int(scale[i] * record.value[source[i]]);
            if (clamp)
                y = std::clamp(y, m_cellY[i] - reach, m_cellY[i] + reach);
            m_stepMax[i] = std::max(m_stepMax[i], y);
            m_stepMin[i] = std::min(m_stepMin[i], y);
        }
    }
    // A pace edge is only the first step of a pulse, so a pulse that lasts several steps is marked
    // once.
    m_paceEdge = pulse && !m_paceState;
    m_paceState = pulse;

    // Join this column to the last one, so a jump draws a connecting run.
    if (m_havePrevious) {
        for (int i = 0; i < grid; ++i) {
            if (source[i] < 0)
                continue;
            m_stepMin[i] = std::min(m_stepMin[i], m_previousMax[i]);
            m_stepMax[i] = std::max(m_stepMax[i], m_previousMin[i]);
        }
    } else {
        // The first step after a clear has nothing to join to.
        m_havePrevious = count > 0;
    }
    // An empty step adds no points, although processTick still counts its column.
    if (count <= 0)
        return;
    for (int i = 0; i < grid; ++i) {
        m_previousMin[i] = m_stepMin[i];
        m_previousMax[i] = m_stepMax[i];
    }

    const bool mark = m_paceEdge && m_paceMarks;
    for (int i = 0; i < grid; ++i) {
        if (source[i] < 0)
            continue;
        const int x = m_cellX[i] + m_cellColumn;
        addRun(&m_cellPoints, x, m_stepMin[i], m_stepMax[i]);
        // The pace mark starts half a row above the cell's centre and is PaceMarkPoints tall.
        if (mark)
            addPaceMark(&m_cellPoints, x, m_cellY[i] - m_rowHeight / 2);
    }
    for (int j = grid; j < m_cells; ++j) {
        const int k = rhythmSourceCell(j);
        if (k < 0 || source[k] < 0)
            continue;
        const int x = m_cellX[j] + m_rhythmColumn;
        // A rhythm row repeats its source cell's run, moved down by the distance between the two
        // centre lines and placed at the rhythm column.
        const int shift = m_cellY[j] - m_cellY[k];
        addRun(&m_rhythmPoints, x, m_stepMin[k] + shift, m_stepMax[k] + shift);
        if (mark)
            addPaceMark(&m_rhythmPoints, x, m_cellY[j] - m_rowHeight / 2);
    }
}

// Appends one point per pixel of a vertical run. Points past MaxListPoints are dropped without
// notice.
void EcgStdSampleWidget::addRun(QVector<QPoint> *list, int x, int from, int to)
{
    // A run longer than a row is cut from its minimum: nothing meaningful is
    // drawn more than a row away.
    const int length = std::min(to - from + 1, m_rowHeight + 1);
    for (int k = 0; k < length && list->size() < MaxListPoints; ++k)
        list->append(QPoint(x, from + k));
}

void EcgStdSampleWidget::addPaceMark(QVector<QPoint> *list, int x, int y)
{
    for (int k = 0; k < PaceMarkPoints; ++k)
        list->append(QPoint(x, y + k));
}

// Paints the columns collected since the last draw and clears an erase bar ahead of them. The
// Source composition mode makes the transparent fill replace old trace pixels rather than blend
// with them.
void EcgStdSampleWidget::updateEcgDraw()
{
    if (m_pendingColumns <= 0)
        return;
    const int pending = m_pendingColumns;
    const QPoint offset = cellLayerOffset();
    const int extra = m_rhythmRows > 0 ? m_rowHeight : 0;
    // The cleared strip reaches down through every grid row plus half a row, and one more row when
    // there are rhythm rows.
    const int bottom = m_rows * m_rowHeight + m_rowHeight / 2 + extra;

    {
        QPainter painter(&m_cellLayer);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // Per column of cells: the columns written since the last draw and
        // the erase bar ahead of them. After a wrap the strip starts in the
        // column to the left, which holds the columns written before it.
        for (int c = 1; c <= m_columns; ++c) {
            // Index c × rows − 1 is the last cell of column c − 1, so its x is that column's left
            // edge. Example: edge 200, cell column 50 and 3 pending columns give a strip from 247.
            const int left = m_cellColumn + m_cellX[c * m_rows - 1] - pending;
            painter.fillRect(QRect(left, 0, pending + EraseBarColumns, bottom), Qt::transparent);
            update(QRect(left + offset.x(), offset.y(), pending + EraseBarColumns, bottom));
        }
        painter.setPen(QPen(m_waveColor, 1));
        painter.drawPoints(m_cellPoints.constData(), m_cellPoints.size());
    }
    m_cellPoints.clear();

    if (m_rhythmRows > 0) {
        const int n = m_rows * m_columns;
        // The rhythm strip starts one row above the first rhythm centre and covers every rhythm
        // row.
        const int left = m_rhythmColumn + m_cellX[n] - pending;
        const int top = m_cellY[n] - m_rowHeight;
        const QRect strip(left, top, pending + EraseBarColumns, m_rowHeight / 2 + m_rowHeight * m_rhythmRows + 2);
        QPainter painter(&m_rhythmLayer);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(strip, Qt::transparent);
        painter.setPen(QPen(m_waveColor, 1));
        painter.drawPoints(m_rhythmPoints.constData(), m_rhythmPoints.size());
        update(strip.translated(offset));
    }
    // Cleared even without rhythm rows, so points never carry over to a later layout.
    m_rhythmPoints.clear();
    m_pendingColumns = 0;
}

// Drops the buffered records that were not yet drawn. They were already saved when fetched.
void EcgStdSampleWidget::discardDeviceRecords()
{
    m_pendingBytes.clear();
    clearWave();
}

void EcgStdSampleWidget::clearWave()
{
    // Lead-off flags are reset too, so every label turns white until the next status word arrives.
    m_leadOffInput.fill(0);
    std::fill(std::begin(m_leadOff), std::end(m_leadOff), 0);
    m_cellColumn = 0;
    m_rhythmColumn = 0;
    m_pendingColumns = 0;
    std::fill(std::begin(m_previousMax), std::end(m_previousMax), 0);
    std::fill(std::begin(m_previousMin), std::end(m_previousMin), 0);
    m_havePrevious = false;
    m_cellPoints.clear();
    m_rhythmPoints.clear();
    m_cellLayer.fill(Qt::transparent);
    m_rhythmLayer.fill(Qt::transparent);
    update();
}

// --- geometry and names ----------------------------------------------------

void EcgStdSampleWidget::layoutUpdate()
{
    // Cells are numbered column by column (index c × rows + r), and rhythm rows follow the grid.
    // Example: 6 rows by 2 columns in 800 × 560 gives cells 400 px wide and 93 px high, so cell 7
    // centres at (400, 139).
    const UxEcgVocabulary::LayoutShape shape = UxEcgVocabulary::layoutShape(m_layoutIndex);
    m_rows = shape.rows;
    m_columns = shape.columns;
    m_rhythmRows = shape.rhythmRows;
    // Capped at MaxCells; grid or rhythm cells beyond the cap get no position.
    m_cells = std::min(m_rows * m_columns + m_rhythmRows, int(MaxCells));
    const int rowCount = m_rows + m_rhythmRows;
    m_cellWidth = m_columns > 0 ? width() / m_columns : 0;
    m_rowHeight = rowCount > 0 ? height() / rowCount : 0;
    m_usedWidth = m_columns * m_cellWidth;
    std::fill(std::begin(m_cellX), std::end(m_cellX), 0);
    std::fill(std::begin(m_cellY), std::end(m_cellY), 0);
    for (int c = 0; c < m_columns; ++c) {
        for (int r = 0; r < m_rows; ++r) {
            const int i = c * m_rows + r;
            if (i >= MaxCells)
                continue;
            m_cellX[i] = c * m_cellWidth;
            m_cellY[i] = r * m_rowHeight + m_rowHeight / 2;
        }
    }
    for (int k = 0; k < m_rhythmRows; ++k) {
        const int i = m_rows * m_columns + k;
        if (i >= MaxCells)
            continue;
        m_cellX[i] = 0;
        // Rhythm rows start at x 0 and sit below the grid.
        m_cellY[i] = (m_rows + k) * m_rowHeight + m_rowHeight / 2;
    }
    // A layout changed without a clear keeps sweeping from inside the new
    // cells rather than past their right edge.
    if (m_cellColumn >= m_cellWidth)
        m_cellColumn = 0;
    if (m_rhythmColumn >= m_usedWidth)
        m_rhythmColumn = 0;
}

// Builds the names from the vocabulary's comma list. Rhythm-row names are appended only for the
// layouts listed below, and each is looked up by its source index in the unextended list.
void EcgStdSampleWidget::leadNameUpdate()
{
    const QString text = UxEcgVocabulary::leadLabelText(m_leadCount, m_leadSystem);
    QStringList names = text.isEmpty() ? QStringList() : text.split(QLatin1Char(','));
    const QStringList base = names;
    const auto nameAt = [&base](int index) { return base.value(index); };
    switch (m_leadCount) {
    case 12:
        if (m_layoutIndex == Layout3x4p1 || m_layoutIndex == Layout6x2p1)
            names << nameAt(m_rhythmLead);
        else if (m_layoutIndex == Layout3x4p3)
            names << nameAt(m_rhythmLeads[0]) << nameAt(m_rhythmLeads[1]) << nameAt(m_rhythmLeads[2]);
        break;
    case 15:
        if (m_layoutIndex == Layout5x3p1)
            names << nameAt(m_rhythmLead);
        break;
    case 18:
        if (m_layoutIndex == Layout6x3p1 || m_layoutIndex == Layout9x2p1)
            names << nameAt(m_rhythmLead);
        break;
    default:
        break;
    }
    m_leadNames = names;
    UX_DIAG() << "导联名称：" << names.join(QLatin1Char(','));
}

// --- pictures --------------------------------------------------------------

// The two wave layers at the widget's size, left as they come (the caller
// clears them); layers of that size already are kept.
void EcgStdSampleWidget::createWavePixmaps()
{
    // At least 1 × 1, so a widget of zero size still gets valid images.
    const QSize size = this->size().expandedTo(QSize(1, 1));
    if (m_cellLayer.size() != size)
        m_cellLayer = QImage(size, QImage::Format_ARGB32_Premultiplied);
    if (m_rhythmLayer.size() != size)
        m_rhythmLayer = QImage(size, QImage::Format_ARGB32_Premultiplied);
}

// Redraws the whole grid; called on resize and whenever the demo source is rebuilt.
void EcgStdSampleWidget::drawBackground()
{
    const QSize size = this->size().expandedTo(QSize(1, 1));
    if (m_background.size() != size)
        m_background = QImage(size, QImage::Format_RGB32);
    m_background.fill(Qt::black);
    QPainter painter(&m_background);
    QVector<QLine> minor;
    QVector<QLine> major;
    gridLines(size.width(), size.height(), &minor, &major);
    painter.setPen(QPen(kMinorGridColor, 1, Qt::DotLine));
    painter.drawLines(minor);
    const QPen majorPen(kMajorGridColor, 1, Qt::SolidLine);
    painter.setPen(majorPen);
    painter.drawLines(major);
    if (m_workMode == DemoMode) {
        QFont font = QWidget::font();
        font.setPixelSize(kDemoPixelSize);
        painter.setFont(font);
        painter.setPen(majorPen);
        painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, tr("DEMO"));
    }
}

void EcgStdSampleWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawImage(0, 0, m_background);
    const QPoint offset = cellLayerOffset();
    painter.drawImage(offset, m_cellLayer);
    if (m_rhythmRows > 0) {
        const int n = m_rows * m_columns;
        // The band starts one row above the rhythm rows and takes only that part of the rhythm
        // layer, so the rest of the rhythm layer does not cover the cells.
        const int top = m_cellY[n] - m_rowHeight / 2 - m_rowHeight;
        const QRect band(0, top, m_rhythmLayer.width(), m_rowHeight * (m_rhythmRows + 1));
        painter.drawImage(band.topLeft() + offset, m_rhythmLayer, band);
    }

    QPen markPen(kColumnMarkColor, 1, Qt::DotLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(markPen);
    const int grid = m_rows * m_columns;
    // Starting at m_rows skips the first column: each cell of a later column gets a dotted mark
    // two thirds of a row tall at its left edge.
    for (int i = m_rows; i < std::min(m_leadCount, grid); ++i) {
        const int x = m_cellX[i] + 1;
        painter.drawLine(x, m_cellY[i] - m_rowHeight / 3 + kLabelDrop, x, m_cellY[i] + m_rowHeight / 3 + kLabelDrop);
    }

    QFont font = QWidget::font();
    font.setPixelSize(kLabelPixelSize);
    painter.setFont(font);
    for (int i = 0; i < m_cells && i < m_leadNames.size(); ++i) {
        // A lead shows red only in device mode, and only for a flag of exactly 1.
        const bool off = m_workMode == DeviceMode && m_leadOff[i] == 1;
        painter.setPen(off ? kLeadOffLabelColor : kLabelColor);
        painter.drawText(QPoint(m_cellX[i] + kLabelIndent, m_cellY[i] - m_rowHeight / 3 + kLabelDrop),
                         m_leadNames.at(i));
    }
}

// The order matters: layers at the new size, geometry from that size, then the grid; the wave is
// cleared because the old pixels no longer match the new cells.
void EcgStdSampleWidget::resizeEvent(QResizeEvent *event)
{
    createWavePixmaps();
    layoutUpdate();
    drawBackground();
    clearWave();
    event->accept();
}
