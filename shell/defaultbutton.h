// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPushButton;
class QWidget;

// Enter anywhere on a screen presses the screen's default button. A main window, unlike a dialog,
// has no default button of its own, so a key that the focused control leaves alone is caught where
// it reaches the screen.
void setDefaultButton(QWidget *screen, QPushButton *button);
