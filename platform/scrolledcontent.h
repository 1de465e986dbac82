// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Puts a window's content in a scroll area without a frame and returns the widget to lay the
// content out on. The window opens as large as its content where the free area of its screen
// allows, and otherwise fills that area and scrolls what does not fit.
QWidget *scrolledContent(QWidget *window);
