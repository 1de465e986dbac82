// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/timeofday.h"

// Time since a time of day, now. Clock values carry no date, so a span that runs across
// midnight comes out negative; it gets one day added, so a game played at night keeps counting.
TDateTime timeSince(TDateTime start);

// The same from `start` to `end`, both times of day.
TDateTime timeBetween(TDateTime start, TDateTime end);
