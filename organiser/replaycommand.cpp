// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/replay.h"

#include "core/gamereplay.h"
#include "core/sentences.h"
#include "organiser/replayview.h"
#include "platform/messages.h"
#include "shell/commandline.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

// A file that holds no game to play is the command line's error, said in one line as a folder
// that --prepare cannot find.
int runReplay(const std::string &file)
{
    HistoryReplay read = replayOfFile(QFile::decodeName(QByteArray::fromStdString(file)));
    if (!read.replay) {
        std::fprintf(stderr, "kavernik: %s\n", read.refusal.toLocal8Bit().constData());
        return UsageError;
    }
    setApplicationTitle(sentence::ReplayTitle);
    ReplayView window(std::move(*read.replay));
    window.show();
    return QApplication::exec();
}
