// SPDX-License-Identifier: GPL-3.0-or-later
#include "prepare/preparedgame.h"

#include "core/configuration.h"
#include "platform/win1250.h"

namespace {

PreparedGame gameFrom(const Configuration &configuration)
{
    PreparedGame game;
    const DecodedTime limit = DecodeTime(configuration.timeLimit);
    game.hours = limit.hour;
    game.minutes = limit.min;
    game.seconds = limit.sec;
    for (int code = 1; code <= CodeCount; ++code)
        game.codes << win1250::toUnicode(configuration.codes[code]);
    for (const AnsiString &password : configuration.passwords)
        game.passwords << win1250::toUnicode(password);
    game.cave = configuration.cave;
    return game;
}

} // namespace

FolderReading readPreparedGame()
{
    const ConfigurationReading reading = readConfigurationFiles(builtinConfiguration());
    PreparedGame game = gameFrom(reading.configuration);
    if (const std::optional<PreparedGroups> prepared = readPreparedGroups()) {
        game.groups = *prepared;
        game.groupsKept = true;
    }
    // A limit.txt that is no time would end the start-up; the window says why and offers the hour.
    return {game, reading.allMessages()};
}
