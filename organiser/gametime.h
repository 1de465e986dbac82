// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/pause.h"

#include <QString>

// The game's time so far, as the window's caption shows it.
inline QString gameTimeText()
{
    return TimeToStr(gameTime());
}
