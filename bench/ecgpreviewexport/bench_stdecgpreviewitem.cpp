// A full repaint of the preview item while its handle is dragged: a 300 s,
// 18-lead record in "12x1" at 5 mm/s (one column shows about 100 s of every
// lead) on a 1900 x 1000 pixel view at the screen scale. Each round moves
// the start by a few pixels of track, as a drag step does, and paints the
// whole item into a screen-format image. Besides the wall time the program
// reports the thread's processor time, which a busy machine disturbs less.
//
//   bench_stdecgpreviewitem [rounds]
#include "stdecgpaint.h"
#include "stdecgpreviewitem.h"
#include "uxecgfile.h"

#include "testrecord.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>

#include "benchstats.h"

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <vector>

namespace {

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 100;

    TempAppDir dir;
    PaintRecordOptions options;
    options.leads = 18;
    options.seconds = 300;
    options.layout = "12x1";
    const std::unique_ptr<UxEcgFile> record = loadPaintRecord(dir, options);
    if (!record) {
        std::fprintf(stderr, "cannot build the record\n");
        return 1;
    }
    UxEcgFile &file = *record;

    const QSize view(1900, 1000);
    StdEcgPreviewItem item(&file);
    item.setPixelsPerMm(StdEcgPaint::kScreenPixelsPerMm);
    item.setSpeed(5, false);
    item.setGain(10, false, false);
    item.setLayout(Layout12x1, false);
    item.setItemRect(QRectF(QPointF(0, 0), view));
    const StdEcgPaint *paint = item.ecgPaint();
    std::fprintf(stderr, "record: 18 leads, 300 s; view %dx%d; column %d px = %d samples per lead\n",
                 view.width(), view.height(), paint->columnWidth(), paint->slotSampleCount(0));

    QImage image(view, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> ms, cpuMs;
    const int last = paint->getSampleCount() - paint->slotSampleCount(0);
    for (int r = 0; r < rounds; ++r) {
        item.setStartMs(int(qint64(last) * r / rounds));
        image.fill(Qt::white);
        const double cpu = threadCpuMs();
        QElapsedTimer timer;
        timer.start();
        QPainter painter(&image);
        item.paint(&painter, nullptr);
        painter.end();
        ms.push_back(timer.nsecsElapsed() / 1e6);
        cpuMs.push_back(threadCpuMs() - cpu);
    }
    reportMs("preview repaint 12x1 5mm/s", ms);
    reportMs("  processor time", cpuMs);
    return 0;
}
