#ifndef STDECGEXPORT_H
#define STDECGEXPORT_H

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QPageLayout>
#include <QString>

#include <memory>

#include "stdecgexportarg.h"
#include "stdecgprintarg.h"

class QPaintDevice;
class QPrinter;
class StdEcgExportPaint;
class UxEcgFile;

// The entry through which the export driver and the print program get one
// standard-ECG report page rendered by StdEcgExportPaint: onto a printer with
// progress, into a one-page PDF, or into a PNG or JPG image (1 bit per pixel,
// then scaled) with or without the report's information blocks.
//
// The page is drawn from a record facade of this object's own: openRecord
// loads the record (the caller then writes the report's patient, measurement
// and diagnosis data into ecgFile()), or setEcgFile hands a facade the caller
// owns. The process-wide facade that review shows is never read, so an export
// on a worker thread cannot race the screen.
//
// Page set-up: zero margins, full page; pageSize 0 A4, 1 A5, 2 Letter, any
// other value the printer's default; direction 0 landscape, any other value portrait.
// Sizes in device pixels follow from the page and the resolution in dpi.
//
// A signature image is read only from the signature folder "sign" below the
// program directory: signPath names a file there (only its file name
// counts); any other path draws no signature.
//
// Every operation reports failure: false, with errorString() telling why in
// the user's language. Files are written whole or not at all, through a part
// file beside the target (ExportFile::writeWhole): a failed write leaves an
// earlier file of that name as it was, a killed one a part file that the next
// export or the program's start removes.
//
// One thread per object; one object per export or print job.
class StdEcgExport : public QObject
{
    Q_OBJECT

public:
    // The page sizes of pageSize, in the order of their names in the
    // settings text (UxReportSettings::PageSize).
    enum PageSize { PageA4 = 0, PageA5 = 1, PageLetter = 2 };

    // Resolution of a print preview, dots per inch.
    static constexpr int kPreviewDpi = 300;
    // Scaling closer to 100 per cent than this is none.
    static constexpr double kScalingTolerance = 0.00001;

    explicit StdEcgExport(QObject *parent = nullptr);
    ~StdEcgExport() override;

    // Loads the record file at path into this object's own facade; false,
    // with errorString set, when it cannot be read.
    bool openRecord(const QString &path);
    // Draws from file instead (owned by the caller, kept unchanged while a
    // page is painted); null returns to this object's own facade.
    void setEcgFile(UxEcgFile *file);
    // The facade pages are drawn from.
    UxEcgFile *ecgFile() const;
    // Test seam: the time printed in the title row (invalid: the current
    // local time).
    void setPageTime(const QDateTime &time) { m_pageTime = time; }

    // Paints the page onto printer (300 dpi in preview, else arg.dpi).
    // Emits sigPrintProgress 30, the painter's values, then 100. False, with
    // no progress, for a null printer or without a record; false when the
    // printer reports an error.
    bool print(QPrinter *printer, const StdEcgPrintArg &arg);

    // format "pdf": one PDF page with the information blocks; "png", "jpg":
    // an image with them; "png_wave", "jpg_wave": the waveform area only.
    // Images are scaled by arg.scaling. Case-sensitive; any other format
    // writes nothing. False when nothing was written.
    bool exportReport(const QString &format, const QString &fileName, const StdEcgExportArg &arg);

    // The steps of exportReport.
    bool exportPdf(const QString &fileName, const StdEcgExportArg &arg);
    // The unscaled page image, saved in the format of the file name's suffix.
    bool exportImage(const QString &fileName, const StdEcgExportArg &arg, bool withInfo);
    // Scales the saved image at fileName by arg.scaling, in place; nothing to
    // do (true) at 100 per cent.
    bool scaleImage(const QString &fileName, const StdEcgExportArg &arg);

    // Why the last operation failed; empty after a success.
    QString errorString() const { return m_error; }

    // The page of pageSize and direction with zero margins; other pageSize
    // values keep defaultSize.
    static QPageLayout pageLayout(int pageSize, int direction, const QPageSize &defaultSize);
    // The page image's size in pixels at dpi.
    static QSize pagePixels(const QPageLayout &layout, int dpi);
    // The size an image of pageSize pixels is scaled to; pageSize itself at
    // 100 per cent.
    static QSize scaledSize(const QSize &pageSize, double scaling);
    // The signature file signPath names in the signature folder, or empty
    // when it names none that exists there.
    static QString signatureFile(const QString &signPath);

signals:
    void sigPrintProgress(int progress);

private:
    bool hasRecord();
    QPageLayout exportLayout(const StdEcgExportArg &arg) const;
    QImage renderImage(const StdEcgExportArg &arg, bool withInfo);
    // The painter reads this object's facade and page time.
    void preparePainter(StdEcgExportPaint &painter) const;
    // One export page on device, the signature taken from its folder only.
    void paintExport(QPaintDevice *device, const StdEcgExportArg &arg, bool withInfo) const;
    // page scaled by arg.scaling (unchanged at 100 per cent), then saved.
    bool saveScaled(const QImage &page, const QString &fileName, const StdEcgExportArg &arg,
                    const QString &fallbackFormat);
    // Image format by the file name's suffix, fallbackFormat without one.
    bool saveImage(const QImage &image, const QString &fileName, const QString &fallbackFormat);
    bool saveBytes(const QByteArray &bytes, const QString &fileName);
    bool fail(const QString &error);

    std::unique_ptr<UxEcgFile> m_ownFile;
    UxEcgFile *m_file = nullptr;
    bool m_loaded = false;
    QDateTime m_pageTime;
    QString m_error;
};

#endif // STDECGEXPORT_H
