// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Opens the preparation window for the folder (the current one when empty) and runs until it is
// closed; the exit code.
int runPreparation(const QString &folder);
