// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Unit1.h"

#include "cave/caveview.h"
#include "core/loginrule.h"
#include "core/pause.h"
#include "core/sentences.h"
#include "platform/messages.h"
#include "platform/win1250.h"

void TForm1::Button1Click()
{
    const AnsiString name = win1250::fromUnicode(ComboBox1->currentText());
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
        ShowMessage(sentence::UnknownGroup);
        return;
    case LoginResult::wrongPassword:
        ShowMessage(sentence::WrongPassword);
        return;
    case LoginResult::gameOver:
        ShowMessage(sentence::GameOver);
        return;
    case LoginResult::group:
        // The administrator's menu pauses the game for everyone: nobody plays meanwhile.
        if (gamePaused())
            ShowMessage(sentence::GamePaused);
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
