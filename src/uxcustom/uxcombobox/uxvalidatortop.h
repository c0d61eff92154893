#ifndef UXVALIDATORTOP_H
#define UXVALIDATORTOP_H

#include <QString>
#include <QValidator>

// The rule both number validators add to their base class: an empty input is
// Intermediate; a value the base class finds Intermediate is refused at once
// when it lies above the top, so it cannot even be typed, while a value below
// the bottom may still be typed but not confirmed.
template <typename T>
QValidator::State uxValidateBelowTop(QValidator::State base, const QString &input, T value, T top)
{
    if (input.isEmpty())
        return QValidator::Intermediate;
    if (base != QValidator::Intermediate)
        return base;
    return value > top ? QValidator::Invalid : QValidator::Intermediate;
}

#endif // UXVALIDATORTOP_H
