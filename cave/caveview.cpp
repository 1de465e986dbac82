// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Unit1.h"

#include "drawing/cavedrawing.h"

void TForm1::drawCave()
{
    ::drawCave(Image1->canvas(), Image6->picture(), Image7->picture(), caveField, groups, currentGroup);
}
