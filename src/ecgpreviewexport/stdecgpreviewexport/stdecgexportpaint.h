#ifndef STDECGEXPORTPAINT_H
#define STDECGEXPORTPAINT_H

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QRectF>
#include <QString>

#include "stdecgexportarg.h"
#include "stdecgprintarg.h"
#include "uxecgvocabulary.h"

class QPaintDevice;
class QPainter;
class UxEcgFile;

// The report page painter: one complete page of a standard resting-ECG
// report (title row, patient, measurement, diagnosis and signature blocks,
// paper grid and lead waveforms) onto a printer, a PDF writer or an image.
// The waveforms are drawn by StdEcgPaint; this class only lays out around it.
//
// All report data comes from the record facade (the process-wide one unless
// a test hands another): the caller has loaded the record and written the
// report's patient, measurement, diagnosis and display settings into it, and
// keeps it unchanged while the page is painted.
//
// Units: every rectangle and size is in device pixels; pxPerMm is the page's
// millimetre scale, dpi / 25.4 on every device.
//
// Every text of the information area stays inside its own block: a value
// too long for its row is elided, Minnesota codes too long for their row
// move to the end of the diagnosis block, and a diagnosis, a label or a time
// that does not fit wraps and is set in smaller type as far as needed.
//
// Lifecycle: construct, call exportPaint or printPaint once, delete. Uses no
// QPixmap, so pages can be painted on worker threads; one thread per object.
class StdEcgExportPaint : public QObject
{
    Q_OBJECT

public:
    // Layout index of "12x1": with 12 leads the information is a right column.
    static constexpr int kLayout12x1 = Layout12x1;

    explicit StdEcgExportPaint(QObject *parent = nullptr);

    // Test seams: the facade to read (null = the process-wide one) and the
    // time printed in the title row (invalid = the current local time).
    void setEcgFile(UxEcgFile *file) { m_file = file; }
    void setPageTime(const QDateTime &time) { m_pageTime = time; }

    // The layout a record of leadCount leads is drawn in: layout when the
    // lead count offers it, else the lead count's default; -1 for a lead
    // count that has no layouts (no page can show its traces).
    static int pageLayout(int leadCount, int layout);

    // One exported page; showInfo false paints grid and waves only.
    void exportPaint(QPaintDevice *device, const StdEcgExportArg &arg, bool showInfo);
    // One printed or previewed page, always with the information area;
    // emits sigEcgExportProgress with 40, 45, 55, 60 and 90.
    void printPaint(QPaintDevice *device, const StdEcgPrintArg &arg);

    // Snaps rect to whole 5 mm cells, centred in the given one, whether or
    // not the grid is drawn; with grid non-zero draws the 5 mm lines and the
    // 1 mm dots. The bottom 5 mm row stays bare: it holds the information
    // line under the traces.
    static void paintGrid(QPainter *painter, QRectF &rect, double pxPerMm, int grid, double lineWidth,
                          double dotSize, const QColor &lineColor, const QColor &dotColor);

    // The laid-out page after a paint call.
    QRectF pageRect() const { return m_pageRect; }
    QRectF infoRect() const { return m_infoRect; }
    QRectF waveRect() const { return m_waveRect; }
    double pxPerMm() const { return m_pxPerMm; }
    double margin() const { return m_margin; }
    double titleFontSize() const { return m_titleFontSize; }
    double textFontSize() const { return m_textFontSize; }
    double leadNameFontSize() const { return m_leadNameFontSize; }
    double infoFontSize() const { return m_infoFontSize; }
    double titleHeight() const { return m_titleHeight; }
    double infoHeight() const { return m_infoHeight; }
    QString timeLabel() const { return m_timeLabel; }

signals:
    void sigEcgExportProgress(int progress);

private:
    UxEcgFile *file() const;
    int recordLayout() const;
    bool isColumnLayout() const;
    void paintInit(QPaintDevice *device, int dpi, int pageSize, bool showInfo);
    void growBandForDiagnosis(const QRectF &page);
    void paintTitle(QPainter *painter, const QRectF &rect, const QString &institutionName);
    void paintReportInfo(QPainter *painter, const QRectF &rect, const QString &signPath);
    void paintPatientInfo(QPainter *painter, double x, double y, double width, double height, int &usedWidth);
    void paintMeasureInfo(QPainter *painter, double x, double y, double width, double height, int &usedWidth);
    void paintDiagnoseInfo(QPainter *painter, double x, double y, double width, double height);
    void paintSignInfo(QPainter *painter, double x, double y, double width, double height, const QString &signPath);
    void paintEcgWave(QPainter *painter, QRectF &rect, double pxPerMm, double margin);

    UxEcgFile *m_file = nullptr;
    QDateTime m_pageTime;
    QRectF m_pageRect;
    QRectF m_infoRect;
    QRectF m_waveRect;
    double m_pxPerMm = 3.543307;
    double m_margin = 17.716535;
    double m_titleFontSize = 0;
    double m_textFontSize = 0;
    double m_leadNameFontSize = 0;
    double m_infoFontSize = 0;
    double m_titleHeight = 0;
    double m_infoHeight = 0;
    QString m_timeLabel;
    QString m_signer;           // who signed the report; empty when unsigned
    QString m_signTime;         // when it was signed
    QString m_codeParagraph;    // Minnesota codes moved to the diagnosis block
    double m_diagnoseNeeded = 0; // height the diagnosis took, in pixels
};

#endif // STDECGEXPORTPAINT_H
