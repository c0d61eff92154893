#ifndef ECGRULERITEM_H
#define ECGRULERITEM_H

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>

// One measuring ruler: a rectangle the user spans with the left button and
// then resizes by its edges and corners. It reads the time its width covers
// (ms), the heart rate that time would be as an RR interval (bpm) and the
// amplitude its height covers (mV), at the paper speed, gain and screen scale
// it was last given.
//
// The item stays at the scene origin untransformed, so item and scene
// coordinates are the same; its bounding rectangle is the scene rectangle at
// creation, so every press inside it reaches the ruler. The labels are
// computed at each release of a drag, never in between: a new scale shows at
// the next release over the ruler.
//
// GUI thread only.
class EcgRulerItem : public QObject, public QGraphicsItem
{
public:
    enum { Type = QGraphicsItem::UserType + 15 };

    // The handle under a point: an edge strip, or two strips at a corner.
    enum HitRegion {
        NoRegion = 0,
        LeftEdge = 1,
        RightEdge = 2,
        TopEdge = 3,
        BottomEdge = 4,
        TopLeftCorner = 5,
        TopRightCorner = 6,
        BottomLeftCorner = 7,
        BottomRightCorner = 8
    };

    // Thickness of a handle strip, pixels, centred on its edge and running
    // half of it beyond both ends.
    static constexpr double kStripWidth = 20.0;
    // Least extent a resize leaves, pixels: a moved left or top edge may
    // come to exactly this, a moved right or bottom edge must exceed it.
    static constexpr double kMinExtent = 12.0;

    explicit EcgRulerItem(QGraphicsItem *parent = nullptr);
    ~EcgRulerItem() override;

    void setRulerColor(const QColor &color) { m_rulerColor = color; }
    void setRateColor(const QColor &color) { m_rateColor = color; }
    void setTimeColor(const QColor &color) { m_timeColor = color; }
    void setAmplitudeColor(const QColor &color) { m_amplitudeColor = color; }
    void setTextFont(const QFont &font) { m_font = font; }
    void setItemRect(const QRectF &rect);
    // Paper speed (mm/s), gain (mm/mV) and screen scale (pixels per mm) of
    // the next label computation; neither recomputes nor repaints.
    void updateRulerInfo(double speed, double gain, double pixelsPerMm);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;
    int type() const override { return Type; }

    // State, for the scene and for tests.
    QRectF rulerRect() const { return m_rulerRect; }
    QRectF itemRect() const { return m_itemRect; }
    int hitRegion() const { return m_hitRegion; }
    bool isDrawn() const { return m_drawn; }
    QString rateText() const { return m_rateText; }
    QString timeText() const { return m_timeText; }
    QString amplitudeText() const { return m_amplitudeText; }
    QRectF leftStrip() const { return m_leftStrip; }
    QRectF rightStrip() const { return m_rightStrip; }
    QRectF topStrip() const { return m_topStrip; }
    QRectF bottomStrip() const { return m_bottomStrip; }

    // The three labels of a ruler W x H pixels at speed v, gain g and scale
    // p: time "%1 ms", rate "%1 bpm" and amplitude "%1 mv" (three decimals).
    // A ruler narrower than one pixel has no rate: "-- bpm".
    static void rulerTexts(double width, double height, double speed, double gain, double pixelsPerMm,
                           QString *time, QString *rate, QString *amplitude);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    void updateHandleRects();
    void updateHitRegion(const QPointF &point);
    void resizeRect(const QPointF &point);
    void updateRulerText();
    void updateCursor();
    void normalizeRect();
    QPointF rectTopLeft() const;

    QColor m_rulerColor = Qt::black;
    QColor m_rateColor = Qt::black;
    QColor m_timeColor = Qt::black;
    QColor m_amplitudeColor = Qt::black;
    QFont m_font;
    QRectF m_itemRect;
    QPointF m_pressPoint;
    QPointF m_currentPoint;
    QRectF m_rulerRect;         // may have negative extents until normalised
    int m_hitRegion = NoRegion;
    QRectF m_leftStrip;
    QRectF m_rightStrip;
    QRectF m_topStrip;
    QRectF m_bottomStrip;
    bool m_drawn = false;
    QString m_rateText;
    QString m_timeText;
    QString m_amplitudeText;
    double m_speed = 50.0;
    double m_gain = 20.0;
    double m_pixelsPerMm = 3.543307;
};

#endif // ECGRULERITEM_H
