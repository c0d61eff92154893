#ifndef STDECGPAINT_H
#define STDECGPAINT_H

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QMultiMap>
#include <QObject>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QStringList>
#include <QVector>

#include "stdecgstyle.h"
#include "uxecgvocabulary.h"

class QPainter;
class UxEcgFile;

// The lead wave painter: draws the leads of one standard resting ECG into a
// rectangle of any paint device. Every ECG picture of the program, on screen,
// in exported pages and on paper, goes through this class.
//
// The record is placed by one of the 13 report layouts (ReportLayout): a grid
// filled column by column plus 0, 1 or 3 full-width rhythm strips. Beside the
// traces the painter draws calibration pulses in the left margin, a dotted
// separator and a label at the start of every lead, a time ruler and one
// information line under the traces. It draws no paper grid.
//
// Units: pixels per millimetre is the scale of every millimetre quantity;
// speed is mm/s, gains mm/mV. One waveform value is 1 uV and one sample is
// one millisecond. A value v at gain g is drawn v * g / 1000 mm from its
// baseline.
//
// Calling order: construct (the record already loaded in the facade); style
// setters and setPixelsPerMm; setSpeed, setGain and setLayout without update;
// setPaintRect; then paint as often as needed. Later changes of speed, gain or
// layout pass update = true so the calibration pulses are placed anew.
//
// The painter never changes the record. It reads the facade's waveform afresh
// under the facade's lock at every paint, so a reloaded facade can never leave
// it reading freed memory; the caller still keeps the record unchanged while a
// page is painted.
//
// Threads: one thread at a time per painter.
class StdEcgPaint : public QObject, public StdEcgStyle
{
    Q_OBJECT

public:
    // Screen scale: 90 dots per inch.
    static constexpr double kScreenPixelsPerMm = UxEcgVocabulary::kScreenPixelsPerMm;
    // 18 leads and one rhythm strip.
    static constexpr int kMaxSlots = 19;

    // The shape of a layout, its lead labels and the Cabrera display
    // mapping are the vocabulary's (UxEcgVocabulary::layoutShape,
    // leadLabelText, displayLead).

    explicit StdEcgPaint(UxEcgFile *file = nullptr, QObject *parent = nullptr);
    ~StdEcgPaint() override;

    void setPixelsPerMm(double pixelsPerMm) { m_pixelsPerMm = pixelsPerMm; }
    void setCompareMode(bool compare) { m_compareMode = compare; }
    void setStartMs(int startMs) { m_startMs = startMs; }
    // Replaces the labels; a later setLayout builds them anew.
    void setLeadList(const QStringList &labels) { m_leadNames = labels; }

    // Paper speed in mm/s; update places the calibration pulses anew.
    void setSpeed(double speed, bool update);
    // Both gains become `gain` (mm/mV), or with autoGain the record's
    // suggested gains for the current row height.
    void setGain(double gain, bool autoGain, bool update);
    // ReportLayout index 0..12: lays the slots out in the current wave area
    // and rebuilds the labels.
    void setLayout(int layout, bool update);
    // The rectangle to paint into and the width (pixels) kept free left of
    // the traces for the calibration pulses. A rectangle narrower or lower
    // than a millionth of a pixel is ignored.
    void setPaintRect(const QRectF &rect, double leftMargin);

    void autoGainProcess();
    void updateLeadNames(int layout);
    void ecgGainPaintInfoUpdate();

    int getStartMs() const { return m_startMs; }
    int getColumnCount() const { return m_columns; }
    // Whole sample frames of the waveform.
    int getSampleCount() const;
    void getGain(float &limbGain, float &chestGain) const;
    // The lead (label position) under point, its label, the speed and its
    // gain; lead -1 and the label untouched outside every slot.
    void getWaveZoomInInfo(const QPointF &point, int &lead, QString &label, qreal &speed, qreal &gain) const;

    void paint(QPainter *painter);

    // The laid-out page, for callers that place things around the traces.
    int layout() const { return m_layout; }
    double speed() const { return m_speed; }
    bool isAutoGain() const { return m_autoGain; }
    QRectF paintRect() const { return m_paintRect; }
    QRectF waveArea() const { return m_waveArea; }
    double leftMargin() const { return m_leftMargin; }
    int rowHeight() const { return m_rowHeight; }
    int columnWidth() const { return m_columnWidth; }
    int slotCount() const { return m_slotCount; }
    const QVector<QRectF> &slotRects() const { return m_slotRects; }
    QPoint slotOrigin(int slot) const;   // (slot x, slot baseline)
    const QStringList &leadNames() const { return m_leadNames; }
    const QMultiMap<double, QPointF> &calibrationPulses() const { return m_pulses; }

    // Label position drawn in a slot: the slot itself for a grid slot, the
    // rhythm lead for a rhythm strip; -1 outside the slots.
    int slotPosition(int slot) const;
    // Samples a slot draws from the start time (0 when nothing is drawn).
    int slotSampleCount(int slot) const;
    // The calibration pulse polyline for a pulse map entry.
    QPolygonF calibrationPolyline(double gain, const QPointF &point) const;
    // The time ruler's tick lines.
    QVector<QLineF> rulerTicks() const;
    // The information line's text.
    QString infoText() const;
    // The pacemaker ticks of a slot: one 5-pixel line down from the top of
    // the slot's row half at every marked sample drawn.
    QVector<QLineF> paceTicks(int slot) const;

private:
    void readRecord();
    void layoutSlots();
    void addPulse(double gain, int slot, bool inMargin);
    double slotGain(int position) const;
    void drawPulses(QPainter *painter);
    void drawSeparatorsAndLabels(QPainter *painter);
    void drawTrace(QPainter *painter, const qint16 *wave, int slot);
    void drawRuler(QPainter *painter);
    void drawInfo(QPainter *painter);

    QPainter *m_painter = nullptr;
    UxEcgFile *m_file = nullptr;
    double m_pixelsPerMm = kScreenPixelsPerMm;
    double m_speed = 25.0;
    double m_limbGain = 10.0;
    double m_chestGain = 10.0;
    bool m_autoGain = false;
    int m_layout = 3;
    QRectF m_paintRect;
    QRectF m_waveArea;
    double m_leftMargin = 0;
    int m_rows = 0;
    int m_columns = 0;
    int m_rhythmRows = 0;
    int m_slotCount = 0;
    int m_columnWidth = 0;
    int m_rowHeight = 0;
    int m_rhythmWidth = 0;
    int m_rhythmHeight = 0;
    int m_slotX[kMaxSlots] = {};
    int m_slotBaseline[kMaxSlots] = {};
    QMultiMap<double, QPointF> m_pulses;
    int m_leadCount = 12;
    int m_leadSystem = 0;
    int m_singleRhythm = 0;
    int m_threeRhythm[3] = {0, 1, 2};
    int m_paceMarks = 0;
    const qint16 *m_wave = nullptr;
    int m_waveValues = 0;
    QStringList m_leadNames;
    QString m_deviceModel;
    QString m_softwareVersion;
    QString m_examTime;
    QString m_mainsFilter;
    QString m_baselineFilter;
    QString m_myoFilter;
    int m_startMs = 0;
    QVector<QRectF> m_slotRects;
    bool m_compareMode = false;
};

#endif // STDECGPAINT_H
