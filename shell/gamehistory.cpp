// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/gamehistory.h"

#include "core/gamestate.h"
#include "core/historyevents.h"
#include "core/pause.h"
#include "platform/win1250.h"

#include <QFileInfo>

#include <utility>

namespace {

// Before the set-up there is no game, and its time is 0:00:00.
TDateTime gameTimeOfEvent()
{
    return gameReady ? gameTimeUpToLimit() : 0;
}

} // namespace

void GameHistory::record(int group, const QString &kind, const QString &details)
{
    // Each game, new or returned to, hears of a failure once.
    if (kind == history::NewCave || kind == history::ReturnToCave)
        failureSaid = false;
    const QString name = group != 0 ? win1250::toUnicode(groups[group].name) : QString();
    const HistoryEvent event {currentMoment(), gameTimeOfEvent(), group, name, kind, details};
    // A folder without a history gets none before the set-up, so a program only opened and
    // closed leaves an empty folder empty; the set-up writes what waited, first.
    if (!gameReady && !QFileInfo::exists(HistoryFile)) {
        waiting << event;
    } else {
        for (const HistoryEvent &early : std::exchange(waiting, {}))
            keep(early);
        keep(event);
    }
    emit recorded(event);
}

// The start-up says only what the game's files lack, so nothing is said before the set-up.
void GameHistory::keep(const HistoryEvent &event)
{
    if (!appendToHistory(event) && !failureSaid && gameReady) {
        failureSaid = true;
        emit notWritten();
    }
}

GameHistory &gameHistory()
{
    static GameHistory history;
    return history;
}
