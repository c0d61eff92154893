#ifndef ECGAVERAGETEMPLATE_H
#define ECGAVERAGETEMPLATE_H

#include "averagetemplatewidget.h"
#include "diagnoseinfo.h"
#include "ecgaveragealgorithm.h"
#include "waveformwidget.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

#include <memory>

class QToolButton;

namespace Ui {
class EcgAverageTemplate;
}

// The average-template page of the review window. For the record the review
// page loaded into the process-wide UxEcgFile it averages one beat per lead,
// overlays the averaged beats of the chosen leads with six draggable
// fiducial markers, lists the basic ECG parameters and shows the whole strip
// of one lead below. Dragging a marker updates PR, QRS, QT and QTc; the
// review page takes them, the marker positions, the chosen leads and the
// template speed and gain back into the report's diagnoseInfo text.
//
// Only 12-lead records with the standard lead placement. The record facade
// is read under its lock and changed in memory only, and only when exec()
// is given a report text. Every failure is shown to the user (a warning
// box) before exec() returns false. GUI thread only; deletes itself when
// closed.
class EcgAverageTemplate : public QWidget
{
    Q_OBJECT

public:
    // The lead tables: 18 leads by position 0-17 (I, II, III, aVR, aVL, aVF,
    // V1-V9, V3R, V4R, V5R), lead number = position + 1.
    enum { LeadCount = 18, AllLead = 0, AnalysisLead = 2 };

    explicit EcgAverageTemplate(QWidget *parent = nullptr);
    ~EcgAverageTemplate() override;

    // Prepares strips, averaged beats, the report record, markers and views
    // from the loaded record and diagnoseInfo (empty: the record's own
    // values). False after a failure that has been shown to the user.
    bool exec(const QString &diagnoseInfo);

    // Positions of the template speed in 50, 100, 200 mm/s and of the gain in
    // 20, 40, 80 mm/mV; 1 for a value outside its list.
    void getTemplateSpeedGainIndex(int &speedIndex, int &gainIndex) const;
    void setStartMs(int startMs);
    // Shows the four intervals and places the markers from a TemplatePos
    // text ("P onset,QRS onset,QRS offset,T offset"); the kept text and the
    // template positions stay as they are.
    void setDiagnosticInfo(int pr, int qrs, int qt, int qtc, const QString &templatePos);
    void getDiagnosticInfo(int &pr, int &qrs, int &qt, int &qtc, QString &templatePos) const;
    void setSpeed(double speed);
    void setGain(double gain);
    // The report text with the template's intervals, speed, gain, selected
    // leads and marker positions written in (they stay in the record).
    QString getDiagnoseInfo();

    // State, for the review page and tests.
    AverageTemplateWidget *templateView() const { return m_tempView; }
    WaveformWidget *recordView() const { return m_waveView; }
    int selectionMode() const { return m_mode; }
    int shownRecordLead() const { return m_shownLead; }
    QList<int> selectionHistory() const { return m_history; }
    const EcgTemplatePos *templatePos() const { return m_pos.get(); }
    QString templatePosText() const { return m_posText; }
    double speed() const { return m_speed; }
    double gain() const { return m_gain; }
    const QMap<int, QVector<qint16>> &leadStrips() const { return m_waves; }
    const QMap<int, QVector<qint16>> &averagedBeats() const { return m_beats; }
    // The template-row and record-row button of a position 0-17 (null outside).
    QToolButton *templateButton(int position) const;
    QToolButton *recordButton(int position) const;
    QToolButton *allButton() const;

    // The warning text of a record that is not a standard 12-lead record.
    static QString leadSystemWarning(int leadCount, int leadSystem);
    // The TemplatePos text of four positions.
    static QString templatePosText(int pOn, int qrsOn, int qrsOff, int tOff);
    // The button style of a look: text colour on background.
    static QString buttonStyle(const QString &text, const QString &background);

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void toolButtonStyleSheet();
    void updateDiagnosticInfo(int pr, int qrs, int qt, int qtc);
    void updateAverageTemplateIndex();
    void updateAverageTemplatePos(int pStart, int qStart, int sEnd, int tEnd);

private:
    struct Lead
    {
        QToolButton *temp = nullptr;    // template row
        QToolButton *wave = nullptr;    // record row
        QString foreground;
        QString background;
        int number = 0;
    };

    bool checkLeadSystem();
    bool parseTemplateData();
    bool updateDiagnoseInfo(const QString &text);
    void writeEcgFileInfo();
    void readEcgFileInfo();
    bool averageTemplateProcess();
    void createTemplateViews();
    void resetLeadSelection();
    void templateLeadClicked(const Lead &lead);
    void selectWaveLead(const Lead &lead);
    void applyLeadVisibility();
    void followHistory();
    void warn(const QString &text);
    bool available(const Lead &lead) const { return lead.number <= m_leadCount; }
    int analysisLength() const;

    Ui::EcgAverageTemplate *ui;
    Lead m_leads[LeadCount];
    QString m_allColors[2];
    QList<int> m_history;               // lead numbers in selection order
    int m_mode = 0;                     // 0 reset, 1 one lead chosen, 2 toggling
    int m_leadCount = 12;
    diagnoseInfo_t m_info;
    int m_shownLead = -1;
    std::unique_ptr<EcgTemplatePos> m_pos;
    double m_speed = 100.0;
    double m_gain = 40.0;
    QString m_posText;
    QMap<int, QVector<qint16>> m_waves; // lead number -> whole strip, negated
    QMap<int, QVector<qint16>> m_beats; // lead number -> averaged beat, negated
    EcgAveragedBeat m_analysisBeat;     // lead II's averaging, as recorded
    QPointer<AverageTemplateWidget> m_tempView;
    QPointer<WaveformWidget> m_waveView;
};

#endif // ECGAVERAGETEMPLATE_H
