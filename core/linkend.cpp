// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/linkend.h"

#include <system_error>

namespace {

// As many links as the kernel follows in one path before it gives up.
constexpr int MaxLinkHops = 40;

} // namespace

std::filesystem::path linkEnd(std::filesystem::path name)
{
    std::error_code error;
    for (int hop = 0; hop < MaxLinkHops && std::filesystem::is_symlink(name, error); ++hop) {
        const std::filesystem::path target = std::filesystem::read_symlink(name, error);
        if (error)
            break;
        name = target.is_absolute() ? target : name.parent_path() / target;
    }
    return name;
}
