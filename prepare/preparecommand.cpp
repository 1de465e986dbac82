// SPDX-License-Identifier: GPL-3.0-or-later
#include "prepare/preparecommand.h"

#include "core/sentences.h"
#include "platform/messages.h"
#include "prepare/preparewindow.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

namespace {

constexpr int usageError = 2;

} // namespace

// The window reads and writes the folder's files under their plain names, as the game does.
int runPreparation(const QString &folder)
{
    if (!folder.isEmpty() && !QDir::setCurrent(folder)) {
        std::fprintf(stderr, "kavernik: priečinok %s neexistuje\n", qPrintable(QDir::toNativeSeparators(folder)));
        return usageError;
    }
    // Its message boxes carry the window's caption, as the game's carry the game's.
    setApplicationTitle(sentence::PrepareCaption);
    PrepareWindow window;
    window.show();
    return QApplication::exec();
}
