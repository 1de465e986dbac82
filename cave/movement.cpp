// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Unit1.h"

#include "core/historyevents.h"
#include "core/movement.h"
#include "core/savedgame.h"
#include "core/sentences.h"
#include "drawing/chartdrawing.h"
#include "platform/formfont.h"
#include "platform/messages.h"
#include "shell/gamehistory.h"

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

namespace {

// The step is kept ahead of its save: a kill between the two leaves the history one step ahead of
// data.txt, never behind it. The treasure is what the group gained, as data.txt counts it.
void recordStep(int group, const Group &before)
{
    const Group &after = groups[group];
    gameHistory().record(group, history::Step,
                         history::stepDetails({{before.column, before.row},
                                               {after.column, after.row},
                                               after.treasure - before.treasure}));
}

// Kept before its message, which lets the clock run.
void recordRefusedStep(int group, Direction direction, StepResult why)
{
    const Group &stays = groups[group];
    gameHistory().record(group, history::StepRefused,
                         history::refusedStepDetails({stays.column, stays.row}, direction, why));
}

} // namespace

void TForm1::stepTo(Direction direction, const QString &edgeMessage)
{
    const int group = currentGroup;
    if (group == 0)
        return;
    const Group before = groups[group];
    const StepResult result = step(groups, group, caveField, direction);
    if (result == StepResult::moved) {
        drawCave();
        drawTreasureChart();
        showLightAndTreasure(groups[group]);
        recordStep(group, before);
        saveGame();
        return;
    }
    recordRefusedStep(group, direction, result);
    switch (result) {
    case StepResult::edge:
        ShowMessage(edgeMessage);
        return;
    case StepResult::noLight:
        ShowMessage(sentence::NoLight);
        return;
    case StepResult::roomHeld:
        ShowMessage(sentence::RoomHeld);
        return;
    case StepResult::moved:
        return;
    }
}

void TForm1::showLightAndTreasure(const Group &group)
{
    LabelPeniaze->setText(treasureText(group.treasure));
    fitWidthToText(LabelPeniaze);
    showLight(group);
}

// Stands apart from the treasure because redeeming a code changes the light alone.
void TForm1::showLight(const Group &group)
{
    LabelBenzin->setText(QString::number(group.light));
    fitWidthToText(LabelBenzin);
}
