// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The command line sorted into what Qt's application objects take (-style, -platform, -nograb,
// -name …, with one dash or two, a value beside them or joined by "=") and what is the program's.
struct SortedArguments
{
    // The program's name, then Qt's options in the one form Qt reads for each, without -reverse: a
    // Slovak game has no right-to-left layout, and Qt would mirror only part of the window.
    std::vector<std::string> forQt;
    // Everything else, in order. An option of Qt that lacks its value is left here, so it is refused.
    std::vector<std::string_view> left;
};

SortedArguments sortArguments(int argc, const char *const argv[]);

// The arguments that are not Qt's, in order and without the program's name.
std::vector<std::string_view> argumentsBesideQtOptions(int argc, const char *const argv[]);
