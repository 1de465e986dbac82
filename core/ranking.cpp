// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ranking.h"

#include <algorithm>

// Ranks the groups by treasure. The lists hold group numbers, to be looked up in Groups again, and
// unnamed groups drop out in takingPart(), on which the other two functions build.
std::vector<int> takingPart(const Groups &groups)
{
    std::vector<int> taking;
    for (int group = 1; group <= GroupCount; ++group) {
        if (!groups[group].name.isEmpty())
            taking.push_back(group);
    }
    return taking;
}

std::vector<int> rankedByTreasure(const Groups &groups)
{
    std::vector<int> taking = takingPart(groups);
    std::stable_sort(taking.begin(), taking.end(),
                     [&](int a, int b) { return groups[a].treasure > groups[b].treasure; });
    return taking;
}

int placeOf(const Groups &groups, int group)
{
    const std::vector<int> taking = rankedByTreasure(groups);
    // Strictly more, so a group doesn't count itself: treasures 9, 7, 7 and 4 give places 1, 2, 2
    // and 4.
    return 1 + int(std::count_if(taking.begin(), taking.end(),
                                 [&](int other) { return groups[other].treasure > groups[group].treasure; }));
}
