// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/colordialog.h"

#include <QList>

// Answers the colour dialog from a list, nullopt meaning Cancel; records the colour it opened with.
class PickedColors : public ColorPicker
{
public:
    PickedColors() { setColorPicker(this); }
    ~PickedColors() override { setColorPicker(nullptr); }

    std::optional<TColor> pick(TColor initial, QWidget *) override
    {
        openedWith << initial;
        return answers.isEmpty() ? std::nullopt : answers.takeFirst();
    }

    QList<std::optional<TColor>> answers;
    QList<TColor> openedWith;
};
