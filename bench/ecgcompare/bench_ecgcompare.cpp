// Opening a comparison of two 300 s, 18-lead records: EcgCompare::exec until
// both sides are painted once, against plain facade opens (open + readAll) of
// the same two files in the same run; the bytes the process read per byte of
// the two files (one means each file was read once); and a lead-page switch
// of both sides, painted.
//
//   bench_ecgcompare [rounds]   (QT_QPA_PLATFORM=offscreen)
#include "ecgcompare.h"
#include "recordbuilder.h"
#include "stdcompare.h"
#include "stdwavewidget.h"
#include "tempappdir.h"
#include "uxcombobox.h"
#include "uxecgfile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>

#include "benchstats.h"

#include <cstdio>
#include <vector>

namespace {

// Bytes this process has read through read() and the like so far.
qint64 bytesRead()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    TempAppDir dir;
    TestRecordOptions options;
    options.leads = 18;
    options.seconds = 300;
    const QString a = dir.filePath(QStringLiteral("a.zelecg"));
    const QString b = dir.filePath(QStringLiteral("b.zelecg"));
    options.patientId = "BENCH-A";
    if (!RecordBuilder::build(a, options))
        return 1;
    options.patientId = "BENCH-B";
    if (!RecordBuilder::build(b, options))
        return 1;
    const double fileBytes = double(QFileInfo(a).size() + QFileInfo(b).size());

    std::vector<double> plain, compare, pageSwitch, pageSwitchPainted, readRatio;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        {
            UxEcgFile first, second;
            if (!first.open(QFile::encodeName(a).constData()) || !second.open(QFile::encodeName(b).constData()))
                return 1;
            first.readAll();
            second.readAll();
        }
        plain.push_back(timer.nsecsElapsed() / 1e6);

        const qint64 before = bytesRead();
        timer.restart();
        auto *window = new EcgCompare;
        if (!window->exec(a, b))
            return 1;
        window->resize(1600, 860);
        window->show();
        QCoreApplication::processEvents();
        auto *page = static_cast<StdCompare *>(window->comparePage());
        // Both sides painted once (the traces and their paper).
        QPixmap left = page->leftView()->grab();
        QPixmap right = page->rightView()->grab();
        compare.push_back(timer.nsecsElapsed() / 1e6);
        readRatio.push_back(double(bytesRead() - before) / fileBytes);

        auto *lead = window->findChild<UxComboBox *>(QStringLiteral("pcbbox_lead"));
        timer.restart();
        lead->setCurrentIndex(round % 2 ? 2 : 1);
        pageSwitch.push_back(timer.nsecsElapsed() / 1e6);
        left = page->leftView()->grab();
        right = page->rightView()->grab();
        pageSwitchPainted.push_back(timer.nsecsElapsed() / 1e6);
        delete window;
        QCoreApplication::processEvents();
    }
    reportMs("facade open + readAll, both", plain);
    reportMs("comparison exec to painted", compare);
    reportMs("lead page switch, both sides", pageSwitch);
    reportMs("lead page switch, both painted", pageSwitchPainted);
    std::fprintf(stderr, "comparison / plain opens (medians): %.2f\n", medianMs(compare) / medianMs(plain));
    std::fprintf(stderr, "bytes read per byte of the two files (median): %.2f\n", medianMs(readRatio));
    return 0;
}
