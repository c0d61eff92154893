#ifndef UXSWITCHBUTTON_H
#define UXSWITCHBUTTON_H

#include <QColor>
#include <QString>
#include <QWidget>

class QTimer;

// An on/off switch drawn by hand: a background, a slider that slides to the
// other end in a short animation, and a text in the free half. A click toggles
// it and reports the new state through sigCheckedChanged(bool).
class UxSwitchButton : public QWidget
{
    Q_OBJECT

public:
    // Drawing styles; any other value draws only the text.
    enum ButtonStyle {
        RoundedRect = 0,  // rounded rectangle with a rounded half-width slider
        Capsule = 1,      // capsule with a circular slider
        InsetRect = 2,    // inset rounded rectangle with a circular slider
        Image = 3         // one of two images, nothing else
    };

    explicit UxSwitchButton(QWidget *parent = nullptr);
    ~UxSwitchButton() override;

    bool isChecked() const { return m_checked; }
    // Stores a different state, reports it and repaints; the slider keeps its
    // place until the next resize or click.
    void setChecked(bool checked);

    void setButtonStyle(int style);
    void setBgColor(const QColor &off, const QColor &on);
    void setBgHoverColor(const QColor &off, const QColor &on);
    void setSliderColor(const QColor &off, const QColor &on);
    void setTextColor(const QColor &off, const QColor &on);
    void setText(const QString &off, const QString &on);
    void setImage(const QString &off, const QString &on);
    void setSpace(int space);
    void setRectRadius(int radius);

    int buttonStyle() const { return m_buttonStyle; }
    QColor bgColorOff() const { return m_bgColorOff; }
    QColor bgColorOn() const { return m_bgColorOn; }
    QColor bgHoverColorOff() const { return m_bgHoverColorOff; }
    QColor bgHoverColorOn() const { return m_bgHoverColorOn; }
    QColor sliderColorOff() const { return m_sliderColorOff; }
    QColor sliderColorOn() const { return m_sliderColorOn; }
    QColor textColorOff() const { return m_textColorOff; }
    QColor textColorOn() const { return m_textColorOn; }
    QString textOff() const { return m_textOff; }
    QString textOn() const { return m_textOn; }
    QString imageOff() const { return m_imageOff; }
    QString imageOn() const { return m_imageOn; }
    int space() const { return m_space; }
    int rectRadius() const { return m_rectRadius; }

    // Horizontal offset of the slider, pixels, and the offset it moves to.
    int sliderPosition() const { return m_sliderPos; }
    int sliderEnd() const { return m_sliderEnd; }
    // Animation tick, milliseconds.
    static const int TickMs = 5;

signals:
    void sigCheckedChanged(bool checked);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void updateValue();

private:
    int endPosition() const;
    int stepWidth() const;

    bool m_checked;
    bool m_hover;
    int m_buttonStyle;
    QColor m_bgColorOff;
    QColor m_bgColorOn;
    QColor m_bgHoverColorOff;
    QColor m_bgHoverColorOn;
    QColor m_sliderColorOff;
    QColor m_sliderColorOn;
    QColor m_textColorOff;
    QColor m_textColorOn;
    QString m_textOff;
    QString m_textOn;
    QString m_imageOff;
    QString m_imageOn;
    int m_space;       // inner spacing, pixels
    int m_rectRadius;  // corner radius of the rounded rectangles, pixels
    int m_step;        // pixels the slider moves per tick
    int m_sliderPos;
    int m_sliderEnd;
    QTimer *m_timer;
};

#endif // UXSWITCHBUTTON_H
