// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shows the game's main window and runs until it is closed; the exit code. Defined beside the
// window, so that the program's start need not know it. A start-up that fails throws.
int runGame();
