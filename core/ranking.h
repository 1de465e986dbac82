// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/gamestate.h"

#include <vector>

// The groups taking part, those with a name, in their order.
std::vector<int> takingPart(const Groups &groups);

// The groups taking part, most treasure first; equal treasure keeps the groups' order.
std::vector<int> rankedByTreasure(const Groups &groups);

// A group's place in the ranking: one more than the number of groups with more treasure, so
// groups with equal treasure share a place.
int placeOf(const Groups &groups, int group);
