// One read-and-draw tick of the live sweep at 50 mm/s, 18 leads in "6x3+1"
// on a 1600 x 900 widget, fed as a device with the delivered 18-lead
// demonstration record: reading 40 records (hand-over to a record sink
// included), reducing them to six columns, painting the columns on the wave
// layers and repainting the erase-bar strips on screen. A device delivers
// a read's worth every 10 ms, so a tick must take well under that.
//
//   bench_sweeptick [ticks]
#include "ecgdemo.h"
#include "ecgsamplepoint.h"
#include "ecgstdsamplewidget.h"
#include "uxecgfile.h"

#include <QApplication>
#include <QElapsedTimer>

#include "benchstats.h"

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int ticks = argc > 1 ? std::max(1, atoi(argv[1])) : 2000;

    // The whole demonstration record as device records.
    EcgDemo demo;
    demo.loadFile(QStringLiteral(VELTRIN_BIN_DIR "/demodata/demo_18.zelecg"), 0);
    if (!demo.isLoaded()) {
        std::fprintf(stderr, "demo_18.zelecg: %s\n", qPrintable(demo.errorText()));
        return 1;
    }
    QVector<EcgSamplePoint> chunk(40);
    QByteArray device;
    while (demo.getStdEcgData(chunk.data(), chunk.size()) == chunk.size())
        device.append(reinterpret_cast<const char *>(chunk.constData()), chunk.size() * kEcgSamplePointSize);
    const int tickBytes = 40 * kEcgSamplePointSize;
    int offset = 0;

    EcgStdSampleWidget w;
    qint64 handedOver = 0;
    w.setDeviceReader([&](QByteArray *out) {
        if (offset + tickBytes > device.size())
            offset = 0;
        out->append(device.constData() + offset, tickBytes);
        offset += tickBytes;
        return out->size();
    });
    w.setRecordSink([&handedOver](const char *, int length) { handedOver += length; });
    w.resize(1600, 900);
    w.show();
    QCoreApplication::processEvents();
    w.setLeadMode(18);
    w.setLeadSystem(0, 1, 0, 1, 2, false);
    w.setSpeed(5, false);
    w.setGain(3, false);
    w.setLayout(Layout6x3p1, false);
    w.setPaceMark(true, false);
    w.init(18, EcgStdSampleWidget::DeviceMode, true);
    w.stopTimers();
    QCoreApplication::processEvents();

    std::vector<double> readMs, drawMs, paintMs, totalMs;
    for (int i = 0; i < ticks; ++i) {
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(&w, "readEcgData", Qt::DirectConnection);
        const qint64 read = timer.nsecsElapsed();
        QMetaObject::invokeMethod(&w, "updateEcgDraw", Qt::DirectConnection);
        const qint64 draw = timer.nsecsElapsed();
        QCoreApplication::processEvents();   // the strips' repaint
        const qint64 total = timer.nsecsElapsed();
        readMs.push_back(read / 1e6);
        drawMs.push_back((draw - read) / 1e6);
        paintMs.push_back((total - draw) / 1e6);
        totalMs.push_back(total / 1e6);
    }
    // Sub-millisecond figures: three decimals rather than reportMs's one.
    const auto report = [](const char *what, std::vector<double> ms) {
        std::sort(ms.begin(), ms.end());
        std::fprintf(stderr, "%-30s ticks %zu  min %.3f  median %.3f  p99 %.3f  max %.3f ms\n", what, ms.size(),
                     ms.front(), medianMs(ms), ms[ms.size() * 99 / 100], ms.back());
    };
    report("read and reduce (40 records)", readMs);
    report("draw columns on the layers", drawMs);
    report("repaint the strips", paintMs);
    report("whole tick", totalMs);
    std::fprintf(stderr, "goal: whole tick under 2 ms against the 10 ms device read period; %lld bytes handed over\n",
                 static_cast<long long>(handedOver));
    return 0;
}
