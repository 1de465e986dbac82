// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ansistring.h"
#include "platform/timeofday.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// data.txt in the working directory: 225 rooms column by column, six 36-line group blocks and
// the time of day at which the game began; 442 lines with CR LF.
inline const QString SavedGameFile = QStringLiteral("data.txt");

// The saved game's bytes for the state as it stands.
AnsiString savedGameText();

// Replaces data.txt atomically; the game goes on either way. Returns whether the file was written.
bool saveGame();

// Whether the game is being kept: failing from a failed save until a save succeeds, so the window
// can show it for as long as it lasts, and say it once when it begins.
class SaveStatus final : public QObject
{
    Q_OBJECT

public:
    bool failing() const { return lastSaveFailed; }

signals:
    // Emitted within the save that changed it: true once at a failure, again only after a success.
    void failingChanged(bool failing);
    // data.txt now holds the game as it stands.
    void written();
    // This save failed: data.txt holds the game of the last save that succeeded.
    void notWritten();

private:
    friend bool saveGame();
    void record(bool saved);

    bool lastSaveFailed = false;
};

SaveStatus &saveStatus();

// How a load of data.txt ended; every outcome but `loaded` leaves the state as it was. `missing` is
// also a file that is no regular file; `broken` a read that failed or a room outside the cave;
// `startTimeBad` a file read whole whose start time is not a time.
enum class LoadResult { loaded, missing, broken, tooLarge, startTimeBad };

struct LoadOutcome
{
    LoadResult result;
    // For startTimeBad: the conversion error, which the application's exception display shows.
    std::optional<EConvertError> startTimeError;
};

// Reads data.txt into the state, all or nothing.
LoadOutcome loadGame();

// What a saved game is at a glance, for a question before it is replaced: the time of day at which
// it began, as the file gives it, and the names of the groups taking part.
struct SavedGameSummary
{
    AnsiString startTime;
    QList<AnsiString> names;
};

// Reads data.txt without touching the state; nothing when it is missing or not a saved game.
std::optional<SavedGameSummary> savedGameSummary();
