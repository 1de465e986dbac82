// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/gamehistory.h"

#include "core/gamestate.h"
#include "core/pause.h"
#include "core/sentences.h"
#include "platform/messages.h"
#include "platform/win1250.h"

void GameHistory::record(int group, const QString &kind, const QString &details)
{
    const QString name = group != 0 ? win1250::toUnicode(groups[group].name) : QString();
    const HistoryEvent event {currentMoment(), gameTime(), group, name, kind, details};
    if (!appendToHistory(event) && !failureSaid) {
        failureSaid = true;
        ShowMessage(sentence::HistoryNotWritten.arg(HistoryFile));
    }
    emit recorded(event);
}

GameHistory &gameHistory()
{
    static GameHistory history;
    return history;
}
