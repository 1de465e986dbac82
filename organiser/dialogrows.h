// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>

// The rows the organiser's dialogs are made of, each field named by the label beside it.

inline void addLabelledRow(QFormLayout *form, const QString &label, QWidget *field, QLayout *row = nullptr)
{
    auto *caption = new QLabel(label, form->parentWidget());
    caption->setBuddy(field);
    if (row)
        form->addRow(caption, row);
    else
        form->addRow(caption, field);
}

// OK and Cancel as the last row, for accept and reject.
inline QDialogButtonBox *addOkAndCancel(QFormLayout *form, QDialog *dialog)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}
