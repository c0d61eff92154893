#ifndef STDBROWSE_H
#define STDBROWSE_H

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class EcgAverageTemplate;
class EcgMeasure;
class QComboBox;
class StdEcgBrowse;

namespace Ui {
class StdBrowse;
}

// The page on which a standard resting ECG is reviewed: a tool row with the
// paper speed, gain and layout choices and the report buttons above a body
// that shows the wave view (with its patient and diagnosis panels).
//
// Every report button becomes one signal carrying the diagnoseInfo text of
// what the user sees and edited; the review host adds the record path. A
// confirmed review, and a page opened for a reviewed report, are read-only:
// only printing stays possible.
//
// The record under review is the one the host loaded into the process-wide
// UxEcgFile; the wave view reads it there. GUI thread only. The page deletes
// itself when closed.
class StdBrowse : public QWidget
{
    Q_OBJECT

public:
    // Views of the body.
    enum View { NoView = 0, WaveView = 1, TemplateView = 3 };
    // Review modes: the report's examination status.
    enum Mode { Examined = 1, Diagnosed = 2, Reviewed = 3 };

    explicit StdBrowse(QWidget *parent = nullptr);
    ~StdBrowse() override;

    // Builds the wave view from diagnoseInfo (empty: from the record file);
    // mode Reviewed makes the page read-only.
    void exec(int mode, const QString &diagnoseInfo, int caseDictLanguage);

    // Forwarded to the wave view while it is shown; the page's own text is
    // not changed.
    void updatePatientInfo(const QStringList &patientInfo);
    void updateReanalysisInfo(const QString &reanalysisInfo, const QString &diagnoseInfo);
    void updateDiagnoseInfo(const QString &diagnoseInfo);
    // The main window's frame, handed to every wave view (the panels lay the
    // statement dictionary's mask over it).
    void setMainWidget(QWidget *mainWidget);

    // Edits of the shown report that are not stored yet; never on a
    // read-only page, which cannot store them.
    bool hasUnsavedEdits() const;
    // The save button's action: signs the report and asks for it to be stored.
    void saveReport() { ecgSave(); }

    int view() const { return m_view; }
    bool isReadOnly() const { return m_readOnly; }
    // The wave view while it is shown, else null.
    StdEcgBrowse *waveView() const;
    // The average template while it is shown, else null.
    EcgAverageTemplate *averageTemplate() const;
    // The measuring overlay over the wave view while it is shown, else null.
    EcgMeasure *measureView() const;

    // The index tables of the tool row.
    static QStringList speedItems();
    static QStringList gainItems();
    static QStringList layoutItems(int leadCount);
    static double speedValue(int index);  // mm/s; 25 outside the table
    static double gainValue(int index);   // mm/mV; 10 outside 0-5

signals:
    void sigEcgReportReview(const QString &diagnoseInfo);
    void sigEcgReportSave(const QString &diagnoseInfo);
    void sigEcgReportReanalysis(int startMs, const QString &diagnoseInfo);
    // templateFlag: the text came from the average-template view.
    void sigEcgReportPrint(const QString &diagnoseInfo, bool templateFlag);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void speedChanged();
    void gainChanged();
    void layoutChanged();
    void ecgReview();
    void ecgBrowse();
    void ecgAverageTemplate();
    void ecgReanalysis();
    void ecgSave();
    void ecgPrint();
    void ecgWaveZoom(double pixelsPerMm, bool zoomed);
    void ecgMeasure();

private:
    enum Signing { KeepSigner, SignReport };

    void init();
    QString waveText(Signing signing);
    void initCombo(QComboBox *combo, const QStringList &items, int index, void (StdBrowse::*slot)());
    void setReadOnly();
    void clearBody();
    void updateToolBar();
    void updateComboIndex();
    void setWaveSpeed(int index);
    void setWaveGain(int index);
    void setTemplateSpeed(int index);
    void setTemplateGain(int index);
    void updateAverageTemplateInfo();
    QString templateText();
    void setToolsEnabled(bool enabled);
    void setMeasureMode(bool on);
    void updateMeasureInfo();
    bool confirm(const QString &question);
    void updateBackground();

    Ui::StdBrowse *ui;
    int m_view = NoView;
    QWidget *m_mainWidget = nullptr;
    QString m_diagnoseInfo;
    int m_caseDictLanguage = 0;
    int m_leadCount = 12;
    int m_speedIndex = 0;
    int m_gainIndex = 0;
    int m_layoutIndex = 0;
    bool m_layoutFilled = false;
    double m_pixelsPerMm;
    bool m_zoomed = false;
    bool m_readOnly = false;
    QPointer<StdEcgBrowse> m_waveView;
    QPointer<EcgMeasure> m_measure;
    bool m_measuring = false;

    // The average template and what the last visit of it measured; the
    // stored intervals go to every later wave view and template.
    QPointer<EcgAverageTemplate> m_template;
    int m_templateSpeedIndex = 1;
    int m_templateGainIndex = 1;
    bool m_templateStored = false;
    int m_templatePr = 0;
    int m_templateQrs = 0;
    int m_templateQt = 0;
    int m_templateQtc = 0;
    QString m_templatePos;
};

#endif // STDBROWSE_H
