#ifndef UXINTVALIDATOR_H
#define UXINTVALIDATOR_H

#include <QIntValidator>

// A QIntValidator that refuses a value above the top while it is being typed.
class UxIntValidator : public QIntValidator
{
public:
    explicit UxIntValidator(QObject *parent = nullptr);
    UxIntValidator(int bottom, int top, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;
};

#endif // UXINTVALIDATOR_H
