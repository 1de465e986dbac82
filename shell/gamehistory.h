// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/history.h"

#include <QObject>

// The game's history as the program keeps it while it runs: every handler records its events
// here, and whoever shows the story (the history window, the scoreboard's feed) follows it here.
class GameHistory final : public QObject
{
    Q_OBJECT

public:
    // Appends the event, dated now at the game's time, for group `group` (0 for the game as a
    // whole). A history that cannot be written is said once; the game goes on either way.
    void record(int group, const QString &kind, const QString &details = QString());

signals:
    // Emitted for every event, also one the file could not take.
    void recorded(const HistoryEvent &event);

private:
    bool failureSaid = false;
};

GameHistory &gameHistory();
