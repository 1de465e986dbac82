// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/folderlockprobe.h"

#include <QFile>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

bool folderIsLocked(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The non-blocking attempt fails with EWOULDBLOCK when another open handle has the folder
    // locked, even one in this process. A folder that cannot be opened counts as not locked.
    const bool locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    // Closing gives up the lock if the attempt took it.
    if (fd >= 0)
        ::close(fd);
    return locked;
}

QStringList folderTree(const QString &root)
{
    namespace fs = std::filesystem;
    QStringList tree;
    std::error_code error;
    // With the error code, a root that cannot be opened yields an empty list.
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(QFile::encodeName(root).toStdString(), error)) {
        QString line = QFile::decodeName(fs::relative(entry.path(), QFile::encodeName(root).toStdString()).c_str());
        // Links are tested first because is_regular_file() follows them.
        if (entry.is_symlink())
            line += QStringLiteral(" -> ") + QFile::decodeName(fs::read_symlink(entry.path(), error).c_str());
        else if (entry.is_regular_file())
            line += QStringLiteral(" %1 %2").arg(entry.file_size()).arg(entry.last_write_time().time_since_epoch().count());
        tree << line;
    }
    tree.sort();
    return tree;
}
