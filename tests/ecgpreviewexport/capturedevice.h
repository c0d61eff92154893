#ifndef ECGPREVIEWEXPORT_CAPTUREDEVICE_H
#define ECGPREVIEWEXPORT_CAPTUREDEVICE_H

#include <QFont>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <climits>
#include <cmath>
#include <memory>

// A page-sized paint device that records what is drawn on it: texts with
// their baseline positions, lines, filled rectangles and images. It is
// neither an image nor a printer, so a painter treats it like a PDF page.
class CaptureDevice : public QPaintDevice
{
public:
    struct Text
    {
        QString text;
        QPointF position;
        double width;
        QFont font;
        QRectF clip;    // the painter's clip when the text was drawn; null without one
    };

    CaptureDevice(int width, int height, int dpi)
        : m_width(width), m_height(height), m_dpi(dpi), m_engine(std::make_unique<Engine>(this))
    {
    }

    QPaintEngine *paintEngine() const override { return m_engine.get(); }

    QVector<Text> texts;
    QVector<QLineF> lines;
    QVector<QRectF> rects;
    QVector<QRectF> images;

    // The recorded texts in drawing order, one per line. Qt hands a line
    // of mixed scripts over in several pieces; pieces that continue one
    // another on the same baseline are joined again.
    QString allText() const
    {
        QString out;
        const Text *previous = nullptr;
        for (const Text &text : texts) {
            const bool continues = previous && std::abs(text.position.y() - previous->position.y()) < 0.5
                && std::abs(text.position.x() - previous->position.x() - previous->width) < 1.0;
            if (previous && !continues)
                out += QLatin1Char('\n');
            out += text.text;
            previous = &text;
        }
        return out;
    }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_width;
        case PdmHeight: return m_height;
        case PdmWidthMM: return int(m_width * 25.4 / m_dpi);
        case PdmHeightMM: return int(m_height * 25.4 / m_dpi);
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return m_dpi;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(CaptureDevice *device) : QPaintEngine(AllFeatures), m_device(device) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        Type type() const override { return User; }
        void drawPixmap(const QRectF &r, const QPixmap &, const QRectF &) override { m_device->images << r; }
        void drawImage(const QRectF &r, const QImage &, const QRectF &, Qt::ImageConversionFlags) override
        {
            m_device->images << r;
        }
        void drawTextItem(const QPointF &p, const QTextItem &item) override
        {
            m_device->texts << Text{item.text(), p, item.width(), item.font(),
                                    painter()->hasClipping() ? painter()->clipBoundingRect() : QRectF()};
        }
        void drawLines(const QLineF *lines, int count) override
        {
            for (int i = 0; i < count; ++i)
                m_device->lines << lines[i];
        }
        void drawLines(const QLine *lines, int count) override
        {
            for (int i = 0; i < count; ++i)
                m_device->lines << QLineF(lines[i]);
        }
        void drawRects(const QRectF *rects, int count) override
        {
            for (int i = 0; i < count; ++i)
                m_device->rects << rects[i];
        }
        void drawRects(const QRect *rects, int count) override
        {
            for (int i = 0; i < count; ++i)
                m_device->rects << QRectF(rects[i]);
        }
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath &) override {}

    private:
        CaptureDevice *m_device;
    };

    int m_width;
    int m_height;
    int m_dpi;
    std::unique_ptr<Engine> m_engine;
};

#endif // ECGPREVIEWEXPORT_CAPTUREDEVICE_H
