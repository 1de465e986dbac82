// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/gamestate.h"
#include "drawing/roomtiles.h"
#include "platform/canvas.h"
#include "platform/tcolor.h"

#include <functional>

#include <QFont>

class QImage;
class QRect;

// The cave view's side: fifteen rooms of 25 pixels that share their borders.
// Neighbouring rooms share one grid line: a 25-pixel square every 24 pixels.
inline constexpr int RoomPitch = 24;
inline constexpr int CaveViewSide = RoomPitch * (CaveSize - 1) + RoomTiles::Side;

// The two layers of the entrance picture, read once for every cave view.
const QImage &entranceLowerLayer();
const QImage &entranceUpperLayer();

// The cave view's treasure values: bold, without smoothing, as on the game window.
QFont caveViewFont();

// The colour of a treasure value in the cave view.
TColor treasureColor(int value);

// Where a room lies in the cave view: its 25-pixel square, whose border it shares with its neighbours.
QRect roomSquare(int column, int row);

// A walking figure with its anchor at (x, y): filled with the canvas's brush, outlined with its pen.
void drawFigure(int x, int y, TCanvas &canvas);

// Redraws the whole cave view: the rooms of the cave, the groups' figures, and the room of group
// `current` (0 for none) marked. The figures stand between the two layers of the entrance
// picture, so that in the centre room they show only through its mouth. What `underFigures`
// draws (the replay's paths) lies over the rooms and the lower layer, under the figures.
void drawCave(TCanvas &view, const QImage &lowerLayer, const QImage &upperLayer, const CaveField &cave,
              const Groups &groups, int current, const std::function<void()> &underFigures = {});

// Fills the whole picture with the background colour, leaving the canvas's pen and brush in it.
void clearToBackground(TCanvas &canvas);
