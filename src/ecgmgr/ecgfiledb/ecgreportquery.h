#ifndef ECGREPORTQUERY_H
#define ECGREPORTQUERY_H

#include "uxsqlstatement.h"

// The two statements of the report list, pieced together from the
// catalogue: the number of matching reports and one page of them, newest
// report first, each report joined as "er" to its valid diagnosis as "ed".
//
// reportWhere is empty or " WHERE " followed by the report conditions;
// diagnosisConditions is empty or one " AND <condition>" per condition on
// the diagnosis. With diagnosis conditions only reports whose valid
// diagnosis matches are counted and listed (inner join); without, every
// report, with empty diagnosis columns when it has none (left join).
//
// count() and page() are the statements as the catalogue composes them.
// The list runs countQuick() and pageQuick(), which give the same results
// with less work on a large database (see each).
struct EcgReportQuery
{
    static UxSqlStatement count(const UxSqlStatement &reportWhere, const UxSqlStatement &diagnosisConditions);
    // The 33 ecgreport columns, then rid, diagnosticDoctor, diagnosticTime
    // and diagnosticResult (EcgReportInfo::fromPage reads them); rows
    // offset to offset + limit - 1.
    static UxSqlStatement page(const UxSqlStatement &reportWhere, const UxSqlStatement &diagnosisConditions,
                                int offset, int limit);

    // The count of count(). When no condition reads the diagnosis and every
    // report has at most one valid diagnosis (singleValidDiagnosis, see
    // EcgFileDb::hasSingleValidDiagnosis), the left join cannot change the
    // number of rows and the reports are counted alone, which SQLite answers
    // from the smallest index instead of joining every report.
    //
    // When only the diagnosis is filtered and every diagnosis row names an
    // existing report (diagnosesHaveReports), the inner join keeps every
    // matching diagnosis row once: the diagnoses are counted alone, without
    // looking up each one's report in the wide report table (a doctor
    // search of 100,000 reports spent most of its time there).
    struct Facts
    {
        bool singleValidDiagnosis = false;
        bool diagnosesHaveReports = false;
    };
    static UxSqlStatement countQuick(const UxSqlStatement &reportWhere, const UxSqlStatement &diagnosisConditions,
                                      const Facts &facts);

    // The rows of page(), in an order made total: a report with more than
    // one valid diagnosis gives one row per diagnosis, ordered by the
    // diagnosis row id. With the number of matching rows known (total >= 0)
    // a page past the middle is read from the other end, newest last, with
    // a small offset, and reversed is set: the caller reverses the rows.
    // SQLite steps over every row before the offset, so the last page costs
    // as little as the first instead of a walk through the whole table.
    struct Page
    {
        UxSqlStatement statement;
        bool reversed = false;
        bool empty = false; // the page lies past the last row: nothing to run
    };
    static Page pageQuick(const UxSqlStatement &reportWhere, const UxSqlStatement &diagnosisConditions, int offset,
                          int limit, int total = -1);
};

#endif // ECGREPORTQUERY_H
