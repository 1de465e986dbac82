// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/tcolor.h"

#include <optional>

class QWidget;

// Where the colour dialog gets its answer; tests install a picker that answers at once.
class ColorPicker
{
public:
    virtual ~ColorPicker() = default;
    // The confirmed colour, or nullopt when the dialog was cancelled.
    virtual std::optional<TColor> pick(TColor initial, QWidget *parent) = 0;
};

// Installs a picker; nullptr goes back to the modal colour dialog.
void setColorPicker(ColorPicker *picker);

// One dialog shared by several controls: it opens with its own current colour and keeps the last
// confirmed one.
class TColorDialog
{
public:
    TColor Color = clBlack;

    // Opens the dialog; a confirmed colour becomes Color. Returns whether it was confirmed.
    bool Execute(QWidget *parent = nullptr);
};
