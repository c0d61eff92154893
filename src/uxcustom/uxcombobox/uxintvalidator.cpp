/*
 * Runs the input through QIntValidator, then lets uxValidateBelowTop return Intermediate for empty
 * input and Invalid for an Intermediate value above top().
 */
#include "uxintvalidator.h"

#include "uxvalidatortop.h"

UxIntValidator::UxIntValidator(QObject *parent)
    : QIntValidator(parent)
{
}

UxIntValidator::UxIntValidator(int bottom, int top, QObject *parent)
    : QIntValidator(bottom, top, parent)
{
}

QValidator::State UxIntValidator::validate(QString &input, int &pos) const
{
    const State base = QIntValidator::validate(input, pos);
    return uxValidateBelowTop(base, input, input.toInt(), top());
}
