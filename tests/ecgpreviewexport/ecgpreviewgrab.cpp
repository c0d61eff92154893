// Renders the PTB excerpt (patient001/s0010_re, 12 leads) through the lead
// wave painter on ECG paper, the way the review view shows it, in "3x4+1",
// "6x2" and "12x1" at 25 and 50 mm/s, and the zoomed lead II, as PNG files:
//
//   ecgpreviewgrab <output directory> [pixels per mm]
//
// The default scale is the screen's 3.543307 pixels per mm; pass e.g. 10 to
// measure the paper on a larger picture. The report page goes out through the
// export entry as report.pdf, report.png and report_wave.jpg. For each picture the program
// measures on the image itself, from its black pixels: the height and the
// top width of the first calibration pulse (1 mV and 0.2 s) and the distance
// of the time ruler's whole-second ticks, in pixels and millimetres.
#include "stdecgexport.h"
#include "stdecgpaint.h"
#include "stdecgzoomitem.h"
#include "testrecord.h"
#include "uxecgfile.h"
#include "uxplot.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// A pixel of the black pen, also where antialiasing greys it; the red grid
// lines and grey dots are not.
bool black(const QImage &image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return qRed(p) < 140 && qGreen(p) < 140 && qBlue(p) < 140;
}

// Measures the first calibration pulse in the margin strip and the ruler's
// whole-second ticks of a picture painted by `paint`.
void measure(const QImage &image, const StdEcgPaint &paint, double scale)
{
    // The strip of the first pulse (stopping short of the dotted separator
    // at the slot's left edge); its rows with a horizontal run of black are
    // the pulse's top and its baseline.
    if (paint.calibrationPulses().isEmpty())
        return;
    const auto pulse = paint.calibrationPulses().cbegin();
    const QRect strip(int(pulse.value().x()), int(pulse.value().y() - pulse.key() * scale - 10),
                      int(paint.leftMargin()) - 3, int(pulse.key() * scale) + 14);
    int topY = -1, baseY = -1, topRun = 0;
    for (int y = strip.top(); y <= strip.bottom(); ++y) {
        int run = 0, longest = 0;
        for (int x = strip.left(); x <= strip.right(); ++x) {
            run = black(image, x, y) ? run + 1 : 0;
            longest = qMax(longest, run);
        }
        if (longest >= 3 && topY < 0) {
            topY = y;
            topRun = longest;
        }
        if (longest >= 3)
            baseY = y;
    }
    // The ruler: x of every black pixel 3 mm above the base line (only the
    // 4 mm whole-second ticks reach that high).
    const int rulerY = int(paint.paintRect().bottom() - 5 * scale - 3 * scale);
    QVector<int> seconds;
    for (int x = 0; x < image.width(); ++x) {
        if (black(image, x, rulerY) && (seconds.isEmpty() || x - seconds.last() > 2))
            seconds << x;
    }
    const double spacing = seconds.size() > 1 ? double(seconds.last() - seconds.first()) / (seconds.size() - 1) : 0;
    std::printf("  pulse: %d px high (%.2f mm for %.4g mm/mV), top %d px wide (%.2f mm); "
                "whole-second ticks %.1f px apart (%.2f mm/s)\n",
                baseY - topY, (baseY - topY) / scale, pulse.key(), topRun,
                topRun / scale, spacing,
                spacing / scale);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: ecgpreviewgrab <output directory> [pixels per mm]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const double scale = argc > 2 ? QString::fromLocal8Bit(argv[2]).toDouble() : StdEcgPaint::kScreenPixelsPerMm;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grab.zelecg"));
    PaintRecordOptions options;
    options.seconds = 10;
    if (!writePaintRecord(path, options)) {
        std::fprintf(stderr, "cannot write the record\n");
        return 1;
    }
    UxEcgFile file;
    if (!file.load(QFile::encodeName(path).constData()))
        return 1;
    file.fileInfo().singleRhythm = 1;

    // 277 x 190 mm of paper: an A4 page less its borders.
    const QSize size(int(277 * scale), int(190 * scale));
    const struct
    {
        int layout;
        const char *name;
    } layouts[] = {{Layout3x4p1, "3x4+1"}, {Layout6x2, "6x2"}, {Layout12x1, "12x1"}};
    for (const auto &layout : layouts) {
        for (double speed : {25.0, 50.0}) {
            QImage image(size, QImage::Format_RGB32);
            QPainter painter(&image);
            UxPlot::drawEcgGrid(&painter, size.width(), size.height(), scale, 1.0, qMax(1.0, scale / 3),
                                QColor("#be1b14"), QColor("#939494"), QColor("#ffffff"));
            StdEcgPaint paint(&file);
            paint.setPixelsPerMm(scale);
            paint.setSpeed(speed, false);
            paint.setGain(10, false, false);
            paint.setLayout(layout.layout, false);
            // The paint rectangle starts on a 5 mm line so the slots sit on the paper.
            paint.setPaintRect(QRectF(0, 0, size.width(), size.height()), 15 * scale);
            paint.paint(&painter);
            painter.end();
            const QString name = QStringLiteral("%1_%2mms.png").arg(QLatin1String(layout.name)).arg(speed);
            image.save(out.filePath(name));
            std::printf("%s\n", qPrintable(out.filePath(name)));
            measure(image, paint, scale);
        }
    }

    StdEcgZoomItem zoom(&file);
    QString label = QStringLiteral("II");
    zoom.setWaveZoomInfo(25, 10, 5 * StdEcgPaint::kScreenPixelsPerMm, 1, label, 0);
    zoom.setItemRect(QRectF(0, 0, 1600, 700));
    QImage image(1600, 700, QImage::Format_RGB32);
    QPainter painter(&image);
    zoom.paint(&painter, nullptr);
    painter.end();
    image.save(out.filePath(QStringLiteral("zoom_II.png")));
    std::printf("%s\n", qPrintable(out.filePath(QStringLiteral("zoom_II.png"))));

    // The report page as the export driver writes it: an A4 landscape PDF
    // (turn it into a picture with pdftoppm), the page image and the
    // waveform-only image at half size.
    StdEcgExport exporter;
    if (!exporter.openRecord(path))
        return 1;
    StdEcgExportArg arg;
    arg.institutionName = QStringLiteral("Veltrin");
    const struct
    {
        const char *format;
        const char *name;
        double scaling;
    } reports[] = {{"pdf", "report.pdf", 100}, {"png", "report.png", 100}, {"jpg_wave", "report_wave.jpg", 50}};
    for (const auto &report : reports) {
        arg.scaling = report.scaling;
        const QString name = out.filePath(QLatin1String(report.name));
        if (!exporter.exportReport(QLatin1String(report.format), name, arg)) {
            std::fprintf(stderr, "%s\n", qPrintable(exporter.errorString()));
            return 1;
        }
        std::printf("%s\n", qPrintable(name));
    }
    return 0;
}
