// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any bytes to data.txt and reads it as the return to the saved cave does.
#include "fuzzsupport.h"

#include "core/gamestate.h"
#include "core/savedgame.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    prepareFuzzing();
    writeInput(SavedGameFile, AnsiString(reinterpret_cast<const char *>(data), qsizetype(size)));
    resetGameState();
    const AnsiString before = savedGameText();
    if (loadGame().result != LoadResult::loaded && savedGameText() != before)
        std::abort(); // a refused file must leave the game as it was
    // What was read must be written back in the game's own form and read again the same.
    if (savedGameText() != before) {
        const AnsiString saved = savedGameText();
        writeInput(SavedGameFile, saved);
        if (loadGame().result != LoadResult::loaded || savedGameText() != saved)
            std::abort();
    }
    return 0;
}
