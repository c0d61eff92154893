#ifndef UXMAINWIDGET_H
#define UXMAINWIDGET_H

#include <QPointer>
#include <QWidget>

class QLabel;
class QStatusBar;
class QToolButton;
class UxWindowChrome;

namespace Ui {
class UxMainWidget;
}

// The frameless frame around every top-level window: a title bar that drags the
// window and carries minimise, maximise/restore and close, a body that owns the
// content widget, and a status bar of three text fields.
//
// The fixed parts (title bar and body) are the form uxmainwidget.ui; the
// status bar, the title font and the frameless chrome are built in code.
class UxMainWidget : public QWidget
{
    Q_OBJECT

public:
    // Window types (the int API takes these values): the two dialog frames
    // show the close button only, a centred title, no status bar, and ignore
    // double clicks; any other type is a main frame (MainFrame by default).
    enum WindowType {
        ModalDialogFrame = 1,
        DialogFrame = 2,
        MainFrame = 3
    };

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
    // Whether the close button also closes the frame after sigClose (default
    // on). When off, a close asked for by the window system (Alt+F4, the task
    // bar) goes the way of the close button: the owner decides.
    void setAutoClose(bool autoClose);
    bool autoClose() const { return m_autoClose; }
    // Replaces the body's content; the frame owns the widget from now on.
    void setCentralWidget(QWidget *widget);
    void clearWindow();
    void clearStatusBar();

    // Shows content in a new dialog frame of windowType over a mask on
    // maskTarget's frame (no mask when it is null). Closing the frame closes
    // the content; the caller connects the content's own close signal to the
    // frame. Returns the frame.
    static UxMainWidget *openDialog(QWidget *content, const QString &title, int windowType,
                                    const QSize &minimumSize, QWidget *maskTarget);

    // The first show sizes and centres the frame before its native window is
    // made (UxQtCommon::placeBeforeFirstShow), so that the place Qt keeps for
    // it is the one it has on the screen.
    void setVisible(bool visible) override;

signals:
    void sigClose();

public slots:
    void updateWindowTitle(const QString &title);
    void updateStatusHint(const QString &text);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void windowMinimized();
    void windowMaximized();
    void windowNormal();
    void windowClose();

private:
    static bool isDialogType(int type);
    void retranslate();

    Ui::UxMainWidget *m_ui;
    UxWindowChrome *m_chrome;
    // Child pointers are guarded: clearWindow() and clearStatusBar() release the
    // children, and every later call must find them gone, not dangling.
    QPointer<QWidget> m_titleBar;
    QPointer<QLabel> m_titleLabel;
    QPointer<QToolButton> m_minButton;
    QPointer<QToolButton> m_maxButton;
    QPointer<QToolButton> m_normalButton;
    QPointer<QToolButton> m_closeButton;
    QPointer<QWidget> m_body;
    QPointer<QStatusBar> m_statusBar;
    QPointer<QLabel> m_statusHint;
    QPointer<QLabel> m_statusInfo;
    QPointer<QLabel> m_statusNote;
    int m_windowType;
    bool m_autoClose;
};

#endif // UXMAINWIDGET_H
