// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Unit1.h"

#include "core/loginrule.h"
#include "core/savedgame.h"
#include "core/sentences.h"
#include "platform/messages.h"
#include "platform/win1250.h"
#include "shell/formfont.h"

void TForm1::Button3Click()
{
    if (win1250::fromUnicode(Edit31->text()) != adminPassword) {
        ShowMessage(sentence::WrongAdminPassword);
        return;
    }
    if (RadioGroup1->itemIndex() != 0)
        startNewCave();
    else if (!loadGame())
        return;
    startGame();
}

void TForm1::startNewCave()
{
    gameStartTime = Time();
    for (int g = 1; g <= GroupCount; ++g) {
        Group &group = groups[g];
        group.name = win1250::fromUnicode(nameEdits[g]->text());
        group.color = colorPanels[g]->color();
        group.light = 0;
        group.treasure = 0;
        group.column = startColumn[g];
        group.row = startRow[g];
        group.codeUsed.fill(0);
    }
}

void TForm1::startGame()
{
    Timer1.start();
    hideScreen(Panel3);
    showScreen(Panel1);
    setCaptionBase(sentence::EntranceCaption);
    AnsiString loginNames = AdminName;
    for (int g = 1; g <= GroupCount; ++g) {
        const QString name = win1250::toUnicode(groups[g].name);
        chartNameLabels[g]->setText(name);
        overviewNameLabels[g]->setText(name + u':');
        fitWidthToText(overviewNameLabels[g]);
        loginNames += '\n' + groups[g].name;
    }
    // The list replaces the items only; what is typed in the name field stays.
    const QString typed = ComboBox1->currentText();
    ComboBox1->clear();
    ComboBox1->addItems(win1250::toUnicode(TrimRight(loginNames)).split(u'\n'));
    ComboBox1->setEditText(typed);
    focusFirstField(Panel1);
    drawTreasureChart();
    gameReady = true;
    drawCave();
}

void TForm1::RadioGroup1Click()
{
    const bool newCave = RadioGroup1->itemIndex() != 0;
    Panel9->setVisible(newCave);
    Panel9->setEnabled(newCave);
}

void TForm1::chooseColor(int group)
{
    // The dialog opens on the colour it remembers, the last one confirmed in it for any group. A
    // cancelled dialog leaves the panel as it was: black would hide the group in the black cave.
    if (ColorDialog1.Execute(this))
        colorPanels[group]->setColor(ColorDialog1.Color);
}

void TForm1::Panel4Click()
{
    chooseColor(1);
}

void TForm1::Panel5Click()
{
    chooseColor(2);
}

void TForm1::Panel6Click()
{
    chooseColor(3);
}

void TForm1::Panel7Click()
{
    chooseColor(4);
}

void TForm1::Panel10Click()
{
    chooseColor(5);
}

void TForm1::Panel11Click()
{
    chooseColor(6);
}
