// The report worker's folder scans on a folder of generated 12-lead records:
// the import into a new database, then an update scan of the same folder
// (which finds every file in the database already and inserts nothing).
// Each round uses a new database; the record files are made once.
//
//   bench_ecgfilethread [rounds] [records]
#include "ecgfiledb.h"
#include "ecgfilethread.h"

#include "ecgfile.h"
#include "ecgtags.h"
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
#include <cstdlib>
#include <vector>

namespace {

// Runs one prepared job to its end; its wall time, ms.
double timedJob(EcgFileThread &worker)
{
    QElapsedTimer timer;
    timer.start();
    worker.start();
    worker.wait();
    return timer.nsecsElapsed() / 1e6;
}

int reportCount()
{
    int columns = 0;
    QStringList values;
    if (!EcgFileDb::instance()->selectSql(QStringLiteral("SELECT COUNT(*) FROM ecgreport"), columns, values)
        || values.isEmpty())
        return -1;
    return values.first().toInt();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const int records = argc > 2 ? std::max(1, atoi(argv[2])) : 1000;

    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("records"));
    QDir().mkpath(folder);
    const QString first = folder + QStringLiteral("/r00000.zelecg");
    TestRecordOptions options;
    options.leads = 12;
    if (!RecordBuilder::build(first, options)) {
        std::fprintf(stderr, "the record file could not be made\n");
        return 1;
    }
    // Copies with a patient id of their own each.
    for (int i = 1; i < records; ++i) {
        const QString path = folder + QStringLiteral("/r%1.zelecg").arg(i, 5, 10, QLatin1Char('0'));
        QFile::copy(first, path);
        const QByteArray file = QFile::encodeName(path);
        ecg_head_t *head = ecg_load(file.constData());
        if (!head || !ecg_set_text(head, ECG_NO_PATIENT_ID, QByteArray("P").append(QByteArray::number(i)).constData())
            || ecg_exec(head, file.constData()) != 1) {
            std::fprintf(stderr, "record %d could not be made\n", i);
            return 1;
        }
        ecg_free(head);
    }
    std::fprintf(stderr, "%d record files of 12 leads, %lld bytes each\n", records,
                 static_cast<long long>(QFileInfo(first).size()));

    std::vector<double> importMs;
    std::vector<double> updateMs;
    for (int round = 0; round < rounds; ++round) {
        const QString db = dir.filePath(QStringLiteral("ecgmgr%1.db").arg(round));
        EcgFileThread worker;
        if (!EcgFileDb::instance()->open(db, QString()) || !worker.createTables())
            return 1;
        worker.setEcgReportsImport(folder);
        importMs.push_back(timedJob(worker));
        const int imported = reportCount();
        worker.setEcgReportsUpdate(folder);
        updateMs.push_back(timedJob(worker));
        if (imported != records || reportCount() != records || !worker.getAbnormalFiles().isEmpty()) {
            std::fprintf(stderr, "round %d: %d rows after the import, %d after the update\n", round, imported,
                         reportCount());
            return 1;
        }
    }
    reportMs("import (new database)", importMs);
    reportMs("update scan (nothing new)", updateMs);
    EcgFileDb::instance()->releaseConnection();
    return 0;
}
