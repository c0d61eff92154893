#include "uxshadowunderlay.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

const char underlayProperty[] = "uxShadowUnderlay"; // on the body: its underlay

} // namespace

UxShadowUnderlay *UxShadowUnderlay::attach(QWidget *body, const QPointF &offset, const QColor &color,
                                           qreal blurRadius)
{
    if (!body || !body->parentWidget())
        return nullptr;
    auto *underlay = qobject_cast<UxShadowUnderlay *>(body->property(underlayProperty).value<QObject *>());
    if (!underlay) {
        underlay = new UxShadowUnderlay(body);
        body->setProperty(underlayProperty, QVariant::fromValue<QObject *>(underlay));
    }
    if (underlay->m_offset != offset || underlay->m_color != color || underlay->m_blurRadius != blurRadius) {
        underlay->m_offset = offset;
        underlay->m_color = color;
        underlay->m_blurRadius = qMax<qreal>(0, blurRadius);
        underlay->m_tile = QPixmap();
        underlay->update();
    }
    underlay->follow();
    return underlay;
}

UxShadowUnderlay::UxShadowUnderlay(QWidget *body)
    : QWidget(body->parentWidget())
    , m_body(body)
{
    setObjectName(QStringLiteral("uxShadowUnderlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    body->installEventFilter(this);
    // The underlay is the parent's child: it goes with the body.
    connect(body, &QObject::destroyed, this, &QObject::deleteLater);
}

// Enough room around the body for the blur and the offset.
int UxShadowUnderlay::margin() const
{
    return int(std::ceil(m_blurRadius + qMax(qAbs(m_offset.x()), qAbs(m_offset.y())))) + 1;
}

void UxShadowUnderlay::follow()
{
    if (!m_body)
        return;
    const int m = margin();
    const QRect area = m_body->geometry().adjusted(-m, -m, m, m);
    if (geometry() != area)
        setGeometry(area);
    stackUnder(m_body);
    setVisible(!m_body->isHidden());
}

bool UxShadowUnderlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_body) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ZOrderChange:
            follow();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

namespace {

// The tile's rectangle is tileLength * margin + 1 pixels wide and high: the
// blur runs along each line one way and back, and only well inside a long
// rectangle does its edge reach the profile it has along a large body.
const int tileLength = 8;

} // namespace

// The effect's own blur of a small rectangle in a tile: its corners are the
// shadow's corners, and its middle row and column are the shadow's edges at
// any length (margin covers the blur and the offset), so a body of any size
// costs one small blur.
QPixmap UxShadowUnderlay::tile(int margin, const QPointF &offset, const QColor &color, qreal blurRadius,
                               qreal ratio)
{
    const int inner = tileLength * margin + 1;
    const int side = inner + 2 * margin;
    QImage image(QSize(side, side) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QGraphicsScene scene(QRectF(0, 0, side, side));
    auto *rect = new QGraphicsRectItem(QRectF(margin, margin, inner, inner));
    rect->setPen(Qt::NoPen);
    rect->setBrush(Qt::black); // the shadow takes its strength from this alpha
    auto *effect = new QGraphicsDropShadowEffect;
    effect->setOffset(offset);
    effect->setColor(color);
    effect->setBlurRadius(blurRadius);
    rect->setGraphicsEffect(effect);
    scene.addItem(rect);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, side, side), scene.sceneRect());
    painter.end();
    return QPixmap::fromImage(image);
}

void UxShadowUnderlay::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    const int m = margin();
    if (m_tile.isNull() || !qFuzzyCompare(m_tile.devicePixelRatioF(), ratio))
        m_tile = tile(m, m_offset, m_color, m_blurRadius, ratio);
    const int c = 2 * m;                          // corner: the margin and as much of the body
    const int side = tileLength * m + 1 + 2 * m;  // of the tile
    const int far = side - c;                     // where the tile's far corners start
    const int mid = side / 2;                     // the tile's middle row and column
    const int w = width();
    const int h = height();
    if (w < 2 * c || h < 2 * c)
        return; // a body narrower than the blur: nothing sensible to draw
    QPainter painter(this);
    auto piece = [&](const QRect &target, const QRect &source) {
        painter.drawPixmap(target, m_tile,
                           QRectF(source.x() * ratio, source.y() * ratio, source.width() * ratio,
                                  source.height() * ratio));
    };
    piece(QRect(0, 0, c, c), QRect(0, 0, c, c));
    piece(QRect(w - c, 0, c, c), QRect(far, 0, c, c));
    piece(QRect(0, h - c, c, c), QRect(0, far, c, c));
    piece(QRect(w - c, h - c, c, c), QRect(far, far, c, c));
    piece(QRect(c, 0, w - 2 * c, c), QRect(mid, 0, 1, c));
    piece(QRect(c, h - c, w - 2 * c, c), QRect(mid, far, 1, c));
    piece(QRect(0, c, c, h - 2 * c), QRect(0, mid, c, 1));
    piece(QRect(w - c, c, c, h - 2 * c), QRect(far, mid, c, 1));
    // The middle lies under the opaque body.
}
