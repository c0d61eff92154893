// Draws every picture the programs embed as resources: one consistent,
// line-drawn icon set on a 24-unit grid, state variants in the palette of the
// style sheets, the wait animation and the lead-placement pictures.
//
// Usage: veltrin_imagegen <output directory>
// Writes the PNG trees below the directory and one .qrc per resource tree
// (uxcustom_images.qrc, uxhintwindow_images.qrc, uxqrcode_images.qrc).

#include "leadpictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <QtMath>

#include <functional>

namespace {

// The palette of the style sheets.
const QColor Accent("#4a7ac4");
const QColor Hover("#6ba5ff");
const QColor Pressed("#355990");
const QColor Disabled("#c3c3c3");
const QColor Ink("#474747");
const QColor White("#ffffff");
const QColor Danger("#e05252");
const QColor Good("#3fae6a");
const QColor Amber("#f0a030");

using Glyph = std::function<void(QPainter &, const QColor &)>;

// Set once in main from argv[1] before anything is drawn. Every PNG path and every .qrc path is
// built on it, so nothing may be saved before it is assigned.
QString outDir;
// Filled by save in call order, keyed by uxcustom, uxhintwindow or uxqrcode. writeQrc sorts each
// list, so the order of drawing calls does not change the generated .qrc files.
QMap<QString, QStringList> trees; // qrc name -> resource-relative files
// Counts failed PNG writes and failed .qrc writes. Drawing goes on after a failure, and main turns
// a nonzero count into exit code 1.
int failures = 0;

void save(const QString &tree, const QString &relative, const QImage &image)
{
    const QString path = outDir + QLatin1Char('/') + relative;
    // mkpath creates every missing level, e.g. outDir/uxcustom/images/page for the first paging
    // icon, so callers never create directories themselves.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "PNG")) {
        QTextStream(stderr) << "cannot write " << path << '\n';
        ++failures;
    }
    trees[tree].append(relative);
}

// A glyph drawn on the 24-unit grid into a square image of the given size.
QImage render(int size, const Glyph &glyph, const QColor &color, const QColor &background = Qt::transparent,
              qreal radius = 0)
{
    // Premultiplied ARGB keeps transparent corners and antialiased edges blending correctly when
    // the PNG is composed onto widgets.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A freshly constructed QImage holds uninitialised pixels, so it is cleared to transparent
    // before anything is painted.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The background is skipped when it has no alpha. The default Qt::transparent therefore gives
    // a bare glyph, and only callers that pass a colour get a filled square or rounded tile.
    if (background.alpha() > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(background);
        p.drawRoundedRect(QRectF(0, 0, size, size), radius, radius);
    }
    // Maps the 24-unit grid onto the image. At size 20 one unit is 20/24 ≈ 0.83 px, so a 2-unit
    // stroke is about 1.7 px wide. The background is drawn before this scale, so radius is in
    // pixels, not grid units.
    p.scale(size / 24.0, size / 24.0);
    // Glyphs may translate or rotate the painter without restoring it. Each render uses a fresh
    // painter, so those transforms never carry into the next image.
    glyph(p, color);
    return image;
}

// Stroke pen for line glyphs: 2 units wide, round ends.
QPen line(const QColor &c, qreal w = 2.0)
{
    QPen pen(c, w);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Clears the brush so open paths are not filled. Any glyph that afterwards draws a filled shape
// must set its own brush again.
void stroke(QPainter &p, const QColor &c, const QPainterPath &path, qreal w = 2.0)
{
    p.setPen(line(c, w));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// The first point starts the path and each later point adds a straight segment. An empty list
// yields an empty path.
QPainterPath polyline(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF &pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    return path;
}

// ---- glyphs ----------------------------------------------------------------

Glyph chevron(int direction) // 0 left, 1 right, 2 up, 3 down
{
    // The base shape points left, with its tip at (-4,0) around the centre (12,12). Rotation turns
    // it: 180 points right, 90 points up and 270 points down, since y grows downward. Any
    // direction other than 0, 1 or 2 falls through to 270.
    return [direction](QPainter &p, const QColor &c) {
        p.translate(12, 12);
        p.rotate(direction == 0 ? 0 : direction == 1 ? 180 : direction == 2 ? 90 : 270);
        stroke(p, c, polyline({ { 3, -7 }, { -4, 0 }, { 3, 7 } }), 2.4);
    };
}

// A chevron with a bar at x=-6 on its tip side. With toStart it points left toward the bar, as for
// the first page; otherwise it is rotated 180 degrees to point right toward a bar on the right, as
// for the last page.
Glyph barChevron(bool toStart)
{
    return [toStart](QPainter &p, const QColor &c) {
        p.translate(12, 12);
        if (!toStart)
            p.rotate(180);
        stroke(p, c, polyline({ { 5, -7 }, { -2, 0 }, { 5, 7 } }), 2.4);
        stroke(p, c, polyline({ { -6, -7 }, { -6, 7 } }), 2.4);
    };
}

// Uses the same direction table as chevron, but translates and rotates the caller's painter
// without restoring it. It therefore has to be the last thing a glyph draws.
void drawFilledChevron(QPainter &p, const QColor &c, int direction)
{
    p.translate(12, 12);
    p.rotate(direction == 0 ? 0 : direction == 1 ? 180 : direction == 2 ? 90 : 270);
    QPainterPath tri;
    tri.moveTo(-4, 0);
    tri.lineTo(3, -5);
    tri.lineTo(3, 5);
    tri.closeSubpath();
    // A 1.5-unit outline in the fill colour rounds the triangle's sharp corners through the pen's
    // round joins.
    p.setPen(line(c, 1.5));
    p.setBrush(c);
    p.drawPath(tri);
}

// Two 11x8 rounded rectangles, spanning -10..1 and -1..10, overlap by 2 units and are tilted -45
// degrees to read as chain links.
void glyphLink(QPainter &p, const QColor &c)
{
    p.translate(12, 12);
    p.rotate(-45);
    p.setPen(line(c, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(-10, -4, 11, 8), 4, 4);
    p.drawRoundedRect(QRectF(-1, -4, 11, 8), 4, 4);
}

void glyphCheck(QPainter &p, const QColor &c)
{
    stroke(p, c, polyline({ { 5.5, 12.5 }, { 10, 17 }, { 18.5, 7.5 } }), 2.6);
}

void glyphClose(QPainter &p, const QColor &c)
{
    // The title-bar glyphs use 1.6-unit strokes because they render at 16 px, where one unit is
    // only two thirds of a pixel.
    stroke(p, c, polyline({ { 6, 6 }, { 18, 18 } }), 1.6);
    stroke(p, c, polyline({ { 18, 6 }, { 6, 18 } }), 1.6);
}

void glyphMinimize(QPainter &p, const QColor &c)
{
    stroke(p, c, polyline({ { 5, 12 }, { 19, 12 } }), 1.6);
}

void glyphMaximize(QPainter &p, const QColor &c)
{
    p.setPen(line(c, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(5.5, 5.5, 13, 13));
}

void glyphRestore(QPainter &p, const QColor &c)
{
    p.setPen(line(c, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(5, 8.5, 10.5, 10.5));
    // The back window is an open path that starts on the front square's top edge and ends on its
    // right edge, so the corner hidden behind the front square is never drawn.
    stroke(p, c, polyline({ { 8.5, 8.5 }, { 8.5, 5 }, { 19, 5 }, { 19, 15.5 }, { 15.5, 15.5 } }), 1.6);
}

// Any nonzero sign draws the horizontal bar, and only a positive sign adds the vertical bar. The
// result is a plain lens for search, a minus for zoom out and a plus for zoom in.
void glyphMagnifier(QPainter &p, const QColor &c, int sign) // sign: 0 none, 1 plus, -1 minus
{
    p.setPen(line(c, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(10.5, 10.5), 6.5, 6.5);
    stroke(p, c, polyline({ { 15.5, 15.5 }, { 20.5, 20.5 } }), 2.6);
    if (sign != 0)
        stroke(p, c, polyline({ { 7.5, 10.5 }, { 13.5, 10.5 } }), 2.0);
    if (sign > 0)
        stroke(p, c, polyline({ { 10.5, 7.5 }, { 10.5, 13.5 } }), 2.0);
}

// A closed outline, symmetric about x=12. It runs from the bottom tip (12,20.5) up the left lobe,
// dips at (12,6.3) and goes down the right lobe back to the tip. It is both filled and stroked by
// callers.
QPainterPath heartPath()
{
    QPainterPath h;
    h.moveTo(12, 20.5);
    h.cubicTo(5, 15.5, 2.5, 12, 2.5, 8.5);
    h.cubicTo(2.5, 5.5, 4.8, 3.5, 7.4, 3.5);
    h.cubicTo(9.4, 3.5, 11, 4.6, 12, 6.3);
    h.cubicTo(13, 4.6, 14.6, 3.5, 16.6, 3.5);
    h.cubicTo(19.2, 3.5, 21.5, 5.5, 21.5, 8.5);
    h.cubicTo(21.5, 12, 19, 15.5, 12, 20.5);
    h.closeSubpath();
    return h;
}

// All points are fractions of the width, so any span works. For ecgTrace(4,20,12) the R peak lands
// at x=4+16*0.52=12.32, y=5, and the S dip at x=13.6, y=16.
QPainterPath ecgTrace(qreal x0, qreal x1, qreal y)
{
    // One beat: baseline, P, QRS spike, T, baseline, across [x0, x1].
    const qreal w = x1 - x0;
    return polyline({ { x0, y }, { x0 + w * 0.25, y }, { x0 + w * 0.32, y - 1.5 }, { x0 + w * 0.38, y },
                      { x0 + w * 0.44, y + 1.5 }, { x0 + w * 0.52, y - 7 }, { x0 + w * 0.60, y + 4 },
                      { x0 + w * 0.66, y }, { x0 + w * 0.76, y - 2 }, { x0 + w * 0.84, y }, { x1, y } });
}

void glyphHeart(QPainter &p, const QColor &c, bool filled)
{
    if (filled) {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPath(heartPath());
        // The beat is always white, not c, so it stands out against the filled heart whatever
        // colour the heart is.
        stroke(p, White, ecgTrace(4, 20, 12), 1.6);
    } else {
        stroke(p, c, heartPath(), 1.8);
    }
}

void glyphPlug(QPainter &p, const QColor &c, bool broken)
{
    p.translate(12, 12);
    p.rotate(-45);
    p.setPen(line(c, 2.0));
    p.setBrush(Qt::NoBrush);
    // In the broken variant each half moves 3 units outward along the tilted axis, opening a
    // visible break between plug and socket.
    const qreal gap = broken ? 3.0 : 0.0;
    // socket half
    p.drawRoundedRect(QRectF(-10 - gap, -4.5, 8, 9), 2, 2);
    p.drawLine(QPointF(-10 - gap, 0), QPointF(-12 - gap, 0));
    // plug half with two pins
    p.drawRoundedRect(QRectF(2 + gap, -4.5, 8, 9), 2, 2);
    p.drawLine(QPointF(10 + gap, 0), QPointF(12 + gap, 0));
    p.drawLine(QPointF(2 + gap, -2), QPointF(-1 + gap, -2));
    p.drawLine(QPointF(2 + gap, 2), QPointF(-1 + gap, 2));
    if (broken) {
        p.resetTransform();
    }
}

void glyphUser(QPainter &p, const QColor &c)
{
    p.setPen(line(c, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12, 8), 4, 4);
    QPainterPath body;
    body.moveTo(4.5, 20.5);
    body.cubicTo(4.5, 15.5, 8, 13.5, 12, 13.5);
    body.cubicTo(16, 13.5, 19.5, 15.5, 19.5, 20.5);
    stroke(p, c, body, 2.0);
}

void glyphLock(QPainter &p, const QColor &c, bool open)
{
    p.setPen(line(c, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(5, 10.5, 14, 10), 2, 2);
    QPainterPath shackle;
    if (open) {
        shackle.moveTo(8, 10.5);
        shackle.lineTo(8, 7);
        // Starts at the rect's left point (8,7) and sweeps clockwise on screen over the top to
        // (16,7), forming the shackle's arch.
        shackle.arcTo(QRectF(8, 3, 8, 8), 180, -180);
        shackle.lineTo(16, 6.5);
        // The open variant stops its right leg at 6.5, clear of the body, and is shifted 4.5 right
        // and 1.5 up. save/restore keeps that shift off the keyhole drawn afterwards.
        p.save();
        p.translate(4.5, -1.5);
        stroke(p, c, shackle, 2.0);
        p.restore();
    } else {
        shackle.moveTo(8, 10.5);
        shackle.lineTo(8, 7);
        shackle.arcTo(QRectF(8, 3, 8, 8), 180, -180);
        // The closed leg ends at 10.5, exactly the body's top edge, so the shackle meets the body.
        shackle.lineTo(16, 10.5);
        stroke(p, c, shackle, 2.0);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(12, 15.5), 1.5, 1.5);
}

void glyphEye(QPainter &p, const QColor &c, bool slashed)
{
    QPainterPath eye;
    eye.moveTo(2.5, 12);
    // Two quadratic curves through the same end points, one bulging up and one down, form the
    // almond outline.
    eye.quadTo(12, 2, 21.5, 12);
    eye.quadTo(12, 22, 2.5, 12);
    stroke(p, c, eye, 1.9);
    p.setPen(line(c, 1.9));
    p.drawEllipse(QPointF(12, 12), 3, 3);
    if (slashed)
        stroke(p, c, polyline({ { 4.5, 20 }, { 19.5, 4 } }), 2.0);
}

void glyphPencil(QPainter &p, const QColor &c)
{
    p.translate(12, 12);
    p.rotate(-45);
    p.setPen(line(c, 1.9));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(-6, -2.8, 12, 5.6));
    QPainterPath tip = polyline({ { -6, -2.8 }, { -10.5, 0 }, { -6, 2.8 } });
    stroke(p, c, tip, 1.9);
    stroke(p, c, polyline({ { 3.5, -2.8 }, { 3.5, 2.8 } }), 1.5);
}

void glyphTrash(QPainter &p, const QColor &c)
{
    stroke(p, c, polyline({ { 4, 6.5 }, { 20, 6.5 } }), 2.0);
    stroke(p, c, polyline({ { 9, 6.5 }, { 9.5, 3.5 }, { 14.5, 3.5 }, { 15, 6.5 } }), 1.8);
    stroke(p, c, polyline({ { 6, 6.5 }, { 7, 20.5 }, { 17, 20.5 }, { 18, 6.5 } }), 2.0);
    stroke(p, c, polyline({ { 10, 10 }, { 10, 17 } }), 1.6);
    stroke(p, c, polyline({ { 14, 10 }, { 14, 17 } }), 1.6);
}

// Three diameters 60 degrees apart give six arms, each with a V near both ends. save/restore keeps
// the rotations absolute (0, 60, 120) instead of letting them add up.
void glyphSnowflake(QPainter &p, const QColor &c)
{
    p.translate(12, 12);
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.rotate(i * 60);
        stroke(p, c, polyline({ { 0, -9 }, { 0, 9 } }), 1.9);
        stroke(p, c, polyline({ { -2.8, -7.5 }, { 0, -5 }, { 2.8, -7.5 } }), 1.6);
        stroke(p, c, polyline({ { -2.8, 7.5 }, { 0, 5 }, { 2.8, 7.5 } }), 1.6);
        p.restore();
    }
}

void glyphGear(QPainter &p, const QColor &c)
{
    QPainterPath gear;
    const int teeth = 8;
    // Sixteen chords, each spanning pi/8 (22.5 degrees) around angle i*22.5. Even i use the tooth
    // radius 9.5 and odd i the root radius 7.3, and the lineTo between chords draws the radial
    // flanks. For example, i=0 spans -11.25..11.25 degrees at radius 9.5.
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal a0 = (i - 0.5) * M_PI / teeth;
        const qreal a1 = (i + 0.5) * M_PI / teeth;
        const qreal r = (i % 2 == 0) ? 9.5 : 7.3;
        const QPointF p0(12 + r * qCos(a0), 12 + r * qSin(a0));
        const QPointF p1(12 + r * qCos(a1), 12 + r * qSin(a1));
        if (i == 0)
            gear.moveTo(p0);
        else
            gear.lineTo(p0);
        gear.lineTo(p1);
    }
    gear.closeSubpath();
    stroke(p, c, gear, 1.7);
    p.setPen(line(c, 1.8));
    p.drawEllipse(QPointF(12, 12), 3, 3);
}

void glyphDocument(QPainter &p, const QColor &c, bool lines = true)
{
    // The outline and the folded corner are one path. With lines=false it is a blank page that
    // glyphPreview and glyphLog draw their own contents onto.
    stroke(p, c, polyline({ { 14, 3 }, { 5.5, 3 }, { 5.5, 21 }, { 18.5, 21 }, { 18.5, 7.5 }, { 14, 3 }, { 14, 7.5 }, { 18.5, 7.5 } }), 1.8);
    if (lines) {
        stroke(p, c, polyline({ { 8.5, 12 }, { 15.5, 12 } }), 1.6);
        stroke(p, c, polyline({ { 8.5, 16 }, { 15.5, 16 } }), 1.6);
    }
}

void glyphEcgWave(QPainter &p, const QColor &c)
{
    stroke(p, c, polyline({ { 2, 13 }, { 6.5, 13 }, { 8.5, 10.5 }, { 10, 13 }, { 11, 14.5 }, { 12.8, 3.5 },
                            { 14.6, 20 }, { 16, 13 }, { 18, 11 }, { 19.5, 13 }, { 22, 13 } }), 1.9);
}

void glyphCompare(QPainter &p, const QColor &c)
{
    stroke(p, c, polyline({ { 2, 8 }, { 7, 8 }, { 9, 3.5 }, { 11, 11 }, { 12.5, 8 }, { 22, 8 } }), 1.7);
    stroke(p, c, polyline({ { 2, 17 }, { 8, 17 }, { 10, 12.5 }, { 12, 20 }, { 13.5, 17 }, { 22, 17 } }), 1.7);
}

void glyphExport(QPainter &p, const QColor &c)
{
    stroke(p, c, polyline({ { 9, 7.5 }, { 5, 7.5 }, { 5, 20.5 }, { 19, 20.5 }, { 19, 7.5 }, { 15, 7.5 } }), 1.9);
    stroke(p, c, polyline({ { 12, 15 }, { 12, 2.5 } }), 1.9);
    stroke(p, c, polyline({ { 8.5, 6 }, { 12, 2.5 }, { 15.5, 6 } }), 1.9);
}

void glyphNumberBadge(QPainter &p, const QColor &c, const QString &digit)
{
    p.setPen(line(c, 1.9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12, 12), 9, 9);
    QFont font(QStringLiteral("DejaVu Sans"));
    // Pixel size 12 is in grid units because the painter is already scaled. At the 20 px menu size
    // the digit is therefore 10 px tall, half the icon.
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(c);
    p.drawText(QRectF(3, 3, 18, 18), Qt::AlignCenter, digit);
}

void glyphIdCard(QPainter &p, const QColor &c)
{
    p.setPen(line(c, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2.5, 5, 15, 13), 2, 2);
    p.drawEllipse(QPointF(7.5, 10), 1.8, 1.8);
    stroke(p, c, polyline({ { 5, 15 }, { 10, 15 } }), 1.6);
    stroke(p, c, polyline({ { 12, 9.5 }, { 15, 9.5 } }), 1.6);
    p.save();
    p.translate(17, 15);
    p.rotate(-45);
    p.setPen(line(c, 1.6));
    // The tilted pencil is filled white so it covers the part of the card outline beneath it.
    p.setBrush(White);
    p.drawRect(QRectF(-4, -1.8, 8, 3.6));
    p.restore();
}

void glyphPrinter(QPainter &p, const QColor &c)
{
    stroke(p, c, polyline({ { 7, 8.5 }, { 7, 3.5 }, { 17, 3.5 }, { 17, 8.5 } }), 1.8);
    p.setPen(line(c, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3, 8.5, 18, 8.5), 2, 2);
    // The white paper sheet covers the lower edge of the printer body it overlaps.
    p.setBrush(White);
    p.drawRect(QRectF(7, 13.5, 10, 7));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(17.5, 11.3), 1, 1);
}

void glyphPreview(QPainter &p, const QColor &c)
{
    glyphDocument(p, c, false);
    p.setPen(line(c, 1.8));
    // The white lens fill hides the page outline behind the lens.
    p.setBrush(White);
    p.drawEllipse(QPointF(11.5, 13), 3.5, 3.5);
    stroke(p, c, polyline({ { 14, 15.5 }, { 17, 18.5 } }), 2.0);
}

void glyphClipboardPlus(QPainter &p, const QColor &c)
{
    p.setPen(line(c, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4.5, 4.5, 15, 17), 2, 2);
    // The white clip covers the board's top edge where the two overlap.
    p.setBrush(White);
    p.drawRoundedRect(QRectF(8.5, 2.5, 7, 4), 1.5, 1.5);
    stroke(p, c, polyline({ { 12, 10 }, { 12, 17 } }), 2.0);
    stroke(p, c, polyline({ { 8.5, 13.5 }, { 15.5, 13.5 } }), 2.0);
}

void glyphReports(QPainter &p, const QColor &c)
{
    p.setPen(line(c, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3.5, 4, 17, 16), 2, 2);
    for (int i = 0; i < 3; ++i) {
        // Three rows of a short dash and a longer line, spaced 4 units apart at y 8.5, 12.5 and
        // 16.5.
        stroke(p, c, polyline({ { 7, 8.5 + i * 4.0 }, { 8, 8.5 + i * 4.0 } }), 2.0);
        stroke(p, c, polyline({ { 10.5, 8.5 + i * 4.0 }, { 17, 8.5 + i * 4.0 } }), 1.7);
    }
}

void glyphLogout(QPainter &p, const QColor &c)
{
    stroke(p, c, polyline({ { 10, 4 }, { 4.5, 4 }, { 4.5, 20 }, { 10, 20 } }), 1.9);
    stroke(p, c, polyline({ { 9.5, 12 }, { 20.5, 12 } }), 1.9);
    stroke(p, c, polyline({ { 16.5, 8 }, { 20.5, 12 }, { 16.5, 16 } }), 1.9);
}

void glyphEmergency(QPainter &p, const QColor &c)
{
    stroke(p, c, heartPath(), 1.8);
    // The beat runs from x=2 to 22, past the heart's sides at 2.5 and 21.5, so it crosses the
    // whole outline.
    stroke(p, c, polyline({ { 2, 12 }, { 7.5, 12 }, { 9.5, 9 }, { 12, 16 }, { 14, 11 }, { 15.5, 12 }, { 22, 12 } }), 1.6);
}

void glyphPlus(QPainter &p, const QColor &c)
{
    stroke(p, c, polyline({ { 12, 5 }, { 12, 19 } }), 2.2);
    stroke(p, c, polyline({ { 5, 12 }, { 19, 12 } }), 2.2);
}

void glyphLog(QPainter &p, const QColor &c)
{
    glyphDocument(p, c, false);
    stroke(p, c, polyline({ { 8.5, 11 }, { 15.5, 11 } }), 1.5);
    stroke(p, c, polyline({ { 8.5, 14.5 }, { 15.5, 14.5 } }), 1.5);
    stroke(p, c, polyline({ { 8.5, 18 }, { 13, 18 } }), 1.5);
}

void glyphInfoCircle(QPainter &p, const QColor &c)
{
    p.setPen(line(c, 1.9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
    stroke(p, c, polyline({ { 12, 11 }, { 12, 17 } }), 2.2);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(12, 7.5), 1.3, 1.3);
}

void glyphExportDoc(QPainter &p, const QColor &c)
{
    stroke(p, c, polyline({ { 13, 3 }, { 5, 3 }, { 5, 21 }, { 12, 21 } }), 1.8);
    stroke(p, c, polyline({ { 13, 3 }, { 18, 8 }, { 18, 11 } }), 1.8);
    stroke(p, c, polyline({ { 12.5, 16.5 }, { 21, 16.5 } }), 1.9);
    stroke(p, c, polyline({ { 18, 13.5 }, { 21, 16.5 }, { 18, 19.5 } }), 1.9);
}

// The big message-box badges: a filled shape with a white symbol.
void badge(QPainter &p, const QColor &c, const QString &kind)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // Warning is the only triangular badge and returns early. Every other kind is a circle with a
    // symbol.
    if (kind == QLatin1String("warning")) {
        QPainterPath tri;
        tri.moveTo(12, 2.5);
        tri.lineTo(22.5, 20.5);
        tri.lineTo(1.5, 20.5);
        tri.closeSubpath();
        // Outlining with a round-join pen in the fill colour rounds the triangle's corners.
        p.setPen(line(c, 2.0));
        p.drawPath(tri);
        stroke(p, White, polyline({ { 12, 8.5 }, { 12, 14 } }), 2.3);
        p.setPen(Qt::NoPen);
        p.setBrush(White);
        p.drawEllipse(QPointF(12, 17.3), 1.3, 1.3);
        return;
    }
    // A radius of 10.5 around (12,12) leaves 1.5 units of margin on each side of the 24-unit grid.
    p.drawEllipse(QPointF(12, 12), 10.5, 10.5);
    if (kind == QLatin1String("information")) {
        stroke(p, White, polyline({ { 12, 10.5 }, { 12, 17 } }), 2.4);
        p.setPen(Qt::NoPen);
        p.setBrush(White);
        p.drawEllipse(QPointF(12, 7), 1.5, 1.5);
    } else if (kind == QLatin1String("critical")) {
        stroke(p, White, polyline({ { 8, 8 }, { 16, 16 } }), 2.4);
        stroke(p, White, polyline({ { 16, 8 }, { 8, 16 } }), 2.4);
    } else {
        // Every kind other than warning, information and critical draws the question mark; main
        // passes "question" for it.
        QPainterPath q;
        q.moveTo(9, 9.3);
        q.cubicTo(9, 5.5, 15, 5.5, 15, 9.3);
        q.cubicTo(15, 11.8, 12, 11.8, 12, 14.5);
        stroke(p, White, q, 2.3);
        p.setPen(Qt::NoPen);
        p.setBrush(White);
        p.drawEllipse(QPointF(12, 17.6), 1.4, 1.4);
    }
}

// ---- image sets ------------------------------------------------------------

// Normal, hover, select (pressed) and disable images of one glyph.
void fourStates(const QString &dir, const QString &name, int size, const Glyph &glyph,
                const QStringList &states = { QString(), QStringLiteral("_hover"), QStringLiteral("_select"),
                                              QStringLiteral("_disable") })
{
    // Suffix to colour: empty gives Accent, _hover gives Hover, _select or _press gives Pressed,
    // _disable gives Disabled, and any other suffix gives Accent. Files land at
    // uxcustom/images/<dir>/<name><state>.png, e.g. page/page_next_hover.png.
    for (const QString &state : states) {
        QColor c = Accent;
        if (state == QLatin1String("_hover"))
            c = Hover;
        else if (state == QLatin1String("_select") || state == QLatin1String("_press"))
            c = Pressed;
        else if (state == QLatin1String("_disable"))
            c = Disabled;
        save(QStringLiteral("uxcustom"), QStringLiteral("uxcustom/images/%1/%2%3.png").arg(dir, name, state),
             render(size, glyph, c));
    }
}

void one(const QString &dir, const QString &name, int size, const Glyph &glyph, const QColor &c,
         const QColor &bg = Qt::transparent, qreal radius = 0)
{
    save(QStringLiteral("uxcustom"), QStringLiteral("uxcustom/images/%1/%2.png").arg(dir, name),
         render(size, glyph, c, bg, radius));
}

// Draws six check-box or radio-button states at 16 px. Colours come from each Variant, and the
// Accent passed to one is ignored by the lambda.
void indicator(const QString &dir, bool round)
{
    struct Variant { QString name; bool selected; QColor ring; QColor fill; };
    const Variant variants[] = {
        { QStringLiteral("select"), true, Accent, Accent },
        { QStringLiteral("select_hover"), true, Hover, Hover },
        { QStringLiteral("select_disable"), true, Disabled, Disabled },
        { QStringLiteral("unselect"), false, Disabled, White },
        { QStringLiteral("unselect_hover"), false, Hover, White },
        { QStringLiteral("unselect_disable"), false, Disabled, QColor("#f2f2f2") },
    };
    for (const Variant &v : variants) {
        // The lambda captures v and round by reference. render calls it before one returns, while
        // both are still in scope.
        one(dir, v.name, 16, [&](QPainter &p, const QColor &) {
            if (round) {
                p.setPen(QPen(v.ring, 1.6));
                p.setBrush(White);
                p.drawEllipse(QPointF(12, 12), 10, 10);
                // A selected radio button gets an inner dot of radius 5.5. An unselected one only
                // gets a near-full fill of radius 9 when its fill is not white, which is the
                // disabled variant.
                if (v.selected) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(v.fill);
                    p.drawEllipse(QPointF(12, 12), 5.5, 5.5);
                } else if (v.fill != White) {
                    p.setPen(Qt::NoPen);
                    p.setBrush(v.fill);
                    p.drawEllipse(QPointF(12, 12), 9, 9);
                }
            } else {
                p.setPen(QPen(v.ring, 1.6));
                p.setBrush(v.selected ? v.fill : v.fill);
                p.drawRoundedRect(QRectF(2, 2, 20, 20), 4, 4);
                // A selected check box is a filled square with a white check on top.
                if (v.selected)
                    glyphCheck(p, White);
            }
        }, Accent);
    }
}

void waitFrames()
{
    // Twelve dots on a ring; the bright head walks round in 24 half steps.
    for (int frame = 1; frame <= 24; ++frame) {
        // A 98x97 canvas centred at (49,48.5). Ring radius 36 plus the largest dot radius of 7.5
        // makes 43.5, which stays inside the 48.5 half-height.
        QImage image(98, 97, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(49, 48.5);
        // The head moves 15 degrees per frame, half the 30-degree dot spacing, so on every second
        // frame it sits between two dots. Frames 1 to 24 cover one full turn.
        const qreal head = (frame - 1) * 15.0; // degrees
        for (int i = 0; i < 12; ++i) {
            const qreal angle = i * 30.0;
            // The +720 keeps fmod's argument positive. For frame 3 (head 30 degrees), the dot at 0
            // degrees trails by 30, so t=1-30/360≈0.917, alpha is 0.15+0.85*0.84≈0.86 and the
            // radius is 4+3.5*0.917≈7.2.
            qreal behind = std::fmod(head - angle + 720.0, 360.0); // how far the dot trails the head
            const qreal t = 1.0 - behind / 360.0;
            QColor c = Accent;
            c.setAlphaF(0.15 + 0.85 * t * t);
            const qreal r = 4.0 + 3.5 * t;
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            // Subtracting 90 puts angle 0 at the top. With y pointing down, larger angles move
            // clockwise, so the head walks clockwise.
            const qreal rad = qDegreesToRadians(angle - 90.0);
            p.drawEllipse(QPointF(36 * qCos(rad), 36 * qSin(rad)), r, r);
        }
        // The painter is ended before saving so that all drawing is finished in the image.
        p.end();
        save(QStringLiteral("uxhintwindow"), QStringLiteral("uxhintwindow/images/wait/style1/%1.png").arg(frame), image);
    }
}

void switchButton()
{
    for (bool on : { true, false }) {
        QImage image(44, 22, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(on ? Accent : Disabled);
        // A 43x21 track with corner radius 10.5 is a full pill. The knob of radius 8.5 sits at
        // x=33 (right) when on and x=11 (left) when off.
        p.drawRoundedRect(QRectF(0.5, 0.5, 43, 21), 10.5, 10.5);
        p.setBrush(White);
        p.drawEllipse(QPointF(on ? 33 : 11, 11), 8.5, 8.5);
        p.end();
        save(QStringLiteral("uxcustom"), QStringLiteral("uxcustom/images/uxswitchbutton/%1.png").arg(on ? "on" : "off"), image);
    }
}

void statusLabels()
{
    // Examination status marks of the report list: a coloured round badge.
    struct Mark { const char *name; QColor color; Glyph glyph; };
    const Mark marks[] = {
        { "label_checkin", QColor("#8a94a6"), [](QPainter &p, const QColor &c) { glyphClipboardPlus(p, c); } },
        { "label_examine", Accent, [](QPainter &p, const QColor &c) { glyphEcgWave(p, c); } },
        { "label_diagnose", QColor("#f5a623"), [](QPainter &p, const QColor &c) { glyphPencil(p, c); } },
        { "label_review", Good, [](QPainter &p, const QColor &c) { glyphCheck(p, c); } },
    };
    for (const Mark &m : marks) {
        QImage image(18, 18, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m.color);
        p.drawEllipse(QRectF(0.5, 0.5, 17, 17));
        // The glyph is mapped into a 12x12 px square offset by 3, centred in the 18 px disc
        // (3+12+3=18), at 0.5 px per grid unit.
        p.translate(3, 3);
        p.scale(12 / 24.0, 12 / 24.0);
        m.glyph(p, White);
        p.end();
        save(QStringLiteral("uxcustom"), QStringLiteral("uxcustom/images/ecgmgr/%1.png").arg(QLatin1String(m.name)), image);
    }
    // The blank mark keeps the column aligned for rows without a status.
    QImage blank(18, 18, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    // Saved fully transparent, at the same 18x18 size as the other marks.
    save(QStringLiteral("uxcustom"), QStringLiteral("uxcustom/images/ecgmgr/label_space.png"), blank);
}

void qrLogo()
{
    QImage image(128, 128, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The white 6 px border is drawn before the grid scale, so its width is in pixels.
    p.setPen(QPen(White, 6));
    p.setBrush(Accent);
    p.drawRoundedRect(QRectF(3, 3, 122, 122), 24, 24);
    p.scale(128 / 24.0, 128 / 24.0);
    p.translate(12, 12);
    p.scale(0.72, 0.72);
    // This chain scales the glyph to 72% about the grid centre. Grid point (12,12.5) lands on the
    // centre, so the heart sits 0.36 unit higher than a plain centred scale would place it.
    p.translate(-12, -12.5);
    p.setPen(Qt::NoPen);
    p.setBrush(White);
    p.drawPath(heartPath());
    // The beat spans 1 to 23, beyond the heart's sides. Outside the heart it is Accent on the
    // Accent tile, so only the stretch across the white heart shows.
    stroke(p, Accent, ecgTrace(1, 23, 12), 1.7);
    p.end();
    save(QStringLiteral("uxqrcode"), QStringLiteral("uxqrcode/images/logo.png"), image);
}

// ---- lead placement ----------------------------------------------------------

void leadPictures()
{
    // Each picture's name becomes its file name under uxcustom/images/leadhint.
    for (const LeadPicture &picture : drawLeadPictures())
        save(QStringLiteral("uxcustom"), QStringLiteral("uxcustom/images/leadhint/%1.png").arg(picture.name),
             picture.image);
}

// Writes outDir/<tree>_images.qrc with sorted entries, so the output is the same from run to run.
// A tree with no files still gets an empty qresource. It returns false only when the file cannot
// be opened.
bool writeQrc(const QString &tree)
{
    QFile file(outDir + QStringLiteral("/%1_images.qrc").arg(tree));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n";
    QStringList files = trees.value(tree);
    files.sort();
    for (const QString &f : files)
        out << "    <file>" << f << "</file>\n";
    out << "  </qresource>\n</RCC>\n";
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // A QGuiApplication must exist before QPainter can draw text and fonts onto a QImage, which
    // glyphNumberBadge does.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: veltrin_imagegen <output directory>\n";
        // Exit code 2 marks a usage error, distinct from 1 for failed writes.
        return 2;
    }
    // Decodes the path argument in the local 8-bit encoding.
    outDir = QString::fromLocal8Bit(argv[1]);

    // The same four states as the fourStates default list, passed explicitly for the
    // user-management icons.
    const QStringList hoverSelectDisable = { QString(), QStringLiteral("_hover"), QStringLiteral("_select"),
                                             QStringLiteral("_disable") };
    // paging bar
    fourStates("page", "page_home", 20, barChevron(true));
    fourStates("page", "page_previous", 20, chevron(0));
    fourStates("page", "page_next", 20, chevron(1));
    fourStates("page", "page_last", 20, barChevron(false));
    fourStates("page", "page_up", 20, chevron(2));
    fourStates("page", "page_down", 20, chevron(3));
    // device search
    fourStates("orvomgr", "link", 24, glyphLink);
    // check boxes and radio buttons
    indicator("checkbutton", false);
    indicator("radiobutton", true);
    // main-window navigation (normal in ink, selected in the accent)
    const QList<QPair<QString, Glyph>> nav = {
        { "checkin", glyphClipboardPlus }, { "emergency", glyphEmergency }, { "report_mgr", glyphReports },
    };
    // Each navigation icon gets an Ink normal image and an Accent _select image at 32 px.
    for (const auto &n : nav) {
        one("mainwindow", n.first, 32, n.second, Ink);
        one("mainwindow", n.first + "_select", 32, n.second, Accent);
    }
    one("mainwindow", "setting", 32, glyphGear, Ink);
    one("mainwindow", "user", 32, glyphUser, Ink);
    one("mainwindow", "logout", 32, glyphLogout, Ink);
    // title-bar buttons: dark glyphs on the white title bar, white on the red
    // hover face of the close button
    one("uxmainwidget", "minimize", 16, glyphMinimize, Ink);
    one("uxmainwidget", "maximize", 16, glyphMaximize, Ink);
    one("uxmainwidget", "normal", 16, glyphRestore, Ink);
    one("uxmainwidget", "close", 16, glyphClose, Ink);
    // The white close glyph is for the red hover face of the close button.
    one("uxmainwidget", "close_press", 16, glyphClose, White);
    // drop-down arrows: a combo box points down while closed, a tree branch
    // points right while closed
    one("combobox", "drop_down_close", 12, [](QPainter &p, const QColor &c) { drawFilledChevron(p, c, 3); }, Accent);
    one("combobox", "drop_down_open", 12, [](QPainter &p, const QColor &c) { drawFilledChevron(p, c, 2); }, Accent);
    one("combobox", "drop_down_disable", 12, [](QPainter &p, const QColor &c) { drawFilledChevron(p, c, 3); }, Disabled);
    one("treewidget", "drop_down_close", 12, [](QPainter &p, const QColor &c) { drawFilledChevron(p, c, 1); }, Accent);
    one("treewidget", "drop_down_open", 12, [](QPainter &p, const QColor &c) { drawFilledChevron(p, c, 3); }, Accent);
    one("treewidget", "drop_down_disable", 12, [](QPainter &p, const QColor &c) { drawFilledChevron(p, c, 1); }, Disabled);
    // report page menu icons
    const QList<QPair<QString, Glyph>> menu = {
        { "browse", [](QPainter &p, const QColor &c) { glyphEye(p, c, false); } },
        { "delete", glyphTrash },
        { "ecg_compare", glyphCompare },
        { "export", glyphExport },
        { "firstecg", [](QPainter &p, const QColor &c) { glyphNumberBadge(p, c, "1"); } },
        { "secondecg", [](QPainter &p, const QColor &c) { glyphNumberBadge(p, c, "2"); } },
        { "pidedit", glyphIdCard },
        { "print", glyphPrinter },
        { "print_preview", glyphPreview },
        { "sample", glyphEcgWave },
    };
    for (const auto &m : menu)
        one("ecgmgr", m.first, 20, m.second, Accent);
    statusLabels();
    // print preview zoom
    fourStates("uxprintpreview", "zoom_in", 24, [](QPainter &p, const QColor &c) { glyphMagnifier(p, c, 1); });
    fourStates("uxprintpreview", "zoom_out", 24, [](QPainter &p, const QColor &c) { glyphMagnifier(p, c, -1); });
    // search buttons inside line edits
    fourStates("search", "search", 20, [](QPainter &p, const QColor &c) { glyphMagnifier(p, c, 0); },
               { QString(), QStringLiteral("_hover"), QStringLiteral("_press"), QStringLiteral("_disable") });
    // acquisition screen
    one("stdecg", "heart", 24, [](QPainter &p, const QColor &c) { glyphHeart(p, c, true); }, Danger);
    one("stdecg", "heart_none", 24, [](QPainter &p, const QColor &c) { glyphHeart(p, c, false); }, Disabled);
    one("stdecg", "connect", 20, [](QPainter &p, const QColor &c) { glyphPlug(p, c, false); }, Good);
    one("stdecg", "connect_fail", 20, [](QPainter &p, const QColor &c) { glyphPlug(p, c, true); }, Danger);
    // user name and password fields
    one("password", "username", 20, glyphUser, Accent);
    one("password", "password", 20, [](QPainter &p, const QColor &c) { glyphLock(p, c, false); }, Accent);
    // Show and hide have no disabled image, only the three states listed.
    fourStates("password", "show", 20, [](QPainter &p, const QColor &c) { glyphEye(p, c, false); },
               { QString(), QStringLiteral("_hover"), QStringLiteral("_select") });
    fourStates("password", "hide", 20, [](QPainter &p, const QColor &c) { glyphEye(p, c, true); },
               { QString(), QStringLiteral("_hover"), QStringLiteral("_select") });
    // message-box badges: kept in the widget tree too
    const QList<QPair<QString, QColor>> badges = {
        { "information", Accent }, { "question", QColor("#4ac4b1") }, { "warning", Amber }, { "critical", Danger },
    };
    // Each badge is rendered twice at 48 px: once into uxcustom under messagebox and once into
    // uxhintwindow under hint.
    for (const auto &b : badges) {
        const QString kind = b.first;
        const Glyph g = [kind](QPainter &p, const QColor &c) { badge(p, c, kind); };
        one("messagebox", kind, 48, g, b.second);
        save(QStringLiteral("uxhintwindow"), QStringLiteral("uxhintwindow/images/hint/%1.png").arg(kind),
             render(48, g, b.second));
    }
    // calendar navigation (white on the blue navigation bar)
    one("calendarwidget", "calendar_previous", 16, chevron(0), White);
    one("calendarwidget", "calendar_next", 16, chevron(1), White);
    one("calendarwidget", "calendar_up", 10, [](QPainter &p, const QColor &c) { drawFilledChevron(p, c, 2); }, White);
    one("calendarwidget", "calendar_down", 10, [](QPainter &p, const QColor &c) { drawFilledChevron(p, c, 3); }, White);
    one("calendarwidget", "calendar_menu_indicator", 10, [](QPainter &p, const QColor &c) { drawFilledChevron(p, c, 3); }, White);
    // settings page list: accent on the list, white on the selected item
    const QList<QPair<QString, Glyph>> settings = {
        { "sample", glyphEcgWave }, { "stdecg", glyphEmergency }, { "preview_export", glyphExportDoc },
        { "about", glyphInfoCircle },
    };
    for (const auto &s : settings) {
        one("setting", s.first, 24, s.second, Accent);
        one("setting", s.first + "_select", 24, s.second, White);
    }
    // user management, list editor and statement dictionary
    fourStates("usermgr", "edit", 20, glyphPencil, hoverSelectDisable);
    fourStates("usermgr", "delete", 20, glyphTrash, hoverSelectDisable);
    fourStates("usermgr", "freeze", 20, glyphSnowflake, hoverSelectDisable);
    fourStates("usermgr", "unfreeze", 20, [](QPainter &p, const QColor &c) { glyphLock(p, c, true); }, hoverSelectDisable);
    // The reorder arrows are 16 px and have only normal and hover images.
    fourStates("usermgr", "edit_up", 16, chevron(2), { QString(), QStringLiteral("_hover") });
    fourStates("usermgr", "edit_down", 16, chevron(3), { QString(), QStringLiteral("_hover") });
    one("usermgr", "add", 20, glyphPlus, Accent);
    one("usermgr", "setting", 20, glyphGear, Accent);
    one("usermgr", "log", 20, glyphLog, Accent);
    switchButton();
    leadPictures();
    waitFrames();
    qrLogo();

    // The .qrc files are written only after every image has been drawn, because trees is complete
    // only at this point.
    for (const QString &tree : { QStringLiteral("uxcustom"), QStringLiteral("uxhintwindow"), QStringLiteral("uxqrcode") }) {
        if (!writeQrc(tree))
            ++failures;
    }
    // Reports how many images were recorded per tree. Paths are recorded even when their write
    // failed, so the failure count is the figure to check.
    QTextStream(stdout) << "uxcustom " << trees.value("uxcustom").size() << ", uxhintwindow "
                        << trees.value("uxhintwindow").size() << ", uxqrcode " << trees.value("uxqrcode").size()
                        << " images\n";
    // Exits with 1 if any PNG or .qrc write failed, otherwise 0.
    return failures == 0 ? 0 : 1;
}
