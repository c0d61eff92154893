// Renders the live sweep of the delivered demonstration records in a few
// layouts, with the sweep caught part-way through a later pass (so the erase
// bar shows), to look at them.
// Usage: sweepgallery <output directory>
// (run under Xvfb or with QT_QPA_PLATFORM=offscreen; it works in a temporary
// program directory of its own).

#include "ecgstdsamplewidget.h"
#include "uxecgfile.h"

#include "gallery.h"

#include <QtWidgets>

namespace {

struct Shot
{
    const char *name;
    int leadCount;
    int layout;
    int speed;
    int rhythmLead;
};

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    galleryProgramDir(dir);
    QDir().mkpath(dir.filePath(QStringLiteral("demodata")));
    for (int leads : {6, 12, 15, 18}) {
        const QString name = QStringLiteral("demodata/demo_%1.zelecg").arg(leads);
        QFile::copy(QStringLiteral(VELTRIN_BIN_DIR "/") + name, dir.filePath(name));
    }
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    galleryLook(app);

    const Shot shots[] = {
        {"3x4+1", 12, Layout3x4p1, 4, 1},
        {"6x2", 12, Layout6x2, 4, 1},
        {"12x1", 12, Layout12x1, 4, 1},
        {"6x3+1", 18, Layout6x3p1, 5, 1},
        {"5x3+1", 15, Layout5x3p1, 4, 1},
    };
    for (const Shot &shot : shots) {
        EcgStdSampleWidget w;
        w.resize(1600, 900);
        w.show();
        gallerySettle(&w, 100);
        w.setLeadMode(shot.leadCount);
        w.setLeadSystem(0, shot.rhythmLead, 0, 1, 2, false);
        w.setSpeed(shot.speed, false);
        w.setGain(3, false);
        w.setLayout(shot.layout, false);
        w.setWaveColor(Qt::yellow, false);
        w.init(shot.leadCount, EcgStdSampleWidget::DemoMode, true);
        w.stopTimers();
        // A full pass of the rhythm row and three fifths of the next pass of
        // the cells, tick by tick, so the erase bar stands inside the cells.
        const EcgStdSampleWidget::SpeedRow *row = EcgStdSampleWidget::speedRow(shot.speed);
        int steps = 0;
        while (steps < EcgStdSampleWidget::MaxStepsPerTick && row->steps[steps].count > 0)
            ++steps;
        const int ticks = (w.usedWidth() + w.cellWidth() * 3 / 5) / steps;
        for (int i = 0; i < ticks; ++i) {
            QMetaObject::invokeMethod(&w, "readEcgData", Qt::DirectConnection);
            QMetaObject::invokeMethod(&w, "updateEcgDraw", Qt::DirectConnection);
        }
        gallerySettle(&w, 100);
        w.grab().save(QStringLiteral("%1/sweep_%2.png").arg(out, QLatin1String(shot.name)));
    }
    return 0;
}
