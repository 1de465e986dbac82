// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/gamestate.h"
#include "drawing/cavedrawing.h"
#include "entrance/overview.h"
#include "platform/timage.h"
#include "support/formdriver.h"
#include "support/pixels.h"

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

// These run on a screen scaled by 2, as QT_SCALE_FACTOR=2 scales a projector's.

namespace {

constexpr int Ratio = 2;

// What a picture drawn at 1 looks like when the screen enlarges it pixel by pixel.
QImage pixelDoubled(const QImage &picture)
{
    return picture.scaled(picture.size() * Ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The device pixels of an area given in drawing pixels.
QRect onDevice(const QRect &area)
{
    return {area.topLeft() * Ratio, area.size() * Ratio};
}

// Whether the area holds a 2 × 2 block of more than one colour, which no doubled picture can.
bool drawnFiner(const QImage &picture, const QRect &area)
{
    for (int y = area.top(); y < area.bottom(); y += Ratio) {
        for (int x = area.left(); x < area.right(); x += Ratio) {
            const QRgb corner = picture.pixel(x, y);
            if (picture.pixel(x + 1, y) != corner || picture.pixel(x, y + 1) != corner
                || picture.pixel(x + 1, y + 1) != corner)
                return true;
        }
    }
    return false;
}

int differingPixels(const QImage &one, const QImage &other)
{
    int count = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x)
            count += one.pixel(x, y) != other.pixel(x, y);
    }
    return count;
}

// Places where a finer text differs from its doubled form: a tenth of the picture is far below what a
// view shifted by one pixel or drawn at the wrong size would give.
bool nearlyTheSame(const QImage &one, const QImage &other)
{
    return differingPixels(one, other) < one.width() * one.height() / 10;
}


QFont valueFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(15);
    font.setBold(true);
    return aliasedFont(font);
}

QImage entranceLayer(TColor ground)
{
    QImage layer(53, 36, QImage::Format_RGB32);
    layer.fill(QColor(128, 128, 128));
    for (int x = 0; x < layer.width(); ++x)
        layer.setPixel(x, layer.height() - 1, toRgb(ground));
    return layer;
}

QImage caveAt(int ratio)
{
    QImage view = pictureAtRatio(QSize(361, 361), ratio, QImage::Format_RGB32);
    TCanvas canvas(view);
    canvas.Font.font = valueFont();
    drawCave(canvas, entranceLayer(clWhite), entranceLayer(clBlack), caveField, groups, currentGroup);
    return view;
}

QImage codeTableAt(int ratio)
{
    QImage table = pictureAtRatio(QSize(505, 133), ratio, QImage::Format_RGB32);
    TCanvas canvas(table);
    drawCodeTable(canvas, groups);
    return table;
}

const QRect Entrance(161, 161, 53, 36);

bool holdsAGroup(int column, int row)
{
    for (int group = 1; group <= GroupCount; ++group) {
        if (!groups[group].name.isEmpty() && groups[group].column == column && groups[group].row == row)
            return true;
    }
    return false;
}

class ScaledDrawing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetGameState();
        const int values[] = {0, 1, 7, 9, 12, -3, 5};
        for (int room = 0; room < CaveSize * CaveSize; ++room)
            caveField[room / CaveSize][room % CaveSize] = values[room % std::size(values)];
        const TColor colors[] = {clBlack, clRed, clLime, clAqua};
        for (int group = 1; group <= 3; ++group) {
            groups[group].name = "skupina";
            groups[group].color = colors[group];
            groups[group].column = 2 * group;
            groups[group].row = 3;
            groups[group].codeUsed[group] = -3;
            groups[group].codeUsed[group + 10] = 12;
        }
        currentGroup = 2;
    }
    void TearDown() override { resetGameState(); }
};

// At a pixel ratio of 2 the cave is the same as at 1 - every room with the colours of its square,
// value, halo, figure or yellow, nearly every pixel where the doubled picture has it - while every
// value and figure is drawn on the finer grid instead of in doubled pixels.
TEST_F(ScaledDrawing, CaveIsTheSameCaveSharper)
{
    const QImage atOne = caveAt(1);
    const QImage atTwo = caveAt(Ratio);
    ASSERT_EQ(atTwo.size(), QSize(722, 722));
    EXPECT_TRUE(nearlyTheSame(atTwo, pixelDoubled(atOne)));
    for (int row = 0; row < CaveSize; ++row) {
        for (int column = 0; column < CaveSize; ++column) {
            const QRect room(24 * column, 24 * row, 25, 25);
            EXPECT_EQ(colorsIn(atTwo, onDevice(room)), colorsIn(atOne, room)) << column << " " << row;
            const bool drawnOn = caveField[row][column] != 0 || holdsAGroup(column, row);
            if (drawnOn && !room.intersects(Entrance)) {
                EXPECT_TRUE(drawnFiner(atTwo, onDevice(room.adjusted(1, 1, -1, -1)))) << column << " " << row;
            }
        }
    }
}

// The table of codes at 2 has the same cells in the same colours as at 1, its numbers drawn finer.
TEST_F(ScaledDrawing, CodeTableIsTheSameTableSharper)
{
    const QImage atOne = codeTableAt(1);
    const QImage atTwo = codeTableAt(Ratio);
    EXPECT_TRUE(nearlyTheSame(atTwo, pixelDoubled(atOne)));
    for (int group = 1; group <= GroupCount; ++group) {
        for (int code = 1; code <= CodeCount; ++code) {
            const QRect cell(16 * code, 16 * group + 10, 14, 14);
            EXPECT_EQ(colorsIn(atTwo, onDevice(cell)), colorsIn(atOne, cell)) << code << " " << group;
        }
    }
    for (const QRect &number : {QRect(16 * 12, 14, 14, 10), QRect(16 * 2, 16 * 2 + 10, 14, 14)})
        EXPECT_TRUE(drawnFiner(atTwo, onDevice(number))) << number.x();
}

using ScaledWindow = FormDriver;

// On the scaled screen the window's cave view, chart and table of codes hold pictures at ratio 2,
// twice their size each way, and the cave on the window is the one drawn at ratio 2 alone.
TEST_F(ScaledWindow, PicturesAreHeldAtTheScreensRatio)
{
    ASSERT_EQ(form->devicePixelRatio(), Ratio);
    startNewCave();
    loginGroup(1);
    click("Button4");
    loginAdmin();
    for (const char *name : {"Image1", "Image2", "Image4"}) {
        const TImage *image = control<TImage>(name);
        EXPECT_EQ(image->picture().devicePixelRatio(), Ratio) << name;
        EXPECT_EQ(image->picture().size(), image->size() * Ratio) << name;
    }
    QImage alone = pictureAtRatio(QSize(361, 361), Ratio, QImage::Format_RGB32);
    TCanvas canvas(alone);
    canvas.Font.font = control<TImage>("Image1")->canvas().Font.font;
    ::drawCave(canvas, control<TImage>("Image6")->picture(), control<TImage>("Image7")->picture(), caveField, groups,
             currentGroup);
    EXPECT_EQ(control<TImage>("Image1")->picture(), alone);
}

// The banner on the screen scaled by 2 is its source made for 2, pixel for pixel, not the
// picture made for 1 enlarged.
TEST_F(ScaledWindow, BannerShowsItsSourceForTheScreensRatio)
{
    const QImage shown = control<QLabel>("Image5")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(1584, 216));
    EXPECT_EQ(shown, QImage(QStringLiteral(":/assets/banner@2x.jpg")).convertToFormat(QImage::Format_RGB32));
}

} // namespace
