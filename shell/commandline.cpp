// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/commandline.h"

#include "shell/qtoptions.h"

#include <cstdio>
#include <string_view>
#include <vector>

namespace {

constexpr int usageError = 2;

const char help[] =
    "Použitie: kavernik [--help | --version | --prepare [PRIEČINOK]]\n"
    "\n"
    "Kavernik je hra pre skupiny, ktoré pri jednom počítači hľadajú poklady v jaskyni.\n"
    "Hra nemá nastavenia z príkazového riadka: číta limit.txt, kody.txt, hesla.txt a pole.txt\n"
    "z priečinka, v ktorom sa spustí, a hru ukladá do data.txt v tom istom priečinku.\n"
    "\n"
    "  --help     vypíše tento text a skončí\n"
    "  --version  vypíše verziu a skončí\n"
    "  --prepare [PRIEČINOK]  otvorí okno Príprava hry pre súbory priečinka (bez neho aktuálneho)\n"
    "\n"
    "Prijíma aj štandardné voľby Qt, napríklad -style, -platform, -reverse a -qwindowtitle.\n";

const char version[] = "kavernik " KAVERNIK_VERSION "\n"
                       "Licencia GPL-3.0-or-later: GNU General Public License, verzia 3 alebo neskoršia.\n";

CommandLineRequest ending(int exitCode)
{
    CommandLineRequest request;
    request.exitCode = exitCode;
    return request;
}

} // namespace

CommandLineRequest readCommandLine(int argc, const char *const argv[])
{
    const std::vector<std::string_view> arguments = argumentsBesideQtOptions(argc, argv);
    if (arguments.empty())
        return {};
    const std::string_view argument = arguments.front();
    const bool alone = arguments.size() == 1;
    if (alone && argument == "--help") {
        std::fputs(help, stdout);
        return ending(0);
    }
    if (alone && argument == "--version") {
        std::fputs(version, stdout);
        return ending(0);
    }
    if (argument == "--prepare" && arguments.size() <= 2) {
        CommandLineRequest preparing;
        preparing.prepareFolder = alone ? std::string() : std::string(arguments.back());
        return preparing;
    }
    std::fputs("kavernik: hra nemá nastavenia z príkazového riadka; "
               "použitie: kavernik [--help | --version | --prepare [PRIEČINOK]]\n",
               stderr);
    return ending(usageError);
}
