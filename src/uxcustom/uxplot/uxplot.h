#ifndef UXPLOT_H
#define UXPLOT_H

#include <QColor>
#include <QObject>
#include <QPointF>

class QImage;
class QPainter;
class QPixmap;
class QRect;
class QWidget;

// Static drawing helpers: drop shadows, plain and edge-graded widget
// backgrounds, and ECG grid paper at any pixel density.
//
// ECG paper has solid lines every 5 mm and square dots at the other 1 mm
// points. Dots are dotSize pixels square, truncated to whole pixels, so a
// dot size below 1 gives paper with lines only.
//
// The widget backgrounds (setBackgroundColor, setEcgGridBackground,
// setBackgroundStyle, setPageBackground) are drawn once per size and look
// and kept, a few screens' worth at most: a page shown or resized again to
// a size it had gets the same picture, and a widget that already shows it
// keeps its palette untouched. Another size, colour, style or scale is
// another picture.
class UxPlot : public QObject
{
    Q_OBJECT

public:
    // Background styles of setBackgroundStyle() and paintBackground(): which
    // edges get a graded strip. The int API takes these values.
    enum BackgroundStyle {
        PlainBackground = 0,            // paintBackground() only: the fill colour alone
        LeftEdge = 1,
        RightEdge = 2,
        TopEdge = 3,
        BottomEdge = 4,
        LeftRightEdges = 5,
        TopBottomEdges = 6,
        AllEdges = 7
    };

    explicit UxPlot(QObject *parent = nullptr);
    ~UxPlot() override;

    // A new drop-shadow effect on the widget (the widget owns it).
    static void setDropShadow(QWidget *widget, const QPointF &offset, const QColor &color, qreal blurRadius);

    // A pixmap of the widget's size filled with the colour as the Window brush
    // of every colour group, with automatic background filling on.
    static void setBackgroundColor(QWidget *widget, const QColor &color);

    // Replaces pixmap with width x height pixels of ECG paper.
    static void drawEcgGrid(QPixmap &pixmap, int width, int height, double pixelsPerMm, double lineWidth,
                            double dotSize, const QColor &lineColor, const QColor &dotColor,
                            const QColor &backgroundColor);

    // ECG paper on any paint device (printer, image, page), in the
    // painter's coordinates from (0, 0) to (width, height) pixels.
    static void drawEcgGrid(QPainter *painter, double width, double height, double pixelsPerMm, double lineWidth,
                            double dotSize, const QColor &lineColor, const QColor &dotColor,
                            const QColor &backgroundColor);

    // ECG paper at screen scale (90 dpi) as the widget's background.
    static void setEcgGridBackground(QWidget *widget);

    // A background of fillColor with strips of stripWidth pixels graded from
    // edgeColor at the outer edge to innerColor: style 1 left, 2 right, 3 top,
    // 4 bottom, 5 left and right, 6 top and bottom, 7 all four edges. Any
    // other style leaves the widget alone.
    static void setBackgroundStyle(QWidget *widget, int style, int stripWidth, const QColor &fillColor,
                                   const QColor &edgeColor, const QColor &innerColor);

    // The page background of the main windows: the vocabulary's page fill
    // (UxEcgVocabulary::pageFillColor) with strips graded from its page edge
    // colour along the style's edges; the second form fills with fill instead.
    static void setPageBackground(QWidget *widget, int style = TopBottomEdges, int stripWidth = 5);
    static void setPageBackground(QWidget *widget, int style, int stripWidth, const QColor &fill);

    // The one painter of every widget background: paints rect with fillColor,
    // and for styles 1-7 the strips of stripWidth pixels along the style's
    // edges, graded from edgeColor at the outer edge to innerColor. Style 0
    // paints the fill alone; any other style paints nothing. Square corners,
    // whole pixels: nothing outside rect is touched.
    static void paintBackground(QPainter *painter, const QRect &rect, int style, int stripWidth,
                                const QColor &fillColor, const QColor &edgeColor, const QColor &innerColor);

    // Opaque white pixels become transparent, every other pixel opaque; the
    // image becomes 32-bit ARGB. A null image is left alone.
    static void whiteToTransparent(QImage &image);

private:
    static void setWindowBrush(QWidget *widget, const QPixmap &pixmap);
};

#endif // UXPLOT_H
