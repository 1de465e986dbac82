// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QHash>
#include <QImage>

// Every room of the cave view with its treasure, drawn once per value and font: the view is
// redrawn at every step, and copying 225 ready rooms costs little more than painting them.
class RoomTiles
{
public:
    static constexpr int Side = 25;

    // Values are drawn in this font, on pictures at this pixel ratio; a change starts the tiles afresh.
    void setFont(const QFont &font, int ratio = 1);

    // The room's square with its value and halo, cut to the square: in the view, whatever a value
    // draws beyond its square is painted over by the next room or lies outside the view.
    const QImage &tile(int value);

private:
    static QImage render(int value, const QFont &font, int ratio);

    QFont tilesFont;
    int tilesRatio = 1;
    QHash<int, QImage> tiles;
};
