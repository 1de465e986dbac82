// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

// Where the bytes of a file go: the end of its chain of symbolic links, whose own folder may lie
// elsewhere; the name itself when it is no link. The end need not exist yet.
std::filesystem::path linkEnd(std::filesystem::path name);
