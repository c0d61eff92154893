/*
 * Funnels every message box and the single wait box through one lazily built singleton. Outside
 * test mode it builds a fresh UxMessageBox per request, which deletes itself when it closes, and
 * tracks the wait box through a QPointer. In test mode it builds nothing. It takes each answer
 * from a queue or the preset button, maps it through resultForButton, and records the box and
 * every wait text.
 */
#include "uxhintwindow.h"

#include "uxmessagebox.h"

#include <QCoreApplication>

UxHintWindow::UxHintWindow()
    : m_testMode(false)
    , m_testWaitOpen(false)
    , m_testAnswer(UxMessageBox::Ok)
{
    // A wait box still open when the program quits would leave its animation
    // thread running while the application goes away: stop it first.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &UxHintWindow::closeWaitBox);
}

UxHintWindow *UxHintWindow::instance()
{
    static UxHintWindow hint;
    return &hint;
}

// Mirrors the real box, where a button it does not show acts like Escape: flags Ok|Yes show only
// Yes, so answering Ok gives 0 and Yes gives 1.
int UxHintWindow::resultForButton(int buttons, int button)
{
    const int shown = UxMessageBox::visibleButtons(buttons);
    if (!(shown & button))
        return QDialog::Rejected;
    if (button == UxMessageBox::Discard)
        return UxMessageBox::Discarded;
    return (button == UxMessageBox::Ok || button == UxMessageBox::Yes) ? QDialog::Accepted : QDialog::Rejected;
}

int UxHintWindow::messageBox(const QString &iconFile, const QString &title, const QString &text,
                             int iconType, int buttons, const QString &styleSheet)
{
    // Stored as NoIcon so that test records match the iconless box the real path would show for
    // such a type.
    if (iconType < UxMessageBox::Information || iconType > UxMessageBox::Question)
        iconType = UxMessageBox::NoIcon;
    if (m_testMode) {
        if (m_testReader)
            m_testReader(title, text);
        // A queued answer serves one question; the preset answer covers every question after the
        // queue runs dry.
        const int answer = m_answers.isEmpty() ? m_testAnswer : m_answers.dequeue();
        const int result = resultForButton(buttons, answer);
        m_records.append({iconType, title, text, buttons, UxMessageBox::visibleButtons(buttons), result});
        return result;
    }
    // Not deleted here: the box deletes itself when it closes, after exec() has produced the
    // result.
    UxMessageBox *box = new UxMessageBox;
    if (!styleSheet.isNull())
        box->setStyleSheet(styleSheet);
    return box->showMessage(iconFile, title, text, iconType, buttons);
}

void UxHintWindow::showWaitBox(const QString &text, const QString &styleSheet)
{
    // Only one wait box at a time: an older one must not stay on screen out of reach.
    closeWaitBox();
    if (m_testMode) {
        m_testWaitOpen = true;
        m_waitTexts.append(text);
        return;
    }
    UxMessageBox *box = new UxMessageBox;
    m_waitBox = box;
    if (!styleSheet.isNull())
        box->setStyleSheet(styleSheet);
    box->setMaximumHeight(WaitBoxMaxHeight);
    box->showWait(text, UxMessageBox::SpinnerWait);
}

void UxHintWindow::setWaitText(const QString &text)
{
    if (m_testMode) {
        if (m_testWaitOpen)
            m_waitTexts.append(text);
        return;
    }
    if (m_waitBox)
        m_waitBox->setWaitText(text);
}

void UxHintWindow::closeWaitBox()
{
    // Clears the test flag and the real box together so that it works in either mode; the pointer
    // is reset even if the box already deleted itself.
    m_testWaitOpen = false;
    if (m_waitBox)
        m_waitBox->closeWait();
    m_waitBox = nullptr;
}

bool UxHintWindow::isWaitBoxOpen() const
{
    return m_testMode ? m_testWaitOpen : !m_waitBox.isNull();
}

UxMessageBox *UxHintWindow::waitBox() const
{
    return m_waitBox.data();
}

void UxHintWindow::setTestMode(bool on)
{
    if (on == m_testMode)
        return;
    // Closes any wait box before the switch, so a real box is not stranded under test mode and no
    // test flag stays open after it.
    closeWaitBox();
    m_testMode = on;
}

void UxHintWindow::setTestAnswer(int button)
{
    m_testAnswer = button;
}

void UxHintWindow::queueTestAnswer(int button)
{
    m_answers.enqueue(button);
}

void UxHintWindow::clearTestRecords()
{
    m_records.clear();
    m_waitTexts.clear();
    m_answers.clear();
    m_testAnswer = UxMessageBox::Ok;
}
