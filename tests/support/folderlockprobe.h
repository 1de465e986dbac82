// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Whether some process holds the kernel's lock on the folder, as a copy of the game does while it
// runs; asked without keeping the lock.
bool folderIsLocked(const QString &folder);

// Every name below the folder with what it holds, a link's target or a file's size and time of last
// change, sorted: what a lock must leave as it found it.
QStringList folderTree(const QString &root);
