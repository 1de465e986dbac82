// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/gamestate.h"
#include "platform/canvas.h"

#include <QPoint>
#include <QString>

#include <array>

class QLabel;

// A label per group, by group number (entry 0 unused).
using GroupLabels = std::array<QLabel *, GroupCount + 1>;

// Draws every group's treasure as a bar above its name label, and sets each value label's text,
// colour and height over its bar. chartOrigin is the chart's top-left corner among the labels.
void drawTreasureChart(TCanvas &chart, QPoint chartOrigin, const GroupLabels &nameLabels,
                       const GroupLabels &valueLabels, const Groups &groups);

// A treasure as the chart and the play screen show it: the number, a blank and the euro sign.
inline QString treasureText(int treasure)
{
    return QString::number(treasure) + QStringLiteral(" €");
}
