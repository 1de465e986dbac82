// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/gamestate.h"
#include "platform/canvas.h"
#include "platform/tcolor.h"

class QImage;

// The colour of a treasure value in the cave view.
TColor treasureColor(int value);

// A walking figure with its anchor at (x, y): filled with the canvas's brush, outlined with its pen.
void drawFigure(int x, int y, TCanvas &canvas);

// Redraws the whole cave view: the rooms of the cave, the groups' figures, and the room of group
// `current` (0 for none) marked. The figures stand between the two layers of the entrance
// picture, so that in the centre room they show only through its mouth.
void drawCave(TCanvas &view, const QImage &lowerLayer, const QImage &upperLayer, const CaveField &cave,
              const Groups &groups, int current);

// Fills the whole picture with the background colour, leaving the canvas's pen and brush in it.
void clearToBackground(TCanvas &canvas);
