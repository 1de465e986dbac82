// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// The folder beside data.txt that keeps every saved game a new game has replaced.
inline const QString BackupFolder = QStringLiteral("zalohy");

// Moves data.txt into the backup folder as data-RRRR-MM-DD-HHMMSS.txt of the moment given, with
// "-2", "-3" … added when that name is taken, so no backup is ever overwritten. Returns the path
// of the backup, or nothing when data.txt could not be moved; it then stays where it was.
std::optional<QString> backUpSavedGame(const QDateTime &moment);
