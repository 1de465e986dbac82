#include "shell/Unit1.h"

#include "core/displaytexts.h"
#include "core/elapsed.h"
#include "platform/messages.h"
#include "platform/win1250.h"

#include <QLineEdit>

void TForm1::Timer1Timer()
{
    const DecodedTime visit = DecodeTime(timeSince(caveEntryTime));
    QString caption = win1250::toUnicode(captionBase) + QStringLiteral(" [") + TimeToStr(timeSince(gameStartTime))
                      + u']';
    if (currentGroup != 0) {
        caption += QStringLiteral(" (čas strávený v jaskyni : %1:%2)").arg(visit.min).arg(visit.sec);
        setWindowTitle(caption);
        if (timeSince(gameStartTime) > timeLimit)
            leaveCave(QStringLiteral("Už je po všetkom!"));
        // Tested even when the game clock has just sent the group out, on the minutes read above.
        if (visit.min > 1)
            leaveCave(QStringLiteral("Musíš z jaskyne odísť!"));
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
    captionBase = EntranceCaption;
}

void TForm1::Button4Click()
{
    showEntrance(Panel2);
    currentGroup = 0;
    drawCave();
    captionBase = EntranceCaption;
}

// Back to the login, ready for the next group: its name stays, its password goes.
void TForm1::showEntrance(QWidget *leaving)
{
    hideScreen(leaving);
    showScreen(Panel1);
    MaskE1->clear();
    focusFirstField(Panel1);
}
