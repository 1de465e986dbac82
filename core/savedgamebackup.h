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

enum class HistoryBackup { moved, nothingToMove, kept };

// Moves the history of the game that a new game replaces into the backup folder, beside that
// game's backup of the same moment, as kavernik-priebeh-RRRR-MM-DD-HHMMSS.txt ("-2" … when taken).
// A rename where the folder lies on the same disk; on another disk a whole copy through the
// program's writer, and only then the history's own name removed. A history that is not the
// program's own (a link, another first line) is never touched: nothingToMove, as when there is
// none. When it cannot be moved (a full stick, no write access) it is kept where it was: kept.
HistoryBackup backUpHistory(const QDateTime &moment);
