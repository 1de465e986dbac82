// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/folderlock.h"

#include "core/sentences.h"
#include "platform/messages.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

FolderLock::FolderLock(std::filesystem::path folder)
    : folder(std::move(folder))
{
}

FolderLock::~FolderLock()
{
    if (descriptor >= 0)
        ::close(descriptor);
}

bool FolderLock::acquire()
{
    descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        return true;
    if (descriptor >= 0 && errno == EWOULDBLOCK) {
        // Also for whoever started this copy from a terminal or a script, which sees no window.
        std::fprintf(stderr, "kavernik: %s\n", sentence::AnotherCopyRuns.toLocal8Bit().constData());
        ShowMessage(sentence::AnotherCopyRuns);
        return false;
    }
    ShowMessage(sentence::FolderNotLockable);
    return true;
}
