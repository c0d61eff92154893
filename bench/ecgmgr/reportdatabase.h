/*
 * Builds a deterministic benchmark database. makeReport turns an index and a shared generator into
 * one report row. fillReports inserts the rows in chunks of 1000 with one batch statement, then
 * builds that chunk's diagnosis statements and runs them as one list. Every call draws from the
 * same generator seeded with 15, so the generated values depend on the order of the calls. The
 * diagnosis loop uses index + 1 as the report's id.
 */
#ifndef REPORTDATABASE_H
#define REPORTDATABASE_H

// A large report database for the benchmarks: made-up reports (never real
// patients), three in four of them diagnosed and one in ten of those twice
// (an older, superseded diagnosis), inserted the way scans insert them.

#include "ecgdbsql.h"
#include "ecgfiledb.h"

#include <QRandomGenerator>

// Picks one of the 20 syllables uniformly; makeReport joins three of them into a name.
inline QString syllable(QRandomGenerator &random)
{
    // Static, so the list is split on commas only once and reused by every later call.
    static const QStringList syllables = QStringLiteral("张,王,李,赵,刘,陈,杨,黄,周,吴,明,华,强,伟,芳,娜,敏,静,丽,军")
                                             .split(QLatin1Char(','));
    return syllables.at(random.bounded(syllables.size()));
}

inline EcgReportInfo makeReport(int i, QRandomGenerator &random)
{
    EcgReportInfo r;
    // Pads the index to eight digits: i = 42 gives "P00000042", so pids stay unique and sort in
    // index order.
    r.pid = QStringLiteral("P%1").arg(i, 8, 10, QLatin1Char('0'));
    r.name = syllable(random) + syllable(random) + syllable(random);
    r.gender = random.bounded(2) ? 'M' : 'F';
    r.age = random.bounded(1, 95);
    r.ageUnit = 'Y';
    r.examinationItem = 1;
    r.examinationDoctor = QStringLiteral("医生") + QString::number(random.bounded(20));
    // Derives the time from the index, not the generator. The day stops at 28 so every month gets
    // a valid day: i = 13 gives month 02, day 14, 13:13.
    r.examinationTime = QStringLiteral("2026-%1-%2 %3:%4:00")
                            .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                            .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                            .arg(i % 24, 2, 10, QLatin1Char('0'))
                            .arg(i % 60, 2, 10, QLatin1Char('0'));
    r.ward = QStringLiteral("病区") + QString::number(random.bounded(30));
    r.patientSource = random.bounded(2) ? QStringLiteral("门诊") : QStringLiteral("住院");
    r.fileName = r.pid + QStringLiteral(".zelecg");
    // Uses the same month formula as the examination time, so each report's folder matches its
    // month.
    r.filePath = QStringLiteral("/data/ecg/2026%1").arg(1 + i % 12, 2, 10, QLatin1Char('0'));
    // Draws a status from 0 to 3.
    r.checkStatus = random.bounded(4);
    return r;
}

inline UxSqlStatement diagnosisInsert(int rid, const QString &doctor, QRandomGenerator &random)
{
    EcgDiagnosisInfo d;
    d.hr = random.bounded(50, 120);
    // Derives RR in ms from the rate: hr 75 gives 800.
    d.rr = 60000 / d.hr;
    d.pr = 160;
    d.qrs = 90;
    d.rv5 = 1.5;
    d.diagnosticResult = QStringLiteral("窦性心律，正常心电图");
    d.diagnosticDoctor = doctor;
    d.diagnosticTime = QStringLiteral("2026-12-01 10:00:00");
    d.speed = 25.0;
    d.layout = QStringLiteral("3x4+1");
    return UxSqlStatement::fill(EcgDbSql::instance()->insertRecordEcgDiagnosis(),
                                 EcgFileDb::diagnosisInsertValues(rid, QStringLiteral("login"), d));
}

// Fills the open database's two tables with reports rows.
inline bool fillReports(int reports)
{
    EcgFileDb *db = EcgFileDb::instance();
    EcgDbSql *sql = EcgDbSql::instance();
    QRandomGenerator random(15);
    const int chunk = 1000; // one scanned folder
    // Each chunk is committed before the next one is built. A failure returns false and leaves the
    // earlier chunks in place.
    for (int first = 0; first < reports; first += chunk) {
        QList<EcgReportInfo> batch;
        for (int i = first; i < qMin(reports, first + chunk); ++i)
            batch << makeReport(i, random);
        if (!db->insertSqlBatch(sql->insertRecordEcgReportBatch(), batch))
            return false;
        // three reports in four diagnosed, one in ten of those twice
        QList<UxSqlStatement> diagnoses;
        // Multiples of 4 are skipped, which leaves three ids in four. Ids ending in 1 are odd, so
        // none of them is skipped. Id 11, for example, gets an insert, then the update filled with
        // 11, then a second insert.
        for (int id = first + 1; id <= first + batch.size(); ++id) {
            if (id % 4 == 0)
                continue;
            const QString doctor = QStringLiteral("医生") + QString::number(id % 20);
            if (id % 10 == 1) {
                diagnoses << diagnosisInsert(id, doctor, random)
                          << UxSqlStatement::fill(sql->updateRecordEcgDiagnosis(), {id});
            }
            diagnoses << diagnosisInsert(id, doctor, random);
        }
        if (!db->execSqlList(diagnoses))
            return false;
    }
    return true;
}

#endif // REPORTDATABASE_H
