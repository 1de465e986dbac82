// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Unit1.h"

#include "core/clockrules.h"
#include "core/elapsed.h"
#include "core/historyevents.h"
#include "core/pause.h"
#include "core/savedgame.h"
#include "core/sentences.h"
#include "platform/messages.h"
#include "platform/win1250.h"
#include "shell/gamehistory.h"

#include <QLineEdit>

// The caption changes only on a whole second of a clock, so each tick sleeps until the next moment
// at which the caption or a verdict can change, and sets only what did change.
void TForm1::Timer1Timer()
{
    const TDateTime visitTime = timeSince(caveEntryTime);
    const TDateTime played = gameTime();
    QString caption = win1250::toUnicode(captionBase) + QStringLiteral(" [") + TimeToStr(played) + u']';
    if (currentGroup != 0) {
        const DecodedTime visit = DecodeTime(visitTime);
        caption += sentence::VisitTime.arg(visit.min).arg(visit.sec);
    }
    if (gamePaused())
        caption += sentence::PausedMark;
    if (saveStatus().failing())
        caption += sentence::NotSavedMark;
    if (caption != windowTitle())
        setWindowTitle(caption);
    // Judged once for both clocks, so the visit still ends when the game's end has just sent the group out.
    const ClockVerdict verdict = judgeClocks(played, visitTime, timeLimit);
    recordGameEnd(verdict.gameOver);
    if (currentGroup != 0 && (verdict.gameOver || verdict.visitOver))
        sendOut(verdict);
    if (applicationTitle() != windowTitle())
        setApplicationTitle(windowTitle());
    Timer1.start(msecsUntilClockChanges(played, visitTime, timeLimit, currentGroup != 0));
}

// No group is in the cave while the message is open, so the ticks meanwhile only refresh the
// caption. The message waits until this tick has returned: a timer whose slot is still running
// does not tick again, and the caption would stand still for as long as the box stays open.
void TForm1::sendOut(ClockVerdict verdict)
{
    // The message the group is sent out with says why.
    const QString why = verdict.gameOver ? sentence::GameOver : sentence::VisitOver;
    gameHistory().record(currentGroup, history::VisitEnded, why);
    currentGroup = 0;
    drawCave();
    QMetaObject::invokeMethod(
        this,
        [this, verdict] {
            if (verdict.gameOver)
                leaveCave(sentence::GameOver);
            if (verdict.visitOver)
                leaveCave(sentence::VisitOver);
        },
        Qt::QueuedConnection);
}

// The game ends once, past its limit, whether a group is inside or not; a longer length chosen
// afterwards lets it go on, and end again.
void TForm1::recordGameEnd(bool gameOver)
{
    if (gameOver && !gameEndRecorded)
        gameHistory().record(0, history::GameEnded);
    gameEndRecorded = gameOver;
}

void TForm1::leaveCave(const QString &message)
{
    ShowMessage(message);
    showEntrance(Panel2);
    setCaptionBase(sentence::EntranceCaption);
}

void TForm1::Button4Click()
{
    gameHistory().record(currentGroup, history::LeftCave);
    showEntrance(Panel2);
    currentGroup = 0;
    drawCave();
    setCaptionBase(sentence::EntranceCaption);
}

// Back to the login, ready for the next group: its name stays, its password goes.
void TForm1::showEntrance(QWidget *leaving)
{
    hideScreen(leaving);
    showScreen(Panel1);
    MaskE1->clear();
    focusFirstField(Panel1);
}

// A handler changed a piece of the caption: the clock shows it at once rather than at its next second.
void TForm1::updateCaptionSoon()
{
    if (Timer1.isActive())
        Timer1.start(0);
}
