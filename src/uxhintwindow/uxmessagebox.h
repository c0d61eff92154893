#ifndef UXMESSAGEBOX_H
#define UXMESSAGEBOX_H

#include <QDialog>
#include <QStringList>

class MyThread;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The in-house dialog behind every message and the wait box: frameless, white,
// draggable, with a soft shadow, a 48-pixel icon, a text and at most two buttons.
//
// Icon types: 1 information, 2 warning, 3 critical, 4 question; anything else
// shows no icon. Button flags (combinable): 1 "确认" and 4 "是" on the accepting
// button, 2 "取消" and 8 "否" on the rejecting one; once 4 or 8 is given, the
// yes/no pair decides both buttons.
class UxMessageBox : public QDialog
{
    Q_OBJECT

public:
    explicit UxMessageBox(QWidget *parent = nullptr);
    ~UxMessageBox() override;

    // Fills the box, then runs it modally. Returns 1 (accepted) or 0 (rejected,
    // Escape included). The box deletes itself when it closes.
    int showMessage(const QString &iconFile, const QString &title, const QString &text,
                    int iconType, int buttons);
    // Everything showMessage() does before exec(): fills, sizes and centres the box.
    void prepareMessage(const QString &iconFile, const QString &title, const QString &text,
                        int iconType, int buttons);

    // Shows the box as a non-modal wait box with the animation of the given style
    // (1 is the only one) and returns at once.
    void showWait(const QString &text, int style);
    void setWaitText(const QString &text);
    // Stops the animation and closes (and so deletes) the box.
    void closeWait();

    bool isWaitMode() const { return m_waitMode; }
    int frameIndex() const { return m_frameIndex; }
    const QStringList &frameList() const { return m_frameList; }

    // Resource path of an icon type's image; empty for a type outside 1-4.
    static QString iconResource(int iconType);
    // The flags of the buttons that a flag combination actually shows.
    static int visibleButtons(int buttons);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void waitImageChange();

private:
    struct Form;

    void setButtons(int buttons);
    void setShadow();
    void stopThread();

    Form *m_form;
    int m_dragX;
    int m_dragY;
    bool m_dragging;
    MyThread *m_thread;
    QStringList m_frameList;
    int m_frameIndex;
    bool m_waitMode;
    bool m_closingWait;
};

#endif // UXMESSAGEBOX_H
