#ifndef STDECGSTYLE_H
#define STDECGSTYLE_H

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPen>

// Lengths and gains below this count as zero in the ECG drawings.
constexpr double kStdEcgEpsilon = 1e-6;

// The pen of traces and marks: round caps and joins.
inline QPen stdEcgRoundPen(const QColor &color, double width, Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(QBrush(color), width, style, Qt::RoundCap, Qt::RoundJoin);
}

// The pens and fonts of an ECG drawing: calibration pulses, traces, lead
// separators, lead labels, the time ruler and the information texts. Widths
// are pen widths in pixels; fonts start as the application's font. The lead
// wave painter and the zoomed lead item share this block; each may start a
// member at a value of its own.
class StdEcgStyle
{
public:
    void setCalibrationColor(const QColor &color) { m_calibrationColor = color; }
    void setCalibrationWidth(double width) { m_calibrationWidth = width; }
    void setWaveColor(const QColor &color) { m_waveColor = color; }
    void setWaveWidth(double width) { m_waveWidth = width; }
    void setSeparatorColor(const QColor &color) { m_separatorColor = color; }
    void setSeparatorWidth(double width) { m_separatorWidth = width; }
    void setLeadNameColor(const QColor &color) { m_leadNameColor = color; }
    void setLeadNameFont(const QFont &font) { m_leadNameFont = font; }
    void setRulerColor(const QColor &color) { m_rulerColor = color; }
    void setRulerWidth(double width) { m_rulerWidth = width; }
    void setInfoColor(const QColor &color) { m_infoColor = color; }
    void setInfoFont(const QFont &font) { m_infoFont = font; }

protected:
    QColor m_calibrationColor = Qt::black;
    double m_calibrationWidth = 1.0;
    QColor m_waveColor = Qt::black;
    double m_waveWidth = 1.0;
    QColor m_separatorColor = Qt::black;
    double m_separatorWidth = 1.5;
    QColor m_leadNameColor = Qt::black;
    QFont m_leadNameFont = QGuiApplication::font();
    QColor m_rulerColor = Qt::black;
    double m_rulerWidth = 1.2;
    QColor m_infoColor = Qt::black;
    QFont m_infoFont = QGuiApplication::font();
};

#endif // STDECGSTYLE_H
