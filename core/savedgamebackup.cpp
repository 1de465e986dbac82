// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/savedgamebackup.h"

#include "core/filereplacement.h"
#include "core/savedgame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace {

QString backupName(const QDateTime &moment, int copy)
{
    const QString stamp = moment.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    const QString suffix = copy > 1 ? QStringLiteral("-%1").arg(copy) : QString();
    return BackupFolder + QStringLiteral("/data-") + stamp + suffix + QStringLiteral(".txt");
}

std::filesystem::path bytesOf(const QString &name)
{
    return QFile::encodeName(name).toStdString();
}

// A link counts as taken too, even one that leads nowhere: the copy must not be written through it.
bool taken(const QString &name)
{
    std::error_code error;
    return std::filesystem::symlink_status(bytesOf(name), error).type() != std::filesystem::file_type::not_found;
}

// Only a plain file is copied: reading a FIFO of that name would never end.
std::optional<AnsiString> savedGameBytes()
{
    QFile saved(SavedGameFile);
    if (!QFileInfo(saved).isFile() || !saved.open(QIODevice::ReadOnly))
        return std::nullopt;
    const AnsiString bytes = saved.readAll();
    if (saved.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<QString> backUpSavedGame(const QDateTime &moment)
{
    // Names stay relative to the working folder, whose own name need not be valid UTF-8.
    const QDir folder(QStringLiteral("."));
    if (!folder.exists(BackupFolder) && !folder.mkdir(BackupFolder))
        return std::nullopt;
    const std::optional<AnsiString> bytes = savedGameBytes();
    if (!bytes)
        return std::nullopt;
    // The writer would replace a file of the name; the name stays free between the look and the
    // write, as one copy of the game runs in a folder.
    for (int copy = 1; copy <= 1000; ++copy) {
        const QString name = backupName(moment, copy);
        if (!taken(name))
            return replaceFile(bytesOf(name), *bytes) ? std::optional(name) : std::nullopt;
    }
    return std::nullopt;
}
