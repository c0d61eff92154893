#ifndef UXDOUBLEVALIDATOR_H
#define UXDOUBLEVALIDATOR_H

#include <QDoubleValidator>

// A QDoubleValidator that refuses a value above the top while it is being typed.
class UxDoubleValidator : public QDoubleValidator
{
public:
    explicit UxDoubleValidator(QObject *parent = nullptr);
    UxDoubleValidator(double bottom, double top, int decimals, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;
};

#endif // UXDOUBLEVALIDATOR_H
