// The DICOM writer alone: a 10 s 12-lead and a 300 s 18-lead record of the
// real PTB excerpt, each written as a new file (the target removed between
// rounds, untimed), as an update of the file it wrote with the same content
// (the file stays) and as an update with changed content (the report signed
// again: a new instance written over it). The first round (cold caches, the library's first use)
// is reported apart from the median. Beside each time, the share of it that
// went into the digests naming the study, series and instance (the samples'
// and the content's SHA-256), as medians of the rounds.
//
//   bench_ecgtodcm [rounds]
#include "ecgtodcm.h"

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

namespace {

// The digests' median time and its share of the median time of the write.
void reportDigest(const std::vector<double> &digestMs, const std::vector<double> &totalMs)
{
    if (digestMs.empty())
        return;
    const double digest = medianMs(digestMs), total = medianMs(totalMs);
    std::fprintf(stderr, "    of which digests             median %.2f ms (%.1f%%)\n", digest,
                 total > 0 ? 100.0 * digest / total : 0.0);
}

bool runCase(const QTemporaryDir &dir, int leads, int seconds, int rounds)
{
    const QString record = dir.filePath(QStringLiteral("bench%1x%2.zelecg").arg(leads).arg(seconds));
    const QString dicom = dir.filePath(QStringLiteral("bench%1x%2.dcm").arg(leads).arg(seconds));
    TestRecordOptions options;
    options.leads = leads;
    options.seconds = seconds;
    options.layout = leads == 12 ? "3x4" : "6x3";
    if (!RecordBuilder::build(record, options)) {
        std::fprintf(stderr, "cannot build the %d-lead record\n", leads);
        return false;
    }
    const QByteArray recordName = QFile::encodeName(record);
    const QByteArray dicomName = QFile::encodeName(dicom);

    const QDateTime signedFrom = QDateTime::currentDateTime();
    std::vector<double> created, updated, changed;
    std::vector<double> createdDigest, updatedDigest, changedDigest;
    double firstCreate = 0, firstUpdate = 0, firstChange = 0;
    double createDigestMs = 0, updateDigestMs = 0, changeDigestMs = 0;
    for (int r = 0; r < rounds + 1; ++r) {
        QFile::remove(dicom);
        QElapsedTimer timer;
        timer.start();
        {
            EcgToDcm writer;
            if (!writer.fileCreate(recordName.constData(), dicomName.constData())) {
                std::fprintf(stderr, "%s\n", qPrintable(writer.errorString()));
                return false;
            }
            createDigestMs = writer.digestNanoseconds() / 1e6;
        }
        const double createMs = timer.nsecsElapsed() / 1e6;
        timer.restart();
        {
            EcgToDcm writer;
            if (!writer.fileCreate(recordName.constData(), dicomName.constData()))
                return false;
            updateDigestMs = writer.digestNanoseconds() / 1e6;
        }
        const double updateMs = timer.nsecsElapsed() / 1e6;
        timer.restart();
        {
            EcgToDcm writer;
            EcgToDcm::Report report;
            // Signed again, by another doctor, a minute later each round.
            report.readingPhysician = QStringLiteral("Reader %1").arg(r);
            report.changed = signedFrom.addSecs(60 * (r + 1));
            writer.setReport(report);
            if (!writer.fileCreate(recordName.constData(), dicomName.constData()))
                return false;
            changeDigestMs = writer.digestNanoseconds() / 1e6;
        }
        const double changeMs = timer.nsecsElapsed() / 1e6;
        if (r == 0) {
            firstCreate = createMs;
            firstUpdate = updateMs;
            firstChange = changeMs;
        } else {
            created.push_back(createMs);
            updated.push_back(updateMs);
            changed.push_back(changeMs);
            createdDigest.push_back(createDigestMs);
            updatedDigest.push_back(updateDigestMs);
            changedDigest.push_back(changeDigestMs);
        }
    }
    std::fprintf(stderr, "%d leads, %d s: record %lld bytes, DICOM file %lld bytes\n", leads, seconds,
                 QFileInfo(record).size(), QFileInfo(dicom).size());
    std::fprintf(stderr, "  first round: new file %.1f ms, update %.1f ms, changed update %.1f ms\n", firstCreate,
                 firstUpdate, firstChange);
    reportMs("  new file", created);
    reportDigest(createdDigest, created);
    reportMs("  update, same content", updated);
    reportDigest(updatedDigest, updated);
    reportMs("  update, changed content", changed);
    reportDigest(changedDigest, changed);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    QTemporaryDir dir;
    // The writer prints its progress lines; only the figures go to stderr.
    std::freopen("/dev/null", "w", stdout);
    return runCase(dir, 12, 10, rounds) && runCase(dir, 18, 300, rounds) ? 0 : 1;
}
