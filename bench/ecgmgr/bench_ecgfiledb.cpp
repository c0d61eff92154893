// The report list on a large database: 100,000 reports, most of them with
// a diagnosis (some with an older, superseded one), queried the way the list
// queries them: the row count, the first page and the last page of 100 rows,
// with no filter, a name/patient-id search and a status filter. Each as
// the catalogue composes the statements and as the list runs them (the
// quick count, and the last page read from its end).
//
//   bench_ecgfiledb [rounds] [reports] [database file to keep]
#include "ecgdbsql.h"
#include "ecgfiledb.h"
#include "ecgreportquery.h"
#include "reportdatabase.h"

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
bool timed(const UxSqlStatement &statement, int &columns, QStringList &values, std::vector<double> &wallMs,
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

struct Filter
{
    const char *name;
    UxSqlStatement reportWhere;
    UxSqlStatement diagnosisConditions;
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
    if (!existed && (!db->createTables() || !fillReports(reports))) {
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
         UxSqlStatement(QStringLiteral(" WHERE (")) + UxSqlStatement::fill(condition(sql->selectConditionPid(0)), {search}, UxSqlStatement::LikeLiteral)
             + UxSqlStatement(QStringLiteral(" ")) + UxSqlStatement::fill(sql->selectConditionName(2), {search}, UxSqlStatement::LikeLiteral)
             + UxSqlStatement(QStringLiteral(")")),
         {}},
        {"status diagnosed", UxSqlStatement(QStringLiteral(" WHERE"))
                                 + UxSqlStatement::fill(condition(sql->selectConditionCheckStatus(0)), {2}),
         {}},
        {"diagnosing doctor", {}, UxSqlStatement(QStringLiteral(" AND"))
                                      + UxSqlStatement::fill(condition(sql->selectConditionDiagnosticDoctor(0)),
                                                              {QStringLiteral("医生7")}, UxSqlStatement::LikeLiteral)},
    };
    // The statements as the catalogue composes them, then as the list runs
    // them: the quick count and the last page read from its end.
    const EcgReportQuery::Facts facts = db->queryFacts();
    for (const Filter &f : filters) {
        // count, first page, last page; catalogue, then as run; then the
        // second page as run (the list's "next page", to compare with
        // bench_ecgfilelist's figure through the list)
        std::vector<double> ms[7], cpu[7];
        int total = 0;
        for (int r = 0; r < rounds; ++r) {
            int columns = 0;
            QStringList values;
            if (!timed(EcgReportQuery::count(f.reportWhere, f.diagnosisConditions), columns, values, ms[0], cpu[0]))
                return 1;
            total = values.value(0).toInt();
            const int last = total > 0 ? (total - 1) / pageRows * pageRows : 0;
            if (!timed(EcgReportQuery::page(f.reportWhere, f.diagnosisConditions, 0, pageRows), columns, values,
                       ms[1], cpu[1])
                || !timed(EcgReportQuery::page(f.reportWhere, f.diagnosisConditions, last, pageRows), columns,
                          values, ms[2], cpu[2]))
                return 1;
            const int expected = total - last;
            if (EcgReportInfo::fromPage(columns, values).size() != expected)
                return 1;

            if (!timed(EcgReportQuery::countQuick(f.reportWhere, f.diagnosisConditions, facts), columns, values,
                       ms[3], cpu[3]))
                return 1;
            if (values.value(0).toInt() != total) {
                std::fprintf(stderr, "%s: the quick count differs\n", f.name);
                return 1;
            }
            const EcgReportQuery::Page first =
                EcgReportQuery::pageQuick(f.reportWhere, f.diagnosisConditions, 0, pageRows, total);
            const EcgReportQuery::Page end =
                EcgReportQuery::pageQuick(f.reportWhere, f.diagnosisConditions, last, pageRows, total);
            if (!timed(first.statement, columns, values, ms[4], cpu[4])
                || !timed(end.statement, columns, values, ms[5], cpu[5]))
                return 1;
            if (EcgReportInfo::fromPage(columns, values).size() != expected) {
                std::fprintf(stderr, "%s: the quick last page differs\n", f.name);
                return 1;
            }
            if (total > pageRows
                && !timed(EcgReportQuery::pageQuick(f.reportWhere, f.diagnosisConditions, pageRows, pageRows, total)
                              .statement,
                          columns, values, ms[6], cpu[6]))
                return 1;
        }
        std::fprintf(stderr, "%s: %d matching reports\n", f.name, total);
        const char *names[7] = {"  count",      "  first page",      "  last page",       "  quick count",
                                "  quick first page", "  quick last page", "  quick second page"};
        for (int i = 0; i < 7; ++i) {
            if (ms[i].empty())
                continue;
            reportMs(names[i], ms[i]);
            reportMs("    processor time", cpu[i]);
        }
    }
    db->releaseConnection();
    return 0;
}
