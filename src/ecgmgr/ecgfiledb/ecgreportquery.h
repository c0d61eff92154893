#ifndef ECGREPORTQUERY_H
#define ECGREPORTQUERY_H

#include "ecgsqlstatement.h"

// The two statements of the report list, pieced together from the
// catalogue: the number of matching reports and one page of them, newest
// report first, each report joined as "er" to its valid diagnosis as "ed".
//
// reportWhere is empty or " WHERE " followed by the report conditions;
// diagnosisConditions is empty or one " AND <condition>" per condition on
// the diagnosis. With diagnosis conditions only reports whose valid
// diagnosis matches are counted and listed (inner join); without, every
// report, with empty diagnosis columns when it has none (left join).
struct EcgReportQuery
{
    static EcgSqlStatement count(const EcgSqlStatement &reportWhere, const EcgSqlStatement &diagnosisConditions);
    // The 33 ecgreport columns, then rid, diagnosticDoctor, diagnosticTime
    // and diagnosticResult (EcgReportInfo::fromPage reads them); rows
    // offset to offset + limit - 1.
    static EcgSqlStatement page(const EcgSqlStatement &reportWhere, const EcgSqlStatement &diagnosisConditions,
                                int offset, int limit);
};

#endif // ECGREPORTQUERY_H
