// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/timeofday.h"

#include <QString>

// A pause in progress is kept beside data.txt, so a game closed during its pause resumes paused.
// Its two lines: the time of day at which the pause began, and the start time of the game it
// belongs to, so the file of an earlier game is never taken for the game now played. The name is
// the program's own and hidden, so no file of an organiser's is ever written over or removed.
inline const QString PauseFile = QStringLiteral(".kavernik-prestavka");

bool gamePaused();

// The game's time so far; during a pause it stands still at the pause's start.
TDateTime gameTime();

// The game's time as the results, the scoreboard and the history tell it: once the limit is
// reached the game has ended, and its time stays at the limit.
TDateTime gameTimeUpToLimit();

// Pauses the game now and keeps the pause in its file; returns whether the file was written. The
// pause holds in this run either way. A link of that name is neither followed nor replaced.
bool startPause();

// Ends the pause: the game's start moves forward by the pause's length, so data.txt keeps its
// form and the game time goes on where it stopped. The game is saved, and the pause file goes
// only once a save has put the moved start into data.txt.
void endPause();

// Every game begins with one of the next two. From then on, each save while the game runs removes
// the pause file, which by then belongs to no game that data.txt holds: an earlier game's (data.txt
// held that game until this save), one just resumed, or one the return did not take up.

// After a return to the saved game: takes up the pause kept for that game, if there is one and it
// began between the game's start and now.
void takeUpKeptPause();

// A new game starts without a pause; the earlier game's pause file stays until the first save.
void dropPause();
