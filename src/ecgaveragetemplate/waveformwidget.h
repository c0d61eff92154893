#ifndef WAVEFORMWIDGET_H
#define WAVEFORMWIDGET_H

#include <QMap>
#include <QVector>
#include <QWidget>

class EcgWaveScene;

namespace Ui {
class WaveformWidget;
}

// The record view of the template window: the whole strip of one lead on ECG
// paper, with a scroll bar when it is wider than the view. It reads the
// caller's map of strips (lead number -> samples, negated), which must
// outlive it. Deletes itself when closed.
class WaveformWidget : public QWidget
{
    Q_OBJECT

public:
    explicit WaveformWidget(QMap<int, QVector<qint16>> *waves, QWidget *parent = nullptr);
    ~WaveformWidget() override;

    void setWaveInfo(int count, double speed, double gain);
    // Shows the strip of the lead; a number below 0 or above the map's size
    // is ignored, a missing entry is created empty.
    void setLead(int lead);

    EcgWaveScene *scene() const { return m_scene; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void updateView();

    Ui::WaveformWidget *ui;
    EcgWaveScene *m_scene;
    QMap<int, QVector<qint16>> *m_waves;
};

#endif // WAVEFORMWIDGET_H
