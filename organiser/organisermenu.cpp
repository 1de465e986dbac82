// SPDX-License-Identifier: GPL-3.0-or-later
#include "organiser/organisermenu.h"

#include "core/configuration.h"
#include "core/correction.h"
#include "core/fileset.h"
#include "core/gamereplay.h"
#include "core/gamestate.h"
#include "core/groupstats.h"
#include "core/historyevents.h"
#include "core/pause.h"
#include "core/savedgame.h"
#include "core/sentences.h"
#include "documents/codecards.h"
#include "documents/savefile.h"
#include "organiser/correctiondialog.h"
#include "organiser/gamelength.h"
#include "organiser/gametime.h"
#include "organiser/printedresults.h"
#include "organiser/results.h"
#include "platform/messages.h"
#include "platform/placement.h"
#include "prepare/preparewindow.h"
#include "shell/Unit1.h"
#include "shell/gamehistory.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

OrganiserMenu::OrganiserMenu(TForm1 *game, QWidget *setUp, QWidget *overview, const OrganiserEntries &entries)
    : QObject(game)
    , game(game)
    , setUp(setUp)
    , overview(overview)
    , entries(entries)
{
    setUp->installEventFilter(this);
    overview->installEventFilter(this);
    followScreens();
    connect(entries.codeCards, &QAction::triggered, this, &OrganiserMenu::saveCodeCards);
    connect(entries.scoreboard, &QAction::triggered, this, &OrganiserMenu::openScoreboard);
    connect(entries.replay, &QAction::triggered, this, &OrganiserMenu::replayGame);
    connect(entries.replayFile, &QAction::triggered, this, &OrganiserMenu::replayFromFile);
    connect(entries.results, &QAction::triggered, this, &OrganiserMenu::saveResults);
    connect(entries.printedResults, &QAction::triggered, this, &OrganiserMenu::savePrintedResults);
    connect(entries.prepareGame, &QAction::triggered, this, &OrganiserMenu::openPreparation);
    connect(entries.pause, &QAction::triggered, this, &OrganiserMenu::togglePause);
    connect(entries.gameLength, &QAction::triggered, this, &OrganiserMenu::changeGameLength);
    connect(entries.correction, &QAction::triggered, this, &OrganiserMenu::correctGroup);
    connect(entries.history, &QAction::triggered, this, &OrganiserMenu::openHistory);
    connect(entries.historyCsv, &QAction::triggered, this, &OrganiserMenu::saveHistory);
}

bool OrganiserMenu::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::EnabledChange:
        followScreens();
        break;
    default:
        break;
    }
    return false;
}

// A screen is shown visible and enabled; the about box disables the whole window meanwhile.
void OrganiserMenu::followScreens()
{
    const auto shown = [](const QWidget *screen) { return !screen->isHidden() && screen->isEnabled(); };
    const bool overviewShown = shown(overview);
    for (QAction *entry : {entries.codeCards, entries.scoreboard, entries.replay, entries.replayFile, entries.results,
                           entries.printedResults, entries.pause, entries.gameLength, entries.correction,
                           entries.history, entries.historyCsv})
        entry->setEnabled(overviewShown);
    entries.prepareGame->setEnabled(overviewShown || shown(setUp));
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

void OrganiserMenu::replayGame()
{
    replayOnScoreboard(HistoryFile);
}

// The backups of earlier games lie in zalohy/, where a new cave puts the history beside data.txt.
void OrganiserMenu::replayFromFile()
{
    const QString backups = QStringLiteral("zalohy");
    const QString folder = inWorkingFolder(QFileInfo(backups).isDir() ? backups : QString());
    const QString history = openFileName({sentence::OpenHistory, folder, sentence::HistoryFilter}, game);
    if (!history.isEmpty())
        replayOnScoreboard(history);
}

// One replay at a time, over the live content of the scoreboard, which it gives back at its end.
void OrganiserMenu::replayOnScoreboard(const QString &history)
{
    HistoryReplay read = replayOfFile(history);
    if (!read.replay) {
        ShowMessage(read.refusal);
        return;
    }
    openScoreboard();
    delete replay;
    replay = new ReplayView(std::move(*read.replay), scoreboard);
    replay->show();
    replay->setFocus();
}

void OrganiserMenu::saveResults()
{
    saveThroughDialog({sentence::SaveResults, inWorkingFolder(QStringLiteral("vysledky.csv")),
                       sentence::ResultsFilter},
                      [] { return resultsCsv(groups, gameTimeText(), groupStats(historySoFar())); }, game);
}

// One window at a time, first in the middle of the game's screen; asking again brings it to the front.
void OrganiserMenu::openHistory()
{
    if (!historyWindow) {
        historyWindow = new HistoryWindow(game);
        historyWindow->move(placementIn(game->screen()->availableGeometry(), historyWindow->frameGeometry().size()));
    }
    historyWindow->show();
    historyWindow->raise();
    historyWindow->activateWindow();
}

void OrganiserMenu::saveHistory()
{
    saveThroughDialog({sentence::SaveHistory, inWorkingFolder(QStringLiteral("priebeh-hry.csv")),
                       sentence::ResultsFilter},
                      [] { return historyCsv(historySoFar()); }, game);
}

void OrganiserMenu::savePrintedResults()
{
    saveThroughDialog({sentence::SavePrintedResults, inWorkingFolder(QStringLiteral("vysledky.pdf")),
                       sentence::CodeCardsFilter},
                      [] { return printedResultsPdf(groups, QDate::currentDate(), gameTimeText()); }, game);
}

// The game clock stands still from here until the administrator resumes; the caption and the
// scoreboard show it at the clock's next tick. A pause whose file could not be written still holds,
// but the administrator learns that a restart would lose it.
void OrganiserMenu::togglePause()
{
    if (gamePaused()) {
        endPause();
        gameHistory().record(0, history::Resume);
    } else {
        const bool kept = startPause();
        gameHistory().record(0, history::Pause);
        if (!kept)
            ShowMessage(sentence::PauseNotKept);
    }
    followScreens();
    if (scoreboard)
        scoreboard->refresh();
}

// The new length counts at once, for the logins, the clock and the scoreboard; limit.txt keeps it
// for a return after a restart. A length below the time played ends the game, so it asks first.
void OrganiserMenu::changeGameLength()
{
    GameLengthDialog dialog(timeLimit, gameTime(), game);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The game went on while the dialog was open.
    const TDateTime played = gameTime();
    const TDateTime chosen = dialog.limit();
    if (chosen < played &&
        !askQuestion(sentence::ShortenEndsGame.arg(TimeToStr(played)), sentence::EndGameNow, sentence::GoBack))
        return;
    gameHistory().record(0, history::GameLength, history::lengthDetails(timeLimit, chosen));
    timeLimit = chosen;
    if (!replaceFileSet(".", {{LimitFile, limitFileText(chosen)}}).isEmpty())
        ShowMessage(sentence::GameLengthNotKept.arg(LimitFile));
    if (scoreboard)
        scoreboard->refresh();
}

// Saved at once like a step, and kept in the game's history with its reason, for the questions
// that follow; everything that shows the group shows it anew.
void OrganiserMenu::correctGroup()
{
    CorrectionDialog dialog(game);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Correction wanted = dialog.correction();
    const Group before = groups[wanted.group];
    if (::correctGroup(groups, wanted) != CorrectionResult::applied)
        return;
    // Ahead of the save, as a step is kept.
    const Group &after = groups[wanted.group];
    gameHistory().record(wanted.group, history::Correction,
                         history::correctionDetails({before.light, after.light, before.treasure, after.treasure,
                                                     history::roomOf(before), history::roomOf(after),
                                                     dialog.reason()}));
    saveGame();
    game->fillOverview();
    game->drawCave();
    game->drawTreasureChart();
    emit game->gameChanged();
}

// The files of the game's folder for its next start; the game waits behind the window meanwhile, so
// the words and passwords it shows stay with the administrator.
void OrganiserMenu::openPreparation()
{
    // Before the set-up the game about to start is prepared, and it reads what is saved at once.
    const bool beforeGame = !setUp->isHidden();
    const auto beside = beforeGame ? PrepareWindow::Beside::NoGame : PrepareWindow::Beside::RunningGame;
    auto *window = new PrepareWindow(beside, game);
    if (beforeGame)
        connect(window, &PrepareWindow::filesSaved, game, &TForm1::readConfiguration);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::WindowModal);
    window->show();
}

void TForm1::buildOrganiserMenu()
{
    new OrganiserMenu(this, Panel3, Panel8,
                      {Karticky1, Tabula1, Prehrat1, PrehratSubor1, Vysledky1, VysledkyTlac1, Priprava1, Prestavka1,
                       Dlzka1, Oprava1, Priebeh1, PriebehCsv1});
}
