// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tradiogroup.h"

#include <QRadioButton>
#include <QVBoxLayout>

// Keeps the radio buttons in a button group whose ids are the item indexes, so the choice is read
// and set by id, and passes a user's click on as clicked().
TRadioGroup::TRadioGroup(QWidget *parent)
    : QGroupBox(parent)
{
    new QVBoxLayout(this);
    connect(&buttons, &QButtonGroup::idClicked, this, &TRadioGroup::clicked);
}

QStringList TRadioGroup::items() const
{
    QStringList texts;
    for (QAbstractButton *item : buttons.buttons())
        texts << item->text();
    return texts;
}

void TRadioGroup::setItems(const QStringList &items)
{
    const int chosen = itemIndex();
    qDeleteAll(buttons.buttons());
    for (int index = 0; index < items.size(); ++index) {
        auto *item = new QRadioButton(items[index], this);
        buttons.addButton(item, index);
        layout()->addWidget(item);
    }
    // The choice survives by index, not by text; with index 2 chosen and only two new items, none
    // is checked.
    setItemIndex(chosen);
}

int TRadioGroup::itemIndex() const
{
    return buttons.checkedId();
}

void TRadioGroup::setItemIndex(int index)
{
    if (QAbstractButton *item = buttons.button(index))
        item->setChecked(true);
}
