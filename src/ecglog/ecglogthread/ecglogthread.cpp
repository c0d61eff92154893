/*
 * Runs one log job per start on a worker thread: a set… call stores the request and its kind, and
 * run() acts on that kind and reports through m_ok and sigEcgLogProcessFinished(). An import fills
 * the text log into the database, then hands back the user list and the earliest time. An export
 * asks EcgLogPlan for an access clause and, if that read fails, falls back to the plain statement.
 * A bound job only stores the plan's result in m_filter.
 */
#include "ecglogthread.h"

#include "ecglogdb.h"
#include "ecglogdbsql.h"
#include "ecglogimport.h"
#include "ecglogplan.h"
#include "uxsqltablemodel.h"
#include "uxworkerpriority.h"

EcgLogThread::EcgLogThread() = default;

// The owner waits for the run (a running QThread must not be destroyed).
EcgLogThread::~EcgLogThread()
{
    wait();
}

// The pointers are kept, not copied from; they must stay valid until the finished signal.
void EcgLogThread::setEcgLogInfoToDb(const QString &logPath, QStringList *users, QString *earliest)
{
    m_logPath = logPath;
    m_users = users;
    m_earliest = earliest;
    m_job = ImportJob;
}

void EcgLogThread::setEcgLogExport(QStringList *rows, int *columnCount, const EcgLogFilter &filter,
                                   int sortColumn, Qt::SortOrder order)
{
    m_rows = rows;
    m_columnCount = columnCount;
    m_filter = filter;
    m_sortColumn = sortColumn;
    m_sortOrder = order;
    m_job = ExportJob;
}

QString EcgLogThread::orderClause(int column, Qt::SortOrder order)
{
    // The columns of the log table in the viewer's order; equal values
    // follow in id order, in the same direction, as the table shows them.
    static const char *const names[] = { "id", "dateTime", "logLevel", "user", "logInfo" };
    const QString direction = order == Qt::AscendingOrder ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    // Column 0, a negative column or one past the text column all sort by id alone. For example,
    // column 2 descending gives "ORDER BY logLevel DESC, id DESC", and column 7 gives "ORDER BY id
    // DESC".
    if (column <= UxSqlTableModel::IdColumn || column > UxSqlTableModel::TextColumn)
        return QStringLiteral("ORDER BY id") + direction;
    return QStringLiteral("ORDER BY ") + QLatin1String(names[column]) + direction + QStringLiteral(", id") + direction;
}

void EcgLogThread::setEcgLogIdBound(const EcgLogFilter &filter, Qt::SortOrder order)
{
    m_filter = filter;
    m_order = order;
    m_job = BoundJob;
}

void EcgLogThread::run()
{
    UxWorkerPriority::lowerCurrentThread();
    // NoJob leaves m_ok false and emits no signal.
    m_ok = false;
    if (m_job == ImportJob)
        ecgLogInfoProcess();
    else if (m_job == ExportJob)
        ecgLogExportProcess();
    else if (m_job == BoundJob) {
        m_ok = EcgLogPlan::setIdBound(EcgLogDb::instance()->database(), m_filter, m_order);
        emit sigEcgLogProcessFinished();
    }
}

void EcgLogThread::ecgLogInfoProcess()
{
    m_importedRows = 0;
    bool ok = EcgLogImport::importAll(m_logPath, &m_importedRows);
    QStringList users;
    QString earliest;
    // A failed look-up or a null pointer marks the job failed but keeps the rows already imported.
    if (EcgLogImport::selectUsers(users) && m_users)
        *m_users = users;
    else
        ok = false;
    if (EcgLogImport::selectEarliest(earliest) && m_earliest)
        *m_earliest = earliest;
    else
        ok = false;
    m_ok = ok;
    emit sigEcgLogProcessFinished();
}

void EcgLogThread::ecgLogExportProcess()
{
    m_ok = selectEcgLog();
    emit sigEcgLogProcessFinished();
}

bool EcgLogThread::selectEcgLog()
{
    if (!m_rows || !m_columnCount)
        return false;
    // Cleared first, so a failed select leaves the outputs empty.
    m_rows->clear();
    *m_columnCount = 0;
    EcgLogDbSql *sql = EcgLogDbSql::instance();
    EcgLogDb *db = EcgLogDb::instance();
    int columns = 0;
    QStringList values;
    // Read the way the viewer reads its first screen (newest first); a table
    // without the index falls back to SQLite's own choice.
    const bool byId = m_sortColumn == UxSqlTableModel::IdColumn && m_sortOrder == Qt::DescendingOrder;
    const QString order = byId ? sql->ecgLogIdOrder() : orderClause(m_sortColumn, m_sortOrder);
    const QString access = EcgLogPlan::clause(EcgLogPlan::choose(db->database(), &m_filter, m_sortColumn));
    // An empty clause, or a hinted read that fails (such as a table without the named index),
    // retries with SQLite's own choice.
    if (access.isEmpty()
        || !db->selectSql(m_filter.statement(sql->selectRecordEcgLog() + QLatin1Char(' ') + access, order),
                          columns, values)) {
        if (!db->selectSql(m_filter.statement(sql->selectRecordEcgLog(), order), columns, values))
            return false;
    }
    *m_columnCount = columns;
    *m_rows = values;
    return true;
}
