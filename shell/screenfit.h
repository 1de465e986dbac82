// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QSize>

#include <memory>
#include <optional>

// The window's design size with its frame and title bar: the largest of its screens fits in it.
inline constexpr QSize DesignSize(800, 670);

// The largest scale, in hundredths, at which the design size fits a free area of the given device
// pixels; none while it fits at the scale in use, so a scale is only ever lowered.
std::optional<double> fittingScale(const QSize &availableDevicePixels, double scaleInUse);

// Opens the application as openOnDisplay does. Where the desktop's scale would put the window
// beyond the primary screen's free area, the program starts once more, before any window or
// message, with QT_SCALE_FACTOR lowered so that the design size fits: Qt reads its scale only
// while the application opens, and only an open application knows the screen. argv holds what
// goes to Qt; the new start gets the program's own arguments, all of them.
std::unique_ptr<QApplication> openFittingTheScreen(int &argc, char **argv, char *const *programArguments);
