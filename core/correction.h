// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/gamestate.h"

// A referee's correction of one group: a card found but lost, a rule broken.
struct Correction
{
    int group = 0;
    int light = 0;
    int treasure = 0;
    int column = 0;
    int row = 0;
};

enum class CorrectionResult { applied, negative, outsideCave, roomHeld };

// What the correction would meet: a negative value, a room outside the cave, or a move into a room
// where another group stands. A group that stays in its room may share it, as all do at the start.
CorrectionResult judgeCorrection(const Groups &groups, const Correction &correction);

// Gives the group the corrected light, treasure and room when judgeCorrection() allows it;
// otherwise nothing changes.
CorrectionResult correctGroup(Groups &groups, const Correction &correction);
