#ifndef UXINPUTGUARD_H
#define UXINPUTGUARD_H

#include <QClipboard>
#include <QObject>
#include <QPointer>
#include <QString>

class QLineEdit;

// Says what a line edit refused, at the field, and never lets a paste in by
// halves. A line edit drops a typed character or a paste that its validator
// refuses and cuts a paste at its length limit, both without a word; with a
// guard:
//  - a refused typed character shows the field's rule (none once the field
//    is full, where nothing more can go);
//  - a refused paste leaves the field as it was and names what was refused:
//    the pasted text (its start, control characters as U+XXXX) and the rule;
//  - a paste longer than the room left is refused whole (the field is put
//    back as it was) and the message gives its length and the field's limit.
// The message shows as a tool tip under the field; lastRefusal() keeps it.
// The guard is a child of its line edit; GUI thread only.
class UxInputGuard : public QObject
{
    Q_OBJECT
public:
    // Watches edit; rule is the field's rule in one short sentence (empty for
    // a field that refuses only by length).
    static UxInputGuard *install(QLineEdit *edit, const QString &rule);
    // The guard of edit, or null.
    static UxInputGuard *of(const QLineEdit *edit);

    QString rule() const { return m_rule; }
    // The text of the last refusal, empty before the first.
    QString lastRefusal() const { return m_lastRefusal; }

    // The messages, for the forms and their tests.
    static QString pasteRefusedText(const QString &pasted, const QString &rule);
    static QString pasteTooLongText(int length, int maxLength);
    // The start of text as a message quotes it: at most 16 characters, then
    // "…"; a control or format character as "U+XXXX".
    static QString excerpt(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    UxInputGuard(QLineEdit *edit, const QString &rule);
    void inputRejected();
    void startPaste(QClipboard::Mode mode);
    void show(const QString &text);

    QPointer<QLineEdit> m_edit;
    QString m_rule;
    QString m_lastRefusal;
    // The edit under way: a paste (from which clipboard) or typing, and the
    // field before it.
    bool m_pasting = false;
    QClipboard::Mode m_mode = QClipboard::Clipboard;
    QString m_before;
    int m_selectedBefore = 0;
};

#endif // UXINPUTGUARD_H
