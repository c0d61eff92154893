#ifndef ECGRULERSCENE_H
#define ECGRULERSCENE_H

#include <QColor>
#include <QFont>
#include <QGraphicsScene>
#include <QRectF>

class EcgRulerItem;

// The scene of the measuring overlay. The first left press creates a ruler
// (EcgRulerItem) with the scene's colours, font, rectangle and scale; while
// that ruler lives, presses go to it. Delete removes the selected ruler and
// lets the next press create a new one; clearRuler removes them all. Only the
// left button measures: other presses are dropped here.
//
// The scene owns its rulers. GUI thread only.
class EcgRulerScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit EcgRulerScene(QObject *parent = nullptr);
    ~EcgRulerScene() override;

    // Keeps rect for rulers created later and makes it the scene rectangle.
    void setSceneRect(const QRectF &rect);
    // Hands speed (mm/s), gain (mm/mV) and scale (pixels per mm) to every
    // ruler and keeps them for new ones; repaints nothing.
    void updateRulerInfo(double speed, double gain, double pixelsPerMm);
    // Removes and deletes every ruler; the next press creates one.
    void clearRuler();
    void createRulerItem();
    // Removes the selected items of that type, selects the topmost one left
    // and lets the next press create a ruler, deleted or not.
    void deleteSelectedItems(int type);

    void setRulerColor(const QColor &color) { m_rulerColor = color; }
    void setRateColor(const QColor &color) { m_rateColor = color; }
    void setTimeColor(const QColor &color) { m_timeColor = color; }
    void setAmplitudeColor(const QColor &color) { m_amplitudeColor = color; }
    void setTextFont(const QFont &font) { m_font = font; }

    // State, for tests.
    bool hasRuler() const { return m_rulerFlag; }
    double speed() const { return m_speed; }
    double gain() const { return m_gain; }
    double pixelsPerMm() const { return m_pixelsPerMm; }
    QColor rulerColor() const { return m_rulerColor; }
    QFont textFont() const { return m_font; }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QColor m_rulerColor = Qt::black;
    QColor m_rateColor = Qt::black;
    QColor m_timeColor = Qt::black;
    QColor m_amplitudeColor = Qt::black;
    QFont m_font;
    QRectF m_sceneRect;
    bool m_rulerFlag = false;
    double m_speed = 50.0;
    double m_gain = 20.0;
    double m_pixelsPerMm = 3.543307;
};

#endif // ECGRULERSCENE_H
