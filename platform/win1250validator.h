#pragma once

#include <QValidator>

// Turns a typed character that Windows-1250 cannot hold into '?' at once, so what is saved is what plays.
class Win1250Validator : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override;
};
