// Times ecg_load of an 18-lead, 300 s record against md5sum of the same file.
//
// ecg_load reads the whole file once into one buffer, checks its MD5 and
// points its entries into that buffer, so md5sum (read and digest) is the
// natural floor. Prints the median of several runs of each and their ratio.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "benchstats.h"
#include "ecgfile.h"
#include "recordbuilder.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench18x300.zelecg"));
    TestRecordOptions options;
    options.leads = 18;
    options.seconds = 300;
    if (!RecordBuilder::build(path, options)) {
        fprintf(stderr, "cannot build the record\n");
        return 1;
    }
    const QByteArray file = QFile::encodeName(path);
    const int runs = 21;

    std::vector<double> load, md5;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        ecg_head_t *h = ecg_load(file.constData());
        load.push_back(t.nsecsElapsed() / 1e6);
        if (!h) {
            fprintf(stderr, "ecg_load failed\n");
            return 1;
        }
        ecg_free(h);

        t.restart();
        QProcess p;
        p.start(QStringLiteral("md5sum"), { path });
        p.waitForFinished(-1);
        md5.push_back(t.nsecsElapsed() / 1e6);
        if (p.exitCode() != 0) {
            fprintf(stderr, "md5sum failed\n");
            return 1;
        }
    }
    const double l = medianMs(load), m = medianMs(md5);
    printf("record: 18 leads, 300 s, %lld bytes\n", QFile(path).size());
    printf("ecg_load  median of %d: %8.2f ms\n", runs, l);
    printf("md5sum    median of %d: %8.2f ms (process included)\n", runs, m);
    printf("ratio ecg_load / md5sum: %.2f\n", l / m);
    return 0;
}
