// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>

class QColor;
class QPainter;
class QRect;

// Fills `area` with `color` inside a black frame `frame` pixels wide, so that any colour, the
// window's own yellow and white included, shows against any ground.
void fillFramed(QPainter &painter, const QRect &area, const QColor &color, int frame);

// A square of `color` `side` pixels wide in a one-pixel black frame, for an icon.
QPixmap framedSwatch(int side, const QColor &color);
