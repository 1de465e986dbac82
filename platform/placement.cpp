// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/placement.h"

#include <algorithm>

QPoint placementIn(const QRect &available, const QSize &frame)
{
    const int left = available.left() + (available.width() - frame.width()) / 2;
    const int top = available.top() + (available.height() - frame.height()) / 2;
    return {std::max(left, available.left()), std::max(top, available.top())};
}
