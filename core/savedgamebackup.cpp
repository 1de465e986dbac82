// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/savedgamebackup.h"

#include "core/savedgame.h"

#include <QDir>
#include <QFile>

namespace {

QString backupName(const QDateTime &moment, int copy)
{
    const QString stamp = moment.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    const QString suffix = copy > 1 ? QStringLiteral("-%1").arg(copy) : QString();
    return BackupFolder + QStringLiteral("/data-") + stamp + suffix + QStringLiteral(".txt");
}

} // namespace

std::optional<QString> backUpSavedGame(const QDateTime &moment)
{
    // Names stay relative to the working folder, whose own name need not be valid UTF-8.
    const QDir folder(QStringLiteral("."));
    if (!folder.exists(BackupFolder) && !folder.mkdir(BackupFolder))
        return std::nullopt;
    // QFile::rename never replaces a file that is there already.
    for (int copy = 1; copy <= 1000; ++copy) {
        const QString name = backupName(moment, copy);
        if (QFile::exists(name))
            continue;
        if (QFile::rename(SavedGameFile, name))
            return name;
        if (!QFile::exists(name))
            return std::nullopt;
    }
    return std::nullopt;
}
