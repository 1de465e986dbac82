// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ansistring.h"
#include "platform/tcolor.h"
#include "platform/timeofday.h"

#include <array>
#include <optional>

constexpr int CaveSize = 15;
constexpr int GroupCount = 6;
constexpr int CodeCount = 30;

// One playing group; an empty name means the group does not take part.
struct Group
{
    AnsiString name;
    TColor color = 0;
    int light = 0;
    int treasure = 0;
    int column = 0;
    int row = 0;
    // Per code word 1 ... 30: wrong entries so far, or their bitwise complement once redeemed.
    std::array<int, CodeCount + 1> codeUsed {};

    friend bool operator==(const Group &, const Group &) = default;
};

using CaveField = std::array<std::array<int, CaveSize>, CaveSize>;
// Groups 1 ... 6 by number; entry 0 belongs to no group.
using Groups = std::array<Group, GroupCount + 1>;
// Entry 0 the administrator's password, 1 ... 6 the groups'.
using Passwords = std::array<AnsiString, GroupCount + 1>;

// The whole game: process-wide, read and assigned directly by the window's handlers.
extern AnsiString adminPassword;
extern bool gameReady;
extern int currentGroup;
constexpr TColor backgroundColor = 10092542;
extern CaveField caveField; // [row][column]
constexpr std::array<int, GroupCount + 1> startColumn = {0, 7, 7, 7, 7, 7, 7};
constexpr std::array<int, GroupCount + 1> startRow = {0, 7, 7, 7, 7, 7, 7};
extern std::array<AnsiString, CodeCount + 1> codes;
extern Passwords passwords;
extern TDateTime gameStartTime;
extern TDateTime caveEntryTime;
extern TDateTime timeLimit;
// The time of day at which a pause in progress began; none while the game runs.
extern std::optional<TDateTime> pauseStartTime;
extern AnsiString captionBase;
extern Groups groups;

// Whether a column or row lies in the cave.
constexpr bool inCave(int coordinate)
{
    return coordinate >= 0 && coordinate < CaveSize;
}

// Whether a number is one of the groups'; 0 stands for the game as a whole.
constexpr bool isGroupNumber(int group)
{
    return group >= 1 && group <= GroupCount;
}

// The cave that the program brings along: 856 units, an empty diamond around the centre.
extern const CaveField defaultCave;

// The built-in words, a build setting.
AnsiString builtinAdminPassword();
AnsiString builtinGroupPassword(int group);
AnsiString builtinCode(int code);

// Puts every variable back to its value at program start.
void resetGameState();
