// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

// The arguments that are left once the options Qt's application objects take for themselves
// (-style, -platform, -reverse, -qwindowtitle …) are set aside with their values, in order and
// without the program's name. An option of Qt that lacks its value is left, so it is refused.
std::vector<std::string_view> argumentsBesideQtOptions(int argc, const char *const argv[]);
