// Lead-placement pictures. Each picture shows the limb electrodes on a small
// whole-body figure, the chest electrodes on an anterior view of the trunk
// and, when the lead system has electrodes on the back, a posterior view.
//
// Anatomy (trunk views, model units: the trunk is about 80 units wide at the
// armpits, the midline at x = 50, y grows downwards from the neck):
// - the anterior ends of ribs 1-7 meet the sternum 9 units apart, rib 2 at
//   the sternal angle; each rib falls away laterally (ribY), so an
//   intercostal space lies lower at the mid-clavicular line than at the
//   sternal border, as on the patient;
// - V1/V2: 4th intercostal space at the right/left sternal border; V4: 5th
//   space, left mid-clavicular line; V3 halfway between V2 and V4; V5 and
//   V6: anterior and mid-axillary lines at the horizontal level of V4;
// - right-sided leads mirror the left-sided ones (V3R between V1 and V4R);
// - one space up/down moves V1/V2 and V4 (and with V4 the level of V5/V6)
//   one intercostal space;
// - V7, V8, V9: posterior axillary, scapular (through the inferior angle of
//   the scapula) and left paravertebral lines, at the horizontal level of V6;
// - Frank: I, E, C, A and M in one transverse plane at the level of V4
//   (right mid-axillary, front midline, 45 degrees between E and A, left
//   mid-axillary, back midline), H on the back of the neck, F on the left
//   leg (the left-leg electrode LL);
// - limb electrodes on the wrists and ankles, IEC colours.
// The anterior view shows the patient's right on the viewer's left; the
// posterior view, seen from behind, the patient's left on the viewer's left.

#include "leadpictures.h"

#include <QFont>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

enum class View { Front, Back };
enum class Side { Above, Below, Left, Right };

struct Electrode
{
    QString label;
    View view;
    QPointF at;                          // model units of the trunk view
    QColor color;
    Side labelSide;
};

// Picture-wide colours.
const QColor Skin("#eef3fa");
const QColor SkinEdge("#9db5da");
const QColor Bone("#c4d3ea");
const QColor Guide("#d5deec");
const QColor GuideText("#8a98b0");
const QColor LabelInk("#1f2f4d");
const QColor White("#ffffff");
const QColor Frame("#4a7ac4");

// IEC colours of the limb and chest electrodes.
const QColor Red("#e53935");
const QColor Yellow("#f2c200");
const QColor Green("#2e9d48");
const QColor Brown("#8d5524");
const QColor Black("#212121");
const QColor Violet("#8e44ad");
const QColor Extra("#1e88c8");            // chest electrodes beyond the first six

// ---- anatomy of the trunk views ---------------------------------------------

const qreal Midline = 50;
const qreal SternumHalf = 5;              // half width of the sternum
const qreal SternalBorder = 7;            // electrode centre beside the sternum
const qreal MidClavicular = 20;           // distances from the midline
const qreal AnteriorAxillary = 30;
const qreal MidAxillary = 37;
const qreal PosteriorAxillary = 36;       // back view
const qreal Scapular = 20;
const qreal Paravertebral = 7;
const qreal RibStep = 9;
const qreal Rib1 = 22;                    // anterior end of rib 1
const qreal RibFall = 0.010;              // fall of a rib per squared unit off the sternum
const qreal ViewBottom = 128;             // the trunk views end at the hips

qreal ribY(int rib, qreal dx)
{
    const qreal off = qMax<qreal>(0, qAbs(dx) - SternumHalf);
    return Rib1 + (rib - 1) * RibStep + RibFall * off * off;
}

// Middle of intercostal space n (between ribs n and n + 1).
qreal spaceY(int space, qreal dx)
{
    return (ribY(space, dx) + ribY(space + 1, dx)) / 2;
}

QPointF left(qreal dx, qreal y) { return QPointF(Midline + dx, y); }   // patient's left, front view
QPointF right(qreal dx, qreal y) { return QPointF(Midline - dx, y); }  // patient's right, front view
QPointF backLeft(qreal dx, qreal y) { return QPointF(Midline - dx, y); } // patient's left, back view

// Positions of the precordial electrodes, moved by shift intercostal spaces.
QMap<QString, QPointF> chestSites(int shift)
{
    QMap<QString, QPointF> s;
    s["V1"] = right(SternalBorder, spaceY(4 + shift, SternalBorder));
    s["V2"] = left(SternalBorder, spaceY(4 + shift, SternalBorder));
    s["V4"] = left(MidClavicular, spaceY(5 + shift, MidClavicular));
    s["V3"] = (s["V2"] + s["V4"]) / 2;
    const qreal level = s["V4"].y();
    s["V5"] = left(AnteriorAxillary, level);
    s["V6"] = left(MidAxillary, level);
    s["V4R"] = right(MidClavicular, level);
    s["V3R"] = (s["V1"] + s["V4R"]) / 2;
    s["V5R"] = right(AnteriorAxillary, level);
    s["V7"] = backLeft(PosteriorAxillary, level);
    s["V8"] = backLeft(Scapular, level);
    s["V9"] = backLeft(Paravertebral, level);
    return s;
}

QPainterPath trunkOutline()
{
    QPainterPath half;
    half.moveTo(43, 0);
    half.lineTo(42.5, 11);
    half.cubicTo(34, 15, 18, 14, 10, 19);        // trapezius to the shoulder
    half.cubicTo(4, 23, 6, 36, 11.5, 42);        // shoulder cap down to the armpit
    half.cubicTo(12, 62, 14, 82, 15.5, 98);      // chest wall to the waist
    half.cubicTo(14, 110, 11, 118, 11, ViewBottom);
    half.lineTo(Midline, ViewBottom);
    half.lineTo(Midline, 0);
    half.closeSubpath();
    QPainterPath whole = half;
    whole.addPath(QTransform(-1, 0, 0, 1, 2 * Midline, 0).map(half));
    return whole.simplified();
}

QPainterPath armOutline(bool onLeftOfView)
{
    QPainterPath arm;
    arm.moveTo(8, 21);
    arm.cubicTo(0, 24, -1, 34, -1.5, 48);
    arm.lineTo(-3.5, ViewBottom);
    arm.lineTo(7, ViewBottom);
    arm.lineTo(9.5, 50);
    arm.cubicTo(10, 40, 12, 28, 8, 21);
    arm.closeSubpath();
    return onLeftOfView ? arm : QTransform(-1, 0, 0, 1, 2 * Midline, 0).map(arm);
}

// ---- drawing helpers ---------------------------------------------------------

QFont labelFont(qreal pixels, bool bold = true)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qMax(8, qRound(pixels)));
    font.setBold(bold);
    return font;
}

// Text with a white halo, so that it reads over lines and other electrodes.
void haloText(QPainter &p, const QPointF &anchor, Side side, qreal gap, const QString &text, const QFont &font,
              const QColor &ink)
{
    const QFontMetricsF fm(font);
    const qreal w = fm.horizontalAdvance(text);
    const qreal ascent = fm.ascent();
    const qreal h = fm.ascent() + fm.descent();
    QPointF origin;                      // baseline start
    switch (side) {
    case Side::Above: origin = QPointF(anchor.x() - w / 2, anchor.y() - gap - fm.descent()); break;
    case Side::Below: origin = QPointF(anchor.x() - w / 2, anchor.y() + gap + ascent); break;
    case Side::Left: origin = QPointF(anchor.x() - gap - w, anchor.y() - h / 2 + ascent); break;
    case Side::Right: origin = QPointF(anchor.x() + gap, anchor.y() - h / 2 + ascent); break;
    }
    QPainterPath path;
    path.addText(origin, font, text);
    p.setBrush(Qt::NoBrush);
    QPen halo(White, qMax<qreal>(2, font.pixelSize() / 5.0));
    halo.setJoinStyle(Qt::RoundJoin);
    p.setPen(halo);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(path);
}

void drawDot(QPainter &p, const QPointF &at, qreal radius, const QColor &color)
{
    p.setPen(QPen(White, qMax<qreal>(1, radius / 3.5)));
    p.setBrush(color);
    p.drawEllipse(at, radius, radius);
    // A dark rim keeps yellow and white-ish fills visible on the light skin.
    p.setPen(QPen(QColor(0, 0, 0, 70), qMax<qreal>(0.6, radius / 9)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(at, radius + radius / 7, radius + radius / 7);
}

// Maps model rectangle `model` into the device rectangle `box`, keeping the
// aspect ratio and centring.
QTransform fit(const QRectF &model, const QRectF &box)
{
    const qreal scale = qMin(box.width() / model.width(), box.height() / model.height());
    const QPointF offset(box.center().x() - model.center().x() * scale, box.center().y() - model.center().y() * scale);
    return QTransform(scale, 0, 0, scale, offset.x(), offset.y());
}

struct Style
{
    bool labels;                         // texts and guide lines (enlarged picture)
    qreal dot;                           // electrode radius, pixels
    qreal font;                          // label size, pixels
    qreal line;                          // outline width, pixels
};

// ---- the three views ---------------------------------------------------------

const QRectF TrunkModel(-2, -2, 104, ViewBottom + 4);

void drawTrunk(QPainter &p, const QTransform &t, View view, int shift, const QList<Electrode> &electrodes,
               const Style &s)
{
    const qreal scale = t.m11();
    p.save();
    p.setTransform(t);
    // arms behind the trunk, then the trunk
    p.setPen(QPen(SkinEdge, s.line / scale));
    p.setBrush(Skin.darker(104));
    p.drawPath(armOutline(true));
    p.drawPath(armOutline(false));
    const QPainterPath trunk = trunkOutline();
    p.setBrush(Skin);
    p.drawPath(trunk);

    p.setClipPath(trunk);
    const qreal bone = qMax<qreal>(0.5, s.line * 0.8) / scale;
    if (view == View::Front) {
        // ribs 1-7 from the sternal border outwards, clavicles, sternum
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Bone, bone));
        for (int rib = 1; rib <= 7; ++rib) {
            for (int sign : { -1, 1 }) {
                QPainterPath path;
                for (qreal dx = SternumHalf; dx <= 42; dx += 1) {
                    const QPointF pt(Midline + sign * dx, ribY(rib, dx));
                    if (dx == SternumHalf)
                        path.moveTo(pt);
                    else
                        path.lineTo(pt);
                }
                p.drawPath(path);
            }
        }
        p.setPen(QPen(Bone.darker(110), bone * 1.6));
        for (int sign : { -1, 1 }) {
            QPainterPath clavicle;
            clavicle.moveTo(Midline + sign * 3.5, 19.5);
            clavicle.cubicTo(Midline + sign * 14, 17.5, Midline + sign * 26, 21, Midline + sign * 38, 17.5);
            p.drawPath(clavicle);
        }
        p.setPen(QPen(Bone.darker(110), bone));
        p.setBrush(Skin.darker(103));
        QPainterPath sternum;
        sternum.moveTo(Midline - 4, 19.5);
        sternum.lineTo(Midline + 4, 19.5);
        sternum.lineTo(Midline + SternumHalf - 0.5, ribY(2, 0));
        sternum.lineTo(Midline + SternumHalf - 1, ribY(7, 0));
        sternum.lineTo(Midline, ribY(7, 0) + 6);     // xiphoid
        sternum.lineTo(Midline - SternumHalf + 1, ribY(7, 0));
        sternum.lineTo(Midline - SternumHalf + 0.5, ribY(2, 0));
        sternum.closeSubpath();
        p.drawPath(sternum);
        p.drawLine(QPointF(Midline - SternumHalf + 0.5, ribY(2, 0)), QPointF(Midline + SternumHalf - 0.5, ribY(2, 0)));
    } else {
        // spine, posterior ribs, scapulae
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Bone, bone));
        for (int rib = 1; rib <= 10; ++rib) {
            for (int sign : { -1, 1 }) {
                QPainterPath path;
                const qreal y0 = 12 + rib * RibStep * 0.95;
                for (qreal dx = 3; dx <= 42; dx += 1) {
                    const QPointF pt(Midline + sign * dx, y0 + 0.004 * dx * dx);
                    if (dx == 3)
                        path.moveTo(pt);
                    else
                        path.lineTo(pt);
                }
                p.drawPath(path);
            }
        }
        p.setPen(QPen(Bone.darker(110), bone));
        p.setBrush(Skin.darker(103));
        for (qreal y = 4; y < ViewBottom; y += 5.2)
            p.drawRoundedRect(QRectF(Midline - 2.2, y, 4.4, 3.6), 1, 1);
        const qreal level = chestSites(0)["V6"].y();
        for (int sign : { -1, 1 }) {
            // superior angle, medial border down to the inferior angle (just
            // above the level of V8), lateral border up to the glenoid,
            // acromion
            const QPointF corner[] = { { 9, 23 }, { 10.5, 42 }, { Scapular, level - 3.5 }, { 33, 31 }, { 36, 23 } };
            QPainterPath scapula;
            for (int i = 0; i < 5; ++i) {
                const QPointF c(Midline + sign * corner[i].x(), corner[i].y());
                if (i == 0)
                    scapula.moveTo(c);
                else
                    scapula.lineTo(c);
            }
            scapula.closeSubpath();
            p.drawPath(scapula);
            p.drawLine(QPointF(Midline + sign * 10, 29), QPointF(Midline + sign * 36, 24)); // spine of the scapula
        }
    }
    p.setClipping(false);

    if (s.labels) {
        // reference lines with their names at the bottom of the view
        QPen dash(Guide, s.line / scale, Qt::DashLine);
        const QFont small = labelFont(s.font * 0.62, false);
        QList<QPair<QString, qreal>> lines;
        if (view == View::Front)
            lines = { { "MCL", MidClavicular }, { "AAL", AnteriorAxillary }, { "MAL", MidAxillary } };
        else
            lines = { { "PAL", PosteriorAxillary }, { "SL", Scapular }, { "PVL", Paravertebral } };
        // the middle line's name one row lower, clear of its neighbours'
        const qreal row = QFontMetricsF(small).height() / scale;
        for (int i = 0; i < lines.size(); ++i) {
            for (int sign : { -1, 1 }) {
                const qreal x = Midline + sign * lines[i].second;
                p.setPen(dash);
                p.drawLine(QPointF(x, 24), QPointF(x, 112));
                p.save();
                p.resetTransform();
                haloText(p, t.map(QPointF(x, 113 + (i == 1 ? row : 0))), Side::Below, 0, lines[i].first, small,
                         GuideText);
                p.restore();
            }
        }
    }
    p.restore();

    if (s.labels) {
        const QFont small = labelFont(s.font * 0.7);
        // intercostal spaces 1-6 numbered on the sternum; sides of the patient
        if (view == View::Front) {
            const QFont tiny = labelFont(s.font * 0.55, false);
            for (int space = 1; space <= 6; ++space) {
                const QPointF c = t.map(QPointF(Midline, spaceY(space, 0)));
                const QFontMetricsF fm(tiny);
                const QString n = QString::number(space);
                p.setPen(GuideText);
                p.setFont(tiny);
                p.drawText(QPointF(c.x() - fm.horizontalAdvance(n) / 2, c.y() + fm.ascent() / 2 - 1), n);
            }
        }
        const bool front = view == View::Front;
        haloText(p, t.map(QPointF(-2, 6)), Side::Right, 0, front ? "R" : "L", small, GuideText);
        haloText(p, t.map(QPointF(102, 6)), Side::Left, 0, front ? "L" : "R", small, GuideText);
    }
    Q_UNUSED(shift);

    const QFont font = labelFont(s.font);
    for (const Electrode &e : electrodes) {
        if (e.view != view)
            continue;
        const QPointF at = t.map(e.at);
        drawDot(p, at, s.dot, e.color);
        if (s.labels)
            haloText(p, at, e.labelSide, s.dot * 1.35, e.label, font, LabelInk);
    }
}

// The whole figure, front view, with the limb electrodes; the trunk region of
// the other views is outlined.
const QRectF BodyModel(-34, -4, 68, 192);

void drawBody(QPainter &p, const QTransform &t, bool frank, bool chestFrame, const Style &s)
{
    const qreal scale = t.m11();
    p.save();
    p.setTransform(t);
    p.setPen(QPen(SkinEdge, s.line / scale));
    p.setBrush(Skin);
    QPainterPath body;
    body.addEllipse(QPointF(0, 10), 8, 10);                  // head
    QPainterPath half;                                       // right half, x < 0
    half.moveTo(0, 19);
    half.lineTo(-4, 20);
    half.lineTo(-4.5, 24);
    half.cubicTo(-10, 25, -16, 26, -18, 30);                 // shoulder
    half.cubicTo(-21, 40, -23, 60, -26, 84);                 // outer arm to the wrist
    half.cubicTo(-28, 92, -22, 94, -21, 88);                 // hand
    half.cubicTo(-19, 70, -16, 50, -13, 40);                 // inner arm up to the armpit
    half.cubicTo(-12, 55, -11, 68, -13, 84);                 // trunk to the hip
    half.cubicTo(-13, 110, -11, 140, -10, 170);              // outer leg to the ankle
    half.cubicTo(-12, 178, -4, 178, -4, 172);                // foot
    half.cubicTo(-3, 140, -2, 110, -1, 94);                  // inner leg up to the crotch
    half.lineTo(0, 94);
    half.closeSubpath();
    body.addPath(half);
    body.addPath(QTransform(-1, 0, 0, 1, 0, 0).map(half));
    p.drawPath(body.simplified());
    if (chestFrame) {
        p.setPen(QPen(Frame, s.line / scale, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(-15, 22, 30, 62), 3, 3);
    }
    p.restore();

    struct Limb { QString label; QPointF at; QColor color; Side side; };
    const QList<Limb> limbs = {
        { "RA", { -24, 84 }, Red, Side::Below },
        { "LA", { 24, 84 }, Yellow, Side::Below },
        { "RL", { -7, 166 }, Black, Side::Left },
        { frank ? "LL/F" : "LL", { 7, 166 }, Green, Side::Right },
    };
    const QFont font = labelFont(s.font);
    if (s.labels) {
        // the patient's sides: this is the anterior view
        const QFont small = labelFont(s.font * 0.7);
        haloText(p, t.map(QPointF(-30, 2)), Side::Right, 0, QStringLiteral("R"), small, GuideText);
        haloText(p, t.map(QPointF(30, 2)), Side::Left, 0, QStringLiteral("L"), small, GuideText);
    }
    for (const Limb &limb : limbs) {
        const QPointF at = t.map(limb.at);
        drawDot(p, at, s.dot, limb.color);
        if (s.labels)
            haloText(p, at, limb.side, s.dot * 1.35, limb.label, font, LabelInk);
    }
}

// The chest cut across at the level of I, E, C, A and M, seen from the feet
// (front at the top, the patient's right on the viewer's left): C lies where
// the ray at 45 degrees between E and A meets the chest wall.
void drawFrankSection(QPainter &p, const QRectF &box, const Style &s)
{
    const qreal halfWidth = box.width() * 0.36;
    const qreal halfDepth = halfWidth * 25 / MidAxillary;
    const QPointF c = box.center();
    p.setPen(QPen(SkinEdge, s.line));
    p.setBrush(Skin);
    p.drawEllipse(c, halfWidth, halfDepth);
    p.setPen(QPen(Bone.darker(110), s.line * 0.8));
    p.setBrush(Skin.darker(103));
    p.drawRect(QRectF(c.x() - halfWidth * 0.12, c.y() - halfDepth, halfWidth * 0.24, halfDepth * 0.14));  // sternum
    p.drawEllipse(QPointF(c.x(), c.y() + halfDepth * 0.72), halfWidth * 0.11, halfDepth * 0.2);        // vertebra
    const qreal diagonal = 1 / qSqrt(1 / (halfWidth * halfWidth) + 1 / (halfDepth * halfDepth));
    p.setPen(QPen(Guide.darker(115), s.line * 0.8, Qt::DashLine));
    p.drawLine(c, QPointF(c.x(), c.y() - halfDepth));
    p.drawLine(c, QPointF(c.x() + diagonal, c.y() - diagonal));
    p.drawLine(c, QPointF(c.x() + halfWidth, c.y()));
    if (s.labels) {
        const QFont small = labelFont(s.font * 0.6, false);
        haloText(p, c + QPointF(diagonal * 0.45, -diagonal * 0.15), Side::Right, 0, QStringLiteral("45°"), small,
                 GuideText);
    }
    struct Site { QString label; QPointF at; Side side; };
    const QList<Site> sites = {
        { "I", { c.x() - halfWidth, c.y() }, Side::Below },
        { "E", { c.x(), c.y() - halfDepth }, Side::Above },
        { "C", { c.x() + diagonal, c.y() - diagonal }, Side::Above },
        { "A", { c.x() + halfWidth, c.y() }, Side::Below },
        { "M", { c.x(), c.y() + halfDepth }, Side::Below },
    };
    const QFont font = labelFont(s.font * 0.8);
    const qreal dot = s.dot * 0.75;
    for (const Site &site : sites) {
        drawDot(p, site.at, dot, Extra);
        if (s.labels)
            haloText(p, site.at, site.side, dot * 1.3, site.label, font, LabelInk);
    }
}

// ---- pictures ----------------------------------------------------------------

struct Placement
{
    QString name;
    QList<Electrode> electrodes;         // chest and back electrodes
    bool limbsOnly;
    bool frank;
    int shift;
};

QImage drawPicture(const Placement &pl, const QSize &size, const Style &s)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal margin = size.height() * 0.03;
    const QRectF area = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(margin, margin, -margin, -margin);

    if (pl.limbsOnly) {
        drawBody(p, fit(BodyModel, area), false, false, s);
        return image;
    }
    bool back = false;
    for (const Electrode &e : pl.electrodes)
        back = back || e.view == View::Back;
    const qreal bodyWidth = area.width() * (back ? 0.16 : 0.3);
    QRectF bodyBox(area.left(), area.top(), bodyWidth, area.height());
    if (pl.frank) {
        // The transverse plane of I, E, C, A and M below the figure.
        bodyBox.setHeight(area.height() * 0.66);
        drawFrankSection(p, QRectF(area.left(), bodyBox.bottom(), bodyWidth, area.height() - bodyBox.height()), s);
    }
    drawBody(p, fit(BodyModel, bodyBox), pl.frank, true, s);
    const qreal gap = area.width() * 0.02;
    const qreal trunkWidth = (area.width() - bodyWidth - gap * (back ? 2 : 1)) / (back ? 2 : 1);
    QRectF box(bodyBox.right() + gap, area.top(), trunkWidth, area.height());
    drawTrunk(p, fit(TrunkModel, box), View::Front, pl.shift, pl.electrodes, s);
    if (back) {
        box.translate(trunkWidth + gap, 0);
        drawTrunk(p, fit(TrunkModel, box), View::Back, pl.shift, pl.electrodes, s);
    }
    return image;
}

const QColor ChannelColors[] = { Red, Yellow, Green, Brown, Black, Violet };

Side labelSide(const QString &site)
{
    static const QMap<QString, Side> sides = {
        { "V1", Side::Above }, { "V2", Side::Above }, { "V3", Side::Right }, { "V4", Side::Below },
        { "V5", Side::Below }, { "V6", Side::Right }, { "V3R", Side::Left }, { "V4R", Side::Below },
        { "V5R", Side::Left }, { "V7", Side::Below }, { "V8", Side::Below }, { "V9", Side::Below },
    };
    return sides.value(site, Side::Above);
}

// The chest channels in order: sites (anatomical names) and the labels the
// lead system gives them; the first six take the IEC colours C1-C6.
Placement chest(const QString &name, const QStringList &sites, const QStringList &labels, int shift)
{
    Placement pl { name, {}, false, false, shift };
    const QMap<QString, QPointF> at = chestSites(shift);
    for (int i = 0; i < sites.size(); ++i) {
        const QString &site = sites[i];
        const View view = site == "V7" || site == "V8" || site == "V9" ? View::Back : View::Front;
        pl.electrodes.append({ labels.value(i, site), view, at.value(site), i < 6 ? ChannelColors[i] : Extra,
                               labelSide(site) });
    }
    return pl;
}

Placement frank()
{
    Placement pl { "lead12_6", {}, false, true, 0 };
    const qreal level = chestSites(0)["V4"].y();
    // C: where a ray at 45 degrees from the front midline towards the left
    // meets a chest of half width MidAxillary and half depth 25.
    const qreal halfDepth = 25;
    const qreal cx = MidAxillary * halfDepth / qSqrt(MidAxillary * MidAxillary + halfDepth * halfDepth);
    pl.electrodes = {
        { "I", View::Front, right(MidAxillary, level), Extra, Side::Left },
        { "E", View::Front, QPointF(Midline, level), Extra, Side::Below },
        { "C", View::Front, left(cx, level), Extra, Side::Below },
        { "A", View::Front, left(MidAxillary, level), Extra, Side::Right },
        { "M", View::Back, QPointF(Midline, level), Extra, Side::Below },
        { "H", View::Back, QPointF(Midline, 5), Extra, Side::Right },
    };
    return pl;
}

} // namespace

QList<LeadPicture> drawLeadPictures()
{
    const QStringList standard = { "V1", "V2", "V3", "V4", "V5", "V6" };
    const QList<Placement> placements = {
        { "lead6_0", {}, true, false, 0 },
        chest("lead12_0", standard, {}, 0),
        chest("lead12_1", { "V1", "V2", "V3", "V7", "V8", "V9" }, {}, 0),
        chest("lead12_2", { "V1", "V2", "V3", "V3R", "V4R", "V5R" }, {}, 0),
        chest("lead12_3", { "V3R", "V4R", "V5R", "V7", "V8", "V9" }, {}, 0),
        chest("lead12_4", standard, { "V`1", "V`2", "V`3", "V`4", "V`5", "V`6" }, -1),
        chest("lead12_5", standard, { "V.1", "V.2", "V.3", "V.4", "V.5", "V.6" }, 1),
        frank(),
        // Cabrera orders the limb leads differently; the electrodes sit as in
        // the standard system.
        chest("lead12_7", standard, {}, 0),
        chest("lead15_0", standard + QStringList { "V3R", "V4R", "V5R" }, {}, 0),
        chest("lead18_0", standard + QStringList { "V7", "V8", "V9", "V3R", "V4R", "V5R" }, {}, 0),
    };
    const Style large { true, 9, 18, 2 };
    const Style small { false, 3.2, 0, 1 };
    QList<LeadPicture> pictures;
    for (const Placement &pl : placements) {
        pictures.append({ pl.name, drawPicture(pl, QSize(960, 640), large) });
        pictures.append({ QStringLiteral("zoom_") + pl.name, drawPicture(pl, QSize(240, 160), small) });
    }
    return pictures;
}
