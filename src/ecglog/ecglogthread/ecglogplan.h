#ifndef ECGLOGPLAN_H
#define ECGLOGPLAN_H

#include <QString>
#include <QtGlobal>
#include <Qt>

struct EcgLogFilter;
class QSqlDatabase;

// How a selection of the log table reaches its rows. The viewer shows the
// first screen of a selection as soon as SQLite gives its first rows, so a
// selection must either read its rows in the order shown (a walk: the rows
// in id order, or an index in the sorted column's order, stopping when the
// screen is full) or read a small index range and sort it (a fetch). Both
// give the same rows in the same order; only their cost differs, and
// SQLite cannot tell which is cheaper: the table has no statistics, and a
// wide time range read through the time index and then sorted by id takes
// a second on a million rows, where the walk takes a millisecond.
//
// So the plan counts, in the indexes alone, the rows of the chosen user and
// of the time range, each up to fetchLimit(). A condition with fewer rows
// than that is fetched through its index (the smaller one when both are);
// otherwise the selection walks in its sort order. A walk stays short
// while the chosen rows are common; rare rows are always in a small range.
class EcgLogPlan
{
public:
    enum Access {
        DefaultAccess, // SQLite's own choice (a selection the plan cannot see)
        TableScan,     // the rows in id order
        UserIndex,
        LevelIndex,
        TimeIndex,
        TextIndex,
    };

    // Rows that a fetch may read and sort; tests lower it.
    static int fetchLimit();
    static void setFetchLimit(int rows);

    // The access for a selection with the given counts (-1: no such
    // condition; a count may stop at the limit), sorted by the column
    // (UxSqlTableModel::Column; -1: unsorted).
    static Access choose(int userRows, int rangeRows, int sortColumn, int limit);
    // The same, counting the filter's user and time range in db (null: no
    // filter). A failed count counts as the limit: a walk is never wrong.
    static Access choose(const QSqlDatabase &db, const EcgLogFilter *filter, int sortColumn);

    // Whether the selection, sorted by id in that order, walks the table or
    // a user's rows and starts on a row outside its time range: the walk
    // then reads every row up to the range before its first one (a range of
    // last year under a million newer rows holds the reading thread about
    // 100 ms). A failed look-up says no.
    static bool walksIntoRange(const QSqlDatabase &db, const EcgLogFilter &filter, int sortColumn,
                               Qt::SortOrder order);
    // Sets filter's maxId (descending) or minId (ascending) to the range's
    // highest or lowest id, read in the time index alone (0 for an empty
    // range). It reads the whole range: a worker's task. False, with the
    // filter unchanged, when the read fails.
    static bool setIdBound(const QSqlDatabase &db, EcgLogFilter &filter, Qt::SortOrder order);

    // The clause after the table's name that holds the selection to its
    // access; empty for DefaultAccess.
    static QString clause(Access access);
};

#endif // ECGLOGPLAN_H
