// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/clockrules.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 MsecsPerSecond = 1000;

qint64 wholeMsecs(TDateTime time)
{
    return std::llround(time * MsecsPerDay);
}

int msecsToNextSecond(TDateTime time)
{
    const qint64 msecs = wholeMsecs(time);
    return int(MsecsPerSecond - (msecs % MsecsPerSecond + MsecsPerSecond) % MsecsPerSecond);
}

// The first whole millisecond that judgeClocks finds past the limit, compared as it compares.
qint64 firstMsecPast(TDateTime limit)
{
    qint64 msecs = wholeMsecs(limit);
    while (double(msecs) / MsecsPerDay <= limit)
        ++msecs;
    return msecs;
}

} // namespace

ClockVerdict judgeClocks(TDateTime gameTime, TDateTime visitTime, TDateTime limit)
{
    return {gameTime > limit, DecodeTime(visitTime).min > 1};
}

int msecsUntilClockChanges(TDateTime gameTime, TDateTime visitTime, TDateTime limit, bool groupInside)
{
    int sleep = msecsToNextSecond(gameTime);
    if (!groupInside)
        return sleep;
    // The visit's two minutes end on one of its whole seconds.
    sleep = std::min(sleep, msecsToNextSecond(visitTime));
    const qint64 pastLimit = firstMsecPast(limit) - wholeMsecs(gameTime);
    if (pastLimit > 0)
        sleep = int(std::min<qint64>(sleep, pastLimit));
    return sleep;
}
