// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Whether some process holds the kernel's lock on the folder, as a copy of the game does while it
// runs; asked without keeping the lock.
bool folderIsLocked(const QString &folder);
