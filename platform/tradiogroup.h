// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

// A framed group of radio buttons, one item chosen by its index; clicking an item reports it.
class TRadioGroup : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex)

public:
    explicit TRadioGroup(QWidget *parent = nullptr);

    QStringList items() const;
    void setItems(const QStringList &items);

    int itemIndex() const;
    void setItemIndex(int index);

    QAbstractButton *button(int index) const { return buttons.button(index); }

signals:
    void clicked();

private:
    QButtonGroup buttons;
};
