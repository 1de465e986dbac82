// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <functional>

// Where a test kills the program's writer: at a file's sync, at a rename, at a folder's sync, at a
// move that never replaces (renameat2), at a removal. The test program that links killpoint.cpp
// calls these in place of the C library's, which they then do themselves; only a child process of
// the test arms one, and it ends there with SIGKILL.
enum class KillPoint { nowhere, atAFilesSync, atARename, atAFoldersSync, atAMove, atARemoval };

extern KillPoint killAt;

// Plays `play` in a child process with `point` armed, and says whether the child ended there by
// SIGKILL; a child that hangs ends after ten seconds, and fails.
::testing::AssertionResult killedAt(KillPoint point, const std::function<void()> &play);
