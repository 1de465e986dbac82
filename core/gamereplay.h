// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/gamestory.h"
#include "core/history.h"

#include <QList>
#include <QLine>
#include <QSet>

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

// The last game of a history played back in a minute, or faster or slower: the story as it stands
// at each moment of the replay, the path each group has walked, and the game clock. The
// events' game times are scaled so that the last event that shows something lands at the end;
// the events keep the history's order whatever times they carry.
class GameReplay
{
public:
    using Milliseconds = std::chrono::milliseconds;
    // The whole game at the speed of 1.
    static constexpr Milliseconds WholeGame {60000};

    // Nothing when the history holds no game: no new cave and no return to one.
    static std::optional<GameReplay> of(const QList<HistoryEvent> &history);

    // Where the replay stands, from 0 to length(); a game that took no time has a length of 0.
    Milliseconds length() const;
    Milliseconds position() const;
    bool atEnd() const;
    void seek(Milliseconds position);
    // Moves the replay on by `elapsed` real time times the speed, unless it is paused or at its end.
    void advance(Milliseconds elapsed);

    bool paused() const { return isPaused; }
    void setPaused(bool paused) { isPaused = paused; }
    // Against the whole game in WholeGame: from a quarter to eight times, doubled or halved a step.
    double speed() const;
    void faster();
    void slower();

    // The story at the replay's position, and at its end.
    const GameStory &story() const { return now; }
    const GameStory &end() const { return ending; }
    // A group's path so far, drawn room by room: each passage between two rooms that it has walked,
    // once however often it was walked, in the order first walked. A jump (a correction) walks none.
    const QList<QLine> &paths(int group) const { return walked[std::size_t(group)].passages; }
    // The game time shown: counting from the game's first event to its last, never past the limit.
    TDateTime clock() const;
    // How many of the game's events the story holds: it changes whenever what is shown changes.
    int eventsTaken() const { return int(taken); }

private:
    GameReplay(QList<HistoryEvent> events, const GameStory &ending, TDateTime firstTime, TDateTime lastTime);

    void rewind();
    void takeEventsUpTo(double milliseconds);
    void take(const HistoryEvent &event);

    QList<HistoryEvent> events;
    std::vector<double> moments; // each event's moment of the replay, in milliseconds
    GameStory ending;
    TDateTime firstTime;
    TDateTime lastTime;
    double replayLength;

    GameStory now;
    struct Walked
    {
        QList<QLine> passages;
        QSet<quint32> known;
    };
    std::array<Walked, GroupCount + 1> walked {};
    std::size_t taken = 0;
    double at = 0;
    std::size_t speedStep;
    bool isPaused = false;
};

// The game that a history file holds, or the one sentence that says why there is none to play back.
struct HistoryReplay
{
    std::optional<GameReplay> replay;
    QString refusal;
};
HistoryReplay replayOfFile(const QString &path);
