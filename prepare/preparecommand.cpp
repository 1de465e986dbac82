// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/preparation.h"

#include "core/sentences.h"
#include "platform/messages.h"
#include "shell/commandline.h"
#include "prepare/preparewindow.h"

#include <QApplication>

#include <cstdio>
#include <unistd.h>

// The window reads and writes the folder's files under their plain names, as the game does. The
// name goes to the system untouched: one decoded to text would lose bytes that are not UTF-8.
int runPreparation(const std::string &folder)
{
    if (!folder.empty() && ::chdir(folder.c_str()) != 0) {
        std::fprintf(stderr, "kavernik: priečinok %s neexistuje\n", folder.c_str());
        return UsageError;
    }
    // Its message boxes carry the window's caption, as the game's carry the game's.
    setApplicationTitle(sentence::PrepareCaption);
    PrepareWindow window;
    window.show();
    return QApplication::exec();
}
