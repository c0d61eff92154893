// The export driver on real records, in process: a 10 s 12-lead record and
// a 300 s 18-lead one (the PTB excerpt repeated), each exported in the given
// formats round after round, as the worker runs it: the record opened into a
// facade of its own, the report values written in, every format written.
// Reports the median of each format and of the whole run (open included),
// the first round apart (cold caches, first font and resource loads), and
// the peak resident memory of the process after each record.
//
//   bench_stdexport [formats] [rounds]      defaults: pdf,json,dicom,hl7  5
//   bench_stdexport [formats] [rounds] job
//
// job: the 10 s record exported as the export window runs it, on the export
// thread at its own priority, while the calling thread stays busy as a
// painting window does; each round's time from start to the finished
// signal. Run it on one core (taskset -c 3) to see the export's share of a
// busy core.
#include "recordbuilder.h"
#include "ecgexportthread.h"
#include "stdexport.h"
#include "tempappdir.h"
#include "uxecgfile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

long peakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024; // kB on Linux
}

QString exportInfo(const QString &dir, const QString &formats)
{
    const QJsonArray names{QJsonObject{{"Mode", 1}, {"Delimit", "_"}}, QJsonObject{{"Mode", 2}, {"Delimit", ""}}};
    const QJsonObject base{{"ExportPath", dir}, {"NameMode", names}, {"InstitutionName", "Northfield Clinic"},
                           {"Format", formats}, {"Scaling", 100}, {"Grid", "on"}, {"Dpi", "300"},
                           {"Direction", "landscape"}, {"PageSize", "A4"}};
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"BaseSetting", base}}).toJson(QJsonDocument::Compact));
}

const char kReport[] = R"({"PatientInfo":{"Pid":"B-1","Name":"Bench","Gender":"F","Age":64,"AgeUnit":"Y"},)"
                       R"("DiagnosisInfo":{"HR":72,"DiagnosticResult":"Sinus rhythm","Speed":25,"LimbGain":10,)"
                       R"("ChestGain":10,"Layout":"3x4+1"}})";

// One record, rounds times; false when a run fails.
bool benchRecord(const char *label, const QString &record, const QString &outDir, const QString &formats, int rounds)
{
    const QStringList names = formats.split(',', Qt::KeepEmptyParts);
    std::map<QString, std::vector<double>> perFormat;
    std::vector<double> total;
    std::map<QString, double> firstFormat;
    double firstTotal = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        UxEcgFile file;
        if (!file.open(QFile::encodeName(record).constData()))
            return false;
        file.readAll();
        StdExport exporter;
        exporter.setEcgFile(&file);
        std::vector<double> marks; // ms at each progress value after the first
        double started = 0;
        QObject::connect(&exporter, &StdExport::sigExportProgress, [&](int progress) {
            if (progress == StdExport::kProgressStart)
                started = clock.nsecsElapsed() / 1e6;
            else
                marks.push_back(clock.nsecsElapsed() / 1e6);
        });
        if (!exporter.setExportArg(QStringLiteral("20261103080409"), QStringLiteral("B-1"), exportInfo(outDir, formats))
            || !exporter.setDiagnoseArg(QString::fromLatin1(kReport)))
            return false;
        exporter.setEcgPath(record);
        if (!exporter.exec()) {
            for (const StdExportFailure &f : exporter.failures())
                std::fprintf(stderr, "  failed: %s: %s\n", qPrintable(f.fileName), qPrintable(f.reason));
        }
        const double all = clock.nsecsElapsed() / 1e6;
        double before = started;
        for (int k = 0; k < names.size() && k < int(marks.size()); ++k) {
            const double ms = marks[k] - before;
            before = marks[k];
            if (round == 0)
                firstFormat[names.at(k)] = ms;
            else
                perFormat[names.at(k)].push_back(ms);
        }
        if (round == 0)
            firstTotal = all;
        else
            total.push_back(all);
    }
    std::printf("%s, formats %s, %d rounds (first apart)\n", label, qPrintable(formats), rounds);
    for (const QString &name : names)
        std::printf("  %-12s first %8.1f ms   median %8.1f ms\n", qPrintable(name.isEmpty() ? "(empty)" : name),
                    firstFormat[name], median(perFormat[name]));
    std::printf("  %-12s first %8.1f ms   median %8.1f ms\n", "total", firstTotal, median(total));
    std::printf("  peak resident memory so far: %ld MB\n", peakRssMb());
    return true;
}

// The 10 s record through the export thread, the calling thread busy
// meanwhile; false when a run fails.
bool benchJob(const QString &record, const QString &outDir, const QString &formats, int rounds)
{
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        UxEcgFile file;
        if (!file.open(QFile::encodeName(record).constData()))
            return false;
        file.readAll();
        EcgExportThread job;
        job.setEcgFile(&file);
        job.setEcgPath(record);
        job.setExportArg(0, QStringLiteral("20261103080409"), QStringLiteral("B-1"), exportInfo(outDir, formats),
                         QString::fromLatin1(kReport));
        QElapsedTimer clock;
        clock.start();
        job.start();
        volatile double busy = 0;
        while (!job.isFinished()) {
            for (int i = 0; i < 20000; ++i)
                busy = busy + i * 0.5;
            QCoreApplication::processEvents();
        }
        times.push_back(clock.nsecsElapsed() / 1e6);
        if (job.result() != EcgExportThread::Exported)
            return false;
    }
    std::sort(times.begin() + 1, times.end());
    std::printf("export job (10 s, 12 leads, %s) beside a busy thread: first %.1f ms, median %.1f ms, max %.1f ms\n",
                qPrintable(formats), times.front(), median(std::vector<double>(times.begin() + 1, times.end())),
                *std::max_element(times.begin(), times.end()));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString formats = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("pdf,json,dicom,hl7");
    const int rounds = argc > 2 ? std::max(2, atoi(argv[2])) : 5;
    TempAppDir dir;
    const QString shortRecord = dir.filePath("short.zelecg");
    const QString longRecord = dir.filePath("long.zelecg");
    TestRecordOptions options;
    options.leads = 12;
    options.seconds = 10;
    if (!RecordBuilder::build(shortRecord, options))
        return 1;
    options.leads = 18;
    options.seconds = 300;
    if (!RecordBuilder::build(longRecord, options))
        return 1;
    if (argc > 3 && QByteArray(argv[3]) == "job")
        return benchJob(shortRecord, dir.filePath("out-job"), formats, rounds) ? 0 : 1;
    std::printf("peak resident memory after building the records: %ld MB\n", peakRssMb());
    if (!benchRecord("10 s, 12 leads", shortRecord, dir.filePath("out-short"), formats, rounds)
        || !benchRecord("300 s, 18 leads", longRecord, dir.filePath("out-long"), formats, rounds)) {
        std::fprintf(stderr, "an export could not run\n");
        return 1;
    }
    return 0;
}
