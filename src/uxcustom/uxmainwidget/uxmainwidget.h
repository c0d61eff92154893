#ifndef UXMAINWIDGET_H
#define UXMAINWIDGET_H

#include <QPointer>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QStatusBar;
class QToolButton;
class QVBoxLayout;

// The frameless frame around every top-level window: a title bar that drags the
// window and carries minimise, maximise/restore and close, a body that owns the
// content widget, and a status bar of three text fields.
//
// Window types: 1 and 2 are dialog frames (close button only, centred title, no
// status bar, no double click); any other type (3 by default) is a main frame.
class UxMainWidget : public QWidget
{
    Q_OBJECT

public:
    explicit UxMainWidget(QWidget *parent = nullptr);
    ~UxMainWidget() override;

    void setWindowType(int type);
    int windowType() const { return m_windowType; }
    void setTitle(const QString &title);
    void setStatusHint(const QString &text);
    void setStatusInfo(const QString &text);
    void setStatusNote(const QString &text);
    void setStatusBarHidden(bool hidden);
    void setMinimizeEnabled(bool enabled);
    void setMaximizeEnabled(bool enabled);
    void setTitleBarEnabled(bool enabled);
    // Whether the close button also closes the frame after sigClose (default on).
    void setAutoClose(bool autoClose);
    bool autoClose() const { return m_autoClose; }
    // Replaces the body's content; the frame owns the widget from now on.
    void setCentralWidget(QWidget *widget);
    void clearWindow();
    void clearStatusBar();

signals:
    void sigClose();

public slots:
    void updateWindowTitle(const QString &title);
    void updateStatusHint(const QString &text);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void windowMinimized();
    void windowMaximized();
    void windowNormal();
    void windowClose();

private:
    // Child pointers are guarded: clearWindow() and clearStatusBar() release the
    // children, and every later call must find them gone, not dangling.
    bool inTitleBar(const QPointF &pos) const;
    void applyStyle();
    void retranslate();

    QPointer<QWidget> m_titleBar;
    QPointer<QLabel> m_iconLabel;
    QHBoxLayout *m_iconLayout;
    QPointer<QLabel> m_titleLabel;
    QHBoxLayout *m_titleLayout;
    QPointer<QToolButton> m_minButton;
    QPointer<QToolButton> m_maxButton;
    QPointer<QToolButton> m_normalButton;
    QPointer<QToolButton> m_closeButton;
    QHBoxLayout *m_buttonLayout;
    QHBoxLayout *m_titleBarLayout;
    QPointer<QWidget> m_body;
    QVBoxLayout *m_bodyLayout;
    QVBoxLayout *m_frameLayout;
    QPointer<QStatusBar> m_statusBar;
    QPointer<QLabel> m_statusHint;
    QPointer<QLabel> m_statusInfo;
    QPointer<QLabel> m_statusNote;
    int m_windowType;
    bool m_autoClose;
    int m_dragX;
    int m_dragY;
    bool m_dragging;
};

#endif // UXMAINWIDGET_H
