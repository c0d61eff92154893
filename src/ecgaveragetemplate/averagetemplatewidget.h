#ifndef AVERAGETEMPLATEWIDGET_H
#define AVERAGETEMPLATEWIDGET_H

#include "ecgaveragealgorithm.h"

#include <QColor>
#include <QMap>
#include <QVector>
#include <QWidget>

class EcgWaveScene;

namespace Ui {
class AverageTemplateWidget;
}

// The template view: the averaged beats of the chosen leads drawn over each
// other on ECG paper, centred, with the six fiducial markers on top. It
// reads the caller's map of averaged beats (lead number -> samples,
// negated), which must outlive it, and relays the markers' signals.
// Deletes itself when closed.
class AverageTemplateWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AverageTemplateWidget(QMap<int, QVector<qint16>> *waves, QWidget *parent = nullptr);
    ~AverageTemplateWidget() override;

    void setWaveInfo(int count, double speed, double gain);
    void setLeadVisible(int lead, bool visible, const QColor &color);
    void updateTempPos(int pOn, int pOff, int qrsOn, int qrsOff, int tOn, int tOff);
    void setEcgAverageInfo(const EcgTemplatePos &pos);

    EcgWaveScene *scene() const { return m_scene; }

signals:
    void sigUpdateDiagnosticInfo(int pr, int qrs, int qt, int qtc);
    void sigUpdateTempPos(int pStart, int qStart, int sEnd, int tEnd);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void updateView();

    Ui::AverageTemplateWidget *ui;
    EcgWaveScene *m_scene;
    QMap<int, QVector<qint16>> *m_waves;
};

#endif // AVERAGETEMPLATEWIDGET_H
