// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of the given frame size goes in the free area of its screen: centred, the halves
// truncated toward zero; a window larger than the area keeps its top-left corner inside it, so the
// title bar and the menu can always be reached.
QPoint placementIn(const QRect &available, const QSize &frame);
