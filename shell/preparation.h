// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Opens the preparation window for the folder (the current one when empty) and runs until it is
// closed; the exit code. Defined beside the window in prepare/, which lies above the shell. The
// folder's name is its bytes as the command line gave them, whatever their encoding.
int runPreparation(const std::string &folder);
