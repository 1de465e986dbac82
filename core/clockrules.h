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
