#ifndef ECGLINEITEM_H
#define ECGLINEITEM_H

#include "ecgaveragealgorithm.h"

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QObject>
#include <QPointF>
#include <QRectF>

namespace UxQgi {

// The six fiducial markers over the averaged beats: P onset "P1", P offset
// "P2", QRS onset "Q", QRS offset "S", T onset "T1" and T offset "T2", each a
// labelled vertical line the user drags sideways. Positions are samples of
// the analysed lead (milliseconds of the recording); the marker at v stands
// over sample v - start of the averaged beats, on the trace items' scale.
//
// Every accepted drag step reports PR, QRS, QT and QTc (Bazett), then the
// four positions the report keeps. updateTempPos moves the markers silently.
class EcgLineItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    enum { Type = QGraphicsItem::UserType + 25 };
    enum Marker { NoMarker = 0, POnset, POffset, QrsOnset, QrsOffset, TOnset, TOffset, MarkerCount = 6 };

    explicit EcgLineItem(QGraphicsItem *parent = nullptr);
    ~EcgLineItem() override;

    void setLineColor(const QColor &color) { m_lineColor = color; }
    void setFont(const QFont &font);
    void setItemRect(const QRectF &rect);
    void setEcgAverageInfo(const EcgTemplatePos &pos);
    void setItemInfo(int count, double speed, double gain);
    void updateTempPos(int pOn, int pOff, int qrsOn, int qrsOff, int tOn, int tOff);

    const EcgTemplatePos &positions() const { return m_pos; }
    // Handle (hit rectangle) of marker 1..6; a null rectangle otherwise.
    QRectF handle(int marker) const;
    // Scene x of position v.
    double markerX(int v) const;
    double xOffset() const { return m_xOffset; }
    int selectedMarker() const { return m_selected; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }

signals:
    void sigUpdateDiagnosticInfo(int pr, int qrs, int qt, int qtc);
    void sigUpdateTempPos(int pStart, int qStart, int sEnd, int tEnd);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    void widenEnd();
    void updateHandles();
    bool dragStep(double x);
    int *markerPosition(int marker);

    QColor m_lineColor = Qt::black;
    QFont m_font;
    QRectF m_itemRect;
    QRectF m_handles[MarkerCount];
    int m_selected = NoMarker;
    double m_pixelsPerMm = 3.543307;
    double m_penWidth = 1.0;
    double m_xOffset = 0.0;
    int m_count = 0;
    double m_speed = 25.0;
    double m_gain = 10.0;
    int m_labelWidth = 0;
    int m_labelHeight = 0;
    EcgTemplatePos m_pos;
    QPointF m_previous;
    bool m_dragging = false;
};

} // namespace UxQgi

#endif // ECGLINEITEM_H
