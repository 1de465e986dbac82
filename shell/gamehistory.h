// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/history.h"

#include <QList>
#include <QObject>

// The game's history as the program keeps it while it runs: every handler records its events
// here, and whoever shows the story (the history window, the scoreboard's feed) follows it here.
class GameHistory final : public QObject
{
    Q_OBJECT

public:
    // Appends the event, dated now at the game's time, for group `group` (0 for the game as a
    // whole). The game's time is 0:00:00 before the set-up and stays at the limit once the game
    // has ended. The game goes on whether the line could be written or not.
    void record(int group, const QString &kind, const QString &details = QString());

signals:
    // Emitted for every event, also one the file could not take.
    void recorded(const HistoryEvent &event);
    // The history cannot be written: emitted once a game, from its set-up on, for the window to say.
    void notWritten();

private:
    void keep(const HistoryEvent &event);

    QList<HistoryEvent> waiting; // before the set-up, for a history not yet begun
    bool failureSaid = false;
};

GameHistory &gameHistory();
