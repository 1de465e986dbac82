// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Tells screen readers what the toolkit's defaults get wrong about the game's controls: a colour
// panel (TPanel) is a button that its press action clicks, an image (TImage) a picture rather than
// an empty area, and a combo box is called by its name, not by the text typed into it. Installing
// twice does nothing.
void installAccessibleRoles();
