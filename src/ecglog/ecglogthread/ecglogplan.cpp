#include "ecglogplan.h"

#include "ecglogdbsql.h"
#include "ecglogfilter.h"
#include "uxsqltablemodel.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// The rows that SQLite reads through an index and sorts whole well inside
// the 50 ms a first screen may hold the viewer (bench_ecglog: a day of
// 86,400 rows of a million took 85 ms, 36 ms in the id order, for which the
// model reads the ids alone first; a third of that takes a third); a wider
// range walks, in the id order from the range's end id when the viewer has
// it (walksIntoRange, setIdBound).
int s_fetchLimit = 30000;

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

namespace {

// The filter's user and time range counted in their indexes, up to the
// fetch limit (-1: no such condition).
void countFilter(const QSqlDatabase &db, const EcgLogFilter *filter, int limit, int &userRows, int &rangeRows)
{
    EcgLogDbSql *sql = EcgLogDbSql::instance();
    userRows = -1;
    rangeRows = -1;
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
}

// The first value of the statement's first row (null when none or failed).
QVariant firstValue(const QSqlDatabase &db, const UxSqlStatement &statement, bool *ok)
{
    *ok = false;
    if (!statement.isValid())
        return QVariant();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(statement.text()))
        return QVariant();
    for (const QVariant &value : statement.values())
        query.addBindValue(value);
    if (!query.exec())
        return QVariant();
    *ok = true;
    return query.next() ? query.value(0) : QVariant();
}

} // namespace

EcgLogPlan::Access EcgLogPlan::choose(const QSqlDatabase &db, const EcgLogFilter *filter, int sortColumn)
{
    int userRows = -1;
    int rangeRows = -1;
    countFilter(db, filter, s_fetchLimit, userRows, rangeRows);
    return choose(userRows, rangeRows, sortColumn, s_fetchLimit);
}

bool EcgLogPlan::walksIntoRange(const QSqlDatabase &db, const EcgLogFilter &filter, int sortColumn,
                                Qt::SortOrder order)
{
    if (sortColumn != UxSqlTableModel::IdColumn)
        return false;
    // The first row of the walk, looked up first: where it lies in the
    // range, nothing needs counting.
    EcgLogDbSql *sql = EcgLogDbSql::instance();
    const UxSqlStatement where = filter.user.isEmpty()
                                     ? UxSqlStatement(sql->notIndexedEcgLog())
                                     : UxSqlStatement::fill(QStringLiteral("%s WHERE user = '%s'"),
                                                            { UxSqlStatement(sql->indexedByEcgLogUser()), filter.user });
    bool ok = false;
    const QVariant first = firstValue(
        db,
        UxSqlStatement::fill(order == Qt::DescendingOrder ? sql->newestEcgLogDateTime() : sql->oldestEcgLogDateTime(),
                             { where }),
        &ok);
    if (!ok || first.isNull())
        return false;
    const QString time = first.toString();
    if (time >= filter.start && time <= filter.end)
        return false;
    // A fetch reads a small range; only a walk reads from the table's end.
    const int limit = s_fetchLimit;
    int userRows = -1;
    int rangeRows = -1;
    countFilter(db, &filter, limit, userRows, rangeRows);
    const bool fetch = (userRows >= 0 && userRows < limit) || (rangeRows >= 0 && rangeRows < limit);
    const Access access = choose(userRows, rangeRows, sortColumn, limit);
    return !fetch && (access == TableScan || access == UserIndex);
}

bool EcgLogPlan::setIdBound(const QSqlDatabase &db, EcgLogFilter &filter, Qt::SortOrder order)
{
    EcgLogDbSql *sql = EcgLogDbSql::instance();
    bool ok = false;
    const QVariant id = firstValue(
        db,
        UxSqlStatement::fill(order == Qt::DescendingOrder ? sql->maxIdEcgLogDateTime() : sql->minIdEcgLogDateTime(),
                             { UxSqlStatement(sql->indexedByEcgLogDateTime()), filter.start, filter.end }),
        &ok);
    if (!ok)
        return false;
    // An empty range: no row has the id 0, nor would any be in the range.
    const qint64 bound = id.isNull() ? 0 : id.toLongLong();
    if (order == Qt::DescendingOrder)
        filter.maxId = bound;
    else
        filter.minId = bound;
    return true;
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
