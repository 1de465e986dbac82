// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/folderlock.h"

#include "core/linkend.h"
#include "core/sentences.h"
#include "platform/messages.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace {

enum class Hold { Taken, Busy, Unlockable };

int openFolder(const std::filesystem::path &folder)
{
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

Hold hold(int descriptor)
{
    if (descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return Hold::Taken;
    return descriptor >= 0 && errno == EWOULDBLOCK ? Hold::Busy : Hold::Unlockable;
}

bool sameFolder(int one, int other)
{
    struct stat first {};
    struct stat second {};
    return ::fstat(one, &first) == 0 && ::fstat(other, &second) == 0 && first.st_dev == second.st_dev
        && first.st_ino == second.st_ino;
}

// The folder a save of data.txt writes into; -1 when it is the game's own folder, or when there is
// none to write into, so nothing could be overwritten there.
int openSavesFolder(const std::filesystem::path &folder, int gameFolder)
{
    const int saves = openFolder(linkEnd(folder / "data.txt").parent_path());
    if (saves >= 0 && gameFolder >= 0 && sameFolder(saves, gameFolder)) {
        ::close(saves);
        return -1;
    }
    return saves;
}

} // namespace

FolderLock::FolderLock(std::filesystem::path folder)
    : folder(std::move(folder))
{
}

FolderLock::~FolderLock()
{
    for (const int held : {descriptor, savesDescriptor}) {
        if (held >= 0)
            ::close(held);
    }
}

bool FolderLock::acquire()
{
    descriptor = openFolder(folder);
    const Hold game = hold(descriptor);
    Hold saves = Hold::Taken;
    if (game != Hold::Busy) {
        savesDescriptor = openSavesFolder(folder, descriptor);
        if (savesDescriptor >= 0)
            saves = hold(savesDescriptor);
    }
    if (game == Hold::Busy || saves == Hold::Busy) {
        // Also for whoever started this copy from a terminal or a script, which sees no window.
        std::fprintf(stderr, "kavernik: %s\n", sentence::AnotherCopyRuns.toLocal8Bit().constData());
        ShowMessage(sentence::AnotherCopyRuns);
        return false;
    }
    if (game == Hold::Unlockable || saves == Hold::Unlockable)
        ShowMessage(sentence::FolderNotLockable);
    return true;
}
