// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/focusreturn.h"

FocusReturn::FocusReturn(QWidget *window)
    : control(window ? window->focusWidget() : nullptr)
{
}

void FocusReturn::giveBack() const
{
    if (!control || !control->isVisible() || !control->isEnabled())
        return;
    // Taken at once if its window is active, else as soon as the window manager activates it.
    control->setFocus(Qt::OtherFocusReason);
}
