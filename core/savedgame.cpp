// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/savedgame.h"

#include "core/filereplacement.h"
#include "core/gamestate.h"
#include "core/textfile.h"

#include <QFile>

#include <charconv>
#include <iterator>
#include <string>

namespace {

constexpr qsizetype LineCount = 442;

// The file is written at every step, so its lines are put together without a text per number.
void appendLine(std::string &text, const AnsiString &line)
{
    text.append(line.constData(), std::size_t(line.size()));
    text.append("\r\n");
}

void appendLine(std::string &text, int number)
{
    char digits[16];
    const char *end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    text.append(digits, std::size_t(end - digits));
    text.append("\r\n");
}

struct SavedGame
{
    CaveField rooms {};
    std::array<Group, GroupCount + 1> groups {};
    AnsiString startTimeText;
};

bool readNumbers(TextReader &file, std::initializer_list<int *> targets)
{
    for (int *target : targets) {
        const std::optional<int> value = file.readInt();
        if (!value)
            return false;
        *target = *value;
    }
    return true;
}

// The rest of the line after the line end of the number read last.
std::optional<AnsiString> readTextLine(TextReader &file)
{
    if (!file.readChar())
        return std::nullopt;
    AnsiString partial;
    const std::optional<AnsiString> line = file.readLine(&partial);
    return line ? line : partial;
}

bool readGroup(TextReader &file, Group &group)
{
    const std::optional<AnsiString> name = readTextLine(file);
    if (!name)
        return false;
    group.name = *name;
    if (!readNumbers(file, {&group.color, &group.light, &group.treasure, &group.column, &group.row}))
        return false;
    for (int code = 1; code <= CodeCount; ++code) {
        if (!readNumbers(file, {&group.codeUsed[code]}))
            return false;
    }
    return inCave(group.column) && inCave(group.row);
}

std::optional<SavedGame> parse(TextReader &file)
{
    SavedGame game;
    for (int column = 0; column < CaveSize; ++column) {
        for (int row = 0; row < CaveSize; ++row) {
            if (!readNumbers(file, {&game.rooms[row][column]}))
                return std::nullopt;
        }
    }
    for (int g = 1; g <= GroupCount; ++g) {
        if (!readGroup(file, game.groups[g]))
            return std::nullopt;
    }
    // The time line must end with its line end.
    if (!file.readChar())
        return std::nullopt;
    const std::optional<AnsiString> time = file.readLine();
    if (!time)
        return std::nullopt;
    game.startTimeText = *time;
    return game;
}

// The bytes that end a line or the file would split a name read back, so such a name, which no
// field can hold, is written with '?' for them.
AnsiString storableName(AnsiString name)
{
    return name.replace('\n', '?').replace(EndOfFile, '?');
}

} // namespace

AnsiString savedGameText()
{
    std::string text;
    text.reserve(LineCount * 8);
    for (int column = 0; column < CaveSize; ++column) {
        for (int row = 0; row < CaveSize; ++row)
            appendLine(text, caveField[row][column]);
    }
    for (int g = 1; g <= GroupCount; ++g) {
        const Group &group = groups[g];
        appendLine(text, storableName(group.name));
        for (int value : {group.color, group.light, group.treasure, group.column, group.row})
            appendLine(text, value);
        for (int code = 1; code <= CodeCount; ++code)
            appendLine(text, group.codeUsed[code]);
    }
    appendLine(text, TimeToStr(gameStartTime).toLatin1());
    return AnsiString(text.data(), qsizetype(text.size()));
}

SaveStatus &saveStatus()
{
    static SaveStatus status;
    return status;
}

// A failure is told when saving starts to fail, so a full disk is not reported at every step.
void SaveStatus::record(bool saved)
{
    if (saved)
        emit written();
    else
        emit notWritten();
    if (lastSaveFailed == !saved)
        return;
    lastSaveFailed = !saved;
    emit failingChanged(lastSaveFailed);
}

bool saveGame()
{
    const bool saved = replaceFile(QFile::encodeName(SavedGameFile).toStdString(), savedGameText());
    saveStatus().record(saved);
    return saved;
}

LoadOutcome loadGame()
{
    bool tooLarge = false;
    auto file = TextReader::open(SavedGameFile, &tooLarge);
    if (!file)
        return {tooLarge ? LoadResult::tooLarge : LoadResult::missing, std::nullopt};
    const std::optional<SavedGame> game = parse(*file);
    if (!game)
        return {LoadResult::broken, std::nullopt};
    TDateTime startTime = 0;
    try {
        startTime = timeOnLine(game->startTimeText);
    } catch (const EConvertError &error) {
        return {LoadResult::startTimeBad, error};
    }
    caveField = game->rooms;
    for (int g = 1; g <= GroupCount; ++g)
        groups[g] = game->groups[g];
    gameStartTime = startTime;
    return {LoadResult::loaded, std::nullopt};
}

std::optional<SavedGameSummary> savedGameSummary()
{
    auto file = TextReader::open(SavedGameFile);
    if (!file)
        return std::nullopt;
    const std::optional<SavedGame> game = parse(*file);
    if (!game)
        return std::nullopt;
    SavedGameSummary summary {game->startTimeText, {}};
    for (int g = 1; g <= GroupCount; ++g) {
        if (!game->groups[g].name.isEmpty())
            summary.names << game->groups[g].name;
    }
    return summary;
}
