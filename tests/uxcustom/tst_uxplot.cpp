// ECG grid paper, widget backgrounds, shadows and the white-to-transparent
// conversion, checked pixel by pixel.
#include <QtTest>
#include "veltrintest.h"

#include "uxplot.h"
#include "uxshadowunderlay.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <cmath>
#include <functional>

namespace {

const QRgb kLine = qRgb(200, 0, 0);
const QRgb kDot = qRgb(0, 0, 200);
const QRgb kPaper = qRgb(255, 255, 255);

QImage grid(int width, int height, double pixelsPerMm, double lineWidth, double dotSize)
{
    QPixmap pixmap;
    UxPlot::drawEcgGrid(pixmap, width, height, pixelsPerMm, lineWidth, dotSize, QColor(kLine), QColor(kDot),
                        QColor(kPaper));
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

int countColour(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
    }
    return n;
}

// The window brush's picture of a widget (what its background shows).
QImage windowPicture(const QWidget &widget, QPalette::ColorGroup group = QPalette::Active)
{
    return widget.palette().brush(group, QPalette::Window).texture().toImage();
}

bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

} // namespace

class TstUxPlot : public QObject
{
    Q_OBJECT

private slots:
    void gridAtTwoPixelsPerMm();
    void gridAt300Dpi_data();
    void gridAt300Dpi();
    void dotSizeIsTruncated_data();
    void dotSizeIsTruncated();
    void gridOnAnyPaintDevice();
    void gridOfNoSize();
    void ecgGridBackground();
    void backgroundColor();
    void backgroundStyle_data();
    void backgroundStyle();
    void backgroundStyleOutOfRange_data();
    void backgroundStyleOutOfRange();
    void backgroundsAreKeptBySizeAndLook();
    void dropShadow();
    void underlayShadowLooksLikeTheEffect_data();
    void underlayShadowLooksLikeTheEffect();
    void underlayFollowsItsBody();
    void whiteToTransparent();
};

// 100 x 50 pixels at 2 px/mm: lines every 10 pixels from 0, one-pixel dots
// at every even position off the lines, paper everywhere else.
void TstUxPlot::gridAtTwoPixelsPerMm()
{
    const QImage image = grid(100, 50, 2.0, 1.0, 1.0);
    QCOMPARE(image.size(), QSize(100, 50));
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 100; ++x) {
            QRgb expected = kPaper;
            if (x % 10 == 0 || y % 10 == 0)
                expected = kLine;
            else if (x % 2 == 0 && y % 2 == 0)
                expected = kDot;
            QVERIFY2(image.pixel(x, y) == expected, qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
}

void TstUxPlot::gridAt300Dpi_data()
{
    QTest::addColumn<double>("lineWidth");
    QTest::addColumn<int>("dotSize");
    QTest::newRow("line 1, dot 2") << 1.0 << 2;
    QTest::newRow("line 3, dot 3") << 3.0 << 3;
}

// At 300 dpi a millimetre is 11.811 pixels: the 5 mm lines and the 1 mm
// dots sit at the millimetre positions, however they fall between pixels.
void TstUxPlot::gridAt300Dpi()
{
    QFETCH(double, lineWidth);
    QFETCH(int, dotSize);
    const double s = 300.0 / 25.4;
    const int width = 709;      // 60 mm
    const int height = 473;     // 40 mm
    const QImage image = grid(width, height, s, lineWidth, dotSize);
    const int half = int(std::ceil(lineWidth / 2));     // pixels a line reaches beside its own

    // Lines: every 5 mm, across the whole page, on the pixel the millimetre
    // position falls in; a one-pixel line leaves its neighbours clear, and
    // the paper 2.5 mm beside a line is clear. Probe off the other lines.
    const int probeY = int(2.5 * s);
    const int probeX = int(2.5 * s);
    for (int mm = 0; mm * s <= width; mm += 5) {
        const int x = int(mm * s);
        if (x >= width)
            continue;
        QVERIFY2(image.pixel(x, probeY) == kLine, qPrintable(QStringLiteral("vertical line at %1 mm").arg(mm)));
        for (int y = 0; y < height; y += 37)
            QCOMPARE(image.pixel(x, y), kLine);
        if (lineWidth == 1.0) {
            if (x + 1 < width)
                QCOMPARE(image.pixel(x + 1, probeY), kPaper);
            if (x > 0)
                QCOMPARE(image.pixel(x - 1, probeY), kPaper);
        }
        if (x + int(2.5 * s) < width)
            QCOMPARE(image.pixel(x + int(2.5 * s), probeY), kPaper);
    }
    for (int mm = 0; mm * s <= height; mm += 5) {
        const int y = int(mm * s);
        if (y >= height)
            continue;
        QVERIFY2(image.pixel(probeX, y) == kLine, qPrintable(QStringLiteral("horizontal line at %1 mm").arg(mm)));
        for (int x = 0; x < width; x += 37)
            QCOMPARE(image.pixel(x, y), kLine);
        if (lineWidth == 1.0 && y + 1 < height)
            QCOMPARE(image.pixel(probeX, y + 1), kPaper);
    }
    // No line anywhere else: a column between two lines holds no line colour
    // except where it crosses the horizontal lines.
    const int between = qRound(7.5 * s);
    int lineRows = 0;
    for (int y = 0; y < height; ++y)
        lineRows += image.pixel(between, y) == kLine;
    QVERIFY(lineRows > 0 && lineRows <= (int(height / (5 * s)) + 1) * (2 * half + 1));

    // Dots: a dotSize square at the truncated millimetre point, paper just
    // beyond it.
    const struct { int i, j; } points[] = { { 1, 1 }, { 3, 2 }, { 7, 4 }, { 13, 9 }, { 24, 11 }, { 59, 39 } };
    for (const auto &p : points) {
        const int x = int(p.i * s);
        const int y = int(p.j * s);
        for (int dy = 0; dy < dotSize; ++dy) {
            for (int dx = 0; dx < dotSize; ++dx)
                QVERIFY2(image.pixel(x + dx, y + dy) == kDot,
                         qPrintable(QStringLiteral("dot %1,%2 mm").arg(p.i).arg(p.j)));
        }
        QCOMPARE(image.pixel(x + dotSize, y + dotSize), kPaper);
        QCOMPARE(image.pixel(x - 1, y - 1), kPaper);
    }
    // Every dot there is: 4 of 5 columns times 4 of 5 rows of millimetres.
    const int columns = int(width / s) + 1;
    const int rows = int(height / s) + 1;
    const int dots = (columns - (columns + 4) / 5) * (rows - (rows + 4) / 5);
    QCOMPARE(countColour(image, kDot), dots * dotSize * dotSize);
}

void TstUxPlot::dotSizeIsTruncated_data()
{
    QTest::addColumn<double>("dotSize");
    QTest::addColumn<int>("side");
    QTest::newRow("0.35") << 0.35 << 0;
    QTest::newRow("0.99") << 0.99 << 0;
    QTest::newRow("1.5") << 1.5 << 1;
    QTest::newRow("2.9") << 2.9 << 2;
}

void TstUxPlot::dotSizeIsTruncated()
{
    QFETCH(double, dotSize);
    QFETCH(int, side);
    const QImage image = grid(100, 50, 4.0, 1.0, dotSize);   // 25 x 12.5 mm: 20 x 10 dots
    QCOMPARE(countColour(image, kDot), 20 * 10 * side * side);
}

// The painter form draws the same paper into any device, here an image.
void TstUxPlot::gridOnAnyPaintDevice()
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    UxPlot::drawEcgGrid(&painter, 300, 200, 3.543307, 0.5, 1.5, QColor(kLine), QColor(kDot), QColor(kPaper));
    painter.end();
    QCOMPARE(image, grid(300, 200, 3.543307, 0.5, 1.5));
}

void TstUxPlot::gridOfNoSize()
{
    QPixmap pixmap(10, 10);
    UxPlot::drawEcgGrid(pixmap, 0, 20, 2.0, 1.0, 1.0, Qt::red, Qt::gray, Qt::white);
    QVERIFY(pixmap.isNull());

    // Without a scale the pixmap is plain paper, never left unpainted.
    for (double s : { 0.0, -2.0 }) {
        const QImage image = grid(20, 10, s, 1.0, 1.0);
        QCOMPARE(image.size(), QSize(20, 10));
        QCOMPARE(countColour(image, kPaper), 200);
    }
}

// Screen paper: white, red lines every 5 mm at 90 dpi and no dots.
void TstUxPlot::ecgGridBackground()
{
    QWidget widget;
    widget.resize(200, 100);
    UxPlot::setEcgGridBackground(&widget);
    QVERIFY(widget.autoFillBackground());
    const QImage image = windowPicture(widget).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(200, 100));
    // A half-pixel pen leaves a light red line at every 5 mm.
    auto reddish = [&image](int x, int y) {
        const QRgb p = image.pixel(x, y);
        return qRed(p) > qGreen(p) + 60 && qRed(p) > qBlue(p) + 60;
    };
    for (int mm : { 0, 5, 10, 15, 20, 25 }) {
        const int x = int(mm * 3.543307);
        QVERIFY2(reddish(x, 50), qPrintable(QString::number(mm)));
        QVERIFY(!reddish(x + 1, 50));
    }
    QVERIFY(reddish(50, 0));
    QCOMPARE(image.pixel(9, 9), QColor("#ffffff").rgb());
    QCOMPARE(countColour(image, QColor("#939494").rgb()), 0);
}

void TstUxPlot::backgroundColor()
{
    QWidget widget;
    widget.resize(80, 40);
    UxPlot::setBackgroundColor(&widget, QColor("#ebebeb"));
    QVERIFY(widget.autoFillBackground());
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        const QImage image = windowPicture(widget, group);
        QCOMPARE(image.size(), QSize(80, 40));
        QCOMPARE(image.pixel(0, 0), QColor("#ebebeb").rgb());
        QCOMPARE(image.pixel(79, 39), QColor("#ebebeb").rgb());
    }
}

void TstUxPlot::backgroundStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("edges");    // graded edges: l, r, t, b
    QTest::newRow("left") << int(UxPlot::LeftEdge) << "l";
    QTest::newRow("right") << int(UxPlot::RightEdge) << "r";
    QTest::newRow("top") << int(UxPlot::TopEdge) << "t";
    QTest::newRow("bottom") << int(UxPlot::BottomEdge) << "b";
    QTest::newRow("left and right") << int(UxPlot::LeftRightEdges) << "lr";
    QTest::newRow("top and bottom") << int(UxPlot::TopBottomEdges) << "tb";
    QTest::newRow("all edges") << int(UxPlot::AllEdges) << "lrtb";
}

// Each graded strip runs from the edge colour at the outer edge to the inner
// colour at its inner side; the rest is the fill colour.
void TstUxPlot::backgroundStyle()
{
    QFETCH(int, style);
    QFETCH(QString, edges);
    const QRgb fill = qRgb(0, 160, 0);
    const QRgb edge = qRgb(0, 0, 0);
    const QRgb inner = qRgb(240, 240, 240);
    QWidget widget;
    widget.resize(120, 60);
    UxPlot::setBackgroundStyle(&widget, style, 10, QColor(fill), QColor(edge), QColor(inner));
    QVERIFY(widget.autoFillBackground());
    const QImage image = windowPicture(widget).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(120, 60));
    QCOMPARE(image.pixel(60, 30), fill);

    struct Side { QChar name; QPoint outer; QPoint innerSide; };
    const Side sides[] = { { 'l', { 0, 30 }, { 9, 30 } }, { 'r', { 119, 30 }, { 110, 30 } },
                           { 't', { 60, 0 }, { 60, 9 } }, { 'b', { 60, 59 }, { 60, 50 } } };
    for (const Side &side : sides) {
        if (edges.contains(side.name)) {
            QVERIFY2(near(image.pixel(side.outer), edge, 30), qPrintable(QString(side.name)));
            QVERIFY2(near(image.pixel(side.innerSide), inner, 30), qPrintable(QString(side.name)));
        } else {
            QCOMPARE(image.pixel(side.outer), fill);
        }
    }
}

void TstUxPlot::backgroundStyleOutOfRange_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("plain") << int(UxPlot::PlainBackground);
    QTest::newRow("8") << 8;
    QTest::newRow("-1") << -1;
}

void TstUxPlot::backgroundStyleOutOfRange()
{
    QFETCH(int, style);
    QWidget widget;
    widget.resize(50, 50);
    const QPalette before = widget.palette();
    UxPlot::setBackgroundStyle(&widget, style, 5, Qt::red, Qt::green, Qt::blue);
    QCOMPARE(widget.palette(), before);
    QVERIFY(!widget.autoFillBackground());
}

// A background of the same size and look is the same picture: drawn once,
// shared by widgets and kept across shows, and a widget that already shows
// it is not given its palette again. Another size, colour or style draws
// another picture.
void TstUxPlot::backgroundsAreKeptBySizeAndLook()
{
    auto pictureKey = [](const QWidget &widget) {
        return widget.palette().brush(QPalette::Active, QPalette::Window).texture().cacheKey();
    };
    struct PaletteChanges : QObject
    {
        int count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            count += event->type() == QEvent::PaletteChange;
            return false;
        }
    } changes;

    QWidget first, second;
    first.resize(210, 90);
    second.resize(210, 90);
    UxPlot::setEcgGridBackground(&first);
    const qint64 grid = pictureKey(first);
    UxPlot::setEcgGridBackground(&second);
    QCOMPARE(pictureKey(second), grid);
    first.installEventFilter(&changes);
    UxPlot::setEcgGridBackground(&first);
    QCOMPARE(changes.count, 0);
    QCOMPARE(pictureKey(first), grid);

    // Resized: paper of the new size; back at the old size, the kept picture.
    first.resize(230, 90);
    UxPlot::setEcgGridBackground(&first);
    QVERIFY(pictureKey(first) != grid);
    QCOMPARE(windowPicture(first).size(), QSize(230, 90));
    QCOMPARE(changes.count, 1);
    first.resize(210, 90);
    UxPlot::setEcgGridBackground(&first);
    QCOMPARE(pictureKey(first), grid);

    // Another look at the same size is another picture, showing that look.
    const QRgb fills[] = { qRgb(0, 160, 0), qRgb(160, 0, 0), qRgb(0, 160, 0) };
    qint64 green = 0;
    for (QRgb fill : fills) {
        UxPlot::setBackgroundStyle(&first, UxPlot::TopBottomEdges, 5, QColor(fill), Qt::black, Qt::white);
        QCOMPARE(windowPicture(first).convertToFormat(QImage::Format_RGB32).pixel(100, 45), fill);
        QVERIFY(pictureKey(first) != grid);
        if (fill == fills[0] && green == 0)
            green = pictureKey(first);
    }
    QCOMPARE(pictureKey(first), green);
    UxPlot::setBackgroundStyle(&first, UxPlot::LeftEdge, 5, QColor(fills[0]), Qt::black, Qt::white);
    QVERIFY(pictureKey(first) != green);
    for (const char *colour : { "#ebebeb", "#123456" }) {
        UxPlot::setBackgroundColor(&second, QColor(colour));
        QCOMPARE(windowPicture(second).pixel(100, 45), QColor(colour).rgb());
    }
}

void TstUxPlot::dropShadow()
{
    QWidget widget;
    UxPlot::setDropShadow(&widget, QPointF(0, 30), QColor("#241f375d"), 50);
    QPointer<QGraphicsEffect> first = widget.graphicsEffect();
    auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(first.data());
    QVERIFY(shadow);
    QCOMPARE(shadow->offset(), QPointF(0, 30));
    QCOMPARE(shadow->color(), QColor("#241f375d"));
    QCOMPARE(shadow->blurRadius(), 50.0);

    UxPlot::setDropShadow(&widget, QPointF(0, 0), QColor("#c2c3c3"), 10);
    QVERIFY(first.isNull());    // the widget deleted the effect it replaced
    shadow = qobject_cast<QGraphicsDropShadowEffect *>(widget.graphicsEffect());
    QVERIFY(shadow);
    QCOMPARE(shadow->blurRadius(), 10.0);
}

namespace {

// A grey page with an opaque white body, rendered whole.
QImage pageWithBody(const QRect &bodyRect, const std::function<void(QWidget *)> &shadow)
{
    QWidget page;
    page.resize(320, 220);
    page.setAutoFillBackground(true);
    page.setPalette(QPalette(QColor("#f4f5f5")));
    auto *neighbour = new QWidget(&page); // an earlier sibling the shadow falls on
    neighbour->setGeometry(0, 0, 320, 30);
    neighbour->setAutoFillBackground(true);
    neighbour->setPalette(QPalette(QColor("#2d6fb3")));
    auto *body = new QWidget(&page);
    body->setGeometry(bodyRect);
    body->setAutoFillBackground(true);
    body->setPalette(QPalette(Qt::white));
    shadow(body);
    return page.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = qMax(largest, qMax(qAbs(qRed(p) - qRed(q)),
                                         qMax(qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q)))));
        }
    }
    return largest;
}

} // namespace

void TstUxPlot::underlayShadowLooksLikeTheEffect_data()
{
    QTest::addColumn<QRect>("body");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<qreal>("blur");
    QTest::addColumn<int>("shades"); // the largest difference allowed per colour channel
    // The blur runs along each line one way and back, so the far edges of a
    // shadow round a few shades differently on the small tile than on a body.
    QTest::newRow("page body") << QRect(30, 20, 250, 170) << QPointF(0, 0) << QColor("#c2c3c3") << qreal(10) << 6;
    QTest::newRow("wide blur, small body") << QRect(100, 60, 90, 70) << QPointF(3, 0) << QColor("#c2c3c3")
                                           << qreal(20) << 6;
    QTest::newRow("offset, dark translucent") << QRect(60, 40, 180, 120) << QPointF(0, 8) << QColor("#841f375d")
                                              << qreal(5) << 12;
}

// The shadow that the underlay paints behind an opaque body is the one the
// effect on the body paints, within a few shades of rounding.
void TstUxPlot::underlayShadowLooksLikeTheEffect()
{
    QFETCH(QRect, body);
    QFETCH(QPointF, offset);
    QFETCH(QColor, color);
    QFETCH(qreal, blur);
    QFETCH(int, shades);
    const QImage effect = pageWithBody(body, [&](QWidget *w) { UxPlot::setDropShadow(w, offset, color, blur); });
    const QImage underlay =
        pageWithBody(body, [&](QWidget *w) { QVERIFY(UxShadowUnderlay::attach(w, offset, color, blur)); });
    const QImage none = pageWithBody(body, [](QWidget *) {});
    QVERIFY(largestDifference(effect, none) > 20); // there is a shadow to see
    QVERIFY2(largestDifference(effect, underlay) <= shades,
             qPrintable(QString::number(largestDifference(effect, underlay))));
}

void TstUxPlot::underlayFollowsItsBody()
{
    QWidget page;
    page.resize(300, 200);
    auto *body = new QWidget(&page);
    body->setGeometry(40, 30, 100, 80);
    UxShadowUnderlay *underlay = UxShadowUnderlay::attach(body, QPointF(0, 0), QColor("#c2c3c3"), 10);
    QVERIFY(underlay);
    QCOMPARE(UxShadowUnderlay::attach(body, QPointF(0, 2), QColor("#c2c3c3"), 12), underlay); // one per body
    QCOMPARE(underlay->offset(), QPointF(0, 2));
    QVERIFY(underlay->testAttribute(Qt::WA_TransparentForMouseEvents));
    const QRect around = underlay->geometry();
    QVERIFY(around.contains(body->geometry()) && around != body->geometry());
    QCOMPARE(around.center(), body->geometry().center());
    page.show();
    body->setGeometry(10, 20, 200, 150);
    QCOMPARE(underlay->geometry().center(), body->geometry().center());
    QCOMPARE(underlay->geometry().size() - body->size(), around.size() - QSize(100, 80));
    // Right under the body in the stacking order.
    const QObjectList children = page.children();
    QCOMPARE(children.indexOf(underlay) + 1, children.indexOf(body));
    body->hide();
    QVERIFY(underlay->isHidden());
    body->show();
    QVERIFY(!underlay->isHidden());
    QPointer<UxShadowUnderlay> gone = underlay;
    delete body;
    QTRY_VERIFY(gone.isNull());
    QWidget alone;
    QVERIFY(!UxShadowUnderlay::attach(&alone, QPointF(), Qt::gray, 10)); // no parent, no underlay
}

void TstUxPlot::whiteToTransparent()
{
    QImage image(5, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 255, 255, 255));   // opaque white
    image.setPixel(1, 0, qRgba(255, 0, 0, 128));       // half-transparent red
    image.setPixel(2, 0, qRgba(254, 255, 255, 255));   // almost white
    image.setPixel(3, 0, qRgba(255, 255, 255, 128));   // half-transparent white
    image.setPixel(4, 0, qRgba(0, 0, 0, 0));           // transparent black
    UxPlot::whiteToTransparent(image);
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(image.pixel(1, 0), qRgba(255, 0, 0, 255));
    QCOMPARE(image.pixel(2, 0), qRgba(254, 255, 255, 255));
    QCOMPARE(image.pixel(3, 0), qRgba(255, 255, 255, 255));
    QCOMPARE(image.pixel(4, 0), qRgba(0, 0, 0, 255));

    // Other formats are converted first.
    QImage rgb(2, 1, QImage::Format_RGB888);
    rgb.setPixel(0, 0, qRgb(255, 255, 255));
    rgb.setPixel(1, 0, qRgb(10, 20, 30));
    UxPlot::whiteToTransparent(rgb);
    QCOMPARE(rgb.format(), QImage::Format_ARGB32);
    QCOMPARE(qAlpha(rgb.pixel(0, 0)), 0);
    QCOMPARE(rgb.pixel(1, 0), qRgba(10, 20, 30, 255));

    QImage none;
    UxPlot::whiteToTransparent(none);
    QVERIFY(none.isNull());
}

VELTRIN_TEST_MAIN(TstUxPlot)
#include "tst_uxplot.moc"
