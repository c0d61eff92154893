#include "uxsqltablemodel.h"

#include "ecglogplan.h"
#include "uxdiag.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>

namespace {

struct LevelColor
{
    const char *level;
    QRgb color;
};

const LevelColor levelColors[] = {
    { "DEBUG", qRgb(192, 192, 192) },
    { "INFO", qRgb(255, 255, 255) },
    { "WARN", qRgb(255, 255, 0) },
    { "ERROR", qRgb(255, 0, 0) },
    { "FATAL", qRgb(255, 144, 144) },
};

const QRgb plainColor = qRgb(255, 255, 255);

} // namespace

UxSqlTableModel::UxSqlTableModel(QObject *parent, const QSqlDatabase &db)
    : QSqlTableModel(parent, db)
{
}

UxSqlTableModel::~UxSqlTableModel() = default;

QColor UxSqlTableModel::levelColor(const QString &level)
{
    const QString word = level.trimmed();
    for (const LevelColor &c : levelColors) {
        if (word == QLatin1String(c.level))
            return QColor(c.color);
    }
    return QColor(plainColor);
}

QVariant UxSqlTableModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::TextAlignmentRole) {
        if (index.column() == TextColumn)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        return int(Qt::AlignCenter);
    }
    // A long message is cut in its cell: its tool tip holds it whole,
    // wrapped.
    if (role == Qt::ToolTipRole && index.column() == TextColumn) {
        const QString text = QSqlTableModel::data(index, Qt::DisplayRole).toString();
        return text.isEmpty() ? QVariant() : QVariant(QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>"));
    }
    if (role == Qt::BackgroundRole) {
        if (index.column() == LevelColumn)
            return levelColor(QSqlTableModel::data(index, Qt::DisplayRole).toString());
        return QColor(plainColor);
    }
    return QSqlTableModel::data(index, role);
}

void UxSqlTableModel::setLogFilter(const EcgLogFilter &filter)
{
    QSqlTableModel::setFilter(filter.modelFilter(database().driver()));
    m_logFilter = filter;
    m_filterKind = LogFilter;
}

void UxSqlTableModel::setFilter(const QString &filter)
{
    QSqlTableModel::setFilter(filter);
    m_filterKind = filter.isEmpty() ? NoFilter : OtherFilter;
}

void UxSqlTableModel::setSort(int column, Qt::SortOrder order)
{
    QSqlTableModel::setSort(column, order);
    m_sortColumn = column;
    m_sortOrder = order;
}

void UxSqlTableModel::clear()
{
    QSqlTableModel::clear();
    m_filterKind = NoFilter;
    m_sortColumn = -1;
    m_sortOrder = Qt::AscendingOrder;
    m_access.clear();
}

bool UxSqlTableModel::select()
{
    m_access.clear();
    m_idsFirst = false;
    if (m_filterKind != OtherFilter) {
        const EcgLogPlan::Access access = EcgLogPlan::choose(
            database(), m_filterKind == LogFilter ? &m_logFilter : nullptr, m_sortColumn);
        m_access = EcgLogPlan::clause(access);
        // A time range read for the id order: only a fetch takes the time
        // index with that order.
        m_idsFirst = access == EcgLogPlan::TimeIndex && m_sortColumn == IdColumn;
    }
    if (QSqlTableModel::select())
        return true;
    if (m_access.isEmpty())
        return false;
    // A table made before its index: SQLite refuses the named index, while
    // its own choice still gives the right rows.
    UX_DIAG() << "The log table is read without its index:" << lastError().text();
    m_access.clear();
    return QSqlTableModel::select();
}

QString UxSqlTableModel::selectStatement() const
{
    const QString statement = QSqlTableModel::selectStatement();
    if (m_access.isEmpty() || statement.isEmpty())
        return statement;
    // The clause follows the table's name in "SELECT <columns> FROM <table>";
    // the column names cannot hold that text, the filter comes later.
    const QString from = QStringLiteral(" FROM ")
                         + database().driver()->escapeIdentifier(tableName(), QSqlDriver::TableName);
    const int at = statement.indexOf(from);
    if (at < 0)
        return statement;
    const QString where = QStringLiteral(" WHERE ") + filter();
    const int filterAt = statement.indexOf(where, at);
    if (m_idsFirst && filterAt == at + from.size()) {
        // The range's ids alone come from the index, in id order; each row
        // shown is then looked up by its id, so that no row is read or
        // sorted whole before the first screen.
        const QString id = database().driver()->escapeIdentifier(record().fieldName(IdColumn),
                                                                 QSqlDriver::FieldName);
        return statement.left(filterAt) + QStringLiteral(" WHERE ") + id + QStringLiteral(" IN (SELECT ") + id
               + from + QLatin1Char(' ') + m_access + where + QLatin1Char(')')
               + statement.mid(filterAt + where.size());
    }
    QString hinted = statement;
    hinted.insert(at + from.size(), QLatin1Char(' ') + m_access);
    return hinted;
}

QString UxSqlTableModel::orderByClause() const
{
    QString order = QSqlTableModel::orderByClause();
    if (order.isEmpty() || m_sortColumn == IdColumn)
        return order;
    const QSqlDriver *driver = database().driver();
    const QString id = driver->escapeIdentifier(tableName(), QSqlDriver::TableName) + QLatin1Char('.')
                       + driver->escapeIdentifier(record().fieldName(IdColumn), QSqlDriver::FieldName);
    return order + QStringLiteral(", ") + id
           + (m_sortOrder == Qt::AscendingOrder ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
}
