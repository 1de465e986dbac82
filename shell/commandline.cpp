// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/commandline.h"

#include "shell/qtoptions.h"

#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

namespace {

#define KAVERNIK_USAGE "kavernik [--help | --version | --from-menu | --prepare [PRIEČINOK] | --replay SÚBOR]"

const char help[] =
    "Použitie: " KAVERNIK_USAGE "\n"
    "\n"
    "Kavernik je hra pre skupiny, ktoré pri jednom počítači hľadajú poklady v jaskyni.\n"
    "Hra nemá nastavenia z príkazového riadka: číta limit.txt, kody.txt, hesla.txt a pole.txt\n"
    "z priečinka, v ktorom sa spustí, a hru ukladá do data.txt v tom istom priečinku.\n"
    "\n"
    "  -h, --help     vypíše tento text a skončí\n"
    "  -v, --version  vypíše verziu a skončí\n"
    "  --from-menu    spustenie z ponuky: v priečinku bez limit.txt, kody.txt, hesla.txt a pole.txt\n"
    "                 sa hra najprv spýta, či ju pripraviť\n"
    "  --prepare [PRIEČINOK]  otvorí okno Príprava hry pre súbory priečinka (bez neho aktuálneho)\n"
    "  --replay SÚBOR  prehrá hru zo súboru priebehu (kavernik-priebeh.txt alebo jeho zálohy\n"
    "                 v priečinku zalohy) v okne, bez spustenia hry\n"
    "\n"
    "Prijíma aj štandardné voľby Qt, napríklad -style, -platform, -qwindowtitle a -nograb,\n"
    "s jednou alebo dvoma pomlčkami a s hodnotou za medzerou alebo za \"=\".\n"
    "Voľbu -reverse prijme a nepoužije: hra je po slovensky a zrkadlové okno nepotrebuje.\n";

const char version[] = "kavernik " KAVERNIK_VERSION "\n"
                       "Licencia GPL-3.0-or-later: GNU General Public License, verzia 3 alebo neskoršia.\n";

// The Qt arguments stay empty here, since a request with an exit code ends the program before Qt
// is started.
CommandLineRequest ending(int exitCode)
{
    CommandLineRequest request;
    request.exitCode = exitCode;
    return request;
}

} // namespace

CommandLineRequest readCommandLine(int argc, const char *const argv[])
{
    SortedArguments sorted = sortArguments(argc, argv);
    const std::vector<std::string_view> &arguments = sorted.left;
    CommandLineRequest request;
    request.qtArguments = std::move(sorted.forQt);
    if (arguments.empty())
        return request;
    const std::string_view argument = arguments.front();
    const bool alone = arguments.size() == 1;
    if (alone && (argument == "--help" || argument == "-h")) {
        std::fputs(help, stdout);
        return ending(0);
    }
    if (alone && (argument == "--version" || argument == "-v")) {
        std::fputs(version, stdout);
        return ending(0);
    }
    if (alone && argument == "--from-menu") {
        request.fromMenu = true;
        return request;
    }
    if (argument == "--prepare" && arguments.size() <= 2) {
        request.prepareFolder = alone ? std::string() : std::string(arguments.back());
        return request;
    }
    if (argument == "--replay" && arguments.size() == 2) {
        request.replayFile = std::string(arguments.back());
        return request;
    }
    std::fputs("kavernik: hra nemá nastavenia z príkazového riadka; použitie: " KAVERNIK_USAGE "\n", stderr);
    return ending(UsageError);
}
