#ifndef ECGWAVEITEM_H
#define ECGWAVEITEM_H

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>

namespace UxQgi {

// One trace of the template views: a whole lead strip with a scroll bar
// (single-trace mode, lead number -1) or one lead's averaged beat centred in
// the view. Scene coordinates: 3.543307 pixels per millimetre, speed in
// mm/s, gain in mm/mV, one sample per millisecond, 1000 units per millivolt;
// the samples come in negated, so that positive voltages are drawn upward.
//
// The sample vector is the caller's and must outlive the item.
class EcgWaveItem : public QGraphicsItem
{
public:
    enum { Type = QGraphicsItem::UserType + 15 };

    explicit EcgWaveItem(const QVector<qint16> *samples, QGraphicsItem *parent = nullptr);
    ~EcgWaveItem() override;

    // Stores the rectangle (also the bounding rectangle) and lays out the
    // trace: all of it when it fits, else a scroll bar 20 pixels high.
    void setItemRect(const QRectF &rect);
    // Count (samples the x offset centres), speed and gain; no new layout.
    void setItemInfo(int count, double speed, double gain);

    void setWaveColor(const QColor &color) { m_waveColor = color; }
    void setTextColor(const QColor &color) { m_textColor = color; }
    void setFont(const QFont &font) { m_font = font; }
    void setLeadNumber(int lead) { m_lead = lead; }
    int leadNumber() const { return m_lead; }

    // The layout as it stands, for the views' owners and tests.
    int first() const { return m_first; }
    int last() const { return m_last; }
    double xOffset() const { return m_xOffset; }
    QRectF scrollBar() const { return m_scrollBar; }
    QRectF slider() const { return m_slider; }
    QString leftLabel() const { return m_leftText; }
    QString rightLabel() const { return m_rightText; }
    // Scene x of sample i of the vector, with the current range and offset.
    double sampleX(int i) const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void updateXOffset();
    void layout();
    void scrollTo(double x);
    bool passesScrollCheck(const QPointF &pos);
    double pixelsPerSample() const { return m_speed * m_pixelsPerMm / 1000.0; }

    int m_lead = -1;
    QColor m_waveColor = Qt::black;
    QColor m_textColor = Qt::black;
    QFont m_font;
    QRectF m_itemRect;
    QRectF m_waveArea;
    QRectF m_scrollBar;
    QRectF m_slider;
    double m_sliderOffset = 0.0;
    QPointF m_leftPos, m_rightPos;
    QString m_leftText, m_rightText;
    double m_pixelsPerMm = 3.543307;
    double m_thinPen = 0.7086614;   // 0.2 mm
    double m_xOffset = 0.0;
    const QVector<qint16> *m_samples;
    int m_first = 0;
    int m_last = 0;
    int m_count = 0;
    double m_speed = 25.0;
    double m_gain = 10.0;
    QPointF m_lastInBar;
    QPointF m_lastPos;
    bool m_dragging = false;
};

} // namespace UxQgi

#endif // ECGWAVEITEM_H
