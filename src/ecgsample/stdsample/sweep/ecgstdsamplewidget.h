#ifndef ECGSTDSAMPLEWIDGET_H
#define ECGSTDSAMPLEWIDGET_H

#include <QColor>
#include <QImage>
#include <QLine>
#include <QPoint>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <array>
#include <functional>

#include "uxecgvocabulary.h"

class EcgDemo;
class QTimer;
struct EcgSamplePoint;

// The live ECG sweep of the standard acquisition screen.
//
// On its read timer the widget pulls EcgSamplePoint records (38 bytes each,
// 1000 per second) from the device dispatcher or, in demonstration mode, from
// the demonstration source, reduces every step of records to one pixel column
// per cell (a minimum and a maximum) and queues the column's points; the draw
// timer paints the queued points onto a transparent wave layer with an erase
// bar 15 columns ahead of the write position. The sweep runs left to right
// over a black grid of 5 mm (15 px) and 25 mm (75 px) lines, at 3 px per
// millimetre of paper.
//
// Every record a device delivers is handed once, packed to the lead count, to
// the record writer at the moment it is fetched (the writer keeps records only
// while it records); demonstration records are shown only.
//
// Cells are numbered down the columns of the layout (cell c * rows + r), the
// rhythm rows follow. A cell shows the lead whose name stands over it: for the
// Cabrera lead system the limb leads are reordered (and aVR inverted) for
// display, and with 15 leads from a device cells 12 to 14 show V3R to V5R.
//
// Test seams: the device reader, the record sink and the gain suggester can be
// replaced; the timers only fire from an event loop, so tests call
// readEcgData()/updateEcgDraw() (or processTick) directly instead of waiting.
//
// GUI thread only.
class EcgStdSampleWidget : public QWidget
{
    Q_OBJECT

public:
    enum WorkMode { DeviceMode = 1, DemoMode = 2 };
    enum SampleState { SampleIdle = 0, SampleRecording = 1, SampleStopped = 2 };
    enum : int {
        SpeedCount = PaperSpeedCount,   // speed table rows, PaperSpeed
        AutoGainIndex = DisplayGainCount, // DisplayGain 0..5 fixed, then automatic
        LayoutCount = ReportLayoutCount,
        MaxCells = 19,              // 18 leads and one rhythm row
        LeadOffFlagCount = 19,
        MaxStepsPerTick = 6,
        TickCapacity = 200,         // records of the tick buffer
        GainWindowRecords = 2000,   // records per gain suggestion
        MaxListPoints = 102400,     // bound of each point list between draw ticks
        EraseBarColumns = 15,       // cleared columns ahead of the write position
        PaceMarkPoints = 5
    };

    // One step of a speed row: the records of the tick that make one column.
    struct SpeedStep
    {
        int first = 0;
        int count = 0;
    };
    struct SpeedRow
    {
        double mmPerSecond;
        int recordsPerTick;
        int drawPeriodMs;
        int readPeriodMs;
        SpeedStep steps[MaxStepsPerTick];
    };
    // Row index of the speed table; null outside 0..5.
    static const SpeedRow *speedRow(int index);
    // mm/mV of a gain index 0..5, 10 for the automatic gain (6), 0 outside.
    static float gainValue(int index);
    // The grid of the background for a widget of width x height pixels:
    // 5 mm lines (dotted) and 25 mm lines (solid) in widget pixels.
    static void gridLines(int width, int height, QVector<QLine> *minor, QVector<QLine> *major);
    // Packs count 38-byte records in place to what the record writer keeps
    // for leadCount: all 19 values for 18 leads, I..V6, V3R..V5R and the
    // status for 15, the first 6 or 12 values and the status for 6 or 12.
    // Returns the packed length in bytes; 0 for any other lead count.
    static int packRecords(char *data, int count, int leadCount);

    using DeviceReader = std::function<int(QByteArray *out)>;
    using RecordSink = std::function<void(const char *data, int length)>;
    using GainSuggester = std::function<QString(const qint16 *frames, int frameCount, int rowMm)>;

    explicit EcgStdSampleWidget(QWidget *parent = nullptr);
    ~EcgStdSampleWidget() override;

    // Stores lead count and work mode (1 device, 2 demonstration; an invalid
    // one is logged and stored all the same) and sets up the source; clears
    // the sweep when that succeeded and clear is set.
    void init(int leadCount, int workMode, bool clear);
    void setLeadMode(int leadCount);
    // Rhythm leads are label positions, 0 .. lead count - 1.
    void setLeadSystem(int leadSystem, int rhythmLead, int rhythmLead1, int rhythmLead2, int rhythmLead3,
                       bool clear);
    void setSpeed(int index, bool clear);
    void setGain(int index, bool clear);
    void setLayout(int index, bool clear);
    void setWaveColor(const QColor &color, bool clear);
    void setPaceMark(bool show, bool clear);
    // 0 idle, 1 recording (suspends the automatic gain), 2 stopped or saved.
    void setSampleState(int state);
    // Per lead in record order (EcgSamplePoint), 1 = lead off.
    void setLeadOffStatus(const std::array<int, LeadOffFlagCount> &flags);
    void stopTimers();
    int workMode() const { return m_workMode; }
    int demoHeartRate() const;
    void clearWave();
    // A lost device: forgets the device records not yet drawn and clears the
    // sweep, so that no trace of the lost signal stands on the screen.
    void discardDeviceRecords();
    // Device records fetched since the widget was made; grows while the
    // device delivers.
    qint64 deviceRecordCount() const { return m_deviceRecords; }

    // Runs the steps of the current speed row over a tick of records (at
    // least the row's records per tick).
    void processTick(const EcgSamplePoint *records);

    // Seams. An empty function restores the default (the process-wide
    // dispatcher, the process-wide record writer, the core library).
    void setDeviceReader(DeviceReader reader) { m_deviceReader = std::move(reader); }
    void setRecordSink(RecordSink sink) { m_recordSink = std::move(sink); }
    void setGainSuggester(GainSuggester suggester) { m_gainSuggester = std::move(suggester); }

    // State, for the screen and for tests.
    int leadCount() const { return m_leadCount; }
    int leadSystem() const { return m_leadSystem; }
    int speedIndex() const { return m_speedIndex; }
    int gainIndex() const { return m_gainIndex; }
    int layoutIndex() const { return m_layoutIndex; }
    float limbGain() const { return m_limbGain; }
    float chestGain() const { return m_chestGain; }
    bool isAutoGain() const { return m_autoGain; }
    int sampleState() const { return m_sampleState; }
    QColor waveColor() const { return m_waveColor; }
    bool paceMarks() const { return m_paceMarks; }
    EcgDemo *demoSource() const { return m_demo; }
    int readInterval() const;
    int drawInterval() const;
    bool timersActive() const;
    int pendingRecordCount() const;
    int gainWindowFill() const { return m_gainFill; }

    // Geometry (layer pixels) and sweep state.
    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    int rhythmRows() const { return m_rhythmRows; }
    int cellCount() const { return m_cells; }
    int cellWidth() const { return m_cellWidth; }
    int rowHeight() const { return m_rowHeight; }
    int usedWidth() const { return m_usedWidth; }
    int cellX(int cell) const;
    int cellY(int cell) const;
    QStringList leadNames() const { return m_leadNames; }
    int leadOffFlag(int cell) const;
    int cellColumn() const { return m_cellColumn; }
    int rhythmColumn() const { return m_rhythmColumn; }
    int pendingColumns() const { return m_pendingColumns; }
    const QVector<QPoint> &cellPoints() const { return m_cellPoints; }
    const QVector<QPoint> &rhythmPoints() const { return m_rhythmPoints; }
    const QImage &cellLayer() const { return m_cellLayer; }
    const QImage &rhythmLayer() const { return m_rhythmLayer; }
    const QImage &background() const { return m_background; }
    // Where the cell layer is composed on the widget.
    static QPoint cellLayerOffset() { return QPoint(2, 10); }

    // The record value a cell draws, or -1 for a cell without a lead; with
    // *inverted (may be null) telling whether it is drawn negated.
    int cellSource(int cell, bool *inverted) const;

signals:
    void sigEcgOutRange(bool outOfRange);
    void sigGainChanged(const QString &limbGain, const QString &chestGain);

private slots:
    void readEcgData();
    void updateEcgDraw();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool initDemo();
    void startTimers();
    int readDeviceRecords(int count);
    void saveRecords(QByteArray bytes);
    void autoGainUpdate(const EcgSamplePoint *records, int count);
    void checkOutOfRange(quint16 status);
    void processStep(const EcgSamplePoint *records, int count);
    void addRun(QVector<QPoint> *list, int x, int from, int to);
    void addPaceMark(QVector<QPoint> *list, int x, int y);
    void layoutUpdate();
    void leadNameUpdate();
    void leadOffUpdate();
    void createWavePixmaps();
    void drawBackground();
    bool validRhythmLead(int lead) const;
    int rhythmSourceCell(int rhythmCell) const;

    // Sources and settings.
    int m_workMode = DeviceMode;
    int m_leadCount = 12;
    int m_leadSystem = 0;
    int m_rhythmLead = 0;
    int m_rhythmLeads[3] = {0, 1, 2};
    int m_speedIndex = 4;
    int m_gainIndex = 3;
    int m_layoutIndex = 3;
    float m_limbGain = 10.0f;       // mm/mV, cells 0..5
    float m_chestGain = 10.0f;      // mm/mV, cells 6 and up
    bool m_autoGain = false;
    int m_sampleState = SampleIdle;
    bool m_paceMarks = false;
    QColor m_waveColor = QColor(0x00, 0xFF, 0x00);
    EcgDemo *m_demo = nullptr;
    QByteArray m_pendingBytes;                  // whole device records not yet drawn
    qint64 m_deviceRecords = 0;                 // device records fetched
    QVector<EcgSamplePoint> m_tick;             // TickCapacity records
    QVector<qint16> m_gainWindow;               // GainWindowRecords records of 19 values
    int m_gainFill = 0;                         // records in the gain window
    QStringList m_previousSuggestion;
    bool m_outOfRange = false;
    bool m_paceState = false;
    bool m_paceEdge = false;
    QTimer *m_readTimer = nullptr;
    QTimer *m_drawTimer = nullptr;
    DeviceReader m_deviceReader;
    RecordSink m_recordSink;
    GainSuggester m_gainSuggester;

    // Geometry.
    int m_rows = 6;
    int m_columns = 2;
    int m_rhythmRows = 0;
    int m_cells = 12;
    int m_cellWidth = 0;
    int m_rowHeight = 0;
    int m_usedWidth = 0;
    int m_cellX[MaxCells] = {};
    int m_cellY[MaxCells] = {};   // centre line

    // Sweep.
    QStringList m_leadNames;
    std::array<int, LeadOffFlagCount> m_leadOffInput{};   // per record lead
    int m_leadOff[MaxCells] = {};                         // per cell
    int m_cellColumn = 0;
    int m_rhythmColumn = 0;
    int m_pendingColumns = 0;
    bool m_havePrevious = false;
    int m_previousMax[MaxCells] = {};
    int m_previousMin[MaxCells] = {};
    int m_stepMax[MaxCells] = {};
    int m_stepMin[MaxCells] = {};
    QVector<QPoint> m_cellPoints;
    QVector<QPoint> m_rhythmPoints;
    QImage m_background;
    QImage m_cellLayer;
    QImage m_rhythmLayer;
};

#endif // ECGSTDSAMPLEWIDGET_H
