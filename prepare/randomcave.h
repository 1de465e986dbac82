// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/gamestate.h"

#include <QRandomGenerator>

// The rooms around the centre where the groups start, empty in the built-in cave: the centre and
// every room at most two steps from it.
bool isStartArea(int row, int column);

// How many rooms a random cave fills: all but the start area.
int treasureRoomCount();

// The smallest and largest total a random cave with values lowest ... highest can hold.
int smallestTotal(int lowest);
int largestTotal(int highest);

// A cave whose rooms outside the start area hold lowest ... highest each, together `total`
// (kept within what those values allow); the start area stays empty.
CaveField randomCave(int total, int lowest, int highest, QRandomGenerator &random);

// All the treasure lying in the cave.
int totalTreasure(const CaveField &cave);
