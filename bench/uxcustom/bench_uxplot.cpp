// ECG paper for a whole A4 page at 300 dpi: into a pixmap (screen and
// export path) and through a painter into an image (page painter path).
//
//   bench_uxplot [rounds] [page.png]
#include "uxplot.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "benchstats.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const double kDpi = 300.0;
// 300 / 25.4 gives about 11.811 px per mm.
const double kPixelsPerMm = kDpi / 25.4;
// 210 mm × 11.811 ≈ 2480.3 px and 297 mm × 11.811 ≈ 3507.9 px, rounded to whole pixels.
const int kWidth = 2480;    // 210 mm
const int kHeight = 3508;   // 297 mm
const double kLineWidth = 2.0;
const double kDotSize = 2.0;

} // namespace

int main(int argc, char *argv[])
{
    // With no platform set, the offscreen one is used so the bench runs without a display. A value
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    const QColor line("#be1b14"), dot("#939494"), paper("#ffffff");

    std::vector<double> pixmapMs, imageMs;
    QPixmap pixmap;
    // The image is allocated once, outside the loop, so its allocation is not part of any round's
    // time.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        UxPlot::drawEcgGrid(pixmap, kWidth, kHeight, kPixelsPerMm, kLineWidth, kDotSize, line, dot, paper);
        pixmapMs.push_back(timer.nsecsElapsed() / 1e6);

        timer.restart();
        // The painter is built and ended inside the timed span, so its setup and end are counted
        // with the drawing.
        QPainter painter(&image);
        UxPlot::drawEcgGrid(&painter, kWidth, kHeight, kPixelsPerMm, kLineWidth, kDotSize, line, dot, paper);
        painter.end();
        imageMs.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::fprintf(stderr, "A4 page %d x %d px at %.0f dpi (%.4f px/mm), line %.1f px, dot %.0f px\n", kWidth, kHeight,
                 kDpi, kPixelsPerMm, kLineWidth, kDotSize);
    reportMs("drawEcgGrid into a pixmap", pixmapMs);
    reportMs("drawEcgGrid through a painter", imageMs);

    // Only the last round's page is saved. A failed save returns 1 after the figures are already
    // printed.
    if (argc > 2 && !image.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
