// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractButton;
class QWidget;

// The arrow keys press the screen's four direction buttons: a plain arrow wherever the focus is
// but in a text field, which keeps plain arrows for its cursor, and Ctrl with an arrow from
// anywhere on the screen.
void bindArrowKeys(QWidget *screen, QAbstractButton *left, QAbstractButton *right, QAbstractButton *up,
                   QAbstractButton *down);
