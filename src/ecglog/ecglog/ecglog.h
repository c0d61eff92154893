#ifndef ECGLOG_H
#define ECGLOG_H

#include "ecglogfilter.h"

#include <QDateTime>
#include <QStringList>
#include <QWidget>

class EcgLogThread;
class UxSqlTableModel;

namespace Ui {
class EcgLog;
}

// The operation-log viewer, opened from user management in a frame titled
// "日志". Every show imports the text log on the worker (EcgLogImport: each
// line exactly once) and then shows the table ecglog, newest first, through
// a fresh UxSqlTableModel; the user narrows it by user, time range and
// levels, sorts it by a clicked header and exports the selection as text,
// HTML, XML or a workbook (EcgLogExport).
//
// While a job of the worker runs, the filters, the header and the export are
// disabled, so nothing reads the table in between and no second job starts;
// a show during a job imports once the job has ended. Closing the page waits
// for the worker.
//
// A filter or sort is shown at once, except a selection in id order whose
// walk would first pass over many rows outside its time range (a range far
// from the newest rows): a second worker then reads the range's end id in
// the time index, and the same rows show, read from that id on, when it has
// it (queryPending() meanwhile). A choice made meanwhile follows it.
class EcgLog : public QWidget
{
    Q_OBJECT

public:
    explicit EcgLog(QWidget *parent = nullptr);
    ~EcgLog() override;

    // The current model (null before the first import has finished).
    UxSqlTableModel *tableModel() const { return m_model; }
    // Whether a job of the worker runs.
    bool isBusy() const { return m_busy; }
    // Whether a filter or sort waits for its worker before it shows.
    bool queryPending() const;
    // The filter the controls give now.
    EcgLogFilter currentFilter() const;

signals:
    // A job has finished and its results are shown or written.
    void sigJobFinished();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void ecgLogInfoToDb();
    void sortByColumn(int column);
    void ecgLogUserChanged();
    void ecgLogDateTimeChanged();
    void ecgLogLogLevelChanged();
    void ecgLogQuery();
    void ecgLogExport();
    void ecgLogProcessMessage(const QString &text);
    void ecgLogProcessFinished();

private:
    void ecgLogInit();
    void updateColumnWidth();
    void setBusy(bool busy);
    void warning(const QString &text);
    void setHeaders();
    bool logExportFormat();
    void runQuery(const EcgLogFilter &filter, bool filtered, int column, Qt::SortOrder order);
    void showSelection(const EcgLogFilter &filter, bool filtered, int column, Qt::SortOrder order);
    void ecgLogQueryFinished();

    Ui::EcgLog *ui;
    UxSqlTableModel *m_model = nullptr;
    EcgLogThread *m_thread = nullptr;
    EcgLogThread *m_queryThread = nullptr;
    // The choice last made (shown, or to show when its worker ends).
    EcgLogFilter m_filter;
    bool m_filtered = false;
    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder;
    bool m_queryRunning = false; // the query worker's run, to its finish here
    bool m_queryWaiting = false; // a choice came meanwhile
    int m_modelGeneration = 0;
    int m_queryGeneration = 0;
    QStringList m_users;
    QString m_earliest;
    bool m_exportPending = false;
    bool m_importPending = false;
    bool m_busy = false;
    QString m_exportFile;
    QStringList m_exportRows;
    int m_exportColumnCount = 0;
};

#endif // ECGLOG_H
