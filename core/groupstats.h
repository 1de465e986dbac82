// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/gamestate.h"
#include "core/history.h"

#include <QList>
#include <QString>

#include <array>

// What the history tells of each group, for the results: how long and how often it was in the
// cave, the codes it redeemed and when, the wrong words it typed, its steps and the treasure
// they found. Times are game times.
struct RedeemedCode
{
    int code = 0;
    TDateTime at = 0;
};

struct WrongWord
{
    int code = 0;
    QString word;
    TDateTime at = 0;
};

struct GroupStats
{
    TDateTime timeInCave = 0;
    int visits = 0;
    int steps = 0;
    int treasureFound = 0; // by steps; a referee's correction is not found treasure
    QList<RedeemedCode> codes;
    QList<WrongWord> wrongWords;
};

// Indexed by group number, as `groups` is; entry 0 is never used.
using GroupsStats = std::array<GroupStats, GroupCount + 1>;

// The statistics of the last game the history holds: a new cave begins them anew. A visit runs
// from its login to its leaving, the clock's end of it or of the game, or the program's close; a
// visit the history leaves open (a killed program) counts up to the last event seen before the
// program started again.
GroupsStats groupStats(const QList<HistoryEvent> &events);
