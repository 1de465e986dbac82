// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Unit1.h"

#include "drawing/cavedrawing.h"

namespace {

// A missing picture leaves the image blank rather than empty, so drawing from it stays safe.
void loadPicture(TImage *image, const QImage &picture)
{
    if (!picture.isNull())
        image->setPicture(picture);
}

} // namespace

// Read when the cave is first drawn: the set-up screen, which comes first, does not show it.
void TForm1::loadEntranceLayers()
{
    loadPicture(Image6, entranceLowerLayer());
    loadPicture(Image7, entranceUpperLayer());
}

void TForm1::drawCave()
{
    if (Image6->picture().isNull())
        loadEntranceLayers();
    ::drawCave(Image1->canvas(), Image6->picture(), Image7->picture(), caveField, groups, currentGroup);
}
