// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/movement.h"

#include "core/saturating.h"

// Tests a move completely before writing any of it, so a refused step leaves groups and cave
// untouched. heldByOther() passes over entry 0 and the moving group and compares positions alone.
bool heldByOther(const Groups &groups, int current, int column, int row)
{
    for (int g = 1; g <= GroupCount; ++g) {
        if (g != current && groups[g].column == column && groups[g].row == row)
            return true;
    }
    return false;
}

StepResult step(Groups &groups, int current, CaveField &cave, Direction direction)
{
    Group &group = groups[current];
    const int column = group.column + direction.dColumn;
    const int row = group.row + direction.dRow;
    if (!inCave(column) || !inCave(row))
        return StepResult::edge;
    // Zero only: a light below it, which only an edited saved game brings, still walks.
    if (group.light == 0)
        return StepResult::noLight;
    if (heldByOther(groups, current, column, row))
        return StepResult::roomHeld;
    group.column = column;
    group.row = row;
    group.light = saturatingSum(group.light, -1);
    // Must come before the room is emptied below: with treasure 5 and a room of 3, the group ends
    // at 8 and the room at 0.
    group.treasure = saturatingSum(group.treasure, cave[row][column]);
    cave[row][column] = 0;
    return StepResult::moved;
}
