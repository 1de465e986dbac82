// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/gamehistory.h"

#include "core/gamestate.h"
#include "core/historyevents.h"
#include "core/pause.h"
#include "platform/win1250.h"

namespace {

// Before the set-up there is no game, and its time is 0:00:00.
TDateTime gameTimeOfEvent()
{
    return gameReady ? gameTimeUpToLimit() : 0;
}

} // namespace

void GameHistory::record(int group, const QString &kind, const QString &details)
{
    // Each game, new or returned to, hears of a failure once. The start-up says only what the
    // game's files lack, so nothing is said before the set-up.
    if (kind == history::NewCave || kind == history::ReturnToCave)
        failureSaid = false;
    const QString name = group != 0 ? win1250::toUnicode(groups[group].name) : QString();
    const HistoryEvent event {currentMoment(), gameTimeOfEvent(), group, name, kind, details};
    if (!appendToHistory(event) && !failureSaid && gameReady) {
        failureSaid = true;
        emit notWritten();
    }
    emit recorded(event);
}

GameHistory &gameHistory()
{
    static GameHistory history;
    return history;
}
