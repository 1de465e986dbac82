// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/timeofday.h"

#include <QString>

// A pause in progress is kept beside data.txt, so a game closed during its pause resumes paused.
// Its two lines: the time of day at which the pause began, and the start time of the game it
// belongs to, so the file of an earlier game is never taken for the game now played.
inline const QString PauseFile = QStringLiteral("prestavka.txt");

bool gamePaused();

// The game's time so far; during a pause it stands still at the pause's start.
TDateTime gameTime();

// Pauses the game now and keeps the pause in its file; returns whether the file was written.
bool startPause();

// Ends the pause: the game's start moves forward by the pause's length, so data.txt keeps its
// form and the game time goes on where it stopped; the game is saved, then the pause file goes.
void endPause();

// After a return to the saved game: takes up the pause kept for that game, if there is one.
void takeUpKeptPause();

// A new game starts without a pause, and the file of an earlier game's pause goes.
void dropPause();
