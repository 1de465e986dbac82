// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/killpoint.h"

#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

KillPoint killAt = KillPoint::nowhere;

namespace {

void killHereIf(KillPoint point)
{
    if (killAt == point)
        ::raise(SIGKILL);
}

} // namespace

extern "C" int fsync(int fd)
{
    struct stat file {};
    ::fstat(fd, &file);
    killHereIf(S_ISDIR(file.st_mode) ? KillPoint::atAFoldersSync : KillPoint::atAFilesSync);
    return int(::syscall(SYS_fsync, fd));
}

extern "C" int rename(const char *from, const char *to)
{
    killHereIf(KillPoint::atARename);
    return int(::syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}

extern "C" int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned int flags)
{
    killHereIf(KillPoint::atAMove);
    return int(::syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
}

extern "C" int unlink(const char *path)
{
    killHereIf(KillPoint::atARemoval);
    return int(::syscall(SYS_unlinkat, AT_FDCWD, path, 0));
}
