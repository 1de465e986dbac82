// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ansistring.h"

#include <QString>

// Sets up what a reader needs once (an application, a silent message sink, a working folder),
// and writes a file of that folder.
void prepareFuzzing();
// The same for the whole window, on the offscreen platform; every window brings its own folder.
void prepareWindowFuzzing();
void writeInput(const QString &name, const AnsiString &bytes);
void removeInput(const QString &name);
