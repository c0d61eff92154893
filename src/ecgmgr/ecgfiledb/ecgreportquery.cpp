#include "ecgreportquery.h"

#include "ecgdbsql.h"

namespace {

const QString blank = QStringLiteral(" ");

// The report part of count() alone; the outer select of the catalogue.
EcgSqlStatement reportsOnly(const QString &columns, const QString &reportStatement,
                            const EcgSqlStatement &reportWhere)
{
    const EcgSqlStatement reportPart = EcgSqlStatement(reportStatement + blank) + reportWhere;
    return EcgSqlStatement::fill(EcgDbSql::instance()->selectRecordSelect(),
                                 {EcgSqlStatement(columns), reportPart, EcgSqlStatement(QStringLiteral("er"))});
}

// outer select, a blank, the join
EcgSqlStatement select(const QString &columns, const QString &reportStatement, const EcgSqlStatement &reportWhere,
                       const QString &diagnosisStatement, const EcgSqlStatement &diagnosisConditions)
{
    EcgDbSql *sql = EcgDbSql::instance();
    const EcgSqlStatement outer = reportsOnly(columns, reportStatement, reportWhere);
    EcgSqlStatement diagnosisPart(diagnosisStatement);
    if (!diagnosisConditions.isEmpty())
        diagnosisPart += EcgSqlStatement(blank) + diagnosisConditions;
    const QString join = diagnosisConditions.isEmpty() ? sql->selectRecordLeftJoin() : sql->selectRecordInnerJoin();
    return outer + EcgSqlStatement(blank)
           + EcgSqlStatement::fill(join, {diagnosisPart, EcgSqlStatement(QStringLiteral("ed")),
                                          EcgSqlStatement(QStringLiteral("er.id = ed.rid"))});
}

} // namespace

EcgSqlStatement EcgReportQuery::count(const EcgSqlStatement &reportWhere, const EcgSqlStatement &diagnosisConditions)
{
    EcgDbSql *sql = EcgDbSql::instance();
    return select(QStringLiteral("COUNT(*)"), sql->selectRecordEcgReportId(), reportWhere,
                  sql->selectRecordEcgDiagnosisId(), diagnosisConditions);
}

EcgSqlStatement EcgReportQuery::page(const EcgSqlStatement &reportWhere, const EcgSqlStatement &diagnosisConditions,
                                     int offset, int limit)
{
    EcgDbSql *sql = EcgDbSql::instance();
    return select(QStringLiteral("*"), sql->selectRecordEcgReport(), reportWhere,
                  sql->selectRecordEcgDiagnosisDiagnostic(), diagnosisConditions)
           + EcgSqlStatement(blank)
           + EcgSqlStatement::fill(sql->ecgReportIdOrder(), {EcgSqlStatement(QStringLiteral("er"))})
           + EcgSqlStatement(blank) + EcgSqlStatement::fill(sql->limitNumber(), {offset, limit});
}

EcgSqlStatement EcgReportQuery::countQuick(const EcgSqlStatement &reportWhere,
                                           const EcgSqlStatement &diagnosisConditions, bool singleValidDiagnosis)
{
    if (!diagnosisConditions.isEmpty() || !singleValidDiagnosis)
        return count(reportWhere, diagnosisConditions);
    return reportsOnly(QStringLiteral("COUNT(*)"), EcgDbSql::instance()->selectRecordEcgReportId(), reportWhere);
}

EcgReportQuery::Page EcgReportQuery::pageQuick(const EcgSqlStatement &reportWhere,
                                               const EcgSqlStatement &diagnosisConditions, int offset, int limit,
                                               int total)
{
    // The columns of page(); the diagnosis row id only orders the rows.
    static const QString columns = QStringLiteral(
        "er.*, ed.rid, ed.diagnosticDoctor, ed.diagnosticTime, ed.diagnosticResult");
    static const QString diagnosis = QStringLiteral(
        "SELECT rid, diagnosticDoctor, diagnosticTime, diagnosticResult, id AS diagnosisId FROM \"ecgdiagnosis\" "
        "WHERE verify = 1");
    // Within one report the diagnoses come in the order the join visits
    // them (by row id), so the rows of a tie keep their order of page().
    static const QString newestFirst = QStringLiteral("ORDER BY er.id DESC, ed.diagnosisId ASC");
    static const QString oldestFirst = QStringLiteral("ORDER BY er.id ASC, ed.diagnosisId DESC");

    Page result;
    offset = qMax(0, offset);
    limit = qMax(0, limit);
    int from = offset;
    int rows = limit;
    if (total >= 0) {
        if (offset >= total || limit == 0) {
            result.empty = true;
            return result;
        }
        const int end = qMin(total, offset + limit); // one past the page's last row
        if (offset > total - end) {
            // Fewer rows behind the page than before it: read it from the end.
            result.reversed = true;
            from = total - end;
            rows = end - offset;
        }
    }
    result.statement = select(columns, EcgDbSql::instance()->selectRecordEcgReport(), reportWhere, diagnosis,
                              diagnosisConditions)
                       + EcgSqlStatement(blank + (result.reversed ? oldestFirst : newestFirst) + blank)
                       + EcgSqlStatement::fill(EcgDbSql::instance()->limitNumber(), {from, rows});
    return result;
}
