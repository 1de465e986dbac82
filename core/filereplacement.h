// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ansistring.h"

#include <filesystem>

// Replaces a file whole or not at all, keeping what it replaces: a symbolic link is followed and
// stays a link, the file keeps its permissions, and its folder is synced after the rename, so a
// power cut brings back neither an older file nor a torn one. Names are bytes, relative to the
// working folder, whose own name need not be valid UTF-8. The temporary file is hidden and named
// after the program (.kavernik-save-XXXXXX); the first save in a folder removes such files that a
// killed copy left there, and nothing else (not one that another copy is still writing). Every
// write, the sync and the close are checked: when one fails, as on a full disk, the old file stays
// whole. Returns whether the file was written.
bool replaceFile(const std::filesystem::path &name, const AnsiString &bytes);

