// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/gamestate.h"
#include "core/pause.h"

#include <QString>

#include <algorithm>

// The game's time so far, as the window's caption shows it; once the limit is reached the game has
// ended, and its time stays at the limit, as the scoreboard shows it.
inline QString gameTimeText()
{
    return TimeToStr(gameTimeUpToLimit());
}

