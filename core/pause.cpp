// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pause.h"

#include "core/elapsed.h"
#include "core/gamestate.h"
#include "core/savedgame.h"
#include "core/textfile.h"

#include <QFile>
#include <QSaveFile>

#include <cmath>

namespace {

AnsiString pauseFileText(TDateTime pauseStart)
{
    return TimeToStr(pauseStart).toLatin1() + "\r\n" + TimeToStr(gameStartTime).toLatin1() + "\r\n";
}

// The time of day at which the kept pause began, when the file belongs to the game now played.
std::optional<TDateTime> keptPauseStart()
{
    auto file = TextReader::open(PauseFile);
    if (!file)
        return std::nullopt;
    const std::optional<AnsiString> pauseStart = file->readLine();
    const std::optional<AnsiString> gameStart = file->readLine();
    if (!pauseStart || !gameStart || TrimRight(*gameStart) != TimeToStr(gameStartTime).toLatin1())
        return std::nullopt;
    try {
        return StrToTime(QString::fromLatin1(TrimRight(*pauseStart)));
    } catch (const EConvertError &) {
        return std::nullopt;
    }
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

bool startPause()
{
    pauseStartTime = Time();
    QSaveFile file(PauseFile);
    return file.open(QIODevice::WriteOnly) && file.write(pauseFileText(*pauseStartTime)) != -1 && file.commit();
}

void endPause()
{
    if (!pauseStartTime)
        return;
    const TDateTime moved = gameStartTime + timeSince(*pauseStartTime);
    // A time of day: a start moved past midnight begins the next day's count again.
    gameStartTime = moved - std::floor(moved);
    pauseStartTime.reset();
    // Removed only once the moved start is saved, so a crash in between leaves a file for no game.
    if (saveGame())
        QFile::remove(PauseFile);
}

void takeUpKeptPause()
{
    pauseStartTime = keptPauseStart();
}

void dropPause()
{
    pauseStartTime.reset();
    QFile::remove(PauseFile);
}
