// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/filereplacement.h"

#include "core/filewriting.h"
#include "core/linkend.h"

#include <QRandomGenerator>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view TemporaryPrefix = ".kavernik-save-";
constexpr std::string_view Symbols = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t RandomLength = 6;

std::string temporaryName()
{
    std::string name(TemporaryPrefix);
    for (std::size_t i = 0; i < RandomLength; ++i)
        name += Symbols[QRandomGenerator::global()->bounded(int(Symbols.size()))];
    return name;
}

// A new file of its own in the folder, under a name that nobody else has taken, locked while it is
// written so that another process of the program never sweeps it away as a leftover; invalid when
// none can be made.
Descriptor createTemporaryFile(const fs::path &folder, fs::path &name)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        name = folder / temporaryName();
        Descriptor file(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!file.valid() && errno != EEXIST)
            return file;
        // A sweep may have taken it between its creation and the lock: then another name.
        if (file.valid() && (::flock(file.get(), LOCK_EX) != 0 || stillNamed(file, name)))
            return file;
    }
    return Descriptor();
}

// A temporary file that its writer still holds is no leftover; a killed writer holds nothing.
bool beingWritten(const fs::path &name)
{
    const Descriptor file(::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    return file.valid() && ::flock(file.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

// Hidden, with the program's name: no organiser gives a file such a name, so no file of anybody
// else's is ever taken for a leftover.
bool isLeftover(const std::string &name)
{
    return name.size() == TemporaryPrefix.size() + RandomLength && name.starts_with(TemporaryPrefix) &&
           std::all_of(name.begin() + qsizetype(TemporaryPrefix.size()), name.end(),
                       [](char c) { return Symbols.find(c) != std::string_view::npos; });
}

// A kill between creating a temporary file and the rename leaves it behind. Only a copy that ran
// here before can have left one, so the first good save in each folder looks, not every step's.
void removeLeftovers(const fs::path &folder)
{
    static std::set<fs::path> clearedFolders;
    std::error_code error;
    if (!clearedFolders.insert(fs::absolute(folder, error)).second)
        return;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder, error)) {
        if (isLeftover(entry.path().filename().native()) && !beingWritten(entry.path()))
            fs::remove(entry.path(), error);
    }
}

} // namespace

bool replaceFile(const fs::path &name, const AnsiString &bytes)
{
    const fs::path place = linkEnd(name);
    const fs::path folder = folderOf(place);
    fs::path temporary;
    Descriptor file = createTemporaryFile(folder, temporary);
    if (!file.valid())
        return false;
    // Holds the lock past the close, which comes first to hear what a delayed write says, to the rename.
    const Descriptor held(::dup(file.get()));
    const bool written = keepPermissions(file, permissionsOf(place)) && writeSyncAndClose(file, bytes);
    if (!written || ::rename(temporary.c_str(), place.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    removeLeftovers(folder);
    return syncFolder(folder);
}
