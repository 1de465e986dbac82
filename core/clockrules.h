// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/timeofday.h"

// What the clock finds for the group in the cave; both can hold in one tick.
struct ClockVerdict
{
    bool gameOver = false;  // the game time is past the limit (at the limit itself play goes on)
    bool visitOver = false; // the visit's minutes have reached 2; its hours are not looked at

    friend bool operator==(const ClockVerdict &, const ClockVerdict &) = default;
};

ClockVerdict judgeClocks(TDateTime gameTime, TDateTime visitTime, TDateTime limit);

// How long the clock may sleep before its caption or a verdict can change: until the next whole
// second of the game or of the visit, or sooner, the first millisecond past the limit. Never more
// than a second, so a jump of the system clock shows within one.
int msecsUntilClockChanges(TDateTime gameTime, TDateTime visitTime, TDateTime limit, bool groupInside);
