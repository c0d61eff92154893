#ifndef STDECGPREVIEWITEM_H
#define STDECGPREVIEWITEM_H

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QStringList>

class StdEcgPaint;
class UxEcgFile;

// The graphics item of the review and comparison views: a record's leads,
// drawn by its own lead wave painter, and a horizontal scroll bar when the
// record is longer than one column. Dragging the handle chooses the part of
// the record every column shows; double-clicking a lead asks for the zoomed
// view of it.
//
// Geometry (pixels; M = 10 mm, P = 15 mm at the item's scale): the painter
// gets the item rectangle less M on either side and keeps P free for the
// calibration pulses; a scroll bar takes the bottom 20 pixels under the wave
// area, with the start time in seconds in the P box to its left and the
// record's whole seconds in the M box to its right.
//
// The paper grid is the view's background. GUI thread only.
class StdEcgPreviewItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    // Rectangles smaller than this (pixels) are kept but not laid out.
    static constexpr double kMinItemSide = 100.0;
    // Height of the scroll bar, pixels, and the least handle width.
    static constexpr double kBarHeight = 20.0;

    explicit StdEcgPreviewItem(UxEcgFile *file = nullptr, QGraphicsItem *parent = nullptr);
    ~StdEcgPreviewItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

    void setItemRect(const QRectF &rect);
    void setPixelsPerMm(double pixelsPerMm);
    void setSpeed(double speed, bool update);
    void setLayout(int layout, bool update);
    void setGain(double gain, bool autoGain, bool update);
    void setStartMs(int startMs);
    int getStartMs() const;
    void getGain(float &limbGain, float &chestGain) const;
    void setCompareMode(bool compare);
    void setLeadList(const QStringList &labels);

    void setCalibrationColor(const QColor &color);
    void setCalibrationWidth(double width);
    void setWaveColor(const QColor &color);
    void setWaveWidth(double width);
    void setSeparatorColor(const QColor &color);
    void setSeparatorWidth(double width);
    void setLeadNameColor(const QColor &color);
    void setLeadNameFont(const QFont &font);
    void setRulerColor(const QColor &color);
    void setRulerWidth(double width);
    void setInfoColor(const QColor &color);
    void setInfoFont(const QFont &font);
    void setScrollBarColors(const QColor &track, const QColor &handle);

    void updateItemRectInfo();
    void updateScrollBarInfo();

    // The laid-out item, for the scene and for tests.
    QRectF paintRect() const { return m_paintRect; }
    QRectF trackRect() const { return m_track; }
    QRectF handleRect() const { return m_handle; }
    QString startText() const { return m_startText; }
    int itemStartMs() const { return m_startMs; }
    StdEcgPaint *ecgPaint() const { return m_paint; }

signals:
    void sigEcgWaveStartMs(int startMs);
    void sigEcgWaveZoom(int lead, QString &label, int startMs, qreal speed, qreal gain);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    bool isLaidOutSize() const;
    double recordLength() const;       // the whole record in pixels
    void moveHandle(double dx);
    void updateStartText();

    QColor m_trackColor = QColor(QStringLiteral("#ebebeb"));
    QColor m_handleColor = QColor(QStringLiteral("#4a7ac4"));
    QColor m_textColor = QColor(QStringLiteral("#4a7ac4"));
    QFont m_font;
    double m_pixelsPerMm;
    double m_speed = 0;
    QRectF m_itemRect;
    QRectF m_paintRect;
    QRectF m_track;
    QRectF m_handle;
    double m_handleBaseX = 0;
    QString m_startText;
    int m_startMs = 0;
    QPointF m_lastTrackPoint;
    QPointF m_lastPoint;
    bool m_dragging = false;
    StdEcgPaint *m_paint = nullptr;
};

#endif // STDECGPREVIEWITEM_H
