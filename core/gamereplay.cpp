// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/gamereplay.h"

#include "core/historyevents.h"
#include "core/sentences.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace {

constexpr std::array<double, 6> Speeds {0.25, 0.5, 1, 2, 4, 8};
constexpr std::size_t NormalSpeed = 2;

bool beginsGame(const HistoryEvent &event, const QString &kind)
{
    return event.kind == kind && history::readCaveDetails(event.details).has_value();
}

// The game's first event: the history's last new cave, or without one its first return to a saved
// cave, when the history began only after its game had.
std::optional<qsizetype> gameStart(const QList<HistoryEvent> &history)
{
    for (qsizetype event = history.size(); event-- > 0;) {
        if (beginsGame(history[event], history::NewCave))
            return event;
    }
    for (qsizetype event = 0; event < history.size(); ++event) {
        if (beginsGame(history[event], history::ReturnToCave))
            return event;
    }
    return std::nullopt;
}

} // namespace

std::optional<GameReplay> GameReplay::of(const QList<HistoryEvent> &history)
{
    const std::optional<qsizetype> start = gameStart(history);
    if (!start)
        return std::nullopt;
    QList<HistoryEvent> game = history.mid(*start);
    // The replay ends with the last event that shows: a program closed an hour after the game's
    // end would otherwise leave most of the minute to an unchanging picture.
    GameStory story;
    const TDateTime firstTime = game.front().gameTime;
    TDateTime lastTime = firstTime;
    for (const HistoryEvent &event : game) {
        if (story.apply(event) || event.kind == history::GameEnded)
            lastTime = std::max(lastTime, event.gameTime);
    }
    return GameReplay(std::move(game), story, firstTime, lastTime);
}

GameReplay::GameReplay(QList<HistoryEvent> gameEvents, const GameStory &finalStory, TDateTime first, TDateTime last)
    : events(std::move(gameEvents))
    , ending(finalStory)
    , firstTime(first)
    , lastTime(last)
    , replayLength(last > first ? double(WholeGame.count()) : 0)
    , speedStep(NormalSpeed)
{
    // A clock set back during the game cannot send an event before the one it follows.
    double previous = 0;
    for (const HistoryEvent &event : std::as_const(events)) {
        const double share = replayLength > 0 ? std::clamp((event.gameTime - first) / (last - first), 0.0, 1.0) : 0;
        previous = std::max(previous, share * replayLength);
        moments.push_back(previous);
    }
    takeEventsUpTo(0);
}

GameReplay::Milliseconds GameReplay::length() const
{
    return Milliseconds(qint64(replayLength));
}

GameReplay::Milliseconds GameReplay::position() const
{
    return Milliseconds(qint64(at));
}

bool GameReplay::atEnd() const
{
    return at >= replayLength;
}

void GameReplay::seek(Milliseconds position)
{
    at = std::clamp(double(position.count()), 0.0, replayLength);
    if (taken > 0 && moments[taken - 1] > at)
        rewind();
    takeEventsUpTo(at);
}

void GameReplay::advance(Milliseconds elapsed)
{
    if (isPaused || atEnd())
        return;
    at = std::min(replayLength, at + double(elapsed.count()) * speed());
    takeEventsUpTo(at);
}

double GameReplay::speed() const
{
    return Speeds[speedStep];
}

void GameReplay::faster()
{
    speedStep = std::min(speedStep + 1, Speeds.size() - 1);
}

void GameReplay::slower()
{
    speedStep = speedStep > 0 ? speedStep - 1 : 0;
}

TDateTime GameReplay::clock() const
{
    const double share = replayLength > 0 ? at / replayLength : 1;
    return std::min(firstTime + (lastTime - firstTime) * share, now.limit());
}

// The story is told forwards only: going back tells it again from the start.
void GameReplay::rewind()
{
    now = GameStory();
    walked = {};
    taken = 0;
}

void GameReplay::takeEventsUpTo(double milliseconds)
{
    while (taken < moments.size() && moments[taken] <= milliseconds)
        take(events[qsizetype(taken++)]);
}

// A step walks from where the story had its group. A passage is known by its two rooms, whichever
// way it was walked: a day of walking to and fro draws no more than the cave's passages.
void GameReplay::take(const HistoryEvent &event)
{
    const bool step = event.kind == history::Step && isGroupNumber(event.group);
    const QPoint from = step ? history::roomOf(now.groups()[event.group]) : QPoint();
    if (!now.apply(event) || !step)
        return;
    const QPoint to = history::roomOf(now.groups()[event.group]);
    const auto key = [](QPoint room) { return quint32(room.x() & 0xFF) | quint32(room.y() & 0xFF) << 8; };
    const quint32 passage = std::min(key(from), key(to)) | std::max(key(from), key(to)) << 16;
    Walked &group = walked[std::size_t(event.group)];
    if (from != to && !group.known.contains(passage)) {
        group.known.insert(passage);
        group.passages << QLine(from, to);
    }
}

HistoryReplay replayOfFile(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return {std::nullopt, sentence::FileMissing.arg(path)};
    // Only a plain file: reading a FIFO would never end.
    if (!file.isReadable() || !file.isFile())
        return {std::nullopt, sentence::FileUnreadable.arg(path)};
    const std::optional<QList<HistoryEvent>> history = readHistory(path);
    if (!history)
        return {std::nullopt, sentence::NotAHistory.arg(path)};
    std::optional<GameReplay> replay = GameReplay::of(*history);
    if (!replay)
        return {std::nullopt, sentence::HistoryWithoutGame.arg(path)};
    return {std::move(replay), QString()};
}
