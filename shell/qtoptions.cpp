// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qtoptions.h"

#include <algorithm>
#include <array>

namespace {

// What QGuiApplication and QApplication take from every command line, as Qt documents them.
constexpr std::array<std::string_view, 12> optionsWithValue = {
    "-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry", "-qwindowicon",
    "-qwindowtitle", "-session", "-display", "-geometry", "-style", "-stylesheet",
};
constexpr std::array<std::string_view, 2> flags = {"-reverse", "-widgetcount"};
// These also come joined to their value by "=".
constexpr std::array<std::string_view, 3> joinedOptions = {"-style=", "-stylesheet=", "-qmljsdebugger="};

template<std::size_t Size>
bool isAmong(const std::array<std::string_view, Size> &options, std::string_view argument)
{
    return std::find(options.begin(), options.end(), argument) != options.end();
}

bool isJoinedOption(std::string_view argument)
{
    return std::any_of(joinedOptions.begin(), joinedOptions.end(),
                       [argument](std::string_view option) { return argument.starts_with(option); });
}

} // namespace

std::vector<std::string_view> argumentsBesideQtOptions(int argc, const char *const argv[])
{
    std::vector<std::string_view> left;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (isAmong(optionsWithValue, argument) && index + 1 < argc)
            ++index;
        else if (!isAmong(flags, argument) && !isJoinedOption(argument))
            left.push_back(argument);
    }
    return left;
}
