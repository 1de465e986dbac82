// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qtoptions.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// Separates Qt's options from the program's own arguments, driven by a table that says whether
// each option takes a value. sortArguments walks argv once, qtOptionIn recognises an option in any
// of its spellings, and passToQt rewrites it in the form Qt reads. What is not recognised is left
// for the caller in its original order.
enum class Takes { Nothing, Value, NothingAndIsDropped };

struct QtOption
{
    std::string_view name;
    Takes takes;
};

// What QGuiApplication and QApplication document, and what Qt's X11 plugin reads for itself.
// -reverse is taken and dropped: the game is Slovak, and Qt mirrors only part of a window.
constexpr std::array<QtOption, 20> qtOptions = {{
    {"platform", Takes::Value},        {"platformpluginpath", Takes::Value}, {"platformtheme", Takes::Value},
    {"plugin", Takes::Value},          {"qmljsdebugger", Takes::Value},      {"qwindowgeometry", Takes::Value},
    {"qwindowicon", Takes::Value},     {"qwindowtitle", Takes::Value},       {"reverse", Takes::NothingAndIsDropped},
    {"session", Takes::Value},         {"display", Takes::Value},            {"geometry", Takes::Value},
    {"title", Takes::Value},           {"style", Takes::Value},              {"stylesheet", Takes::Value},
    {"widgetcount", Takes::Nothing},   {"name", Takes::Value},               {"visual", Takes::Value},
    {"nograb", Takes::Nothing},        {"dograb", Takes::Nothing},
}};

// Qt reads the debugger's port only joined to its name.
constexpr std::string_view joinedForQt = "qmljsdebugger";

struct Spelled
{
    const QtOption *option;
    // Unset when there is no "=": "-title" has no joined value, while "-title=" has an empty one.
    std::optional<std::string_view> joinedValue;
};

// "-name", "--name", "-name=value" or "--name=value" of one of Qt's options.
std::optional<Spelled> qtOptionIn(std::string_view argument)
{
    if (!argument.starts_with('-'))
        return std::nullopt;
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    const std::size_t equals = argument.find('=');
    // Without "=", equals is npos and substr takes the whole argument as the name.
    const std::string_view name = argument.substr(0, equals);
    const auto found = std::find_if(qtOptions.begin(), qtOptions.end(),
                                    [name](const QtOption &option) { return option.name == name; });
    if (found == qtOptions.end())
        return std::nullopt;
    if (equals == std::string_view::npos)
        return Spelled {&*found, std::nullopt};
    // An option that takes no value is not recognised with one, so "--nograb=1" lands among the
    // arguments left over.
    if (found->takes != Takes::Value)
        return std::nullopt;
    return Spelled {&*found, argument.substr(equals + 1)};
}

// The one-dash spelling, the one Qt reads.
std::string spelledForQt(const QtOption &option)
{
    std::string spelled(1, '-');
    spelled += option.name;
    return spelled;
}

// "--style=fusion" and "--style fusion" both reach Qt as the two arguments "-style" and "fusion";
// only the option in joinedForQt stays one argument with "=".
void passToQt(std::vector<std::string> &forQt, const QtOption &option, std::string_view value)
{
    const std::string name = spelledForQt(option);
    if (option.name == joinedForQt) {
        forQt.push_back(name + '=' + std::string(value));
    } else {
        forQt.push_back(name);
        forQt.emplace_back(value);
    }
}

} // namespace

SortedArguments sortArguments(int argc, const char *const argv[])
{
    SortedArguments sorted;
    // Qt expects the program's name first, so an empty argv gets a substitute.
    sorted.forQt.emplace_back(argc > 0 ? argv[0] : "kavernik");
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        const std::optional<Spelled> spelled = qtOptionIn(argument);
        if (!spelled) {
            sorted.left.push_back(argument);
        } else if (spelled->option->takes != Takes::Value) {
            // Dropped options go into neither list, so they do not count as usage errors either.
            if (spelled->option->takes == Takes::Nothing)
                sorted.forQt.push_back(spelledForQt(*spelled->option));
        } else if (spelled->joinedValue) {
            passToQt(sorted.forQt, *spelled->option, *spelled->joinedValue);
        } else if (index + 1 < argc) {
            // The next argument is taken as the value whatever it looks like, so in "-title
            // --help" the title is "--help". Advancing index keeps it from being sorted again.
            passToQt(sorted.forQt, *spelled->option, argv[++index]);
        } else {
            // A last option that lacks its value is left over instead of reaching Qt.
            sorted.left.push_back(argument);
        }
    }
    return sorted;
}

// The views point into argv, not into the temporary result, so they stay valid as long as argv
// does.
std::vector<std::string_view> argumentsBesideQtOptions(int argc, const char *const argv[])
{
    return sortArguments(argc, argv).left;
}
