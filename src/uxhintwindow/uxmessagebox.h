#ifndef UXMESSAGEBOX_H
#define UXMESSAGEBOX_H

#include <QDialog>
#include <QStringList>

class MyThread;
class UxWindowChrome;

namespace Ui {
class UxMessageBox;
}

// The in-house dialog behind every message and the wait box: frameless, white,
// draggable, with a soft shadow, a 48-pixel icon, a text and at most two buttons.
//
// The fixed form is uxmessagebox.ui; the frameless chrome (drag, white face,
// shadow) is a UxWindowChrome.
class UxMessageBox : public QDialog
{
    Q_OBJECT

public:
    // Icon types; any other value shows no icon.
    enum Icon {
        NoIcon = 0,
        Information = 1,
        Warning = 2,
        Critical = 3,
        Question = 4
    };
    // Button flags, combinable: Ok ("确认") and Yes ("是") on the accepting
    // button, Cancel ("取消") and No ("否") on the rejecting one; once Yes or
    // No is given, the yes/no pair decides both buttons. Discard ("不保存")
    // adds a third button between them for a save question, which answers
    // Discarded; alone it shows nothing.
    enum Button {
        NoButton = 0,
        Ok = 1,
        Cancel = 2,
        Yes = 4,
        No = 8,
        Discard = 16
    };
    // What a box returns: QDialog's Rejected (0) and Accepted (1), and
    // Discarded for the Discard button.
    enum Result { Rejected = 0, Accepted = 1, Discarded = 2 };
    // Wait animation styles.
    enum WaitStyle {
        SpinnerWait = 1
    };

    explicit UxMessageBox(QWidget *parent = nullptr);
    ~UxMessageBox() override;

    // Fills the box, then runs it modally. Returns 1 (accepted), 2 (discarded)
    // or 0 (rejected, Escape included). The box deletes itself when it closes.
    int showMessage(const QString &iconFile, const QString &title, const QString &text,
                    int iconType, int buttons);
    // Everything showMessage() does before exec(): fills, sizes and centres the box.
    void prepareMessage(const QString &iconFile, const QString &title, const QString &text,
                        int iconType, int buttons);

    // Shows the box as a non-modal wait box with the animation of the given style
    // (SpinnerWait is the only one) and returns at once.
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
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void waitImageChange();

private:
    void setButtons(int buttons);
    void stopThread();

    Ui::UxMessageBox *m_form;
    UxWindowChrome *m_chrome;
    MyThread *m_thread;
    QStringList m_frameList;
    int m_frameIndex;
    bool m_waitMode;
    bool m_closingWait;
};

#endif // UXMESSAGEBOX_H
