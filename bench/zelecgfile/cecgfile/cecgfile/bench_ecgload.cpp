// Times ecg_load of an 18-lead, 300 s record against md5sum of the same file.
//
// ecg_load reads the whole file once into one buffer, checks its MD5 and
// points its entries into that buffer, so md5sum (read and digest) is the
// natural floor. Prints the median of several runs of each and their ratio,
// in wall time and in processor time (this thread's for ecg_load, the child
// process's for md5sum), which a busy machine disturbs less.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include <sys/resource.h>

#include "benchstats.h"
#include "ecgfile.h"
#include "recordbuilder.h"

namespace {

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// User and system time of the waited-for children so far, ms.
double childrenCpuMs()
{
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

} // namespace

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

    std::vector<double> load, md5, loadCpu, md5Cpu;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        double cpu = threadCpuMs();
        t.start();
        ecg_head_t *h = ecg_load(file.constData());
        load.push_back(t.nsecsElapsed() / 1e6);
        loadCpu.push_back(threadCpuMs() - cpu);
        if (!h) {
            fprintf(stderr, "ecg_load failed\n");
            return 1;
        }
        ecg_free(h);

        cpu = childrenCpuMs();
        t.restart();
        QProcess p;
        p.start(QStringLiteral("md5sum"), { path });
        p.waitForFinished(-1);
        md5.push_back(t.nsecsElapsed() / 1e6);
        md5Cpu.push_back(childrenCpuMs() - cpu);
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
    const double lc = medianMs(loadCpu), mc = medianMs(md5Cpu);
    printf("ecg_load  processor time, median: %8.2f ms\n", lc);
    printf("md5sum    processor time, median: %8.2f ms (start-up included)\n", mc);
    printf("processor time ratio: %.2f\n", lc / mc);
    fflush(stdout);
    reportMs("ecg_load wall", load);
    reportMs("ecg_load processor", loadCpu);
    reportMs("md5sum wall", md5);
    reportMs("md5sum processor", md5Cpu);
    return 0;
}
