// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/gamestate.h"
#include "core/pause.h"

#include <QString>

#include <algorithm>

// The game's time so far, as the window's caption shows it.
inline QString gameTimeText()
{
    return TimeToStr(gameTime());
}

// How long the game has lasted: its time so far, which stops at the limit, where the game ends.
inline QString gameLengthText()
{
    return TimeToStr(std::min(gameTime(), timeLimit));
}
