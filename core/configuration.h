// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ansistring.h"
#include "platform/timeofday.h"

#include <QString>

class QDir;

// The four optional configuration files of the working directory, read once at start-up. Each
// step is callable on its own, since the main window arranges itself between steps 2 and 3.

// Step 1, limit.txt: the length of the game. Raises EConvertError for a first line that is not a time.
void loadTimeLimit();
// Step 2: the administrator's and the six groups' built-in passwords.
void setDefaultPasswords();
// Step 3, kody.txt: the thirty code words.
void loadCodes();
// Step 4, hesla.txt: the administrator's and the groups' passwords.
void loadPasswords();
// Step 5, pole.txt: the treasure of the 225 rooms, row by row.
void loadCaveField();

void loadConfiguration();

// Whether the folder holds any of the four files, prepared or not.
bool holdsConfiguration(const QDir &folder);

inline const QString LimitFile = QStringLiteral("limit.txt");

// limit.txt's bytes for a game of the given length, as loadTimeLimit() reads them back.
AnsiString limitFileText(TDateTime limit);

// Words of kody.txt and hesla.txt have at most this many characters.
constexpr int MaxWordLength = 39;
