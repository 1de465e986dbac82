// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// `kavernik --prepare [FOLDER]`: the folder to prepare a game in, the current one when none is
// named; nothing when the command line asks for anything else.
std::optional<QString> preparationFolder(int argc, const char *const argv[]);

// Opens the preparation window for the folder and runs until it is closed; the exit code.
int runPreparation(const QString &folder);
