// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/buddylabel.h"

#include <QLabel>

QLabel *labelFor(const QString &text, QWidget *field)
{
    auto *label = new QLabel(text, field->parentWidget());
    label->setBuddy(field);
    return label;
}
