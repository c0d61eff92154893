// Opening an 18-lead, 300 s record through the facade: open (load with the
// checksum) and readAll (records and the 11 MB waveform copy), and load.
//
//   bench_uxecgfile [rounds]
#include "uxecgfile.h"

#include "recordbuilder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "benchstats.h"

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The round count defaults to 20; a non-numeric or zero argument gives 0 from atoi, which is
    // raised to 1.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    // The temporary directory is removed when main returns. The record is built once, so every
    // round reads the same file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench18x300.zelecg"));
    TestRecordOptions options;
    options.leads = 18;
    options.seconds = 300;
    options.layout = "6x3";
    if (!RecordBuilder::build(path, options)) {
        std::fprintf(stderr, "cannot build the record\n");
        return 1;
    }
    const QByteArray file = QFile::encodeName(path);
    std::fprintf(stderr, "record: 18 leads, 300 s, %lld bytes\n", QFileInfo(path).size());

    std::vector<double> openMs, readMs, totalMs, loadMs;
    for (int r = 0; r < rounds; ++r) {
        UxEcgFile facade;
        QElapsedTimer timer;
        timer.start();
        // Any result other than 1 ends the bench with exit code 1 and prints no figures.
        if (facade.open(file.constData()) != 1)
            return 1;
        openMs.push_back(timer.nsecsElapsed() / 1e6);
        QElapsedTimer readTimer;
        readTimer.start();
        facade.readAll();
        readMs.push_back(readTimer.nsecsElapsed() / 1e6);
        // This uses the timer started before open, so the total covers open and readAll together.
        totalMs.push_back(timer.nsecsElapsed() / 1e6);

        const qint16 *wave = nullptr;
        qint32 length = 0;
        facade.waveData(wave, length);
        // A waveform of any other length ends the bench with 1, so the timings only count reads
        // that returned the whole waveform.
        if (length != 300000 * 19)
            return 1;

        // Each round uses a fresh object, so load starts from empty state. Restarting the first
        // timer measures load alone.
        UxEcgFile local;
        timer.restart();
        if (!local.load(file.constData()))
            return 1;
        loadMs.push_back(timer.nsecsElapsed() / 1e6);
    }
    reportMs("open", openMs);
    reportMs("readAll", readMs);
    reportMs("open + readAll", totalMs);
    reportMs("load", loadMs);
    return 0;
}
