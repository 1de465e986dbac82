// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any bytes to the four configuration files and reads them as the start-up does.
#include "fuzzsupport.h"

#include "core/configuration.h"
#include "core/gamestate.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    prepareFuzzing();
    FuzzedDataProvider input(data, size);
    for (const char *name : {"limit.txt", "kody.txt", "hesla.txt", "pole.txt"}) {
        // A missing file is a case of its own.
        if (input.ConsumeBool()) {
            const std::string bytes = input.ConsumeRandomLengthString(1 << 16);
            writeInput(QString::fromLatin1(name), AnsiString(bytes.data(), qsizetype(bytes.size())));
        } else {
            removeInput(QString::fromLatin1(name));
        }
    }
    resetGameState();
    // A first line of limit.txt that is not a time, which ends the start-up, is a defined outcome too.
    const ConfigurationReading reading = readConfigurationFiles(currentConfiguration());
    useConfiguration(reading.configuration);
    return 0;
}
