// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder as a person reads it: the home folder as "~".
QString folderAsShown(const QString &folder, const QString &home);

// A start from the desktop's menu in a folder without any of the four files asks first whether to
// prepare a game; true when the preparation is wanted. A start from a terminal never asks.
bool wantsPreparationFirst(bool startedFromMenu);
