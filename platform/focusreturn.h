// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

// The control that has the keyboard in a window when a box opens in front of it, to be given the
// keyboard again once the box has closed: otherwise the window hands it to its first control, and
// the next key lands there.
class FocusReturn
{
public:
    // The control of `window` that has, or last had, the keyboard; nothing without a window.
    explicit FocusReturn(QWidget *window = nullptr);

    // Unless the control has gone, been hidden or disabled meanwhile, as when the clock ended the
    // group's visit.
    void giveBack() const;

private:
    QPointer<QWidget> control;
};
