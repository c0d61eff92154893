#ifndef ECGBROWSE_H
#define ECGBROWSE_H

#include <QString>
#include <QStringList>
#include <QWidget>

class QVBoxLayout;
class StdBrowse;

// The review view of one examination record, as the main window embeds it.
//
// exec opens the record into the process-wide UxEcgFile, where it stays until
// the view is destroyed (one record is under review at a time), and hosts the
// standard review page for a standard resting ECG. The page's report actions
// come out as the view's four signals with the record path and the
// examination type added. The view owns no report data: the diagnosis
// travels as diagnoseInfo text. GUI thread only; the view deletes itself when
// closed.
class EcgBrowse : public QWidget
{
    Q_OBJECT

public:
    explicit EcgBrowse(QWidget *parent = nullptr);
    ~EcgBrowse() override;

    // Opens filePath and builds the review page. mode is the report's
    // examination status: 1 examined and 2 diagnosed give an editable page, 3
    // reviewed a read-only one on which only printing is possible. False, and
    // no page, for a record that cannot be read, a mode outside 1-3 or a
    // record that is not a standard resting ECG (the user is told of that one).
    bool exec(const QString &filePath, int mode, const QString &diagnoseInfo);

    // Forwarded to the page once it exists; before that they do nothing.
    void setMainWidget(QWidget *mainWidget);
    void updatePatientInfo(const QStringList &patientInfo);
    void updateDiagnoseInfo(const QString &diagnoseInfo);
    void updateReanalysisInfo(const QString &reanalysisInfo, const QString &diagnoseInfo);

    // Whether the page holds edits that are not stored; saveReport stores
    // them as the page's save button does (the outcome comes back through
    // updateDiagnoseInfo, which clears them).
    bool hasUnsavedEdits() const;
    void saveReport();

    int ecgType() const { return m_ecgType; }
    QString filePath() const { return m_filePath; }
    int mode() const { return m_mode; }
    int caseDictLanguage() const { return m_caseDictLanguage; }
    StdBrowse *page() const { return m_stdBrowse; }

    // The language index of the statement dictionary: "Language" of
    // "LanguageSetting" in config/language.json; 0 when the file or the key
    // is missing or unreadable.
    static int getCaseDictLanguage();

signals:
    void sigEcgReportReview(const QString &filePath, const QString &diagnoseInfo, int ecgType);
    void sigEcgReportReanalysis(const QString &filePath, int startMs, const QString &diagnoseInfo, int ecgType);
    void sigEcgReportSave(const QString &filePath, const QString &diagnoseInfo, int ecgType);
    void sigEcgReportPrint(const QString &filePath, const QString &diagnoseInfo, int ecgType, bool templateFlag);

private slots:
    void stdEcgReportReview(const QString &diagnoseInfo);
    void stdEcgReportReanalysis(int startMs, const QString &diagnoseInfo);
    void stdEcgReportSave(const QString &diagnoseInfo);
    void stdEcgReportPrint(const QString &diagnoseInfo, bool templateFlag);

private:
    bool ecgFileOpen(const QString &filePath);
    void ecgStdBrowse(const QString &diagnoseInfo);
    bool hasPage() const { return m_ecgType == 0 && m_stdBrowse; }

    QVBoxLayout *m_layout;
    int m_ecgType = -1;
    QString m_filePath;
    int m_mode = 1;
    int m_caseDictLanguage;
    StdBrowse *m_stdBrowse = nullptr;
};

#endif // ECGBROWSE_H
