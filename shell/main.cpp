// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cursorblink.h"
#include "platform/messages.h"
#include "prepare/preparecommand.h"
#include "shell/Unit1.h"
#include "shell/Unit2.h"
#include "shell/commandline.h"
#include "shell/folderlock.h"
#include "shell/qttranslations.h"
#include "shell/screenfit.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

#include <exception>
#include <memory>

int main(int argc, char *argv[])
{
    const CommandLineRequest request = readCommandLine(argc, argv);
    if (request.exitCode)
        return *request.exitCode;
    const std::unique_ptr<QApplication> application = openFittingTheScreen(argc, argv);
    installQtTranslations();
    // Ties the window to the installed desktop entry and its icon in task bars and switchers.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.kavernik"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/kavernik.png")));
    setApplicationTitle(QString());
    const CursorBlinkTimeout cursorBlink(std::chrono::seconds(10));
    // Only files for the next start are written: no lock, a game may run in the folder meanwhile.
    if (request.prepareFolder)
        return runPreparation(QFile::decodeName(request.prepareFolder->c_str()));
    FolderLock folderLock;
    if (!folderLock.acquire())
        return 1;
    // A start-up that fails (a limit.txt that is no time) is shown, and the program ends quietly.
    try {
        TForm1 mainWindow;
        Form1 = &mainWindow;
        TForm2 aboutBox;
        Form2 = &aboutBox;
        mainWindow.show();
        return QApplication::exec();
    } catch (const std::exception &error) {
        ShowException(error);
    }
    return 0;
}
