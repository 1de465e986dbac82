// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/killpoint.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

KillPoint killAt = KillPoint::nowhere;

namespace {

void killHereIf(KillPoint point)
{
    if (killAt == point)
        ::raise(SIGKILL);
}

} // namespace

::testing::AssertionResult killedAt(KillPoint point, const std::function<void()> &play)
{
    const pid_t child = ::fork();
    if (child < 0)
        return ::testing::AssertionFailure() << "no child: " << std::strerror(errno);
    if (child == 0) {
        ::alarm(10);
        killAt = point;
        play();
        std::_Exit(0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return ::testing::AssertionFailure() << "the child was lost: " << std::strerror(errno);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the child was not killed there: status " << status;
}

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
