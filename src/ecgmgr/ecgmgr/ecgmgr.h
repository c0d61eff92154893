#ifndef ECGMGR_H
#define ECGMGR_H

#include "uxlog4qt.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

class EcgFileList;

namespace Ui {
class EcgMgr;
}

// The report page of the main window: a search row (search text, check-time
// choice with two date edits, "更多" and "检索"), a status row (four status
// boxes and "导入") and the report list EcgFileList below them.
//
// The page turns the user's choices into a filter map for the list's
// retrieve, starts manual imports and refreshes, runs every long list
// operation under the wait box with its own widgets disabled, and carries out
// the pop-up menu's actions on the selected report: it hands reports to the
// main window through its signals, or deletes rows and files through the
// list. Each action writes one operation-log line "【报告管理】...".
//
// The main window reaches the report database only through the public
// operations below, most of which forward to the list. The page's window
// title is the title of every message box it shows. GUI thread only.
class EcgMgr : public QWidget
{
    Q_OBJECT

public:
    explicit EcgMgr(QWidget *parent = nullptr);
    ~EcgMgr() override;

    // The main frame; the extended filter dialog's mask covers its frame.
    void setMainWidget(QWidget *widget);
    // Width of the search edit: width less the page's left margin, cut to 300
    // while the tool row is narrow (at most 1119 pixels).
    void setSearchWidth(int width);
    // Keeps the dated save directory and opens ecgmgr.db in its parent.
    bool setSavePath(const QString &path);
    // Queries the list's current page.
    void selectEcgInfo();
    void getEcgFilePid(const QString &filePath, QString &pid);
    // The selected report: pid, full record path, diagnoseInfo JSON text and
    // state. Negative when no row is selected; 1 when the report has no
    // valid diagnosis (diagnoseInfo is then left as it was).
    int getSelectedEcgFile(QString &pid, QString &filePath, QString &diagnoseInfo, int &checkStatus);
    // The selected row as acquisition takes it: the nine-text patient list,
    // row id, examination category, lead count and state.
    bool getSelectedPatientInfo(QStringList &patientInfo, int &id, int &examinationCategory, int &leadCount,
                                int &checkStatus);
    // Stores a registration (new row for id < 0, else over row id).
    bool savePatientInfo(int &id, QStringList &patientInfo, int &examinationCategory, int &leadCount,
                         const QString &registerInfo);
    bool addEmergencyPatient(int &id, const QStringList &patientInfo);
    bool updatePatientInfo(int id);
    bool updateEcgFile(const QString &filePath, int id, bool emergency);
    bool updateEcgDiagnosis(const QString &filePath, int checkStatus, const QString &diagnoseInfo);
    // Brings the list up to date with the save directory under the wait box.
    void refreshEcgFileList();

    // The page hands print preview, print, export, review and comparison to
    // the main window, which alone learns how they end; it writes their
    // operation-log lines through these, in the page's words:
    // "【报告管理】心电报告“pid”打印：失败".
    enum ReportAction { BrowseAction, PrintPreviewAction, PrintAction, ExportAction };
    void logReportAction(int action, const QString &filePath, UxLog4Qt::Outcome outcome);
    void logCompare(const QString &firstPath, const QString &secondPath, UxLog4Qt::Outcome outcome);
    // The operation-log line of a stored edit of patient pid's data.
    void logPatientEdit(const QString &pid, UxLog4Qt::Outcome outcome);

    // Test seams.
    EcgFileList *fileList() const;
    int checkTime() const { return m_checkTime; }
    int checkStatus() const { return m_checkStatus; }
    const QMap<QString, QString> &queryMap() const { return m_queryMap; }
    bool isProcessing() const { return m_processing; }

signals:
    void sigEcgFileCompare(const QString &firstName, const QString &secondName, const QString &diagnoseInfo);
    void sigEcgFilePrintPreview(const QString &fileName, const QString &diagnoseInfo);
    void sigEcgFilePrint(const QString &fileName, const QString &diagnoseInfo);
    void sigEcgFileBrowse(const QString &fileName, int checkStatus, const QString &diagnoseInfo,
                          const QStringList &patientInfo);
    void sigEcgFileConvert(const QString &fileName, const QString &diagnoseInfo);
    void sigEcgFileSample(const QStringList &patientInfo, int tid, int ecgType, int ecgLead);
    void sigPatientInfoEdit(int tid, int checkStatus, const QString &patientInfo);
    // True while a retrieve, import or refresh that the page started runs.
    void sigEcgFileRetrieve(bool able);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void updateCheckTime(int index);
    void checkTimeChanged();
    void ecgFileQueryShow();
    void updateQueryInfo();
    void queryEcgReport();
    void importEcgReport();
    void flushEcgFileList();
    void popMenuFunction(int function);
    void ecgReportProcessMessage(const QString &msg);
    void ecgReportProcessFinished();

private:
    void initEcgMgr();
    void initSearchEdit();
    void initCheckTime();
    void initCheckStatus();
    void initButtonProperty();
    void setPageStyle();
    void setPageEnabled(bool enabled);

    // Filter.
    void readQueryConfig();
    void writeQueryConfig();
    void updateQueryTime();
    void updateQueryStatus();

    // Long operations.
    void startProcess(const QString &waitText);
    void showImportResult();

    // Actions of the pop-up menu.
    bool checkSelectedEcgFile(const QString &text, QString &path);
    void reportAction(int function);
    void deleteEcgReport();
    void sampleEcgReport();
    void editPatientInfo();
    void deletePatientInfo();
    void selectFirstEcgReport();
    void compareEcgReport();

    // Message boxes titled with the page's window title, and the wait box.
    void warningBox(const QString &title, const QString &text);
    bool confirmBox(const QString &title, const QString &text);
    void waitBoxShow(const QString &text);
    // An operation-log line: 【报告管理】 and the text.
    void logInfo(const QString &text, UxLog4Qt::Outcome outcome);
    // “text” with translated quotes.
    QString quoted(const QString &text) const;

    Ui::EcgMgr *ui;
    QWidget *m_mainWidget;
    int m_checkTime;       // an EcgMgrQueryCondition::CheckTimeCode
    int m_checkStatus;     // EcgMgrQueryCondition::CheckStatusBit mask of the last query
    QMap<QString, QString> m_queryMap;
    QString m_savePath;
    QString m_firstPid;            // the first report of a comparison
    QString m_firstName;
    QString m_firstDiagnoseInfo;
    bool m_processing;     // a retrieve, import or refresh the page started has not finished
    bool m_importing;      // that operation is a manual import
};

#endif // ECGMGR_H
