#include "core/elapsed.h"

TDateTime timeSince(TDateTime start)
{
    const TDateTime elapsed = Time() - start;
    return elapsed < 0 ? elapsed + 1 : elapsed;
}
