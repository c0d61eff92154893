/*
 * Turns presses and releases on the text into sigPress and sigRelease; each event is accepted
 * without reaching QLineEdit's own handlers.
 */
#include "uxlineedit.h"

#include <QMouseEvent>

namespace UxCB {

UxLineEdit::UxLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

UxLineEdit::UxLineEdit(const QString &contents, QWidget *parent)
    : QLineEdit(contents, parent)
{
}

void UxLineEdit::mousePressEvent(QMouseEvent *event)
{
    emit sigPress();
    event->accept();
}

void UxLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    emit sigRelease();
    event->accept();
}

} // namespace UxCB
