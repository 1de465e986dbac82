#include "core/clockrules.h"

ClockVerdict judgeClocks(TDateTime gameTime, TDateTime visitTime, TDateTime limit)
{
    return {gameTime > limit, DecodeTime(visitTime).min > 1};
}
