#include "ecgreportquery.h"

#include "ecgdbsql.h"

namespace {

const QString blank = QStringLiteral(" ");

// outer select, a blank, the join
EcgSqlStatement select(const QString &columns, const QString &reportStatement, const EcgSqlStatement &reportWhere,
                       const QString &diagnosisStatement, const EcgSqlStatement &diagnosisConditions)
{
    EcgDbSql *sql = EcgDbSql::instance();
    const EcgSqlStatement reportPart = EcgSqlStatement(reportStatement + blank) + reportWhere;
    const EcgSqlStatement outer = EcgSqlStatement::fill(
        sql->selectRecordSelect(),
        {EcgSqlStatement(columns), reportPart, EcgSqlStatement(QStringLiteral("er"))});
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
