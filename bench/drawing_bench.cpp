// SPDX-License-Identifier: GPL-3.0-or-later
// The drawings beside their floor: the same number of ready pictures copied onto the view.
#include "core/gamestate.h"
#include "drawing/cavedrawing.h"
#include "drawing/chartdrawing.h"
#include "entrance/overview.h"

#include <QLabel>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// Gives the drawings the same four named groups each time; a group with an empty name gets no
// figure. All four stand in room (7, 7), the centre one that the entrance picture covers, and
// group 2, being the current one, is drawn a second time on top.
void nameFourGroups()
{
    resetGameState();
    const char *names[] = {"", "Prví", "Druhí", "Tretí", "Štvrtí"};
    for (int g = 1; g <= 4; ++g) {
        groups[g].name = names[g];
        groups[g].color = clLime * g;
        groups[g].column = groups[g].row = 7;
        groups[g].treasure = 10 * g;
        // A counter below zero marks a redeemed code, so group g has redeemed code g after g - 1
        // wrong tries: -3 is ~2.
        groups[g].codeUsed[g] = -g;
    }
    currentGroup = 2;
}

QImage entranceLayer(QRgb ground)
{
    QImage layer(53, 36, QImage::Format_RGB32);
    layer.fill(ground);
    return layer;
}

// Tiles and figure stamps are kept between calls, so the first pass renders them and later passes
// mostly copy. The global function needs its :: because this one hides it.
void drawCave(benchmark::State &state)
{
    nameFourGroups();
    QImage view(361, 361, QImage::Format_RGB32);
    TCanvas canvas(view);
    canvas.Font.font = aliasedFont(QFont(QStringLiteral("DejaVu Sans"), -1, QFont::Bold));
    canvas.Font.font.setPixelSize(15);
    const QImage lower = entranceLayer(qRgb(255, 255, 255));
    const QImage upper = entranceLayer(qRgb(0, 0, 0));
    for (auto _ : state)
        ::drawCave(canvas, lower, upper, caveField, groups, currentGroup);
}
BENCHMARK(drawCave);

// Copies one ready picture per room at the cave view's 24-pixel pitch, cycling through ten
// pictures. With 15 rooms to a row, room 16 lands at (24, 24) and takes picture 6.
void drawCaveFloor(benchmark::State &state)
{
    QImage view(361, 361, QImage::Format_RGB32);
    std::vector<QImage> rooms;
    for (int i = 0; i < 10; ++i) {
        rooms.emplace_back(25, 25, QImage::Format_RGB32);
        rooms.back().fill(qRgb(25 * i, 0, 0));
    }
    for (auto _ : state) {
        QPainter painter(&view);
        for (int room = 0; room < CaveSize * CaveSize; ++room)
            painter.drawImage(24 * (room % CaveSize), 24 * (room / CaveSize), rooms[room % rooms.size()]);
    }
}
BENCHMARK(drawCaveFloor);

void drawTreasureChart(benchmark::State &state)
{
    nameFourGroups();
    QImage chart(417, 252, QImage::Format_RGB32);
    TCanvas canvas(chart);
    QWidget window;
    // Groups count from 1, so slot 0 keeps its initial value. The labels are children of the
    // window, which deletes them.
    GroupLabels names {}, values {};
    for (int g = 1; g <= GroupCount; ++g) {
        names[g] = new QLabel(&window);
        names[g]->setGeometry(3 + 68 * (g - 1), 460, 69, 13);
        values[g] = new QLabel(&window);
    }
    for (auto _ : state)
        ::drawTreasureChart(canvas, QPoint(0, 209), names, values, groups);
}
BENCHMARK(drawTreasureChart);

void fillOverview(benchmark::State &state)
{
    nameFourGroups();
    QImage table(505, 133, QImage::Format_RGB32);
    TCanvas canvas(table);
    canvas.Font.font = codeTableFont();
    for (auto _ : state)
        drawCodeTable(canvas, groups);
}
BENCHMARK(fillOverview);

} // namespace
