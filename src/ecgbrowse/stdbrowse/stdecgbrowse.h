#ifndef STDECGBROWSE_H
#define STDECGBROWSE_H

#include "diagnoseinfo.h"

#include <QRect>
#include <QSize>
#include <QStringList>
#include <QWidget>

class QGraphicsView;
class StdBrowseInfo;
class StdBrowseInfoRight;
class StdBrowseInfoTop;
class StdEcgPreviewScene;

namespace Ui {
class StdEcgBrowse;
}

// The wave view of the standard review page: the record loaded into the
// process-wide UxEcgFile shown through a preview scene, framed by the top
// information panel, or by the right-hand one for the 12-lead "12x1" layout.
// The view owns the report's diagnoseInfo_t, writes a diagnoseInfo text into
// the loaded record (memory only: saving the file is the page's business),
// follows the page's speed, gain and layout choices and gives back the
// diagnoseInfo text of what the user sees and edited.
//
// Signing: getDiagnoseInfo keeps the doctor, signature and time the report
// was shown with; only signDiagnoseInfo, the page's diagnose and review
// actions, puts the logged-in user's name, signature and the current time on
// the report.
//
// GUI thread only; deleted when closed.
class StdEcgBrowse : public QWidget
{
    Q_OBJECT

public:
    // The speed and gain choices by index (UxEcgFile's tables); gain index 6
    // is the automatic gain.
    enum { AutoGainIndex = 6 };
    // The 12-lead layout index of "12x1", the one with the right-hand panel.
    enum { Layout12x1Index = 5 };

    explicit StdEcgBrowse(QWidget *parent = nullptr);
    ~StdEcgBrowse() override;

    // Fills the record, the panels and the scene from the loaded record: an
    // empty text takes the record file's own values, a diagnoseInfo text is
    // first written into the loaded record. False (diagnostic line, panels
    // and scene left empty) when the text is not JSON.
    bool exec(const QString &diagnoseInfo, int language);
    void getDrawIndex(int &leadCount, int &speedIndex, int &gainIndex, int &layoutIndex) const;
    void updateTemplateInfo(int pr, int qrs, int qt, int qtc);
    void setMainWidget(QWidget *mainWidget);
    void setSpeed(int index);
    void setGain(int index);
    void updateLayout(int index);
    int getStartMs() const;
    void getGain(float *limbGain, float *chestGain) const;
    void getWaveGeometry(QSize &size, QRect &rect) const;
    void setInfoEnabled(bool enabled);
    // A signed report: the panels read-only (the diagnosis still scrolls),
    // the wave takes no input.
    void setReadOnly();
    // The patient as the report list has it (its patient list): the shown
    // fields, and the height and weight the report carries unseen.
    void updatePatientInfo(const QStringList &list);
    // After a re-analysis: the results of the re-analysis text merged into
    // the diagnoseInfo text are shown in both panels and kept for the next
    // getDiagnoseInfo; results equal to the report's (the analysis time
    // aside) change nothing at all. False (diagnostic line, nothing changed)
    // when either text is not JSON. The record file is not touched.
    bool updateDiagnoseInfo(const QString &reanalysis, const QString &diagnoseInfo);
    // After a save or review: both panels show the stored text. False
    // (diagnostic line, nothing changed) when it is not JSON.
    bool updateDiagnoseInfo(const QString &diagnoseInfo);
    // The diagnoseInfo text of the shown state, signing line unchanged.
    QString getDiagnoseInfo();
    // The same after signing the report as the logged-in user, now; the
    // panels show the new signing line.
    QString signDiagnoseInfo();

    // Whether the panels or a re-analysis changed the report since it was
    // opened or last stored (exec, updatePatientInfo and the stored-text
    // updateDiagnoseInfo mark the stored state). The speed, gain, layout and
    // the shown stretch of the wave are no edits.
    bool isModified() const;
    void markSaved();

    // The report's record as the view holds it.
    const diagnoseInfo_t &diagnoseInfo() const { return m_info; }
    int leadCount() const { return m_leadCount; }
    int layoutIndex() const { return m_layoutIndex; }
    // The layout name of a lead count's layout index; empty outside the lists.
    static QString layoutName(int leadCount, int layoutIndex);

signals:
    void sigEcgWaveZoom(double pixelsPerMm, bool zoomed);

public slots:
    void ecgWaveZoom(double pixelsPerMm, bool zoomed);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void initScene();
    void readFileInfo();
    void loadDiagnoseInfo(diagnoseInfo_t &info) const;
    bool updateDiagnoseInfo(diagnoseInfo_t &info, const QString &text);
    void saveDiagnoseInfo(const diagnoseInfo_t &info);
    void updateWindow(const diagnoseInfo_t &info);
    void updateGain();
    int fileLayoutIndex() const;
    bool rightPanelLayout(int layoutIndex) const;
    QSize sceneSize() const;
    void updateSceneRect();
    void updateBackground();
    void fillPanels(const diagnoseInfo_t &info);
    // The edits of one panel into the other, when the layout moves them.
    void movePanelFields(const StdBrowseInfo *from, StdBrowseInfo *to) const;
    void readVisiblePanel(diagnoseInfo_t &info) const;
    static void takePanelFields(const diagnoseInfo_t &shown, diagnoseInfo_t &info);
    QString editedContent() const;

    Ui::StdEcgBrowse *ui;
    // The form's widgets, by the names the code has always used.
    QWidget *m_body = nullptr;
    StdBrowseInfoTop *m_infoTop = nullptr;
    StdBrowseInfoRight *m_infoRight = nullptr;
    QGraphicsView *m_graphicsView = nullptr;

    diagnoseInfo_t m_info;
    int m_leadCount = 12;
    float m_speed = 25.f;       // mm/s
    float m_limbGain = 10.f;    // mm/mV
    float m_chestGain = 10.f;   // mm/mV
    int m_autoGain = 0;         // 1 = automatic gain
    int m_layoutIndex = 0;      // within the lead count's layout list
    StdEcgPreviewScene *m_scene = nullptr;
    QString m_savedContent; // editedContent() of the stored state
};

#endif // STDECGBROWSE_H
