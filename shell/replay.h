// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Plays back the game of a history file in a window of its own and runs until it is closed; the
// exit code. Defined beside the replay in organiser/, which lies above the shell. The file's name
// is its bytes as the command line gave them.
int runReplay(const std::string &file);
