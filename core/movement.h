// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/gamestate.h"

// One room's way in the cave: a change of column or of row by one.
struct Direction
{
    int dColumn = 0;
    int dRow = 0;
};

inline constexpr Direction Left {-1, 0};
inline constexpr Direction Right {+1, 0};
inline constexpr Direction Up {0, -1};
inline constexpr Direction Down {0, +1};

// Whether a group other than `current` stands in the room; every group counts, named or not: one
// that never played still stands in its start room.
bool heldByOther(const Groups &groups, int current, int column, int row);

enum class StepResult { moved, edge, noLight, roomHeld };

// One step of group `current`: the edge blocks before the light, the light before another group
// in the room. Only a step that is made changes anything: the group's room, light and treasure,
// and the room it empties.
StepResult step(Groups &groups, int current, CaveField &cave, Direction direction);
