// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// The desktop's conventions of the command line: --help and --version answer and end the program,
// Qt's own options are left to Qt, anything else is a usage error. The game itself takes no
// settings from the command line.
// Returns the exit code when the program ends here, nothing when the game starts.
std::optional<int> answerCommandLine(int argc, const char *const argv[]);
