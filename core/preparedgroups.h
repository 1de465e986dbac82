// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/gamestate.h"
#include "platform/ansistring.h"

#include <QString>

#include <array>
#include <optional>

// The groups' names and colours prepared before the day, kept beside the four files for the
// set-up screen to offer; without the file the set-up screen offers what it always did.
inline const QString PreparedGroupsFile = QStringLiteral("kavernik-skupiny.txt");

struct PreparedGroup
{
    QString name;
    TColor color = clBlack;

    friend bool operator==(const PreparedGroup &, const PreparedGroup &) = default;
};

// Entry 0 unused, as in the game.
using PreparedGroups = std::array<PreparedGroup, GroupCount + 1>;

// What the set-up screen offers without prepared groups: no names, and these colours.
PreparedGroups offeredGroups();

// The file's bytes: a first line that says the program writes it, then a line a group, its colour
// as the game stores colours and its name, a tab between; UTF-8 with CR LF. A tab or a line break
// in a name becomes a blank.
AnsiString preparedGroupsText(const PreparedGroups &groups);

// Whether the working folder's file may be written: there is none yet, or it is the program's own.
bool preparedGroupsWritable();

// The groups of the working folder's file; nothing when there is none, or when its first line is
// not the program's. A line that is missing or unreadable leaves its group as offered.
std::optional<PreparedGroups> readPreparedGroups();
