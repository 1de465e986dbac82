// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QValidator>

// Keeps every field to what a line of data.txt can hold: a pasted text keeps its first line, a
// control character never enters, and a character that Windows-1250 cannot hold becomes '?' at once,
// so what is saved is what plays.
class Win1250Validator : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override;
};
