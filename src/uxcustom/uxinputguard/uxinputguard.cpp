#include "uxinputguard.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QToolTip>

namespace {

const int kExcerptLength = 16; // characters a message quotes of a refused paste
const char kGuardProperty[] = "uxInputGuard";

} // namespace

UxInputGuard::UxInputGuard(QLineEdit *edit, const QString &rule)
    : QObject(edit)
    , m_edit(edit)
    , m_rule(rule)
{
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::inputRejected, this, &UxInputGuard::inputRejected);
}

UxInputGuard *UxInputGuard::install(QLineEdit *edit, const QString &rule)
{
    Q_ASSERT(edit);
    if (UxInputGuard *guard = of(edit)) {
        guard->m_rule = rule;
        return guard;
    }
    auto *guard = new UxInputGuard(edit, rule);
    edit->setProperty(kGuardProperty, QVariant::fromValue<QObject *>(guard));
    return guard;
}

UxInputGuard *UxInputGuard::of(const QLineEdit *edit)
{
    return edit ? qobject_cast<UxInputGuard *>(edit->property(kGuardProperty).value<QObject *>()) : nullptr;
}

QString UxInputGuard::excerpt(const QString &text)
{
    QString out;
    int taken = 0;
    for (int i = 0; i < text.size() && taken < kExcerptLength; ++i, ++taken) {
        const QChar c = text.at(i);
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Other_Format)
            out += QStringLiteral("U+") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
        else
            out += c;
    }
    if (text.size() > kExcerptLength)
        out += QChar(0x2026);
    return out;
}

QString UxInputGuard::pasteRefusedText(const QString &pasted, const QString &rule)
{
    // The rule follows the refused text (a language's own spacing between).
    return tr("未粘贴“%1”。%2").arg(excerpt(pasted), rule).trimmed();
}

QString UxInputGuard::pasteTooLongText(int length, int maxLength)
{
    return tr("未粘贴：粘贴的文字有%1个字符，此栏最多%2个字符。").arg(length).arg(maxLength);
}

void UxInputGuard::startPaste(QClipboard::Mode mode)
{
    m_pasting = true;
    m_mode = mode;
    m_before = m_edit->text();
    m_selectedBefore = m_edit->selectedText().size();
}

bool UxInputGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_edit)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Paste)) {
            startPaste(QClipboard::Clipboard);
        } else {
            m_pasting = false;
            m_before = m_edit->text();
        }
        break;
    }
    case QEvent::ContextMenu:
        // The menu's only entry that adds text is its paste.
        startPaste(QClipboard::Clipboard);
        break;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton)
            startPaste(QClipboard::Selection);
        break;
    case QEvent::Drop:
        // A dropped text is refused like a typed one: no clipboard to quote.
        m_pasting = false;
        m_before = m_edit->text();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void UxInputGuard::inputRejected()
{
    if (!m_edit)
        return;
    if (!m_pasting) {
        // A typed character: the rule, unless the field is simply full.
        if (!m_rule.isEmpty() && m_edit->text().size() < m_edit->maxLength())
            show(m_rule);
        return;
    }
    m_pasting = false; // one paste, one refusal
    const QString pasted = QGuiApplication::clipboard()->text(m_mode);
    const int room = m_edit->maxLength() - (m_before.size() - m_selectedBefore);
    const bool tooLong = pasted.size() > room;
    show(tooLong ? pasteTooLongText(pasted.size(), m_edit->maxLength()) : pasteRefusedText(pasted, m_rule));
    if (!tooLong)
        return; // the line edit has put its text back itself
    // The line edit keeps what fits; the paste goes whole or not at all. It
    // is still inside its change here, so the text is put back after it.
    const QString before = m_before;
    QPointer<QLineEdit> edit = m_edit;
    QTimer::singleShot(0, this, [edit, before] {
        if (edit && edit->text() != before)
            edit->setText(before);
    });
}

void UxInputGuard::show(const QString &text)
{
    m_lastRefusal = text;
    QToolTip::showText(m_edit->mapToGlobal(QPoint(0, m_edit->height())), text, m_edit);
}
