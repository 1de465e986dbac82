// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Unit1.h"

#include "core/movement.h"
#include "core/savedgame.h"
#include "core/sentences.h"
#include "drawing/chartdrawing.h"
#include "platform/formfont.h"
#include "platform/messages.h"

#include <QLabel>

void TForm1::BitBtnLeftClick()
{
    stepTo(Left, sentence::LeftEdge);
}

void TForm1::BitBtnRightClick()
{
    stepTo(Right, sentence::OtherEdge);
}

void TForm1::BitBtnUpClick()
{
    stepTo(Up, sentence::OtherEdge);
}

void TForm1::BitBtnDownClick()
{
    stepTo(Down, sentence::OtherEdge);
}

void TForm1::stepTo(Direction direction, const QString &edgeMessage)
{
    if (currentGroup == 0)
        return;
    switch (step(groups, currentGroup, caveField, direction)) {
    case StepResult::moved:
        drawCave();
        drawTreasureChart();
        showLightAndTreasure(groups[currentGroup]);
        saveGame();
        return;
    case StepResult::edge:
        ShowMessage(edgeMessage);
        return;
    case StepResult::noLight:
        ShowMessage(sentence::NoLight);
        return;
    case StepResult::roomHeld:
        ShowMessage(sentence::RoomHeld);
        return;
    }
}

void TForm1::showLightAndTreasure(const Group &group)
{
    LabelPeniaze->setText(treasureText(group.treasure));
    fitWidthToText(LabelPeniaze);
    showLight(group);
}

void TForm1::showLight(const Group &group)
{
    LabelBenzin->setText(QString::number(group.light));
    fitWidthToText(LabelBenzin);
}
