// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/gamestate.h"
#include "platform/ansistring.h"
#include "platform/timeofday.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QDir;

// What the four optional configuration files of a folder set for a game.
struct Configuration
{
    TDateTime timeLimit = OneHour;
    std::array<AnsiString, CodeCount + 1> codes; // 1 ... 30
    Passwords passwords;                         // the administrator's first
    CaveField cave {};
};

// A reading of the four files: what they gave, and what the start-up says about them, in the order
// it says it. limit.txt's part comes before the window is arranged, the others' after.
struct ConfigurationReading
{
    Configuration configuration;
    QStringList limitMessages;
    // A first line of limit.txt that is not a time, which ends the start-up; the limit stays one hour.
    std::optional<EConvertError> limitError;
    // Those of kody.txt, hesla.txt and pole.txt.
    QStringList messages;

    // Every message in the order the start-up shows them, the limit's error in its place.
    QStringList allMessages() const;
};

// Reads limit.txt, kody.txt, hesla.txt and pole.txt of the working folder, as the start-up does. The
// limit starts from one hour and the groups' passwords from the built-in ones; whatever else a file
// does not supply keeps its value in `start`.
ConfigurationReading readConfigurationFiles(const Configuration &start);

// The values as the game's variables hold them, and as the program brings them along.
Configuration currentConfiguration();
Configuration builtinConfiguration();
// Puts the values into the game's variables.
void useConfiguration(const Configuration &configuration);

// Whether the folder holds any of the four files, prepared or not.
bool holdsConfiguration(const QDir &folder);

inline const QString LimitFile = QStringLiteral("limit.txt");

// limit.txt's bytes for a game of the given length, as readConfigurationFiles() reads them back.
AnsiString limitFileText(TDateTime limit);

// Words of kody.txt and hesla.txt have at most this many characters.
constexpr int MaxWordLength = 39;
