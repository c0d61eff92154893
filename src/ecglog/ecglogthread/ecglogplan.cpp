#include "ecglogplan.h"

#include "ecglogdbsql.h"
#include "ecglogfilter.h"
#include "uxsqltablemodel.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// About the rows that SQLite reads through an index and sorts whole in
// 100 ms, the viewer's budget for a first screen (bench_ecglog: a day of
// 86,400 rows of a million takes 85 ms, 36 ms in the id order, for which
// the model reads the ids alone first); a wider range walks.
int s_fetchLimit = 100000;

// The rows counted by a statement, or the limit when the count fails.
int countRows(const QSqlDatabase &db, const UxSqlStatement &statement, int limit)
{
    if (!statement.isValid())
        return limit;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(statement.text()))
        return limit;
    for (const QVariant &value : statement.values())
        query.addBindValue(value);
    if (!query.exec() || !query.next())
        return limit;
    return query.value(0).toInt();
}

} // namespace

int EcgLogPlan::fetchLimit()
{
    return s_fetchLimit;
}

void EcgLogPlan::setFetchLimit(int rows)
{
    s_fetchLimit = qMax(0, rows);
}

EcgLogPlan::Access EcgLogPlan::choose(int userRows, int rangeRows, int sortColumn, int limit)
{
    // A fetch through the condition with fewer rows (on a tie the user's,
    // whose count is never cut short by the other's).
    const bool byUser = userRows >= 0 && userRows < limit;
    const bool byTime = rangeRows >= 0 && rangeRows < limit;
    if (byUser && (!byTime || userRows <= rangeRows))
        return UserIndex;
    if (byTime)
        return TimeIndex;

    // A walk in the sort order. The user index holds each user's rows in id
    // order, so with a user it serves the id order (and any order without
    // an index) better than the whole table.
    switch (sortColumn) {
    case UxSqlTableModel::DateTimeColumn:
        return TimeIndex;
    case UxSqlTableModel::UserColumn:
        return UserIndex;
    case UxSqlTableModel::LevelColumn:
        return LevelIndex;
    case UxSqlTableModel::TextColumn:
        return TextIndex;
    default:
        return userRows >= 0 ? UserIndex : TableScan;
    }
}

EcgLogPlan::Access EcgLogPlan::choose(const QSqlDatabase &db, const EcgLogFilter *filter, int sortColumn)
{
    const int limit = s_fetchLimit;
    EcgLogDbSql *sql = EcgLogDbSql::instance();
    int userRows = -1;
    int rangeRows = -1;
    if (filter && !filter->user.isEmpty()) {
        userRows = countRows(db,
                             UxSqlStatement::fill(sql->countEcgLogUser(),
                                                  { UxSqlStatement(sql->indexedByEcgLogUser()), filter->user, limit }),
                             limit);
    }
    // The range matters only where it is smaller than the user's rows, so
    // its count stops there (an absent user needs none).
    const int rangeLimit = userRows >= 0 ? qMin(userRows, limit) : limit;
    if (filter && rangeLimit > 0) {
        rangeRows = countRows(db,
                              UxSqlStatement::fill(sql->countEcgLogDateTime(),
                                                   { UxSqlStatement(sql->indexedByEcgLogDateTime()), filter->start,
                                                     filter->end, rangeLimit }),
                              rangeLimit);
    }
    return choose(userRows, rangeRows, sortColumn, limit);
}

QString EcgLogPlan::clause(Access access)
{
    EcgLogDbSql *sql = EcgLogDbSql::instance();
    switch (access) {
    case TableScan:
        return sql->notIndexedEcgLog();
    case UserIndex:
        return sql->indexedByEcgLogUser();
    case LevelIndex:
        return sql->indexedByEcgLogLevel();
    case TimeIndex:
        return sql->indexedByEcgLogDateTime();
    case TextIndex:
        return sql->indexedByEcgLogInfo();
    case DefaultAccess:
        break;
    }
    return QString();
}
