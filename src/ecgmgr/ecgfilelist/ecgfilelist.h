#ifndef ECGFILELIST_H
#define ECGFILELIST_H

#include "ecgdiagnosisinfo.h"
#include "ecgfilethread.h"
#include "ecgreportinfo.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>


class QAction;
class QLabel;
class QMenu;

namespace Ui {
class EcgFileList;
}

// The report table of the report page: one page of examinations of the
// report database ecgmgr.db, with its paging bar, status icons and pop-up
// menu, and the entry points that read and change the selected report or the
// database.
//
// The list owns the one report worker. Imports, update scans, queries and
// retrieves run on it; the list blanks the table before a query or retrieve
// starts and fills it only when the worker has handed over the page (its
// page signal, or its finished signal), so no row can be selected (and no
// reader touches the page list) while the worker writes it. The rows show
// as soon as the worker has read them (a query that counts anew reads them
// before it counts); the paging bar follows with the count at the finished
// signal. The paging bar is disabled while any job runs.
//
// Every member function runs on the GUI thread. Single-row reads and writes
// use the GUI thread's own connection to ecgmgr.db (each thread has its own,
// with a busy timeout), so they are safe beside a running job.
class EcgFileList : public QWidget
{
    Q_OBJECT

public:
    // Codes that the pop-up menu and the double click send with
    // sigPopMenuFunction.
    enum PopMenuFunction {
        PrintPreview = 1,
        Print = 2,
        Diagnose = 3,
        Export = 4,
        DeleteReport = 5,
        Examine = 6,
        EditPatient = 7,
        DeletePatient = 8,
        SelectFirst = 9,
        Compare = 10
    };

    // Results of deleteSelectedEcgFile and deleteSelectedPatient.
    enum DeleteResult {
        DeleteDone = 0,
        DeleteNoSelection = 1,
        DeleteFileKept = 2,      // the row is deleted, the record file could not be removed
        DeletePatientFailed = 2, // the row of a registered patient could not be deleted
        DeleteDbFailed = 3
    };

    // Results of getSelectedRow below 0.
    enum SelectedRow { NoSelectedItem = -1, BlankRow = -2 };

    // Results of getSelectedEcgFile.
    enum SelectedFileResult { FileNoSelection = -1, FileRead = 0, FileNoDiagnosis = 1 };

    explicit EcgFileList(QWidget *parent = nullptr);
    ~EcgFileList() override;

    // ----------------------------------------------------------- database and jobs

    // Opens ecgmgr.db in the parent of the dated save directory (the text
    // before the save path's last "/"), creating the file and its tables when
    // there is none. A running job is waited for first. False when the file
    // cannot be opened or, for a new file, its tables cannot be made.
    bool openDatabase(const QString &savePath);
    // Scans the directory for record files and adds the new ones (import
    // into a database made by openDatabase, update scan otherwise), then
    // queries the first page. A request while a job runs is queued and starts
    // when that job has ended.
    void importEcgReport(const QString &dirPath);
    void flushEcgFileList(const QString &savePath);
    // Record files the last scan could not read; valid after the refresh that
    // follows the scan.
    const QStringList &getAbnormalFileList() const;
    // What the last scan added, skipped and refused; valid then too.
    const EcgFileThread::ScanCounts &getScanCounts() const { return ecgFileThread.getScanCounts(); }
    // Queries the current page with the filter of the last retrieve. While a
    // job runs nothing changes but the finished signal, sent at once.
    void selectEcgInfo();
    // Retrieves the first page with a new filter map (keys: EcgFileThread).
    // False, with the finished signal sent at once, while a job runs, and
    // when a value is longer than maxFilterLength (after the signal a
    // warning box says so). The character 0 is dropped from the values. A
    // query or retrieve that fails shows no rows and, after the finished
    // signal, a warning box.
    static const int maxFilterLength = 1000;
    bool retrieveEcgInfo(const QMap<QString, QString> &filter);
    // Whether a job runs or its finished signal has not been handled yet.
    bool isProcessRunning() const;

    // ----------------------------------------------------------- writes

    // Stores a registration text (new row for id < 0, else over row id) and
    // refreshes on success; see EcgFileThread::savePatientInfo.
    bool savePatientInfo(int &id, QStringList &patientList, int &examinationCategory, int &leadCount,
                         const QString &registerInfo);
    // A quick examination's row; no refresh.
    bool addEmergencyPatient(int &id, const QStringList &emergencyList);
    // Writes the patient fields of row id of the current page into its record
    // file. Waits for a running job first. False when the row is not on the
    // page or the write fails.
    bool updatePatientInfo(int id);
    bool updateEcgFile(const QString &filePath, int id, bool emergency);
    bool updateEcgDiagnosis(const QString &filePath, int checkStatus, const QString &diagnoseInfo);
    // Deletes the selected report's row, then its record file; path becomes
    // the file's full path. A DeleteResult: a failed row delete
    // (DeleteDbFailed) leaves the file.
    int deleteSelectedEcgFile(QString &path);
    // Deletes the selected row (a registered patient). A DeleteResult:
    // DeleteDone, DeleteNoSelection or DeletePatientFailed.
    int deleteSelectedPatient();
    bool deletePatientPid(const QString &pid);
    void getEcgFilePid(const QString &filePath, QString &pid);

    // ----------------------------------------------------------- pop-up menu

    // The second entry of the compare submenu: 和“text”对比.
    void setCompareText(const QString &text);
    // Fills the pop-up menu for the selected row's status; false, with the
    // menu untouched, when no row is selected or its status is unknown.
    bool buildPopMenu();

    // ----------------------------------------------------------- selected report

    // Index of the selected row in the page list; NoSelectedItem or BlankRow.
    int getSelectedRow() const;
    bool getSelectedEcgFilePath(QString &path) const;
    bool getSelectedPid(QString &pid) const;
    bool getSelectedPidStatus(QString &pid, int &status) const;
    // A SelectedFileResult. pid, path and status are set whenever a row is
    // selected; diagnoseInfo only with FileRead.
    int getSelectedEcgFile(QString &pid, QString &filePath, QString &diagnoseInfo, int &status);
    bool getSelectedPatientInfo(QStringList &patientList, int &id, int &examinationCategory, int &leadCount,
                                int &status) const;
    bool getSelectedPatientInfo(QStringList &patientList) const;
    bool getSelectedPatientJson(int &id, QString &pid, int &status, QString &patientJson) const;

    // The JSON texts the readers hand out, built from a report (and its
    // valid diagnosis with the diagnosing user's sign).
    // Leads of an examinationItem as acquisition takes them: 6, 15, 18, else 12.
    static int leadCountOf(int examinationItem);
    static QString getDiagnoseInfo(const EcgReportInfo &report, const EcgDiagnosisInfo &diagnosis,
                                   const QString &sign);
    static QString getPatientInfoJson(const EcgReportInfo &report);

    // ----------------------------------------------------------- seams

    // The worker, for its settings (session source).
    EcgFileThread &fileThread() { return ecgFileThread; }

signals:
    void sigPopMenuFunction(int code);
    void sigEcgRecordProcessMessage(const QString &message);
    void sigEcgRecordProcessFinished();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void popMenuProcess();
    void ecgFileOperate();
    void flushEcgList();
    void pageShowChanged(int number);
    void pageInfoChanged(int start, int end);
    void ecgRecordProcessFinished();
    void ecgReportsPageRead();

private:
    void initPopMenu();
    void retranslateTexts();
    void initTableSettings();
    void initTableRows();
    void clearEcgFileList();
    void showEcgInfo();
    void updatePageInfo();
    void updateColumnWidth();
    void startScan(const QString &dirPath);
    void startJob();
    // selectEcgInfo, counting again or not (a page switch keeps the count).
    void startQuery(EcgFileThread::CountUse countUse);
    QLabel *statusLabel(int row, int which) const;
    // A copy of the selected element of the page list; false when none.
    bool selectedReport(EcgReportInfo &report) const;

    Ui::EcgFileList *ui;
    QMenu *popMenu = nullptr;
    QMenu *compareMenu = nullptr;
    QAction *actionPrintPreview;
    QAction *actionPrint;
    QAction *actionDiagnose;
    QAction *actionExport;
    QAction *actionDeleteReport;
    QAction *actionSample;
    QAction *actionEditPatient;
    QAction *actionDeletePatient;
    QAction *actionSelectFirst;
    QAction *actionCompare;
    // The first report of a comparison as the compare action names it.
    QString m_compareText;
    int pageShowNumber = 20;     // rows per page: 20, 30, 50 or 100
    int recordTotal = 0;         // matching rows; written by a query or retrieve job
    int startNumber = 0;         // row offset of the current page
    bool pageChanging = false;   // a page asked for by the paging bar is being served
    int processMode = EcgFileThread::NoJob; // mode of the last job started
    bool newDatabase = false;    // openDatabase made the file; the next scan is an import
    QString pendingScan;         // directory of a scan asked for while a job ran
    bool jobPending = false;     // from a job's start until its finished signal is handled
    bool pageShown = false;      // the running query's page is on the table before its finish
    QList<EcgReportInfo> ecgReportList; // the page; written by a query or retrieve job
    // Last, so that it is destroyed first: its destructor waits for a running
    // job, which writes recordTotal and ecgReportList.
    EcgFileThread ecgFileThread;
};

#endif // ECGFILELIST_H
