// SPDX-License-Identifier: GPL-3.0-or-later
#include "prepare/randomcave.h"

#include <QList>
#include <QPoint>

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace {

// Spreads a chosen amount of treasure at random over the rooms outside a start area in the middle
// of the cave, and adds up what a cave holds. isStartArea decides which rooms are left out; the
// room count, the limits on a total and randomCave all rest on it, so they agree.
constexpr int Centre = CaveSize / 2;
constexpr int StartAreaReach = 2;

QList<QPoint> treasureRooms()
{
    QList<QPoint> rooms;
    for (int row = 0; row < CaveSize; ++row) {
        for (int column = 0; column < CaveSize; ++column) {
            // The column is x and the row is y, so a room is read back as cave[y][x].
            if (!isStartArea(row, column))
                rooms << QPoint(column, row);
        }
    }
    return rooms;
}

} // namespace

bool isStartArea(int row, int column)
{
    // Steps are counted along rows and columns: one down and one across is 2 and inside, two down
    // and one across is 3 and outside.
    return std::abs(row - Centre) + std::abs(column - Centre) <= StartAreaReach;
}

int treasureRoomCount()
{
    return int(treasureRooms().size());
}

int smallestTotal(int lowest)
{
    return lowest * treasureRoomCount();
}

int largestTotal(int highest)
{
    return highest * treasureRoomCount();
}

// Every room starts at the lowest value; the rest of the total goes out one unit at a time to
// rooms drawn at random among those still below the highest.
CaveField randomCave(int total, int lowest, int highest, QRandomGenerator &random)
{
    highest = std::max(highest, lowest);
    CaveField cave {};
    QList<QPoint> open = treasureRooms();
    for (const QPoint room : open)
        cave[room.y()][room.x()] = lowest;
    // The clamp leaves no more units than the rooms can take. With equal limits nothing is left
    // and the loop is skipped, which matters because it raises a room before testing it.
    int left = std::clamp(total, smallestTotal(lowest), largestTotal(highest)) - smallestTotal(lowest);
    while (left > 0 && !open.isEmpty()) {
        const qsizetype pick = random.bounded(qsizetype(open.size()));
        const QPoint room = open[pick];
        // A full room leaves the draw at once, so no later unit can lift it above the highest.
        if (++cave[room.y()][room.x()] >= highest)
            open.removeAt(pick);
        --left;
    }
    return cave;
}

int totalTreasure(const CaveField &cave)
{
    // Counts every room, the start area too, since an edited cave may hold treasure there.
    return std::accumulate(cave.cbegin(), cave.cend(), 0, [](int sum, const auto &row) {
        return std::accumulate(row.cbegin(), row.cend(), sum);
    });
}
