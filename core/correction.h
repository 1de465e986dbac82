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

// Gives the group the corrected light, treasure and room, unless a value is negative, the room lies
// outside the cave or another group stands there; then nothing changes.
CorrectionResult correctGroup(Groups &groups, const Correction &correction);
