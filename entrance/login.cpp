// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Unit1.h"

#include "core/historyevents.h"
#include "core/loginrule.h"
#include "core/pause.h"
#include "core/sentences.h"
#include "drawing/cavedrawing.h"
#include "platform/messages.h"
#include "platform/win1250.h"
#include "shell/gamehistory.h"

namespace {

// Kept before the message, with the name as typed and never the password: who tried, and why not.
void refuseLogin(int group, const QString &typedName, const QString &message)
{
    gameHistory().record(group, history::LoginRefused, history::refusedLoginDetails(typedName, message));
    ShowMessage(message);
}

} // namespace

void TForm1::Button1Click()
{
    const QString typedName = ComboBox1->currentText();
    const AnsiString name = win1250::fromUnicode(typedName);
    const AnsiString password = win1250::fromUnicode(MaskE1->text());
    const LoginDecision login = decideLogin(name, password, groups, passwords, gameTime(), timeLimit);
    switch (login.result) {
    case LoginResult::admin:
        hideScreen(Panel1);
        showScreen(Panel8);
        setCaptionBase(sentence::AdminCaption);
        fillOverview();
        return;
    case LoginResult::unknownName:
        refuseLogin(login.group, typedName, sentence::UnknownGroup);
        return;
    case LoginResult::wrongPassword:
        refuseLogin(login.group, typedName, sentence::WrongPassword);
        return;
    case LoginResult::gameOver:
        refuseLogin(login.group, typedName, sentence::GameOver);
        return;
    case LoginResult::group:
        // The administrator's menu pauses the game for everyone: nobody plays meanwhile.
        if (gamePaused())
            refuseLogin(login.group, typedName, sentence::GamePaused);
        else
            enterCave(login.group);
        return;
    }
}

void TForm1::enterCave(int group)
{
    caveEntryTime = Time();
    hideScreen(Panel1);
    showScreen(Panel2);
    captionBase = win1250::fromUnicode(QString(sentence::GroupCaptionPrefix)) + groups[group].name;
    currentGroup = group;
    gameHistory().record(group, history::Login);
    updateCaptionSoon();
    drawCave();

    TCanvas &figure = Image3->canvas();
    clearToBackground(figure);
    figure.Brush.Color = groups[group].color;
    figure.Pen.Color = clBlack;
    drawFigure(0, 0, figure);

    showLightAndTreasure(groups[group]);
    for (int code = 1; code <= CodeCount; ++code) {
        if (groups[group].codeUsed[code] < 0)
            markRedeemed(code);
        else
            markOpen(code);
    }
    focusFirstField(Panel2);
}
