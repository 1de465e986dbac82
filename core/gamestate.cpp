// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/gamestate.h"

#include "core/builtinwords.h"

// Rows first, then columns. The zeros centre on [7][7], the groups' start room; in row 7 they fill
// columns 5 to 9.
const CaveField defaultCave = {{
    {9, 5, 6, 8, 6, 7, 5, 9, 5, 6, 8, 6, 7, 5, 9},
    {5, 1, 2, 4, 2, 2, 1, 2, 5, 6, 7, 4, 8, 1, 5},
    {7, 8, 5, 9, 3, 3, 4, 3, 4, 3, 5, 3, 5, 2, 6},
    {6, 4, 3, 4, 5, 2, 1, 2, 1, 2, 1, 4, 9, 4, 8},
    {8, 7, 5, 1, 4, 3, 2, 1, 2, 3, 4, 5, 3, 2, 6},
    {6, 6, 3, 2, 1, 2, 1, 0, 1, 2, 1, 2, 3, 2, 7},
    {5, 5, 4, 3, 2, 1, 0, 0, 0, 1, 2, 3, 4, 1, 5},
    {9, 2, 1, 2, 1, 0, 0, 0, 0, 0, 1, 2, 1, 2, 9},
    {5, 1, 4, 3, 2, 1, 0, 0, 0, 1, 2, 3, 4, 5, 5},
    {7, 2, 3, 2, 1, 2, 1, 0, 1, 2, 1, 2, 3, 6, 6},
    {6, 2, 3, 5, 4, 3, 2, 1, 2, 3, 4, 1, 5, 7, 8},
    {8, 4, 9, 4, 1, 2, 1, 2, 1, 2, 5, 4, 3, 4, 6},
    {6, 8, 5, 3, 5, 3, 4, 3, 4, 3, 3, 9, 5, 8, 7},
    {5, 1, 2, 4, 7, 6, 5, 2, 1, 2, 2, 4, 2, 1, 5},
    {9, 5, 7, 6, 8, 6, 5, 9, 5, 7, 6, 8, 6, 5, 9},
}};

// These definitions must stay above `initialised`: objects of one file are constructed in order,
// and resetGameState() assigns to these strings.
AnsiString adminPassword;
bool gameReady;
int currentGroup;
CaveField caveField;
std::array<AnsiString, CodeCount + 1> codes;
Passwords passwords;
TDateTime gameStartTime;
TDateTime caveEntryTime;
TDateTime timeLimit;
std::optional<TDateTime> pauseStartTime;
AnsiString captionBase;
Groups groups;

AnsiString builtinAdminPassword()
{
    return builtin::adminPassword;
}

AnsiString builtinGroupPassword(int group)
{
    // Groups count from 1 and the table from 0, so group 6 reads entry 5; 0 is no valid argument.
    return builtin::groupPasswords[group - 1];
}

AnsiString builtinCode(int code)
{
    return builtin::codeWords[code - 1];
}

void resetGameState()
{
    adminPassword = builtinAdminPassword();
    gameReady = false;
    currentGroup = 0;
    caveField = defaultCave;
    codes[0] = "0";
    for (int i = 1; i <= CodeCount; ++i)
        codes[i] = builtinCode(i);
    // Empty until setDefaultPasswords() fills them from adminPassword and the built-in words.
    passwords.fill(AnsiString());
    gameStartTime = 0;
    caveEntryTime = 0;
    timeLimit = 0;
    // Emptied rather than set to 0, because 0 is midnight, a valid time of day.
    pauseStartTime.reset();
    captionBase.clear();
    // Empty names, so no group takes part yet. Column and row become 0 here, not the start room
    // from startColumn and startRow.
    groups.fill(Group());
}

namespace {
// Static initialisation gives the state its start values before the window exists.
const bool initialised = (resetGameState(), true);
} // namespace
