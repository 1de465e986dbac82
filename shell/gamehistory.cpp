// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/gamehistory.h"

#include "core/gamestate.h"
#include "core/historyevents.h"
#include "core/pause.h"
#include "core/sentences.h"
#include "platform/messages.h"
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
    // Each game, new or returned to, hears of a failure once.
    if (kind == history::NewCave || kind == history::ReturnToCave)
        failureSaid = false;
    const QString name = group != 0 ? win1250::toUnicode(groups[group].name) : QString();
    const HistoryEvent event {currentMoment(), gameTimeOfEvent(), group, name, kind, details};
    if (!appendToHistory(event))
        sayFailureOnce();
    emit recorded(event);
}

// Said once the handler has run: a box opened in the middle of a step would let the clock run
// before its save. The start-up says only what the game's files lack, so a history that cannot be
// written is said from the set-up on.
void GameHistory::sayFailureOnce()
{
    if (failureSaid || !gameReady)
        return;
    failureSaid = true;
    QMetaObject::invokeMethod(
        this, [] { ShowMessage(sentence::HistoryNotWritten.arg(HistoryFile)); }, Qt::QueuedConnection);
}

GameHistory &gameHistory()
{
    static GameHistory history;
    return history;
}
