// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// The game's numbers stay ints, as data.txt holds them. A sum that would leave that range stops
// at its end instead, so whatever an edited file brings plays on without overflow.
constexpr int saturatingSum(int a, int b)
{
    const std::int64_t sum = std::int64_t(a) + b;
    return int(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
