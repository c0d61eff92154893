#include "ecgreportquery.h"

#include "ecgdbsql.h"

namespace {

const QString blank = QStringLiteral(" ");

// The report part of count() alone; the outer select of the catalogue.
UxSqlStatement reportsOnly(const QString &columns, const QString &reportStatement,
                            const UxSqlStatement &reportWhere)
{
    const UxSqlStatement reportPart = UxSqlStatement(reportStatement + blank) + reportWhere;
    return UxSqlStatement::fill(EcgDbSql::instance()->selectRecordSelect(),
                                 {UxSqlStatement(columns), reportPart, UxSqlStatement(QStringLiteral("er"))});
}

// How the reports meet the diagnoses that a condition filters.
enum FilteredJoin {
    CatalogueJoin, // the catalogue's inner join; SQLite picks the order
    ReportsFirst,  // SQLite's CROSS JOIN: the same rows, the reports the outer loop
};

// outer select, a blank, the join
UxSqlStatement select(const QString &columns, const QString &reportStatement, const UxSqlStatement &reportWhere,
                       const QString &diagnosisStatement, const UxSqlStatement &diagnosisConditions,
                       FilteredJoin filteredJoin = CatalogueJoin)
{
    EcgDbSql *sql = EcgDbSql::instance();
    const UxSqlStatement outer = reportsOnly(columns, reportStatement, reportWhere);
    UxSqlStatement diagnosisPart(diagnosisStatement);
    if (!diagnosisConditions.isEmpty())
        diagnosisPart += UxSqlStatement(blank) + diagnosisConditions;
    const QString join = diagnosisConditions.isEmpty()     ? sql->selectRecordLeftJoin()
                         : filteredJoin == ReportsFirst ? QStringLiteral("CROSS JOIN (%s) \"%s\" ON %s")
                                                        : sql->selectRecordInnerJoin();
    return outer + UxSqlStatement(blank)
           + UxSqlStatement::fill(join, {diagnosisPart, UxSqlStatement(QStringLiteral("ed")),
                                          UxSqlStatement(QStringLiteral("er.id = ed.rid"))});
}

} // namespace

UxSqlStatement EcgReportQuery::count(const UxSqlStatement &reportWhere, const UxSqlStatement &diagnosisConditions)
{
    EcgDbSql *sql = EcgDbSql::instance();
    return select(QStringLiteral("COUNT(*)"), sql->selectRecordEcgReportId(), reportWhere,
                  sql->selectRecordEcgDiagnosisId(), diagnosisConditions);
}

UxSqlStatement EcgReportQuery::page(const UxSqlStatement &reportWhere, const UxSqlStatement &diagnosisConditions,
                                     int offset, int limit)
{
    EcgDbSql *sql = EcgDbSql::instance();
    return select(QStringLiteral("*"), sql->selectRecordEcgReport(), reportWhere,
                  sql->selectRecordEcgDiagnosisDiagnostic(), diagnosisConditions)
           + UxSqlStatement(blank)
           + UxSqlStatement::fill(sql->ecgReportIdOrder(), {UxSqlStatement(QStringLiteral("er"))})
           + UxSqlStatement(blank) + UxSqlStatement::fill(sql->limitNumber(), {offset, limit});
}

UxSqlStatement EcgReportQuery::countQuick(const UxSqlStatement &reportWhere,
                                           const UxSqlStatement &diagnosisConditions, const Facts &facts)
{
    EcgDbSql *sql = EcgDbSql::instance();
    if (diagnosisConditions.isEmpty() && facts.singleValidDiagnosis)
        return reportsOnly(QStringLiteral("COUNT(*)"), sql->selectRecordEcgReportId(), reportWhere);
    if (!diagnosisConditions.isEmpty() && reportWhere.isEmpty() && facts.diagnosesHaveReports) {
        const UxSqlStatement diagnosisPart =
            UxSqlStatement(sql->selectRecordEcgDiagnosisId() + blank) + diagnosisConditions;
        return UxSqlStatement::fill(sql->selectRecordSelect(), {UxSqlStatement(QStringLiteral("COUNT(*)")),
                                                                diagnosisPart, UxSqlStatement(QStringLiteral("ed"))});
    }
    return count(reportWhere, diagnosisConditions);
}

EcgReportQuery::Page EcgReportQuery::pageQuick(const UxSqlStatement &reportWhere,
                                               const UxSqlStatement &diagnosisConditions, int offset, int limit,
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
    // A page walks the reports in id order and stops after its rows. Left
    // to choose, SQLite would gather every diagnosis that a doctor filter
    // matches through the doctor index (which makes the count fast) and sort
    // them all for one page.
    result.statement = select(columns, EcgDbSql::instance()->selectRecordEcgReport(), reportWhere, diagnosis,
                              diagnosisConditions, ReportsFirst)
                       + UxSqlStatement(blank + (result.reversed ? oldestFirst : newestFirst) + blank)
                       + UxSqlStatement::fill(EcgDbSql::instance()->limitNumber(), {from, rows});
    return result;
}
