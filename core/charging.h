// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/gamestate.h"

enum class ChargeResult { skipped, redeemed, wrong };

// What one field of the charge pass comes to for code `code`: skipped once the code is redeemed or
// when nothing was typed, redeemed when the typed text equals the code word once both are
// lower-cased by the code page (nothing else is normalised), wrong otherwise.
ChargeResult judgeCode(const Group &group, int code, const AnsiString &typed, const AnsiString &word);

// Keeps the outcome in the group: a redeemed code's counter turns into its complement and brings one
// unit of light, a wrong word counts one more try, a skipped field changes nothing. Separate from the
// judgement, since a wrong word is counted only after its message, for a group still in the cave.
void recordCharge(Group &group, int code, ChargeResult result);
