// The HL7 annotated-ECG writer alone: a 10 s 12-lead record and a 300 s
// 18-lead one, from the record file to the saved document, with the
// carried schemas laid out in a temporary folder (reading them and building
// the skeleton is part of every conversion). Reports the rounds' times and the peak resident memory
// that one conversion adds.
//
//   bench_ecgtohl7 [rounds]
#include "ecgtohl7.h"

#include "recordbuilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "benchstats.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

// Peak resident set of the process in kB (VmHWM), and its reset to the
// present size, so that the peak of one conversion can be read.
static long peakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

static long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

static void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

static bool run(const QString &dir, int leads, int seconds, int rounds)
{
    const QString record = dir + QStringLiteral("/bench%1x%2.zelecg").arg(leads).arg(seconds);
    const QString output = dir + QStringLiteral("/bench%1x%2.aECG").arg(leads).arg(seconds);
    TestRecordOptions options;
    options.leads = leads;
    options.seconds = seconds;
    if (!RecordBuilder::build(record, options)) {
        std::fprintf(stderr, "cannot build the record\n");
        return false;
    }
    // The save steps and the detector print to standard output; keep the
    // report readable.
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    if (!std::freopen("/dev/null", "w", stdout))
        return false;
    std::vector<double> ms;
    long peak = 0, base = 0;
    bool ok = true;
    for (int r = 0; r < rounds && ok; ++r) {
        resetPeak();
        base = residentKb();
        QElapsedTimer timer;
        timer.start();
        EcgToHl7 writer(QFile::encodeName(record).constData(), QFile::encodeName(output).constData());
        QByteArrayList schemas;
        for (const std::string &name : EcgToHl7::schemaNames())
            schemas << QFile::encodeName(QDir(dir + QStringLiteral("/hl7schema")).filePath(QString::fromStdString(name)));
        writer.setSchemaPath(schemas[0].constData(), schemas[1].constData(), schemas[2].constData());
        ok = writer.start().ok();
        ms.push_back(timer.nsecsElapsed() / 1e6);
        peak = std::max(peak, peakKb() - base);
    }
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    if (!ok) {
        std::fprintf(stderr, "conversion failed\n");
        return false;
    }
    char what[64];
    std::snprintf(what, sizeof what, "%d leads, %d s", leads, seconds);
    reportMs(what, ms);
    std::fprintf(stderr, "%-32s document %lld bytes, peak memory added %.1f MB\n", "", QFileInfo(output).size(),
                 peak / 1024.0);
    return true;
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    QTemporaryDir dir;
    if (!EcgToHl7::layOutSchemas(dir.filePath(QStringLiteral("hl7schema")))) {
        std::fprintf(stderr, "cannot lay out the schemas\n");
        return 1;
    }
    return run(dir.path(), 12, 10, rounds) && run(dir.path(), 18, 300, std::max(1, rounds / 3)) ? 0 : 1;
}
