#ifndef UXHINTWINDOW_H
#define UXHINTWINDOW_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QStringList>

#include <functional>

class UxMessageBox;

// One message box as the test mode saw it.
struct UxHintRecord
{
    int iconType;      // a UxMessageBox::Icon; NoIcon for a type outside 1-4
    QString title;
    QString text;
    int buttons;       // the flags the caller passed
    int shownButtons;  // the flags of the buttons the box shows
    int result;        // what messageBox() returned
};

// The process-wide entry to the message box and the one wait box.
//
// In test mode no dialog is built: each question is answered with a preset
// button at once, and every box and every wait-box text is recorded, so that no
// test ever blocks on a modal dialog.
class UxHintWindow : public QObject
{
    Q_OBJECT

public:
    static UxHintWindow *instance();

    // Shows a modal message box; returns 1 when the accepting button ("确认" or
    // "是") was pressed, 2 for "不保存" (UxMessageBox::Discard), 0 for the
    // rejecting one, Escape or a box without buttons.
    int messageBox(const QString &iconFile, const QString &title, const QString &text,
                   int iconType, int buttons, const QString &styleSheet = QString());
    // Opens the wait box (closing one that is still open) and returns at once.
    void showWaitBox(const QString &text, const QString &styleSheet = QString());
    void setWaitText(const QString &text);
    void closeWaitBox();
    bool isWaitBoxOpen() const;
    // The open wait box, or null; for inspection only.
    UxMessageBox *waitBox() const;

    // Test mode.
    void setTestMode(bool on);
    bool testMode() const { return m_testMode; }
    // Button flag (a UxMessageBox::Button) that answers every question once the queue is
    // empty; Ok at first. A button the box does not show answers like Escape (0).
    void setTestAnswer(int button);
    // Answers for the next questions, in order.
    void queueTestAnswer(int button);
    const QList<UxHintRecord> &testRecords() const { return m_records; }
    // Every text the wait box showed: the opening text and each change.
    const QStringList &testWaitTexts() const { return m_waitTexts; }
    // Forgets records, wait texts and queued answers; the preset answer returns to 1.
    void clearTestRecords();
    // Called in test mode with each message box (its title and text) before
    // it is answered: the time a user takes to read it. A test may run an
    // event loop there, as a modal box runs its own while it stands (timers
    // fire, deferred deletions wait). Null: answered at once. Kept until
    // replaced; clearTestRecords() leaves it.
    using TestReader = std::function<void(const QString &title, const QString &text)>;
    void setTestReader(TestReader reader) { m_testReader = std::move(reader); }

    // What a box with these button flags returns when the given button is pressed.
    static int resultForButton(int buttons, int button);

    // The highest a wait box may grow, in pixels.
    static const int WaitBoxMaxHeight = 70;

private:
    UxHintWindow();
    Q_DISABLE_COPY(UxHintWindow)

    // Guarded: the box deletes itself when it closes, whoever closes it.
    QPointer<UxMessageBox> m_waitBox;
    bool m_testMode;
    bool m_testWaitOpen;
    int m_testAnswer;
    QQueue<int> m_answers;
    QList<UxHintRecord> m_records;
    QStringList m_waitTexts;
    TestReader m_testReader;
};

#endif // UXHINTWINDOW_H
