#ifndef CORVANE_H
#define CORVANE_H

#include <QDateTime>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "exportsettinginfo.h"
#include "samplesettinginfo.h"
#include "stdecgsettinginfo.h"

class EcgBrowse;
class EcgExport;
class EcgMgr;
class EcgSample;
class EcgToolBar;
class UserBrowse;

namespace Ui {
class Corvane;
}

// The content of the workstation's main window: the tool bar on top and below
// it the function area, which shows one page at a time (the report page, or a
// page of registration, acquisition, review or comparison). It derives the
// dated report directory from the settings, opens the user's own record,
// carries out logout and exit, and holds the slots through which the pages
// ask for every report and examination operation.
//
// The application controller puts it into a UxMainWidget frame and answers
// sigLogout (close the frame, new login) and sigClose (close the frame). The
// window deletes itself when it closes.
class Corvane : public QWidget
{
    Q_OBJECT

public:
    // Page codes of the function area.
    enum PageCode {
        NoPage = 0,
        ReportPage = 1,
        RegistrationPage = 2,
        AcquisitionPage = 3,
        ReviewPage = 4,
        QuickEcgFinished = 5
    };

    // Statuses a stored diagnosis gives its report.
    enum DiagnosisStatus { DiagnosisSaved = 2, ReviewSaved = 3 };

    explicit Corvane(QWidget *parent = nullptr);
    ~Corvane() override;

    // The frame that hosts the window: it places the masks and is handed to
    // the pages as the parent of their dialogs.
    void setMainWidget(QWidget *frame);
    // Opens the first page after login, the quick ECG.
    void startPage();

    int functionIndex() const { return m_functionIndex; }
    EcgToolBar *toolBar() const { return m_ecgToolBar; }
    // The review page while it is shown.
    EcgBrowse *reviewPage() const;
    EcgMgr *reportPage() const { return m_ecgMgr; }
    // The acquisition page while one is shown, else null.
    EcgSample *samplePage() const;
    // The report row the next saved record belongs to; -1 before a quick
    // ECG's first record has inserted its row.
    int reportId() const { return m_reportId; }
    // The dated report directory: the save path of the settings and today's
    // date as "yyyyMMdd".
    QString savePath() const { return m_datedSavePath; }


signals:
    void sigLogout();
    void sigClose();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void ecgToolBarFuction(int func);
    void addPatientInfo(const QString &registerInfo, int backIndex);
    void ecgFileCompare(const QString &firstName, const QString &secondName, const QString &diagnoseInfo);
    void ecgFilePrintPreview(const QString &fileName, const QString &diagnoseInfo);
    void ecgFilePrint(const QString &fileName, const QString &diagnoseInfo, bool directFlag = false);
    void ecgFileBrowse(const QString &fileName, int checkStatus, const QString &diagnoseInfo,
                       const QStringList &patientInfo);
    void ecgFileExport(const QString &fileName, const QString &diagnoseInfo);
    void ecgFileSample(const QStringList &patientInfo, int tid, int ecgType, int ecgLead);
    void patientInfoEdit(int tid, int checkStatus, const QString &patientInfo);
    void ecgFileRetrieve(bool able);
    void settingUpdate();
    void ecgReportReview(const QString &fileName, const QString &diagnoseInfo, int ecgType);
    void ecgReportReanalysis(const QString &fileName, int startMs, const QString &diagnoseInfo, int ecgType);
    void ecgReportSave(const QString &fileName, const QString &diagnoseInfo, int ecgType);
    void ecgReportPrint(const QString &fileName, const QString &diagnoseInfo, int ecgType, bool tempFlag);
    void updateUserInfo(const QMap<QString, QString> &userInfo);
    void addEcgFile(int ecgType, const QString &fileName);
    void ecgSampleStart();
    void ecgSampleStop();
    void printTimeout();

private:
    void ecgConfigRead();
    void updateSavePath();
    void scheduleDayChange();
    void dayChanged();
    void ecgToolBarInit();
    void ecgMgrInit();
    void ecgMgrShow();
    void registrationShow(int tid = -1, int checkStatus = 0, const QString &patientInfo = QString());
    void clearFunctionWidget();
    void emergencySample();
    void showPageAfterRecord(const QString &patientId);
    void ecgSampleSelected();
    // checkStatus: the status of the registered row (0 not yet examined).
    void registerSample(const QStringList &patientInfo, const QString &pid, int ecgType, int leadCount,
                        int checkStatus);
    bool ecgSampleShow(const QStringList &patientInfo, int ecgType, int leadCount);
    bool ecgSampleConfig(int leadCount, bool fromPage);
    static QString getApplicationNo();
    void userInfoShow();
    void ecgSettingShow();
    void ecgLogout();
    void updateBackground();
    bool confirmMessageBox(const QString &text);
    void warningMessageBox(const QString &text);
    void resultMessageBox(bool ok, const QString &text);
    bool ecgDiagnose(const QString &path, int mode, const QString &diagnoseInfo);
    void ecgReportDiagnose();
    void ecgDiagnosisSave(const QString &fileName, int checkStatus, const QString &diagnoseInfo);
    void ecgPrintRequest(const QString &fileName, const QString &diagnoseInfo, bool preview);
    // Closes every export dialog; one whose worker runs is cancelled and
    // closes once the file in work is finished (the program may end next).
    void closeExportDialogs();
    bool mayLeaveReviewPage();
    static QString exportFailureText();

    Ui::Corvane *ui;
    QWidget *m_mainWidget;
    EcgToolBar *m_ecgToolBar = nullptr;
    EcgMgr *m_ecgMgr = nullptr;
    // The own-record window last opened; it deletes itself when closed.
    QPointer<UserBrowse> m_userBrowse;
    // The review page while it is shown; it is deleted when another page
    // replaces it.
    QPointer<EcgBrowse> m_ecgBrowse;
    // The export dialogs still open (each deletes itself when it closes).
    QList<QPointer<EcgExport>> m_exportDialogs;
    // The settings as last read: acquisition, resting ECG and export.
    SampleSettingInfo m_sampleSettingInfo;
    StdEcgSettingInfo m_stdEcgSettingInfo;
    ExportSettingInfo m_exportSettingInfo;
    // The save path of the settings, and the dated directory below it that
    // new records and the report page use.
    QString m_savePath;
    QString m_datedSavePath;
    // Renews the dated directory when the day changes.
    QTimer *m_dayTimer;
    // The acquisition page while it is shown; it deletes itself when closed.
    QPointer<EcgSample> m_ecgSample;
    // The report row of the examination in progress (see reportId()).
    int m_reportId = -1;
    // The quick ECG's patient row, inserted when its first record is saved:
    // id, name, examination category, examination item, application number
    // and application time.
    QStringList m_emergencyInfo;
    int m_ecgType = 0;
    bool m_emergency = false;
    int m_recordingsStarted = 0; // counts the acquisition pages' starts
    bool m_closing = false;
    int m_functionIndex = NoPage;
    // The report row the registration page edits; -1 for a new patient.
    int m_registrationTid = -1;
    // The status of the edited report row: 0 registered, 1 examined, 2 and 3
    // diagnosed.
    int m_registrationCheckStatus = 0;
    // What follows the last stored registration: 0 stay, 1 report page, 2 acquisition.
    int m_registrationBackIndex = 0;
};

#endif // CORVANE_H
