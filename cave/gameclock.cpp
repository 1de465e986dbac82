#include "shell/Unit1.h"

#include "core/clockrules.h"
#include "core/elapsed.h"
#include "core/sentences.h"
#include "platform/messages.h"
#include "platform/win1250.h"

#include <QLineEdit>

void TForm1::Timer1Timer()
{
    const TDateTime visitTime = timeSince(caveEntryTime);
    const TDateTime gameTime = timeSince(gameStartTime);
    QString caption = win1250::toUnicode(captionBase) + QStringLiteral(" [") + TimeToStr(gameTime) + u']';
    if (currentGroup != 0) {
        const DecodedTime visit = DecodeTime(visitTime);
        caption += sentence::VisitTime.arg(visit.min).arg(visit.sec);
        setWindowTitle(caption);
        // Judged once for both clocks, so the visit still ends when the game's end has just sent the group out.
        const ClockVerdict verdict = judgeClocks(gameTime, visitTime, timeLimit);
        if (verdict.gameOver)
            leaveCave(sentence::GameOver);
        if (verdict.visitOver)
            leaveCave(sentence::VisitOver);
    } else {
        setWindowTitle(caption);
    }
    setApplicationTitle(windowTitle());
}

// No group is in the cave while the message is open, so the ticks meanwhile only refresh the caption.
void TForm1::leaveCave(const QString &message)
{
    currentGroup = 0;
    drawCave();
    ShowMessage(message);
    showEntrance(Panel2);
    setCaptionBase(sentence::EntranceCaption);
}

void TForm1::Button4Click()
{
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
