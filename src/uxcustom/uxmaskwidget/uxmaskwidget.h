#ifndef UXMASKWIDGET_H
#define UXMASKWIDGET_H

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QVBoxLayout;

// A half-transparent black window laid over the window that opened a dialog. It
// follows the dialog's show, hide and close through an application-wide event
// filter and deletes itself once the dialog is closed (or destroyed).
class UxMaskWidget : public QWidget
{
    Q_OBJECT

public:
    explicit UxMaskWidget(QWidget *parent = nullptr);
    ~UxMaskWidget() override;

    void setMaskColor(const QColor &color);
    // Cover a fixed rectangle (openers pass their frameGeometry()).
    void setMaskGeometry(const QRect &rect, QWidget *dialog);
    // Cover the target window, caption included when it has a native frame.
    void setMaskGeometry(QWidget *target, QWidget *dialog);

    // A mask shown for the first time takes its place before its native
    // window is made, so that the window manager maps it there.
    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void dialogDestroyed();
    // The rectangle the mask covers now.
    QRect coveredRect() const;

    QVBoxLayout *m_layout;
    bool m_closed;
    QPointer<QWidget> m_target;
    // Guarded: a dialog deleted without a close event must neither leave the mask
    // behind nor leave it comparing against a stale address.
    QPointer<QWidget> m_dialog;
    QRect m_rect;
};

#endif // UXMASKWIDGET_H
