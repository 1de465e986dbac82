// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/correction.h"

#include "core/movement.h"

CorrectionResult judgeCorrection(const Groups &groups, const Correction &correction)
{
    // The first failed check decides the answer, so a negative treasure in a room outside the cave
    // is reported as negative. Zero is allowed.
    if (correction.light < 0 || correction.treasure < 0)
        return CorrectionResult::negative;
    if (!inCave(correction.column) || !inCave(correction.row))
        return CorrectionResult::outsideCave;
    // The number is used as an index as it comes: the caller must pass 1 to 6.
    const Group &group = groups[correction.group];
    const bool moves = correction.column != group.column || correction.row != group.row;
    if (moves && heldByOther(groups, correction.group, correction.column, correction.row))
        return CorrectionResult::roomHeld;
    return CorrectionResult::applied;
}

CorrectionResult correctGroup(Groups &groups, const Correction &correction)
{
    const CorrectionResult verdict = judgeCorrection(groups, correction);
    if (verdict != CorrectionResult::applied)
        return verdict;
    Group &group = groups[correction.group];
    // Reached only after the whole correction was judged, so no group is left half corrected.
    // Name, colour and codeUsed stay as they are.
    group.light = correction.light;
    group.treasure = correction.treasure;
    group.column = correction.column;
    group.row = correction.row;
    return CorrectionResult::applied;
}
