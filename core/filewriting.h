// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ansistring.h"

#include <filesystem>
#include <optional>
#include <utility>

#include <sys/types.h>

// What every whole file the program writes is made of: a descriptor that is always closed, bytes
// that reach the disk with every step checked, and a folder synced once a name in it has changed.

class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : fd(fd) {}
    ~Descriptor();
    Descriptor(Descriptor &&other) noexcept : fd(std::exchange(other.fd, -1)) {}
    Descriptor &operator=(Descriptor &&other) noexcept;
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return fd; }
    bool valid() const { return fd >= 0; }
    // close() can report what a delayed write failed with.
    bool close();

private:
    int fd;
};

// Writes every byte, syncs the file and closes it: false when any of them fails, as a full disk
// makes a write, the sync or the close fail. Synced before the caller names the file, so the name
// never stands for bytes that are not yet on the disk.
bool writeSyncAndClose(Descriptor &file, const AnsiString &bytes);

// Makes the renames in a folder survive a power cut; some file systems cannot sync a folder, which
// loses nothing more.
bool syncFolder(const std::filesystem::path &folder);

// The folder a file lies in, "." for a bare name.
std::filesystem::path folderOf(const std::filesystem::path &file);

// The permission bits of the file a name stands for, through links; nullopt when there is none.
std::optional<mode_t> permissionsOf(const std::filesystem::path &name);

// Gives a new file the permissions of the one it replaces, when there is one.
bool keepPermissions(const Descriptor &file, std::optional<mode_t> permissions);

// Whether the open file still has this name: another process may have removed it meanwhile.
bool stillNamed(const Descriptor &file, const std::filesystem::path &name);
