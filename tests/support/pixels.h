// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/tcolor.h"

#include <QImage>
#include <QRect>
#include <QSet>

// Every colour that an area of a picture holds.
inline QSet<TColor> colorsIn(const QImage &image, const QRect &area)
{
    QSet<TColor> found;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            found.insert(fromRgb(image.pixel(x, y)));
    }
    return found;
}
