// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Unit1.h"

#include "drawing/chartdrawing.h"

void TForm1::drawTreasureChart()
{
    ::drawTreasureChart(Image2->canvas(), Image2->pos(), chartNameLabels, chartValueLabels, groups);
}
