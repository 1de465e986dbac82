// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// The folder beside data.txt that keeps every saved game a new game has replaced.
inline const QString BackupFolder = QStringLiteral("zalohy");

// Copies data.txt into the backup folder as data-RRRR-MM-DD-HHMMSS.txt of the moment given, with
// "-2", "-3" … added when that name is taken, so no backup is ever overwritten. The copy is written
// whole and synced before this returns, and data.txt stays as it is: the new game's first save
// replaces it. A backup folder that is a link to another disk is written through. Returns the path
// of the backup, or nothing when no whole copy could be written.
std::optional<QString> backUpSavedGame(const QDateTime &moment);
