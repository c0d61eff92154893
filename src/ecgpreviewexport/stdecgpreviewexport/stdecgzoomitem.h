#ifndef STDECGZOOMITEM_H
#define STDECGZOOMITEM_H

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QObject>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QVector>

#include "stdecgstyle.h"

class UxEcgFile;

// One lead of the record enlarged (the scene passes five times its own
// scale), on its own cached ECG paper, with a time ruler and, when the lead
// is longer than the view, a scroll bar. A double-click on the wave emits
// sigEcgPreview(): the scene then goes back to the preview and disposes of
// the item with deleteLater, never inside this item's own handler.
//
// Units: samples are microvolts at 1000 samples per second; a sample s lies
// s * gain * pxPerMm / 1000 pixels from the zero line, and n samples span
// n * speed * pxPerMm / 1000 pixels.
//
// GUI thread only.
class StdEcgZoomItem : public QObject, public QGraphicsItem, public StdEcgStyle
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    static constexpr double kMinItemSide = 100.0;
    static constexpr double kBarHeight = 20.0;
    static constexpr double kMinSliderWidth = 40.0;

    explicit StdEcgZoomItem(UxEcgFile *file = nullptr, QGraphicsItem *parent = nullptr);
    ~StdEcgZoomItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

    // Takes lead `lead` (a label position, as the preview reports it) out of
    // the record and keeps speed (mm/s), gain (mm/mV), scale (pixels per mm),
    // label and start (ms).
    void setWaveZoomInfo(double speed, double gain, double pixelsPerMm, int lead, QString &label, int startMs);
    void setItemRect(const QRectF &rect);

    // The laid-out item, for tests.
    QRectF waveRect() const { return m_waveRect; }
    QRectF barRect() const { return m_barRect; }
    QRectF sliderRect() const { return m_sliderRect; }
    QString startText() const { return m_startText; }
    int startMs() const { return m_startMs; }
    int endMs() const { return m_endMs; }
    const QVector<qint16> &samples() const { return m_samples; }
    double leadLength() const;          // the whole lead in pixels
    // The time ruler's tick lines.
    QVector<QLineF> rulerTicks() const;

signals:
    void sigEcgPreview();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void updateItemRectInfo();
    void updateScrollBarInfo();
    void updateTimeText();
    void moveScrollBar(const QPointF &pos);
    bool isScrollBarMovable(const QPointF &pos);
    void paintGrid(QPainter *painter);
    void paintHint(QPainter *painter);
    void paintWave(QPainter *painter);
    void paintTimeRuler(QPainter *painter);
    void paintScrollBar(QPainter *painter);

    QRectF m_itemRect;
    QRectF m_waveRect;
    QRectF m_barRect;
    bool m_gridDirty = false;
    QPixmap m_gridPixmap;
    QRectF m_sliderRect;
    double m_sliderX = 0;
    QString m_startText;
    UxEcgFile *m_file = nullptr;
    double m_pxPerMm = 3.543307;
    QVector<qint16> m_samples;
    int m_sampleCount = 0;
    int m_startMs = 0;
    int m_endMs = 0;
    QString m_leadName;
    double m_speed = 25;
    double m_gain = 10;
    QPointF m_lastInsidePos;
    QPointF m_lastPos;
    bool m_dragging = false;
};

#endif // STDECGZOOMITEM_H
