// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/gamestate.h"
#include "platform/canvas.h"

#include <QFont>

// The small font of the table's numbers.
QFont codeTableFont();

// The administrator's table of the groups' codes: a column per code, a row per group. A redeemed
// code is a cell filled with the group's colour, an open one a square outlined in it; a cell shows
// the number of tries once there has been a wrong one.
void drawCodeTable(TCanvas &table, const Groups &groups);
