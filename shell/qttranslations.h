// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes Qt's own dialogs and buttons (the colour dialog, Cancel, ...) speak Slovak like the game,
// from Qt's translations installed beside the libraries. Returns whether they were found.
bool installQtTranslations();
