// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

#include <memory>

// Opens the application on the desktop's display. Without a display to open, the program says so
// in one line with Qt's own reasons and ends with exit code 1 instead of Qt's abort.
std::unique_ptr<QApplication> openOnDisplay(int &argc, char **argv);
