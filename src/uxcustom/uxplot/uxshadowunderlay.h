#ifndef UXSHADOWUNDERLAY_H
#define UXSHADOWUNDERLAY_H

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QWidget>

// A drop shadow painted behind a widget by a sibling of its own, for large
// opaque rectangular bodies whose contents repaint often (a table, a wave
// view). A QGraphicsDropShadowEffect on such a body renders the body and
// everything in it into a pixmap and blurs it again at every repaint of any
// child; the underlay blurs once per size and otherwise paints a kept
// pixmap. It looks like the effect on an opaque rectangle: the shadow of the
// body's rectangle, stacked right under the body. Its middle, under the
// body, stays unpainted: the body must be opaque.
//
// The underlay follows the body's geometry, visibility and stacking, takes
// no mouse input, and goes with the body.
class UxShadowUnderlay : public QWidget
{
    Q_OBJECT

public:
    // The body's underlay, made on the first call and given the new values
    // on later ones. Null for a null body or a body without a parent widget.
    static UxShadowUnderlay *attach(QWidget *body, const QPointF &offset, const QColor &color, qreal blurRadius);

    QPointF offset() const { return m_offset; }
    QColor color() const { return m_color; }
    qreal blurRadius() const { return m_blurRadius; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    explicit UxShadowUnderlay(QWidget *body);
    void follow();
    int margin() const;
    static QPixmap tile(int margin, const QPointF &offset, const QColor &color, qreal blurRadius, qreal ratio);

    QPointer<QWidget> m_body;
    QPointF m_offset;
    QColor m_color;
    qreal m_blurRadius = 0;
    QPixmap m_tile; // the blurred shadow of a small rectangle (see tile()); null when stale
};

#endif // UXSHADOWUNDERLAY_H
