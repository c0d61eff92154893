#include "uxplot.h"

#include "uxecgvocabulary.h"

#include "uxdiag.h"

#include <QCache>
#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <functional>

namespace {

const double kEdgeTolerance = 1e-6;     // a line or dot exactly on the far edge still counts
const int kLineEvery = 5;               // mm between grid lines

// Screen paper: 90 dots per inch.
const double kScreenPixelsPerMm = 3.543307;
const double kScreenLineWidth = 0.5;
const double kScreenDotSize = 0.35;
const char *const kScreenLineColor = "#be1b14";
const char *const kScreenDotColor = "#939494";
const char *const kScreenBackground = "#ffffff";

// Backgrounds drawn before, by what they show (kind, size, colours, scale),
// at most this many bytes of pixels. A page that is shown or resized again
// to a size it had gets the same picture back: no drawing, and no fresh
// image memory to fault in.
const int kBackgroundCacheBytes = 48 * 1024 * 1024;

QCache<QString, QPixmap> &backgroundCache()
{
    static QCache<QString, QPixmap> cache(kBackgroundCacheBytes);
    return cache;
}

QString colorKey(const QColor &color)
{
    return QString::number(color.rgba64(), 16);
}

// The picture of key at size: the kept one, or a new one that draw paints
// and that is kept from then on. draw paints on a transparent pixmap of that
// size, or, when it covers every pixel with opaque colour (opaque), on one
// left as it comes: a window-sized picture is not filled twice.
QPixmap cachedBackground(const QString &key, const QSize &size, bool opaque,
                         const std::function<void(QPixmap &)> &draw)
{
    const QString fullKey = key + QLatin1Char('/') + QString::number(size.width()) + QLatin1Char('x')
                            + QString::number(size.height());
    QCache<QString, QPixmap> &cache = backgroundCache();
    if (const QPixmap *kept = cache.object(fullKey))
        return *kept;
    QPixmap pixmap(size);
    if (!opaque)
        pixmap.fill(Qt::transparent);
    draw(pixmap);
    const qint64 bytes = qint64(size.width()) * size.height() * 4;
    if (bytes <= kBackgroundCacheBytes)
        cache.insert(fullKey, new QPixmap(pixmap), int(bytes));
    return pixmap;
}

} // namespace

UxPlot::UxPlot(QObject *parent)
    : QObject(parent)
{
}

UxPlot::~UxPlot()
{
    UX_DIAG();
}

void UxPlot::setDropShadow(QWidget *widget, const QPointF &offset, const QColor &color, qreal blurRadius)
{
    if (!widget)
        return;
    auto *effect = new QGraphicsDropShadowEffect(widget);
    effect->setOffset(offset);
    effect->setColor(color);
    effect->setBlurRadius(blurRadius);
    widget->setGraphicsEffect(effect);      // deletes the previous effect
}

void UxPlot::setWindowBrush(QWidget *widget, const QPixmap &pixmap)
{
    // The same picture again: the palette stays, and its children are not
    // told of a change.
    const QPalette &current = widget->palette();
    auto same = [&](QPalette::ColorGroup group) {
        const QBrush &brush = current.brush(group, QPalette::Window);
        return brush.style() == Qt::TexturePattern && brush.texture().cacheKey() == pixmap.cacheKey();
    };
    if (widget->autoFillBackground() && same(QPalette::Active) && same(QPalette::Inactive)
        && same(QPalette::Disabled))
        return;
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(pixmap));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void UxPlot::setBackgroundColor(QWidget *widget, const QColor &color)
{
    if (!widget || widget->width() <= 0 || widget->height() <= 0)
        return;
    const QPixmap pixmap = cachedBackground(QStringLiteral("plain/") + colorKey(color), widget->size(),
                                            color.alpha() == 255, [&color](QPixmap &target) {
                                                QPainter painter(&target);
                                                paintBackground(&painter, target.rect(), PlainBackground, 0,
                                                                color, color, color);
                                            });
    setWindowBrush(widget, pixmap);
}

void UxPlot::drawEcgGrid(QPixmap &pixmap, int width, int height, double pixelsPerMm, double lineWidth,
                         double dotSize, const QColor &lineColor, const QColor &dotColor,
                         const QColor &backgroundColor)
{
    if (width <= 0 || height <= 0) {
        pixmap = QPixmap();
        return;
    }
    pixmap = QPixmap(width, height);
    QPainter painter(&pixmap);
    drawEcgGrid(&painter, width, height, pixelsPerMm, lineWidth, dotSize, lineColor, dotColor,
                backgroundColor);
}

void UxPlot::drawEcgGrid(QPainter *painter, double width, double height, double pixelsPerMm, double lineWidth,
                         double dotSize, const QColor &lineColor, const QColor &dotColor,
                         const QColor &backgroundColor)
{
    if (!painter || width <= 0 || height <= 0)
        return;
    painter->save();
    painter->fillRect(QRectF(0, 0, width, height), backgroundColor);
    // Without a scale there is no paper to rule, only its colour (and a zero
    // step would never leave the loops below).
    if (!(pixelsPerMm > 0)) {
        painter->restore();
        return;
    }

    // Positions are i * s rather than a running sum, so that rounding does
    // not drift across a page of several hundred millimetres.
    const double s = pixelsPerMm;
    painter->setPen(QPen(QBrush(lineColor), lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (int i = 0; i * s <= width + kEdgeTolerance; i += kLineEvery)
        painter->drawLine(QLineF(i * s, 0, i * s, height));
    for (int j = 0; j * s <= height + kEdgeTolerance; j += kLineEvery)
        painter->drawLine(QLineF(0, j * s, width, j * s));

    const int d = int(dotSize);
    if (d >= 1) {
        for (int i = 0; i * s <= width + kEdgeTolerance; ++i) {
            if (i % kLineEvery == 0)
                continue;
            for (int j = 0; j * s <= height + kEdgeTolerance; ++j) {
                if (j % kLineEvery == 0)
                    continue;
                painter->fillRect(QRect(int(i * s), int(j * s), d, d), dotColor);
            }
        }
    }
    painter->restore();
}

void UxPlot::setEcgGridBackground(QWidget *widget)
{
    if (!widget || widget->width() <= 0 || widget->height() <= 0)
        return;
    // Screen paper has one scale and one set of colours: its size alone
    // tells one picture from another.
    const QPixmap pixmap = cachedBackground(QStringLiteral("screen-grid"), widget->size(), true, [](QPixmap &target) {
        QPainter painter(&target);
        drawEcgGrid(&painter, target.width(), target.height(), kScreenPixelsPerMm, kScreenLineWidth,
                    kScreenDotSize, QColor(kScreenLineColor), QColor(kScreenDotColor), QColor(kScreenBackground));
    });
    setWindowBrush(widget, pixmap);
}

void UxPlot::setPageBackground(QWidget *widget, int style, int stripWidth)
{
    setPageBackground(widget, style, stripWidth, UxEcgVocabulary::pageFillColor());
}

void UxPlot::setPageBackground(QWidget *widget, int style, int stripWidth, const QColor &fill)
{
    setBackgroundStyle(widget, style, stripWidth, fill, UxEcgVocabulary::pageEdgeColor(),
                       UxEcgVocabulary::pageFillColor());
}

void UxPlot::setBackgroundStyle(QWidget *widget, int style, int stripWidth, const QColor &fillColor,
                                const QColor &edgeColor, const QColor &innerColor)
{
    if (!widget || style < LeftEdge || style > AllEdges || widget->width() <= 0 || widget->height() <= 0)
        return;
    const QString key = QStringLiteral("edges/%1/%2/%3/%4/%5")
                            .arg(style)
                            .arg(stripWidth)
                            .arg(colorKey(fillColor), colorKey(edgeColor), colorKey(innerColor));
    // The inner part and the strips' gradients cover the whole picture.
    const bool opaque = fillColor.alpha() == 255 && edgeColor.alpha() == 255 && innerColor.alpha() == 255;
    const QPixmap pixmap = cachedBackground(key, widget->size(), opaque, [&](QPixmap &target) {
        QPainter painter(&target);
        paintBackground(&painter, target.rect(), style, stripWidth, fillColor, edgeColor, innerColor);
    });
    setWindowBrush(widget, pixmap);
}

void UxPlot::paintBackground(QPainter *painter, const QRect &rect, int style, int stripWidth,
                             const QColor &fillColor, const QColor &edgeColor, const QColor &innerColor)
{
    if (!painter || style < PlainBackground || style > AllEdges || rect.isEmpty())
        return;
    const bool left = style == LeftEdge || style == LeftRightEdges || style == AllEdges;
    const bool right = style == RightEdge || style == LeftRightEdges || style == AllEdges;
    const bool top = style == TopEdge || style == TopBottomEdges || style == AllEdges;
    const bool bottom = style == BottomEdge || style == TopBottomEdges || style == AllEdges;

    const int x = rect.x();
    const int y = rect.y();
    const int w = rect.width();
    const int h = rect.height();
    const int sw = qMax(0, stripWidth);
    const QRect inner(x + (left ? sw : 0), y + (top ? sw : 0), w - (left ? sw : 0) - (right ? sw : 0),
                      h - (top ? sw : 0) - (bottom ? sw : 0));
    painter->fillRect(inner, fillColor);

    // One strip: gradient from the outer edge point to the inner edge point.
    auto strip = [&](const QRect &band, const QPointF &outer, const QPointF &innerPoint) {
        QLinearGradient gradient(outer, innerPoint);
        gradient.setColorAt(0, edgeColor);
        gradient.setColorAt(1, innerColor);
        painter->fillRect(band, gradient);
    };
    if (sw > 0) {
        if (left)
            strip(QRect(x, y, sw, h), QPointF(x, y), QPointF(x + sw, y));
        if (right)
            strip(QRect(x + w - sw, y, sw, h), QPointF(x + w, y), QPointF(x + w - sw, y));
        if (top)
            strip(QRect(x, y, w, sw), QPointF(x, y), QPointF(x, y + sw));
        if (bottom)
            strip(QRect(x, y + h - sw, w, sw), QPointF(x, y + h), QPointF(x, y + h - sw));
    }
}

void UxPlot::whiteToTransparent(QImage &image)
{
    if (image.isNull())
        return;
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            line[x] = (line[x] == 0xffffffffu) ? qRgba(255, 255, 255, 0) : (line[x] | 0xff000000u);
        }
    }
}
