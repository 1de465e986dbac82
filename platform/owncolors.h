// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/tcolor.h"

class QWidget;

// A surface of the game keeps its own ground and text colour whatever the desktop's palette: a
// dark theme would otherwise turn the text light on the game's light ground. Only the text that
// lies on the surface (labels, radio buttons, group titles) is bound; edits, lists and buttons
// draw a field of their own and follow the desktop. Disabled text follows the desktop too, since
// the desktop knows how it marks what cannot be used.
void keepOwnColors(QWidget *surface, TColor ground, TColor text = clBlack);
