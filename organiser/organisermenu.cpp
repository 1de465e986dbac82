// SPDX-License-Identifier: GPL-3.0-or-later
#include "organiser/organisermenu.h"

#include "core/pause.h"
#include "core/sentences.h"
#include "organiser/codecards.h"
#include "organiser/gametime.h"
#include "organiser/results.h"
#include "organiser/savefile.h"
#include "platform/messages.h"
#include "prepare/preparewindow.h"
#include "shell/Unit1.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

OrganiserMenu::OrganiserMenu(TForm1 *game, QWidget *overview, const OrganiserEntries &entries)
    : QObject(game)
    , game(game)
    , overview(overview)
    , entries(entries)
{
    overview->installEventFilter(this);
    followOverview();
    connect(entries.codeCards, &QAction::triggered, this, &OrganiserMenu::saveCodeCards);
    connect(entries.scoreboard, &QAction::triggered, this, &OrganiserMenu::openScoreboard);
    connect(entries.results, &QAction::triggered, this, &OrganiserMenu::saveResults);
    connect(entries.prepareGame, &QAction::triggered, this, &OrganiserMenu::openPreparation);
    connect(entries.pause, &QAction::triggered, this, &OrganiserMenu::togglePause);
}

bool OrganiserMenu::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::EnabledChange:
        followOverview();
        break;
    default:
        break;
    }
    return false;
}

// A screen is shown visible and enabled; the about box disables the whole window meanwhile.
void OrganiserMenu::followOverview()
{
    const bool shown = !overview->isHidden() && overview->isEnabled();
    for (QAction *entry :
         {entries.codeCards, entries.scoreboard, entries.results, entries.prepareGame, entries.pause})
        entry->setEnabled(shown);
    // A game returned to during its pause is still paused.
    entries.pause->setText(gamePaused() ? sentence::ResumeGame : sentence::PauseGame);
}

void OrganiserMenu::saveCodeCards()
{
    saveThroughDialog({sentence::SaveCodeCards, inWorkingFolder(QStringLiteral("karticky-s-kodmi.pdf")),
                       sentence::CodeCardsFilter},
                      [] { return codeCardsPdf(codeWordsInPlay()); }, game);
}

// One scoreboard at a time; asking again brings it to the front.
void OrganiserMenu::openScoreboard()
{
    if (!scoreboard) {
        scoreboard = new Scoreboard(game);
        connect(game, &TForm1::gameChanged, scoreboard, &Scoreboard::refresh);
        QList<QRect> screens;
        for (const QScreen *screen : QGuiApplication::screens())
            screens << screen->availableGeometry();
        const QRect menu(game->menuBar()->mapToGlobal(QPoint(0, 0)), game->menuBar()->size());
        scoreboard->move(scoreboardPosition(screens, game->screen()->availableGeometry(), menu,
                                            scoreboard->frameGeometry().size()));
    }
    scoreboard->show();
    scoreboard->raise();
    scoreboard->activateWindow();
}

void OrganiserMenu::saveResults()
{
    saveThroughDialog({sentence::SaveResults, inWorkingFolder(QStringLiteral("vysledky.csv")),
                       sentence::ResultsFilter},
                      [] { return resultsCsv(groups, gameTimeText()); }, game);
}

// The game clock stands still from here until the administrator resumes; the caption and the
// scoreboard show it at the clock's next tick. A pause whose file could not be written still holds,
// but the administrator learns that a restart would lose it.
void OrganiserMenu::togglePause()
{
    if (gamePaused())
        endPause();
    else if (!startPause())
        ShowMessage(sentence::PauseNotKept);
    followOverview();
    if (scoreboard)
        scoreboard->refresh();
}

// The files of the game's folder for its next start; the game waits behind the window meanwhile, so
// the words and passwords it shows stay with the administrator.
void OrganiserMenu::openPreparation()
{
    auto *window = new PrepareWindow(PrepareWindow::Beside::RunningGame, game);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::WindowModal);
    window->show();
}
