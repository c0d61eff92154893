#ifndef ECGMEASURE_H
#define ECGMEASURE_H

#include <QWidget>

class EcgRulerScene;
class QGraphicsView;

namespace Ui {
class EcgMeasure;
}

// The measuring overlay: a transparent graphics view laid over a page's
// traces, on which the user draws rulers (EcgRulerScene). The scene maps one
// to one onto the view's pixels. The page hands it the speed, gain and
// screen scale the traces are drawn with, and clears the rulers.
//
// GUI thread only. The widget deletes itself when closed and owns its scene.
class EcgMeasure : public QWidget
{
    Q_OBJECT

public:
    // Label colour of the rulers and their texts.
    static constexpr const char *kRulerColor = "#4A7AC4";

    explicit EcgMeasure(QWidget *parent = nullptr);
    ~EcgMeasure() override;

    // Speed (mm/s), gain (mm/mV) and scale (pixels per mm) for the rulers.
    void updateRulerInfo(double speed, double gain, double pixelsPerMm);
    void clearRuler();

    EcgRulerScene *rulerScene() const { return m_scene; }
    QGraphicsView *graphicsView() const;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void initRulerScene();
    void updateSceneRect();

    Ui::EcgMeasure *ui;
    EcgRulerScene *m_scene = nullptr;
};

#endif // ECGMEASURE_H
