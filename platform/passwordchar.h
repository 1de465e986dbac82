// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLineEdit;

// An edit that shows every character as "*", as the forms' secret fields do; the toolkit's own
// style would show dots.
void showAsStars(QLineEdit *edit);
