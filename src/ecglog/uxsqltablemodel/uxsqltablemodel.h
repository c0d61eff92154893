#ifndef UXSQLTABLEMODEL_H
#define UXSQLTABLEMODEL_H

#include "ecglogfilter.h"

#include <QColor>
#include <QSqlTableModel>

// The model of the log viewer's table: a QSqlTableModel on the log table
// (columns id, dateTime, logLevel, user, logInfo). The log text (column 4)
// is left-aligned, with the whole text as its tool tip (wrapped), the other
// columns centred; the level column is painted by the level: the trimmed
// text is looked up exactly (case counts), anything else is white.
//
// Rows of equal value in the sorted column follow in id order, in the
// sort's direction. A selection given by setLogFilter() (or none) reads the
// table the way EcgLogPlan chooses for it, so that its first rows come
// quickly on a large table; a filter text of any other origin leaves the
// choice to SQLite.
class UxSqlTableModel : public QSqlTableModel
{
    Q_OBJECT

public:
    enum Column { IdColumn, DateTimeColumn, LevelColumn, UserColumn, TextColumn };

    UxSqlTableModel(QObject *parent, const QSqlDatabase &db);
    ~UxSqlTableModel() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The background of a level text.
    static QColor levelColor(const QString &level);

    // Filters by the viewer's choice: the filter text is
    // filter.modelFilter(), and the plan knows its values.
    void setLogFilter(const EcgLogFilter &filter);
    void setFilter(const QString &filter) override;
    void setSort(int column, Qt::SortOrder order) override;
    bool select() override;
    // Also forgets the filter and the sort, as setTable() does.
    void clear() override;

    // The access clause of the last select (empty: SQLite's own choice).
    QString accessClause() const { return m_access; }

protected:
    QString selectStatement() const override;
    QString orderByClause() const override;

private:
    enum FilterKind { NoFilter, LogFilter, OtherFilter };

    FilterKind m_filterKind = NoFilter;
    EcgLogFilter m_logFilter;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QString m_access;
    bool m_idsFirst = false; // the selection's ids first, then its rows by id
};

#endif // UXSQLTABLEMODEL_H
