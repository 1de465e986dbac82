// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/helpwindow.h"

#include "core/sentences.h"

#include <QKeyEvent>

HelpWindow::HelpWindow(QWidget *game)
    : QTextBrowser(game)
{
    setWindowFlag(Qt::Window);
    // An open help must not keep the program alive once the game's window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(sentence::HelpTitle);
    setSource(QUrl(QStringLiteral("qrc:/docs/pomocnik.html")));
    resize(640, 600);
}

void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QTextBrowser::keyPressEvent(event);
}
