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

// The history's bytes when it is the program's own: a plain file, no link, that begins as the
// program's history does; kept open, so its removal can make sure the name still stands for it.
struct OwnHistory
{
    Descriptor file;
    QByteArray bytes;
};

std::optional<OwnHistory> ownHistory()
{
    const QByteArray name = QFile::encodeName(HistoryFile);
    OwnHistory history {Descriptor(::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK)), {}};
    struct stat status {};
    if (!history.file.valid() || ::fstat(history.file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    QFile reading;
    if (!reading.open(history.file.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return std::nullopt;
    history.bytes = reading.readAll();
    if (reading.error() != QFileDevice::NoError || !beginsAsHistory(history.bytes))
        return std::nullopt;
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
bool copyAndRemove(const OwnHistory &history, const QString &to)
{
    struct stat status {};
    return replaceFile(bytesOf(to), history.bytes) && stillNamed(history.file, bytesOf(HistoryFile)) &&
           ::fstat(history.file.get(), &status) == 0 && status.st_size == history.bytes.size() &&
           ::unlink(QFile::encodeName(HistoryFile).constData()) == 0 && syncFolder(".");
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
    const std::optional<OwnHistory> history = ownHistory();
    if (!history)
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
        return copyAndRemove(*history, name) ? HistoryBackup::moved : HistoryBackup::kept;
    }
    return HistoryBackup::kept;
}
