// The report list on a large database: 100,000 reports, most of them with
// a diagnosis (some with an older, superseded one), queried the way the list
// queries them: the row count, the first page and the last page of 100 rows,
// with no filter, a name/patient-id search and a status filter.
//
//   bench_ecgfiledb [rounds] [reports] [database file to keep]
#include "ecgdbsql.h"
#include "ecgfiledb.h"
#include "ecgreportquery.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "benchstats.h"

#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// Processor time of this process, ms: on a busy machine wall time also
// counts the time other processes held the processor.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Times one select, wall and processor time; false when it fails.
bool timed(const EcgSqlStatement &statement, int &columns, QStringList &values, std::vector<double> &wallMs,
           std::vector<double> &processorMs)
{
    QElapsedTimer timer;
    const double cpu = cpuMs();
    timer.start();
    if (!EcgFileDb::instance()->selectSql(statement, columns, values))
        return false;
    wallMs.push_back(timer.nsecsElapsed() / 1e6);
    processorMs.push_back(cpuMs() - cpu);
    return true;
}

const int pageRows = 100; // the largest rows-per-page choice of the list

QString syllable(QRandomGenerator &random)
{
    static const QStringList syllables = QStringLiteral("张,王,李,赵,刘,陈,杨,黄,周,吴,明,华,强,伟,芳,娜,敏,静,丽,军")
                                             .split(QLatin1Char(','));
    return syllables.at(random.bounded(syllables.size()));
}

EcgReportInfo makeReport(int i, QRandomGenerator &random)
{
    EcgReportInfo r;
    r.pid = QStringLiteral("P%1").arg(i, 8, 10, QLatin1Char('0'));
    r.name = syllable(random) + syllable(random) + syllable(random);
    r.gender = random.bounded(2) ? 'M' : 'F';
    r.age = random.bounded(1, 95);
    r.ageUnit = 'Y';
    r.examinationItem = 1;
    r.examinationDoctor = QStringLiteral("医生") + QString::number(random.bounded(20));
    r.examinationTime = QStringLiteral("2026-%1-%2 %3:%4:00")
                            .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                            .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                            .arg(i % 24, 2, 10, QLatin1Char('0'))
                            .arg(i % 60, 2, 10, QLatin1Char('0'));
    r.ward = QStringLiteral("病区") + QString::number(random.bounded(30));
    r.patientSource = random.bounded(2) ? QStringLiteral("门诊") : QStringLiteral("住院");
    r.fileName = r.pid + QStringLiteral(".zelecg");
    r.filePath = QStringLiteral("/data/ecg/2026%1").arg(1 + i % 12, 2, 10, QLatin1Char('0'));
    r.checkStatus = random.bounded(4);
    return r;
}

EcgSqlStatement diagnosisInsert(int rid, const QString &doctor, QRandomGenerator &random)
{
    EcgDiagnosisInfo d;
    d.hr = random.bounded(50, 120);
    d.rr = 60000 / d.hr;
    d.pr = 160;
    d.qrs = 90;
    d.rv5 = 1.5;
    d.diagnosticResult = QStringLiteral("窦性心律，正常心电图");
    d.diagnosticDoctor = doctor;
    d.diagnosticTime = QStringLiteral("2026-12-01 10:00:00");
    d.speed = 25.0;
    d.layout = QStringLiteral("3x4+1");
    return EcgSqlStatement::fill(EcgDbSql::instance()->insertRecordEcgDiagnosis(),
                                 EcgFileDb::diagnosisInsertValues(rid, QStringLiteral("login"), d));
}

bool fill(int reports)
{
    EcgFileDb *db = EcgFileDb::instance();
    EcgDbSql *sql = EcgDbSql::instance();
    QRandomGenerator random(15);
    const int chunk = 1000; // one scanned folder
    for (int first = 0; first < reports; first += chunk) {
        QList<EcgReportInfo> batch;
        for (int i = first; i < qMin(reports, first + chunk); ++i)
            batch << makeReport(i, random);
        if (!db->insertSqlBatch(sql->insertRecordEcgReportBatch(), batch))
            return false;
        // three reports in four diagnosed, one in ten of those twice
        QList<EcgSqlStatement> diagnoses;
        for (int id = first + 1; id <= first + batch.size(); ++id) {
            if (id % 4 == 0)
                continue;
            const QString doctor = QStringLiteral("医生") + QString::number(id % 20);
            if (id % 10 == 1) {
                diagnoses << diagnosisInsert(id, doctor, random)
                          << EcgSqlStatement::fill(sql->updateRecordEcgDiagnosis(), {id});
            }
            diagnoses << diagnosisInsert(id, doctor, random);
        }
        if (!db->execSqlList(diagnoses))
            return false;
    }
    return true;
}

struct Filter
{
    const char *name;
    EcgSqlStatement reportWhere;
    EcgSqlStatement diagnosisConditions;
};

// Strips "WHERE" from a condition template, as the list does.
QString condition(const QString &text)
{
    return text.mid(text.indexOf(QLatin1Char(' ')));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 20;
    const int reports = argc > 2 ? qMax(pageRows, atoi(argv[2])) : 100000;

    QTemporaryDir dir;
    const QString path = argc > 3 ? QString::fromLocal8Bit(argv[3]) : dir.filePath(QStringLiteral("ecgmgr.db"));
    // Every statement goes to the debug stream; only failures are shown here.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    const bool existed = QFile::exists(path);
    EcgFileDb *db = EcgFileDb::instance();
    if (!db->open(path, QString()))
        return 1;
    QElapsedTimer timer;
    timer.start();
    if (!existed && (!db->createTables() || !fill(reports))) {
        std::fprintf(stderr, "cannot fill the database\n");
        return 1;
    }
    if (!existed)
        std::fprintf(stderr, "filled %d reports in %.1f s\n", reports, timer.elapsed() / 1000.0);

    EcgDbSql *sql = EcgDbSql::instance();
    const QString search = QStringLiteral("张王");
    const std::vector<Filter> filters{
        {"no filter", {}, {}},
        {"name or patient id search",
         EcgSqlStatement(QStringLiteral(" WHERE (")) + EcgSqlStatement::fill(condition(sql->selectConditionPid(0)), {search})
             + EcgSqlStatement(QStringLiteral(" ")) + EcgSqlStatement::fill(sql->selectConditionName(2), {search})
             + EcgSqlStatement(QStringLiteral(")")),
         {}},
        {"status diagnosed", EcgSqlStatement(QStringLiteral(" WHERE"))
                                 + EcgSqlStatement::fill(condition(sql->selectConditionCheckStatus(0)), {2}),
         {}},
        {"diagnosing doctor", {}, EcgSqlStatement(QStringLiteral(" AND"))
                                      + EcgSqlStatement::fill(condition(sql->selectConditionDiagnosticDoctor(0)),
                                                              {QStringLiteral("医生7")})},
    };
    for (const Filter &f : filters) {
        std::vector<double> ms[3], cpu[3]; // count, first page, last page
        int total = 0;
        for (int r = 0; r < rounds; ++r) {
            int columns = 0;
            QStringList values;
            if (!timed(EcgReportQuery::count(f.reportWhere, f.diagnosisConditions), columns, values, ms[0], cpu[0]))
                return 1;
            total = values.value(0).toInt();
            if (!timed(EcgReportQuery::page(f.reportWhere, f.diagnosisConditions, 0, pageRows), columns, values,
                       ms[1], cpu[1]))
                return 1;
            const int last = total > 0 ? (total - 1) / pageRows * pageRows : 0;
            if (!timed(EcgReportQuery::page(f.reportWhere, f.diagnosisConditions, last, pageRows), columns, values,
                       ms[2], cpu[2]))
                return 1;
            if (EcgReportInfo::fromPage(columns, values).isEmpty() && total > 0)
                return 1;
        }
        std::fprintf(stderr, "%s: %d matching reports\n", f.name, total);
        const char *names[3] = {"  count", "  first page", "  last page"};
        for (int i = 0; i < 3; ++i) {
            reportMs(names[i], ms[i]);
            reportMs("    processor time", cpu[i]);
        }
    }
    db->releaseConnection();
    return 0;
}
