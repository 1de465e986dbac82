// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/roomtiles.h"

#include "core/gamestate.h"
#include "drawing/cavedrawing.h"
#include "platform/canvas.h"

#include <array>

void RoomTiles::setFont(const QFont &font, int ratio)
{
    if (font != tilesFont || ratio != tilesRatio) {
        tiles.clear();
        tilesFont = font;
        tilesRatio = ratio;
    }
}

const QImage &RoomTiles::tile(int value)
{
    auto found = tiles.constFind(value);
    if (found == tiles.constEnd())
        found = tiles.insert(value, render(value, tilesFont, tilesRatio));
    return *found;
}

QImage RoomTiles::render(int value, const QFont &font, int ratio)
{
    QImage room = pictureAtRatio(QSize(Side, Side), ratio, QImage::Format_RGB32);
    TCanvas canvas(room);
    canvas.Pen.Color = backgroundColor;
    canvas.Brush.Color = clBlack;
    canvas.Rectangle(0, 0, Side, Side);
    if (value == 0)
        return room;
    const QString text = QString::number(value);
    canvas.Font.font = font;
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Font.Color = backgroundColor;
    // The value's corner in its room, and the four places of its halo around it.
    constexpr QPoint corner(7, 3);
    for (const QPoint step : std::array {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
        canvas.TextOut(corner.x() + step.x(), corner.y() + step.y(), text);
    canvas.Font.Color = treasureColor(value);
    canvas.TextOut(corner.x(), corner.y(), text);
    return room;
}
