// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/gamestate.h"
#include "core/preparedgroups.h"

#include <QStringList>

// What the four configuration files of a folder say, the game the next start-up will load, with the
// groups prepared for its set-up screen.
struct PreparedGame
{
    int hours = 1;
    int minutes = 0;
    int seconds = 0; // shown only when limit.txt has them
    QStringList codes;     // code 1 first, thirty of them
    QStringList passwords; // the administrator's first, then groups 1 ... 6
    CaveField cave {};
    PreparedGroups groups = offeredGroups();
    bool groupsKept = false; // the folder holds prepared groups, so saving keeps them, even as none

    friend bool operator==(const PreparedGame &, const PreparedGame &) = default;
};

// A folder's game as the start-up reads it, with the messages the start-up would show.
struct FolderReading
{
    PreparedGame game;
    QStringList messages;
};

// Reads the configuration files of the current folder through the start-up's own reader, so the
// window shows exactly what the next start will play. The running game's state is left as it was.
FolderReading readPreparedGame();
