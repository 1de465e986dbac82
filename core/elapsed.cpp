// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/elapsed.h"

#include <cmath>

TDateTime timeSince(TDateTime start)
{
    return timeBetween(start, Time());
}

TDateTime timeBetween(TDateTime start, TDateTime end)
{
    TDateTime elapsed = end - start;
    if (elapsed < 0)
        elapsed += 1;
    // Whole milliseconds, as the clock gives them, so a span equal to the limit compares equal.
    return std::round(elapsed * MsecsPerDay) / double(MsecsPerDay);
}
