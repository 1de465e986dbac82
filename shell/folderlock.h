// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

// The game's folder, locked by the kernel for as long as this copy runs: a second copy started in
// the same folder would overwrite this one's saves. Where data.txt is a link, the folder its saves
// land in is locked too, so two folders linked to one saved game cannot both play it. The kernel
// drops the locks when the process ends in any way, so no lock is ever stale, and they take no
// file and no disk space.
class FolderLock
{
public:
    explicit FolderLock(std::filesystem::path folder = ".");
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // Whether this copy may play here: false while a running copy holds the folder or the saved
    // game's, once the user has been told. A folder that cannot be locked at all (a file system
    // without locks) is said once, and this copy plays on unguarded.
    bool acquire();

private:
    std::filesystem::path folder;
    int descriptor = -1;
    int savesDescriptor = -1; // the folder data.txt's link leads to, where that is another one
};
