// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/owncolors.h"

#include <QWidget>

// Overrides the ground in every colour group but the text only in Active and Inactive, starting
// from the widget's current palette.
void keepOwnColors(QWidget *surface, TColor ground, TColor text)
{
    QPalette palette = surface->palette();
    palette.setColor(QPalette::Window, toQColor(ground));
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, toQColor(text));
    surface->setPalette(palette);
}
