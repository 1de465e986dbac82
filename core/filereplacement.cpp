// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/filereplacement.h"

#include <QRandomGenerator>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view TemporaryPrefix = ".kavernik-save-";
constexpr std::string_view Symbols = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t RandomLength = 6;
// As many links as the kernel follows in one path before it gives up.
constexpr int MaxLinkHops = 40;

std::string temporaryName()
{
    std::string name(TemporaryPrefix);
    for (std::size_t i = 0; i < RandomLength; ++i)
        name += Symbols[QRandomGenerator::global()->bounded(int(Symbols.size()))];
    return name;
}

// Where the bytes go: the end of a chain of symbolic links, whose own folder may lie elsewhere.
fs::path placeOf(fs::path name)
{
    std::error_code error;
    for (int hop = 0; hop < MaxLinkHops && fs::is_symlink(name, error); ++hop) {
        const fs::path target = fs::read_symlink(name, error);
        if (error)
            break;
        name = target.is_absolute() ? target : name.parent_path() / target;
    }
    return name;
}

fs::path folderOf(const fs::path &place)
{
    return place.has_parent_path() ? place.parent_path() : fs::path(".");
}

class Descriptor
{
public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return fd; }
    bool valid() const { return fd >= 0; }
    // close() can report what a delayed write failed with.
    bool close() { return ::close(std::exchange(fd, -1)) == 0; }

private:
    int fd;
};

// A new file of its own in the folder, under a name that nobody else has taken; -1 when none can be made.
int createTemporaryFile(const fs::path &folder, fs::path &name)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        name = folder / temporaryName();
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool writeAll(int fd, const AnsiString &bytes)
{
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t step = ::write(fd, bytes.constData() + written, std::size_t(bytes.size() - written));
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            return false;
        written += step;
    }
    return true;
}

// The rename is already done; some file systems cannot sync a folder, which loses nothing more.
bool syncFolder(const fs::path &folder)
{
    const Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return directory.valid() && (::fsync(directory.get()) == 0 || errno == EINVAL);
}

// Hidden, with the program's name: no organiser gives a file such a name, so no file of anybody
// else's is ever taken for a leftover.
bool isLeftover(const std::string &name)
{
    return name.size() == TemporaryPrefix.size() + RandomLength && name.starts_with(TemporaryPrefix) &&
           std::all_of(name.begin() + qsizetype(TemporaryPrefix.size()), name.end(),
                       [](char c) { return Symbols.find(c) != std::string_view::npos; });
}

// A kill between creating a temporary file and the rename leaves it behind; no other copy saves in
// this folder, so every such file is a leftover. Only a copy that ran here before can have left
// one, so the first good save in each folder looks, not every step's.
void removeLeftovers(const fs::path &folder)
{
    static std::set<fs::path> clearedFolders;
    std::error_code error;
    if (!clearedFolders.insert(fs::absolute(folder, error)).second)
        return;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder, error)) {
        if (isLeftover(entry.path().filename().native()))
            fs::remove(entry.path(), error);
    }
}

} // namespace

bool replaceFile(const fs::path &name, const AnsiString &bytes)
{
    const fs::path place = placeOf(name);
    const fs::path folder = folderOf(place);
    struct stat old {};
    const bool replacing = ::stat(place.c_str(), &old) == 0;
    fs::path temporary;
    Descriptor file(createTemporaryFile(folder, temporary));
    if (!file.valid())
        return false;
    // fsync before the rename, so the new name never stands for a file that is not yet on disk.
    const bool written = (!replacing || ::fchmod(file.get(), old.st_mode & 07777) == 0) && writeAll(file.get(), bytes) &&
                         ::fsync(file.get()) == 0 && file.close();
    if (!written || ::rename(temporary.c_str(), place.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    removeLeftovers(folder);
    return syncFolder(folder);
}
