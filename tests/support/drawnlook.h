#ifndef DRAWNLOOK_H
#define DRAWNLOOK_H

#include <QAbstractButton>
#include <QColor>
#include <QCoreApplication>
#include <QTest>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QWidget>

// Helpers for tests that check a widget's look by what it draws, not by the
// text of its style sheet: two sheets that draw the same are the same look,
// and a sheet whose rule never matches is caught.

enum class DrawnState { Normal, Hover, Pressed, Disabled };

// The widget rendered as it looks in a state (hover as if the pointer were
// over it, pressed as a button held down). The widget is left as it was.
// Hover on a push button needs the widget shown.
// A widget with no size yet is drawn at its size hint.
inline QImage drawnAs(QWidget *widget, DrawnState state = DrawnState::Normal)
{
    widget->ensurePolished();
    if (widget->size().isEmpty() || !widget->testAttribute(Qt::WA_Resized))
        widget->resize(widget->sizeHint().expandedTo(QSize(8, 8)));
    auto *button = qobject_cast<QAbstractButton *>(widget);
    const bool wasEnabled = widget->isEnabled();
    const bool wasUnder = widget->testAttribute(Qt::WA_UnderMouse);
    switch (state) {
    case DrawnState::Normal:
        break;
    case DrawnState::Hover:
        // Some styles take hover from the attribute, others from the
        // application's enter and leave bookkeeping: a shown widget gets the
        // pointer moved onto it as well.
        widget->setAttribute(Qt::WA_UnderMouse, true);
        if (widget->isVisible()) {
            QTest::mouseMove(widget, QPoint(widget->width() / 2, widget->height() / 2));
            QCoreApplication::processEvents();
        }
        break;
    case DrawnState::Pressed:
        if (button)
            button->setDown(true);
        break;
    case DrawnState::Disabled:
        widget->setEnabled(false);
        break;
    }
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    if (state == DrawnState::Hover) {
        if (widget->isVisible()) {
            QTest::mouseMove(widget->window(), QPoint(widget->window()->width() + 20, widget->window()->height() + 20));
            QCoreApplication::processEvents();
        }
        widget->setAttribute(Qt::WA_UnderMouse, wasUnder);
    }
    if (button && state == DrawnState::Pressed)
        button->setDown(false);
    widget->setEnabled(wasEnabled);
    return image;
}

// The colour that covers most pixels of the image (or of an area of it):
// the widget's background where nothing else fills it. Fully transparent
// pixels count as one colour, Qt::transparent.
inline QColor mostCommonColour(const QImage &image, QRect area = QRect())
{
    if (area.isNull())
        area = image.rect();
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            ++counts[qAlpha(p) == 0 ? 0u : p];
        }
    }
    QRgb best = 0;
    int bestCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > bestCount || (it.value() == bestCount && it.key() < best)) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return qAlpha(best) == 0 ? QColor(Qt::transparent) : QColor::fromRgba(best);
}

// The opaque colour drawn on top of a background: of the opaque pixels
// that differ from it, the one furthest from it. Text and line art drawn in
// one colour show that colour exactly where they cover a whole pixel;
// edge pixels blend towards the background and lose. Invalid when nothing
// else is drawn.
inline QColor drawnOver(const QImage &image, const QColor &background)
{
    const QRgb bg = background.rgba();
    auto distance = [&](QRgb p) {
        if (qAlpha(bg) == 0)
            return qAlpha(p);
        return qAbs(qRed(p) - qRed(bg)) + qAbs(qGreen(p) - qGreen(bg)) + qAbs(qBlue(p) - qBlue(bg));
    };
    QRgb best = 0;
    int bestDistance = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) != 255 || p == bg)
                continue;
            const int d = distance(p);
            if (d > bestDistance) {
                best = p;
                bestDistance = d;
            }
        }
    }
    return bestDistance == 0 ? QColor() : QColor::fromRgba(best);
}

// True when a drawn image shows the picture, unscaled and centred, on a face
// of one colour (each channel within a small tolerance for blending). Says
// which pixel differs when it does not.
inline bool showsPicture(const QImage &drawn, const QString &path, const QColor &face = Qt::transparent)
{
    const QImage picture = QImage(path).convertToFormat(QImage::Format_ARGB32);
    if (picture.isNull()) {
        qWarning("no picture %s", qPrintable(path));
        return false;
    }
    QImage expected(drawn.size(), QImage::Format_ARGB32);
    expected.fill(face);
    {
        QPainter painter(&expected);
        painter.drawImage((drawn.width() - picture.width()) / 2, (drawn.height() - picture.height()) / 2, picture);
    }
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = drawn.pixel(x, y), b = expected.pixel(x, y);
            if (qAbs(qAlpha(a) - qAlpha(b)) > 8
                || (qAlpha(b) > 128 && (qAbs(qRed(a) - qRed(b)) > 8 || qAbs(qGreen(a) - qGreen(b)) > 8
                                        || qAbs(qBlue(a) - qBlue(b)) > 8))) {
                qWarning("pixel %d,%d drawn %08x, expected %08x", x, y, a, b);
                return false;
            }
        }
    }
    return true;
}

// True when the widget, drawn at the picture's size (or its own minimum),
// shows the picture on a transparent face.
inline bool drawsPicture(QWidget *widget, const QString &path)
{
    widget->resize(QImage(path).size());
    return showsPicture(drawnAs(widget), path);
}

// How far the pixel furthest from a colour lies from it (the sum of the
// three channels' differences): 0 for an area of that colour alone.
inline int largestDeparture(const QImage &image, const QColor &colour)
{
    int largest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            largest = qMax(largest, qAbs(qRed(p) - colour.red()) + qAbs(qGreen(p) - colour.green())
                                        + qAbs(qBlue(p) - colour.blue()));
        }
    }
    return largest;
}

// A solid square picture of one colour, written to a file: a stand-in image
// whose colour shows in a grab which picture a widget draws.
inline bool writeSolidPicture(const QString &path, const QColor &colour, int side = 24)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(colour);
    return image.save(path, "PNG");
}

#endif // DRAWNLOOK_H
