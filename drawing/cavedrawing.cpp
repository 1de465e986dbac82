// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/cavedrawing.h"

#include "core/gamestate.h"
#include "drawing/figureoutline.h"
#include "drawing/roomtiles.h"
#include "platform/builtinpicture.h"
#include "platform/formfont.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace {

constexpr int RoomSide = RoomTiles::Side;
constexpr QPoint FigureAnchor(2, 2);
constexpr QPoint EntranceCorner(161, 161);

// The stamp reaches the outline's farthest corner both ways.
constexpr int FigureSpan = [] {
    int span = 0;
    for (const QPoint corner : FigureOutline)
        span = std::max({span, corner.x() + 1, corner.y() + 1});
    return span;
}();

// The figure in one pair of colours, drawn once: the view draws up to seven at every step, and an
// aliased polygon moved by whole pixels covers the same pixels.
const QImage &figureStamp(const TBrush &brush, const TPen &pen, int ratio)
{
    static QHash<std::pair<quint64, int>, QImage> stamps;
    const quint32 fill = brush.Style == TBrushStyle::bsClear ? 0xFFFFFFFFu : quint32(brush.Color);
    const std::pair key((quint64(fill) << 32) | quint32(pen.Color), ratio);
    auto found = stamps.constFind(key);
    if (found == stamps.constEnd()) {
        QImage stamp = pictureAtRatio(QSize(FigureSpan, FigureSpan), ratio, QImage::Format_ARGB32);
        stamp.fill(Qt::transparent);
        TCanvas canvas(stamp);
        canvas.Brush = brush;
        canvas.Pen = pen;
        canvas.Polygon(FigureOutline.data(), int(FigureOutline.size()));
        found = stamps.insert(key, stamp);
    }
    return *found;
}

QPoint roomCorner(int column, int row)
{
    return {RoomPitch * column, RoomPitch * row};
}

void drawRoomSquare(TCanvas &view, int column, int row)
{
    const QPoint corner = roomCorner(column, row);
    view.Rectangle(corner.x(), corner.y(), corner.x() + RoomSide, corner.y() + RoomSide);
}

// The rooms cover 0 ... 360 both ways, so only a larger picture has anything else to clear.
void clearView(TCanvas &view)
{
    if (view.width() <= CaveViewSide && view.height() <= CaveViewSide)
        return;
    clearToBackground(view);
}

void drawRooms(TCanvas &view, const CaveField &cave)
{
    static RoomTiles rooms;
    rooms.setFont(view.Font.font, view.ratio());
    // The canvas as painting the squares leaves it: the figures keep this pen.
    view.Pen.Color = backgroundColor;
    view.Brush.Color = clBlack;
    for (int row = 0; row < CaveSize; ++row) {
        for (int column = 0; column < CaveSize; ++column) {
            const QPoint corner = roomCorner(column, row);
            view.DrawOpaque(corner.x(), corner.y(), rooms.tile(cave[row][column]));
        }
    }
}

void markCurrentRoom(TCanvas &view, const Groups &groups, int current)
{
    if (current == 0)
        return;
    view.Pen.Color = backgroundColor;
    view.Brush.Color = clYellow;
    drawRoomSquare(view, groups[current].column, groups[current].row);
}

// The pen turns black at the group in the cave and stays so: groups drawn before it keep outlines
// in the background colour.
void drawGroupFigure(TCanvas &view, const Groups &groups, int group, int current)
{
    if (groups[group].name.isEmpty())
        return;
    view.Brush.Color = groups[group].color;
    if (group == current)
        view.Pen.Color = clBlack;
    const QPoint anchor = roomCorner(groups[group].column, groups[group].row) + FigureAnchor;
    drawFigure(anchor.x(), anchor.y(), view);
}

void drawFigures(TCanvas &view, const Groups &groups, int current)
{
    for (int group = 1; group <= GroupCount; ++group)
        drawGroupFigure(view, groups, group, current);
    // Once more, so that the group in the cave lies on top of any other in its room.
    if (current != 0)
        drawGroupFigure(view, groups, current, current);
}

} // namespace

const QImage &entranceLowerLayer()
{
    static const QImage layer = builtInPicture(QStringLiteral(":/assets/entrance-lower.png"));
    return layer;
}

const QImage &entranceUpperLayer()
{
    static const QImage layer = builtInPicture(QStringLiteral(":/assets/entrance-upper.png"));
    return layer;
}

QFont caveViewFont()
{
    return aliasedFont(formFont(15, true));
}

TColor treasureColor(int value)
{
    constexpr std::array<TColor, 10> byValue {
        clWhite, clSilver, clGray, clOlive, clTeal, clPurple, clNavy, clLime, clFuchsia, clAqua,
    };
    return value >= 1 && value <= 9 ? byValue[value] : clWhite;
}

QRect roomSquare(int column, int row)
{
    return {roomCorner(column, row), QSize(RoomSide, RoomSide)};
}

void drawFigure(int x, int y, TCanvas &canvas)
{
    canvas.DrawStamp(x, y, figureStamp(canvas.Brush, canvas.Pen, canvas.ratio()));
}

void drawCave(TCanvas &view, const QImage &lowerLayer, const QImage &upperLayer, const CaveField &cave,
              const Groups &groups, int current, const std::function<void()> &underFigures)
{
    clearView(view);
    drawRooms(view, cave);
    markCurrentRoom(view, groups, current);
    view.Draw(EntranceCorner.x(), EntranceCorner.y(), lowerLayer);
    if (underFigures)
        underFigures();
    drawFigures(view, groups, current);
    view.Draw(EntranceCorner.x(), EntranceCorner.y(), upperLayer);
}

void clearToBackground(TCanvas &canvas)
{
    canvas.Brush.Color = backgroundColor;
    canvas.Pen.Color = backgroundColor;
    canvas.Rectangle(0, 0, canvas.width(), canvas.height());
}
