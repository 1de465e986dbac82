// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/builtinpicture.h"
#include "platform/cursorblink.h"
#include "platform/messages.h"
#include "shell/commandline.h"
#include "shell/firststart.h"
#include "shell/folderlock.h"
#include "shell/game.h"
#include "shell/preparation.h"
#include "shell/qttranslations.h"
#include "shell/replay.h"
#include "shell/screenfit.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include <exception>
#include <memory>
#include <string>
#include <vector>

int main(int argc, char *argv[])
{
    const CommandLineRequest request = readCommandLine(argc, argv);
    if (request.exitCode)
        return *request.exitCode;
    // Qt keeps these for the application's whole life.
    std::vector<std::string> qtArguments = request.qtArguments;
    std::vector<char *> qtArgv;
    for (std::string &argument : qtArguments)
        qtArgv.push_back(argument.data());
    qtArgv.push_back(nullptr);
    int qtArgc = int(qtArguments.size());
    const std::unique_ptr<QApplication> application = openFittingTheScreen(qtArgc, qtArgv.data(), argv);
    installQtTranslations();
    // Ties the window to the installed desktop entry and its icon in task bars and switchers.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.kavernik"));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(builtInPicture(QStringLiteral(":/assets/kavernik.png")))));
    setApplicationTitle(QString());
    const CursorBlinkTimeout cursorBlink(std::chrono::seconds(10));
    // Only files for the next start are written: no lock, a game may run in the folder meanwhile.
    if (request.prepareFolder)
        return runPreparation(*request.prepareFolder);
    // Only a file is read: no game starts and the folder stays free for one.
    if (request.replayFile)
        return runReplay(*request.replayFile);
    FolderLock folderLock;
    if (!folderLock.acquire())
        return 1;
    // The preparation writes the files the game then reads at its start.
    if (wantsPreparationFirst(request.fromMenu)) {
        runPreparation(std::string());
        setApplicationTitle(QString());
    }
    // A start-up that fails (a limit.txt that is no time) is shown, and the program ends quietly.
    try {
        return runGame();
    } catch (const std::exception &error) {
        ShowException(error);
    }
    return 0;
}
