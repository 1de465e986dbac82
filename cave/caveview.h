#pragma once

#include "platform/canvas.h"
#include "platform/tcolor.h"

// The colour of a treasure value in the cave view.
TColor treasureColor(int value);

// A walking figure with its anchor at (x, y): filled with the canvas's brush, outlined with its pen.
void drawFigure(int x, int y, TCanvas &canvas);
