#pragma once

#include "platform/canvas.h"
#include "platform/tcolor.h"

class QImage;

// The colour of a treasure value in the cave view.
TColor treasureColor(int value);

// A walking figure with its anchor at (x, y): filled with the canvas's brush, outlined with its pen.
void drawFigure(int x, int y, TCanvas &canvas);

// Redraws the whole cave view from the game state. The figures stand between the two layers of the
// entrance picture, so that in the centre room they show only through its mouth.
void drawCave(TCanvas &view, const QImage &lowerLayer, const QImage &upperLayer);
