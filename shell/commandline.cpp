// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/commandline.h"

#include <cstdio>
#include <string_view>

namespace {

constexpr int usageError = 2;

const char help[] =
    "Použitie: kavernik [--help | --version]\n"
    "\n"
    "Kavernik je hra pre skupiny, ktoré pri jednom počítači hľadajú poklady v jaskyni.\n"
    "Hra nemá nastavenia z príkazového riadka: číta limit.txt, kody.txt, hesla.txt a pole.txt\n"
    "z priečinka, v ktorom sa spustí, a hru ukladá do data.txt v tom istom priečinku.\n"
    "\n"
    "  --help     vypíše tento text a skončí\n"
    "  --version  vypíše verziu a skončí\n"
    "  --prepare [PRIEČINOK]  otvorí okno Príprava hry pre súbory priečinka (bez neho aktuálneho)\n";

const char version[] = "kavernik " KAVERNIK_VERSION "\n"
                       "Licencia GPL-3.0-or-later: GNU General Public License, verzia 3 alebo neskoršia.\n";

} // namespace

std::optional<int> answerCommandLine(int argc, const char *const argv[])
{
    if (argc <= 1)
        return std::nullopt;
    const std::string_view argument = argv[1];
    if (argc == 2 && argument == "--help") {
        std::fputs(help, stdout);
        return 0;
    }
    if (argc == 2 && argument == "--version") {
        std::fputs(version, stdout);
        return 0;
    }
    std::fputs("kavernik: hra nemá nastavenia z príkazového riadka; použitie: kavernik [--help | --version]\n",
               stderr);
    return usageError;
}
