#ifndef ECGWAVESCENE_H
#define ECGWAVESCENE_H

#include "ecgaveragealgorithm.h"

#include <QColor>
#include <QFont>
#include <QGraphicsScene>
#include <QRectF>
#include <QVector>

class QGraphicsView;

namespace UxQgi {
class EcgWaveItem;
class EcgLineItem;
}

// The scene of both template views: it creates and configures the trace
// items and the marker item, hands them the scene rectangle, count, speed
// and gain, and passes the markers' signals on. Only left-button presses
// reach the items. The scene owns its items.
class EcgWaveScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit EcgWaveScene(QObject *parent = nullptr);
    ~EcgWaveScene() override;

    void setSceneRect(const QRectF &rect);
    void setWaveInfo(int count, double speed, double gain);
    void updateTempPos(int pOn, int pOff, int qrsOn, int qrsOff, int tOn, int tOff);
    // Adds one more marker item for the positions.
    void setEcgAverageInfo(const EcgTemplatePos &pos);
    // Replaces every item by one strip trace of samples (not owned).
    void setWave(const QVector<qint16> *samples);
    // Shows or hides the lead's trace; a lead without a trace gets one, shown.
    void setLeadVisible(const QVector<qint16> *samples, bool visible, const QColor &color, int lead);
    void clearItems();

    // Puts the scene on a template view: no saved painter state, smart
    // updates, anchored under the mouse, no scroll bars, antialiased,
    // transparent over the paper behind it, mouse tracking; the scene's
    // font is the host's.
    static void setUpView(QGraphicsView *view, EcgWaveScene *scene, const QFont &font);

    void setWaveColor(const QColor &color) { m_waveColor = color; }
    void setTextColor(const QColor &color) { m_textColor = color; }

    // The items by kind, in the scene's order, for the views' owners and tests.
    QList<UxQgi::EcgWaveItem *> waveItems() const;
    QList<UxQgi::EcgLineItem *> lineItems() const;

signals:
    void sigUpdateDiagnosticInfo(int pr, int qrs, int qt, int qtc);
    void sigUpdateTempPos(int pStart, int qStart, int sEnd, int tEnd);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

private:
    UxQgi::EcgWaveItem *newWaveItem(const QVector<qint16> *samples, const QColor &color);

    QColor m_waveColor = Qt::black;
    QColor m_textColor = Qt::black;
    QFont m_itemFont;
    QRectF m_rect;
    int m_count = 0;
    double m_speed = 25.0;
    double m_gain = 10.0;
};

#endif // ECGWAVESCENE_H
