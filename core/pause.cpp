// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pause.h"

#include "core/elapsed.h"
#include "core/filereplacement.h"
#include "core/gamestate.h"
#include "core/savedgame.h"
#include "core/textfile.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

std::filesystem::path pauseFileName()
{
    return QFile::encodeName(PauseFile).toStdString();
}

// A plain file of that name is the program's own; a link or anything else is somebody else's, and
// is neither read, written through nor removed.
bool pauseFileIsOwn()
{
    std::error_code error;
    return std::filesystem::symlink_status(pauseFileName(), error).type() == std::filesystem::file_type::regular;
}

bool pauseFileIsLink()
{
    std::error_code error;
    return std::filesystem::is_symlink(pauseFileName(), error);
}

void removePauseFile()
{
    if (pauseFileIsOwn())
        QFile::remove(PauseFile);
}

AnsiString pauseFileText(TDateTime pauseStart)
{
    return TimeToStr(pauseStart).toLatin1() + "\r\n" + TimeToStr(gameStartTime).toLatin1() + "\r\n";
}

std::optional<TDateTime> readPauseStart(TextReader &file)
{
    const std::optional<AnsiString> pauseStart = file.readLine();
    const std::optional<AnsiString> gameStart = file.readLine();
    if (!pauseStart || !gameStart || TrimRight(*gameStart) != TimeToStr(gameStartTime).toLatin1())
        return std::nullopt;
    try {
        return StrToTime(QString::fromLatin1(TrimRight(*pauseStart)));
    } catch (const EConvertError &) {
        return std::nullopt;
    }
}

// The time of day at which the kept pause began, when the file belongs to the game now played and
// the pause lies between the game's start and now, counted forward as the clock goes round.
std::optional<TDateTime> keptPauseStart()
{
    if (!pauseFileIsOwn())
        return std::nullopt;
    auto file = TextReader::open(PauseFile);
    if (!file)
        return std::nullopt;
    const std::optional<TDateTime> pauseStart = readPauseStart(*file);
    if (!pauseStart || timeBetween(gameStartTime, *pauseStart) > timeSince(gameStartTime))
        return std::nullopt;
    return pauseStart;
}

// Connected once, for the whole run: the saved game's status tells when data.txt was written.
void followSaves()
{
    [[maybe_unused]] static const QMetaObject::Connection following =
        QObject::connect(&saveStatus(), &SaveStatus::written, [] {
            if (!gamePaused())
                removePauseFile();
        });
}

} // namespace

bool gamePaused()
{
    return pauseStartTime.has_value();
}

TDateTime gameTime()
{
    return pauseStartTime ? timeBetween(gameStartTime, *pauseStartTime) : timeSince(gameStartTime);
}

TDateTime gameTimeUpToLimit()
{
    return std::min(gameTime(), timeLimit);
}

// The writer follows a link to where it points; this file is never written anywhere but here.
bool startPause()
{
    pauseStartTime = Time();
    return !pauseFileIsLink() && replaceFile(pauseFileName(), pauseFileText(*pauseStartTime));
}

void endPause()
{
    if (!pauseStartTime)
        return;
    const TDateTime moved = gameStartTime + timeSince(*pauseStartTime);
    // A time of day: a start moved past midnight begins the next day's count again.
    gameStartTime = moved - std::floor(moved);
    pauseStartTime.reset();
    // The save removes the pause file; a failed one keeps it, so a restart still comes back paused.
    saveGame();
}

void takeUpKeptPause()
{
    followSaves();
    pauseStartTime = keptPauseStart();
}

void dropPause()
{
    followSaves();
    pauseStartTime.reset();
}
