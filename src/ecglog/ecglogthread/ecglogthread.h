#ifndef ECGLOGTHREAD_H
#define ECGLOGTHREAD_H

#include "ecglogfilter.h"

#include <QString>
#include <QStringList>
#include <QThread>

// The log viewer's worker: one job per start(), on its own connection of
// EcgLogDb (dropped as the run ends).
//
// Import (setEcgLogInfoToDb): EcgLogImport::importAll on the text log, then
// the user list and the earliest time for the viewer's filters. Export
// query (setEcgLogExport): the rows of a filter in the viewer's sort (a
// column and its direction, rows of equal value in id order; newest id first
// by default), every value bound. Id bound (setEcgLogIdBound): the filter with
// its time range's highest or lowest id set (EcgLogPlan::setIdBound), read
// back by boundFilter().
//
// The results are written through the pointers handed over with the request;
// the owner reads them only after sigEcgLogProcessFinished() (queued to its
// thread) and makes no new request while a job runs. ok() tells how the last
// job ended.
class EcgLogThread : public QThread
{
    Q_OBJECT

public:
    enum Job { NoJob = 0, ImportJob = 1, ExportJob = 2, BoundJob = 3 };

    EcgLogThread();
    ~EcgLogThread() override;

    void setEcgLogInfoToDb(const QString &logPath, QStringList *users, QString *earliest);
    void setEcgLogExport(QStringList *rows, int *columnCount, const EcgLogFilter &filter, int sortColumn = 0,
                         Qt::SortOrder order = Qt::DescendingOrder);
    // The ORDER BY text of a viewer column (0 id ... 4 text) and direction.
    static QString orderClause(int column, Qt::SortOrder order);
    void setEcgLogIdBound(const EcgLogFilter &filter, Qt::SortOrder order);
    // The filter of the last bound job, its bound set when ok().
    EcgLogFilter boundFilter() const { return m_filter; }

    int job() const { return m_job; }
    // Whether the last job succeeded (an empty export selection does).
    bool ok() const { return m_ok; }
    // The entries the last import added.
    int importedRows() const { return m_importedRows; }

signals:
    void sigEcgLogProcessMessage(const QString &text);
    void sigEcgLogProcessFinished();

protected:
    void run() override;

private:
    void ecgLogInfoProcess();
    void ecgLogExportProcess();
    bool selectEcgLog();

    int m_job = NoJob;
    bool m_ok = false;
    int m_importedRows = 0;
    QString m_logPath;
    QStringList *m_users = nullptr;
    QString *m_earliest = nullptr;
    QStringList *m_rows = nullptr;
    int *m_columnCount = nullptr;
    EcgLogFilter m_filter;
    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder;   // of an export
    Qt::SortOrder m_order = Qt::DescendingOrder;       // of an id bound
};

#endif // ECGLOGTHREAD_H
