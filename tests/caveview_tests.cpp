// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/gamestate.h"
#include "drawing/cavedrawing.h"
#include "drawing/figureoutline.h"
#include "platform/timage.h"
#include "support/formdriver.h"
#include "support/pixels.h"

#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

constexpr TColor MoundGrey = 0x808080;
constexpr TColor MouthDark = 0x202020;

QFont valueFont()
{
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(15);
    font.setBold(true);
    return aliasedFont(font);
}

// A layer of the entrance: rock everywhere, the ground along the bottom row, the mouth in the middle.
QImage entranceLayer(TColor ground, TColor mouth)
{
    QImage layer(53, 36, QImage::Format_RGB32);
    layer.fill(toQColor(MoundGrey));
    for (int x = 0; x < layer.width(); ++x)
        layer.setPixel(x, layer.height() - 1, toRgb(ground));
    for (int y = 12; y <= 25; ++y) {
        for (int x = 13; x <= 21; ++x)
            layer.setPixel(x, y, toRgb(mouth));
    }
    return layer;
}


QRect changedArea(const QImage &before, const QImage &after)
{
    QRect changed;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
        }
    }
    return changed;
}

class CaveView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetGameState();
        caveField = {};
        view.fill(Qt::red); // what a redraw must wipe out
        canvas.Font.font = valueFont();
    }

    void draw() { drawCave(canvas, lowerLayer, upperLayer, caveField, groups, currentGroup); }
    TColor at(int x, int y) const { return fromRgb(view.pixel(x, y)); }
    TColor at(QPoint point) const { return at(point.x(), point.y()); }

    // The pixels inside the room's border.
    QSet<TColor> roomColors(int column, int row) const
    {
        return colorsIn(view, QRect(24 * column + 1, 24 * row + 1, 23, 23));
    }

    static void place(int group, TColor color, int column, int row)
    {
        groups[group].name = "skupina " + AnsiString::number(group);
        groups[group].color = color;
        groups[group].column = column;
        groups[group].row = row;
    }

    static QPoint figurePoint(int group, QPoint offset)
    {
        return QPoint(24 * groups[group].column + 2, 24 * groups[group].row + 2) + offset;
    }

    QImage view {361, 361, QImage::Format_RGB32};
    TCanvas canvas {view};
    QImage lowerLayer;
    QImage upperLayer;
};

// A vertex of the figure lies on its outline, and a point of its trunk inside it.
const QPoint FigureVertex(7, 1);
const QPoint FigureInside(11, 9);

// Rooms are black squares between grid lines of the background colour, the last one ending at 360.
TEST_F(CaveView, RoomsAreBlackSquaresBetweenSharedGridLines)
{
    draw();
    const struct {
        int x, y;
        TColor color;
    } pixels[] = {
        {0, 0, backgroundColor},   {1, 1, clBlack},   {23, 23, clBlack},
        {24, 24, backgroundColor}, {25, 1, clBlack},  {12, 24, backgroundColor},
        {359, 359, clBlack},       {360, 200, backgroundColor},
        {200, 360, backgroundColor}, {360, 360, backgroundColor},
    };
    for (const auto &pixel : pixels)
        EXPECT_EQ(at(pixel.x, pixel.y), pixel.color) << pixel.x << ", " << pixel.y;
    EXPECT_EQ(colorsIn(view, view.rect()), QSet<TColor>({clBlack, backgroundColor}));
}

// A room's treasure is written in the colour of its value over a halo of the background colour.
TEST_F(CaveView, ValuesHaveTheirColourOverAHalo)
{
    const struct {
        int value;
        TColor color;
    } cases[] = {
        {1, 12632256}, {2, 8421504},  {3, 32896},    {4, 8421376},  {5, 8388736},  {6, 8388608},
        {7, 65280},    {8, 16711935}, {9, 16776960}, {10, 16777215}, {12, 16777215}, {-3, 16777215},
    };
    for (const auto &item : cases) {
        SCOPED_TRACE(item.value);
        EXPECT_EQ(treasureColor(item.value), item.color);
        caveField[4][9] = item.value;
        draw();
        EXPECT_EQ(roomColors(9, 4), QSet<TColor>({clBlack, backgroundColor, item.color}));
    }
}

// A room holding 0 shows nothing but its black square.
TEST_F(CaveView, EmptyRoomShowsNothing)
{
    caveField[4][9] = 7;
    draw();
    caveField[4][9] = 0;
    draw();
    EXPECT_EQ(roomColors(9, 4), QSet<TColor>({clBlack}));
}

// The room of the group in the cave is yellow, over the value lying there.
TEST_F(CaveView, RoomOfTheGroupInTheCaveIsYellow)
{
    place(3, clRed, 2, 4);
    caveField[4][2] = 5;
    currentGroup = 3;
    draw();
    EXPECT_EQ(at(49, 97), clYellow);
    EXPECT_EQ(at(48, 96), backgroundColor);
    EXPECT_FALSE(roomColors(2, 4).contains(treasureColor(5)));

    currentGroup = 0;
    draw();
    EXPECT_EQ(at(49, 97), clBlack);
}

// Figures drawn before the group in the cave are outlined in the background colour, from it on in black.
TEST_F(CaveView, OutlinesTurnBlackAtTheGroupInTheCave)
{
    const TColor colors[] = {clRed, clLime, clBlue, clFuchsia, clAqua, clSilver};
    for (int group = 1; group <= GroupCount; ++group)
        place(group, colors[group - 1], group, 0);
    for (const int inCave : {0, 3}) {
        SCOPED_TRACE(inCave);
        currentGroup = inCave;
        draw();
        for (int group = 1; group <= GroupCount; ++group) {
            const bool black = inCave != 0 && group >= inCave;
            EXPECT_EQ(at(figurePoint(group, FigureVertex)), black ? clBlack : backgroundColor) << group;
            EXPECT_EQ(at(figurePoint(group, FigureInside)), colors[group - 1]) << group;
        }
    }
}

// Of several groups in one room, the group in the cave lies on top, otherwise the highest number.
TEST_F(CaveView, GroupInTheCaveLiesOnTop)
{
    place(3, clRed, 4, 4);
    place(5, clBlue, 4, 4);
    currentGroup = 0;
    draw();
    EXPECT_EQ(at(figurePoint(3, FigureInside)), clBlue);
    currentGroup = 3;
    draw();
    EXPECT_EQ(at(figurePoint(3, FigureInside)), clRed);
}

// A group without a name is never drawn, wherever it stands.
TEST_F(CaveView, GroupWithoutANameIsNotDrawn)
{
    place(2, clRed, 0, 0);
    groups[2].name.clear();
    draw();
    EXPECT_EQ(roomColors(0, 0), QSet<TColor>({clBlack}));
}

// The entrance covers the centre room: figures there show only through its mouth.
TEST_F(CaveView, FiguresInTheEntranceShowOnlyThroughItsMouth)
{
    lowerLayer = entranceLayer(clWhite, MouthDark);
    upperLayer = entranceLayer(clBlack, clBlack);
    draw();
    EXPECT_EQ(at(161, 161), MoundGrey);
    EXPECT_EQ(at(174, 173), MouthDark);
    EXPECT_EQ(at(182, 186), MouthDark);
    EXPECT_EQ(at(173, 173), MoundGrey);
    EXPECT_EQ(at(168, 196), backgroundColor); // the white ground lets the grid line through

    place(1, clRed, 7, 7);
    draw();
    const QPoint inMouth = figurePoint(1, FigureInside);
    const QPoint onRock = figurePoint(1, FigureVertex);
    ASSERT_TRUE(QRect(174, 173, 9, 14).contains(inMouth));
    ASSERT_FALSE(QRect(174, 173, 9, 14).contains(onRock));
    EXPECT_EQ(at(inMouth), clRed);
    EXPECT_EQ(at(onRock), MoundGrey);
}

// The figure fills the polygon with the brush, outlines it with the pen and keeps both settings.
TEST(Figure, IsFilledWithTheBrushAndOutlinedWithThePen)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QImage before = image.copy();
    TCanvas canvas(image);
    canvas.Brush.Color = clRed;
    canvas.Pen.Color = clBlue;
    const QPoint anchor(3, 5);

    drawFigure(anchor.x(), anchor.y(), canvas);

    EXPECT_EQ(changedArea(before, image), QRect(anchor + QPoint(2, 1), anchor + QPoint(20, 20)));
    for (const QPoint vertex : {QPoint(2, 10), QPoint(20, 15), QPoint(7, 1), QPoint(19, 20), FigureVertex})
        EXPECT_EQ(fromRgb(image.pixel(anchor + vertex)), clBlue) << vertex.x() << ", " << vertex.y();
    EXPECT_EQ(fromRgb(image.pixel(anchor + FigureInside)), clRed);
    EXPECT_EQ(canvas.Brush.Color, clRed);
    EXPECT_EQ(canvas.Pen.Color, clBlue);
}

// The figure has exactly the pixels of its polygon drawn in place, at any anchor, also cut by the edge.
TEST(Figure, MatchesItsPolygonDrawnInPlace)
{
    for (const QPoint anchor : {QPoint(0, 0), QPoint(170, 98), QPoint(-7, 30), QPoint(50, 45)}) {
        for (const TColor pen : {clBlack, backgroundColor}) {
            QImage stamped(64, 64, QImage::Format_RGB32);
            stamped.fill(Qt::darkCyan);
            QImage direct = stamped.copy();
            TCanvas viaFigure(stamped);
            viaFigure.Brush.Color = clFuchsia;
            viaFigure.Pen.Color = pen;
            drawFigure(anchor.x(), anchor.y(), viaFigure);
            TCanvas byPolygon(direct);
            byPolygon.Brush.Color = clFuchsia;
            byPolygon.Pen.Color = pen;
            std::array<QPoint, FigureOutline.size()> placed;
            for (std::size_t i = 0; i < placed.size(); ++i)
                placed[i] = FigureOutline[i] + anchor;
            byPolygon.Polygon(placed.data(), int(placed.size()));
            EXPECT_EQ(stamped, direct) << anchor.x() << ", " << anchor.y();
        }
    }
}

// The view copied from ready rooms has exactly the pixels of the rooms drawn one by one, each square
// then its value's halo and text, in every font: also where a wide value runs into the next room.
TEST(RoomTiles, CaveMatchesTheRoomsDrawnOneByOne)
{
    resetGameState();
    const int values[] = {0, 1, 7, 9, 12, -3, 100, -38, 5};
    for (int room = 0; room < CaveSize * CaveSize; ++room)
        caveField[room / CaveSize][room % CaveSize] = values[room % std::size(values)];
    QFont small = valueFont();
    small.setPixelSize(9);
    small.setBold(false);
    QImage none(1, 1, QImage::Format_RGB32);
    none.fill(Qt::white);
    for (const QFont &font : {valueFont(), small, valueFont()}) {
        QImage tiled(361, 361, QImage::Format_RGB32);
        TCanvas viaTiles(tiled);
        viaTiles.Font.font = font;
        drawCave(viaTiles, none, none, caveField, groups, currentGroup);

        QImage direct(361, 361, QImage::Format_RGB32);
        TCanvas byText(direct);
        byText.Font.font = font;
        for (int room = 0; room < CaveSize * CaveSize; ++room) {
            const int x = 24 * (room % CaveSize), y = 24 * (room / CaveSize);
            const int value = caveField[room / CaveSize][room % CaveSize];
            byText.Brush.Style = TBrushStyle::bsSolid;
            byText.Pen.Color = backgroundColor;
            byText.Brush.Color = clBlack;
            byText.Rectangle(x, y, x + 25, y + 25);
            if (value == 0)
                continue;
            byText.Brush.Style = TBrushStyle::bsClear;
            byText.Font.Color = backgroundColor;
            for (const QPoint halo : {QPoint(6, 3), QPoint(8, 3), QPoint(7, 2), QPoint(7, 4)})
                byText.TextOut(x + halo.x(), y + halo.y(), QString::number(value));
            byText.Font.Color = treasureColor(value);
            byText.TextOut(x + 7, y + 3, QString::number(value));
        }
        EXPECT_EQ(tiled, direct);
    }
}

using CaveViewOnTheWindow = FormDriver;

// The window draws its view on Image1, with aliased values and its own entrance pictures over the centre.
TEST_F(CaveViewOnTheWindow, FigureInTheCentreShowsThroughTheEntranceMouth)
{
    groups[1].name = "Prví";
    groups[1].color = clRed;
    groups[1].column = groups[1].row = 7;
    drawCave();

    const QImage &view = control<TImage>("Image1")->picture();
    ASSERT_EQ(view.size(), QSize(361, 361));
    EXPECT_EQ(colorsIn(view, QRect(1, 1, 23, 23)), QSet<TColor>({clBlack, backgroundColor, treasureColor(9)}));
    EXPECT_EQ(fromRgb(view.pixel(QPoint(170, 170) + FigureInside)), clRed);
    const TColor rock = fromRgb(view.pixel(QPoint(170, 170) + FigureVertex));
    EXPECT_NE(rock, clRed);
    EXPECT_NE(rock, backgroundColor);
}

} // namespace
