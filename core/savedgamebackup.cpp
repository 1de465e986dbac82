// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/savedgamebackup.h"

#include "core/filereplacement.h"
#include "core/filewriting.h"
#include "core/history.h"
#include "core/savedgame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString SavedGamePrefix = QStringLiteral("data-");
const QString HistoryPrefix = QStringLiteral("kavernik-priebeh-");

QString backupName(const QString &prefix, const QDateTime &moment, int copy)
{
    const QString stamp = moment.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    const QString suffix = copy > 1 ? QStringLiteral("-%1").arg(copy) : QString();
    return BackupFolder + u'/' + prefix + stamp + suffix + QStringLiteral(".txt");
}

// Names stay relative to the working folder, whose own name need not be valid UTF-8.
bool haveBackupFolder()
{
    const QDir folder(QStringLiteral("."));
    return folder.exists(BackupFolder) || folder.mkdir(BackupFolder);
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

// The history when it is the program's own and holds something: a plain file, no link, that
// begins as the program's history does; kept open, so its removal can make sure the name still
// stands for it.
Descriptor ownHistory()
{
    Descriptor history = openOwnHistory(O_RDONLY);
    struct stat status {};
    if (!history.valid() || ::fstat(history.get(), &status) != 0 || status.st_size == 0)
        return Descriptor();
    return history;
}

// A rename that never replaces a file of the new name; false with errno when it cannot be made.
bool renameToFreeName(const QString &from, const QString &to)
{
    return ::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD, QFile::encodeName(to).constData(),
                       RENAME_NOREPLACE) == 0;
}

// Across disks no rename can move it: a whole copy first, then the history's own name goes, only
// while it still stands for the file copied and holds nothing more.
bool copyAndRemove(const Descriptor &history, const QString &to)
{
    QFile reading;
    if (!reading.open(history.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return false;
    const QByteArray bytes = reading.readAll();
    struct stat status {};
    return reading.error() == QFileDevice::NoError && replaceFile(bytesOf(to), bytes) &&
           stillNamed(history, bytesOf(HistoryFile)) && ::fstat(history.get(), &status) == 0 &&
           status.st_size == bytes.size() && ::unlink(QFile::encodeName(HistoryFile).constData()) == 0 &&
           syncFolder(".");
}

} // namespace

std::optional<QString> backUpSavedGame(const QDateTime &moment)
{
    if (!haveBackupFolder())
        return std::nullopt;
    const std::optional<AnsiString> bytes = savedGameBytes();
    if (!bytes)
        return std::nullopt;
    // The writer would replace a file of the name; the name stays free between the look and the
    // write, as one copy of the game runs in a folder.
    for (int copy = 1; copy <= 1000; ++copy) {
        const QString name = backupName(SavedGamePrefix, moment, copy);
        if (!taken(name))
            return replaceFile(bytesOf(name), *bytes) ? std::optional(name) : std::nullopt;
    }
    return std::nullopt;
}

HistoryBackup backUpHistory(const QDateTime &moment)
{
    const Descriptor history = ownHistory();
    if (!history.valid())
        return HistoryBackup::nothingToMove;
    if (!haveBackupFolder())
        return HistoryBackup::kept;
    for (int copy = 1; copy <= 1000; ++copy) {
        const QString name = backupName(HistoryPrefix, moment, copy);
        if (taken(name))
            continue;
        if (renameToFreeName(HistoryFile, name)) {
            // A power cut leaves it under one of its two names; the syncs make it the new one.
            syncFolder(bytesOf(BackupFolder));
            syncFolder(".");
            return HistoryBackup::moved;
        }
        if (errno == EEXIST)
            continue;
        return copyAndRemove(history, name) ? HistoryBackup::moved : HistoryBackup::kept;
    }
    return HistoryBackup::kept;
}
