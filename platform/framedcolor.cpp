// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framedcolor.h"

#include <QPainter>

void fillFramed(QPainter &painter, const QRect &area, const QColor &color, int frame)
{
    painter.fillRect(area, Qt::black);
    painter.fillRect(area.adjusted(frame, frame, -frame, -frame), color);
}

QPixmap framedSwatch(int side, const QColor &color)
{
    QPixmap swatch(side, side);
    QPainter painter(&swatch);
    fillFramed(painter, swatch.rect(), color, 1);
    return swatch;
}
