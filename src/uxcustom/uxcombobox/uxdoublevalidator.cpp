/*
 * Wraps QDoubleValidator: the base verdict, the input's numeric value and the upper bound go to
 * uxValidateBelowTop, which gives the final state.
 */
#include "uxdoublevalidator.h"

#include "uxvalidatortop.h"

UxDoubleValidator::UxDoubleValidator(QObject *parent)
    : QDoubleValidator(parent)
{
}

UxDoubleValidator::UxDoubleValidator(double bottom, double top, int decimals, QObject *parent)
    : QDoubleValidator(bottom, top, decimals, parent)
{
}

QValidator::State UxDoubleValidator::validate(QString &input, int &pos) const
{
    const State base = QDoubleValidator::validate(input, pos);
    return uxValidateBelowTop(base, input, input.toDouble(), top());
}
