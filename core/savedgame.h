#pragma once

#include "platform/ansistring.h"

#include <QString>

// data.txt in the working directory: 225 rooms column by column, six 36-line group blocks and
// the time of day at which the game began; 442 lines with CR LF.
inline const QString SavedGameFile = QStringLiteral("data.txt");

// The saved game's bytes for the state as it stands.
AnsiString savedGameText();

// Replaces data.txt atomically. A failure is reported once, and again only after a save has
// succeeded in between; the game goes on either way. Returns whether the file was written.
bool saveGame();

// Reads data.txt into the state, all or nothing; on failure it has shown its message.
bool loadGame();
