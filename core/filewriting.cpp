// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/filewriting.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

Descriptor::~Descriptor()
{
    // A moved-from or closed descriptor holds -1, so no number is closed twice.
    if (fd >= 0)
        ::close(fd);
}

Descriptor &Descriptor::operator=(Descriptor &&other) noexcept
{
    // Without this check a self-move would close the file and keep its dead number.
    if (this != &other) {
        if (fd >= 0)
            ::close(fd);
        fd = std::exchange(other.fd, -1);
    }
    return *this;
}

bool Descriptor::close()
{
    // The number is given up even when the close fails, since the system may already have handed
    // it to another file.
    return ::close(std::exchange(fd, -1)) == 0;
}

namespace {

bool writeAll(int fd, const AnsiString &bytes)
{
    // write() may take only a part: after 4096 of 10000 bytes the next call offers the remaining
    // 5904.
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t step = ::write(fd, bytes.constData() + written, std::size_t(bytes.size() - written));
        // Interrupted before any byte was taken, so the same position is tried again.
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            return false;
        written += step;
    }
    return true;
}

} // namespace

bool writeSyncAndClose(Descriptor &file, const AnsiString &bytes)
{
    // After a failed write or sync the file is still open, and its destructor closes it.
    return writeAll(file.get(), bytes) && ::fsync(file.get()) == 0 && file.close();
}

bool syncFolder(const fs::path &folder)
{
    const Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return directory.valid() && (::fsync(directory.get()) == 0 || errno == EINVAL);
}

fs::path folderOf(const fs::path &file)
{
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

std::optional<mode_t> permissionsOf(const fs::path &name)
{
    struct stat status {};
    if (::stat(name.c_str(), &status) != 0)
        return std::nullopt;
    // Drops the file type from the mode, keeping the set-ID and sticky bits.
    return status.st_mode & 07777;
}

bool keepPermissions(const Descriptor &file, std::optional<mode_t> permissions)
{
    return !permissions || ::fchmod(file.get(), *permissions) == 0;
}

bool stillNamed(const Descriptor &file, const fs::path &name)
{
    struct stat opened {};
    struct stat named {};
    // Inode numbers are unique only within one device, hence both comparisons. lstat() keeps a
    // link put under the name from passing for the file.
    return ::fstat(file.get(), &opened) == 0 && ::lstat(name.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}
