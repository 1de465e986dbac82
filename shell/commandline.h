// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

// The exit code of a command line that the program cannot follow, as a folder or file it names
// that is not there.
inline constexpr int UsageError = 2;

// What the command line asks of the program, read before any display is opened.
struct CommandLineRequest
{
    std::optional<int> exitCode;             // the program ends here with this code
    std::optional<std::string> prepareFolder; // --prepare: the folder named, or "" for the current one
    std::optional<std::string> replayFile;    // --replay: the history file named
    bool fromMenu = false;                    // --from-menu: started by the desktop entry
    std::vector<std::string> qtArguments;     // the program's name and Qt's options, for Qt
};

// The desktop's conventions of the command line: --help (-h) and --version (-v) answer and end the
// program, Qt's own options are left to Qt, --prepare [FOLDER] asks for the preparation window,
// --replay FILE for the replay of a game's history, --from-menu tells a start from the desktop
// entry, anything else is a usage error. The game itself takes no settings from the command line.
CommandLineRequest readCommandLine(int argc, const char *const argv[]);
