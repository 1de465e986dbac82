// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/elapsed.h"
#include "core/gamestate.h"

#include <QString>

// The game's time so far, as the window's caption shows it.
inline QString gameTimeText()
{
    return TimeToStr(timeSince(gameStartTime));
}
