/*
 * Runs one report job: it picks the record facade (its own loaded one or the caller's), checks
 * that the record has traces some layout can show, sets up the page and has StdEcgExportPaint draw
 * it. Print goes straight to the printer. PDF and image pages are built in memory and written in
 * one step through ExportFile::writeBytes. Each print and export operation clears m_error first
 * and reports failure through fail, which keeps and logs the message. Image pages are rendered at
 * 1 bit per pixel at the page's pixel size, then scaled by arg.scaling before encoding.
 */
#include "stdecgexport.h"

#include "exportfile.h"
#include "stdecgexportpaint.h"
#include "uxapppath.h"
#include "uxdiag.h"
#include "uxecgfile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPdfWriter>
#include <QPrinter>

#include <cmath>

namespace {

// Progress that print emits before the painter's own values and after them.
const int kProgressStart = 30;
const int kProgressEnd = 100;
// Gives dots per metre from dpi: 300 / 0.0254 rounds to 11811.
const double kMetresPerInch = 0.0254;
const double kMmPerInch = 25.4;
// The signature folder below the program directory.
const char kSignDir[] = "sign";

// Exact, lowercase names only: "PNG" is not an image format here.
bool isImageFormat(const QString &format)
{
    return format == QLatin1String("png") || format == QLatin1String("jpg") || format == QLatin1String("png_wave")
        || format == QLatin1String("jpg_wave");
}

// The image file format of a file name: its suffix, else fallback.
QByteArray imageFormatOf(const QString &fileName, const QString &fallback)
{
    // "a/report.JPG" gives "jpg"; "a/report" gives the fallback. The suffix always wins over the
    // fallback.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    return (suffix.isEmpty() ? fallback : suffix).toLatin1();
}

} // namespace

StdEcgExport::StdEcgExport(QObject *parent)
    : QObject(parent)
    , m_ownFile(std::make_unique<UxEcgFile>())
{
}

StdEcgExport::~StdEcgExport() = default;

bool StdEcgExport::openRecord(const QString &path)
{
    m_error.clear();
    // Opening a record drops any facade the caller set, so ecgFile() returns the one just loaded.
    m_file = nullptr;
    // A failed load leaves m_loaded false, so hasRecord refuses until a later load succeeds.
    m_loaded = m_ownFile->load(QFile::encodeName(path).constData());
    if (!m_loaded)
        return fail(tr("心电数据文件“%1”读取失败！").arg(QFileInfo(path).fileName()));
    return true;
}

void StdEcgExport::setEcgFile(UxEcgFile *file)
{
    m_file = file;
}

UxEcgFile *StdEcgExport::ecgFile() const
{
    // A caller's facade takes precedence over the loaded one.
    return m_file ? m_file : m_ownFile.get();
}

bool StdEcgExport::hasRecord()
{
    if (!m_file && !m_loaded)
        return fail(tr("没有可输出的心电数据！"));
    // A record whose traces no layout can show would give a page with the
    // grid alone: it is refused, never written as a report.
    UxEcgFile *file = ecgFile();
    // One lock covers both the wave data and the lead count, so they describe the same record
    // state.
    UxEcgFile::Locker lock(file);
    const qint16 *samples = nullptr;
    qint32 length = 0;
    file->waveData(samples, length);
    // pageLayout returns -1 only when the lead count has no layouts at all.
    if (!samples || length <= 0 || StdEcgExportPaint::pageLayout(file->fileInfo().leadCount, 0) < 0)
        return fail(tr("没有可输出的心电数据！"));
    return true;
}

bool StdEcgExport::fail(const QString &error)
{
    m_error = error;
    UX_DIAG() << error;
    return false;
}

QPageLayout StdEcgExport::pageLayout(int pageSize, int direction, const QPageSize &defaultSize)
{
    QPageSize size = defaultSize;
    if (pageSize == PageA4)
        size = QPageSize(QPageSize::A4);
    else if (pageSize == PageA5)
        size = QPageSize(QPageSize::A5);
    else if (pageSize == PageLetter)
        size = QPageSize(QPageSize::Letter);
    // direction 0 is landscape; 1, -1 or any other value is portrait.
    const QPageLayout::Orientation orientation = direction == 0 ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout(size, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

QSize StdEcgExport::pagePixels(const QPageLayout &layout, int dpi)
{
    if (dpi <= 0)
        return QSize();
    // From millimetres: Qt's pixel sizes go through whole points, which
    // loses a pixel of A4 at 300 dpi (2479 for 2480).
    const QSizeF mm = layout.pageSize().size(QPageSize::Millimeter);
    // A4 at 300 dpi: 210 * 300 / 25.4 = 2480.3 rounds to 2480, and 297 mm gives 3508. Landscape
    // transposes this to 3508 x 2480.
    const QSize pixels(qRound(mm.width() * dpi / kMmPerInch), qRound(mm.height() * dpi / kMmPerInch));
    return layout.orientation() == QPageLayout::Landscape ? pixels.transposed() : pixels;
}

QSize StdEcgExport::scaledSize(const QSize &pageSize, double scaling)
{
    // At 50 per cent, 3508 x 2480 becomes 1754 x 1240; odd sizes truncate.
    if (std::abs(scaling - 100.0) < kScalingTolerance)
        return pageSize;
    // Written as a negation so that NaN is refused along with zero and negative scaling; the empty
    // size makes saveScaled fail.
    if (!(scaling > 0.0))
        return QSize();
    return QSize(int(pageSize.width() * scaling / 100.0), int(pageSize.height() * scaling / 100.0));
}

QString StdEcgExport::signatureFile(const QString &signPath)
{
    // Only the last path component is used: " ../x/s.png " gives "s.png".
    const QString name = QFileInfo(signPath.trimmed()).fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    // canonicalPath is empty when the sign folder does not exist.
    const QString dir = QDir(UxAppPath::filePath(QLatin1String(kSignDir))).canonicalPath();
    if (dir.isEmpty())
        return QString();
    // canonicalFilePath resolves links, so a link in the folder that points
    // out of it is refused like any other path.
    const QString file = QFileInfo(dir + QLatin1Char('/') + name).canonicalFilePath();
    // An empty result means the file is missing. The trailing slash stops a sibling folder whose
    // name starts with "sign" from passing the prefix test.
    if (file.isEmpty() || !file.startsWith(dir + QLatin1Char('/')))
        return QString();
    return file;
}

bool StdEcgExport::print(QPrinter *printer, const StdEcgPrintArg &arg)
{
    m_error.clear();
    if (!printer)
        return fail(tr("打印机不可用！"));
    if (!hasRecord())
        return false;

    // The printer's current page size is the default for unknown pageSize values.
    printer->setPageLayout(pageLayout(arg.pageSize, arg.direction, printer->pageLayout().pageSize()));
    printer->setFullPage(true);
    printer->setResolution(arg.preview ? kPreviewDpi : arg.dpi);
    emit sigPrintProgress(kProgressStart);

    // A copy whose signPath is replaced by the resolved file, or by empty when it lies outside the
    // sign folder.
    StdEcgPrintArg pageArg = arg;
    pageArg.signPath = signatureFile(arg.signPath);
    StdEcgExportPaint painter;
    preparePainter(painter);
    // The connection ends when the local painter is destroyed at return.
    connect(&painter, &StdEcgExportPaint::sigEcgExportProgress, this, &StdEcgExport::sigPrintProgress);
    painter.printPaint(printer, pageArg);

    // The printer's state is checked only after painting, because only then are errors known.
    if (printer->printerState() == QPrinter::Error || printer->printerState() == QPrinter::Aborted)
        return fail(tr("报告打印失败！"));
    // A printer writing a file leaves it missing when it could not open it.
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()
        && !QFileInfo::exists(printer->outputFileName()))
        return fail(tr("报告打印失败！"));
    emit sigPrintProgress(kProgressEnd);
    return true;
}

bool StdEcgExport::exportReport(const QString &format, const QString &fileName, const StdEcgExportArg &arg)
{
    m_error.clear();
    if (format == QLatin1String("pdf"))
        return exportPdf(fileName, arg);
    if (!isImageFormat(format))
        return fail(tr("不支持的导出格式“%1”！").arg(format));

    // The "_wave" formats drop the title and information blocks. format.left(3) gives "png" or
    // "jpg" as the fallback for a file name without a suffix.
    const bool withInfo = !format.endsWith(QLatin1String("_wave"));
    const QImage page = renderImage(arg, withInfo);
    // Scaled in memory: a JPG page is compressed once, not twice.
    return !page.isNull() && saveScaled(page, fileName, arg, format.left(3));
}

QPageLayout StdEcgExport::exportLayout(const StdEcgExportArg &arg) const
{
    // Other page sizes keep the printer's default, as printing does.
    const QPrinter printer(QPrinter::HighResolution);
    return pageLayout(arg.pageSize, arg.direction, printer.pageLayout().pageSize());
}

bool StdEcgExport::exportPdf(const QString &fileName, const StdEcgExportArg &arg)
{
    m_error.clear();
    if (!hasRecord())
        return false;
    // Without a positive dpi the writer would have no valid resolution.
    if (arg.dpi <= 0)
        return fail(tr("报告文件“%1”写入失败！").arg(QFileInfo(fileName).fileName()));

    // The page is made in memory and written in one step, so a folder that
    // cannot be written is reported and an earlier file survives a failure.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // QPdfWriter finishes the document when it is destroyed at the end of this block, so the
        // buffer is read only after the brace.
        QPdfWriter writer(&buffer);
        writer.setPageLayout(exportLayout(arg));
        writer.setResolution(arg.dpi);
        writer.setCreator(QStringLiteral("Veltrin"));
        paintExport(&writer, arg, true);
    }
    // An empty buffer means the writer produced nothing, for example when the painter could not
    // begin.
    if (buffer.data().isEmpty())
        return fail(tr("报告文件“%1”写入失败！").arg(QFileInfo(fileName).fileName()));
    return saveBytes(buffer.data(), fileName);
}

QImage StdEcgExport::renderImage(const StdEcgExportArg &arg, bool withInfo)
{
    if (!hasRecord())
        return QImage();
    const QSize size = pagePixels(exportLayout(arg), arg.dpi);
    // 1 bit per pixel: an A4 page at 300 dpi is about 1 MB.
    QImage image;
    // An empty size (dpi <= 0) leaves the image null, which is reported as a failure.
    if (!size.isEmpty())
        image = QImage(size, QImage::Format_Mono);
    if (image.isNull()) {
        fail(tr("报告图片生成失败！"));
        return QImage();
    }
    const int dotsPerMetre = qRound(arg.dpi / kMetresPerInch);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);

    paintExport(&image, arg, withInfo);
    return image;
}

void StdEcgExport::preparePainter(StdEcgExportPaint &painter) const
{
    painter.setEcgFile(ecgFile());
    painter.setPageTime(m_pageTime);
}

void StdEcgExport::paintExport(QPaintDevice *device, const StdEcgExportArg &arg, bool withInfo) const
{
    // Same signature restriction as print.
    StdEcgExportArg pageArg = arg;
    pageArg.signPath = signatureFile(arg.signPath);
    StdEcgExportPaint painter;
    preparePainter(painter);
    painter.exportPaint(device, pageArg, withInfo);
}

bool StdEcgExport::exportImage(const QString &fileName, const StdEcgExportArg &arg, bool withInfo)
{
    m_error.clear();
    const QImage image = renderImage(arg, withInfo);
    // Unscaled, saved as PNG when the file name has no suffix.
    return !image.isNull() && saveImage(image, fileName, QStringLiteral("png"));
}

bool StdEcgExport::scaleImage(const QString &fileName, const StdEcgExportArg &arg)
{
    m_error.clear();
    // At 100 per cent the file is neither read nor rewritten.
    if (std::abs(arg.scaling - 100.0) < kScalingTolerance)
        return true;
    QImageReader reader(fileName);
    const QImage page = reader.read();
    if (page.isNull())
        return fail(tr("报告图片“%1”读取失败！").arg(QFileInfo(fileName).fileName()));
    // The detected format is only the fallback; the file name's suffix still decides the encoding.
    return saveScaled(page, fileName, arg, QString::fromLatin1(reader.format()));
}

bool StdEcgExport::saveScaled(const QImage &page, const QString &fileName, const StdEcgExportArg &arg,
                              const QString &fallbackFormat)
{
    const QSize target = scaledSize(page.size(), arg.scaling);
    if (target.isEmpty())
        return fail(tr("报告图片生成失败！"));
    // An unchanged size skips resampling.
    if (target == page.size())
        return saveImage(page, fileName, fallbackFormat);
    // Width and height are scaled by the same percentage, so ignoring the aspect ratio only
    // absorbs rounding.
    return saveImage(page.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), fileName, fallbackFormat);
}

bool StdEcgExport::saveImage(const QImage &image, const QString &fileName, const QString &fallbackFormat)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The image is encoded into memory first, so a format that fails to encode leaves the target
    // untouched.
    QImageWriter writer(&buffer, imageFormatOf(fileName, fallbackFormat));
    if (!writer.write(image)) {
        UX_DIAG() << writer.errorString();
        return fail(tr("报告文件“%1”写入失败！").arg(QFileInfo(fileName).fileName()));
    }
    return saveBytes(buffer.data(), fileName);
}

bool StdEcgExport::saveBytes(const QByteArray &bytes, const QString &fileName)
{
    // Through a part file beside the target, which the next export or start
    // removes should this program be killed while it writes.
    QString error;
    // The reason from ExportFile goes to the log; the user sees only the file name.
    if (!ExportFile::writeBytes(fileName, bytes, &error)) {
        UX_DIAG() << error;
        return fail(tr("报告文件“%1”写入失败！").arg(QFileInfo(fileName).fileName()));
    }
    return true;
}
